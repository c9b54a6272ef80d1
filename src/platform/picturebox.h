#pragma once

#include <QImage>
#include <QWidget>

// A picture on a screen. A "transparent" picture shows the screen through
// wherever it has the colour of its bottom-left pixel; a stretched one fills
// the box; an auto-sized box takes the picture's size.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }
    void setTransparent(bool on);
    bool isTransparent() const { return m_transparent; }
    void setStretch(bool on);
    void setAutoSize(bool on);

signals:
    void clicked();
    void released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void refresh();

    QImage m_picture;
    QImage m_shown;
    bool m_transparent = false;
    bool m_stretch = false;
    bool m_autoSize = false;
    bool m_pressed = false;
};
