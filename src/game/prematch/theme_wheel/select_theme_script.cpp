/*
 * Runs a border round six tiles and turns the tile it lands on into the theme word for the
 * contest. Boarder_fun starts StartBtn_Wait, which steps through the stops, calls RandomLevel_fun
 * to set the end of the last lap, flashes the landing tile and then starts Buttons_fun.
 * Buttons_fun finds the tile from the border's position, writes ThemeName and reveals the start
 * control. The sequences share the counters i, j, val and check, so only one run may be active,
 * and the flags spun_ and leaving_ keep spinning and going back from overlapping.
 */
#include "game/prematch/theme_wheel/select_theme_script.hpp"

#include <algorithm>
#include <iterator>

#include "engine/registry.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_select_theme_script {

// The row number is also the tile's child index under Themeobject, so rows and children must keep
// the same order. Border_Pos may visit the tiles in another order, because landing is matched by
// position.
constexpr ThemeTile kTiles[] = {
    {{-3.47f, 1.56f, 0}, "Wedding"},
    {{0.02f, 1.56f, 0}, "Hippie"},
    {{3.52f, 1.56f, 0}, "CoffeeParty"},
    {{-3.46f, -3.34f, 0}, "GymBunny"},
    {{0.03f, -3.34f, 0}, "PartyMonster"},
    {{3.57f, -3.34f, 0}, "BusyBee"},
};
constexpr size_t kTileCount = std::size(kTiles);
// Compared with a squared distance, so it allows about 0.00001 units: stops in Border_Pos have to
// repeat the table's coordinates practically exactly.
constexpr float kMatchSquared = 1e-10f;

constexpr size_t kBorderChild = 6;
constexpr size_t kFlashChild = 7;
constexpr size_t kMarkChild = 2;
constexpr size_t kStartChild = 4;

} // namespace detail_select_theme_script

std::span<const ThemeTile> themeTiles() { return detail_select_theme_script::kTiles; }

std::optional<size_t> themeTileAt(Vec3 p) {
    namespace d = detail_select_theme_script;
    for (size_t t = 0; t < d::kTileCount; ++t) {
        const Vec3 q = d::kTiles[t].borderAt;
        const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
        if (dx * dx + dy * dy + dz * dz < d::kMatchSquared) return t;
    }
    return std::nullopt;
}

void SelectTheme_Script::Boarder_fun() {
    // A second run while one is under way would share its counters and end
    // on the wrong stop: the press is ignored.
    if (running()) {
        log("SelectTheme_Script: the wheel is already running; the press is ignored");
        return;
    }
    // Covers the 0.2 seconds between a press on the back control and the scene change.
    if (leaving_) return; // on the way back to the mode list
    // One run per visit: the spin control goes once it has started one, and
    // with it the way back.
    spun_ = true;
    hide(BackBtn);
    if (auto* b = engine::buttonOf(SpinBtn)) b->interactable = false;
    playSound("ButtonSound");
    hide(SpinBtn);
    setRendererEnabled(child(Themeobject, detail_select_theme_script::kBorderChild), true);
    run_ = startSequence(StartBtn_Wait());
}

Sequence SelectTheme_Script::Back_Btn() {
    if (leaving_ || spun_) co_return; // a second press, or a wheel already spinning
    leaving_ = true;
    playSound("ButtonSound");
    co_await wait(0.2);
    loadScene(std::string(scenes::Selection));
}

void SelectTheme_Script::moveBorderTo(int stop) {
    // A list shorter than the run skips the stops it lacks: the border stays put.
    const size_t at = size_t(stop) * 2;
    // Each stop takes two values, so stop 2 reads entries 4 and 5 and needs at least six. A
    // skipped stop makes no sound either.
    if (stop < 0 || at + 1 >= Border_Pos.size()) return;
    playSound("StopSound");
    moveLocal(child(Themeobject, detail_select_theme_script::kBorderChild), {Border_Pos[at], Border_Pos[at + 1], 0}, 0);
}

Sequence SelectTheme_Script::StartBtn_Wait() {
    namespace d = detail_select_theme_script;
    co_await wait(0.1);
    i = 0;
    j = 6;
    // While check is set, each full lap of six raises val and restarts i. After three laps val is
    // 3, so the next pass shows stop 0, draws the target and clears check. With level 2 drawn, i
    // is 0 and j is 3: the border visits stops 0, 1 and 2, and the loop ends with it on stop 2.
    while (i < j) {
        moveBorderTo(i);
        co_await wait(0.17);
        ++i;
        if (check) {
            if (val == 3) {
                check = false;
                RandomLevel_fun();
            } else if (i == 6) {
                ++val;
                i = 0;
            }
        }
    }
    co_await wait(0.15);

    Object* flash = child(Themeobject, d::kFlashChild);
    // Copies the world position, so the flash appears on the tile where the border came to rest.
    if (Object* border = child(Themeobject, d::kBorderChild); flash && border) flash->setPosition(border->position());
    setRendererEnabled(flash, true);
    playSound("LandSound");
    co_await wait(0.1);

    scaleTo(flash, {1.7f, 1.7f, 0}, 0.6f).ease(Ease::Linear);
    co_await wait(0.3);

    // The fade starts 0.3 seconds into the 0.6 second growth and lasts 0.4, so the flash is still
    // growing as it begins to vanish.
    engine().tweens().to(flash, TweenProp::SpriteAlpha, 0.f, 0.4f);
    // Started before this sequence ends, so running() passes from run_ to result_ without a gap.
    result_ = startSequence(Buttons_fun());
}

