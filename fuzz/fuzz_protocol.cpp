#include "fuzz_targets.hpp"

#include <cmath>
#include <limits>

#include "app/protocol.hpp"

namespace fuzz {

std::string protocolLine(std::string_view input) {
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;

        const app::ParsedLine parsed = app::parseLine(line);
        if (!parsed.error.empty() && !parsed.words.empty()) return "an error line kept its words";
        for (const std::string& w : parsed.words) {
            (void)app::parseNumber(w);
            (void)app::parseInt(w);
            (void)app::parseUnsigned(w);
            (void)app::parseBool(w);
            // Values print as the floats the game holds: beyond float range they print as inf.
            if (const auto n = app::parseNumber(w); n && std::abs(*n) <= std::numeric_limits<float>::max()) {
                const auto back = app::parseNumber(app::formatNumber(*n));
                if (!back) return "formatNumber(" + w + ") does not read back";
            }
            // Quoted words read back as themselves, one word each.
            for (const std::string& q : {app::quote(w), app::quoteIfNeeded(w)}) {
                const app::ParsedLine again = app::parseLine("x " + q);
                if (!again.error.empty() || again.words.size() != 2 || again.words[1] != w)
                    return "quoting does not read back: " + app::echo(w);
            }
            const std::string e = app::echo(w);
            if (e.find('\n') != std::string::npos || e.find('\r') != std::string::npos)
                return "echo let a line break through";
        }
        const std::string reason = app::safeReason(line);
        if (reason.find('\n') != std::string::npos) return "safeReason let a line break through";
        if (end == input.size()) break;
    }
    return {};
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::protocolLine)
#endif
