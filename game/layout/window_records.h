// Where the tool windows stand, as a save file records them: the screen
// position of each window's client area (top, left), the city list's top
// moved down by 19 and its size in the file's encoding. The host measures
// and applies them; the save format keeps them.
#pragma once

#include <cstdint>

struct WindowRecords {
    int16_t mainTop = 0, mainLeft = 0;
    int16_t tenKeyTop = 0, tenKeyLeft = 0;
    int16_t listTop = 0, listLeft = 0;
    int16_t listHeightValue = 0, listWidthValue = 0;
    int16_t marketTop = 0, marketLeft = 0;
    friend bool operator==(const WindowRecords&, const WindowRecords&) = default;
};
