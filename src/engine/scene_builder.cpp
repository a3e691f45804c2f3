/*
 * Turns the JSON of a scene file into live objects. Each object entry is flattened into a list of
 * keys and nodes, a prefab instance is merged with the prefabs it derives from, and each key is
 * then dispatched to the code that applies it. Small typed readers check every value they convert
 * and report a fault through fail(), which throws with the file and the object's path. An object
 * path may name something not built yet, so reading one only queues it and leaves a null in its
 * place; resolveRefs() works through those queues once the whole tree stands.
 */
#include "engine/scene_builder.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/regular_file.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_host.hpp"
#include "engine/scene_limits.hpp"

namespace engine {
namespace detail_loader {

/// The keys an object entry may have.
enum class ObjectKey { Skip, Tag, Active, Pos, Rot, Scale, Sprite, Text, Image, Canvas, Group, Rect, Button, Scroll, Grid, Audio, Particles, Animator, Collider, Mesh, Behaviours, Tweens };
// The string_view keys are string literals, so they stay valid for the whole run. Skip marks keys
// that are legal but not applied by the switch in buildObject(): "name" is read before it,
// "children" after it, and "comment" is ignored. "prefab" and "params" are absent on purpose of
// the lookup: expandPrefab() drops them from an instance, so "params" on an entry without a prefab
// is an unknown key.
const std::unordered_map<std::string_view, ObjectKey>& objectKeys() {
    static const std::unordered_map<std::string_view, ObjectKey> keys = {
        {"name", ObjectKey::Skip}, {"children", ObjectKey::Skip}, {"comment", ObjectKey::Skip},
        {"tag", ObjectKey::Tag},
        {"active", ObjectKey::Active},
        {"pos", ObjectKey::Pos},
        {"rot", ObjectKey::Rot},
        {"scale", ObjectKey::Scale},
        {"sprite", ObjectKey::Sprite},
        {"text", ObjectKey::Text},
        {"image", ObjectKey::Image},
        {"canvas", ObjectKey::Canvas},
        {"group", ObjectKey::Group},
        {"rect", ObjectKey::Rect},
        {"button", ObjectKey::Button},
        {"scroll", ObjectKey::Scroll},
        {"grid", ObjectKey::Grid},
        {"audio", ObjectKey::Audio},
        {"particles", ObjectKey::Particles},
        {"animator", ObjectKey::Animator},
        {"collider", ObjectKey::Collider},
        {"mesh", ObjectKey::Mesh},
        {"behaviours", ObjectKey::Behaviours},
        {"tweens", ObjectKey::Tweens},
    };
    return keys;
}


// The result points into the list itself and is good only until that list is changed or replaced.
// Returns nullptr when the key is missing.
const DataNode* findEntry(const Entries& es, std::string_view key) {
    for (const auto& e : es)
        if (e.first == key) return &e.second;
    return nullptr;
}

// The order of the steps matters: references need every object to exist, and tweens are built
// after the references are resolved. Nodes point into docJson, so it must outlive this call's
// work. After a LoadError the objects made so far are still in the scene and the builder's queues
// and counters are not reset, so a builder is not to be used again.
void Builder::buildRoot(const json& docJson) {
    const DataNode doc(&docJson, nullptr);
    if (!doc.is_object()) fail("", "the file must hold a JSON object");
    // Unknown keys are refused at the top level too, so a misspelt "objects" is named instead of
    // just being reported as missing.
    doc.forEachMember([&](const std::string& k, DataNode) {
        if (k != "objects" && k != "comment") fail("", "unknown key \"" + k + "\"");
    });
    const DataNode objects = doc["objects"];
    if (!objects.is_array()) fail("", "missing \"objects\" list");
    // The empty parent path makes a root "A" report itself as "/A" and its child "B" as "/A/B".
    objects.forEachElement([&](DataNode o) { buildObject(o, nullptr, std::string()); });
    resolveRefs();
    for (auto& t : tweens_) buildTween(t);
}

// Never returns, and callers rely on it: code after a failed check uses the value as if the check
// had passed. With a path the message reads "file: /A/B: msg"; with an empty one it reads "file:
// msg".
void Builder::fail(const std::string& objPath, const std::string& msg) {
    throw LoadError{file_ + (objPath.empty() ? "" : ": " + objPath) + ": " + msg};
}

// Flattens one level of derivation, then calls itself while the merged result still names a
// prefab. The first call has depth 0 and depth 8 is still accepted, so an instance can derive
// through nine prefabs and the tenth is refused. The caller must have checked that `inst` has a
// "prefab" key, since the lookup is dereferenced without a test.
Entries Builder::expandPrefab(const Entries& inst, const std::string& where, int depth, std::vector<std::string>& chain) {
    if (depth > 8) fail(where, "prefabs nested too deeply");
    const DataNode* nameNode = findEntry(inst, "prefab");
    if (!nameNode->is_string()) fail(where, "\"prefab\" must be a name");
    const std::string& name = nameNode->text();
    // Catches a cycle in the derivation, such as A based on B based on A. A prefab that contains
    // itself among its children is a different case, caught in buildObject() with the names
    // collected here.
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) fail(where, "prefab \"" + name + "\" derives from itself");
    chain.push_back(name);
    // prefab() builds a file name from this text, so the check has to come before that call.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        fail(where, "bad prefab name \"" + name + "\"");
    const json& pf = prefab(name, where);
    if (!pf.is_object() || !pf.contains("object") || !pf["object"].is_object())
        fail(where, "prefab \"" + name + "\" has no \"object\"");

