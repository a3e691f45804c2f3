#pragma once
#include <string>
#include <vector>

#include "engine/services/clock.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The daily task board: the ladder day and its 24-hour countdown, the three
/// cards of the day, and the claims that pay each task's gems.
class TaskScript : public GameBehaviour {
public:
    Object* txt_timer = nullptr;    ///< the countdown text
    Object* Obj_Tasks = nullptr;    ///< slots "Panel1".."Panel3", each with the cards of days 1..7
    Object* Particle_Obj = nullptr; ///< child k: the gem flight of slot k+1
    Object* Board_Obj = nullptr;    ///< the board's panel, opened and closed by the player
    Sprite ClaimSprite = nullptr;   ///< the claim button's look while claimable
    Sprite ClaimedSprite = nullptr; ///< its look once claimed
    Object* Badge = nullptr;        ///< on the open button, shown while a task of the day is ready to claim
    Object* DayText = nullptr;      ///< says which day of the seven the board shows
    std::string DayFormat;          ///< its text, "{day}" standing for the day

    void start() override { GetReward(); }

    /// Draws the current day's three cards from their counters and claim flags.
    void SavingFun();
    /// Hides every claim button, empties every bar, writes 0 to every counter and flag.
    void ResetVal();
    /// First-start set-up and arming, then a fresh countdown.
    void GetReward();
    Sequence CheckTimer();
    /// Handler of every claim button (the selected control).
    void Claim_Btn();
    void OpenBoard();
    void CloseBoard();

    /// Whether a task of the current day has reached its target and is not yet claimed.
    bool anyClaimable() const;

    /// The countdown text of a time left: "h:m:s" without leading zeros, never below 0:0:0.
    static std::string countdownText(engine::TimeSpan left);

    void checkLayout(std::vector<std::string>& problems) const;

private:
    Sequence AddGem_fun(Object* click);
    engine::DateTime now() const;
    /// The stored expiry; a text that does not parse, or an expiry more than a
    /// day ahead (the clock set back), is re-armed to a day from now.
    engine::DateTime expiry();
    void arm();
    void hideEffects();
    void showCurrentCards();
    void showClaimButton(Object* button, bool claimed);
    /// The badge and the day line, as the store says now.
    void showProgress();
};

void registerTaskScript(engine::Registry& registry);

} // namespace game
