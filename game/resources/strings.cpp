#include "resources/strings.h"

const char* loadString(int) {
    return "";
}
