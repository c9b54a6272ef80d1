#pragma once

#include <QList>
#include <QSize>
#include <QString>

class Dialogs;

// Whether OfferDisplayMode should ask at all. Mode 0 (main menu) asks when the
// screen is below 768 high and below 16 bits deep; mode 1 (maze game) unless
// the screen is exactly 1024 x 768 at 16 bits or more.
bool displayModeQuestionNeeded(int mode, QSize screen, int depth);

// A display that can be switched to another resolution and back.
class DisplayModes
{
public:
    virtual ~DisplayModes() = default;
    // True when the primary output lists `size` (the colour depth of an X
    // display cannot be changed, so only the size counts).
    virtual bool DisplayModeAvailable(QSize size) = 0;
    virtual bool switchTo(QSize size) = 0;
    // Back to the mode the user had before the first switch.
    virtual void restore() = 0;
};

// No switching at all: offscreen, Wayland, or no xrandr program.
class FixedDisplay : public DisplayModes
{
public:
    bool DisplayModeAvailable(QSize) override { return false; }
    bool switchTo(QSize) override { return false; }
    void restore() override { }
};

// An X11 display switched with the xrandr program (fixed arguments, no shell).
class XRandrDisplay : public DisplayModes
{
public:
    // Null when the xrandr program is not installed.
    static XRandrDisplay *create();
    bool DisplayModeAvailable(QSize size) override;
    bool switchTo(QSize size) override;
    void restore() override;

    struct Output
    {
        QString name;
        QList<QSize> modes;
        QSize current;
    };
    // Reads the primary (or first connected) output from `xrandr --query` output.
    static Output parseQuery(const QString &text);

private:
    explicit XRandrDisplay(const QString &program)
        : m_program(program)
    {
    }
    bool query();
    QString m_program;
    Output m_output;
    bool m_queried = false;
    QSize m_userMode;
};

// Offers the switch to 1024 x 768 and puts the user's mode back at exit.
class DisplayModeControl
{
public:
    // `changedFlag`, when given, is the shared DisplayModeChanged flag kept
    // up to date with this control.
    DisplayModeControl(DisplayModes &modes, Dialogs &dialogs, bool *changedFlag = nullptr)
        : m_modes(modes)
        , m_dialogs(dialogs)
        , m_changed(changedFlag ? changedFlag : &m_own)
    {
    }

    // `question` is text line 253, a blank and text line 254. The question is
    // only asked when the switch is possible on this display.
    void OfferDisplayMode(int mode, QSize screen, int depth, const QString &question);
    void RestoreDisplayMode();
    bool displayModeChanged() const { return *m_changed; }

private:
    DisplayModes &m_modes;
    Dialogs &m_dialogs;
    bool m_own = false;
    bool *m_changed;
};
