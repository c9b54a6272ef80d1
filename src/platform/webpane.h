#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// A pane that shows web pages inside a screen. The real one shows the window
// of the web viewer, a program of its own (tramvel_web, started by
// platform/webpaneloader.h on first use); tests use a recording stand-in.
//
// The real pane keeps nothing on disk, refuses downloads, follows only http
// and https, opens new windows in itself, and shows a notice page with the
// address when a page fails or does not load within the load timeout. It
// never blocks the GUI thread.
class WebPane
{
public:
    static constexpr int DefaultLoadTimeoutMs = 15000;

    virtual ~WebPane() = default;

    // The widget to place in the screen (owned by the pane).
    virtual QWidget *widget() = 0;
    virtual void navigate(const QUrl &url) = 0;
    // A local page with `text`, instead of any page.
    virtual void showNotice(const QString &text) = 0;
    virtual void focus() = 0;

    // The address shown or being loaded, whether a notice stands in for it,
    // and the title of what is shown.
    virtual QUrl address() const = 0;
    virtual QString title() const = 0;
    virtual bool noticeShown() const = 0;
    virtual void setLoadTimeout(int milliseconds) = 0;
};

// Whether the pane follows a navigation to `url`: web pages only (http and
// https), never files, other protocols or scripts.
inline bool followsNavigation(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
