// Which sound effect plays when. The device belongs to the host.
#pragma once

// Effect `id` (159..166) when effects are on; a new one cuts off the last.
void playSound(int id);
// Stops the effect that is playing, whether effects are on or off.
void stopSound();
