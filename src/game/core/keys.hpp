#pragma once
#include <string>
#include <string_view>

// Every key of the preference store, in one place. Values and meanings are
// in docs/keys.md; the store compares keys exactly.
namespace game::keys {

// Economy
inline constexpr std::string_view GemsTotal = "GemsTotal";
inline constexpr std::string_view KeyVal = "KeyVal";
inline constexpr std::string_view StartVal = "StartVal";
inline constexpr std::string_view GemsWin = "GemsWin";
/// Gems of chests whose key is spent and whose prize is not paid yet (results/owed_prizes.hpp).
inline constexpr std::string_view ChestGemsOwed = "ChestGemsOwed";

// Contest memory
inline constexpr std::string_view DressUpScoreChar1 = "DressUp_Score_Char1";
inline constexpr std::string_view DressUpScoreChar2 = "DressUp_Score_Char2";
inline constexpr std::string_view MakeupScoreChar1 = "Makeup_Score_Char1";
inline constexpr std::string_view MakeupScoreChar2 = "Makeup_Score_Char2";
inline constexpr std::string_view JewelleryScoreChar1 = "Jewellery_Score_Char1";
inline constexpr std::string_view JewelleryScoreChar2 = "Jewellery_Score_Char2";
inline constexpr std::string_view RandomCharIcon = "RandomCharIcon";
inline constexpr std::string_view RandomIcon = "RandomIcon";
inline constexpr std::string_view LevelNo = "LevelNo";
inline constexpr std::string_view InputName = "InputName";
inline constexpr std::string_view UserIcon = "UserIcon";

// Daily tasks
inline constexpr std::string_view Key = "key";
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view Check = "Check";
inline constexpr std::string_view SavedDate = "SavedDate";
/// "Day<d>_Task<t>": claim flag of day d (1..7), slot t (1..3).
inline std::string dayTask(int day, int slot) {
    return "Day" + std::to_string(day) + "_Task" + std::to_string(slot);
}
// Task counters raised by the result screen (gems paid, chests pressed).
inline constexpr std::string_view Gems1200 = "Gems1200";
inline constexpr std::string_view Gems2000 = "Gems2000";
inline constexpr std::string_view Gems3000 = "Gems3000";
inline constexpr std::string_view Gems4000 = "4000Gems";
inline constexpr std::string_view ChestBox3 = "3ChestBox";
inline constexpr std::string_view Chests6 = "6Chests";
// Task counters raised by the styling stage and the judging (tasks/task_counters.hpp).
inline constexpr std::string_view UseEarrings = "UseEarrings";
inline constexpr std::string_view Comp3Game = "Comp3Game";
inline constexpr std::string_view Win1Game = "Win1Game";
inline constexpr std::string_view UseLipstick = "UseLipstick";
inline constexpr std::string_view Use4Bag = "Use4Bag";
inline constexpr std::string_view Win2Games = "Win2Games";
inline constexpr std::string_view Use2Bracelet = "Use2Bracelet";
inline constexpr std::string_view UseBlushon = "UseBlushon";
inline constexpr std::string_view BrideVeilT = "BrideVeilT";
inline constexpr std::string_view Win5Game = "Win5Game";
inline constexpr std::string_view UseNecklace = "UseNecklace";
inline constexpr std::string_view UseTop = "UseTop";
inline constexpr std::string_view UseGlasses5 = "UseGlasses5";
inline constexpr std::string_view Win4GamesR = "Win4GamesR";
inline constexpr std::string_view Win7Games = "Win7Games";

// The player's record over every kept look (results/looks/look_record.hpp).
// Counted as each look is kept, so trimming old looks leaves them right.
inline constexpr std::string_view RecordPlayed = "RecordPlayed";
inline constexpr std::string_view RecordWins = "RecordWins";
inline constexpr std::string_view RecordLosses = "RecordLosses";
inline constexpr std::string_view RecordDraws = "RecordDraws";
inline constexpr std::string_view RecordRun = "RecordRun";         ///< wins in a row up to the last contest
inline constexpr std::string_view RecordBestRun = "RecordBestRun";
inline constexpr std::string_view RecordBestTotal = "RecordBestTotal";
/// "RecordPlayed_<mode>": contests played in that mode ("Mode1" to "Mode5").
inline std::string recordPlayedIn(std::string_view mode) { return "RecordPlayed_" + std::string(mode); }

// Settings
inline constexpr std::string_view SoundState = "SoundState";
inline constexpr std::string_view MusicState = "MusicState";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view ProfileOffered = "ProfileOffered";
/// The first start's gift of gems: 1 paid, 2 none (the store had progress).
inline constexpr std::string_view WelcomeGift = "WelcomeGift";

// Unlocks of the styling stage: mode first.
inline std::string boughtKey(std::string_view mode, std::string_view button) {
    return std::string(mode) + std::string(button) + "_buy";
}
inline std::string videoKey(std::string_view mode, std::string_view button) {
    return std::string(mode) + std::string(button);
}
// Unlocks of the bridal panel set: mode last.
inline std::string bridalBoughtKey(std::string_view button, std::string_view mode) {
    return std::string(button) + "_buy" + std::string(mode);
}
inline std::string bridalVideoKey(std::string_view button, std::string_view mode) {
    return std::string(button) + std::string(mode);
}

} // namespace game::keys
