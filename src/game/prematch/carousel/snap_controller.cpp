/*
 * Lays out a list of equally sized cells, works out the content position that centres each one,
 * and moves the content between those positions. The awake step must come first, because it sets
 * the cell size, gap, content length and snap points that the rest relies on. Each frame, update
 * takes wheel and pointer input, decides which character is current, resizes and shades it and its
 * neighbours, and then advances a running glide. Buttons, arrows and wheel share one path that
 * sets a target and a short lock. Positions are read and written through one pair of methods that
 * hides whether a scroll view is present.
 */
#include "game/prematch/carousel/snap_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/registry.hpp"
#include "game/presentation/wheel_over.hpp"

namespace game {

namespace detail_snap_controller {
/// The per-frame fraction `f` tuned for 60 frames a second, for a frame of `dt`.
float frameFactor(float f, float dt) {
    // For f = 0.2 a frame of 1/60 s gives 0.2 and one of 1/30 s gives 1 - 0.8 * 0.8 = 0.36, the
    // same as two short frames, so the glide takes equally long at either rate.
    f = std::clamp(f, 0.f, 1.f);
    // Without this, f = 1 with dt = 0 would give 1 - pow(0, 0) = 0 and not move at all.
    if (f >= 1) return 1;
    return 1 - std::pow(1 - f, 60 * dt);
}
} // namespace detail_snap_controller

// Null unless the parent's scroll view has this very object as its content. The position methods
// then work from the local position alone.
engine::ScrollView* SnapController::scroll() const {
    Object* parent = object()->parent();
    auto* sv = parent ? parent->scrollView() : nullptr;
    return sv && sv->content == object() ? sv : nullptr;
}

void SnapController::awake() {
    currentCharacter = 0;
    lerping_ = false;
    buttonPressed_ = false;
    auto* grid = object()->get<engine::GridLayout>();
    engine::ScrollView* sv = scroll();

    // A grid that already has a cell size wins over the fields; otherwise the fields fill the
    // grid. Either way both agree afterwards, and the viewport and snap points below use the
    // fields.
    if (grid) {
        if (grid->cellSize.x == 0 && grid->cellSize.y == 0) grid->cellSize = {cellSizeX, cellSizeY};
        else { cellSizeX = grid->cellSize.x; cellSizeY = grid->cellSize.y; }
    }
    if (Object* parent = object()->parent())
        if (auto* rt = parent->get<engine::RectTransform>()) rt->size = {cellSizeX, cellSizeY};
    // The viewport is exactly one cell, so the ends of the scroll range centre the first and last
    // character. Three cells of 100 with gaps of 20 make 340, leaving a range of 240, which is two
    // steps of 120.
    if (sv) sv->viewport = {cellSizeX, cellSizeY};

    if (sv) {
        sv->allowHorizontal = horizontalList;
        sv->allowVertical = !horizontalList;
    }
    if (grid) {
        // A reference into the grid, so the last branch below writes the gap back. A horizontal
        // list with grid spacing {0, 10} and spacing 20 ends with {20, 10}.
        float& along = horizontalList ? grid->spacing.x : grid->spacing.y;
        if (grid->spacing.x == 0 && grid->spacing.y == 0) {
            grid->spacing = horizontalList ? engine::Vec2{spacing, 0} : engine::Vec2{0, spacing};
        } else if (along != 0) {
            spacing = along;
        } else {
            along = spacing; // a zero gap along the axis would disagree with the snap points
        }
        grid->startAxis = horizontalList ? engine::GridLayout::Axis::Vertical : engine::GridLayout::Axis::Horizontal;
        grid->constraint = horizontalList ? engine::GridLayout::Constraint::FixedRowCount
                                          : engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
    }

    const float cell = horizontalList ? cellSizeX : cellSizeY;
    // Half a step from one character to the next. It must follow the grid block, which may have
    // replaced both the cell size and the spacing.
    currentCharCheckTemp_ = (cell + spacing) * 0.5f;
    snapPositions.clear();
    for (Object* c : object()->children()) listOfCharacters.push_back(c);
    count_ = int(object()->childCount());

    const float n = float(count_);
    // An empty list gets length 0; the formula would give minus one gap.
    const float length = count_ > 0 ? cell * n + spacing * (n - 1) : 0;
    auto& rt = object()->get<engine::RectTransform>() ? *object()->get<engine::RectTransform>()
                                                       : object()->add<engine::RectTransform>();
    // Set before the position, since setAxisPosition derives the scroll range from this size.
    rt.size = horizontalList ? engine::Vec2{length, cellSizeY} : engine::Vec2{cellSizeX, length};
    // The content's anchored position; the clamped scroll view takes it back
    // to the nearest end of the list.
    setAxisPosition(horizontalList ? length - 2 * spacing : -(length - 2 * spacing));

    // Snap points descend from the first slot. With cells of 100 and gaps of 20, three characters
    // give 120, 0 and -120.
    for (int k = 0; k < count_; ++k)
        snapPositions.push_back(k == 0 ? length * 0.5f - cell * 0.5f : snapPositions.back() - (cell + spacing));

    const float f = focusedElementScale, u = unfocusedElementsScale;
    for (int i = 0; i < count_; ++i) {
        setScale(i, i == 0 ? f : u);
        if (shadeUnfocusedCharacters && i > 0) setShade(i, shadePercentage);
    }
}

// Gives the content's centre. In the horizontal example with length 340 and viewport 100, a scroll
// value of 0 gives 170 - 50 = 120, the first snap point, and 1 gives -120, the last.
float SnapController::axisPosition() const {
    const engine::Vec2 size = object()->get<engine::RectTransform>() ? object()->get<engine::RectTransform>()->size
                                                                     : engine::Vec2{};
    if (engine::ScrollView* sv = scroll()) {
        if (horizontalList) {
            const float span = std::max(0.f, size.x - sv->viewport.x);
            return size.x / 2 - sv->viewport.x / 2 - sv->horizontal * span;
        }
        const float span = std::max(0.f, size.y - sv->viewport.y);
        // The vertical scroll value is 1 at the top, so the top of the list has the lowest
        // position, -120 in the same example.
        return sv->viewport.y / 2 + (1 - sv->vertical) * span - size.y / 2;
    }
    // The local position is the content's left or top edge, so half the size converts it to the
    // centre.
    const Vec3 lp = object()->localPosition();
    return horizontalList ? lp.x + size.x / 2 : lp.y - size.y / 2;
}

// The inverse of axisPosition. It updates the scroll value and the local position together so that
// they describe the same place, and with a scroll view it clamps to the ends of the list.
void SnapController::setAxisPosition(float pos) {
    const engine::Vec2 size = object()->get<engine::RectTransform>() ? object()->get<engine::RectTransform>()->size
                                                                     : engine::Vec2{};
    Vec3 lp = object()->localPosition();
    if (engine::ScrollView* sv = scroll()) {
        if (horizontalList) {
            const float span = std::max(0.f, size.x - sv->viewport.x);
            // A list no longer than its viewport has no range; skipping it avoids a division by
            // zero and leaves the scroll value as it was.
            if (span > 0) sv->horizontal = std::clamp((size.x / 2 - sv->viewport.x / 2 - pos) / span, 0.f, 1.f);
            lp.x = -sv->viewport.x / 2 - sv->horizontal * span;
        } else {
            const float span = std::max(0.f, size.y - sv->viewport.y);
            if (span > 0) sv->vertical = std::clamp(1 - (pos + size.y / 2 - sv->viewport.y / 2) / span, 0.f, 1.f);
            lp.y = sv->viewport.y / 2 + (1 - sv->vertical) * span;
        }
    } else if (horizontalList) {
        lp.x = pos - size.x / 2;
    } else {
        lp.y = pos + size.y / 2;
    }
    object()->setLocalPosition(lp);
}

Vec3 SnapController::position3() const {
    return horizontalList ? Vec3{axisPosition(), 0, 0} : Vec3{0, axisPosition(), 0};
}

int SnapController::windowOf(float pos) const {
    const float h = currentCharCheckTemp_;
    // Neighbouring windows overlap by one unit so that rounding leaves no gap between them. With
    // snap points 120, 0, -120 and h = 60, slot 0 covers 59 to 180 and slot 1 covers -61 to 60;
    // 59.5 fits both and goes to slot 0.
    for (size_t k = 0; k < snapPositions.size(); ++k)
        if (pos > snapPositions[k] - h - 1 && pos <= snapPositions[k] + h) return int(k);
    return -1;
}

void SnapController::SetCurrentCharacter() {
    const int k = windowOf(axisPosition());
    // Outside all windows the last known character is kept.
    if (k >= 0) currentCharacter = characterOfSlot(k);
}

void SnapController::SetLerpPositionToClosestSnapPoint() {
    const int k = windowOf(axisPosition());
    if (k < 0) return;
    const float s = snapPositions[size_t(k)];
    newLerpPosition = horizontalList ? Vec3{s, 0, 0} : Vec3{0, s, 0};
    lerping_ = true;
    currentCharacter = characterOfSlot(k);
}

bool SnapController::navigate(engine::NavKey k) {
    const engine::NavStep s = engine::navStep(k);
    // The y step is flipped for a vertical list, where later characters lie further down. A step
    // across the list gives 0 and is left alone.
    const int step = horizontalList ? s.x : -s.y;
    if (step == 0) return k == engine::NavKey::Enter; // nothing to press on the list itself
    if (count_ >= 2) {
        if (step > 0) ForwardButtonPressed();
        else BackwardButtonPressed();
    }
    // True even at the ends of the list, where the button method does nothing.
    return true;
}

void SnapController::update(float dt) {
    if (count_ < 2) return;
    engine::Engine& e = engine();
    // The wheel over the viewport steps like the buttons (turned towards the user: forward).
    if (engine::ScrollView* sv = scroll()) {
        const float notches = wheelOver(e, object()->parent(), sv->viewport);
        if (notches < 0) ForwardButtonPressed();
        else if (notches > 0) BackwardButtonPressed();
    }
    // While the pointer is down the target follows the content, so a running glide ends where it
    // is and does not pull against the finger. The button lock keeps a press from cancelling the
    // step it has just started.
    if ((e.pointerPressedThisFrame() || e.pointerHeld()) && !buttonPressed_) {
        holdingRect_ = true;
        SetCurrentCharacter();
        newLerpPosition = position3();
    }
    if (e.pointerReleasedThisFrame()) holdingRect_ = false;

    if (lerping_ || holdingRect_) {
        // During a glide the current character is the one being passed, not the target. Stepping
        // from 120 to 0, it falls back to the old character until the position reaches 59.
        SetCurrentCharacter();
    } else {
        engine::ScrollView* sv = scroll();
        const float v = sv ? (horizontalList ? sv->velocity.x : sv->velocity.y) : 0;
        // A list moving at 100 units a second or more is left to run on; a slower one is caught.
        // At rest this restarts a glide that finishes in the same frame.
        if (std::abs(v) < 100) SetLerpPositionToClosestSnapPoint();
        else SetCurrentCharacter();
    }
    scaleAndShade();
    glide(dt);
}

void SnapController::scaleAndShade() {
    const int cc = std::clamp(currentCharacter, 0, count_ - 1);
    const float d = 2 * currentCharCheckTemp_;
    if (std::abs(d) <= 0) return;
    // Vertical slots run opposite to characters, and the snap points are symmetric about 0.
    // Negating the position therefore lets them be indexed by character: character 0 rests at
    // -120, which becomes 120, the first entry.
    const float c = horizontalList ? axisPosition() : -axisPosition();
    const float s = snapPositions[size_t(cc)];
    const float f = focusedElementScale, u = unfocusedElementsScale, p = shadePercentage;
    // With step 120, scales 1 and 0.8 and the content 30 units off centre towards the previous
    // character, the distances are 90, 30 and 150. The scales become 0.85 for the previous, 0.95
    // for the current and, floored, 0.8 for the next.
    auto apply = [&](int index, float dist) {
        // Floored so that a far neighbour never grows or brightens again.
        const float scale = std::max(u, f - dist * (f - u) / std::abs(d));
        setScale(index, scale);
        if (!shadeUnfocusedCharacters) return;
        setShade(index, p == u ? scale : std::max(p, 1 - (1 - p) * dist / std::abs(d)));
    };
    if (cc > 0) apply(cc - 1, std::abs(s - c + d));
    apply(cc, std::abs(s - c));
    if (cc < count_ - 1) apply(cc + 1, std::abs(s - c - d));
}

void SnapController::glide(float dt) {
    if (!lerping_) return;
    const float axis = horizontalList ? newLerpPosition.x : newLerpPosition.y;
    const float now = axisPosition();
    const float t = detail_snap_controller::frameFactor(lerpingSpeed, dt);
    setAxisPosition(now + (axis - now) * t);
    // Each step covers only a fraction of what is left, so the last unit is closed by placing the
    // content exactly on the target.
    if (std::abs(axisPosition() - axis) >= 1) return;
    setAxisPosition(axis);
    if (engine::ScrollView* sv = scroll()) sv->velocity = {0, 0};
    lerping_ = false;
    // scaleAndShade touches only the current character and its neighbours, so those left behind by
    // a fast move are put back to the resting look here.
    for (int i = 0; i < count_; ++i)
        if (i != currentCharacter) {
            setScale(i, unfocusedElementsScale);
            if (shadeUnfocusedCharacters) setShade(i, shadePercentage);
        }
    if (currentCharacter != restedOn_) {
        // Recorded before the signal, so a listener that asks for another move finds this rest
        // already counted. The initial -1 makes the first completed glide emit even for character
        // 0.
        restedOn_ = currentCharacter;
        restedOn.emit(currentCharacter);
    }
}

void SnapController::setScale(int index, float scale) {
    if (index < 0 || size_t(index) >= listOfCharacters.size()) return;
    engine::setLocalScale(listOfCharacters[size_t(index)], {scale, scale, 1});
}

void SnapController::setShade(int index, float b) {
    // Missing shade images are skipped, so the list still works with fewer images than characters.
    if (index < 0 || size_t(index) >= shadeImages.size()) return;
    if (auto* img = engine::imageOf(shadeImages[size_t(index)])) img->color = {b, b, b, img->color.a};
}

void SnapController::jumpTo(int index) {
    if (count_ < 1) return;
    currentCharacter = std::clamp(index, 0, count_ - 1);
    setAxisPosition(snapPositions[size_t(slotOfCharacter(currentCharacter))]);
    // Marks the character as already rested on, so a jump does not emit restedOn when the content
    // settles there.
    restedOn_ = currentCharacter;
    for (int i = 0; i < count_; ++i) {
        setScale(i, i == currentCharacter ? focusedElementScale : unfocusedElementsScale);
        if (shadeUnfocusedCharacters) setShade(i, i == currentCharacter ? 1.f : shadePercentage);
    }
}

void SnapController::BackwardButtonPressed() {
    // The lock makes the wheel, which may report notches on successive frames, move one character
    // at a time.
    if (currentCharacter == 0 || buttonPressed_ || count_ < 2) return;
    buttonPressed_ = true;
    --currentCharacter;
    const Vec3 now = position3();
    const float s = snapPositions[size_t(slotOfCharacter(currentCharacter))];
    newLerpPosition = horizontalList ? Vec3{s, now.y, 0} : Vec3{now.x, s, 0};
    lerping_ = true;
    startSequence(ButtonPressed());
}

void SnapController::ForwardButtonPressed() {
    if (currentCharacter >= count_ - 1 || buttonPressed_ || count_ < 2) return;
    buttonPressed_ = true;
    ++currentCharacter;
    const Vec3 now = position3();
    const float s = snapPositions[size_t(slotOfCharacter(currentCharacter))];
    newLerpPosition = horizontalList ? Vec3{s, now.y, 0} : Vec3{now.x, s, 0};
    lerping_ = true;
    startSequence(ButtonPressed());
}

Sequence SnapController::ButtonPressed() {
    // At the default speed of 0.2 and 60 frames a second, a step of 120 units is within 1 unit
    // after 22 frames, about 0.37 s, so the lock outlasts it.
    co_await wait(0.4);
    buttonPressed_ = false;
}

void SnapController::SetButtonActive(Object* button) {
    if (auto* img = engine::imageOf(child(button, 0))) img->color = {1, 1, 1, 1};
    if (auto* b = engine::buttonOf(button)) b->interactable = true;
}

void SnapController::SetButtonInactive(Object* button) {
    if (auto* img = engine::imageOf(child(button, 0))) img->color = {1, 1, 1, 0.3f};
    if (auto* b = engine::buttonOf(button)) b->interactable = false;
}

void SnapController::checkLayout(std::vector<std::string>& problems) const {
    if (!object()->get<engine::GridLayout>()) problems.push_back("the carousel's content has no grid layout");
    if (!scroll()) problems.push_back("the carousel's parent has no scroll view showing it");
    const size_t n = object()->childCount();
    if (n < 2) problems.push_back("the carousel has fewer than two characters");
    if (shadeUnfocusedCharacters && shadeImages.size() < n)
        problems.push_back("fewer shade images than characters");
}

void registerSnapController(engine::Registry& registry) {
    using T = SnapController;
    registry.type<T>("SnapController")
        .field("snapPositions", &T::snapPositions)
        .field("cellSizeX", &T::cellSizeX)
        .field("cellSizeY", &T::cellSizeY)
        .field("spacing", &T::spacing)
        .field("lerpingSpeed", &T::lerpingSpeed)
        .field("focusedElementScale", &T::focusedElementScale)
        .field("unfocusedElementsScale", &T::unfocusedElementsScale)
        .field("listOfCharacters", &T::listOfCharacters)
        .field("horizontalList", &T::horizontalList)
        .field("currentCharacter", &T::currentCharacter)
        .field("shadeUnfocusedCharacters", &T::shadeUnfocusedCharacters)
        .field("shadePercentage", &T::shadePercentage)
        .field("shadeImages", &T::shadeImages)
        .field("soundButton", &T::soundButton)
        .handler("BackwardButtonPressed", &T::BackwardButtonPressed)
        .handler("ForwardButtonPressed", &T::ForwardButtonPressed)
        .handler("SetButtonActive", &T::SetButtonActive, {"button"})
        .handler("SetButtonInactive", &T::SetButtonInactive, {"button"})
        .check(&T::checkLayout);
}

} // namespace game
