#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace engine {

/// The debug log: plain diagnostic lines. Kept for the headless runner (`log`)
/// and echoed to stderr when verbose.
class Log {
public:
    void write(std::string line);
    /// Writes `line` unless writeOnce wrote the same line before (diagnostics
    /// that would otherwise repeat every frame); true when written.
    bool writeOnce(std::string line);
    /// Lines written since the last call.
    std::vector<std::string> takeNew();
    /// The lines kept, oldest first: at most `limit()` recent ones.
    const std::vector<std::string>& all() const { return lines_; }
    /// Bounds the lines kept: on reaching `n`, the older half goes (taken or
    /// not). Runs where nobody takes the lines keep few.
    void setLimit(size_t n) { limit_ = n < 2 ? 2 : n; }
    size_t limit() const { return limit_; }
    void setVerbose(bool v) { verbose_ = v; }
    bool verbose() const { return verbose_; }

private:
    std::vector<std::string> lines_;
    std::unordered_set<std::string> once_;
    size_t taken_ = 0;
    size_t limit_ = 8192;
    bool verbose_ = false;
};

} // namespace engine
