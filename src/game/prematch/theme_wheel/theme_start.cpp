/*
 * Translates the theme word left in the shared game state into a mode name and opens the title
 * scene. The translation table comes from two parallel scene lists, and modeFor gives a usable
 * mode even when a row is bad or missing. checkLayout holds those lists against the wheel's tiles
 * and the known modes, so gaps show up as reported problems while play falls back.
 */
#include "game/prematch/theme_wheel/theme_start.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "game/prematch/theme_wheel/select_theme_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_theme_start {

// Exact, case-sensitive comparison with the names in modes().
bool isMode(std::string_view name) {
    for (const Mode& m : modes())
        if (m.name == name) return true;
    return false;
}

constexpr std::string_view kFallbackMode = "Mode1";

} // namespace detail_theme_start

std::string ThemeStart::modeFor(const std::string& themeName) const {
    namespace d = detail_theme_start;
    // Lists of unequal length are read only as far as both reach, so a surplus entry is ignored.
    const size_t rows = std::min(Themes.size(), Modes.size());
    for (size_t k = 0; k < rows; ++k) {
        if (Themes[k] != themeName) continue;
        if (d::isMode(Modes[k])) return Modes[k];
        // A bad row is skipped: the theme falls through to the rules below.
        log("ThemeStart: \"" + Modes[k] + "\" for theme \"" + themeName + "\" is not a mode; row skipped");
    }
    // Reached when no row gave a valid mode. A name that is already a mode passes through, so
    // translating a result a second time leaves it unchanged unless the table lists that name as a
    // theme.
    if (d::isMode(themeName)) return themeName;
    return std::string(d::kFallbackMode);
}

void ThemeStart::startContest() {
    playSound("ButtonSound");
    // The versus screen's emblem and the loading screen's routes know modes, not theme words.
    gm().ThemeName = modeFor(gm().ThemeName);
    loadScene(std::string(kTitleScene));
}

void ThemeStart::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_theme_start;
    if (Themes.size() != Modes.size())
        problems.push_back("Themes and Modes differ in length (" + std::to_string(Themes.size()) + " and " +
                           std::to_string(Modes.size()) + ")");
    for (const ThemeTile& tile : themeTiles()) {
        // Each wheel theme needs exactly one row; with duplicates, modeFor uses the first whose
        // mode is valid.
        const auto n = std::count(Themes.begin(), Themes.end(), std::string(tile.theme));
        if (n == 0) problems.push_back("theme \"" + std::string(tile.theme) + "\" has no mode");
        if (n > 1) problems.push_back("theme \"" + std::string(tile.theme) + "\" is listed " + std::to_string(n) + " times");
    }
    for (const std::string& t : Themes) {
        bool known = false;
        for (const ThemeTile& tile : themeTiles()) known = known || tile.theme == t;
        if (!known) problems.push_back("\"" + t + "\" is not a theme of the wheel");
    }
    for (const std::string& m : Modes)
        if (!d::isMode(m)) problems.push_back("\"" + m + "\" is not a mode");
    // The reverse check: a mode that no row names could not be reached through the table.
    for (const Mode& m : modes())
        if (std::find(Modes.begin(), Modes.end(), std::string(m.name)) == Modes.end())
            problems.push_back("no theme plays as \"" + std::string(m.name) + "\"");
}

void registerThemeStart(engine::Registry& registry) {
    using T = ThemeStart;
    registry.type<T>("ThemeStart")
        .field("Themes", &T::Themes)
        .field("Modes", &T::Modes)
        .handler("startContest", &T::startContest)
        .needs({"ButtonSound"})
        .check(&T::checkLayout);
}

} // namespace game
