#include "platform/screenkit.h"

#include "platform/screenhelpers.h"

#include <QPalette>
#include <QWidget>

namespace screenkit {

QPixmap tiledPixmap(QSize size, const QImage &tile)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(colours::Form);
    TileImage(canvas, tile);
    return QPixmap::fromImage(canvas);
}

void setColours(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette pal = widget->palette();
    if (background.isValid()) {
        widget->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, background);
        pal.setColor(QPalette::Base, background);
    }
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
    }
    widget->setPalette(pal);
}

} // namespace screenkit
