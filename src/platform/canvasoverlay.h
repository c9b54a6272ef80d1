#pragma once

#include <QImage>
#include <QWidget>

// A see-through layer over a screen for what the screen draws outside its
// painting (animation frames). It keeps what was drawn until it is cleared,
// and lets every mouse event through to the widgets below.
class CanvasOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit CanvasOverlay(QWidget *parent);

    // The rectangle `area` of the layer (transparent outside the layer).
    QImage copy(const QRect &area) const;
    // Puts `pixels` back exactly as they are, transparency included.
    void put(const QPoint &at, const QImage &pixels);
    // Draws `picture` over what is there, through its transparency.
    void draw(const QPoint &at, const QImage &picture);
    void drawStretched(const QRect &area, const QImage &picture);
    void clear();
    // Clears the layer and gives its memory back (a whole screen's worth):
    // for a screen that is left and draws afresh when shown again. The next
    // drawing makes the layer anew.
    void release();

    const QImage &layer() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The layer is made, see-through, when first drawn on or read.
    QImage &ensureLayer() const;

    mutable QImage m_layer;
    // Nothing drawn since the layer was made or cleared: there is nothing to paint.
    bool m_empty = true;
};
