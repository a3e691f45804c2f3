#include "app/check_scenes.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/check_screen_layout.hpp"
#include "app/hooks.hpp"
#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "engine/text_layout.hpp"

namespace app {

namespace detail_check_scenes {

bool holds(const engine::Scene& scene, const std::string& name) {
    if (!name.empty() && name[0] == '/') return scene.findPath(name) != nullptr;
    const auto* objects = scene.named(name);
    return objects && !objects->empty();
}

/// One problem per name a behaviour's fields give it to look up that the scene does not hold.
void checkNamingFields(const engine::Behaviour& b, const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const engine::FieldInfo& f : b.type()->fields) {
        if (!f.namesObject) continue;
        const engine::Value v = f.get(b);
        const std::string* name = v.get<std::string>();
        if (name && !name->empty() && !holds(scene, *name))
            problems.push_back("looks up \"" + *name + "\" (its field " + f.name + "), which the scene lacks");
    }
}

/// One problem per scene binding on `o` whose argument names an object the scene does not hold.
void checkNamingArgs(const engine::Object& o, const engine::Scene& scene, std::vector<std::string>& problems) {
    auto check = [&](const engine::Binding& bd) {
        if (!bd.handler) return;
        for (size_t i = 0; i < bd.handler->params.size() && i < bd.args.size(); ++i) {
            if (!bd.handler->params[i].namesObject) continue;
            const std::string* name = bd.args[i].get<std::string>();
            if (name && !holds(scene, *name))
                problems.push_back("a call of " + bd.behaviour + "." + bd.handler->name + " looks up \"" + *name +
                                   "\", which the scene lacks");
        }
    };
    if (const engine::Button* button = o.button())
        for (const engine::Binding& bd : button->onClick) check(bd);
    if (const engine::Animator* an = o.animator())
        for (const engine::AnimationClip& clip : an->clips)
            for (const auto& ev : clip.events) check(ev.binding);
}

/// One problem per name the behaviour looks up that the scene does not hold.
void checkNeeds(const engine::TypeInfo& type, const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const engine::NameNeed& need : type.needs) {
        if (!need.appliesTo(scene.name())) continue;
        bool found = false;
        for (const std::string& n : need.anyOf) found = found || holds(scene, n);
        if (found) continue;
        std::string names;
        for (size_t i = 0; i < need.anyOf.size(); ++i)
            names += (i ? " or \"" : "\"") + need.anyOf[i] + "\"";
        problems.push_back("looks up " + names + ", which the scene lacks");
    }
}

/// Pixels per world unit in a window of the canvas's own size (1080 x 1920),
/// where a canvas pixel is a screen pixel.
constexpr float kReferencePixelsPerUnit = 1920.f / 20.f;

std::string whole(float v) { return std::to_string(int(std::lround(v))); }

/// A text with a box must fit it as the window lays it out: no word cut for
/// want of width, and its lines within the box's height. A text without a box
/// that sits inside its parent's drawn box (an image or sprite) must stay in it.
void checkTextFits(const engine::Object& o, engine::TextMetrics& metrics, std::vector<std::string>& problems) {
    const engine::Text* tx = o.text();
    if (!tx || tx->text.empty() || tx->fontSize <= 0) return;
    // Measured at the size it shows at in a canvas-sized window; a text that
    // starts scaled away is measured at a stand-in size (the ratio is what counts).
    int px = int(std::lround(tx->fontSize * o.worldMatrix().scaleY() * kReferencePixelsPerUnit));
    if (px < 6) px = 48;
    const float unitsPerPx = tx->fontSize / float(px);
    const engine::TextMeasure measure = metrics.measure(px, tx->bold);
    if (!measure) return;
    const float skip = metrics.lineSkip(px, tx->bold);
    std::vector<engine::TextLine> lines;
    // Ink of the last line is about one font size tall; the line gaps above it count in full.
    auto blockHeight = [&] { return (float(lines.size() - 1) * skip + float(px)) * unitsPerPx; };

    if (const auto* rt = o.get<engine::RectTransform>(); rt && rt->size.x > 0) {
        engine::layoutText(tx->text, std::max(1.f, std::floor(rt->size.x / unitsPerPx)), measure, lines);
        for (const engine::TextLine& l : lines)
            if (l.brokenWord) {
                const size_t end = tx->text.find_first_of(" \n", l.begin);
                const std::string word =
                    tx->text.substr(l.begin, end == std::string::npos ? std::string::npos : end - l.begin);
                problems.push_back("text \"" + word + "\" is wider than its box (" + whole(rt->size.x) +
                                   " wide at size " + whole(tx->fontSize) + ")");
                return;
            }
        if (rt->size.y <= 0 || lines.empty()) return;
        if (blockHeight() > rt->size.y + unitsPerPx)
            problems.push_back("text takes " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
                               " of " + whole(blockHeight()) + " in a box " + whole(rt->size.y) + " tall");
        return;
    }

    const engine::Object* parent = o.parent();
    if (!parent || !(parent->image() || parent->spriteRenderer())) return;
    const engine::Vec2 box = engine::visualSize(*parent);
    const engine::Vec3 pos = o.localPosition();
    // A text beside its parent (a caption by an icon) is not inside its box.
    if (box.x <= 0 || box.y <= 0 || std::abs(pos.x) > box.x / 2 || std::abs(pos.y) > box.y / 2) return;
    engine::layoutText(tx->text, 0, measure, lines);
    float widthPx = 0;
    for (const engine::TextLine& l : lines) widthPx = std::max(widthPx, l.width);
    const engine::Vec3 scale = o.localScale();
    const float w = widthPx * unitsPerPx * std::abs(scale.x), h = blockHeight() * std::abs(scale.y);
    const float x0 = tx->align == engine::Text::Align::Left    ? pos.x
                     : tx->align == engine::Text::Align::Right ? pos.x - w
                                                               : pos.x - w / 2;
    const float slackX = box.x * 0.02f, slackY = box.y * 0.02f;
    if (x0 < -box.x / 2 - slackX || x0 + w > box.x / 2 + slackX)
        problems.push_back("text is " + whole(w) + " wide and runs past the sides of " +
                           parent->name() + " (" + whole(box.x) + " wide)");
    else if (pos.y - h / 2 < -box.y / 2 - slackY || pos.y + h / 2 > box.y / 2 + slackY)
        problems.push_back("text runs past the top or bottom of " + parent->name());
}

} // namespace detail_check_scenes

