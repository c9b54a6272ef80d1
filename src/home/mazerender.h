#pragma once

#include <QImage>
#include <QRect>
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

// What drawSprites would draw, as one number: equal numbers draw the same
// picture (every visible sprite's place, size, order and picture, and the
// view's offset). Taken before the engine's draw step.
size_t spritesKey(MazeGame &game);
// The same for what drawTexts writes over the sprites (with the sprites unchanged).
size_t textsKey(const MazeGame &game, const QString &centreName, int fontSizeOffset);
// The smallest rectangle holding every pixel where the two pictures differ
// (the whole of `now` when their sizes differ); empty when they are equal.
QRect changedRect(const QImage &before, const QImage &now);

} // namespace mazerender
