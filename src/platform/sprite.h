#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class PictureCollection;
class QPainter;

// An image sprite: a picture from a collection at a position in world
// coordinates (doubles; drawn at whole pixels), with a size, a Z order and the
// visible and dead flags. Subclasses override the per-frame move step and
// draw step.
class ImageSprite
{
public:
    explicit ImageSprite(const PictureCollection &collection)
        : m_collection(&collection)
    {
    }
    virtual ~ImageSprite() = default;

    // Takes the named picture and its size; false (picture unchanged) when the
    // collection lacks it.
    bool setPicture(const QString &name);
    // The same from another collection, which becomes the sprite's own.
    bool setPicture(const PictureCollection &collection, const QString &name);
    QString pictureName() const { return m_pictureName; }
    const QImage &image() const { return m_image; }
    const PictureCollection &collection() const { return *m_collection; }

    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    int z = 0;
    bool visible = true;
    bool dead = false;

    // Edges included.
    bool containsPoint(double px, double py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }

    // Called by the engine's move with the frame's count of move units.
    virtual void doMove(int moveUnits) { Q_UNUSED(moveUnits); }
    // Called by the engine's draw; `painter` is null when nothing is painted
    // (the step still runs). `offset` is the engine's view offset.
    virtual void doDraw(QPainter *painter, QPointF offset);

private:
    const PictureCollection *m_collection;
    QString m_pictureName;
    QImage m_image;
};

// The floor: its picture tiled over the whole surface, scrolled with the view.
class BackgroundSprite : public ImageSprite
{
public:
    using ImageSprite::ImageSprite;
    QSize surfaceSize{1024, 768};
    void doDraw(QPainter *painter, QPointF offset) override;
};

// Owns the sprites; moves, culls and draws them. Sprites are drawn by Z,
// ties in creation order.
class SpriteEngine
{
public:
    SpriteEngine() = default;
    SpriteEngine(const SpriteEngine &) = delete;
    SpriteEngine &operator=(const SpriteEngine &) = delete;

    template <typename T, typename... Args> T *add(Args &&...args)
    {
        auto sprite = std::make_unique<T>(std::forward<Args>(args)...);
        T *raw = sprite.get();
        m_sprites.push_back(std::move(sprite));
        return raw;
    }

    void move(int moveUnits);
    // Removes and deletes every dead sprite.
    void removeDead();
    // `afterEach`, when given, runs after each sprite is drawn (to write over it).
    void draw(QPainter *painter, const std::function<void(const ImageSprite &)> &afterEach = {});
    void clear() { m_sprites.clear(); }

    int count() const { return int(m_sprites.size()); }
    const std::vector<std::unique_ptr<ImageSprite>> &sprites() const { return m_sprites; }

    QSize size{1024, 768};
    QPointF offset; // added to every sprite's position when drawn

private:
    std::vector<std::unique_ptr<ImageSprite>> m_sprites; // creation order
};
