#include "platform/canvasoverlay.h"

#include <QPainter>
#include <QResizeEvent>

CanvasOverlay::CanvasOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
    m_layer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_layer.fill(Qt::transparent);
}

QImage CanvasOverlay::copy(const QRect &area) const
{
    // QImage::copy fills the part outside the layer with zero: transparent.
    return m_layer.copy(area);
}

void CanvasOverlay::put(const QPoint &at, const QImage &pixels)
{
    if (pixels.isNull())
        return;
    QPainter painter(&m_layer);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
    update(QRect(at, pixels.size()));
}

void CanvasOverlay::draw(const QPoint &at, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&m_layer);
    painter.drawImage(at, picture);
    update(QRect(at, picture.size()));
}

void CanvasOverlay::drawStretched(const QRect &area, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&m_layer);
    painter.drawImage(area, picture);
    update(area);
}

void CanvasOverlay::clear()
{
    m_layer.fill(Qt::transparent);
    update();
}

void CanvasOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_layer, event->rect());
}

void CanvasOverlay::resizeEvent(QResizeEvent *event)
{
    if (event->size() == m_layer.size())
        return;
    QImage layer(event->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter(&layer).drawImage(0, 0, m_layer);
    m_layer = layer;
}
