// The reference of the start-up benchmark: a bare Qt Widgets program that
// shows one 1024x768 window and ends once it has been painted.

#include "firstpaint.h"

int main(int argc, char **argv)
{
    return showBareWindow(argc, argv);
}
