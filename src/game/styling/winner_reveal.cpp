// The judging show after the scores: category stars and running totals,
// the make-up and jewellery intros, the overall result with its words,
// totals and gem award, and the close.
#include <cassert>
#include <string>
#include <utility>

#include "engine/services/random.hpp"
#include "engine/store/look.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/styling/contest_report.hpp"
#include "game/styling/judged_categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_winner_reveal {

// Where the flying stars land, per slot of the star row.
constexpr Vec3 kPlayerSlots[3] = {{-3.847f, 5.2f, 0}, {-2.937f, 5.687f, 0}, {-2.055f, 5.207f, 0}};
constexpr Vec3 kRivalSlots[3] = {{1.85f, 5.19f, 0}, {2.766f, 5.698f, 0}, {3.661f, 5.206f, 0}};

// Resting places of the cards and the flying stars.
constexpr Vec3 kCard1Shown{-2.95f, -1.72f, 0};
constexpr Vec3 kCard2Shown{2.886f, -1.72f, 0};
constexpr Vec3 kCard1Parked{-11.11f, 0.86f, 0};
constexpr Vec3 kCard2Parked{11.34f, 0.86f, 0};
// The flying stars wait almost exactly where their contestant's card rests (-2.99 against -2.95 in
// x), so a won star seems to rise from the card.
constexpr Vec3 kStar1Parked{-2.99f, -1.76f, 0};
constexpr Vec3 kStar2Parked{2.93f, -1.83f, 0};
constexpr Vec3 kTitleShown{0, 5.22f, 0};

/// The first slot of a star row whose star has not been awarded (x scale 0); slot 2 is not tested.
size_t freeSlot(Object* row) {
    // There are three judged categories with at most one star each, so once slots 0 and 1 are
    // taken, slot 2 must be the free one. A slot without a star object is passed over like a taken
    // one.
    for (size_t i = 0; i < 2; ++i) {
        Object* star = engine::childOf(engine::childOf(row, i), 0);
        if (star && star->localScale().x == 0) return i;
    }
    return 2;
}

} // namespace detail_winner_reveal

// slot must be 0 to 2, the range freeSlot returns.
Vec3 starTarget(bool player, size_t slot) {
    assert(slot < 3);
    return player ? detail_winner_reveal::kPlayerSlots[slot] : detail_winner_reveal::kRivalSlots[slot];
}

Vec3 cardShown(bool player) { return player ? detail_winner_reveal::kCard1Shown : detail_winner_reveal::kCard2Shown; }

// Shared by all three categories: it adds the scores, moves the total bars, gives a star to the
// higher score and starts the next part of the show. Dress-up leads to the make-up intro, make-up
// to the jewellery intro, and jewellery to Progress_Score.
Sequence MakeupDressup_Script::categoryReveal(Judged j) {
    namespace d = detail_winner_reveal;
    const JudgedRow& row = rowOf(j);
    const int a = this->*row.playerScore;
    const int b = this->*row.rivalScore;
    const double settle = row.starSettle;

    // The totals accumulate over the show, so each category must be revealed exactly once. A
    // second run would count its scores again.
    TotalScore_Char1 += a;
    TotalScore_Char2 += b;
    fillTotalBar(child(JudgePanel_Object, 0), TotalScore_Char1);
    fillTotalBar(child(JudgePanel_Object, 1), TotalScore_Char2);
    co_await wait(0.18);

    // Equal scores give no star to either side, so the two rows together can end with fewer than
    // three. The pause is kept so that the show does not jump ahead.
    if (a == b) {
        co_await wait(settle);
    } else {
        const bool player = a > b;
        const char* flyingName = player ? "StarMoveChar1" : "StarMoveChar2";
        // Inside this branch row means the star row and hides the JudgedRow of the same name,
        // which is why settle was read beforehand.
        Object* row = player ? Char1_Star : Char2_Star;
        setRendererEnabled(find(flyingName), true);
        co_await wait(0.12);

        // Picked once and kept across the waits. After the slot's star starts to grow, its x scale
        // is no longer 0 and freeSlot would name another slot.
        const size_t slot = d::freeSlot(row);
        moveLocal(find(flyingName), starTarget(player, slot), 0.5f).ease(Ease::Linear);
        co_await wait(0.5);

        // The 0.5 s flight has just ended, so the flying star vanishes at the place where the
        // row's own star now pops up.
        setRendererEnabled(find(flyingName), false);
        Object* star = child(child(row, slot), 0);
        setRendererEnabled(star, true);
        scaleTo(star, {1, 1, 0}, 0.5f).ease(Ease::BackOut);
        co_await wait(settle);
    }

    if (j == Judged::DressUp) {
        startSequence(MakeUpScoring_fun());
        co_return;
    }
    if (j == Judged::MakeUp) {
        startSequence(JewelleryScoring_fun());
        co_return;
    }

    // Jewellery clean-up: cards and stars away, the judging panel closed.
    parkCards(row.title);
    co_await wait(0.5);
    hide(Char1_Star);
    hide(Char2_Star);
    hide(JudgePanel_Object);
    co_await wait(0.1);
    startSequence(Progress_Score());
}

void MakeupDressup_Script::fillTotalBar(Object* bar, int total) {
    // The casts keep the fraction: 12 points out of a highest total of 30 give a fill of 0.4,
    // where integer division would give 0.
    scaleXTo(child(bar, 0), float(total) / float(highestTotal()), 0.5f);
    setText(child(bar, 1), std::to_string(total));
}

