#pragma once
// The game's sound clips. There are no recorded files: the front end
// synthesises every clip at start. An AudioSource names one of these in its
// `clip` field; an unknown name plays the click.
#include <array>
#include <string_view>

namespace platform {

namespace sounds {
inline constexpr std::string_view kClick = "click";       ///< a button press
inline constexpr std::string_view kPop = "pop";           ///< something appears
inline constexpr std::string_view kWhoosh = "whoosh";     ///< a panel or model slides by
inline constexpr std::string_view kSparkle = "sparkle";   ///< a wearable is put on, a star lights
inline constexpr std::string_view kCoin = "coin";         ///< gems or coins earned
inline constexpr std::string_view kFanfare = "fanfare";   ///< a contest won
inline constexpr std::string_view kTick = "tick";         ///< one count of a countdown
inline constexpr std::string_view kSelect = "select";     ///< an item chosen in a list
// The music pieces (set `loop`): changing a playing source's clip from one
// to another cross-fades between them.
inline constexpr std::string_view kMusic = "music";              ///< the menu and the screens around it
inline constexpr std::string_view kMusicStage = "music_stage";     ///< the styling stage
inline constexpr std::string_view kMusicJudging = "music_judging"; ///< the judging and the rewards
} // namespace sounds

/// Every clip name, in a fixed order.
inline constexpr std::array<std::string_view, 11> kSoundNames = {
    sounds::kClick, sounds::kPop,  sounds::kWhoosh, sounds::kSparkle, sounds::kCoin,     sounds::kFanfare,
    sounds::kTick,  sounds::kSelect, sounds::kMusic, sounds::kMusicStage, sounds::kMusicJudging};

/// The music pieces, in a fixed order.
inline constexpr std::array<std::string_view, 3> kMusicNames = {sounds::kMusic, sounds::kMusicStage,
                                                                sounds::kMusicJudging};

/// True for a music piece's name.
constexpr bool isMusic(std::string_view name) {
    for (std::string_view m : kMusicNames)
        if (m == name) return true;
    return false;
}

} // namespace platform
