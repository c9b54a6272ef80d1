#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

class QPainter;

// An image list: equal frames numbered from 0, cut from one horizontal strip.
class ImageStrip
{
public:
    ImageStrip() = default;
    // Cuts `count` frames of `frameSize` from `strip`, left to right; frames
    // that lie outside the strip stay empty. With `keyed`, the bottom-left
    // pixel's colour of each frame becomes see-through.
    ImageStrip(const QImage &strip, QSize frameSize, int count, bool keyed);

    int count() const { return int(m_frames.size()); }
    QSize frameSize() const { return m_frameSize; }
    // Frame `index`; an empty image for an index outside 0..count-1.
    QImage frame(int index) const;
    // Draws frame `index` with its top-left corner at `at`; nothing for an
    // index outside the list.
    void draw(QPainter &painter, QPoint at, int index) const;

private:
    QSize m_frameSize;
    QList<QImage> m_frames;
};

// Stands for an image list that is made on first use: `make` builds the list
// the first time it is called and returns the same list ever after. Holding
// one costs nothing until a frame is asked for.
class LazyImageStrip
{
public:
    using Maker = const ImageStrip &(*)();
    explicit LazyImageStrip(Maker make)
        : m_make(make)
    {
    }

    const ImageStrip &strip() const { return m_make(); }
    int count() const { return strip().count(); }
    QSize frameSize() const { return strip().frameSize(); }
    QImage frame(int index) const { return strip().frame(index); }
    void draw(QPainter &painter, QPoint at, int index) const { strip().draw(painter, at, index); }

private:
    Maker m_make;
};
