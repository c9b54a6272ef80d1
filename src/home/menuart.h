#pragma once

#include "platform/imagestrip.h"

#include <QImage>

// The main menu's pictures, drawn from our own SVG sources compiled into the
// program, rendered once on first use. Other screens borrow the image lists.
namespace menuart {

const ImageStrip &guideFrames();   // ImageList1: 8 frames of 56x168
const ImageStrip &doorFrames();    // ImageListPuerta: 5 frames of 56x168
const ImageStrip &icons();         // ImageListIconos: 44 icons of 30x30 on white
QImage lomcePicture();             // 105x65
QImage bubblePicture();            // 195x140

} // namespace menuart
