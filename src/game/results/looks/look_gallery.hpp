#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/store/look.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// "My looks": the kept looks as a grid of thumbnails, newest first, in a
/// scroll view (drag, flick or mouse wheel). A tap opens the look large with
/// its facts; from there it can be deleted (after a question) or saved as an
/// image, with a one-line notice saying where. Back returns to the screen
/// named by the button that opened the gallery (LooksButton).
class LookGallery : public GameBehaviour {
public:
    Object* scroll = nullptr;        ///< the scroll view
    Object* grid = nullptr;          ///< its content: a grid of thumbnails
    Object* thumbTemplate = nullptr; ///< an inactive thumbnail, copied per look
    Object* countText = nullptr;
    Object* emptyText = nullptr;     ///< shown when no look is kept
    Object* detail = nullptr;        ///< the large view
    Object* detailPicture = nullptr;
    Object* detailTitle = nullptr;
    Object* detailScore = nullptr;
    Object* detailItems = nullptr;
    Object* question = nullptr;      ///< "delete this look?"
    Object* notice = nullptr;        ///< the one-line notice
    float noticeSeconds = 3.5f;

    void start() override;
    void update(float dt) override;

    /// A thumbnail was pressed (the current selection): opens its look.
    void Thumb();
    void CloseDetail();
    void Delete();
    void DeleteYes();
    void DeleteNo();
    void SaveImage();
    Sequence Back();

    /// The look shown large (0: none).
    int64_t shownLook() const { return shown_; }
    /// The look each thumbnail shows, in grid order.
    const std::vector<int64_t>& thumbLooks() const { return thumbs_; }

    void checkLayout(std::vector<std::string>& problems) const;

    /// Where Back goes; set by the button that opens the gallery.
    static std::string& returnScene();

private:
    void build();
    void showCount();
    engine::Sprite pictureOf(const engine::Look& look);
    void say(std::string line);
    Sequence hideNotice();

    std::vector<int64_t> thumbs_;
    int64_t shown_ = 0;
    engine::SequenceHandle noticeTimer_;
};

/// The menu's and the result screen's button to the gallery.
class LooksButton : public GameBehaviour {
public:
    std::string returnTo = "MainMenu"; ///< the gallery's Back goes there (MainMenu or Selection)
    Sequence Open();
};

/// The file name a saved look gets: "runway-look-<date>-<mode>-<outcome>.png",
/// letters, digits and dashes only.
std::string savedPictureName(const engine::Look& look);
/// The look's facts as the large view shows them: title, score line, items.
std::vector<std::string> lookFacts(const engine::Look& look);

void registerLookGallery(engine::Registry& registry);

} // namespace game
