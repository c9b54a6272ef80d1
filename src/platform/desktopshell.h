#pragma once

#include "platform/shell.h"

// Opens URLs and documents with the desktop's programs (QDesktopServices).
class DesktopShell : public ShellOpener
{
public:
    bool openUrl(const QUrl &url) override;
    bool openDocument(const QString &path) override;
};
