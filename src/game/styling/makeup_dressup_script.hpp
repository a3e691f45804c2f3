#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"
#include "game/core/look_book.hpp"
#include "game/styling/categories.hpp"

namespace engine { class Registry; }

namespace game {

struct Mode;
struct View;
enum class Category : uint8_t;
enum class Judged : uint8_t;

/// The controller of a styling scene: the styling stage (panels, items,
/// gems, videos, the rival's outfit, preview, submit, advert timer) and the
/// judging that follows it in the same scene.
///
/// Its code is split by stage: styling_stage.cpp (stage start, category bar,
/// auto-scroll), item_choice.cpp (item taps, purchases, videos),
/// rival_outfit.cpp, preview_submit.cpp (preview, submit, timer, exit/next),
/// styling_layout_check.cpp (the scene contract for --check-scenes),
/// category_scoring.cpp and winner_reveal.cpp. What differs
/// by mode and by category is in the tables of modes.hpp and categories.hpp;
/// the judged categories are in judged_categories.hpp.
class MakeupDressup_Script : public GameBehaviour {
public:
    // Scene fields, in declaration order.
    std::vector<Object*> mainselection;        ///< item panels, one per category
    std::vector<Object*> mainselectionscroll;  ///< scroll views, one per category
    std::vector<Sprite> Mode1Sprite;
    std::vector<Sprite> Mode2Sprite;
    std::vector<Sprite> Mode3Sprite;
    std::vector<Sprite> NecklaceSprite;
    std::vector<Sprite> EaringSprite;
    std::vector<Sprite> BagSprite;
    std::vector<Sprite> BanglesSprite;
    std::vector<Sprite> HeadNecklaceSprite;
    std::vector<Sprite> NoseRingSprite;
    std::vector<Sprite> LipstickSprite;
    std::vector<Sprite> HairSprite;
    std::vector<Sprite> EyeShadeSprite;
    Object* character = nullptr;
    Object* mainpanelbuttons = nullptr;
    Object* mainselectionpanel = nullptr;
    Object* LoadingPanel = nullptr;
    Object* DimScreen = nullptr;
    Object* PreviewButton = nullptr;
    Object* PreviewBack = nullptr;
    Object* SubmitButton = nullptr;
    Object* Messagepanel = nullptr;
    Object* WaitingPanel = nullptr;
    Object* RandomCharacter = nullptr;
    Object* ScoreBg = nullptr;
    Object* WinnerPanel1 = nullptr;
    Object* WinnerPanel2 = nullptr;
    Object* DrawPanel = nullptr;   ///< shown on equal totals
    Object* FinalTotals = nullptr; ///< both totals with the result: child n's child 0 is contestant n+1's
    std::vector<Object*> particles;
    Object* coinparticle = nullptr;
    Object* winparticle = nullptr;
    Object* NextButton = nullptr;
    Object* NoVideoPanel = nullptr;
    Object* GemsBar = nullptr;
    Object* WaitPanel = nullptr;
    Object* WaitText = nullptr;
    Object* ExitButton = nullptr;
    Object* Bg = nullptr;
    Object* JudgePanel_Object = nullptr;
    Object* Card_Char2 = nullptr;
    Object* Card_Char1 = nullptr;
    Object* Char1_Star = nullptr;
    Object* Char2_Star = nullptr;
    Object* notenoughcoin = nullptr;
    // Run-time state.
    int pnumber = 0;
    int score1 = 0;
    int score2 = 0;
    int pnumber2 = 0;
    std::vector<Sprite> MainSelectSprite;
    std::vector<Sprite> MainUnSelectSprite;
    Sprite selectsprite = nullptr;
    Sprite unselectsprite = nullptr;
    Sprite Mode1Bg = nullptr;
    Sprite Mode2Bg = nullptr;
    Sprite Mode3Bg = nullptr;
    Object* obj1 = nullptr;
    Object* obj2 = nullptr;
    Sprite VsBG = nullptr;
    int timer = 0;
    int show = 0;
    int timeshow = 3;
    int Char1_DressScore = 0;
    int Char2_DressScore = 0;
    int TotalScore_Char1 = 0;
    int TotalScore_Char2 = 0;
    int Char1_MakeupScore = 0;
    int Char2_MakeupScore = 0;
    int Char1_JewelleryScore = 0;
    int Char2_JewelleryScore = 0;
    int GemsNo = 0;

    void start() override; ///< runs the stage-start sequence

    // Stage set-up and panels (styling_stage.cpp)
    void mainpanel_buttons(int pressednumber);
    Sequence MUAutoScroll(Object* srollRect, float startPosition, float endPosition, float duration);

