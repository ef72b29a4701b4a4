/*
 * Keeps the Host in use; host() requires setHost to have run first.
 */
#include "host/host.h"

namespace {
Host* current = nullptr;
}

Host& host() {
    return *current;
}
void setHost(Host* h) {
    current = h;
}
