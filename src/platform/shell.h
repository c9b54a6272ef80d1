#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Opening web pages and documents with the desktop's own programs. Never
// through a shell command line: the real opener hands a QUrl to
// QDesktopServices (platform/desktopshell.h).
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    // A document file (for instance a PDF of the guide's "pdf" folder).
    virtual bool openDocument(const QString &path) = 0;
};

// A web address as written in the data files ("www.x.es" or "http://..."),
// made into a URL; addresses without a scheme get "http://". Returns an
// invalid URL for an empty or unusable address.
QUrl webAddressUrl(const QString &address);
