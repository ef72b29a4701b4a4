#include <cstdio>

int main() {
    std::fprintf(stderr, "korvane-sim: not built yet\n");
    return 2;
}
