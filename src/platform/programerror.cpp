#include "platform/programerror.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

void reportProgramError(const QString &message)
{
    const QByteArray line = message.toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
    Q_ASSERT_X(false, "reportProgramError", line.constData());
}
