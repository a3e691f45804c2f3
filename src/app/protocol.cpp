/*
 * Converts between the text of a script line and the values behind it. Input goes through
 * parseLine, which splits a line into words, and then through the parse functions, which accept a
 * word only when the whole of it fits. Output goes through the format and quote functions, which
 * build on appendSafe and isSafe so that odd bytes come out as visible escapes. Nothing here keeps
 * state between calls, and bad input is reported by an error text or nullopt, not by throwing.
 */
#include "app/protocol.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/number_chars.hpp"

namespace app {

namespace detail_protocol {
// Byte 0x1b comes out as \x1b. The cast to unsigned keeps bytes from 0x80 up from giving a
// negative index into the digits.
void appendHex(std::string& out, char c) {
    static const char* digits = "0123456789abcdef";
    const auto u = static_cast<unsigned char>(c);
    out += "\\x";
    out += digits[u >> 4];
    out += digits[u & 15];
}
// Looks at the first two characters and ignores what follows, so the caller may pass the whole
// rest of a line. "4a" gives 4 * 16 + 10 = 74.
std::optional<char> hexByte(std::string_view two) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (two.size() < 2 || digit(two[0]) < 0 || digit(two[1]) < 0) return std::nullopt;
    return static_cast<char>(digit(two[0]) * 16 + digit(two[1]));
}
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

/// Bytes of the well-formed UTF-8 character at the start of `s` (2 to 4), or
/// 0 when the bytes there are not one (a stray, cut, overlong or surrogate form).
size_t utf8Length(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so `s` must not be empty; both callers pass a rest of at
    // least one byte.
    const unsigned char lead = b(0);
    size_t n = 0;
    // Four lead bytes narrow this range: after 0xe0 and 0xf0 a lower second byte would be an
    // overlong form, after 0xed a higher one a surrogate, and after 0xf4 a higher one a code point
    // past U+10FFFF.
    unsigned char lo = 0x80, hi = 0xbf; // the second byte's range
    if (lead >= 0xc2 && lead <= 0xdf) n = 2;
    else if (lead >= 0xe0 && lead <= 0xef) { n = 3; if (lead == 0xe0) lo = 0xa0; if (lead == 0xed) hi = 0x9f; }
    else if (lead >= 0xf0 && lead <= 0xf4) { n = 4; if (lead == 0xf0) lo = 0x90; if (lead == 0xf4) hi = 0x8f; }
    else return 0;
    // The size test comes first because b(1) would otherwise read past the end of a cut character.
    if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xbf) return 0;
    return n;
}

/// Appends `text` as one line of UTF-8: control bytes, and bytes that are not
/// part of a well-formed character, as \xNN; `quoted` also escapes what a
/// quoted word needs (\" \\ \n \t \r).
void appendSafe(std::string& out, std::string_view text, bool quoted) {
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (const size_t n = utf8Length(text.substr(i))) {
                out.append(text, i, n);
                i += n;
                continue;
            }
            // Only this one byte is escaped and the scan resumes at the next, so a good character
            // right after a stray byte is still copied whole.
            appendHex(out, c);
        } else if (quoted && (c == '"' || c == '\\')) {
            out += '\\';
            out += c;
        } else if (quoted && c == '\n') out += "\\n";
        else if (quoted && c == '\t') out += "\\t";
        else if (quoted && c == '\r') out += "\\r";
        else if (isControl(c)) appendHex(out, c);
        else out += c;
        ++i;
    }
}

/// Whether `text` is one line of UTF-8 as it stands (appendSafe would copy it unchanged).
bool isSafe(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            if (isControl(text[i])) return false;
            ++i;
        } else if (const size_t n = utf8Length(text.substr(i))) {
            i += n;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace detail_protocol

ParsedLine parseLine(std::string_view line) {
    ParsedLine out;
    size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size() || line[i] == '#') return out;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        if (i == line.size()) break;
        std::string word;
        while (i < line.size() && !blank(line[i])) {
            // Quotes may open and close inside a word, since only a blank outside quotes ends it:
            // a"b c"d is the single word ab cd.
            if (line[i] != '"') { word += line[i++]; continue; }
            ++i; // opening quote
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') { closed = true; break; }
                if (c != '\\') { word += c; continue; }
                // A backslash as the last character leaves `closed` false, so the line is reported
                // as an unterminated quote.
                if (i == line.size()) break;
                const char e = line[i++];
                switch (e) {
                case '"': word += '"'; break;
                case '\\': word += '\\'; break;
                case 'n': word += '\n'; break;
                case 't': word += '\t'; break;
                case 'r': word += '\r'; break;
                case 'x':
                    // Here `i` already stands behind the x, so the two digits start at `i` and are
                    // skipped only once they have proved valid.
                    if (auto byte = detail_protocol::hexByte(line.substr(i))) {
                        word += *byte;
                        i += 2;
                        break;
                    }
                    // Words split so far are dropped on each error path, which keeps the rule that
                    // `words` is empty whenever `error` is set.
                    out.words.clear();
                    out.error = "\\x needs two hex digits in a quoted word";
                    return out;
                default:
                    out.words.clear();
                    out.error = std::string("unknown escape \\") + e + " in a quoted word";
                    return out;
                }
            }
            if (!closed) {
                out.words.clear();
                out.error = "unterminated quote";
                return out;
            }
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

std::string quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    detail_protocol::appendSafe(out, text, true);
    out += '"';
    return out;
}

