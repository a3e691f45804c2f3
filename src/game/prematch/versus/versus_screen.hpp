#pragma once
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The versus screen ("SelectionScreen"): gem balance, the chosen mode's
/// emblem, the rival draw and the start control.
class Selection_Script : public GameBehaviour {
public:
    Object* GemsBar = nullptr;         ///< child 0 the gem icon, child 1 the count text
    Object* BarCanvas = nullptr;       ///< carried by the scene, unused
    std::vector<Sprite> ModeSprite;    ///< one emblem per mode, named after it
    Sprite UserSilhouette = nullptr;   ///< the player's icon while she has no stored portrait

    void start() override { startSequence(opening()); }

    /// The rival draw: icons slide in, the rival's icon flicks and stops on the rival.
    Sequence RandomChar_fun();
    /// The start control: plays the versus intro, which hands over to the contest.
    void sbtn();
    /// The back control: the mode list, unless the contest has been started.
    Sequence Back_Btn();

    void checkLayout(std::vector<std::string>& problems) const;

    /// The player's stored portrait ("UserIcon") and name ("InputName") on
    /// her icon; the silhouette and an empty name without them.
    void showPlayer();
    /// The rival's name under her icon, as the result screen will give it.
    void showRivalName();

private:
    Sequence opening();
    bool startPressed_ = false;
    bool leaving_ = false;
};

/// An alternative rival draw for a scene that starts it (no scene of the game does).
class SelectionAnim_Script : public GameBehaviour {
public:
    Object* IconObject = nullptr;            ///< child 1: a rival icon with a blink effect
    Object* SelectionScene_Object = nullptr; ///< child 2: a panel (its child 1 blinks); child 3: an animator

    Sequence RandomChar_fun();
    /// Draws a rival icon number in [0, 17) that differs from the stored one.
    void RandomCharText_Fun();
    Sequence StartSelection();
};

void registerVersusScreen(engine::Registry& registry);
void registerSelectionAnim_Script(engine::Registry& registry);

} // namespace game