void SelectTheme_Script::RandomLevel_fun() {
    const int last = prefs().getInt(keys::LevelNo);
    int level = random().range(0, 6);
    while (level == last) level = random().range(0, 6);
    // Stores the stop index, not the theme word, and the next draw is compared with it; reordering
    // Border_Pos changes which tile a stored value excludes.
    prefs().setInt(keys::LevelNo, level);
    // Must be set before control returns to the loop in StartBtn_Wait, which goes on with these
    // values: the last lap begins at stop 0 and includes stop level.
    i = 0;
    j = level + 1;
}

Sequence SelectTheme_Script::Buttons_fun() {
    namespace d = detail_select_theme_script;
    // Outlasts the 0.4 second fade of the flash, so the marks appear once it is gone.
    co_await wait(0.47);

    if (Object* border = child(Themeobject, d::kBorderChild)) {
        // Works because the border was placed with a zero-length move to a listed stop. On a miss
        // ThemeName keeps its earlier value and no marks appear, yet the start control still comes
        // up.
        if (auto tile = themeTileAt(border->localPosition())) {
            gm().ThemeName = std::string(d::kTiles[*tile].theme);
            // The mark goes on the five tiles that were not drawn.
            for (size_t t = 0; t < d::kTileCount; ++t)
                if (t != *tile) show(child(child(Themeobject, t), d::kMarkChild));
        } else {
            log("SelectTheme_Script: the border rests on no theme tile; no theme is written");
        }
    }
    co_await wait(0.16);

    Object* start = child(SelectionObject, d::kStartChild);
    show(start);
    scaleTo(start, {1.281215f, 1.197658f, 0}, 0.5f).ease(Ease::BackOut);
    co_await wait(0.5);

    // Enabled only after the half-second scale-in, by which time ThemeName has been written for
    // the control to use.
    if (auto* b = engine::buttonOf(start)) b->enabled = true;
}

void SelectTheme_Script::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_select_theme_script;
    if (!Themeobject || Themeobject->childCount() < 8) {
        problems.push_back("Themeobject needs 8 children: six tiles, the border and the flash");
    } else {
        for (size_t t = 0; t < d::kTileCount; ++t) {
            Object* mark = child(child(Themeobject, t), d::kMarkChild);
            if (!mark) problems.push_back("tile " + std::to_string(t) + " has no child 2 (its mark)");
            else if (mark->activeSelf()) problems.push_back("tile " + std::to_string(t) + ": its mark must start hidden");
        }
        for (size_t c : {d::kBorderChild, d::kFlashChild}) {
            auto* r = engine::spriteOf(child(Themeobject, c));
            if (!r) problems.push_back("Themeobject child " + std::to_string(c) + " has no sprite renderer");
            else if (r->enabled) problems.push_back("Themeobject child " + std::to_string(c) + ": its sprite renderer must start disabled");
        }
    }
    Object* start = child(SelectionObject, d::kStartChild);
    if (!engine::buttonOf(start)) problems.push_back("SelectionObject child 4 (the start control) has no button");
    else if (start->activeSelf() || start->button()->enabled)
        problems.push_back("the start control must start inactive with its button disabled");
    if (Border_Pos.size() % 2) problems.push_back("Border_Pos holds an odd number of values (x, y pairs)");
    const size_t stops = Border_Pos.size() / 2;
    if (stops < d::kTileCount) problems.push_back("Border_Pos holds " + std::to_string(stops) + " stops; the run needs 6");
    // Checks only the stops a run can use, at most six; further pairs are not compared with the
    // tiles.
    for (size_t s = 0; s < std::min(stops, d::kTileCount); ++s)
        if (!themeTileAt({Border_Pos[2 * s], Border_Pos[2 * s + 1], 0}))
            problems.push_back("Border_Pos stop " + std::to_string(s) + " is on no theme tile");
    if (!engine::buttonOf(SpinBtn)) problems.push_back("SpinBtn has no button");
}

void registerSelectTheme_Script(engine::Registry& registry) {
    using T = SelectTheme_Script;
    registry.type<T>("SelectTheme_Script")
        .field("Themeobject", &T::Themeobject)
        .field("SelectionObject", &T::SelectionObject)
        .field("Border_Pos", &T::Border_Pos)
        .field("SpinBtn", &T::SpinBtn)
        .field("BackBtn", &T::BackBtn)
        .handler("Boarder_fun", &T::Boarder_fun)
        .handler("StartBtn_Wait", &T::StartBtn_Wait)
        .handler("RandomLevel_fun", &T::RandomLevel_fun)
        .handler("Buttons_fun", &T::Buttons_fun)
        .handler("Back_Btn", &T::Back_Btn)
        .needs({"ButtonSound", "StopSound", "LandSound"})
        .check(&T::checkLayout);
}

} // namespace game
