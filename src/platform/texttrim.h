#pragma once

#include <QString>
#include <QStringView>

// `text` without the spaces at its end (other blanks stay).
QString TrimRightSpaces(QStringView text);
