#pragma once

#include <QSize>

struct ScreenContext;

// The primary screen as the screens see it.
QSize primaryScreenSize();
// Bits per pixel of the primary screen.
int ScreenColourDepth();

// Offers the switch to 1024 x 768 with text lines 253 and 254 (mode 0 from
// the main menu, 1 from the maze game); see DisplayModeControl.
void OfferDisplayMode(ScreenContext &context, int mode);
