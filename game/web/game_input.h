// The game's input functions, as the page's events reach them: the one place
// that names where they live.
#pragma once

#include "app/menu_bar.h"
#include "input/keys.h"
#include "input/mouse.h"
