#include <cstdio>

int main() {
    std::puts("runway: not yet built");
    return 0;
}
