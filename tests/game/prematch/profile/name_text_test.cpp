/*
 * Checks the text rules behind the name field: length is counted in UTF-16 units with a limit of
 * 10, and an edit never leaves half a character.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/prematch/profile/name_text.hpp"

namespace {

namespace nt = game::name_text;

TEST(NameText, CountsSixteenBitUnits) {
    struct Case { const char* text; int units; };
    // A four-byte UTF-8 sequence is a surrogate pair and counts 2, and the stray byte 0xFF counts
    // nothing. That literal is split because "\xFFb" would be read as one longer hex escape.
    for (const Case c : {Case{"", 0}, Case{"Mia", 3}, Case{"Zo\xC3\xAB", 3}, Case{"\xF0\x9F\x92\x84", 2},
                         Case{"\xE2\x9C\xBF\xE2\x9C\xBF", 2}, Case{"a\xFF" "b", 2}})
        EXPECT_EQ(nt::units(c.text), c.units) << c.text;
}

TEST(NameText, AppendKeepsToTheLimitWithoutCuttingAPair) {
    std::string name = "Alexandra";                      // 9 units
    EXPECT_EQ(nt::append(name, "\xF0\x9F\x92\x84"), 0);  // a pair needs 2: refused whole
    EXPECT_EQ(name, "Alexandra");
    EXPECT_EQ(nt::append(name, "bc"), 1);
    EXPECT_EQ(name, "Alexandrab");
    std::string other;
    EXPECT_EQ(nt::append(other, "a\tb\nc\x7F" "d\xC2\x85" "e"), 5); // control characters dropped
    EXPECT_EQ(other, "abcde");
    nt::append(other, "\xF0\x9F\x92\x84");
    EXPECT_EQ(nt::units(other), 7);
    // The pair goes in one step, from 7 units back to 5.
    nt::backspace(other);
    EXPECT_EQ(other, "abcde");
    std::string empty;
    nt::backspace(empty);
    EXPECT_EQ(empty, "");
}

TEST(NameText, TrimmedOnConfirm) {
    EXPECT_EQ(nt::trimmed("  Mia  "), "Mia");
    EXPECT_EQ(nt::trimmed("    "), "");
    EXPECT_EQ(nt::trimmed("abcdefghi jkl"), "abcdefghi"); // cut at 10, then the space goes
    // The pair would make 11 units, so it is dropped whole and 9 remain.
    EXPECT_EQ(nt::trimmed("abcdefghi\xF0\x9F\x92\x84"), "abcdefghi");
}

} // namespace
