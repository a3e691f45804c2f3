/*
 * Takes the second number of statm, the resident size in pages, and multiplies it by the page
 * size: 2560 pages of 4096 bytes give 10240 KiB.
 */
#include "app/resident_memory.hpp"

#include <unistd.h>

#include <cstdio>

namespace app {

std::optional<uint64_t> residentKib() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return std::nullopt;
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    const long page = ::sysconf(_SC_PAGESIZE);
    if (read != 2 || page <= 0) return std::nullopt;
    return uint64_t(resident) * uint64_t(page) / 1024;
}

} // namespace app
