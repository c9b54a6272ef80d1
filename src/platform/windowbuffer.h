#pragma once

class QWidget;

// A shown window keeps a buffer the size of the window (3 MB for a whole
// screen; on X a shared-memory segment) into which it is painted. A screen
// left hidden for the rest of the run would keep it: from this call on,
// `window` (a top-level widget) gives its buffer back each time it is
// hidden. Shown again, it gets a new one and is painted whole, as a window
// is every time it is shown.
void releaseBufferWhenHidden(QWidget *window);
