#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// One tile of the theme wheel: where the border rests on it and its word.
struct ThemeTile {
    Vec3 borderAt;          ///< the border's local position on the tile
    std::string_view theme; ///< the word written to `ThemeName`
};

/// The six tiles, in the order they are matched.
std::span<const ThemeTile> themeTiles();

/// The tile whose position is within the matching tolerance of `borderAt`
/// (squared distance below 1e-10), the first in table order.
std::optional<size_t> themeTileAt(Vec3 borderAt);

/// The theme wheel: a border runs round the six tiles, three laps and a
/// part lap, and stops on a drawn tile that is never the last one drawn.
class SelectTheme_Script : public GameBehaviour {
public:
    Object* Themeobject = nullptr;     ///< children 0-5 the tiles (child 2 of each: the mark), 6 the border, 7 the flash
    Object* SelectionObject = nullptr; ///< child 4: the start control
    /// The border's stops as x, y pairs: x0, y0, x1, y1, ...
    std::vector<float> Border_Pos;
    /// The control bound to `Boarder_fun`; switched off when it starts a run.
    Object* SpinBtn = nullptr;
    /// The way back to the mode list, until SPIN is pressed.
    Object* BackBtn = nullptr;

    /// Shows the border and starts the run.
    void Boarder_fun();
    Sequence StartBtn_Wait();
    /// Draws the tile of the last lap and restarts the stop index for it.
    void RandomLevel_fun();
    Sequence Buttons_fun();
    /// The back control: the mode list, unless a run has been started.
    Sequence Back_Btn();

    /// True from a run's start until its start control is enabled.
    bool running() const { return run_.running() || result_.running(); }

    void checkLayout(std::vector<std::string>& problems) const;

private:
    void moveBorderTo(int stop);

    int val = 0;
    int i = 0;
    int j = 0;
    bool check = true;
    bool spun_ = false;
    bool leaving_ = false;
    engine::SequenceHandle run_;
    engine::SequenceHandle result_;
};

void registerSelectTheme_Script(engine::Registry& registry);

} // namespace game