    // Nodes made below keep the address of this element. params_ is a deque, so adding further
    // elements at its end leaves that address valid; a vector could move them.
    PrefabParams& params = params_.emplace_back();
    params.texts = &texts_;
    if (auto it = pf.find("params"); it != pf.end()) {
        if (!it->is_object()) fail(where, "prefab \"" + name + "\": \"params\" must be an object");
        // The declared parameters come first, with their defaults. A default is read without any
        // parameters of its own, hence the null second argument.
        for (auto p = it->begin(); p != it->end(); ++p) params.values.emplace_back(p.key(), DataNode(&p.value(), nullptr));
    }
    if (const DataNode* given = findEntry(inst, "params")) {
        if (!given->is_object()) fail(where, "\"params\" must be an object");
        // An instance can only overwrite parameters the prefab declares. The node is copied along
        // with the parameters it was read with, so a derived prefab can pass its own parameters on
        // to its base.
        given->forEachMember([&](const std::string& k, DataNode v) {
            DataNode* slot = params.find(k);
            if (!slot) fail(where, "prefab \"" + name + "\" has no parameter \"" + k + "\"");
            *slot = v;
        });
    }
    // A null default marks a parameter as required. The check runs after the instance's values are
    // in, so passing null explicitly is refused as well.
    for (auto& [k, v] : params.values)
        if (v.is_null()) fail(where, "prefab \"" + name + "\" needs parameter \"" + k + "\"");

