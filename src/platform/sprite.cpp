#include "platform/sprite.h"

#include "platform/dxgfile.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The whole pixel of a drawing position. Positions and the view offset are
// sums of fractions; a sum that should be whole may come out a hair below it
// (476 - 1e-13), which must not draw one pixel to the left.
int pixel(double v) { return int(std::floor(v + 1e-7)); }
}

bool ImageSprite::setPicture(const QString &name)
{
    const QImage *picture = m_collection->find(name);
    if (!picture)
        return false;
    m_pictureName = name;
    m_image = *picture;
    width = m_image.width();
    height = m_image.height();
    return true;
}

bool ImageSprite::setPicture(const PictureCollection &collection, const QString &name)
{
    if (!collection.contains(name))
        return false;
    m_collection = &collection;
    return setPicture(name);
}

void ImageSprite::doDraw(QPainter *painter, QPointF offset)
{
    if (!painter || m_image.isNull())
        return;
    painter->drawImage(QPoint(pixel(x + offset.x()), pixel(y + offset.y())), m_image);
}

void BackgroundSprite::doDraw(QPainter *painter, QPointF offset)
{
    if (!painter || image().isNull())
        return;
    QBrush tiles(image());
    tiles.setTransform(QTransform::fromTranslate(pixel(x + offset.x()), pixel(y + offset.y())));
    painter->fillRect(QRect(QPoint(0, 0), surfaceSize), tiles);
}

void SpriteEngine::move(int moveUnits)
{
    // A move step may add sprites (the engine's vector can grow): index, not iterate.
    for (size_t i = 0; i < m_sprites.size(); ++i)
        if (!m_sprites[i]->dead)
            m_sprites[i]->doMove(moveUnits);
}

void SpriteEngine::removeDead()
{
    std::erase_if(m_sprites, [](const std::unique_ptr<ImageSprite> &s) { return s->dead; });
}

void SpriteEngine::draw(QPainter *painter)
{
    std::vector<ImageSprite *> order;
    order.reserve(m_sprites.size());
    for (const auto &s : m_sprites)
        if (s->visible && !s->dead)
            order.push_back(s.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const ImageSprite *a, const ImageSprite *b) { return a->z < b->z; });
    for (ImageSprite *s : order)
        s->doDraw(painter, offset);
}
