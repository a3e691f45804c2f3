// What the gallery makes of a look's facts: its saved file's name and the
// lines of its large view.
#include <gtest/gtest.h>

#include "engine/services/picture_export.hpp"
#include "game/results/looks/look_gallery.hpp"

namespace look_gallery_test {

engine::Look look(std::string taken, std::string mode, std::string outcome) {
    engine::Look l;
    l.id = 17;
    l.takenAt = std::move(taken);
    l.mode = std::move(mode);
    l.outcome = std::move(outcome);
    l.playerTotal = 24;
    l.rivalTotal = 20;
    l.gems = 551;
    l.items = {"Dress_Party_03", "Hair_02"};
    return l;
}

TEST(LookGallery, SavedNamesSayWhatTheLookIsAndStayPlain) {
    const struct {
        engine::Look look;
        const char* name;
    } cases[] = {
        {look("2026-12-30T10:40:38", "Mode2", "win"), "runway-look-2026-12-30-festive-win.png"},
        {look("2026-12-30T10:40:38", "Mode3", "loss"), "runway-look-2026-12-30-party-night-loss.png"},
        // Facts read from the store are outside input: nothing of them may
        // make a path of the name.
        {look("../../etc", "../../x/y", "draw/../../z"), "runway-look-etc-x-y-draw-z.png"},
        {look("", "", ""), "runway-look-17.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::savedPictureName(c.look), c.name);
        EXPECT_TRUE(engine::isPlainFileName(game::savedPictureName(c.look)));
    }
}

TEST(LookGallery, FactsReadAsSentences) {
    const auto facts = game::lookFacts(look("2026-03-05T09:07:00", "Mode5", "win"));
    ASSERT_EQ(facts.size(), 3u);
    EXPECT_EQ(facts[0], "Red Carpet  |  5 Mar 2026, 09:07");
    EXPECT_EQ(facts[1], "Won 24 to 20  |  551 gems");
    EXPECT_EQ(facts[2], "Wore: Dress Party 03, Hair 02");
    engine::Look odd = look("yesterday", "Mode9", "draw");
    odd.items.clear();
    const auto oddFacts = game::lookFacts(odd);
    EXPECT_EQ(oddFacts[0], "Mode9  |  yesterday");
    EXPECT_EQ(oddFacts[1], "Draw 24 to 20  |  551 gems");
    EXPECT_EQ(oddFacts[2], "Wore: -");
}

} // namespace look_gallery_test
