#pragma once

#include "platform/cp1252.h"
#include "print/printjob.h"
