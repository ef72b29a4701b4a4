#include <iostream>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sys/stat.h>
#endif

#include "headless/sim.h"

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // Emscripten's C library starts with a file-creation mask of 0777, which
    // would give every file korvane-sim.js writes the mode 000; under Node.js
    // the files are the machine's, created with the process's own mask.
    umask(static_cast<mode_t>(EM_ASM_INT({ return process.umask(); })));
#endif
    return runSim(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
