/*
 * Holds the shared game state and gives text access to its fields by name. get and set treat the
 * number and the boolean separately and find the strings through one table of member pointers. A
 * new string field needs an entry in that table and in fieldNames, which is a separate list.
 */
#include "game/core/game_manager.hpp"

#include <charconv>

namespace game {

GameManager& GameManager::Instance() {
    // The static pointer is initialised once, on the first call. No destructor runs for the object
    // at exit, so references to it stay valid until the process ends.
    static GameManager* instance = new GameManager(); // never freed
    return *instance;
}

namespace detail_gm {
struct TextField {
    std::string_view name;
    std::string GameManager::*member;
};
const TextField kTextFields[] = {
    {"RandomChar_Name", &GameManager::RandomChar_Name}, {"ThemeName", &GameManager::ThemeName},
    {"DressWear", &GameManager::DressWear},             {"MakeupWear", &GameManager::MakeupWear},
    {"JewelleryWear", &GameManager::JewelleryWear},     {"Char1_Score", &GameManager::Char1_Score},
    {"Char2_Score", &GameManager::Char2_Score},         {"Scene_Name", &GameManager::Scene_Name},
};
} // namespace detail_gm

const std::vector<std::string_view>& GameManager::fieldNames() {
    static const std::vector<std::string_view> names = {"val", "RandomChar_Name", "ThemeName", "DressWear",
                                                        "MakeupWear", "JewelleryWear", "Char1_Score",
                                                        "Char2_Score", "Scene_Name", "showAd"};
    return names;
}

// `out` is written only when the name matches; on false it keeps its old text.
bool GameManager::get(std::string_view field, std::string& out) const {
    if (field == "val") { out = std::to_string(val); return true; }
    if (field == "showAd") { out = showAd ? "true" : "false"; return true; }
    for (auto& f : detail_gm::kTextFields)
        if (f.name == field) { out = this->*f.member; return true; }
    return false;
}

bool GameManager::set(std::string_view field, std::string_view value) {
    if (field == "val") {
        int32_t v = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The whole text must be one number: "12a" stops at the a and fails, as do empty text and
        // values beyond 32 bits. `val` is assigned only after this test, so a refused text changes
        // nothing.
        if (ec != std::errc() || p != value.data() + value.size()) return false;
        val = v;
        return true;
    }
    if (field == "showAd") {
        if (value == "true") showAd = true;
        else if (value == "false") showAd = false;
        else return false;
        return true;
    }
    for (auto& f : detail_gm::kTextFields)
        if (f.name == field) { this->*f.member = std::string(value); return true; }
    return false;
}

} // namespace game
