#include "game/studio/makeup_studio.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/drawlist.hpp"
#include "engine/registry.hpp"
#include "engine/services/ads.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/core/number_text.hpp"
#include "game/studio/bowl_mixing_animation.hpp"
#include "game/studio/bridal_panels.hpp"
#include "game/presentation/drag.hpp"
#include "game/studio/final_scene.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_makeup_studio {

// The panels a purchase or a video flashes: hidden in the scene, so found by path.
constexpr std::string_view kNotEnoughGems = "/Canvas/NotEnoughGems";
constexpr std::string_view kNoVideo = "/Canvas/NoVideo";

float distance2d(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// Whether a stamp of `radius` (world units) centred at p lies wholly on the
/// face: inside the ellipse of `fraction` of the object's visual size about
/// its centre (not the shoulders, the ears or the mirror round its sprite),
/// and below `top` of its half-height (not on the towel over the hair).
bool onFace(Object* o, Vec3 p, float fraction, float top, float radius) {
    if (!o || fraction <= 0) return false;
    const Vec3 l = o->worldMatrix().applyInverse(p);
    const engine::Vec2 size = engine::visualSize(*o);
    const float scale = o->worldMatrix().scaleX();
    if (size.x <= 0 || size.y <= 0 || scale <= 0) return false;
    const float r = std::max(0.f, radius) / scale;
    const float a = size.x / 2 * fraction - r, b = size.y / 2 * fraction - r;
    if (a <= 0 || b <= 0 || l.y + r > size.y / 2 * top) return false;
    const float x = l.x / a, y = l.y / b;
    return x * x + y * y <= 1;
}

/// Half the drawn width of the stamp, in world units.
float stampRadius(Object* stamp) {
    if (!stamp) return 0;
    return engine::visualSize(*stamp).x / 2 * stamp->worldMatrix().scaleX();
}

} // namespace detail_makeup_studio

void MakeupStudio::awake() {
    // Before the bridal panels read their keys at start.
    gm().ThemeName = std::string(kStudioTheme);
}

BowlMixingAnimation* MakeupStudio::mixer() const { return Mixer ? Mixer->behaviour<BowlMixingAnimation>() : nullptr; }
FinalScene* MakeupStudio::stamper() const { return Masks ? Masks->behaviour<FinalScene>() : nullptr; }

void MakeupStudio::start() {
    engine().multiTouch = false;
    Gems(engine()).showOnCounters();
    setText(Hint, "Hold the spoon in the bowl to mix");
    if (auto* d = Spoon ? Spoon->behaviour<Drag>() : nullptr) {
        spoonMove_ = d->subscribeMove([this] { spoonMoved(); });
        // Letting go pauses the mix; it goes on from the frame reached.
        spoonUp_ = d->subscribeUp([this] {
            if (auto* m = mixer()) m->StopAnimation();
        });
    }
    if (auto* d = Brush ? Brush->behaviour<Drag>() : nullptr) {
        brushDown_ = d->subscribeDown([this] { stroking_ = false; });
        brushMove_ = d->subscribeMove([this] { brushMoved(); });
    }
}

void MakeupStudio::spoonMoved() {
    auto* m = mixer();
    if (!m || !Bowl) return;
    if (detail_makeup_studio::distance2d(Spoon->position(), Bowl->position()) <= bowlRadius) m->StartAnimation();
    else m->StopAnimation();
}

void MakeupStudio::update(float) {
    auto* m = mixer();
    if (sent_ || !m || !m->complete() || !Spoon || !Brush) return;
    sent_ = true;
    m->CompleteAnimation(Spoon->name(), Brush->name(), brushInX, brushInY, moveDuration);
    setText(Hint, "Now paint the mask on with the brush");
}

void MakeupStudio::brushMoved() {
    auto* fs = stamper();
    if (!fs || !Brush) return;
    const Vec3 b = Brush->position();
    const Vec3 tip{b.x + tipX, b.y + tipY, 0};
    const float radius = detail_makeup_studio::stampRadius(find("DepthMask"));
    if (!detail_makeup_studio::onFace(Face, tip, faceArea, faceTop, radius)) return;
    // One stamp per stretch of stroke, not one per pointer event.
    if (stroking_ && detail_makeup_studio::distance2d(tip, lastStamp_) < stampDistance) return;
    stroking_ = true;
    lastStamp_ = tip;
    fs->AddMask(tip.x, tip.y);
    ++masks_;
    if (masks_ == 1) setText(Hint, "Lovely! Paint more, or tap back");
}

Sequence MakeupStudio::Back_Btn() {
    playSound("Button_Sound");
    co_await wait(0.2);
    loadScene(std::string(scenes::MainMenu));
}

void MakeupStudio::ChooseMask() {
    playSound("Button_Sound");
    Object* button = engine().selected();
    if (!button || !button->parent() || button->parent() != MaskPanel) return;
    // A locked jar is bought or unlocked by a tap on it, as by its badge.
    if (Object* badge = child(button, 0); badge && badge->activeSelf()) {
        unlockWith(badge);
        return;
    }
    const int i = button->siblingIndex();
    if (i < 0 || static_cast<size_t>(i) >= maskSprites.size()) return;
    if (auto* r = engine::spriteOf(find("DepthMask"))) r->sprite = maskSprites[static_cast<size_t>(i)];
    showJarColour(static_cast<size_t>(i));
    for (Object* b : MaskPanel->children()) engine::setLocalScale(b, {1, 1, 1});
    engine::setLocalScale(button, {1.12f, 1.12f, 1});
}

