#pragma once

#include "screenkit/deferredwindow.h"
#include "screenkit/screencontext.h"

#include <QColor>
#include <QRect>
#include <QString>

struct DataStore;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The base of every section screen: the guide's context, its text lines,
// the titled 1024 x 768 window and the factories of the components the
// screens are made of. Each factory makes a named component (listed by
// component(name)) on `parent` at `rect`, in Arial; the caller adds what
// is particular to it. The widgets are built in buildWidgets(), on first
// show.
class SectionScreen : public DeferredWindow
{
protected:
    SectionScreen(ScreenContext &context, QWidget *parent, Qt::WindowFlags flags = Qt::Window);

    // Line `line` of the text catalogue; empty without a catalogue.
    QString text(int line) const { return m_context.text(line); }
    // The name of the centre the guide is installed for.
    QString centreName() const { return m_context.centreName(); }
    // setUpScreen under `name`, titled text line 338, two spaces and the
    // centre's name.
    void setUpTitledScreen(const QString &name);

    // A push button with a pointing-hand cursor and `caption`.
    QPushButton *button(
        const QString &name, QWidget *parent, const QRect &rect, const QString &caption, int points = 10);
    // A label with `caption` set at its top left.
    QLabel *label(const QString &name, QWidget *parent, const QRect &rect, const QString &caption, int points = 11);
    // A raised panel in the store's panel colour; `textColour` (when valid)
    // for the text on it.
    QFrame *panel(const QString &name, QWidget *parent, const QRect &rect, const QColor &textColour = {});
    // A list on the form colour without a horizontal scroll bar.
    QListWidget *list(const QString &name, QWidget *parent, const QRect &rect, int points = 10);
    // A raised panel on the screen whose label `labelName`, holding
    // `caption` in the panel text colour, starts at the panel's right edge
    // (where a sliding help moves it in) and is centred in height.
    QFrame *headingPanel(
        const QString &name, const QRect &rect, QLabel *&label, const QString &labelName, const QString &caption);

    ScreenContext &m_context;
};
