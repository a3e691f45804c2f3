#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; struct ScrollView; }

namespace game {

/// A pager over the children of its object, driven by a scroll view's
/// normalised position (the "scrollbar"): on release it settles on the page
/// nearest to the release point; a page button jumps to its page. The page
/// in focus grows towards its focus scale, the others shrink.
class PagerBase : public GameBehaviour {
public:
    Object* scrollbar = nullptr; ///< carries the scroll view whose position is the list position

    void update(float dt) override;
    /// Left and right (up and down) step the pages as the wheel does.
    bool focusable() const override { return true; }
    bool navigate(engine::NavKey k) override;
    /// A page button: its place among its siblings is the page it jumps to.
    void WhichBtnClicked(Object* btn);

    float scrollPos() const { return scroll_pos_; }
    bool jumping() const { return runIt_; }
    int jumpPage() const { return btnNumber_; }
    /// The scrollbar's value (0..1), or 0 without one.
    float value() const;
    /// The page whose open window holds `at` (-1: none, or fewer than two pages).
    int pageAt(float at) const;
    void checkLayout(std::vector<std::string>& problems) const;

protected:
    /// Focus scales and colours of the page `selected` (the others follow).
    virtual void highlight(int selected, float step) = 0;
    /// A tenth of the way per frame at 60 frames a second, for a frame of `dt`.
    static float tenth(float dt);
    static void scaleTowards(Object* o, float target, float step);

private:
    void setValue(float v);
    void jumpStep(float distance, float dt);

    float scroll_pos_ = 0;
    std::vector<float> pos_;
    bool runIt_ = false;
    float time_ = 0;
    Object* takeTheBtn_ = nullptr;
    int btnNumber_ = 0;
    int keyStep_ = 0; ///< a page step asked for by a key, taken as a wheel notch in the next update
};

/// The pager with page indicators in two colours and a warning line naming
/// the page in focus every frame.
class swipe : public PagerBase {
public:
    std::vector<std::string> colors; ///< "#rrggbb[aa]": [0] out of focus, [1] in focus
    Object* imageContent = nullptr;  ///< child i is the indicator of page i

    void awake() override;
    void checkLayout(std::vector<std::string>& problems) const;

protected:
    void highlight(int selected, float step) override;

private:
    std::vector<engine::Color> parsed_;
};

/// The plain pager: no indicators, focus scale 0.6 and 0.5 for the others.
class swipeScript : public PagerBase {
protected:
    void highlight(int selected, float step) override;
};

/// "#rrggbb" or "#rrggbbaa" to a colour; false when it is neither.
bool parseColor(std::string_view text, engine::Color& out);

void registerSwipe(engine::Registry& registry);
void registerSwipeScript(engine::Registry& registry);

} // namespace game