    // Both lists are in key order; merge them, the instance winning.
    Entries own;
    // The prefab's object is read through `params`, so its texts see the values just collected.
    // The entry keys are views of the strings held by the prefab's JSON.
    DataNode(&pf["object"], &params).forEachMember([&](const std::string& k, DataNode v) { own.emplace_back(k, v); });
    Entries merged;
    merged.reserve(own.size() + inst.size());
    size_t a = 0, b = 0;
    // Example: own = [name, pos] and inst = [pos, prefab]. "name" sorts before "pos" and is taken
    // from own; at "pos" both match, so own's is stepped over and the instance's is taken;
    // "prefab" is skipped. The result is [name, pos], still in key order, which a further merge
    // depends on.
    while (a < own.size() || b < inst.size()) {
        // Only the instance's two keys are dropped. The same keys in the prefab's own object must
        // survive the merge, because they name its base and the parameters for it.
        if (b < inst.size() && (inst[b].first == "prefab" || inst[b].first == "params")) { ++b; continue; }
        if (b == inst.size() || (a < own.size() && own[a].first < inst[b].first)) { merged.push_back(own[a++]); continue; }
        if (a < own.size() && own[a].first == inst[b].first) ++a;
        merged.push_back(inst[b++]);
    }
    // `merged` now plays the part of the instance, so the keys nearest to the scene file win over
    // those of each base in turn.
    if (findEntry(merged, "prefab")) return expandPrefab(merged, where, depth + 1, chain);
    return merged;
}

// Parsed files stay in prefabs_, and nodes point into them. A map keeps its elements in place when
// others are added, so the returned reference holds while more prefabs load. A file that fails to
// read or parse is not stored.
const json& Builder::prefab(const std::string& name, const std::string& where) {
    auto it = prefabs_.find(name);
    if (it != prefabs_.end()) return it->second;
    const auto path = resources_.assetsDir() / "prefabs" / (name + ".json");
    std::string text, why;
    if (!readRegularFile(path, text, &why)) {
        // Tells a missing file from one that exists but cannot be read. symlink_status() does not
        // follow links, so a link whose target is gone is reported as unreadable, not as an
        // unknown prefab.
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) fail(where, "unknown prefab \"" + name + "\"");
        fail(where, "cannot read prefab \"" + name + "\": " + why);
    }
    json pf;
    try { pf = json::parse(text); } catch (const std::exception& ex) {
        fail(where, "prefab \"" + name + "\" is not valid JSON: " + ex.what());
    }
    return prefabs_.emplace(name, std::move(pf)).first->second;
}

// A single number fills all three axes: 2 gives {2, 2, 2}. With two elements z comes from `def`,
// whose x and y are never used.
Vec3 Builder::vec3(DataNode j, const std::string& where, const char* key, Vec3 def) {
    if (j.is_number()) { const float s = num(j, where, key); return {s, s, s}; }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(where, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
    j.forEachElement([&](DataNode e) { if (!e.is_number()) fail(where, std::string("\"") + key + "\" must hold numbers"); });
    return {num(j[0], where, key), num(j[1], where, key), j.size() > 2 ? num(j[2], where, key) : def.z};
}

// The size test comes first, so the elements are only looked at when both exist.
Vec2 Builder::vec2(DataNode j, const std::string& where, const char* key) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(where, std::string("\"") + key + "\" must be [x, y]");
    return {num(j[0], where, key), num(j[1], where, key)};
}

// Without a fourth element alpha is 1. The components are not limited to 0..1 here, only to what a
// float can hold.
Color Builder::color(DataNode j, const std::string& where) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(where, "a colour must be [r, g, b] or [r, g, b, a]");
    j.forEachElement([&](DataNode e) { if (!e.is_number()) fail(where, "a colour must hold numbers"); });
    return {num(j[0], where, "colour"), num(j[1], where, "colour"), num(j[2], where, "colour"),
            j.size() > 3 ? num(j[3], where, "colour") : 1.f};
}

// JSON null is a valid way to ask for no sprite and yields a null one; a name that the resources
// do not know is a fault.
Sprite Builder::sprite(DataNode j, const std::string& where) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) fail(where, "a sprite must be a name");
    Sprite s = resources_.sprite(j.text());
    if (!s) fail(where, "unknown sprite \"" + j.text() + "\"");
    return s;
}

