/*
 * Fills the result screen when it starts, then runs its per-frame checks, its way home and the
 * handlers its animations call. start() shuffles and deals the chest rewards, shows keys, scores,
 * avatars and names, picks the win or loss look and last of all starts Dim_Wait. After that
 * update() watches helper and helperKey and acts once each time one is raised and its counter is
 * reached. Leaving takes two steps: HomeBtn enables the curtain's animator, and CurtainClosed
 * loads the next scene. checkLayout reports scenes that do not fit the child indices and tweens
 * used here.
 */
#include "game/results/result_final_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/number_chars.hpp"
#include "engine/resources.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/core/scenes.hpp"
#include "game/prematch/profile/name_text.hpp"

namespace game {

namespace detail_result_final_scene {
// Ends in a slash because start() appends the stored icon name directly.
constexpr const char* kAvatarPath = "BGs_Folder/IconsAvatar/";
constexpr Vec3 kGemFlyWin{-2.54f, -4.31f, 0};
constexpr Vec3 kGemFlyLoss{-0.05f, -4.19f, 0};

/// UTF-16 units of one code point starting with byte `lead`, and its UTF-8 length.
std::pair<int, size_t> unitsOf(unsigned char lead) {
    if (lead < 0x80) return {1, 1};
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >> 4 is
    // 0xE, so three.
    if ((lead >> 5) == 0x6) return {1, 2};
    if ((lead >> 4) == 0xE) return {1, 3};
    // Four-byte characters lie beyond the 16-bit range and take a surrogate pair, hence two units:
    // 0xF0 >> 3 is 0x1E.
    if ((lead >> 3) == 0x1E) return {2, 4};
    return {1, 1}; // a stray byte counts as one unit
}
std::string numberText(float v) { return engine::shortestText(v); }
} // namespace detail_result_final_scene

std::string ResultFinal_Scene::shortName(const std::string& utf8) {
    namespace d = detail_result_final_scene;
    int units = 0;
    size_t cut = 0; // bytes of the longest prefix of at most 8 units
    for (size_t i = 0; i < utf8.size();) {
        auto [u, len] = d::unitsOf(static_cast<unsigned char>(utf8[i]));
        // A character broken off at the end of the text claims more bytes than remain; the clamp
        // keeps cut and i within the string.
        len = std::min(len, utf8.size() - i);
        // units only grows, so once a character passes 8 units no later one can move cut. With 7
        // letters and then an emoji, cut stays at 7 and the emoji is not split.
        if (units + u <= 8) cut = i + len;
        units += u;
        i += len;
    }
    // A 9-letter name such as "Christina" becomes "Christin...". A name of 11 units or more comes
    // back whole; plateName cuts the ones over kPlateUnits before calling this.
    if (units == 9 || units == 10) return utf8.substr(0, cut) + "...";
    return utf8;
}

std::string ResultFinal_Scene::plateName(const std::string& stored) {
    // Printable characters only: control bytes and broken UTF-8 are dropped.
    std::string name;
    name_text::append(name, stored, std::numeric_limits<int>::max());
    // Tested first because shortName would leave such a name whole. Of 13 letters the plate shows
    // 8 and the dots, while 11 or 12 letters fall through and stay complete.
    if (name_text::units(name) > kPlateUnits) return name.substr(0, cutAfter(name, 8)) + "...";
    return shortName(name);
}

size_t ResultFinal_Scene::cutAfter(const std::string& utf8, int units) {
    namespace d = detail_result_final_scene;
    int have = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        auto [u, len] = d::unitsOf(static_cast<unsigned char>(utf8[i]));
        // Stops before a character that would pass the limit, so the result can fall one unit
        // short but never lands inside a character.
        if (have + u > units) break;
        have += u;
        i += std::min(len, utf8.size() - i);
    }
    return i;
}

float ResultFinal_Scene::parseScore(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it finds no number.
    if (end == text.c_str()) return 0;
    while (*end == ' ') ++end;
    // Only spaces may follow the number: "12 " gives 12, "12a" gives 0.
    return *end == '\0' ? v : 0;
}

// The enumerator's value is the child index (Win is 0, Key is 2), so ResultSound and the children
// of SoundsObject must keep the same order.
void ResultFinal_Scene::sound(ResultSound s) const { engine().playAudio(child(SoundsObject, static_cast<size_t>(s))); }