// Clears the stage between categories. The score texts are hidden so that the cards do not return
// with old numbers, and the flying stars go back to their start because a win has left one at its
// slot. A duration of 0 puts everything in place without a visible slide.
void MakeupDressup_Script::parkCards(std::string_view title) {
    namespace d = detail_winner_reveal;
    hide(child(Card_Char1, 0));
    hide(child(Card_Char2, 0));
    moveLocal(Card_Char1, d::kCard1Parked, 0);
    moveLocal(Card_Char2, d::kCard2Parked, 0);
    setRendererEnabled(find(title), false);
    moveLocal(find("StarMoveChar1"), d::kStar1Parked, 0);
    moveLocal(find("StarMoveChar2"), d::kStar2Parked, 0);
}

Sequence MakeupDressup_Script::scoreIntro(Judged j) {
    namespace d = detail_winner_reveal;
    const JudgedRow& row = rowOf(j);
    const std::string_view title = row.title;
    moveLocal(find(title), d::kTitleShown, 0.6f).ease(Ease::Linear);
    co_await wait(0.6);
    scaleTo(find(title), {1.2f, 1.2f, 0}, 0.6f).ease(Ease::QuadOut);
    co_await wait(0.6);
    scaleTo(find(title), {1, 1, 0}, 0.4f).ease(Ease::QuadOut);
    // A little longer than the 0.4 s tween, so the title rests at its normal size before the cards
    // come in.
    co_await wait(0.56);

    GameBehaviour::show(Card_Char1);
    GameBehaviour::show(Card_Char2);
    co_await wait(0.03);
    moveLocal(Card_Char1, cardShown(true), 0.5f);
    moveLocal(Card_Char2, cardShown(false), 0.5f);
    co_await wait(row.cardsSettle);
}

Sequence MakeupDressup_Script::categoryIntro(Judged j) {
    assert(j != Judged::DressUp); // the dress-up intro follows the submit
    // Needs Judged to list the categories in judging order: for MakeUp this gives DressUp, whose
    // title is the one still to be cleared.
    const Judged previous = Judged(uint8_t(j) - 1);

    if (j == Judged::Jewellery) log("Test_7");
    co_await wait(0.07);

    parkCards(rowOf(previous).title);
    co_await wait(0.1);

    // Awaited, not started on its own, so the scoring begins only after the title and cards have
    // arrived.
    co_await scoreIntro(j);
    scoreCategory(j);
}

Sequence MakeupDressup_Script::DressUp_Winner() { return categoryReveal(Judged::DressUp); }
Sequence MakeupDressup_Script::MakeUpScoring_fun() { return categoryIntro(Judged::MakeUp); }
Sequence MakeupDressup_Script::MakeUp_Winner() { return categoryReveal(Judged::MakeUp); }
Sequence MakeupDressup_Script::JewelleryScoring_fun() { return categoryIntro(Judged::Jewellery); }
Sequence MakeupDressup_Script::Jewellery_Winner() { return categoryReveal(Judged::Jewellery); }

Sequence MakeupDressup_Script::Progress_Score() {
    co_await wait(0.3);

    // The contest goes by the totals, not by the stars.
    const Mode& m = mode();
    // The winner moves to the middle (x 0) and takes the mode's winner scale, while the loser
    // slides out to x 13 or -10.57. In a draw both stay where they are.
    if (TotalScore_Char1 > TotalScore_Char2) {
        const float s = m.winnerScale;
        scaleTo(character, {s, s, 0}, 0.5f).ease(Ease::Linear);
        moveLocal(character, {0, -1.17f, 0}, 0.5f).ease(Ease::Linear);
        moveLocal(RandomCharacter, {13, -0.34f, 0}, 0.5f).ease(Ease::Linear);
        GameBehaviour::show(WinnerPanel1);
        GemsNo = random().range(500, 600);
    } else if (TotalScore_Char1 < TotalScore_Char2) {
        const float s = m.rivalWinnerScale;
        moveLocal(character, {-10.57f, -1.17f, 0}, 0.5f).ease(Ease::Linear);
        moveLocal(RandomCharacter, {0, -1.61f, 0}, 0.5f).ease(Ease::Linear);
        scaleTo(RandomCharacter, {s, s, 0}, 0.5f).ease(Ease::Linear);
        GameBehaviour::show(WinnerPanel2);
        GemsNo = random().range(300, 350);
    } else {
        GameBehaviour::show(DrawPanel);
    }
    setText(child(child(FinalTotals, 0), 0), std::to_string(TotalScore_Char1));
    setText(child(child(FinalTotals, 1), 0), std::to_string(TotalScore_Char2));
    GameBehaviour::show(FinalTotals);
    playSound("WSound");
    co_await wait(0.6);

    playParticles(coinparticle);
    moveLocal(coinparticle, {5.2f, 8.7f, 0}, 1);
    co_await wait(0.5);

    stopParticles(coinparticle);
    Gems(engine()).add(GemsNo);
    // The comparison is strict, so a draw is reported as not won.
    if (ContestReport* report = contestReport()) report->finished(prefs(), TotalScore_Char1 > TotalScore_Char2);
    if (look_.taken()) {
        engine::Look facts;
        facts.mode = gm().ThemeName;
        facts.playerTotal = TotalScore_Char1;
        facts.rivalTotal = TotalScore_Char2;
        facts.gems = GemsNo;
        look_.keep(engine(), std::move(facts));
    }
    startSequence(WinChar_fun());
}

// Started after the gems have been added and the result reported, so both are done by the time
// NextButton appears.
Sequence MakeupDressup_Script::WinChar_fun() {
    co_await wait(0.1);
    playParticles(winparticle);
    GameBehaviour::show(NextButton);
}

} // namespace game
