/*
 * Holds the per-mode settings of the styling stage as constant rows and finds them by name or
 * number. Two builder functions fill in what a family shares, so each table line lists only what
 * differs between its modes. The lookups return references into static data, which callers may
 * keep for the whole run.
 */
#include "game/styling/modes.hpp"

#include <array>
#include <cassert>

#include "game/styling/makeup_dressup_script.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_modes {

using T = MakeupDressup_Script;

constexpr View kStylingFirst{{0.67f, 0.79f, 0}, 0.75f};
constexpr View kStylingSecond{{0.44f, 0.15f, 0}, 0.75f};
constexpr View kFaceFirst{{0.5f, -6.49f, 0}, 1.5f};
constexpr View kFaceSecond{{0.8f, -8.55f, 0}, 1.5f};
constexpr View kPreviewFirst{{0, -0.34f, 0}, 0.85f};
constexpr View kPreviewSecond{{0, -0.87f, 0}, 0.8f};

// First-family modes differ only in name, dress list, background, hair range, dress slot and dress
// position. Views and winner scales are set here, so a change to them reaches all three modes.
constexpr Mode firstFamily(std::string_view name, std::vector<engine::Sprite> T::*dresses, engine::Sprite T::*background,
                           HairRange hair, size_t slot, engine::Vec3 dressAt) {
    return Mode{.name = name, .scene = scenes::routed(name), .family = Family::First, .dressList = dresses,
                .background = background, .hair = hair, .dressSlot = slot, .showsDressPanel = true,
                .dressAt = dressAt, .rivalWearsDress = true, .styling = kStylingFirst, .face = kFaceFirst,
                .preview = kPreviewFirst, .winnerScale = 0.9f, .rivalWinnerScale = 1.1f};
}

// The null background and the missing hair and dress position leave the scene's own in place;
// rivalWearsDress is false, so dressRivalForStage gives the rival no dress.
constexpr Mode secondFamily(std::string_view name, std::vector<engine::Sprite> T::*dresses,
                            std::optional<size_t> slot) {
    return Mode{.name = name, .scene = scenes::routed(name), .family = Family::Second, .dressList = dresses,
                .background = nullptr, .hair = std::nullopt, .dressSlot = slot, .showsDressPanel = false,
                .dressAt = std::nullopt, .rivalWearsDress = false, .styling = kStylingSecond, .face = kFaceSecond,
                .preview = kPreviewSecond, .winnerScale = 0.8f, .rivalWinnerScale = 1.f};
}

// The starting hair ranges name the runs of `HairSprite` that each mode's look
// allows: the bridal styles, then the festive ones, then the party ones (the
// styles after them suit any mode). The art generator keeps each mode's styles
// in one run (docs/rules.md).
constexpr std::array<Mode, 5> kModes = {
    firstFamily("Mode1", &T::Mode1Sprite, &T::Mode1Bg, {0, 8}, 0, {0.15f, -1.27f, 0}),
    firstFamily("Mode2", &T::Mode2Sprite, &T::Mode2Bg, {8, 13}, 1, {-0.03f, -1.19f, 0}),
    firstFamily("Mode3", &T::Mode3Sprite, &T::Mode3Bg, {13, 18}, 2, {0.05f, -1.76f, 0}),
    secondFamily("Mode4", &T::Mode1Sprite, 0),
    secondFamily("Mode5", &T::Mode1Sprite, 0),
};

// The null dress list must be tested before use, as dressRivalAs does.
constexpr Mode kUnknown = secondFamily("", nullptr, std::nullopt);

} // namespace detail_modes

std::span<const Mode> modes() { return detail_modes::kModes; }

const Mode& modeNamed(std::string_view themeName) {
    for (const Mode& m : detail_modes::kModes)
        if (m.name == themeName) return m;
    return detail_modes::kUnknown;
}

// n counts from 1, so 2 gives element 1, "Mode2". The assert disappears under NDEBUG, and an n
// outside the range would then index past the table.
const Mode& modeNumber(int n) {
    assert(n >= 1 && n <= int(detail_modes::kModes.size()));
    return detail_modes::kModes[size_t(n - 1)];
}

} // namespace game
