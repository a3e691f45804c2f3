#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"
#include "game/core/scenes.hpp"

namespace engine { class Registry; }

namespace game {

/// The scene the wheel's start control opens.
inline constexpr std::string_view kTitleScene = scenes::Title;

/// The theme wheel's start control: turns the drawn theme word into the mode
/// whose look suits it and opens the title animation. The table is scene
/// data: `Themes[k]` plays as `Modes[k]`.
class ThemeStart : public GameBehaviour {
public:
    std::vector<std::string> Themes; ///< theme words of the wheel
    std::vector<std::string> Modes;  ///< "Mode1" to "Mode5", one per theme word

    /// Bound to the start control.
    void startContest();

    /// The mode for `themeName`: its row of the table; else `themeName`
    /// itself when it is already a mode; else "Mode1".
    std::string modeFor(const std::string& themeName) const;

    void checkLayout(std::vector<std::string>& problems) const;
};

void registerThemeStart(engine::Registry& registry);

} // namespace game
