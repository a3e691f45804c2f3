/*
 * Shows the kept looks as a grid of thumbnails and one of them large, with deleting and saving as
 * a picture. The grid is built once at start, from a template, and each copy is named after its
 * look's id; presses and deletions find their way back through that name. While the large view is
 * open, shown_ holds the id that Delete, DeleteYes and SaveImage work on, and 0 means none.
 * LooksButton stores the scene to return to before it loads the gallery, and Back reads it.
 */
#include "game/results/looks/look_gallery.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/log.hpp"
#include "engine/services/picture_export.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/look_record.hpp"
#include "game/core/scenes.hpp"
#include "game/presentation/wheel_over.hpp"

namespace game {

namespace detail_look_gallery {

using engine::Object;

constexpr std::string_view kPlaceholder = "LookPlaceholder";

/// Letters and digits kept, anything else a dash (no two in a row).
std::string slug(std::string_view text) {
    // A separator is added only after a kept character and a trailing one is removed, so "Party &
    // Fun!" gives "party-fun". Bytes outside ASCII count as separators too, and text without
    // letters or digits gives an empty string.
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += char(c);
        else if (c >= 'A' && c <= 'Z') out += char(c - 'A' + 'a');
        else if (!out.empty() && out.back() != '-') out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out;
}

/// "Dress_Party_03" reads "Dress Party 03".
std::string itemTitle(std::string name) {
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

/// "2026-12-30T10:40:38" reads "30 Dec 2026, 10:40"; anything else as it is.
std::string dateTitle(const std::string& iso) {
    const auto t = engine::DateTime::parseIso(iso);
    if (!t) return iso;
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The fixed columns make the cuts below valid. "2026-03-05T09:07:00" has month 3 and a zero at
    // position 8, so it reads "5 Mar 2026, 09:07".
    const std::string s = t->toIso(); // normalised: YYYY-MM-DDTHH:MM:SS
    const int month = std::stoi(s.substr(5, 2));
    const std::string day = s[8] == '0' ? s.substr(9, 1) : s.substr(8, 2);
    return day + " " + kMonths[std::clamp(month, 1, 12) - 1] + " " + s.substr(0, 4) + ", " + s.substr(11, 5);
}

void setImage(Object* o, engine::Sprite s) {
    if (auto* im = engine::imageOf(o)) im->sprite = s;
}

/// A path inside the home folder reads "~/...", so the notice stays on one line.
std::string shortPath(const std::filesystem::path& p) {
    const std::string s = p.string();
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        std::string h = home;
        while (h.size() > 1 && h.back() == '/') h.pop_back();
        // The character after the home folder must be a slash, so with the home folder "/home/me"
        // the path "/home/media/a.png" stays whole, while "/home/me/a.png" becomes "~/a.png".
        // Trailing slashes were removed from the home folder first, or this test would miss.
        if (s.size() > h.size() && s.compare(0, h.size(), h) == 0 && s[h.size()] == '/') return "~" + s.substr(h.size());
    }
    return s;
}

std::string_view badge(const std::string& outcome) {
    if (outcome == "win") return "WIN";
    if (outcome == "loss") return "LOSS";
    if (outcome == "draw") return "DRAW";
    return "";
}

} // namespace detail_look_gallery

// One string shared by the button and the gallery. Being static, it outlives the scene change
// between them; it starts as the main menu, for a gallery opened without the button.
std::string& LookGallery::returnScene() {
    static std::string scene(scenes::MainMenu);
    return scene;
}

// Empty parts are left out and each part is cut to 40 characters. A win taken on
// "2026-12-30T10:40:38" in a mode titled "Night Out" gives
// "runway-look-2026-12-30-night-out-win.png". Without a date the id is added, so undated looks of
// the same mode still get different names.
std::string savedPictureName(const engine::Look& look) {
    namespace d = detail_look_gallery;
    std::string date = d::slug(look.takenAt.substr(0, std::min<size_t>(look.takenAt.size(), 10)));
    std::string name = "runway-look";
    for (const std::string& part : {date, d::slug(modeTitle(look.mode)), d::slug(look.outcome)})
        if (!part.empty()) name += "-" + part.substr(0, 40);
    if (date.empty()) name += "-" + std::to_string(look.id);
    return name + ".png";
}

// Returns exactly three lines in a fixed order, which Thumb reads by index. A win by 210 to 180
// with 550 gems gives "Won 210 to 180  |  550 gems" as the second; an outcome other than "win" or
// "loss" reads as a draw.
std::vector<std::string> lookFacts(const engine::Look& look) {
    namespace d = detail_look_gallery;
    std::string title(modeTitle(look.mode));
    if (!look.theme.empty()) title += " (" + look.theme + ")";
    if (!look.takenAt.empty()) title += "  |  " + d::dateTitle(look.takenAt);
    const std::string score = std::to_string(look.playerTotal) + " to " + std::to_string(look.rivalTotal);
    std::string result = look.outcome == "win" ? "Won " + score : look.outcome == "loss" ? "Lost " + score : "Draw " + score;
    result += "  |  " + std::to_string(look.gems) + " gems";
    std::string items = "Wore: ";
    for (size_t i = 0; i < look.items.size(); ++i) items += (i ? ", " : "") + d::itemTitle(look.items[i]);
    if (look.items.empty()) items += "-";
    return {title, result, items};
}

void LookGallery::start() {
    hide(detail);
    hide(question);
    hide(notice);
    build();
}

// Clears the list of ids but not the thumbnails already in the grid, so it expects a grid that
// holds only the template.
void LookGallery::build() {
    thumbs_.clear();
    if (!grid || !thumbTemplate) return;
    hide(thumbTemplate);
    const auto& looks = prefs().looks();
    for (auto it = looks.rbegin(); it != looks.rend(); ++it) { // newest first
        Object* thumb = engine().instantiate(thumbTemplate, thumbTemplate->position(), grid);
        if (!thumb) continue;
        // This name is the link from a thumbnail to its look: Thumb and DeleteYes compare against
        // the same "Look" plus id, so all three must change together.
        thumb->setName("Look" + std::to_string(it->id));
        detail_look_gallery::setImage(thumb, pictureOf(*it));
        setText(child(thumb, 1), std::string(detail_look_gallery::badge(it->outcome)));
        show(thumb);
        thumbs_.push_back(it->id);
    }
    if (auto* sv = (scroll ? scroll->scrollView() : nullptr)) sv->vertical = 1; // the newest row at the top
    showCount();
}

void LookGallery::showCount() {
    const size_t n = thumbs_.size();
    setText(countText, n == 1 ? "1 look" : std::to_string(n) + " looks");
    engine::setActive(emptyText, n == 0);
}

// A missing folder, a picture name without a path and a file that does not load all end in the
// placeholder, so the thumbnail still appears and its look can be opened or deleted.
engine::Sprite LookGallery::pictureOf(const engine::Look& look) {
    engine::Sprite placeholder = engine().resources().sprite(detail_look_gallery::kPlaceholder);
    const engine::LookFolder* folder = prefs().lookFolder();
    const auto file = folder ? folder->pathOf(look.picture) : std::nullopt;
    engine::Sprite s = file ? engine().resources().fileSprite(*file) : nullptr;
    if (!s) {
        engine().log().writeOnce("looks: look " + std::to_string(look.id) + " has no readable picture (" +
                                 (look.picture.empty() ? std::string("none kept") : look.picture) +
                                 "); showing the placeholder");
        return placeholder;
    }
    return s;
}

void LookGallery::update(float) {
    // The mouse wheel over the grid scrolls it a row a notch.
    auto* sv = (scroll ? scroll->scrollView() : nullptr);
    auto* g = grid ? grid->get<engine::GridLayout>() : nullptr;
    auto* rt = grid ? grid->get<engine::RectTransform>() : nullptr;
    if (!sv || !g || !rt) return;
    const float notches = wheelOver(engine(), scroll, sv->viewport);
    const float span = rt->size.y - sv->viewport.y;
    // When the content fits the viewport there is nothing to scroll, and leaving here also keeps
    // the division below from a zero span.
    if (notches == 0 || span <= 0) return;
    // Ends the glide of an earlier flick, which would otherwise keep moving the grid against the
    // wheel.
    sv->velocity = {0, 0};
    // The position runs from 0 at the bottom to 1 at the top, so a row's height is divided by the
    // scrollable height. With content of 1000, a viewport of 600 and rows of 180 plus 20 spacing,
    // one notch moves it by 200 / 400 = 0.5.
    sv->vertical = std::clamp(sv->vertical + notches * (g->cellSize.y + g->spacing.y) / span, 0.f, 1.f);
}

// Works from the current selection and accepts only direct children of the grid. The name is
// matched against thumbs_ instead of being parsed, so an object with an unexpected name gives id
// 0.
void LookGallery::Thumb() {
    if (detail && detail->activeSelf()) return; // one look at a time
    Object* pressed = engine().selected();
    if (!pressed || pressed->parent() != grid) return;
    const int64_t id = [&]() -> int64_t {
        const std::string& name = pressed->name();
        for (int64_t look : thumbs_)
            if (name == "Look" + std::to_string(look)) return look;
        return 0;
    }();
    const engine::Look* look = prefs().look(id);
    if (!look) return;
    playSound("Button_Sound");
    // The id is kept, not the pointer, so later actions look the look up again and notice when it
    // is gone.
    shown_ = id;
    detail_look_gallery::setImage(detailPicture, pictureOf(*look));
    const std::vector<std::string> facts = lookFacts(*look);
    setText(detailTitle, facts[0]);
    setText(detailScore, facts[1]);
    setText(detailItems, facts[2]);
    show(detail);
}

void LookGallery::CloseDetail() {
    playSound("Button_Sound");
    noticeTimer_.stop();
    hide(notice); // it spoke of this look
    hide(question);
    hide(detail);
    shown_ = 0;
}

// Only asks; the look is removed in DeleteYes.
void LookGallery::Delete() {
    if (!shown_) return;
    playSound("Button_Sound");
    show(question);
}

void LookGallery::DeleteNo() {
    playSound("Button_Sound");
    hide(question);
}

void LookGallery::DeleteYes() {
    playSound("Button_Sound");
    hide(question);
    if (!shown_) return;
    // Taking the id and clearing shown_ in one step means a repeated press finds 0 and removes
    // nothing more.
    const int64_t id = std::exchange(shown_, 0);
    hide(detail);
    // If the look could not be removed, its thumbnail and the count stay as they are.
    if (!prefs().removeLook(id)) return;
    // The conditional yields a temporary vector, so the loop walks a copy of the child list while
    // thumbnails are destroyed.
    for (Object* thumb : grid ? grid->children() : std::vector<Object*>{})
        if (thumb != thumbTemplate && thumb->name() == "Look" + std::to_string(id)) engine().destroy(thumb);
    std::erase(thumbs_, id);
    showCount();
}

void LookGallery::SaveImage() {
    const engine::Look* look = prefs().look(shown_);
    if (!look) return;
    playSound("Button_Sound");
    const engine::LookFolder* folder = prefs().lookFolder();
    const auto file = folder ? folder->pathOf(look->picture) : std::nullopt;
    engine::PictureExport* out = engine().pictures();
    // The file is loaded as a test before exporting, so a look shown with the placeholder gets a
    // notice and no export is tried.
    if (!file || !engine().resources().fileSprite(*file)) {
        say("This look has no picture to save");
        return;
    }
    if (!out) {
        say("Pictures cannot be saved in this build");
        return;
    }
    std::string error;
    const auto saved = out->save(*file, savedPictureName(*look), &error);
    say(saved ? "Saved to " + detail_look_gallery::shortPath(*saved) : "Could not save the picture: " + error);
}

void LookGallery::say(std::string line) {
    setText(notice, std::move(line));
    show(notice);
    // Without this stop the countdown of an earlier notice would hide the new one too soon: with
    // 3.5 seconds per notice, a second one shown after 3 seconds would vanish after half a second.
    noticeTimer_.stop();
    noticeTimer_ = startSequence(hideNotice());
}

Sequence LookGallery::hideNotice() {
    co_await wait(noticeSeconds);
    hide(notice);
}

Sequence LookGallery::Back() {
    playSound("Button_Sound");
    co_await wait(0.2);
    loadScene(returnScene());
}

Sequence LooksButton::Open() {
    engine().playAudio(findFirst({"Button_Sound", "HomeSound"}));
    co_await wait(0.2);
    // Only the screens the gallery may return to; anything else goes home.
    const bool known = returnTo == scenes::MainMenu || returnTo == scenes::Selection;
    // Must be set before the load below, since the gallery reads it when Back is pressed.
    LookGallery::returnScene() = known ? returnTo : std::string(scenes::MainMenu);
    loadScene(std::string(scenes::Looks));
}

// Collects every problem instead of stopping at the first. The template has to be a child of the
// grid, and its image, button and badge text are checked because each thumbnail is a copy of it.
void LookGallery::checkLayout(std::vector<std::string>& problems) const {
    if (!(scroll ? scroll->scrollView() : nullptr)) problems.push_back("scroll has no scroll view");
    if (!grid || !grid->get<engine::GridLayout>()) problems.push_back("grid has no grid layout");
    if (!thumbTemplate || thumbTemplate->parent() != grid) problems.push_back("thumbTemplate is not a child of grid");
    else {
        if (!engine::buttonOf(thumbTemplate) || !engine::imageOf(thumbTemplate))
            problems.push_back("thumbTemplate needs an image and a button");
        if (!engine::textOf(child(thumbTemplate, 1))) problems.push_back("thumbTemplate's child 1 (its badge) has no text");
    }
    for (auto [o, what] : {std::pair{detailTitle, "detailTitle"}, std::pair{detailScore, "detailScore"},
                           std::pair{detailItems, "detailItems"}, std::pair{countText, "countText"},
                           std::pair{notice, "notice"}})
        if (!engine::textOf(o)) problems.push_back(std::string(what) + " has no text");
    if (!engine::imageOf(detailPicture)) problems.push_back("detailPicture has no image");
}

// Binds fields and press handlers to the names they are looked up by, and hands over checkLayout
// as the type's check. A new field or handler needs an entry here to be reachable by name.
void registerLookGallery(engine::Registry& registry) {
    using T = LookGallery;
    registry.type<T>("LookGallery")
        .field("scroll", &T::scroll)
        .field("grid", &T::grid)
        .field("thumbTemplate", &T::thumbTemplate)
        .field("countText", &T::countText)
        .field("emptyText", &T::emptyText)
        .field("detail", &T::detail)
        .field("detailPicture", &T::detailPicture)
        .field("detailTitle", &T::detailTitle)
        .field("detailScore", &T::detailScore)
        .field("detailItems", &T::detailItems)
        .field("question", &T::question)
        .field("notice", &T::notice)
        .field("noticeSeconds", &T::noticeSeconds)
        .handler("Thumb", &T::Thumb)
        .handler("CloseDetail", &T::CloseDetail)
        .handler("Delete", &T::Delete)
        .handler("DeleteYes", &T::DeleteYes)
        .handler("DeleteNo", &T::DeleteNo)
        .handler("SaveImage", &T::SaveImage)
        .handler("Back", &T::Back)
        .needs({"Button_Sound"})
        .check(&T::checkLayout);
    // The two sounds are the same pair Open searches, so either one is enough.
    registry.type<LooksButton>("LooksButton")
        .field("returnTo", &LooksButton::returnTo)
        .handler("Open", &LooksButton::Open)
        .needsOneOf({"Button_Sound", "HomeSound"});
}

} // namespace game
