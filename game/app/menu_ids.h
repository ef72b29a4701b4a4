// The menu ids moved down to the commands, which grey and check items too.
#pragma once

#include "commands/menu_ids.h"
