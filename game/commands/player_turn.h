// The turn of a city of the player's nation: the command menu is shown, the
// player looks around, switches overlays and windows, and chooses a command
// or passes; then the city's attack submarine may torpedo and the month goes
// on with the next city.
#pragma once

#include "resources/strings.h"

// The steps of a command that asks one question (an amount, yes or no, a
// sea cell): the question, the wait for the reply, the reply taken.
enum OneQuestionStep : int16_t { kAskQuestion, kAwaitReply, kTakeReply };
// The handler of such a command: `ask` at the question, `take` at the reply;
// nothing while the reply is awaited.
void oneQuestionPhase(void (*ask)(), void (*take)());

// The handler of the player's turn.
void playerTurn();

// The way out of a refused command: the refusal text shown for the reading
// pause, then the command menu again with the city's turn still open.
void refuseCommand(StringId refusal);
// The way out of a cancelled command: the command menu again at once.
void cancelCommand();

// The phase's command title in the first line of the message area.
void setCommandTitle();

// `text` in the second line of the message area, drawn at once.
void showMessage(const char* text);

// The end of a completed command: the acting city's figures, the result
// `message` for the reading pause, the city list brought up to date; the
// city's turn ends.
void finishCommand(const char* message);

// A command's way back from the resolution phase it handed over to (a
// strike, a demand): the map and the acting city's figures anew, the city
// list brought up to date, the reading pause; the city's turn ends.
void finishAfterResolution();

// The step after a city choice of a command: closes the choice; a cancelled
// choice (or the acting city itself) leaves through cancelCommand() and
// gives false. Otherwise the chosen city is highlighted beside the acting
// one and its name is added to the command's title.
bool takeChosenCity();
