// The turn of a city of the player's nation: the command menu is shown, the
// player looks around, switches overlays and windows, and chooses a command
// or passes; then the city's attack submarine may torpedo and the month goes
// on with the next city.
#pragma once

// The handler of phase 3.
void playerTurn();

// Starts the command of menu leaf `entry` on the next tick; Save is greyed.
void startCommand(int entry);

// The way out of a command that is refused or cancelled: the refusal text
// `messageId` shown for the reading pause (0: silently, at once), then the
// command menu again with the city's turn still open.
void refuseCommand(int messageId);

// The command's title (string 122 + phase) in the first line of the message area.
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
// choice (or the acting city itself) leaves through refuseCommand(0) and
// gives false. Otherwise the chosen city is highlighted beside the acting
// one and its name is added to the command's title.
bool takeChosenCity();