std::string echo(std::string_view text) {
    // The cut counts bytes and may split a character; appendSafe then shows the bytes left of it
    // as \xNN.
    const std::string_view head = text.substr(0, kEchoBytes);
    std::string out = quote(head); // control bytes come out as \xNN
    if (head.size() < text.size()) {
        // Goes in before the closing quote, so a 100-byte word ends in ..." (100 bytes).
        out.insert(out.size() - 1, "...");
        out += " (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

std::string echoWord(std::string_view text) {
    bool plain = text.size() <= kEchoBytes && quoteIfNeeded(text) == text;
    if (plain && detail_protocol::isSafe(text)) return std::string(text);
    return echo(text);
}

std::string safeReason(std::string_view reason) {
    // The limit of 6 * 64 = 384 applies to bytes read, not written; a reason full of escapes can
    // come out up to four times as long.
    constexpr size_t kMax = 6 * kEchoBytes;
    std::string out;
    detail_protocol::appendSafe(out, reason.substr(0, kMax), false);
    if (reason.size() > kMax) out += "...";
    return out;
}

std::string quoteIfNeeded(std::string_view text) {
    bool plain = !text.empty();
    // Tabs and line ends need no test of their own because isControl covers them.
    for (char c : text)
        if (c == ' ' || c == '"' || c == '\\' || detail_protocol::isControl(c)) { plain = false; break; }
    return plain && detail_protocol::isSafe(text) ? std::string(text) : quote(text);
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    const float f = static_cast<float>(value);
    char buf[64];
    // Tries 0 to 4 decimals and stops at the first text that reads back to the same float: 0.5
    // fails as "0" and stops at "0.5", while a third never matches and stays "0.3333".
    for (int decimals = 0; decimals <= 4; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    std::string s = buf;
    // Rounded to 4 decimals: drop the zeros it may end with.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // A tiny value such as 0.00001 ends the loop as "0.0000"; dropping the zeros leaves "0.",
        // so the point has to go too.
        if (s.back() == '.') s.pop_back();
    }
    // Needed after rounding as well as for a true negative zero: -0.00001 is reduced to "-0" by
    // the lines above.
    if (s == "-0") s = "0";
    return s;
}

std::string formatVec(engine::Vec3 v) {
    return formatNumber(v.x) + " " + formatNumber(v.y) + " " + formatNumber(v.z);
}

std::string formatColor(const engine::Color& c) {
    return formatNumber(c.r) + " " + formatNumber(c.g) + " " + formatNumber(c.b) + " " + formatNumber(c.a);
}

std::optional<double> parseNumber(std::string_view w) {
    if (w.empty()) return std::nullopt;
    // One leading plus is removed here, and a second sign is refused so that "+-5" cannot pass as
    // -5.
    if (w.front() == '+') {
        w.remove_prefix(1);
        if (w.empty() || w.front() == '-' || w.front() == '+') return std::nullopt;
    }
    const std::optional<double> v = engine::readDecimal(w);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<int32_t> parseInt(std::string_view w) {
    if (w.empty()) return std::nullopt;
    if (w.front() == '+') {
        w.remove_prefix(1);
        if (w.empty() || w.front() == '-' || w.front() == '+') return std::nullopt;
    }
    int32_t v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars stops at the first character it cannot use, so the end pointer must be compared
    // too: "12x" would otherwise pass as 12. A value outside 32 bits is caught by `ec`.
    if (ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
    return v;
}

std::optional<uint64_t> parseUnsigned(std::string_view w) {
    if (w.empty() || w.front() == '-' || w.front() == '+') return std::nullopt;
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
    return v;
}

std::optional<bool> parseBool(std::string_view w) {
    if (w == "true") return true;
    if (w == "false") return false;
    return std::nullopt;
}

} // namespace app
