/*
 * Writes the encoded game and the measured window places to a file, and reports a failed write to
 * the player with the tool windows disabled.
 */
#include "app/save_game.h"

#include <cstdint>
#include <vector>

#include "core/savefile.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "resources/strings.h"

bool saveGame(const char* path) {
    const std::vector<uint8_t> bytes = encodeSaveFile(host().measureWindowRecords());
    if (!host().writeWholeFile(path, bytes, NamedBy::Player)) {
        host().enableToolWindows(false);
        host().messageBox(loadString(StringId::ErrorCaption), loadString(StringId::SaveFailed),
                          MessageIcon::Warning, MessageButtons::Ok);
        host().enableToolWindows(true);
        return false;
    }
    // Only a successful write adopts the path and clears dirty.
    copyText(game.currentFilePath, path, kPathSize);
    game.dirty = 0;
    return true;
}
