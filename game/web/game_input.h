// The game's input functions, as the page's events reach them: the one place
// that names where they live.
#pragma once

#include "app/commands.h"
#include "app/input.h"
#include "commands/click_router.h"
