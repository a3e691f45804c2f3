#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace app {

/// One script line split into words.
struct ParsedLine {
    std::vector<std::string> words; ///< empty for a blank or comment line
    std::string error;              ///< set when the line cannot be split (then `words` is empty)
};

/// Splits a script line: words separated by spaces or tabs; double quotes
/// group a word with spaces (`"a b"`, `""` is an empty word) and take the
/// escapes \" \\ \n \t \r; a line whose first non-blank character is `#` is a
/// comment. An unterminated quote or an unknown escape is an error.
ParsedLine parseLine(std::string_view line);

/// A text in double quotes, with \" \\ \n \t \r escapes.
std::string quote(std::string_view text);
/// The text as is when it is a plain word, else `quote(text)` (empty, blanks,
/// quotes, backslashes or control characters).
std::string quoteIfNeeded(std::string_view text);

/// Bytes of a word that an error line echoes back; the rest is cut.
inline constexpr size_t kEchoBytes = 64;
/// A word echoed in an error line: `quote(text)` with every other control byte,
/// and every byte that is not part of a well-formed UTF-8 character, as \xNN;
/// cut after `kEchoBytes` bytes as `"abc..." (N bytes)`.
std::string echo(std::string_view text);
/// `echo(text)`, or the text as is when it is a short plain word.
std::string echoWord(std::string_view text);
/// An error reason made safe for one line of UTF-8: control bytes and bytes
/// outside well-formed characters as \xNN, cut with
/// "..." after `6 * kEchoBytes` bytes (a last guard behind `echo`).
std::string safeReason(std::string_view reason);

/// The shortest decimal form (at most 4 decimals) that reads back to the same
/// float: 0.5, -3.36, 1. Values needing more decimals are rounded to 4; -0 is 0.
std::string formatNumber(double value);
std::string formatVec(engine::Vec3 v);            ///< "x y z"
std::string formatColor(const engine::Color& c);  ///< "r g b a"
inline std::string formatBool(bool b) { return b ? "true" : "false"; }

/// A finite decimal number (`1`, `-0.25`, `1e-3`); nullopt otherwise.
std::optional<double> parseNumber(std::string_view word);
/// A decimal 32-bit integer; nullopt otherwise.
std::optional<int32_t> parseInt(std::string_view word);
/// A decimal unsigned 64-bit integer; nullopt otherwise.
std::optional<uint64_t> parseUnsigned(std::string_view word);
/// `true` / `false`; nullopt otherwise.
std::optional<bool> parseBool(std::string_view word);

} // namespace app