float Builder::num(DataNode j, const std::string& where, const char* key) {
    if (!j.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    const double v = j.get<double>();
    // Checked as a double, before the conversion: a value such as 1e39 does not fit a float, and
    // converting it would be undefined.
    if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
        fail(where, std::string("\"") + key + "\" is out of range");
    return float(v);
}

namespace detail_scene_builder {
std::string shortNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
} // namespace detail_scene_builder

float Builder::numIn(DataNode j, const std::string& where, const char* key, float lo, float hi) {
    namespace d = detail_scene_builder;
    // The comparison is done on the float, like the bounds. With lo = 0.1f an input of 0.1 passes,
    // although as a double it is slightly below the widened bound. Both ends are allowed.
    const float v = num(j, where, key);
    if (v < lo || v > hi)
        fail(where, std::string("\"") + key + "\" must be between " + d::shortNumber(lo) + " and " + d::shortNumber(hi) +
                        ", got " + d::shortNumber(j.get<double>()));
    return v;
}

// Accepts a number by its value, not by how it is written: 3.0 is taken as 3, while 2.5 is
// refused.
int Builder::integer(DataNode j, const std::string& where, const char* key, int lo, int hi) {
    namespace d = detail_scene_builder;
    if (!j.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    const double v = j.get<double>();
    if (!std::isfinite(v) || v != std::floor(v)) fail(where, std::string("\"") + key + "\" must be a whole number");
    // The range is compared as a double so that the cast below only sees values an int can hold.
    if (v < lo || v > hi)
        fail(where, std::string("\"") + key + "\" must be between " + std::to_string(lo) + " and " + std::to_string(hi) +
                        ", got " + d::shortNumber(v));
    return int(v);
}

bool Builder::boolean(DataNode j, const std::string& where, const char* key) {
    if (!j.is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return j.get<bool>();
}

std::string Builder::str(DataNode j, const std::string& where, const char* key) {
    if (!j.is_string()) fail(where, std::string("\"") + key + "\" must be a text");
    return j.text();
}

void Builder::allowKeys(DataNode j, const std::string& where, const char* what, std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) fail(where, std::string("\"") + what + "\" must be an object");
    j.forEachMember([&](const std::string& k, DataNode) {
        // The return leaves only the lambda, which means this key is known and the next member is
        // looked at; falling out of the loop means that no name matched.
        for (std::string_view a : keys) if (k == a) return;
        fail(where, std::string("unknown key \"") + k + "\" in \"" + what + "\"");
    });
}

// Converts by the declared kind and refuses anything that does not match it. A list calls this
// function again for each element that is not an object reference. `what` names the field or
// argument in messages and grows an index for elements, as in "Type.field[2]".
Value Builder::value(DataNode j, const TypeDesc& t, Object* owner, const std::string& where, const std::string& what,
            std::function<void(Object*)> assignRef) {
    // fail() throws, so no Value is ever made here; the return type only lets the cases below
    // write `return bad(...)`.
    auto bad = [&](const std::string& expected) -> Value {
        fail(where, what + ": expected " + expected + ", got " + j.dump());
    };
    switch (t.kind) {
    case Kind::Int:
        if (!j.is_number_integer()) return bad("an integer");
        return j.get<int>();
    case Kind::Float:
        if (!j.is_number()) return bad("a number");
        return j.get<float>();
    case Kind::Bool:
        if (!j.is_boolean()) return bad("true or false");
        return j.get<bool>();
    case Kind::String:
        if (!j.is_string()) return bad("a text");
        return j.text();
    case Kind::Sprite:
        if (j.is_null()) return Sprite{nullptr};
        if (!j.is_string()) return bad("a sprite name");
        if (Sprite s = resources_.sprite(j.text())) return s;
        // Control does not run on into the next case, since fail() does not return.
        fail(where, what + ": unknown sprite \"" + j.text() + "\"");
    case Kind::Enum: {
        if (!t.enumType) fail(where, what + ": enumeration not registered");
        // An enumeration value may be given by number or by name. The number is an index into the
        // registered values: with three of them, 0 to 2 are accepted and 3 is refused.
        if (j.is_number_integer()) {
            const int v = j.get<int>();
            if (v < 0 || v >= int(t.enumType->values.size())) return bad("a value of " + t.enumType->name);
            return EnumValue{t.enumType, v};
        }
        if (!j.is_string()) return bad("a value of " + t.enumType->name);
        const int v = t.enumType->find(j.text());
        if (v < 0) fail(where, what + ": \"" + j.text() + "\" is not a value of " + t.enumType->name);
        return EnumValue{t.enumType, v};
    }
    case Kind::Object:
        if (j.is_null()) return static_cast<Object*>(nullptr);
        if (!j.is_string()) return bad("an object path");
        // The target may come later in the file, so the path is queued with its setter and the
        // caller receives a null for now. A JSON null queues nothing, and its setter is not
        // called.
        refs_.push_back({owner, where, j.text(), std::move(assignRef)});
        return static_cast<Object*>(nullptr);
    case Kind::List:
        break;
    }
    if (!j.is_array()) return bad("a list");
    ValueList out;
    // Describes one element: its kind is the list's element kind, and the enumeration is carried
    // over so that lists of enumeration values can be checked. The middle value is a filler.
    TypeDesc et{t.element, Kind::Int, t.enumType};
    for (size_t i = 0; i < j.size(); ++i) {
        const DataNode e = j[i];
        // Each element gets a null slot, so positions stay the same whether or not there is
        // something to resolve. ["/A", null, "/B"] yields three nulls and two queued references
        // with indices 0 and 2. listRefs_ and listRefIndex_ run in parallel and must grow
        // together.
        if (et.kind == Kind::Object) {
            out.push_back(static_cast<Object*>(nullptr));
            if (e.is_null()) continue;
            if (!e.is_string()) fail(where, what + "[" + std::to_string(i) + "]: expected an object path");
            // Resolved later into element i of the field (see behaviours()).
            listRefs_.push_back({owner, where, e.text(), nullptr});
            listRefIndex_.push_back(i);
        } else {
            out.push_back(value(e, et, owner, where, what + "[" + std::to_string(i) + "]", nullptr));
        }
    }
    return out;
}

// Builds one object and then, by recursion, its subtree. The object is created before its keys are
// applied, because the component builders need it, and before its children, because they need a
// parent.
void Builder::buildObject(DataNode jin, Object* parent, const std::string& parentPath) {
    if (!jin.is_object()) fail(parentPath, "an object entry must be a JSON object");
    // The tree is built by recursion: bound it well below what the stack holds.
    if (depth_ >= kMaxDepth) fail(parentPath, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    Entries entries;
    entries.reserve(jin.size());
    // Entries hold views of the keys and nodes into the JSON, not copies, so that JSON has to stay
    // in place while the object is built.
    jin.forEachMember([&entries](const std::string& k, DataNode v) { entries.emplace_back(k, v); });
    std::vector<std::string> chain;
    if (findEntry(entries, "prefab")) entries = expandPrefab(entries, parentPath, 0, chain);
    // A prefab whose subtree holds an instance of itself would never end.
    for (const auto& name : chain)
        if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end())
            fail(parentPath, "prefab \"" + name + "\" contains itself");
    // Looked up only after the expansion: the name may come from the prefab, and replacing the
    // list would leave an earlier pointer dangling.
    const DataNode* nameNode = findEntry(entries, "name");
    if (!nameNode || !nameNode->is_string()) fail(parentPath, "an object needs a \"name\"");
    // Prefabs multiply: nine small files can describe 10^8 objects. Counted
    // as they are made, so such a scene is refused before memory runs out.
    if (++objects_ > kMaxSceneObjects)
        fail(parentPath, "more than " + std::to_string(kMaxSceneObjects) + " objects (the most a scene may have)");
    Object* o = scene_.create(nameNode->text(), parent);
    const std::string where = parentPath + "/" + o->name();
    // Only remembered in the loop, so that all of the object's own keys are applied before its
    // first child is made, wherever "children" falls in key order.
    const DataNode* children = nullptr;
    for (auto& [k, v] : entries) {
        const auto key = objectKeys().find(k);
        if (key == objectKeys().end()) fail(where, "unknown key \"" + std::string(k) + "\"");
        switch (key->second) {
        case ObjectKey::Skip:
            if (k == "children") children = &v;
            break;
        case ObjectKey::Tag:
            o->tag = str(v, where, "tag");
            break;
        case ObjectKey::Active:
            o->setActive(boolean(v, where, "active"));
            break;
        case ObjectKey::Pos:
            o->setLocalPosition(vec3(v, where, "pos"));
            break;
        case ObjectKey::Rot:
            // A plain number is a turn about z: 90 gives {0, 0, 90}. vec3() alone would put it on
            // all three axes.
            o->setLocalEuler(v.is_number() ? Vec3{0, 0, v.get<float>()} : vec3(v, where, "rot"));
            break;
        case ObjectKey::Scale:
            // The explicit default keeps z at 1 when only two numbers are given, so [2, 3] becomes
            // {2, 3, 1}.
            o->setLocalScale(vec3(v, where, "scale", {1, 1, 1}));
            break;
        case ObjectKey::Sprite: spriteRenderer(*o, v, where); break;
        case ObjectKey::Text: text(*o, v, where); break;
        case ObjectKey::Image: image(*o, v, where); break;
        case ObjectKey::Canvas: canvas(*o, v, where); break;
        case ObjectKey::Group: group(*o, v, where); break;
        case ObjectKey::Rect: rect(*o, v, where); break;
        case ObjectKey::Button: button(*o, v, where); break;
        case ObjectKey::Scroll: scroll(*o, v, where); break;
        case ObjectKey::Grid: grid(*o, v, where); break;
        case ObjectKey::Audio: audio(*o, v, where); break;
        case ObjectKey::Particles: particles(*o, v, where); break;
        case ObjectKey::Animator: animator(*o, v, where); break;
        case ObjectKey::Collider: collider(*o, v, where); break;
        case ObjectKey::Mesh: mesh(*o, v, where); break;
        case ObjectKey::Behaviours: behaviours(*o, v, where); break;
        case ObjectKey::Tweens: tweenList(*o, v, where); break;
        }
    }
    if (children) {
        if (!children->is_array()) fail(where, "\"children\" must be a list");
        // The names are on the stack only while the children are built. A descendant that uses one
        // of them is refused, yet two siblings may be instances of the same prefab. The whole
        // chain goes on, bases included, since a child may come from any of them.
        prefabStack_.insert(prefabStack_.end(), chain.begin(), chain.end());
        ++depth_;
        children->forEachElement([&](DataNode c) { buildObject(c, o, where); });
        --depth_;
        prefabStack_.resize(prefabStack_.size() - chain.size());
    }
}

// Picks the handler overload and converts the arguments now, but leaves the target and the object
// arguments for resolveRefs(). Their paths go to separate queues without a pointer to the binding,
// which is returned by value and has no final place yet.
Binding Builder::binding(DataNode b, Object& owner, const std::string& where) {
    allowKeys(b, where, "binding", {"target", "behaviour", "handler", "args"});
    Binding out;
    out.behaviour = str(b["behaviour"], where, "behaviour");
    const TypeInfo* type = registry_.find(out.behaviour);
    if (!type) fail(where, "unknown behaviour type \"" + out.behaviour + "\"");
    out.type = type;
    const std::string hname = str(b["handler"], where, "handler");
    const DataNode args = b["args"];
    if (args.present() && !args.is_array()) fail(where, "\"args\" must be a list");
    auto overloads = type->handlersNamed(hname);
    if (overloads.empty()) fail(where, "unknown handler \"" + hname + "\" of " + out.behaviour);
    // Overloads of one length are told apart by which one the arguments fit;
    // when none fits, the first of that length reports the mismatch.
    auto fits = [&](const HandlerInfo& h) {
        // Indexing the parameters by argument number is valid because the caller compares the two
        // counts first. Kinds not listed in the switch, such as objects and sprites, count as
        // fitting whatever the argument is.
        for (size_t i = 0; i < args.size(); ++i) {
            const DataNode a = args[i];
            switch (h.params[i].type.kind) {
            case Kind::Int: if (!a.is_number_integer()) return false; break;
            case Kind::Float: if (!a.is_number()) return false; break;
            case Kind::Bool: if (!a.is_boolean()) return false; break;
            case Kind::String: if (!a.is_string()) return false; break;
            default: break;
            }
        }
        return true;
    };
    const HandlerInfo* chosen = nullptr;
    // The first fit wins, so the order of the overloads matters: with (Int) before (Float), 3
    // picks Int and 3.5 picks Float; with (Float) first, both pick Float.
    for (auto* h : overloads)
        if (h->params.size() == args.size() && fits(*h)) { chosen = h; break; }
    if (!chosen)
        for (auto* h : overloads)
            if (h->params.size() == args.size()) { chosen = h; break; }
    if (!chosen) fail(where, "handler \"" + hname + "\" of " + out.behaviour + " takes no " + std::to_string(args.size()) + " arguments");
    out.handler = chosen;
    for (size_t i = 0; i < args.size(); ++i) {
        const DataNode arg = args[i];
        // A null argument is queued as well, so each parameter of object kind has exactly one
        // entry in bindingArgRefs_, which is how resolveRefs() counts them off.
        if (chosen->params[i].type.kind == Kind::Object) {
            out.args.push_back(static_cast<Object*>(nullptr));
            if (!arg.is_string() && !arg.is_null()) fail(where, "argument " + std::to_string(i) + " of \"" + hname + "\": expected an object path");
            bindingArgRefs_.push_back({&owner, where, arg.is_string() ? arg.text() : "", i});
        } else {
            out.args.push_back(value(arg, chosen->params[i].type, &owner, where,
                                     "argument " + std::to_string(i) + " of \"" + hname + "\"", nullptr));
        }
    }
    const DataNode target = b["target"];
    // A binding without a "target" gets ".", which resolve() reads relative to the owner.
    bindingTargets_.push_back({&owner, where, target.present() ? str(target, where, "target") : "."});
    return out;
}

void Builder::behaviours(Object& o, DataNode v, const std::string& where) {
    if (!v.is_array()) fail(where, "\"behaviours\" must be a list");
    v.forEachElement([&](DataNode bj) {
        allowKeys(bj, where, "behaviour", {"type", "enabled", "fields"});
        const std::string typeName = str(bj["type"], where, "type");
        const TypeInfo* type = registry_.find(typeName);
        if (!type) fail(where, "unknown behaviour type \"" + typeName + "\"");
        // The behaviour is attached before its fields are read, because field() stores its address
        // for setters that run later and in the build record.
        Behaviour* raw = &host_.attach(o, type->create(), type);
        if (auto x = bj["enabled"]; x.present()) raw->setEnabled(boolean(x, where, "enabled"));
        if (const DataNode fields = bj["fields"]; fields.present()) {
            if (!fields.is_object()) fail(where, "\"fields\" of " + typeName + " must be an object");
            fields.forEachMember([&](const std::string& fname, DataNode fv) { field(o, *raw, *type, fname, fv, where); });
        }
    });
}

// Sets a field in one of three ways: a plain value at once, an object reference later through a
// setter, and a list of references at once with nulls that are filled in one by one later. The
// field is recorded in all three cases.
void Builder::field(Object& o, Behaviour& raw, const TypeInfo& type, const std::string& fname, DataNode fv,
           const std::string& where) {
    const FieldInfo* f = type.field(fname);
    if (!f) fail(where, "unknown field \"" + fname + "\" of " + type.name);
    const std::string what = type.name + "." + fname;
    record_.fieldsSet.emplace_back(&raw, f);
    Behaviour* self = &raw;
    if (f->type.kind == Kind::Object) {
        // The returned null is dropped on purpose; the setter given here does the work when the
        // path is resolved.
        value(fv, f->type, &o, where, what, [self, f](Object* r) { f->set(*self, Value{r}); });
    } else if (f->type.kind == Kind::List && f->type.element == Kind::Object) {
        // Marks where this field's references begin in the shared queue, so that the loop below
        // gives setters to these alone.
        const size_t first = listRefs_.size();
        Value list = value(fv, f->type, &o, where, what, nullptr);
        // The list must be in the field before any setter runs: each one reads the field back, and
        // an index beyond the end of what it finds is ignored.
        f->set(raw, list);
        for (size_t i = first; i < listRefs_.size(); ++i) {
            const size_t idx = listRefIndex_[i];
            // Works on a copy and writes the whole list back, because the field is reached only
            // through get and set. The index is captured by value, and the list is read anew each
            // time, so elements filled earlier are kept.
            listRefs_[i].assign = [self, f, idx](Object* r) {
                Value cur = f->get(*self);
                if (auto* l = cur.get<ValueList>(); l && idx < l->size()) {
                    ValueList copy = *l;
                    copy[idx] = r;
                    f->set(*self, copy);
                }
            };
        }
    } else {
        f->set(raw, value(fv, f->type, &o, where, what, nullptr));
    }
}

// `what` is put directly before the word "reference" in the message, so it is either empty or ends
// in a space. A path that leads nowhere is a fault, so the result is never null.
Object* Builder::resolve(Object* owner, const std::string& path, const std::string& where, const std::string& what) {
    // ".", "./Child/#0", "../Sibling": relative to the owner; else from a root.
    const bool relative = path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0;
    Object* r = relative ? descend(owner, path) : scene_.findPath(path);
    if (!r) fail(where, what + "reference \"" + path + "\" resolves to nothing");
    return r;
}

// Runs after the last object is built and before any tween. Queued fields come first, then the
// bindings, which are reached by walking the components.
void Builder::resolveRefs() {
    for (auto& r : refs_) {
        Object* o = resolve(r.owner, r.path, r.ownerPath, "");
        if (r.assign) r.assign(o);
    }
    for (auto& r : listRefs_) {
        Object* o = resolve(r.owner, r.path, r.ownerPath, "");
        if (r.assign) r.assign(o);
    }
    // Bindings in button and animator components, in creation order.
    size_t t = 0, a = 0;
    // `t` moves on by one for each binding and `a` by one for each parameter of object kind; both
    // are captured by reference and keep counting across the whole walk.
    auto fix = [&](Binding& b, Object& owner) {
        const BindingTarget& bt = bindingTargets_.at(t++);
        b.target = resolve(&owner, bt.path, bt.where, "binding target ");
        if (!b.target->behaviour(*b.type) && !hasPendingBehaviour(*b.target, *b.type))
            fail(bt.where, "binding target \"" + bt.path + "\" has no behaviour " + b.behaviour);
        for (size_t i = 0; i < b.handler->params.size(); ++i) {
            if (b.handler->params[i].type.kind != Kind::Object) continue;
            const BindingArgRef& ar = bindingArgRefs_.at(a++);
            b.args[i] = ar.path.empty() ? nullptr : resolve(&owner, ar.path, ar.where, "argument ");
        }
    };
    scene_.forEach([&](Object* o) {
        if (auto* btn = o->button()) for (auto& b : btn->onClick) fix(b, *o);
        if (auto* an = o->animator())
            for (auto& c : an->clips)
                for (auto& e : c.events) fix(e.binding, *o);
    });
}

// Compares type descriptions by address, so it matches the exact type the binding looked up in the
// registry.
bool Builder::hasPendingBehaviour(Object& o, const TypeInfo& type) {
    for (auto& b : o.behaviours()) if (b->type() == &type) return true;
    return false;
}

} // namespace detail_loader
} // namespace engine