void ResultFinal_Scene::start() {
    namespace d = detail_result_final_scene;
    engine().multiTouch = false;
    log("RewardList " + std::to_string(RewardList.size()));

    // Runs once per stored profile: StartVal becomes 1 and the key count starts at 0. Later visits
    // skip it, so collected keys carry over.
    if (prefs().getInt(keys::StartVal) == 0) {
        prefs().setInt(keys::StartVal, 1);
        prefs().setInt(keys::KeyVal, 0);
    }

    const int count = static_cast<int>(RewardList.size());
    // Shuffles in place by swapping entry i with one drawn from i onwards; StartIndex is the
    // swap's spare string. It relies on range() never returning count, which would index past the
    // end.
    for (int i = 0; i < count; ++i) {
        StartIndex = RewardList[size_t(i)];
        const int j = random().range(i, count);
        RewardList[size_t(i)] = RewardList[size_t(j)];
        RewardList[size_t(j)] = StartIndex;
    }
    // Comes after the shuffle, since chest i simply takes reward i.
    if (TreasurePanel) {
        // A chest without a reward has nothing to pay: it is not offered.
        for (size_t i = 0; i < TreasurePanel->childCount(); ++i) {
            Object* chest = child(TreasurePanel, i);
            if (i < RewardList.size()) {
                setText(child(chest, 2), RewardList[i]);
                ++offered_;
            } else {
                hide(chest);
            }
        }
    }
    // Needs the final offered_: with nine chests filled, roomPayments() is 3 and the hint reads
    // "Tap three chests".
    showChestHint(roomPayments());

    const int held = prefs().getInt(keys::KeyVal);
    log(std::to_string(held));
    if (held > 0) log("1");
    if (held > 1) log("2");
    if (held == 3) log("3");
    showKeyBar();

    Gems(engine()).showOnCounters();

    setText(User1Score, gm().Char1_Score);
    setText(User2Score, gm().Char2_Score);
    log(gm().Char1_Score);
    log(gm().Char2_Score);

    auto& res = engine().resources();
    engine::setSprite(child(Char1Avatar, 0), res.loadByPath(std::string(d::kAvatarPath) + prefs().getString(keys::UserIcon)));
    engine::setSprite(child(Char2Avatar, 0), res.loadByPath(std::string(d::kAvatarPath) + prefs().getString(keys::RandomCharIcon)));

    setText(Char2Name, gm().RandomChar_Name);
    setText(UserName, plateName(prefs().getString(keys::InputName)));

    // The outcome is decided on numbers, because as text "10" would sort before "9". Both must be
    // set before isWin() and isLoss() are asked.
    Char1Score = parseScore(gm().Char1_Score);
    Char2Score = parseScore(gm().Char2_Score);
    log(d::numberText(Char1Score));
    log(d::numberText(Char2Score));

    // On a tie neither branch runs, so the banner, GemFly and "Val" keep what the scene gave them
    // and no result sound plays. Two unreadable scores both parse as 0 and count as a tie.
    if (isWin()) {
        moveLocal(GemFly, d::kGemFlyWin, 0);
        sound(ResultSound::Win);
        engine::setSprite(ResultText, res.loadByPath("BGs_Folder/Png/Win"));
        log("Char1Win");
        // The layout check requires this animator to start disabled, so "Val" is in place before
        // it first plays.
        if (WinScrAniamtor && WinScrAniamtor->animator()) WinScrAniamtor->animator()->setInt("Val", 1);
    } else if (isLoss()) {
        moveLocal(GemFly, d::kGemFlyLoss, 0);
        sound(ResultSound::Loss);
        engine::setSprite(ResultText, res.loadByPath("BGs_Folder/Png/Loss"));
        log("Char2Win");
        if (WinScrAniamtor && WinScrAniamtor->animator()) WinScrAniamtor->animator()->setInt("Val", 0);
    }
    setText(Char2Name, gm().RandomChar_Name);
    startSequence(Dim_Wait());
}

void ResultFinal_Scene::update(float) {
    if (helper && val == 2) {
        // Lowered before the call; val may stay at 2, and the next frame must not repeat the step.
        helper = false;
        log("Reached");
        funCompleted();
    }
    // The room ends with its last payment: three, or every chest it could
    // offer, so too short a reward list never leaves the player waiting.
    if (helperKey && BoxNo >= roomPayments()) {
        // BoxNo still meets the limit on later frames, so the flag is what keeps the room from
        // closing again.
        helperKey = false;
        log("end key's");
        CloseChestRoom();
    }
}

