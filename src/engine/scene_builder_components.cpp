// The builder's readers of the component keys and of scene tweens.
#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene_builder.hpp"
#include "engine/scene_host.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {
namespace detail_loader {

// A key that is absent leaves the value SpriteRenderer was constructed with, because each
// assignment sits behind present(). Most readers below work this way; the ones that supply their
// own default for a missing key are canvas, group, mesh and parts of animator. allowKeys comes
// before add, so the keys are checked before the object gains the component.
void Builder::spriteRenderer(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "sprite", {"sprite", "color", "flipX", "order", "enabled"});
    auto& r = o.add<SpriteRenderer>();
    if (auto x = v["sprite"]; x.present()) r.sprite = sprite(x, where);
    if (auto x = v["color"]; x.present()) r.color = color(x, where);
    if (auto x = v["flipX"]; x.present()) r.flipX = boolean(x, where, "flipX");
    // The bounds are those of a signed 16-bit number, and the "order" keys of text, canvas and
    // particles use the same pair. Keep the four alike if the range ever changes.
    if (auto x = v["order"]; x.present()) r.sortingOrder = integer(x, where, "order", -32768, 32767);
    if (auto x = v["enabled"]; x.present()) r.enabled = boolean(x, where, "enabled");
}

// Plain values are read first and "align" last, since it needs a word translated into an enum
// value.
void Builder::text(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "text", {"text", "size", "color", "align", "bold", "order", "enabled"});
    auto& t = o.add<Text>();
    if (auto x = v["text"]; x.present()) t.text = str(x, where, "text");
    if (auto x = v["size"]; x.present()) t.fontSize = num(x, where, "size");
    if (auto x = v["color"]; x.present()) t.color = color(x, where);
    if (auto x = v["bold"]; x.present()) t.bold = boolean(x, where, "bold");
    if (auto x = v["order"]; x.present()) t.sortingOrder = integer(x, where, "order", -32768, 32767);
    if (auto x = v["enabled"]; x.present()) t.enabled = boolean(x, where, "enabled");
    // The match is exact and case-sensitive: "center" sets Align::Center, while "Center" falls
    // through to fail(). Without the key the alignment stays as Text constructed it.
    if (auto x = v["align"]; x.present()) {
        const std::string a = str(x, where, "align");
        if (a == "left") t.align = Text::Align::Left;
        else if (a == "center") t.align = Text::Align::Center;
        else if (a == "right") t.align = Text::Align::Right;
        else fail(where, "\"align\" must be left, center or right, got \"" + a + "\"");
    }
}

// "sprite" must be read before "crop": the automatic crop is looked up by the name of the sprite
// set a few lines earlier.
void Builder::image(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "image", {"sprite", "color", "fill", "crop", "preserveAspect", "raycast", "enabled"});
    auto& im = o.add<Image>();
    if (auto x = v["sprite"]; x.present()) im.sprite = sprite(x, where);
    if (auto x = v["color"]; x.present()) im.color = color(x, where);
    if (auto x = v["fill"]; x.present()) im.fillAmount = num(x, where, "fill");
    if (auto x = v["preserveAspect"]; x.present()) im.preserveAspect = boolean(x, where, "preserveAspect");
    if (auto x = v["raycast"]; x.present()) im.raycastTarget = boolean(x, where, "raycast");
    if (auto x = v["enabled"]; x.present()) im.enabled = boolean(x, where, "enabled");
    if (const DataNode c = v["crop"]; c.present()) {
        // Two forms are accepted. The word "auto" takes the crop that the resources know for this
        // sprite, and a list such as [8, 8, 48, 48] gives x, y, width and height directly.
        if (c.is_string() && c.text() == "auto") {
            // The following lines dereference im.sprite and then box, so both checks rely on
            // fail() leaving the function by an exception rather than returning.
            if (!im.sprite) fail(where, "\"crop\": \"auto\" needs a sprite");
            auto box = resources_.cropOf(im.sprite->name);
            if (!box) fail(where, "no icon crop known for sprite \"" + im.sprite->name + "\"");
            // Copies as many numbers as box holds, so its length must not exceed that of im.crop,
            // whose first four elements the other branch fills.
            std::copy(box->begin(), box->end(), im.crop);
        } else {
            // The size is checked before the loop because the loop reads elements 0 to 3 without
            // looking again.
            if (!c.is_array() || c.size() != 4) fail(where, "\"crop\" must be [x, y, w, h] or \"auto\"");
            for (int i = 0; i < 4; ++i) im.crop[i] = num(c[size_t(i)], where, "crop");
        }
        // Reached only after one of the two forms has filled im.crop; without a "crop" key the
        // flag keeps its constructed value.
        im.hasCrop = true;
    }
}

