/*
 * Checks how layoutText splits a string into lines and how alignedOffset places a line within a
 * block. Most cases go through lineTexts, which lays the text out with charsWide as the measure,
 * checks each line's width, and returns the lines as strings to compare. With one unit per
 * character, expected breaks can be counted by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text_layout.hpp"

namespace engine {
namespace {

/// Every character is one unit wide (a UTF-8 sequence counts once).
float charsWide(std::string_view s) {
    float n = 0;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "né" is three bytes but
    // measures 2.
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::vector<std::string> lineTexts(const std::string& text, float width, std::vector<TextLine>* out = nullptr) {
    std::vector<TextLine> lines;
    layoutText(text, width, charsWide, lines);
    std::vector<std::string> r;
    for (const auto& l : lines) {
        // begin and end are byte offsets into text, not character counts.
        r.push_back(text.substr(l.begin, l.end - l.begin));
        EXPECT_EQ(l.width, charsWide(r.back())) << text;
        // A width of 0 or less means no limit. A one-byte line may exceed the limit, as with
        // "wide" at 0.5, because a single character can't be cut further.
        EXPECT_TRUE(width <= 0 || l.width <= width || l.end - l.begin == 1) << text << " line " << r.back();
    }
    if (out) *out = lines;
    return r;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, BreaksAtSpacesAndCutsOnlyWhatCannotFit) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"", 10, {}},
        {"fits", 10, {"fits"}},
        {"exactly 10", 10, {"exactly 10"}},
        {"no wrap without a width", 0, {"no wrap without a width"}},
        {"a piece of jewellery first", 10, {"a piece of", "jewellery", "first"}},
        {"spaces   between", 8, {"spaces", "between"}},
        {"trailing   ", 8, {"trailing"}},
        {"one\ntwo three", 20, {"one", "two three"}},
        {"a\n\nb", 5, {"a", "", "b"}},
        {"line\n", 5, {"line", ""}},
        {"  indented first", 10, {"  indented", "first"}},
        {"unbreakable", 4, {"unbr", "eaka", "ble"}},
        {"go supercalifragilistic now", 8, {"go", "supercal", "ifragili", "stic now"}},
        {"néééééé", 3, {"néé", "ééé", "é"}},
        {"wide", 0.5f, {"w", "i", "d", "e"}},
    };
    for (const Case& c : cases) EXPECT_EQ(lineTexts(c.text, c.width), c.lines) << '"' << c.text << "\" at " << c.width;
}

TEST(TextLayout, MarksLinesThatEndInsideAWord) {
    std::vector<TextLine> lines;
    lineTexts("go supercalifragilistic now", 8, &lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].brokenWord);
    EXPECT_TRUE(lines[1].brokenWord);
    // "supercal" and "ifragili" end inside the word; "stic now" ends with the text, so it isn't
    // marked.
    EXPECT_TRUE(lines[2].brokenWord);
    EXPECT_FALSE(lines[3].brokenWord);
    lineTexts("a piece of jewellery first", 10, &lines);
    for (const auto& l : lines) EXPECT_FALSE(l.brokenWord);
}

TEST(TextLayout, MeasuresWholeLinesSoKerningCounts) {
    // A measure where a pair of words is narrower than its parts: the line is measured as one run.
    const TextMeasure kerned = [](std::string_view s) { return s == "AV AV" ? 5.f : charsWide(s) + 1; };
    std::vector<TextLine> lines;
    // Summed by parts, "AV", " " and "AV" would give 3 + 2 + 3 = 8 and force a break at width 5.
    layoutText("AV AV", 5, kerned, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].width, 5.f);
}

TEST(TextLayout, AlignsLinesInTheirBlock) {
    EXPECT_EQ(alignedOffset(Text::Align::Left, 10, 4), 0);
    // Half of the free space: (10 - 4) / 2 = 3.
    EXPECT_EQ(alignedOffset(Text::Align::Center, 10, 4), 3);
    EXPECT_EQ(alignedOffset(Text::Align::Right, 10, 4), 6);
    EXPECT_EQ(alignedOffset(Text::Align::Center, 10, 10), 0);
}

} // namespace
} // namespace engine
