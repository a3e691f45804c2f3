/*
 * Checks how the game reads whole numbers from text and how it writes a gem balance into a badge
 * of limited width. Reading is strict: the entire text must be an integer, and an amount turns
 * anything unreadable or negative into 0. Writing shortens large balances by cutting and not by
 * rounding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "game/core/number_text.hpp"

namespace {

TEST(NumberText, IntegersAndAmounts) {
    const struct {
        const char* text;
        // Empty where the text is no integer or is too large for an int; parseAmount has no such
        // state and gives 0.
        std::optional<int> integer;
        int amount; ///< a price, a chest's or a task's reward
    } cases[] = {
        {"150", 150, 150},
        {"0", 0, 0},
        {"-20", -20, 0}, // a negative amount would pay the other way
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, 0},
        {"", std::nullopt, 0},
        {" 5", std::nullopt, 0},
        {"5 ", std::nullopt, 0},
        {"+5", std::nullopt, 0},
        {"12abc", std::nullopt, 0},
        {"1.5", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::parseInteger(c.text), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(game::parseAmount(c.text), c.amount) << '"' << c.text << '"';
    }
}

// Digits are cut, so 1999999 shows as 1.9M and never as more than the player owns. The sign takes
// a place too: -99999 is written out, while -100000 would need seven characters and becomes -100K.
// INT32_MIN is listed because its positive counterpart does not fit in 32 bits.
TEST(NumberText, EveryGemBalanceFitsItsBadge) {
    const struct {
        int32_t balance;
        const char* shown;
    } cases[] = {
        {0, "0"},           {1093, "1093"},       {999999, "999999"},    {-99999, "-99999"},
        {1000000, "1M"},    {1234567, "1.2M"},    {1999999, "1.9M"},     {12345678, "12M"},
        {999999999, "999M"}, {1000000000, "1B"},  {2147483647, "2.1B"},  {-100000, "-100K"},
        {-999999, "-999K"}, {-1000000, "-1M"},    {-2147483647, "-2.1B"}, {INT32_MIN, "-2.1B"},
    };
    for (const auto& c : cases) {
        const std::string text = game::gemCountText(c.balance);
        EXPECT_EQ(text, c.shown) << c.balance;
        EXPECT_LE(text.size(), game::kGemCountChars) << c.balance;
    }
    // Across the whole range, never longer than the badge holds.
    for (int64_t b = INT32_MIN; b <= INT32_MAX; b += 9999991)
        EXPECT_LE(game::gemCountText(int32_t(b)).size(), game::kGemCountChars) << b;
}

} // namespace
