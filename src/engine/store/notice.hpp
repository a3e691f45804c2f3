#pragma once
#include <string>

namespace engine {
class Log;

namespace store_detail {
/// One diagnostic line of the store: into the debug log, and on stderr (once:
/// a verbose log already echoes its lines there).
void notice(Log* log, const std::string& line);
} // namespace store_detail
} // namespace engine
