#include "screenkit/sectionscreen.h"

#include "screenkit/screenkit.h"
#include "store/datastore.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

using screenkit::arial;
using screenkit::setColours;

SectionScreen::SectionScreen(ScreenContext &context, QWidget *parent, Qt::WindowFlags flags)
    : DeferredWindow(parent, flags)
    , m_context(context)
{
}

void SectionScreen::setUpTitledScreen(const QString &name)
{
    setUpScreen(this, name);
    setWindowTitle(text(338) + QStringLiteral(" ") + centreName());
}

QPushButton *SectionScreen::button(
    const QString &name, QWidget *parent, const QRect &rect, const QString &caption, int points)
{
    return screenkit::makeButton(m_components, name, parent, rect, caption, points);
}

QLabel *SectionScreen::label(
    const QString &name, QWidget *parent, const QRect &rect, const QString &caption, int points)
{
    auto *widget = make<QLabel>(name, parent);
    widget->setGeometry(rect);
    widget->setFont(arial(points));
    widget->setText(caption);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return widget;
}

QFrame *SectionScreen::panel(const QString &name, QWidget *parent, const QRect &rect, const QColor &textColour)
{
    auto *widget = make<QFrame>(name, parent);
    widget->setGeometry(rect);
    widget->setFrameShape(QFrame::Panel);
    widget->setFrameShadow(QFrame::Raised);
    setColours(widget, colours::Panel, textColour);
    return widget;
}

QListWidget *SectionScreen::list(const QString &name, QWidget *parent, const QRect &rect, int points)
{
    auto *widget = make<QListWidget>(name, parent);
    widget->setGeometry(rect);
    widget->setFont(arial(points));
    setColours(widget, colours::Form, QColor());
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return widget;
}

QFrame *SectionScreen::headingPanel(
    const QString &name, const QRect &rect, QLabel *&label, const QString &labelName, const QString &caption)
{
    QFrame *frame = panel(name, this, rect);
    label = make<QLabel>(labelName, frame);
    label->setFont(arial(10));
    label->setText(caption);
    label->adjustSize();
    label->move(rect.width(), (rect.height() - label->height()) / 2);
    setColours(label, QColor(), colours::PanelFont);
    label->setAutoFillBackground(false);
    return frame;
}