// Unlike the guarded readers, this one writes sortingOrder in both cases: a canvas with no "order"
// gets 0 whatever Canvas itself starts with.
void Builder::canvas(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "canvas", {"order"});
    const DataNode order = v["order"];
    o.add<Canvas>().sortingOrder = order.present() ? integer(order, where, "order", -32768, 32767) : 0;
}

// A missing "alpha" is written as 1, so a bare group leaves its factor at one instead of depending
// on the component's initial value.
void Builder::group(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "group", {"alpha"});
    const DataNode alpha = v["alpha"];
    o.add<CanvasGroup>().alpha = alpha.present() ? num(alpha, where, "alpha") : 1.f;
}

// "size" is handed to vec2 with no presence test, so what happens when it is missing is decided
// there and not here.
void Builder::rect(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "rect", {"size"});
    o.add<RectTransform>().size = vec2(v["size"], where, "size");
}

void Builder::collider(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "collider", {"size", "center", "enabled"});
    auto& c = o.add<BoxCollider>();
    // The extra argument gives vec3 {1, 1, 1} as its fallback; "center" is read without one.
    if (auto x = v["size"]; x.present()) c.size = vec3(x, where, "size", {1, 1, 1});
    if (auto x = v["center"]; x.present()) c.center = vec3(x, where, "center");
    if (auto x = v["enabled"]; x.present()) c.enabled = boolean(x, where, "enabled");
}

// A missing "enabled" is written as true, so naming the mesh key is enough to get an enabled
// renderer.
void Builder::mesh(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "mesh", {"enabled"});
    const DataNode enabled = v["enabled"];
    o.add<MeshRenderer>().enabled = enabled.present() ? boolean(enabled, where, "enabled") : true;
}

// Only queues the tweens; buildTween checks and starts them later. Each entry carries the object,
// its path for messages and the tween's data as produced by materialize(), because buildTween
// reads from the entry and no longer from the node passed here. An unknown property or easing is
// therefore reported when the tween is built, not while this list is read.
void Builder::tweenList(Object& o, DataNode v, const std::string& where) {
    if (!v.is_array()) fail(where, "\"tweens\" must be a list");
    v.forEachElement([&](DataNode t) { tweens_.push_back({&o, where, t.materialize()}); });
}

void Builder::button(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "button", {"interactable", "enabled", "onClick"});
    auto& b = o.add<Button>();
    if (auto x = v["interactable"]; x.present()) b.interactable = boolean(x, where, "interactable");
    if (auto x = v["enabled"]; x.present()) b.enabled = boolean(x, where, "enabled");
    if (const DataNode clicks = v["onClick"]; clicks.present()) {
        if (!clicks.is_array()) fail(where, "\"onClick\" must be a list");
        // Bindings are appended in file order. The template walks onClick in that same order to
        // number and restore the references inside, so the sequence matters beyond the click
        // itself.
        clicks.forEachElement([&](DataNode bj) { b.onClick.push_back(binding(bj, o, where)); });
    }
}

