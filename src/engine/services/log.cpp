/*
 * Keeps a bounded list of diagnostic lines, with a cursor for readers who take just the new ones.
 */
#include "engine/services/log.hpp"

#include <cstdio>

namespace engine {

void Log::write(std::string line) {
    if (verbose_) std::fprintf(stderr, "log: %s\n", line.c_str());
    // Nobody takes the lines in the window: keep only the recent ones.
    if (lines_.size() >= limit_) {
        const size_t drop = limit_ / 2;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<long>(drop));
        // The cursor shifts with the erased lines: with a limit of 8, 4 go and a cursor of 6
        // becomes 2.
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    lines_.push_back(std::move(line));
}

bool Log::writeOnce(std::string line) {
    if (!once_.insert(line).second) return false;
    write(std::move(line));
    return true;
}

std::vector<std::string> Log::takeNew() {
    std::vector<std::string> out(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

} // namespace engine
