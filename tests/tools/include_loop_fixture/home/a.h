#pragma once
#include "home/b.h"
