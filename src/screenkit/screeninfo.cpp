#include "screenkit/screeninfo.h"

#include "platform/displaymode.h"
#include "screenkit/screencontext.h"

#include <QGuiApplication>
#include <QScreen>

QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

int ScreenColourDepth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 32;
}

void OfferDisplayMode(ScreenContext &context, int mode)
{
    if (!context.displayMode)
        return;
    context.displayMode->OfferDisplayMode(
        mode, primaryScreenSize(), ScreenColourDepth(), context.text(253) + QLatin1Char(' ') + context.text(254));
}