// Everything but "content" is stored at once; "content" refers to another object and has to wait.
void Builder::scroll(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "scroll", {"h", "v", "horizontal", "vertical", "content", "viewport"});
    auto& s = o.add<ScrollView>();
    if (auto x = v["h"]; x.present()) s.horizontal = num(x, where, "h");
    if (auto x = v["v"]; x.present()) s.vertical = num(x, where, "v");
    if (auto x = v["horizontal"]; x.present()) s.allowHorizontal = boolean(x, where, "horizontal");
    if (auto x = v["vertical"]; x.present()) s.allowVertical = boolean(x, where, "vertical");
    if (auto x = v["viewport"]; x.present()) s.viewport = vec2(x, where, "viewport");
    if (auto x = v["content"]; x.present()) {
        Object* self = &o;
        // The content is given as a string and put in refs_ together with a setter, to be called
        // once the object it refers to is known. The setter captures the Object pointer and asks
        // for scrollView() when it runs, so it does not depend on the reference s staying valid,
        // but the object itself must still exist and still have its ScrollView.
        refs_.push_back({&o, where, str(x, where, "content"), [self](Object* c) { self->scrollView()->content = c; }});
    }
}

// Both enum keys accept only the exact words listed and end in fail() for anything else; leaving
// them out keeps the values GridLayout was constructed with.
void Builder::grid(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "grid", {"cell", "spacing", "startAxis", "constraint", "count"});
    auto& g = o.add<GridLayout>();
    if (auto x = v["cell"]; x.present()) g.cellSize = vec2(x, where, "cell");
    if (auto x = v["spacing"]; x.present()) g.spacing = vec2(x, where, "spacing");
    if (auto x = v["count"]; x.present()) g.constraintCount = integer(x, where, "count", 0, 10000);
    if (auto x = v["startAxis"]; x.present()) {
        const std::string a = str(x, where, "startAxis");
        if (a == "horizontal") g.startAxis = GridLayout::Axis::Horizontal;
        else if (a == "vertical") g.startAxis = GridLayout::Axis::Vertical;
        else fail(where, "\"startAxis\" must be horizontal or vertical");
    }
    if (auto x = v["constraint"]; x.present()) {
        const std::string c = str(x, where, "constraint");
        if (c == "flexible") g.constraint = GridLayout::Constraint::Flexible;
        else if (c == "fixedColumnCount") g.constraint = GridLayout::Constraint::FixedColumnCount;
        else if (c == "fixedRowCount") g.constraint = GridLayout::Constraint::FixedRowCount;
        else fail(where, "\"constraint\" must be flexible, fixedColumnCount or fixedRowCount");
    }
    // A grid ends up with a RectTransform even if none was asked for. The test keeps one that is
    // already there, along with its size, from being added a second time.
    if (!o.get<RectTransform>()) o.add<RectTransform>();
}

void Builder::audio(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "audio", {"clip", "loop", "playOnAwake", "ignorePause", "volume", "length"});
    auto& a = o.add<AudioSource>();
    if (auto x = v["clip"]; x.present()) a.clip = str(x, where, "clip");
    if (auto x = v["loop"]; x.present()) a.loop = boolean(x, where, "loop");
    if (auto x = v["playOnAwake"]; x.present()) a.playOnAwake = boolean(x, where, "playOnAwake");
    if (auto x = v["ignorePause"]; x.present()) a.ignoreListenerPause = boolean(x, where, "ignorePause");
    if (auto x = v["volume"]; x.present()) a.volume = num(x, where, "volume");
    if (auto x = v["length"]; x.present()) a.clipLength = num(x, where, "length");
    // Tests the component and not the key, so the constructed value of playOnAwake counts when the
    // key is missing. The object is only noted here; the loader hands the noted objects to the
    // host after the whole scene has been built, and the template keeps them as object numbers.
    if (a.playOnAwake) record_.playOnAwake.push_back(&o);
}

