#include "platform/sprite.h"

#include "platform/dxgfile.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// Where a sprite lands on the surface: its position and the view offset each
// rounded to a whole pixel (halves to even), then added. A sprite that the
// view follows stays on its pixel however its fractions add up, and a sign
// lands where texts anchored on rounded positions expect it.
QPoint pixel(double x, double y, QPointF offset)
{
    return {int(std::nearbyint(x)) + int(std::nearbyint(offset.x())),
        int(std::nearbyint(y)) + int(std::nearbyint(offset.y()))};
}
} // namespace

bool ImageSprite::setPicture(const QString &name)
{
    // Games set the same picture frame after frame: that costs no look-up.
    if (name == m_pictureName && !m_image.isNull())
        return true;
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
    if (&collection == m_collection && name == m_pictureName && !m_image.isNull())
        return true;
    if (!collection.contains(name))
        return false;
    m_collection = &collection;
    return setPicture(name);
}

void ImageSprite::doDraw(QPainter *painter, QPointF offset)
{
    if (!painter || m_image.isNull())
        return;
    painter->drawImage(pixel(x, y, offset), m_image);
}

void BackgroundSprite::doDraw(QPainter *painter, QPointF offset)
{
    if (!painter || image().isNull())
        return;
    QBrush tiles(image());
    const QPoint at = pixel(x, y, offset);
    tiles.setTransform(QTransform::fromTranslate(at.x(), at.y()));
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

void SpriteEngine::draw(QPainter *painter, const std::function<void(const ImageSprite &)> &afterEach)
{
    if (!painter) {
        // Nothing is painted: only the sprites' own steps run, and their order does not matter.
        for (size_t i = 0; i < m_sprites.size(); ++i)
            if (m_sprites[i]->visible && !m_sprites[i]->dead)
                m_sprites[i]->doDraw(nullptr, offset);
        return;
    }
    std::vector<ImageSprite *> order;
    order.reserve(m_sprites.size());
    for (const auto &s : m_sprites)
        if (s->visible && !s->dead)
            order.push_back(s.get());
    std::stable_sort(
        order.begin(), order.end(), [](const ImageSprite *a, const ImageSprite *b) { return a->z < b->z; });
    for (ImageSprite *s : order) {
        s->doDraw(painter, offset);
        if (afterEach && painter)
            afterEach(*s);
    }
}