void MakeupStudio::showJarColour(size_t jar) {
    // The brush's tip and the mix in the bowl take the chosen jar's colour.
    if (jar < brushSprites.size()) engine::setSprite(Brush, brushSprites[jar]);
    auto* m = mixer();
    const size_t frames = m ? m->animArray.size() : 0;
    if (!m || frames == 0 || mixSprites.size() < (jar + 1) * frames) return;
    for (size_t k = 0; k < frames; ++k) m->animArray[k] = mixSprites[jar * frames + k];
    // The frame on show changes colour too.
    if (m->counterOfLimit > 0)
        if (auto* r = engine::spriteOf(find(m->NameOfSprite))) r->sprite = m->animArray[size_t(m->counterOfLimit - 1)];
}

void MakeupStudio::unlock(Object* button, std::string key) {
    prefs().setInt(key, 1);
    unlockBridalButton(button);
}

void MakeupStudio::UnlockMask() {
    playSound("Button_Sound");
    unlockWith(engine().selected());
}

void MakeupStudio::unlockWith(Object* badge) {
    Object* button = badge ? badge->parent() : nullptr;
    if (!button || button->parent() != MaskPanel) return;
    const std::string mode = gm().ThemeName;
    if (badge->tag == "buy") {
        // The price text sits at child 0 of the badge's child 0.
        const engine::Text* label = engine::textOf(child(child(badge, 0), 0));
        const int price = parseAmount(label ? label->text : "");
        if (!Gems(engine()).spend(price)) {
            Gems(engine()).shakeCounters();
            startSequence(flash(detail_makeup_studio::kNotEnoughGems));
            return;
        }
        unlock(button, keys::bridalBoughtKey(button->name(), mode));
    } else if (badge->tag == "reward") {
        if (!ads().rewardedAvailable()) {
            startSequence(flash(detail_makeup_studio::kNoVideo));
            return;
        }
        std::weak_ptr<void> alive = lifetime();
        ads().showRewarded([this, alive, button, mode](bool earned) {
            // An answer after the studio has gone is ignored.
            if (earned && !alive.expired()) unlock(button, keys::bridalVideoKey(button->name(), mode));
        });
    }
}

Sequence MakeupStudio::flash(std::string_view path) {
    // Hidden in the scene, so found by path rather than by name.
    Object* panel = findPath(path);
    show(panel);
    co_await wait(1.2);
    hide(panel);
}

void MakeupStudio::checkLayout(std::vector<std::string>& problems) const {
    for (auto [field, o] : {std::pair{"Spoon", Spoon}, std::pair{"Brush", Brush}})
        if (!o || !o->behaviour<Drag>()) problems.push_back(std::string(field) + " carries no Drag");
    if (!mixer()) problems.push_back("Mixer carries no BowlMixingAnimation");
    if (!stamper()) problems.push_back("Masks carries no FinalScene");
    if (!Bowl || !Face) problems.push_back("Bowl or Face is not set");
    if (!MaskPanel) problems.push_back("MaskPanel is not set");
    else if (MaskPanel->childCount() > maskSprites.size())
        problems.push_back("MaskPanel has more buttons than maskSprites");
    if (!brushSprites.empty() && brushSprites.size() != maskSprites.size())
        problems.push_back("brushSprites has " + std::to_string(brushSprites.size()) + " sprites for " +
                           std::to_string(maskSprites.size()) + " masks");
    if (auto* m = mixer(); m && !mixSprites.empty() && mixSprites.size() != maskSprites.size() * m->animArray.size())
        problems.push_back("mixSprites has " + std::to_string(mixSprites.size()) + " sprites: the mixer's " +
                           std::to_string(m->animArray.size()) + " frames for each of " +
                           std::to_string(maskSprites.size()) + " masks");
}

void registerMakeupStudio(engine::Registry& registry) {
    using T = MakeupStudio;
    registry.type<T>("MakeupStudio")
        .field("Spoon", &T::Spoon)
        .field("Brush", &T::Brush)
        .field("Bowl", &T::Bowl)
        .field("Face", &T::Face)
        .field("Mixer", &T::Mixer)
        .field("Masks", &T::Masks)
        .field("Hint", &T::Hint)
        .field("MaskPanel", &T::MaskPanel)
        .field("maskSprites", &T::maskSprites)
        .field("brushSprites", &T::brushSprites)
        .field("mixSprites", &T::mixSprites)
        .field("faceTop", &T::faceTop)
        .field("bowlRadius", &T::bowlRadius)
        .field("stampDistance", &T::stampDistance)
        .field("faceArea", &T::faceArea)
        .field("tipX", &T::tipX)
        .field("tipY", &T::tipY)
        .field("brushInX", &T::brushInX)
        .field("brushInY", &T::brushInY)
        .field("moveDuration", &T::moveDuration)
        .handler("Back_Btn", &T::Back_Btn)
        .handler("ChooseMask", &T::ChooseMask)
        .handler("UnlockMask", &T::UnlockMask)
        .needs({"Button_Sound", "DepthMask", std::string(detail_makeup_studio::kNotEnoughGems),
                std::string(detail_makeup_studio::kNoVideo)})
        .check(&T::checkLayout);
}

} // namespace game
