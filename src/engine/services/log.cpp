#include "engine/services/log.hpp"

#include <cstdio>

namespace engine {

void Log::write(std::string line) {
    if (verbose_) std::fprintf(stderr, "log: %s\n", line.c_str());
    lines_.push_back(std::move(line));
}

std::vector<std::string> Log::takeNew() {
    std::vector<std::string> out(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

} // namespace engine