SceneCheck checkScenes(engine::Registry& registry, engine::Resources& resources, engine::TextMetrics* metrics) {
    SceneCheck result;
    // A private engine with its built-in services: nothing here reaches the
    // player's store or the real adverts.
    engine::Engine scratch(registry, resources);
    engine::SceneLoader loader(registry, resources);
    for (const std::string& name : loader.sceneNames()) {
        ++result.scenes;
        const std::string file = (loader.scenesDir() / (name + ".json")).string();
        engine::Scene scene(&scratch, name);
        std::string error;
        if (!loader.build(scratch, name, scene, error)) {
            result.faults.push_back(error);
        } else {
            scene.forEach([&](engine::Object* o) {
                if (metrics) {
                    std::vector<std::string> problems;
                    detail_check_scenes::checkTextFits(*o, *metrics, problems);
                    for (const auto& p : problems) result.faults.push_back(file + ": " + o->path() + ": " + p);
                }
                {
                    std::vector<std::string> problems;
                    detail_check_scenes::checkNamingArgs(*o, scene, problems);
                    for (const auto& p : problems) result.faults.push_back(file + ": " + o->path() + ": " + p);
                }
                for (const auto& b : o->behaviours()) {
                    const engine::TypeInfo* type = b->type();
                    if (!type) continue;
                    std::vector<std::string> problems;
                    detail_check_scenes::checkNeeds(*type, scene, problems);
                    detail_check_scenes::checkNamingFields(*b, scene, problems);
                    if (type->check) type->check(*b, problems);
                    for (const auto& p : problems)
                        result.faults.push_back(file + ": " + o->path() + ": " + type->name + ": " + p);
                }
            });
            std::vector<LayoutFault> layout;
            checkScreenLayout(scene, layout);
            for (const LayoutFault& f : layout) result.faults.push_back(file + ": " + f.path + ": " + f.what);
        }
        // The loader may have started tweens and sounds on the scene's objects:
        // forget them before the scene goes.
        scratch.tweens().killScene(&scene);
        scratch.takeAudioEvents();
    }
    return result;
}

int runCheckScenes(engine::Registry& registry, engine::Resources& resources, std::ostream& out) {
    const TextMetricsHook fonts = textMetricsHook();
    const SceneCheck r = checkScenes(registry, resources, fonts ? fonts() : nullptr);
    for (const auto& f : r.faults) out << f << '\n';
    out << "check-scenes: " << r.scenes << (r.scenes == 1 ? " scene" : " scenes") << " in "
        << (resources.assetsDir() / "scenes").string() << ", "
        << (r.faults.empty() ? std::string("no faults") : std::to_string(r.faults.size()) + (r.faults.size() == 1 ? " fault" : " faults"))
        << '\n';
    return r.faults.empty() ? 0 : 1;
}

} // namespace app
