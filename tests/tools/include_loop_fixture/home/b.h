#pragma once
#include "home/c.h"
