// How troops and stocks pass from one city to another: every figure that
// grows stays within kMaxFigure.
#pragma once

#include <cstdint>

#include "core/state.h"

// How much a figure may still grow before it reaches kMaxFigure.
int roomBelowLimit(int figure);

// `amount` troops of armament `armament` leave `from` and join `to`, whose
// armament becomes the mean of both forces. Callers keep `amount` within the
// room `to` has (a move, a retreat) or within what `from` holds.
void joinTroops(int16_t& from, CityRecord& to, int amount, int armament);

// A computer city's aid: half of `from` (rounded down) goes to `to`, which
// never grows past kMaxFigure; what does not fit is lost.
void giveHalf(int16_t& from, int16_t& to);

// A city yielding to a demand: `to` gains half of `from` (up to kMaxFigure)
// and `from` keeps half; an odd unit is lost on the way.
void yieldHalf(int16_t& from, int16_t& to);
