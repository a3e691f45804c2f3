#pragma once
// Helpers shared by the runner's command files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::runner_support {

/// A command that cannot be carried out: answered `error <reason>`.
struct CommandError {
    std::string reason;
};

[[noreturn]] void fail(std::string reason);
/// Fails with "usage: TEXT" unless there are min..max words.
void usage(const std::vector<std::string>& a, size_t min, size_t max, const char* text);
/// Keeps an item line on one line.
std::string oneLine(std::string_view s);
/// A number or an integer word; fails naming `what` otherwise.
double number(const std::string& w, const char* what);
int32_t integer(const std::string& w, const char* what);

} // namespace app::runner_support