void ResultFinal_Scene::funCompleted() { show(CloseBtn); }

Sequence ResultFinal_Scene::HomeBtn() {
    // The flag is raised before the wait, so a second press during the 0.15 seconds does nothing.
    if (homing_) co_return;
    homing_ = true;
    sound(ResultSound::Home);
    co_await wait(0.15);
    sound(ResultSound::Curtain);
    // No scene is loaded here: the curtain's animation calls CurtainClosed at its end.
    if (Curtain && Curtain->animator()) Curtain->animator()->enabled = true;
}

void ResultFinal_Scene::CurtainClosed() {
    if (leaving_) return;
    leaving_ = true;
    // Names the destination before the loading scene, which is the one actually loaded, takes
    // over.
    gm().Scene_Name = std::string(scenes::Selection);
    loadScene(std::string(scenes::Loading));
}

void ResultFinal_Scene::showKeySlot(int slot, bool filled) const {
    // A negative slot would turn into a huge index once cast to size_t.
    if (slot < 0 || slot > 2) return;
    engine::setActive(child(KeyBar, size_t(slot)), filled);
    // Each slot's empty mark sits three children further on: filling slot 1 shows child 1 and
    // hides child 4.
    engine::setActive(child(KeyBar, size_t(slot) + 3), !filled);
}

void ResultFinal_Scene::showKeyBar() const {
    const int held = prefs().getInt(keys::KeyVal);
    // With 2 keys held, slots 0 and 1 are filled and slot 2 is empty; a count above 3 just fills
    // all three.
    for (int slot = 0; slot < 3; ++slot) showKeySlot(slot, slot < held);
}

void ResultFinal_Scene::showChestHint(int left) const {
    static constexpr const char* kLeft[] = {"", "Tap one chest", "Tap two chests", "Tap three chests"};
    // Counts above 3 use the last entry, and index 0 is not reached because left is positive here.
    if (left > 0) setText(ChestHint, kLeft[left < 3 ? left : 3]);
    else setText(ChestHint, offered_ >= 3 ? "All three chests are open" : "All the chests are open");
}

