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
    m_empty = false;
    update(QRect(at, pixels.size()));
}

void CanvasOverlay::draw(const QPoint &at, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&m_layer);
    painter.drawImage(at, picture);
    m_empty = false;
    update(QRect(at, picture.size()));
}

void CanvasOverlay::drawStretched(const QRect &area, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&m_layer);
    painter.drawImage(area, picture);
    m_empty = false;
    update(area);
}

void CanvasOverlay::clear()
{
    if (m_empty)
        return;
    m_layer.fill(Qt::transparent);
    m_empty = true;
    update();
}

void CanvasOverlay::paintEvent(QPaintEvent *event)
{
    // A see-through layer over the whole screen costs a blend of every
    // pixel it covers: an empty one is left out.
    if (m_empty)
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_layer, event->rect());
}

void CanvasOverlay::resizeEvent(QResizeEvent *event)
{
    if (event->size() == m_layer.size())
        return;
    QImage layer(event->size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (!m_empty)
        QPainter(&layer).drawImage(0, 0, m_layer);
    m_layer = layer;
}
