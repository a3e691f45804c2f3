// The player's record and the kept looks' limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/core/look_book.hpp"
#include "game/core/look_record.hpp"

namespace look_record_test {

using game::Outcome;

// Only the mode and the two totals are set, as these are what the record is worked out from in
// this test; the outcome is left for keepLook to fill in.
engine::Look contest(std::string mode, int player, int rival) {
    engine::Look l;
    l.mode = std::move(mode);
    l.playerTotal = player;
    l.rivalTotal = rival;
    return l;
}

TEST(LookRecord, CountsRunsBestTotalAndFavouriteMode) {
    struct Played {
        const char* mode;
        int player, rival;
    };
    const struct {
        const char* name;
        std::vector<Played> contests;
        // In the order played, wins, losses, draws, best run, best total, favourite mode. In the
        // longest-run row three wins, a loss and two wins give a best run of 3, and Mode4 and
        // Mode5 tie at three contests each, which Mode4 takes. In the ties row Mode5 was played
        // first and Mode2 still wins, so the list of modes decides and not the order of play.
        game::Record want;
    } cases[] = {
        {"nothing played", {}, {0, 0, 0, 0, 0, 0, ""}},
        {"one loss", {{"Mode3", 18, 22}}, {1, 0, 1, 0, 0, 18, "Mode3"}},
        {"a draw ends a run",
         {{"Mode1", 25, 20}, {"Mode1", 24, 20}, {"Mode2", 21, 21}, {"Mode2", 26, 20}},
         {4, 3, 0, 1, 2, 26, "Mode1"}},
        {"the longest run is kept after a shorter one",
         {{"Mode4", 20, 19}, {"Mode4", 20, 19}, {"Mode4", 20, 19}, {"Mode5", 10, 19}, {"Mode5", 27, 19},
          {"Mode5", 22, 19}},
         {6, 5, 1, 0, 3, 27, "Mode4"}},
        {"ties go to the mode listed first", {{"Mode5", 20, 22}, {"Mode2", 19, 22}}, {2, 0, 2, 0, 0, 20, "Mode2"}},
        {"a low first total is still the best so far", {{"Mode1", 15, 16}}, {1, 0, 1, 0, 0, 15, "Mode1"}},
    };
    for (const auto& c : cases) {
        // Each row starts from empty prefs, since keepLook adds to the record already stored
        // there.
        engine::Prefs prefs;
        for (const Played& p : c.contests) game::keepLook(prefs, contest(p.mode, p.player, p.rival));
        const game::Record r = game::readRecord(prefs);
        EXPECT_EQ(r.played, c.want.played) << c.name;
        EXPECT_EQ(r.wins, c.want.wins) << c.name;
        EXPECT_EQ(r.losses, c.want.losses) << c.name;
        EXPECT_EQ(r.draws, c.want.draws) << c.name;
        EXPECT_EQ(r.bestRun, c.want.bestRun) << c.name;
        EXPECT_EQ(r.bestTotal, c.want.bestTotal) << c.name;
        EXPECT_EQ(r.favouriteMode, c.want.favouriteMode) << c.name;
    }
}

TEST(LookRecord, OutcomeGoesByTheTotals) {
    EXPECT_EQ(game::outcomeOf(22, 21), Outcome::Win);
    EXPECT_EQ(game::outcomeOf(21, 22), Outcome::Loss);
    EXPECT_EQ(game::outcomeOf(21, 21), Outcome::Draw);
    engine::Prefs prefs;
    // The outcome is not set by the caller: keepLook derives it from 19 against 23 and stores it
    // as lower-case text.
    const int64_t id = game::keepLook(prefs, contest("Mode1", 19, 23));
    EXPECT_EQ(prefs.look(id)->outcome, "loss");
}

TEST(LookRecord, TrimmingKeepsTheNewestLooksAndTheWholeRecord) {
    engine::Prefs prefs;
    // Seven more than are kept, so trimming must take place whatever the limit is.
    const int total = int(game::kKeptLooks) + 7;
    // The player's total runs through 10 to 29 as i % 20 goes from 0 to 19, against a fixed 20, so
    // wins, losses and a draw all come up and the best total is 29.
    for (int i = 1; i <= total; ++i) game::keepLook(prefs, contest("Mode2", 10 + i % 20, 20));
    ASSERT_EQ(prefs.looks().size(), game::kKeptLooks);
    // Ids count up from 1 and are not given out anew after trimming, so with 1 to 7 gone the
    // oldest one left is 8 and the newest equals the number of contests.
    EXPECT_EQ(prefs.looks().front().id, 8) << "the seven oldest went";
    EXPECT_EQ(prefs.looks().back().id, total);
    const game::Record r = game::readRecord(prefs);
    EXPECT_EQ(r.played, total) << "the record counts what was trimmed";
    EXPECT_EQ(r.wins + r.losses + r.draws, total);
    EXPECT_EQ(r.bestTotal, 29);
}

TEST(LookRecord, CountsStopAtTheLargestInteger) {
    engine::Prefs prefs;
    prefs.setInt(game::keys::RecordPlayed, INT32_MAX);
    prefs.setInt(game::keys::RecordWins, INT32_MAX);
    // A win raises both counts, and each already stands at the largest value; one more would
    // overflow, so they must stay where they are.
    game::keepLook(prefs, contest("Mode1", 22, 20));
    EXPECT_EQ(prefs.getInt(game::keys::RecordPlayed), INT32_MAX);
    EXPECT_EQ(prefs.getInt(game::keys::RecordWins), INT32_MAX);
}

TEST(LookRecord, LinesShowTheRecord) {
    game::Record r{5, 3, 1, 1, 2, 27, "Mode4"};
    // The favourite mode is stored by its key, here Mode4, and shown by its title.
    const auto lines = game::recordLines(r);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Played 5   Won 3   Lost 1   Drawn 1");
    EXPECT_EQ(lines[1], "Best run 2   Best total 27");
    EXPECT_EQ(lines[2], "Favourite: Street Style");
    // An empty record has no favourite and shows a dash instead of an empty name.
    EXPECT_EQ(game::recordLines({})[2], "Favourite: -");
}

} // namespace look_record_test