void ResultFinal_Scene::checkLayout(std::vector<std::string>& problems) const {
    // Problems are collected rather than stopping at the first, so one run lists them all.
    auto need = [&](bool ok, const std::string& what) { if (!ok) problems.push_back(what); };
    need(engine::spriteOf(ResultText) != nullptr, "ResultText has no sprite renderer");
    need(engine::textOf(User1Score) && engine::textOf(User2Score), "User1Score and User2Score need texts");
    need(engine::textOf(UserName) && engine::textOf(Char2Name), "UserName and Char2Name need texts");
    need(engine::spriteOf(child(Char1Avatar, 0)) && engine::spriteOf(child(Char2Avatar, 0)),
         "Char1Avatar and Char2Avatar need a sprite renderer on child 0");
    need(WinScrAniamtor && WinScrAniamtor->animator() && !WinScrAniamtor->animator()->enabled,
         "WinScrAniamtor needs an animator that starts disabled");
    need(engine::particlesOf(ChestParticles) && engine::particlesOf(ParticleTB) && engine::particlesOf(GemFly),
         "ChestParticles, ParticleTB and GemFly need particle systems");
    need(child(GemsBar, 0) && engine::textOf(child(GemsBar, 1)), "GemsBar needs the icon at child 0 and a text at child 1");
    // Six, because showKeySlot reaches up to child 2 + 3.
    need(KeyBar && KeyBar->childCount() >= 6, "KeyBar needs six children (three slots, three empty marks)");
    need(engine::buttonOf(child(DiamondWin, 1)) && engine::textOf(diamondAmount()),
         "DiamondWin needs its collect button at child 1 and the amount text at #0/#0/#3");
    need(engine::buttonOf(child(KeyWin, 1)) && child(KeyWin, 2), "KeyWin needs its collect button at child 1 and child 2");
    // HomeBtn starts the curtain by enabling its animator; one enabled from the beginning would
    // play without the button.
    need(Curtain && Curtain->animator() && !Curtain->animator()->enabled, "Curtain needs an animator that starts disabled");
    need(engine::buttonOf(Home_btn) && engine::buttonOf(CloseBtn) && engine::buttonOf(Arrow),
         "Home_btn, CloseBtn and Arrow need buttons");
    need(WinObject && ChestRoomm && WinKeyMove && ArrrowIn_Dummy, "WinObject, ChestRoomm, WinKeyMove and ArrrowIn_Dummy must be set");
    need(KeysObject && KeysObject->childCount() >= 7 && engine::spriteOf(child(KeysObject, 1)),
         "KeysObject needs seven children, a sprite renderer on child 1");
    need(SoundsObject && SoundsObject->childCount() >= kResultSoundNames.size(),
         "SoundsObject needs " + std::to_string(kResultSoundNames.size()) + " children");
    // Bounded by both lengths, so a short list is reported by its count above and no absent child
    // is read.
    for (size_t i = 0; SoundsObject && i < kResultSoundNames.size() && i < SoundsObject->childCount(); ++i) {
        Object* s = child(SoundsObject, i);
        need(engine::audioOf(s) != nullptr, "SoundsObject child " + std::to_string(i) + " has no audio source");
        need(s->name() == kResultSoundNames[i], "SoundsObject child " + std::to_string(i) + " must be \"" +
                                                   std::string(kResultSoundNames[i]) + "\", not \"" + s->name() + "\"");
    }
    need(TreasurePanel && TreasurePanel->childCount() > 0, "TreasurePanel has no chests");
    // A chest without a reward is hidden, and a room of fewer than three
    // chests could never take three keys.
    if (TreasurePanel && RewardList.size() < TreasurePanel->childCount())
        problems.push_back("RewardList has " + std::to_string(RewardList.size()) + " rewards for " +
                           std::to_string(TreasurePanel->childCount()) + " chests: every chest needs one");
    need(engine::textOf(ChestHint) != nullptr, "ChestHint needs a text");
    for (size_t i = 0; TreasurePanel && i < TreasurePanel->childCount(); ++i) {
        Object* chest = child(TreasurePanel, i);
        Object* btn = child(chest, 0);
        const std::string where = "chest " + std::to_string(i) + ": ";
        need(engine::buttonOf(btn) && btn->animator(), where + "child 0 needs a button and an animator");
        need(child(btn, 4) && child(btn, 5), where + "its button needs children 0 to 5");
        need(child(chest, 1) && engine::textOf(child(chest, 2)) && child(chest, 4), where + "needs children 1, 2 (a text) and 4");
    }
    // Their tweens give local positions that must also be world positions.
    for (Object* o : {WinKeyMove, GemFly, child(KeysObject, 1)}) {
        Object* parent = o ? o->parent() : nullptr;
        // Without a parent, local and world positions are the same, so there is nothing to check.
        if (!parent) continue;
        const Vec3 p = parent->position();
        const float scale = parent->worldMatrix().scaleX();
        // A parent at x 0.5 would carry the win position of GemFly from -2.54 to -2.04 in the
        // world.
        if (std::abs(p.x) > 1e-3f || std::abs(p.y) > 1e-3f || std::abs(scale - 1) > 1e-3f)
            problems.push_back("the parent of \"" + o->name() + "\" must stand at the world origin with world scale 1");
    }
}

// Looked up on each call and possibly null, so every handler tests it first.
ResultFinal_Scene* Event_Script::screen() const { return engine().findBehaviour<ResultFinal_Scene>(); }

void Event_Script::PlayParticle() {
    if (auto* s = screen()) playParticles(s->ParticleTB);
}

void Event_Script::BtnTrue() {
    auto* s = screen();
    if (!s) return;
    // The two collect buttons are both child 1 of their box, so one loop wakes them whichever box
    // is showing.
    for (Object* box : {s->DiamondWin, s->KeyWin})
        if (auto* b = engine::buttonOf(child(box, 1))) {
            b->enabled = true;
            b->interactable = true;
        }
}

void Event_Script::treasueSound() {
    if (auto* s = screen()) s->sound(ResultSound::Treasure);
}

void Event_Script::RewardSound() {
    if (auto* s = screen()) s->sound(ResultSound::Reward);
}

void ClipTweens::Play(std::string id) { playTweens(id); }

} // namespace game
