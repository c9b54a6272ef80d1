#pragma once

#include "platform/imagestrip.h"

#include <QImage>
#include <QSize>

// The main menu's pictures, drawn from our own SVG sources when the guide is
// built (screenkit/menuartfile.h) and taken from the program on first use.
// Other screens borrow the image lists.
namespace menu {

// Frame sizes of the menu's image lists.
inline constexpr QSize GuideFrameSize{56, 168}; // ImageList1 and ImageListPuerta
inline constexpr int GuideFrameCount = 8;
inline constexpr int DoorFrameCount = 5;

} // namespace menu

namespace menuart {

inline constexpr QSize IconSize{30, 30};
inline constexpr int IconCount = 44;
inline constexpr QSize LomceSize{105, 65};
inline constexpr QSize BubbleSize{195, 140};

const ImageStrip &guideFrames(); // ImageList1: 8 frames of 56x168
const ImageStrip &doorFrames();  // ImageListPuerta: 5 frames of 56x168
const ImageStrip &icons();       // ImageListIconos: 44 icons of 30x30 on white
QImage lomcePicture();           // 105x65
QImage bubblePicture();          // 195x140

} // namespace menuart
