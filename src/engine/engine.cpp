/*
 * Runs the frame loop and manages the life of scenes, objects and behaviours. A behaviour is
 * attached to an object, registered in the engine's lists, awakened, started by a later runStarts
 * and then updated while it is live. Destruction has two stages: destroy marks and notifies at
 * once, and flushDestroyed frees the marked behaviours near the end of the frame, after their raw
 * pointers have left the lists. A load requested during a frame waits until after that flush, and
 * it replaces the current scene only once the new one has been built.
 */
#include "engine/engine.hpp"

#include <algorithm>

#include "engine/engine_internals.hpp"
#include "engine/scene_loader.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"

namespace engine {

namespace detail_engine {
/// The recorded lists are for whoever takes them (the headless runner); one
/// that is not taken keeps only the recent past.
template <class T> void keepRecent(std::vector<T>& v) {
    // At 4096 entries the oldest 2048 go, so the caller's push_back makes 2049. Dropping half at
    // once keeps the shifting of the remaining entries rare; trimming one entry would repeat it on
    // every push.
    constexpr size_t kMax = 4096;
    if (v.size() >= kMax) v.erase(v.begin(), v.begin() + long(kMax / 2));
}

// showRewarded drops its callback without calling it, in line with rewardedAvailable answering
// false.
class SilentAds final : public Ads {
public:
    void initialize() override {}
    void showBanner() override {}
    void showMrec() override {}
    void hideMrec() override {}
    void showInterstitial() override {}
    void showAppOpen() override {}
    bool rewardedAvailable() override { return false; }
    void showRewarded(std::function<void(bool)>) override {}
};
class SilentLinks final : public Links {
public:
    bool open(const std::string&) override { return false; }
};
// Every call returns the same moment, so time measured between two calls is zero.
class FixedClock final : public LocalClock {
public:
    DateTime now() override { return DateTime::fromFields(2026, 1, 1, 12, 0, 0); }
};
} // namespace detail_engine

// Held through a pointer, so the addresses that services_ takes from it stay put. It is declared
// before the scenes in Engine and therefore outlives them, which lets onDestroy handlers still use
// a fallback service.
struct Engine::Fallbacks {
    Prefs prefs;
    detail_engine::SilentAds ads;
    detail_engine::SilentLinks links;
    detail_engine::FixedClock clock;
    Random random{0};
    Log log;
    LinkSettings linkSettings;
};

// Services passed in are borrowed, not owned. Each null one is pointed at its fallback, so the
// accessors can dereference without a check; camera and pictures have no fallback and may stay
// null.
Engine::Engine(Registry& registry, Resources& resources, Services services)
    : registry_(registry), resources_(resources), services_(services), fallbacks_(std::make_unique<Fallbacks>()),
      in_(std::make_unique<EngineInternals>()) {
    auto& f = *fallbacks_;
    if (!services_.prefs) services_.prefs = &f.prefs;
    if (!services_.ads) services_.ads = &f.ads;
    if (!services_.links) services_.links = &f.links;
    if (!services_.clock) services_.clock = &f.clock;
    if (!services_.random) services_.random = &f.random;
    if (!services_.log) services_.log = &f.log;
    if (!services_.linkSettings) services_.linkSettings = &f.linkSettings;
    // The default loader stays owned here even after setSceneLoader, which only redirects loader_.
    in_->ownLoader = std::make_unique<SceneLoader>(registry_, resources_);
    loader_ = in_->ownLoader.get();
    persistent_ = std::make_unique<Scene>(this, "DontDestroyOnLoad");
}

// The scenes are torn down by hand because destroying the members alone would skip onDestroy. The
// current scene goes first, so its handlers can still look up persistent objects.
Engine::~Engine() {
    destroySceneNow(scene_);
    destroySceneNow(persistent_);
    in_->graveyard_.clear();
}

// ---------------------------------------------------------------- frame

void Engine::frame(float baseDt) {
    // With timeScale 0.5, a baseDt of 0.02 advances time_ by 0.01. Everything below that takes dt_
    // or time_ sees the scaled value.
    dt_ = baseDt * timeScale;
    time_ += dt_;
    ++frame_;
    scheduler_.setNow(time_, frame_);
    services_.ads->update(time_);
    dispatchInput();           // 1
    // Starts come before updates, so a behaviour started here gets its first update in the same
    // frame.
    runStarts();               // 2
    runUpdates();              // 3
    scheduler_.resumeDue();    // 4
    tweens_.step(dt_);         // 5
    stepComponents(dt_);
    keepFocus();
    flushDestroyed();          // 6
    // Loading here, after the update, sequence and tween steps, means the old scene is not freed
    // while one of them is still walking its behaviours.
    if (in_->loadRequested_) performLoad();
    // Committed last, so preferences written by onDestroy or awake during the load are included.
    services_.prefs->commit(); // 7
}

void Engine::runStarts() {
    if (in_->pendingStart_.empty()) return;
    // Starts may add behaviours; those start next frame. The two lists trade
    // places so neither gives up its storage (no allocation per frame).
    std::vector<Behaviour*>& list = in_->startScratch_;
    list.swap(in_->pendingStart_);
    // Walks by index over a list that start() cannot grow through registerBehaviour, since new
    // entries go to the swapped pendingStart_.
    for (size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (!b || b->destroyed_ || b->started_) continue;
        // A behaviour that is not live keeps its place in the queue and is tried again next frame;
        // it gets no update until it has started.
        if (!b->live()) { in_->pendingStart_.push_back(b); continue; }
        b->started_ = true;
        b->start();
    }
    list.clear();
}

void Engine::runUpdates() {
    // The count is fixed before the loop, so behaviours added by an update wait for the next
    // frame. Indexing, unlike iterators, survives the reallocation such an addition can cause.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->live()) b->update(dt_);
    }
}

