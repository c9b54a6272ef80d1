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
