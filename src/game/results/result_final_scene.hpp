#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The result screen's audio list: the children of its SoundsObject, in this
/// order (tools/scenes/result.py writes them). `--check-scenes` checks each
/// child has an audio source and the name of kResultSoundNames.
enum class ResultSound : uint8_t { Win, Loss, Key, Gems, Curtain, Panel, Arrow, Home, Chest, Land, Treasure, Box, Reward };
inline constexpr std::array<std::string_view, 13> kResultSoundNames = {
    "WinSound",   "LossSound", "KeySound",  "GemsSound",     "CurtainSound", "PanelSound", "ArrowSound",
    "HomeSound",  "ChestSound", "LandSound", "TreasureSound", "BoxSound",     "RewardSound"};

/// The result screen ("Result"): both contestants, the win or loss banner,
/// the treasure-box intro, the gem and key rewards, the chest room that three
/// keys open, and the home button that closes the curtain.
///
/// Its code is split by stage: result_final_scene.cpp (start-up, per-frame
/// checks, home), gem_rewards.cpp (intro, payment, collection) and
/// chest_room.cpp (key, win-panel close, chests, arrow).
class ResultFinal_Scene : public GameBehaviour {
public:
    // Scene fields, in declaration order.
    Object* ResultText = nullptr;
    Object* User1Score = nullptr;
    Object* User2Score = nullptr;
    Object* DimScreen = nullptr;
    Object* TreasureBox = nullptr;
    Object* Char1Avatar = nullptr;      ///< child 0: the icon's sprite renderer
    Object* Char2Avatar = nullptr;
    Object* UserName = nullptr;
    Object* Char2Name = nullptr;
    Object* WinScrAniamtor = nullptr;   ///< animator, disabled until the intro ends; int "Val"
    Object* ChestParticles = nullptr;
    Object* ParticleTB = nullptr;
    Object* GemsBar = nullptr;          ///< child 0 the gem icon, child 1 the count
    Object* KeyBar = nullptr;           ///< children 0-2 filled slots, 3-5 their empty marks
    Object* DiamondWin = nullptr;       ///< child 1 collect button; #0/#0/#3 the amount
    Object* KeyWin = nullptr;           ///< child 1 collect button; child 2 shown once collected
    Object* LoadingText = nullptr;      ///< carried by the scene, unused
    Object* BarLoading = nullptr;       ///< carried by the scene, unused
    Object* LoadingObject = nullptr;    ///< carried by the scene, unused
    Object* Curtain = nullptr;          ///< animator enabled by the home button
    Object* Home_btn = nullptr;
    Object* CloseBtn = nullptr;
    Object* WinObject = nullptr;
    Object* ChestRoomm = nullptr;
    Object* TreasurePanel = nullptr;    ///< one child per chest
    Object* KeysObject = nullptr;       ///< children 1-3 the keys, 4-6 their taken marks
    Object* WinKeyMove = nullptr;
    Object* GemFly = nullptr;
    Object* Arrow = nullptr;
    Object* SoundsObject = nullptr;     ///< children: the screen's audio sources, by ResultSound
    Object* ArrrowIn_Dummy = nullptr;
    Object* ChestHint = nullptr;        ///< the chest room's hint: how many chests are still to tap
    float Char1Score = 0;
    float Char2Score = 0;
    int GemsNo = 0;
    int GemsWin = 0;
    bool helper = false;
    bool helperKey = false;
    int val = 0;
    std::vector<std::string> RewardList{"100", "200", "300", "350", "400", "450", "580", "650", "750"};
    std::string StartIndex;
    int noKey = 0;
    int val2 = 0;
    int BoxNo = 0;

    void start() override;
    void update(float dt) override;

    /// Shows the close button of the win panel.
    void funCompleted();
    Sequence HomeBtn();
    /// The curtain's last event: back to the mode list through the loading screen.
    void CurtainClosed();

    // Gem rewards (gem_rewards.cpp)
    Sequence Dim_Wait();
    void Dimfun();
    void Gems_fun();
    Sequence GetGems_Btn();

    // Keys and chest room (chest_room.cpp)
    Sequence Keyfun();
    void CloseTB_fun();
    void ChestRoom_fun();
    Sequence Wait_Key(Object* click);
    void GemsChest(Object* click);
    void CloseChestRoom();
    void Arrow_CloseBtn();

    /// The name as the name plate shows it: 9 or 10 text units are cut to 8 and "...".
    static std::string shortName(const std::string& utf8);
    /// Names longer than this (in 16-bit units) are cut on the plate.
    static constexpr int kPlateUnits = 12;
    /// The player's stored name as the plate shows it: printable characters
    /// only; a name of 9 or 10 units cut as `shortName` does, one of more
    /// than `kPlateUnits` to its first 8 units and "...", any other in full.
    static std::string plateName(const std::string& stored);
    /// Bytes of the longest start of `utf8` of at most `units` 16-bit units.
    static size_t cutAfter(const std::string& utf8, int units);
    /// The number a score text holds, 0 when it holds none.
    static float parseScore(const std::string& text);

    /// The text of the gem reward's amount on DiamondWin (#0/#0/#3).
    Object* diamondAmount() const { return child(child(child(DiamondWin, 0), 0), 3); }
    /// Plays one sound of the screen's audio list.
    void sound(ResultSound s) const;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    bool isWin() const { return Char1Score > Char2Score; }
    bool isLoss() const { return Char1Score < Char2Score; }
    /// Adds gems to the balance now; the gem bar is refreshed later by the caller.
    int pay(int amount);
    /// The prize shown in the pressed chest (child 2 of its parent), 0 when it does not parse.
    int chestReward(Object* click);
    void showKeySlot(int slot, bool filled) const;
    /// Lights the key bar's slots below "KeyVal" and empties the others.
    void showKeyBar() const;
    /// The chest room's payments: three, or fewer when fewer chests have a reward.
    int roomPayments() const { return offered_ < 3 ? offered_ : 3; }
    /// The hint for this many chests still to tap.
    void showChestHint(int left) const;
    void showHomeButton();
    Sequence Btnfalse();

    bool closing_ = false;  ///< the win panel's close was pressed
    bool homing_ = false;   ///< the home button was pressed
    bool leaving_ = false;  ///< the curtain's end has loaded the next scene
    bool arrowUsed_ = false;
    int offered_ = 0;       ///< chests with a reward, the ones the room shows
};

/// Handlers the result screen's animations call; each acts on the scene's
/// one ResultFinal_Scene.
class Event_Script : public GameBehaviour {
public:
    void PlayParticle();
    void BtnTrue();
    void treasueSound();
    void RewardSound();
    void Arrow_fun() {}
    void CurtainSound() {}
    void Sound2() {}

private:
    ResultFinal_Scene* screen() const;
};

/// Plays scene tweens by id from an animation event: the moving parts of the
/// result screen's clips.
class ClipTweens : public GameBehaviour {
public:
    void Play(std::string id);
};

void registerResultFinalScene(engine::Registry& registry);
void registerEventScript(engine::Registry& registry);
void registerClipTweens(engine::Registry& registry);
/// The result screen's three behaviours.
void registerResults(engine::Registry& registry);

} // namespace game
