/*
 * Owns a scene's objects and keeps the hierarchy, name index and live count in step as objects are
 * created, destroyed or moved to another scene. Those changes only flag the traversal order and
 * the component lists as stale; each is rebuilt when a lookup next needs it. Code added here that
 * alters the hierarchy must therefore update the index and count and set both flags.
 */
#include "engine/scene.hpp"

#include <charconv>

#include "engine/behaviour.hpp"

namespace engine {

Scene::Scene(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Behaviours go first, while every object they may point at still exists.
    for (auto& o : storage_) o->behaviours_.clear();
}

Object* Scene::create(std::string name, Object* parent) {
    storage_.push_back(std::make_unique<Object>(this, std::move(name)));
    Object* o = storage_.back().get();
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    else roots_.push_back(o);
    indexName(o);
    ++live_;
    orderStale_ = true;
    componentsStale_ = true;
    return o;
}

// The reference is to the cache itself, so a later rebuild replaces the contents under a caller
// still holding it.
const Scene::ComponentLists& Scene::componentLists() {
    if (!componentsStale_) return lists_;
    lists_ = {};
    forEach([this](Object* o) {
        if (o->get<Animator>()) lists_.animators.push_back(o);
        if (o->get<ParticleSystem>()) lists_.particles.push_back(o);
        if (o->get<AudioSource>()) lists_.audio.push_back(o);
        if (o->get<ScrollView>()) lists_.scrollViews.push_back(o);
        if (o->get<GridLayout>()) lists_.grids.push_back(o);
    });
    componentsStale_ = false;
    return lists_;
}

void Scene::indexName(Object* o) { byName_[o->name_].push_back(o); }

// Searches under the current name_, so it has to run before that name changes. Dropping an emptied
// entry lets named return null instead of an empty list.
void Scene::unindexName(Object* o) {
    auto it = byName_.find(o->name_);
    if (it == byName_.end()) return;
    auto& v = it->second;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == o) { v.erase(v.begin() + static_cast<long>(i)); break; }
    if (v.empty()) byName_.erase(it);
}

void Scene::refreshOrder() {
    uint32_t n = 0;
    forEach([&n](Object* o) { o->order_ = n++; });
    orderStale_ = false;
}

Object* Scene::find(std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    Object* best = nullptr;
    for (Object* o : it->second) {
        if (!o->activeInHierarchy()) continue;
        if (!best) { best = o; continue; }
        // Order numbers matter only once a second active match turns up, so renumbering waits
        // until then. Of matches numbered 7 and 3, the one numbered 3 is returned.
        if (orderStale_) refreshOrder();
        if (o->order_ < best->order_) best = o;
    }
    return best;
}

const std::vector<Object*>* Scene::named(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

Object* Scene::root(std::string_view name) const {
    for (Object* r : roots_)
        if (r->name_ == name) return r;
    return nullptr;
}

Object* Scene::findPath(std::string_view path) const {
    if (path.empty() || path[0] != '/') return nullptr;
    path.remove_prefix(1);
    const size_t slash = path.find('/');
    // For /Canvas/NoVideo this picks the root Canvas and descends with NoVideo; without a second
    // slash the root itself is the answer.
    Object* root = pick(roots_, path.substr(0, slash));
    return slash == std::string_view::npos ? root : descend(root, path.substr(slash + 1));
}

void Scene::destroy(Object* o) {
    if (!o || o->destroyed() || o->scene_ != this) return;
    o->setParent(nullptr);
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i] == o) { roots_.erase(roots_.begin() + static_cast<long>(i)); break; }
    auto mark = [this](Object* x) {
        unindexName(x);
        x->markDestroyed();
        --live_;
    };
    // storage_ is left alone, so the objects' memory outlives this call and the destroyed mark is
    // what tells them apart.
    visit(o, mark);
    orderStale_ = true;
    componentsStale_ = true;
}

void Scene::transfer(Object* root, Scene& to) {
    if (!root || root->scene_ != this || &to == this) return;
    root->setParent(nullptr);
    for (size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i] == root) { roots_.erase(roots_.begin() + static_cast<long>(i)); break; }
    std::vector<Object*> moved;
    auto collect = [&moved](Object* x) { moved.push_back(x); };
    visit(root, collect);
    for (Object* x : moved) {
        unindexName(x);
        for (auto& up : storage_) {
            if (up.get() != x) continue;
            // Only ownership moves, so pointers to the object stay valid. The emptied slot remains
            // until the sweep after the loop, which keeps storage_ from being resized while it is
            // searched.
            to.storage_.push_back(std::move(up));
            break;
        }
        x->scene_ = &to;
        to.indexName(x);
    }
    std::erase_if(storage_, [](const std::unique_ptr<Object>& p) { return !p; });
    live_ -= moved.size();
    to.live_ += moved.size();
    to.roots_.push_back(root);
    orderStale_ = to.orderStale_ = true;
    componentsStale_ = to.componentsStale_ = true;
}

} // namespace engine
