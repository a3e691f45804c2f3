#pragma once
#include <string>
#include <string_view>

namespace game {

/// The player's name as the screens count it: UTF-8 text measured in 16-bit
/// text units (a character beyond U+FFFF counts two).
namespace name_text {

inline constexpr int kMaxUnits = 10;

/// 16-bit text units of a UTF-8 text (bytes that are not UTF-8 count nothing).
int units(std::string_view utf8);
/// Appends the characters of `typed` to `name` while they fit in `maxUnits`;
/// control characters and broken UTF-8 are dropped, a character that does not
/// fit whole (a surrogate pair) is not cut. Returns the characters taken.
int append(std::string& name, std::string_view typed, int maxUnits = kMaxUnits);
/// Removes the last character (a whole UTF-8 sequence).
void backspace(std::string& name);
/// Without leading and trailing spaces, cut to `maxUnits` at a character boundary.
std::string trimmed(std::string_view name, int maxUnits = kMaxUnits);

} // namespace name_text
} // namespace game
