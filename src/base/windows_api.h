// SPDX-License-Identifier: MIT
// <windows.h> as every Windows file of the program includes it: without the
// min and max macros, which would break std::min, std::max and
// std::numeric_limits<...>::max().
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
