#pragma once
#include <string_view>

// The game's scene names (assets/scenes/<name>.json) and the loading
// screen's routes, in one place: every screen and the modes table read them
// from here.
namespace game::scenes {

inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view Loading = "Loading";
inline constexpr std::string_view Selection = "Selection";             ///< the mode list
inline constexpr std::string_view SelectionScreen = "SelectionScreen"; ///< the versus screen
inline constexpr std::string_view ThemeSelection = "ThemeSelection";   ///< the theme wheel
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view Profile = "Profile";
inline constexpr std::string_view Result = "Result";
inline constexpr std::string_view Mode1 = "Mode1"; ///< the styling scene of modes 1 to 3
inline constexpr std::string_view Mode4 = "Mode4";
inline constexpr std::string_view Mode5 = "Mode5";
inline constexpr std::string_view Studio = "Studio";
inline constexpr std::string_view Looks = "Looks"; ///< "My looks", the gallery of kept looks

/// One route of the loading screen: the value of `Scene_Name` and the scene it opens.
struct Route {
    std::string_view sceneName;
    std::string_view scene;
};

/// The loading screen's routes. A mode's `Scene_Name` is its `ThemeName`;
/// the modes table takes each mode's scene from here.
inline constexpr Route kRoutes[] = {
    {"Selection", Selection},
    {"Mode1", Mode1},
    {"Mode2", Mode1},
    {"Mode3", Mode1},
    {"Mode4", Mode4},
    {"Mode5", Mode5},
    {"Studio", Studio},
};

/// The scene routed to for `sceneName` (first match wins); empty when it has no route.
constexpr std::string_view routed(std::string_view sceneName) {
    for (const Route& r : kRoutes)
        if (r.sceneName == sceneName) return r.scene;
    return {};
}

/// Where the loading screen goes when `Scene_Name` has no route: back to the
/// mode list rather than a full bar for ever.
inline constexpr std::string_view kFallbackRoute = Selection;
/// Where it goes when a scene, the mode list included, fails to load.
inline constexpr std::string_view kLastRoute = MainMenu;

} // namespace game::scenes