void Builder::particles(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "particles", {"sprite", "color", "duration", "loop", "rate", "burst", "lifetime", "speed",
                                      "spread", "direction", "gravity", "size", "max", "order", "playing"});
    auto& p = o.add<ParticleSystem>();
    if (auto x = v["sprite"]; x.present()) p.sprite = sprite(x, where);
    if (auto x = v["color"]; x.present()) p.color = color(x, where);
    if (auto x = v["duration"]; x.present()) p.duration = num(x, where, "duration");
    if (auto x = v["loop"]; x.present()) p.loop = boolean(x, where, "loop");
    if (auto x = v["rate"]; x.present()) p.rate = num(x, where, "rate");
    // "burst" and "max" are bounded separately, each from 0 to 100000; the two are not compared
    // with each other.
    if (auto x = v["burst"]; x.present()) p.burst = integer(x, where, "burst", 0, 100000);
    if (auto x = v["lifetime"]; x.present()) p.lifetime = num(x, where, "lifetime");
    if (auto x = v["speed"]; x.present()) p.speed = num(x, where, "speed");
    if (auto x = v["spread"]; x.present()) p.spreadDeg = num(x, where, "spread");
    if (auto x = v["direction"]; x.present()) p.directionDeg = num(x, where, "direction");
    if (auto x = v["gravity"]; x.present()) p.gravity = num(x, where, "gravity");
    if (auto x = v["size"]; x.present()) p.size = num(x, where, "size");
    if (auto x = v["max"]; x.present()) p.maxParticles = integer(x, where, "max", 0, 100000);
    if (auto x = v["order"]; x.present()) p.sortingOrder = integer(x, where, "order", -32768, 32767);
    if (auto x = v["playing"]; x.present()) p.playing = boolean(x, where, "playing");
    // The seed comes from the object's path, so the same path gives the same seed throughout one
    // run of the program, while different paths usually give different ones. The cast keeps the
    // low 32 bits of the hash. std::hash does not promise equal results between runs or standard
    // libraries, so do not store or compare seeds across them.
    p.seed = static_cast<uint32_t>(std::hash<std::string>{}(where));
}

// Parameters come first, then clips with their events, and "current" last, because its default
// depends on whether any clip was read.
void Builder::animator(Object& o, DataNode v, const std::string& where) {
    allowKeys(v, where, "animator", {"enabled", "params", "clips", "current"});
    auto& a = o.add<Animator>();
    if (auto x = v["enabled"]; x.present()) a.enabled = boolean(x, where, "enabled");
    if (const DataNode params = v["params"]; params.present()) {
        if (!params.is_object()) fail(where, "\"params\" must be an object");
        // The full range of int is passed as bounds, so a parameter may be any value that setInt
        // can take, negative ones included.
        params.forEachMember([&](const std::string& k, DataNode val) { a.setInt(k, integer(val, where, "params", std::numeric_limits<int>::min(), std::numeric_limits<int>::max())); });
    }
    if (const DataNode clips = v["clips"]; clips.present()) {
        if (!clips.is_array()) fail(where, "\"clips\" must be a list");
        clips.forEachElement([&](DataNode cj) {
            allowKeys(cj, where, "clip", {"name", "length", "loop", "events"});
            AnimationClip c;
            const DataNode cname = cj["name"];
            // Unnamed clips are all called "clip", so two of them in one animator share a name and
            // can be told apart only by their position.
            c.name = cname.present() ? str(cname, where, "name") : "clip";
            if (auto x = cj["length"]; x.present()) c.length = num(x, where, "length");
            if (auto x = cj["loop"]; x.present()) c.loop = boolean(x, where, "loop");
            if (const DataNode events = cj["events"]; events.present()) {
                if (!events.is_array()) fail(where, "\"events\" must be a list");
                events.forEachElement([&](DataNode ej) {
                    allowKeys(ej, where, "event", {"time", "call"});
                    AnimationClip::Event e;
                    const DataNode time = ej["time"];
                    // An event without a time is placed at 0, the start of the clip.
                    e.time = time.present() ? num(time, where, "time") : 0.f;
                    // "call" is passed on without a presence test, leaving a missing one to
                    // binding(), the same function that reads a button's onClick entries.
                    e.binding = binding(ej["call"], o, where);
                    c.events.push_back(std::move(e));
                });
            }
            a.clips.push_back(std::move(c));
        });
    }
    const DataNode current = v["current"];
    // Without the key, an animator with clips starts on the first one, index 0, and one without
    // clips gets -1. With two clips and no "current" the result is 0.
    a.current = current.present() ? integer(current, where, "current", -1, 1000000) : (a.clips.empty() ? -1 : 0);
}

