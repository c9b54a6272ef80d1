#include "home/menuscreen.h"
#include "screenkit/screennames.h"