// ---------------------------------------------------------------- scenes

void Engine::loadScene(std::string name) {
    // Only the name is stored, so of several requests in one frame the last wins.
    pendingLoad_ = std::move(name);
    in_->loadRequested_ = true;
}

std::vector<LoadRecord> Engine::takeLoads() { return std::exchange(in_->loads_, {}); }

// Every onDestroy runs first, while all objects of the scene still exist; then the engine's
// pointers into the scene are dropped, and only then is it freed. A new engine member that points
// to an object or behaviour needs clearing here too.
void Engine::destroySceneNow(std::unique_ptr<Scene>& s) {
    if (!s) return;
    Scene* sc = s.get();
    sc->forEach([](Object* o) {
        for (auto& b : o->behaviours_) {
            if (b->destroyed_) continue;
            b->destroyed_ = true;
            b->stopAllSequences();
            b->onDestroy();
        }
    });
    tweens_.killScene(sc);
    // Forget this scene's behaviours in the engine's lists.
    for (auto& b : behaviours_)
        if (b && b->object_ && b->object_->scene() == sc) b = nullptr;
    for (auto& b : in_->pendingStart_)
        if (b && b->object_ && b->object_->scene() == sc) b = nullptr;
    std::erase(behaviours_, nullptr);
    std::erase(in_->pendingStart_, nullptr);
    if (selected_ && selected_->scene() == sc) selected_ = nullptr;
    if (in_->pressed_ && in_->pressed_->scene() == sc) { in_->pressed_ = nullptr; in_->pointerDown_ = in_->dragging_ = false; }
    // The remembered centre is dropped as well, so the next focus is not chosen by a position from
    // the old scene.
    if (focus_ && focus_->scene() == sc) { focus_ = nullptr; hasFocusCentre_ = focusChosen_ = false; }
    if (grabbed_ && grabbed_->scene() == sc) grabbed_ = nullptr;
    // The recorded event survives with its own copy of the object's name; only the pointer is
    // cleared.
    for (auto& ev : in_->audioEvents_)
        if (ev.source && ev.source->scene() == sc) ev.source = nullptr;
    s.reset();
}

void Engine::performLoad() {
    // The request is cleared before loading, so a loadScene call from awake or from a
    // sceneLoadFailed slot is kept and served next frame. The name is copied because such a call
    // overwrites pendingLoad_.
    in_->loadRequested_ = false;
    const std::string name = pendingLoad_;
    pendingLoad_.clear();
    if (auto err = loadSceneNow(name)) {
        log().write("scene load failed: " + *err);
        sceneLoadFailed.emit(name, *err);
    }
}

std::optional<std::string> Engine::loadSceneNow(const std::string& name) {
    std::string error;
    auto fresh = std::make_unique<Scene>(this, name);
    std::vector<Behaviour*> created;
    if (!loader_->build(*this, name, *fresh, error)) {
        // The old scene stays; nothing is lost.
        std::fprintf(stderr, "runway: %s\n", error.c_str());
        return error;
    }
    destroySceneNow(scene_);
    scene_ = std::move(fresh);
    if (recordsEvents) {
        detail_engine::keepRecent(in_->loads_);
        in_->loads_.push_back({time_, name});
    }
    // Behaviours built by the loader register now, in file order.
    scene_->forEach([this](Object* o) {
        // All behaviours are registered before the first awake, so an awake can find any other one
        // through findBehaviour.
        for (auto& b : o->behaviours_) registerBehaviour(b.get());
    });
    scene_->forEach([](Object* o) {
        for (auto& b : o->behaviours_) if (!b->destroyed_) b->awake();
    });
    return std::nullopt;
}