// Turns one queued entry into a TweenSpec, starts it, and keeps the spec for the template. The
// spec is complete before start() is called, so a failed check leaves no half-configured tween
// running.
void Builder::buildTween(const PendingTween& t) {
    // A view over the data held in the entry, so t must outlive every node taken from j.
    const DataNode j(&t.data, nullptr);
    const std::string& where = t.ownerPath;
    allowKeys(j, where, "tween", {"id", "prop", "to", "duration", "delay", "ease", "loops", "loopType", "paused"});
    // Built once, on first use, and shared by all later calls. The file's word and the enum name
    // can differ: "rotation" selects LocalRotation and "fill" selects FillAmount.
    static const std::map<std::string, TweenProp, std::less<>> props = {
        {"position", TweenProp::Position}, {"localPosition", TweenProp::LocalPosition},
        {"positionX", TweenProp::PositionX}, {"positionY", TweenProp::PositionY},
        {"localX", TweenProp::LocalX}, {"localY", TweenProp::LocalY}, {"scale", TweenProp::Scale},
        {"scaleX", TweenProp::ScaleX}, {"scaleY", TweenProp::ScaleY}, {"rotation", TweenProp::LocalRotation},
        {"spriteAlpha", TweenProp::SpriteAlpha}, {"groupAlpha", TweenProp::GroupAlpha},
        {"imageAlpha", TweenProp::ImageAlpha}, {"fill", TweenProp::FillAmount},
        {"scrollH", TweenProp::ScrollH}, {"scrollV", TweenProp::ScrollV}};
    const std::string pname = str(j["prop"], where, "prop");
    auto it = props.find(pname);
    if (it == props.end()) fail(where, "unknown tween property \"" + pname + "\"");
    const DataNode to = j["to"];
    TweenSpec spec;
    spec.target = t.target;
    spec.prop = it->second;
    // A single number goes into x with y and z at 0, so "to": 0.5 becomes {0.5, 0, 0}, which suits
    // one-value properties such as spriteAlpha. Anything else is read as a vector.
    spec.end = to.is_number() ? Vec3{to.get<float>(), 0, 0} : vec3(to, where, "to");
    // "duration" is read without a presence test, unlike the optional "delay" below; both are
    // given the range 0 to 3600.
    spec.duration = numIn(j["duration"], where, "duration", 0, 3600);
    if (auto x = j["delay"]; x.present()) spec.delay = numIn(x, where, "delay", 0, 3600);
    if (auto x = j["ease"]; x.present()) {
        const std::string name = str(x, where, "ease");
        auto e = easeFromName(name);
        // An unknown name yields an empty result, and the next line dereferences it, so fail()
        // must not return.
        if (!e) fail(where, "unknown easing \"" + name + "\"");
        spec.ease = *e;
    }
    // "loopType" is looked at only when "loops" is present, since the two are stored as one pair.
    // "loops": 3 alone gives {3, Restart}; adding "loopType": "yoyo" gives {3, Yoyo}.
    if (auto loops = j["loops"]; loops.present()) {
        LoopType lt = LoopType::Restart;
        if (auto x = j["loopType"]; x.present()) {
            const std::string l = str(x, where, "loopType");
            if (l == "yoyo") lt = LoopType::Yoyo;
            else if (l != "restart") fail(where, "\"loopType\" must be restart or yoyo");
        }
        spec.loops = std::pair{integer(loops, where, "loops", -1, 1000000), lt};
    }
    const DataNode id = j["id"];
    if (id.present()) spec.id = str(id, where, "id");
    // Scene tweens wait for play(id) unless they say otherwise.
    const DataNode paused = j["paused"];
    // An explicit "paused" wins. Otherwise a tween with an id starts paused and one without an id
    // starts running, as nothing could name it later to play it.
    spec.paused = paused.present() ? boolean(paused, where, "paused") : id.present();
    spec.start(host_.sceneTweens());
    // Must follow start(), because the move empties the spec. The recorded copy is what the
    // template later uses to start the same tween on new objects.
    record_.tweens.push_back(std::move(spec));
}

} // namespace detail_loader
} // namespace engine
