#pragma once
#include "home/a.h"
