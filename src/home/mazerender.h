#pragma once

#include <QImage>
#include <QString>

class MazeGame;
class QPainter;

// Drawing of the maze game's frame into its 1024x768 back buffer.
namespace mazerender {

// A back buffer whose resolution (96 dots per inch) makes point sizes match the screens.
QImage makeBackBuffer();

// Step 1: black, then every sprite by Z.
void drawSprites(QPainter &painter, MazeGame &game);
// Steps 3 to 5: the sign texts, the bubble lines and, while shown, the title.
void drawTexts(QPainter &painter, const MazeGame &game, const QString &centreName, int fontSizeOffset);

} // namespace mazerender
