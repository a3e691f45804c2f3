/*
 * Checks the text layer of the line protocol in both directions. parseLine turns a line into words
 * or an error, and the quoting functions turn a word into text that parseLine reads back
 * unchanged. The number tests do the same for values: the formatters fix how numbers, vectors and
 * colours are printed, and the parsers accept a word only as a whole. Nothing here needs a running
 * game, so each table row stands alone.
 */
#include <gtest/gtest.h>

#include "app/protocol.hpp"

namespace app {
namespace {

struct LineCase {
    const char* line;
    std::vector<std::string> words;
    const char* error; // empty: no error
};

TEST(ProtocolLine, SplitsWordsQuotesEscapesAndComments) {
    // The rows fix several rules. A # starts a comment only as the first thing on a line after
    // blanks; later it is an ordinary word. Quotes may open in the middle of a word, so pre"mid
    // dle"post is one word. A backslash escapes inside quotes and is plain text outside them. A
    // carriage return at the end is dropped.
    const LineCase cases[] = {
        {"", {}, ""},
        {"   \t ", {}, ""},
        {"# a comment", {}, ""},
        {"   # indented comment \"unclosed", {}, ""},
        {"get Hero pos", {"get", "Hero", "pos"}, ""},
        {"  get   Hero\tpos  ", {"get", "Hero", "pos"}, ""},
        {"get \"Play Button\" name", {"get", "Play Button", "name"}, ""},
        {"set \"\"", {"set", ""}, ""},
        {"x \"say \\\"hi\\\"\"", {"x", "say \"hi\""}, ""},
        {"x \"back\\\\slash\"", {"x", "back\\slash"}, ""},
        {"x \"a\\nb\\tc\"", {"x", "a\nb\tc"}, ""},
        {"x pre\"mid dle\"post", {"x", "premid dlepost"}, ""},
        {"get GemsBar/#1/#0 text # not a comment", {"get", "GemsBar/#1/#0", "text", "#", "not", "a", "comment"}, ""},
        {"x back\\slash", {"x", "back\\slash"}, ""},
        {"line\r", {"line"}, ""},
        {"x \"open", {}, "unterminated quote"},
        {"x \"ends in escape\\", {}, "unterminated quote"},
        {"x \"bad \\q escape\"", {}, "unknown escape \\q in a quoted word"},
        {"x \"bell\\x07 \\x7F\\x41\"", {"x", "bell\x07 \x7f" "A"}, ""},
        {"x \"short \\x4\"", {}, "\\x needs two hex digits in a quoted word"},
        {"x \"end \\x", {}, "\\x needs two hex digits in a quoted word"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedLine p = parseLine(c.line);
        // Both fields are compared for each row, so a line with an error must also give back no
        // words, not the ones read before the fault.
        EXPECT_EQ(p.words, c.words);
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(ProtocolLine, QuotedTextsReadBackAsTheSameWord) {
    // Some literals are cut in two because a \x escape in C++ takes all hex digits that follow:
    // without the cut, the "de" of "del" would become part of the \x07.
    for (std::string s : {"plain", "two words", "say \"hi\"", "a\\b", "line\nbreak", "", "bell\x07" "del\x7f", "\x01\x1f", "caf\xc3\xa9", "cut \xc3", "\xff"}) {
        const ParsedLine p = parseLine("x " + quote(s));
        // The count matters for the empty string, which must come out as a pair of quotes and not
        // vanish from the line.
        ASSERT_EQ(p.words.size(), 2u) << s;
        EXPECT_EQ(p.words[1], s);
    }
    EXPECT_EQ(quoteIfNeeded("Hero"), "Hero");
    EXPECT_EQ(quoteIfNeeded("Play Button"), "\"Play Button\"");
    EXPECT_EQ(quoteIfNeeded("Say \"hi\""), "\"Say \\\"hi\\\"\"");
    EXPECT_EQ(quoteIfNeeded(""), "\"\"");
    // an answer never carries a raw control byte, nor a byte outside a
    // well-formed UTF-8 character; whole characters pass as they are
    EXPECT_EQ(quoteIfNeeded("a\x01" "b\x7f"), "\"a\\x01b\\x7f\"");
    EXPECT_EQ(quoteIfNeeded("caf\xc3\xa9"), "caf\xc3\xa9");
    EXPECT_EQ(quoteIfNeeded("x\xff"), "\"x\\xff\"");
}

// Error lines are UTF-8 text: letters of any script pass as they are, bytes
// that are not part of a well-formed character come out as \xNN.
TEST(ProtocolLine, EchoesKeepLettersAndEscapeStrayBytes) {
    // Well-formed characters leave the word bare. One bad byte puts the word in quotes, and its
    // stray bytes are written as \xNN.
    const std::pair<std::string, std::string> cases[] = {
        {"Zo\xc3\xab", "Zo\xc3\xab"},                          // a two-byte letter
        {"\xe7\x9d\x80\xf0\x9f\x91\x97", "\xe7\x9d\x80\xf0\x9f\x91\x97"}, // three and four bytes
        {"a\xff" "b", "\"a\\xffb\""},                             // never in UTF-8
        {"\xc3", "\"\\xc3\""},                                 // a character cut short
        {"\xc0\xaf", "\"\\xc0\\xaf\""},                        // an overlong '/'
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},               // a surrogate half
        {"\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},      // beyond U+10FFFF
    };
    for (const auto& [word, want] : cases) EXPECT_EQ(echoWord(word), want) << want;
    // safeReason escapes stray bytes as echoWord does but adds no quotes, since a reason is a
    // sentence and not one word.
    EXPECT_EQ(safeReason("bad \xfe name"), "bad \\xfe name");
}

TEST(ProtocolNumbers, ShortestFormWithAtMostFourDecimals) {
    // The value is rounded to four decimals and trailing zeros are dropped: 0.00006 becomes
    // 0.0001, and 5.2f, about 5.1999998 as a double, becomes 5.2. A negative value that rounds to
    // zero must lose its minus sign, so -0.00001 prints as 0.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},       {-3.36, "-3.36"},     {1, "1"},           {0, "0"},
        {-0.0, "0"},        {-0.00001, "0"},      {0.1, "0.1"},       {1.0 / 3, "0.3333"},
        {2.0 / 3, "0.6667"}, {-2.0 / 3, "-0.6667"}, {0.00006, "0.0001"}, {12345.678, "12345.678"},
        {100, "100"},       {1e10, "10000000000"}, {0.50000004, "0.5"}, {30 * (1.0f / 60), "0.5"},
        {5.2f, "5.2"},      {8.7f, "8.7"},        {-11, "-11"},
    };
    for (const auto& [v, want] : cases) EXPECT_EQ(formatNumber(v), want) << v;
    EXPECT_EQ(formatVec({1.5f, -2, 0}), "1.5 -2 0");
    EXPECT_EQ(formatColor({1, 0.5f, 0.25f, 0.75f}), "1 0.5 0.25 0.75");
}

TEST(ProtocolNumbers, ParsesOnlyWholeWords) {
    EXPECT_EQ(parseNumber("0.5"), 0.5);
    EXPECT_EQ(parseNumber("-3"), -3);
    EXPECT_EQ(parseNumber("+2"), 2);
    EXPECT_EQ(parseNumber("1e-3"), 1e-3);
    // inf and nan are refused although the standard conversion functions know them, and so are
    // blanks around a number.
    for (const char* bad : {"", "x", "1x", "1.5.2", "inf", "nan", "+", "+-1", " 1", "1 "})
        EXPECT_FALSE(parseNumber(bad)) << bad;
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    // 2147483648 is one past the largest 32-bit int. "4.0" is refused instead of being cut to 4.
    for (const char* bad : {"", "4.0", "2147483648", "0x10", "+-3", "seven"}) EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_EQ(parseUnsigned("18446744073709551615"), UINT64_MAX);
    // parseUnsigned takes no sign at all, not even the plus that parseNumber allows.
    for (const char* bad : {"-1", "+1", "18446744073709551616", ""}) EXPECT_FALSE(parseUnsigned(bad)) << bad;
    EXPECT_EQ(parseBool("true"), true);
    EXPECT_EQ(parseBool("false"), false);
    EXPECT_FALSE(parseBool("True"));
}

} // namespace
} // namespace app
