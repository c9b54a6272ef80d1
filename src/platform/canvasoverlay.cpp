#include "platform/canvasoverlay.h"

#include <QPaintEvent>
#include <QPainter>

CanvasOverlay::CanvasOverlay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent)
        setGeometry(parent->rect());
}

QImage &CanvasOverlay::ensureLayer() const
{
    // Made at the first use, and made anew at the use after a resize,
    // keeping what was drawn.
    if (m_layer.size() != size()) {
        QImage layer(size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        if (!m_empty && !m_layer.isNull())
            QPainter(&layer).drawImage(0, 0, m_layer);
        m_layer = layer;
    }
    return m_layer;
}

const QImage &CanvasOverlay::layer() const
{
    return ensureLayer();
}

QImage CanvasOverlay::copy(const QRect &area) const
{
    // QImage::copy fills the part outside the layer with zero: transparent.
    return ensureLayer().copy(area);
}

void CanvasOverlay::put(const QPoint &at, const QImage &pixels)
{
    if (pixels.isNull())
        return;
    QPainter painter(&ensureLayer());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
    m_empty = false;
    update(QRect(at, pixels.size()));
}

void CanvasOverlay::draw(const QPoint &at, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&ensureLayer());
    painter.drawImage(at, picture);
    m_empty = false;
    update(QRect(at, picture.size()));
}

void CanvasOverlay::drawStretched(const QRect &area, const QImage &picture)
{
    if (picture.isNull())
        return;
    QPainter painter(&ensureLayer());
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

void CanvasOverlay::release()
{
    m_layer = QImage();
    if (!m_empty) {
        m_empty = true;
        update();
    }
}

void CanvasOverlay::paintEvent(QPaintEvent *event)
{
    // A see-through layer over the whole screen costs a blend of every
    // pixel it covers: an empty one is left out.
    if (m_empty)
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), ensureLayer(), event->rect());
}
