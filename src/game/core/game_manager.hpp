#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The one game state record: created on first use, never freed, survives
/// scene loads, not persisted.
class GameManager {
public:
    static GameManager& Instance();

    int32_t val = 0;
    std::string RandomChar_Name;
    std::string ThemeName;
    std::string DressWear;
    std::string MakeupWear;
    std::string JewelleryWear;
    std::string Char1_Score;
    std::string Char2_Score;
    std::string Scene_Name;
    bool showAd = false;

    /// Field access by name for the automation tool: the value as text
    /// (numbers in decimal, booleans true/false); false when no such field.
    bool get(std::string_view field, std::string& out) const;
    /// Sets a field from text; false when no such field or the value does not fit.
    bool set(std::string_view field, std::string_view value);
    static const std::vector<std::string_view>& fieldNames();

    /// Back to the initial values (tests only: the game never resets it).
    void resetForTests() { *this = GameManager(); }

private:
    GameManager() = default;
    GameManager(const GameManager&) = default;
    GameManager& operator=(const GameManager&) = default;
};

} // namespace game
