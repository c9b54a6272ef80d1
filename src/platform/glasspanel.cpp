#include "platform/glasspanel.h"

#include <QPainter>

GlassPanel::GlassPanel(QWidget *parent, const QColor &colour, int translucency)
    : QFrame(parent)
    , m_colour(colour)
    , m_translucency(qBound(0, translucency, 255))
{
    setAutoFillBackground(false);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

void GlassPanel::setTranslucency(int value)
{
    m_translucency = qBound(0, value, 255);
    update();
}

void GlassPanel::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void GlassPanel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        QColor fill = m_colour;
        fill.setAlpha(255 - m_translucency);
        painter.fillRect(rect(), fill);
    }
    QFrame::paintEvent(event);
}
