#include <iostream>
#include <string>
#include <vector>

#include "headless/sim.h"

int main(int argc, char** argv) {
    return runSim(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
