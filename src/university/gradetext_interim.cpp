// Stand-in for the degrees model's gradeText until that model is in this
// tree; delete this file when src/university/degreesmodel.cpp arrives.
#include <QString>

QString gradeText(quint8 grade)
{
    if (grade == 10)
        return QStringLiteral("  - ");
    return QStringLiteral("%1,%2").arg(grade / 10, 2).arg(grade % 10);
}
