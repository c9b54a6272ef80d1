#pragma once

#include "platform/cp1252.h"
#include "store/datastore.h"
