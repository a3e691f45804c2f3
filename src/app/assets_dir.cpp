/*
 * Picks the folder the game loads its assets from and explains a failed search in one line. The
 * candidates are tried in order and the first with a scenes folder wins, but a non-empty env ends
 * the search even when it is wrong, so a mistyped setting is reported and not silently replaced.
 */
#include "app/assets_dir.hpp"

#include <cstdlib>

namespace app {

namespace fs = std::filesystem;

bool holdsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "scenes", ec);
}

AssetsLookup findAssets(const char* env, const fs::path& exe, const fs::path& built) {
    if (env && *env) {
        const fs::path dir = env;
        if (holdsAssets(dir)) return {dir, {}};
        std::error_code ec;
        const char* why = !fs::exists(dir, ec)       ? "no such folder"
                          : !fs::is_directory(dir, ec) ? "not a folder"
                                                       : "no scenes folder in it";
        return {dir, "RUNWAY_ASSETS=\"" + dir.string() + "\" is not the game's assets folder: " + why};
    }
    if (!exe.empty()) {
        // An exe of /opt/game/bin/duel gives /opt/game/share/runway-duel.
        const fs::path beside = exe.parent_path().parent_path() / "share" / "runway-duel";
        if (holdsAssets(beside)) return {beside, {}};
    }
    if (holdsAssets(built)) return {built, {}};
    std::string where = built.string();
    if (!exe.empty()) where = (exe.parent_path().parent_path() / "share" / "runway-duel").string() + " nor in " + where;
    return {built, "the game's assets are neither in " + where + "; set RUNWAY_ASSETS to their folder"};
}

AssetsLookup findAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the empty path makes the search skip the installed folder.
    return findAssets(std::getenv("RUNWAY_ASSETS"), ec ? fs::path() : exe, RUNWAY_ASSETS_DIR);
}

} // namespace app