    // Item choice and unlocking (item_choice.cpp)
    void mainselectionbuttonwork();
    void CompleteMethod(bool completed);
    void novideook();

    // Rival outfit (rival_outfit.cpp)
    void Mode1_Random();
    void Mode2_Random();
    void Mode3_Random();
    void Necklace_Random();
    void Earring_Random();
    void Bag_Random();
    void Hair_Random();
    void EyeShade_Random();
    void Lipstick_Random();
    void Bangles_Random();
    void HeadNecklace_Random();
    void NoseRing_Random();

    // Preview, submit, timer, exit (preview_submit.cpp)
    void previewbutton();
    void previewback();
    void submit();
    void okbutton();
    void exitbtn();
    void nextbtn();
    void Rateus();

    // Category scoring (category_scoring.cpp)
    void DressUp_Score();
    void MakeUp_Score();
    void Jewellery_Score();

    /// Layout checks for --check-scenes (child-index contracts of the scene).
    void checkLayout(std::vector<std::string>& problems) const;

private:
    engine::SequenceHandle panelSlide_; ///< the category bar's running scroll slide
    std::bitset<kCategoryCount> wornByTap_; ///< categories a tap wore in this stage (task counters)
    LookShot look_; ///< the player's model as submitted, kept with the judging's result
    // The field `show` hides GameBehaviour::show in this class: call that one qualified.

    /// The row of the mode, taken from `ThemeName` when the stage starts.
    const Mode* mode_ = nullptr;
    /// The stage's mode row (before the stage starts: the one `ThemeName` names now).
    const Mode& mode() const;

    // styling_stage.cpp
    Sequence stageStart();
    /// The dress container: parent of mainselection element 0.
    Object* dressContainer() const;
    /// The dress panel / dress scroll view of a mode's dress slot.
    Object* dressPanel(size_t slot) const;
    Object* dressScroll(size_t slot) const;
    /// Tweens `character` to a view (local position and (s, s, 0) scale).
    void tweenCharacter(const View& v, float seconds, bool linear) const;
    /// The styling view of the mode family, 0.5 s linear.
    void tweenStylingView() const;
    /// Ends a panel's running tweens (the scale tween of an earlier switch), then scales it to 0.
    void collapse(Object* panel) const;
    /// Hides the lock badge of every item of a panel unlocked in this mode.
    void restoreUnlocks(Object* panel) const;

    // item_choice.cpp
    Sequence notEnoughCoinWait();
    Sequence noVideoWait();
    /// An item just bought or unlocked: its owned mark shows, and for a
    /// moment its "Tap to wear" hint, since wearing it takes another tap.
    void unlocked(Object* button);
    Sequence wearHint(Object* button);
    /// The sprite list of a category in the current mode (nullptr: none).
    const std::vector<Sprite>* categoryList(Category c) const;

    // rival_outfit.cpp
    /// Puts a random element of the category's list on the rival.
    void dressRival(Category c);
    /// The rival's dress from a mode's dress list, at its dress position.
    void dressRivalAs(const Mode& m);
    /// The rival's whole outfit at stage start.
    void dressRivalForStage();

    // preview_submit.cpp
    Sequence TimerRun();
    Sequence submitwait();
    Sequence okbuttonWait();

    // styling_focus.cpp
    /// The keyboard's first choice: the first item of the open panel that is
    /// free or that the balance pays for, while no message is up.
    Object* firstAffordableItem();
    engine::ScopedConnection focusStart_;

    // category_scoring.cpp
    /// Fills both score cards and their category's fields.
    void showScores(int a, int b, int& playerField, int& rivalField);
    /// Draws, stores and shows a category's scores, then starts its reveal.
    void scoreCategory(Judged j);

    // winner_reveal.cpp
    /// A running total on its bar of the judging panel: the fill (child 0) and the number (child 1).
    void fillTotalBar(Object* bar, int total);
    /// Cards and flying stars back to their parking places, the score texts
    /// and the finished title `title` hidden.
    void parkCards(std::string_view title);
    /// A judged category's title comes in and pulses, then both score cards
    /// come in; it ends when they have settled and the scores can show.
    Sequence scoreIntro(Judged j);
    Sequence categoryReveal(Judged j);
    /// The previous category's cards parked, then this one's intro.
    Sequence categoryIntro(Judged j);
    Sequence DressUp_Winner();
    Sequence MakeUpScoring_fun();
    Sequence MakeUp_Winner();
    Sequence JewelleryScoring_fun();
    Sequence Jewellery_Winner();
    Sequence Progress_Score();
    Sequence WinChar_fun();
};

void registerMakeupDressup(engine::Registry& registry);

} // namespace game
