#include "print/reportfile.h"

#include "platform/cp1252.h"

#include <QFile>

namespace reportfile {

bool WriteReportFile(const QString &fileName, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += cp1252::encode(line);
        bytes += "\r\n";
    }
    QFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

QString safeFileName(const QString &name)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    for (const QChar c : name)
        safe += (c.category() == QChar::Other_Control || unsafe.contains(c)) ? QLatin1Char('_') : c;
    qsizetype start = 0;
    while (start < safe.size() && (safe.at(start) == QLatin1Char('.') || safe.at(start).isSpace()))
        ++start;
    return safe.mid(start);
}

} // namespace reportfile
