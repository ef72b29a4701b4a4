/*
 * Defines the single global game state, value-initialized at program start.
 */
#include "core/state.h"

GameState game{};
