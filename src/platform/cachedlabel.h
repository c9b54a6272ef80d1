#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

// A label that lays its text out and draws it once, into a picture, and
// from then on paints the picture: for a label that moves often and changes
// little, such as a text rolling through a box. The picture is drawn anew
// when the text, the size, the font, the palette or the style change. It
// shows what a plain label would.
class CachedLabel : public QLabel
{
public:
    explicit CachedLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
    }

    // How many times the text has been drawn into the picture.
    int drawings() const { return m_drawings; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_picture;
    QString m_pictured; // the text in m_picture
    int m_drawings = 0;
};
