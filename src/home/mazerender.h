#pragma once

#include <QImage>
#include <QString>

class MazeGame;
class QPainter;

// Drawing of the maze game's frame into its 1024x768 back buffer.
namespace mazerender {

// A back buffer whose resolution (96 dots per inch) makes point sizes match the screens.
QImage makeBackBuffer();

// A frame's first layer: black, then every sprite in Z order.
void drawSprites(QPainter &painter, MazeGame &game);
// Drawn over the sprites: the sign texts, the bubble lines and, while shown, the title.
void drawTexts(QPainter &painter, const MazeGame &game, const QString &centreName, int fontSizeOffset);

} // namespace mazerender
