#include "platform/shadowlabel.h"

#include <QPainter>

ShadowLabel::ShadowLabel(QWidget *parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void ShadowLabel::setShadowColour(const QColor &colour)
{
    m_shadow = colour;
    update();
}

void ShadowLabel::setShadowSize(int pixels)
{
    m_size = qMax(0, pixels);
    updateGeometry();
    update();
}

void ShadowLabel::setFontColour(const QColor &colour)
{
    m_fontColour = colour;
    update();
}

QSize ShadowLabel::sizeHint() const
{
    return QLabel::sizeHint() + QSize(m_size, m_size);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect().adjusted(0, 0, -m_size, -m_size);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    if (m_size > 0) {
        painter.setPen(m_shadow);
        painter.drawText(area.translated(m_size, m_size), flags, text());
    }
    painter.setPen(m_fontColour);
    painter.drawText(area, flags, text());
}
