#pragma once
#include <filesystem>
#include <string>

namespace app {

/// Where the game's assets were found, or why they were not. `dir` is always
/// the best guess (the RUNWAY_ASSETS value, else the source tree's folder),
/// so that a caller who goes on anyway gets the loader's own error.
struct AssetsLookup {
    std::filesystem::path dir;
    std::string error; ///< one line; empty when `dir` holds the assets
    bool ok() const { return error.empty(); }
};

/// Whether `dir` holds the game's assets: a folder with a `scenes` folder in it.
bool holdsAssets(const std::filesystem::path& dir);

/// Finds the assets: in `env` (the RUNWAY_ASSETS value) when it is set and not
/// empty, and then only there; else in `../share/runway-duel` beside `exe`
/// (an installed binary); else in `built` (the source tree).
AssetsLookup findAssets(const char* env, const std::filesystem::path& exe, const std::filesystem::path& built);

/// The same for this process: RUNWAY_ASSETS, the executable's real path
/// (/proc/self/exe) and the assets folder of the source tree it was built from.
AssetsLookup findAssets();

} // namespace app
