#pragma once

#include "screenkit/helpsequence.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class PictureBox;
class QLabel;
class QWidget;
class SoundPlayer;

// The help panel of a screen: the guide figure "chica" and the lines
// "LabelAyu1".."LabelAyu<n>" on a frame the screen makes and styles, shown
// one HelpTick at a time.
class HelpPanel
{
public:
    struct Layout
    {
        QRect figure;    // the guide figure, in the frame
        QRect firstLine; // LabelAyu1; the others follow `pitch` pixels lower
        int pitch = 0;
        int lines = 0;
    };

    // Makes the figure and the lines on `frame`; with `components`, they are
    // listed there by name as well.
    HelpPanel(QWidget *frame, const Layout &layout, QHash<QString, QWidget *> *components = nullptr);

    QWidget *frame() const { return m_frame; }
    PictureBox *figure() const { return m_figure; }
    const QList<QLabel *> &lines() const { return m_lines; }
    QLabel *line(int n) const { return m_lines.value(n - 1); } // 1..n

    // Empties every line.
    void clear();
    // Shows one tick: the line's text, the key click (on `sounds` when
    // there is one) and the figure's frame. A stop tick shows nothing.
    void show(const HelpTick &tick, SoundPlayer *sounds);

private:
    QWidget *m_frame;
    PictureBox *m_figure;
    QList<QLabel *> m_lines;
};
