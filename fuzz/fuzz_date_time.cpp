/*
 * Feeds one input to both date parsers and checks that whatever either accepts is a real moment
 * and survives being written out and parsed again.
 */
#include "fuzz_targets.hpp"

#include "engine/services/clock.hpp"

namespace fuzz {

// Returns the first failed check's message, or an empty string when none fails, which includes
// input that neither parser accepts.
std::string dateTime(std::string_view input) {
    using engine::DateTime;
    const std::string text(input);
    if (const auto t = DateTime::parseIso(input)) {
        if (!DateTime::validFields(t->year(), t->month(), t->day(), t->hour(), t->minute(), t->second()))
            return "parseIso accepted an unreal moment: " + text;
        const auto back = DateTime::parseIso(t->toIso());
        if (!back || *back != *t) return "parseIso(toIso()) differs for " + text;
        const auto inv = DateTime::parseInvariant(t->toInvariantText());
        if (!inv || *inv != *t) return "parseInvariant(toInvariantText()) differs for " + text;
    }
    // Reached even when parseIso took the input, so one text can exercise both parsers; here only
    // the invariant form is round-tripped, not the ISO one.
    if (const auto t = DateTime::parseInvariant(input)) {
        if (!DateTime::validFields(t->year(), t->month(), t->day(), t->hour(), t->minute(), t->second()))
            return "parseInvariant accepted an unreal moment: " + text;
        const auto back = DateTime::parseInvariant(t->toInvariantText());
        if (!back || *back != *t) return "parseInvariant(toInvariantText()) differs for " + text;
    }
    return {};
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::dateTime)
#endif
