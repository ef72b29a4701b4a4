// The four ways a command asks the player: a target city, an amount, a yes
// or no, a sea cell. A begin function opens the choice; the player's click,
// key or ten-key enter records the answer and advances phaseStep; the
// handler's next step closes the choice with the end function and reads it.
#pragma once

#include <cstdint>

void clearMarks();  // every city dimmed
void resetMarks();  // every city normal

// A choice among the cities whose mark is 1.
void beginCityPick();
void endCityPick();

// An amount from 1 to `maximum` on the ten-key or the keyboard.
void beginAmountEntry(int maximum);
void endAmountEntry();

void beginConfirm();
void endConfirm();

// A choice among all sea cells.
void beginCellPick();
void endCellPick();

// Whether one of these choices is open in the game (not the opening's city,
// which its own steps follow): until the player answers, the handler that
// opened it has nothing to do.
bool choiceOpen();

// Keys while a choice is open (the main window passes them on): Escape
// cancels or answers no, Enter answers yes; during an amount entry Delete
// clears, and the characters '0'..'9', '\b' and '\r' press the ten-key.
void selectionEscape();
void selectionEnter();
void selectionDelete();
void selectionChar(char ch);

// Keyboard feedback: the pressed face of button `entry` (8, 9 or 10; its
// other caption when `alternate`) for 136 ms.
void flashButton(int entry, bool alternate);
