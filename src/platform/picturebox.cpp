#include "platform/picturebox.h"

#include "platform/keyedimage.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    refresh();
}

void PictureBox::setTransparent(bool on)
{
    m_transparent = on;
    refresh();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    refresh();
}

void PictureBox::refresh()
{
    m_shown = m_transparent ? keyedimage::transparentCopy(m_picture) : m_picture;
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.size());
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), m_shown);
    else
        painter.drawImage(QPoint(0, 0), m_shown);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (event->button() == Qt::LeftButton) {
        emit released();
        if (wasPressed && rect().contains(event->position().toPoint()))
            emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}
