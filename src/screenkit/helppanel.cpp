#include "screenkit/helppanel.h"

#include "platform/picturebox.h"
#include "platform/sounds.h"
#include "screenkit/menuart.h"
#include "screenkit/screenkit.h"

#include <QLabel>

HelpPanel::HelpPanel(QWidget *frame, const Layout &layout, QHash<QString, QWidget *> *components)
    : m_frame(frame)
{
    QHash<QString, QWidget *> unlisted;
    QHash<QString, QWidget *> &listed = components ? *components : unlisted;
    m_figure = screenkit::makeComponent<PictureBox>(listed, QStringLiteral("chica"), frame);
    m_figure->setGeometry(layout.figure);
    for (int i = 0; i < layout.lines; ++i) {
        auto *label = screenkit::makeComponent<QLabel>(listed, QStringLiteral("LabelAyu%1").arg(i + 1), frame);
        label->setGeometry(layout.firstLine.translated(0, layout.pitch * i));
        m_lines.append(label);
    }
}

void HelpPanel::clear()
{
    for (QLabel *label : std::as_const(m_lines))
        label->clear();
}

void HelpPanel::show(const HelpTick &tick, SoundPlayer *sounds)
{
    if (tick.stop)
        return;
    if (QLabel *label = line(tick.line))
        label->setText(tick.text);
    if (tick.click && sounds)
        PlayKeyClick(*sounds, true);
    if (tick.frame >= 0)
        m_figure->setPicture(menuart::guideFrames().frame(tick.frame));
}
