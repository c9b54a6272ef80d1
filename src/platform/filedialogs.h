#pragma once

#include <QList>
#include <QString>

// The save dialog behind a seam, so that logic and tests never open a real
// window. The real implementation is QtFileDialogs (platform/qtfiledialogs.h).
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // Asks where to save, suggesting `fileName`; a name typed without an
    // extension gets `defaultSuffix`; an existing file is only chosen after
    // the user agreed to overwrite it. Empty when cancelled.
    virtual QString getSaveFileName(const QString &fileName, const QString &defaultSuffix) = 0;
};
