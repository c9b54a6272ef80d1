#pragma once

#include "platform/navigationstate.h"
#include "print/printservice.h"
#include "screenkit/screenkit.h"
#include "screenkit/sectionscreen.h"
#include "store/datastore.h"

#include <memory>

// A section screen that prints its lists: the store (which it must have),
// the navigation flags (the guide's shared ones unless given) and the print
// service (the print dialog, with the girl and line 175 on its pages, unless
// given).
class PrintingScreen : public SectionScreen
{
protected:
    PrintingScreen(ScreenContext &context, PrintService *print, NavigationState *flags, QWidget *parent)
        : SectionScreen(context, parent)
        , m_store(*context.store)
        , m_flags(flags ? flags : &NavigationState::shared())
        , m_print(screenkit::printServiceFor(print, m_ownPrint, this, m_store, context.text(175)))
    {
    }

    DataStore &m_store;
    NavigationState *m_flags;
    std::unique_ptr<PrintService> m_ownPrint;
    PrintService *m_print;
};