Scene& Engine::newScene(std::string name) {
    destroySceneNow(scene_);
    scene_ = std::make_unique<Scene>(this, std::move(name));
    return *scene_;
}

void Engine::registerBehaviour(Behaviour* b) {
    b->engine_ = this;
    behaviours_.push_back(b);
    in_->pendingStart_.push_back(b);
}

// ---------------------------------------------------------------- lookups

Object* Engine::find(std::string_view name) const {
    if (scene_) if (Object* o = scene_->find(name)) return o;
    return persistent_->find(name);
}

Object* Engine::findPath(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path[0] != '/') {
        // "Name", or "Name/#1/Child": the first segment by the scene-wide lookup.
        const size_t slash = path.find('/');
        // For "Name/#1/Child" slash is 4: find gets "Name" and descend gets "#1/Child". Without a
        // slash, substr takes the whole path and the found object is the result.
        Object* o = find(path.substr(0, slash));
        return slash == std::string_view::npos ? o : descend(o, path.substr(slash + 1));
    }
    if (scene_) if (Object* o = scene_->findPath(path)) return o;
    return persistent_->findPath(path);
}

// ---------------------------------------------------------------- objects

Object* Engine::create(std::string name, Object* parent) {
    // A parent decides the scene, so a child of a persistent object is created in the persistent
    // scene.
    Scene* s = parent ? parent->scene() : scene_.get();
    if (!s) s = &newScene("Untitled");
    return s->create(std::move(name), parent);
}

// Neither registers nor awakens the behaviour; loadSceneNow and addBehaviour do that afterwards.
// The reference stays valid because moving the unique_ptr does not move the behaviour.
Behaviour& Engine::attach(Object& o, std::unique_ptr<Behaviour> b, const TypeInfo* type) {
    b->type_ = type;
    b->object_ = &o;
    b->engine_ = this;
    Behaviour& raw = *b;
    o.behaviours_.push_back(std::move(b));
    return raw;
}

Behaviour* Engine::addBehaviour(Object* o, const TypeInfo& type) {
    if (!o || o->destroyed()) return nullptr;
    Behaviour* raw = &attach(*o, type.create(), &type);
    registerBehaviour(raw);
    raw->awake();
    return raw;
}

Behaviour* Engine::addBehaviour(Object* o, std::string_view typeName) {
    const TypeInfo* t = registry_.find(typeName);
    return t ? addBehaviour(o, *t) : nullptr;
}

void Engine::destroy(Behaviour* b) {
    if (!b || b->destroyed_) return;
    // Marked before onDestroy, so a nested destroy of the same behaviour returns early and the
    // handler runs once.
    b->destroyed_ = true;
    b->stopAllSequences();
    b->onDestroy();
    in_->behavioursDirty_ = true;
}

void Engine::destroy(Object* o) {
    if (!o || o->destroyed()) return;
    std::vector<Object*> all;
    std::function<void(Object*)> collect = [&](Object* x) {
        all.push_back(x);
        for (Object* c : x->children()) collect(c);
    };
    // The subtree is listed before any handler runs, so onDestroy cannot disturb a walk over
    // children. Parents come before their children.
    collect(o);
    for (Object* x : all) {
        for (auto& b : x->behaviours_) destroy(b.get());
        tweens_.killTarget(x);
        if (selected_ == x) selected_ = nullptr;
        if (in_->pressed_ == x) { in_->pressed_ = nullptr; in_->pointerDown_ = in_->dragging_ = false; }
        // Unlike in destroySceneNow, hasFocusCentre_ is left alone, so the place of the lost focus
        // remains known.
        if (focus_ == x) focus_ = nullptr;
        if (grabbed_ == x) grabbed_ = nullptr;
    }
    o->scene()->destroy(o);
}

void Engine::flushDestroyed() {
    if (!in_->behavioursDirty_) return;
    in_->behavioursDirty_ = false;
    // The raw pointers leave both lists before the behaviours are freed below; the reverse order
    // would read freed memory.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyed_; });
    std::erase_if(in_->pendingStart_, [](Behaviour* b) { return b->destroyed_; });
    auto sweepObject = [this](Object* o) {
        auto& v = o->behaviours_;
        // Ownership moves to graveyard_ first, so destructors run only after the walk over objects
        // and their lists has ended.
        for (auto& b : v)
            if (b->destroyed_) in_->graveyard_.push_back(std::move(b));
        std::erase(v, nullptr);
    };
    for (Scene* s : {scene_.get(), persistent_.get()})
        if (s) s->forEach(sweepObject);
    in_->graveyard_.clear();
}

