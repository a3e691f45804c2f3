#include <gtest/gtest.h>

#include <optional>

#include "game/core/number_text.hpp"

namespace {

TEST(NumberText, IntegersAndAmounts) {
    const struct {
        const char* text;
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

} // namespace
