#pragma once

#include "screenkit/deferredwindow.h"
#include "platform/navigationstate.h"
#include "screenkit/screencontext.h"
#include "screenkit/screenkit.h"
#include "print/printservice.h"
#include "store/datastore.h"

#include <memory>

// A section screen that prints its lists: the guide's context and store, the
// navigation flags (the guide's shared ones unless given) and the print
// service (the print dialog, with the girl and line 175 on its pages, unless
// given).
class PrintingScreen : public DeferredWindow
{
protected:
    PrintingScreen(ScreenContext &context, PrintService *print, NavigationState *flags, QWidget *parent)
        : DeferredWindow(parent, Qt::Window)
        , m_context(context)
        , m_store(*context.store)
        , m_flags(flags ? flags : &NavigationState::shared())
        , m_print(screenkit::printServiceFor(print, m_ownPrint, this, m_store, context.text(175)))
    {
    }

    ScreenContext &m_context;
    DataStore &m_store;
    NavigationState *m_flags;
    std::unique_ptr<PrintService> m_ownPrint;
    PrintService *m_print;
};