// Copies objects and components, parent before children, and records each original with its copy.
// Behaviours are left to instantiate, because their references can only be redirected once the map
// is complete.
Object* Engine::cloneTree(Object* src, Object* parent, std::vector<std::pair<Object*, Object*>>& map) {
    Object* c = parent ? parent->scene()->create(src->name(), parent) : scene_->create(src->name(), nullptr);
    c->tag = src->tag;
    c->active_ = src->active_;
    c->setLocalPosition(src->localPosition());
    c->setLocalEuler(src->localEuler());
    c->setLocalScale(src->localScale());
    c->copyComponentsFrom(*src);
    c->componentsChanged();
    map.emplace_back(src, c);
    for (Object* ch : src->children()) cloneTree(ch, c, map);
    return c;
}

Object* Engine::instantiate(Object* original, Vec3 worldPosition, Object* parent) {
    if (!original || original->destroyed()) return nullptr;
    if (!scene_) newScene("Untitled");
    std::vector<std::pair<Object*, Object*>> map;
    Object* root = cloneTree(original, parent, map);
    root->setPosition(worldPosition);
    // A reference inside the copied tree moves to the copy, and any other stays. If A with child B
    // is copied to A2 and B2, a target B becomes B2, while an outside C, or null, is returned
    // unchanged.
    auto remap = [&map](Object* o) -> Object* {
        for (auto& [from, to] : map) if (from == o) return to;
        return o;
    };
    // Lists are searched one level deep: object elements are remapped, and a list inside a list is
    // copied as it is.
    auto remapValue = [&](Value v) -> Value {
        if (auto* o = v.get<Object*>()) return Value{remap(*o)};
        if (auto* l = v.get<ValueList>()) {
            ValueList out;
            for (auto& e : *l) out.push_back(e.get<Object*>() ? Value{remap(*e.get<Object*>())} : e);
            return out;
        }
        return v;
    };
    std::vector<Behaviour*> fresh;
    for (auto& [from, to] : map) {
        if (auto* btn = to->button())
            for (auto& bind : btn->onClick) bind.target = remap(bind.target);
        if (auto* sv = to->scrollView()) sv->content = remap(sv->content);
        if (auto* an = to->animator())
            for (auto& clip : an->clips)
                for (auto& ev : clip.events) ev.binding.target = remap(ev.binding.target);
        for (auto& b : from->behaviours_) {
            if (b->destroyed_ || !b->type_) continue;
            // Behaviours that cannot be copied start fresh; their fields come from the original.
            auto copy = b->type_->clone(*b);
            copy->type_ = b->type_;
            copy->object_ = to;
            copy->engine_ = this;
            // The clone may carry the original's running state, so it is reset: the copy gets its
            // own start, no sequences and a separate alive_ token that does not share the
            // original's lifetime.
            copy->started_ = false;
            copy->destroyed_ = false;
            copy->sequences_.clear();
            copy->alive_ = std::make_shared<int>(0);
            for (auto& f : b->type_->fields) f.set(*copy, remapValue(f.get(*b)));
            fresh.push_back(copy.get());
            to->behaviours_.push_back(std::move(copy));
        }
    }
    // Registration and awake wait until the whole tree is copied and remapped, so awake sees
    // finished fields and siblings.
    for (Behaviour* b : fresh) registerBehaviour(b);
    for (Behaviour* b : fresh) b->awake();
    return root;
}

void Engine::dontDestroyOnLoad(Object* o) {
    if (!o || o->destroyed() || o->scene() == persistent_.get()) return;
    while (o->parent()) o = o->parent(); // the whole root survives, as it must carry o
    o->scene()->transfer(o, *persistent_);
}


void Engine::playAudio(Object* o) {
    auto* a = audioOf(o);
    if (!a) return;
    a->playing = true;
    // Playing a source that is already playing restarts it from the beginning.
    a->position = 0;
    if (recordsEvents) {
        detail_engine::keepRecent(in_->audioEvents_);
        in_->audioEvents_.push_back({time_, true, o, o->name()});
    }
    if (audioOut_) audioOut_->play(*o, *a);
}

void Engine::stopAudio(Object* o) {
    auto* a = audioOf(o);
    if (!a) return;
    a->playing = false;
    if (recordsEvents) {
        detail_engine::keepRecent(in_->audioEvents_);
        in_->audioEvents_.push_back({time_, false, o, o->name()});
    }
    if (audioOut_) audioOut_->stop(*o, *a);
}

std::vector<AudioEvent> Engine::takeAudioEvents() { return std::exchange(in_->audioEvents_, {}); }

} // namespace engine
