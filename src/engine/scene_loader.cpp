#include "engine/scene_loader.hpp"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/data_node.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "engine/tween/tweens.hpp"

namespace engine {

namespace detail_loader {

using json = nlohmann::json;

struct LoadError {
    std::string message;
};

/// The keys an object entry may have.
enum class ObjectKey { Skip, Tag, Active, Pos, Rot, Scale, Sprite, Text, Image, Canvas, Group, Rect, Button, Scroll, Grid, Audio, Particles, Animator, Collider, Mesh, Behaviours, Tweens };
inline const std::unordered_map<std::string_view, ObjectKey>& objectKeys() {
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

/// A reference to resolve once the whole scene exists.
struct PendingRef {
    Object* owner;
    std::string ownerPath;
    std::string path;
    std::function<void(Object*)> assign;
};

struct PendingTween {
    Object* target;
    std::string ownerPath;
    json data; ///< parameters applied: kept until every object exists
};

/// An object entry's keys and values in key order: a plain entry's own, or a
/// prefab instance's (the prefab's object, with the instance's keys over it).
using Entry = std::pair<std::string_view, DataNode>;
using Entries = std::vector<Entry>;

inline const DataNode* findEntry(const Entries& es, std::string_view key) {
    for (const auto& e : es)
        if (e.first == key) return &e.second;
    return nullptr;
}

class Builder {
public:
    Builder(Engine& e, Registry& r, Resources& res, std::string file, Scene& scene, std::map<std::string, json>& prefabs)
        : engine_(e), registry_(r), resources_(res), file_(std::move(file)), scene_(scene), prefabs_(prefabs) {}

    void buildRoot(const json& docJson) {
        const DataNode doc(&docJson, nullptr);
        if (!doc.is_object()) fail("", "the file must hold a JSON object");
        doc.forEachMember([&](const std::string& k, DataNode) {
            if (k != "objects" && k != "comment") fail("", "unknown key \"" + k + "\"");
        });
        const DataNode objects = doc["objects"];
        if (!objects.is_array()) fail("", "missing \"objects\" list");
        objects.forEachElement([&](DataNode o) { buildObject(o, nullptr, std::string()); });
        resolveRefs();
        for (auto& t : tweens_) buildTween(t);
    }

private:
    [[noreturn]] void fail(const std::string& objPath, const std::string& msg) {
        throw LoadError{file_ + (objPath.empty() ? "" : ": " + objPath) + ": " + msg};
    }

    // --- prefabs

    /// The entries of a prefab instance: the prefab's object read with the
    /// instance's parameters, the instance's own keys over it. A prefab whose
    /// object names a prefab again derives from it.
    Entries expandPrefab(const Entries& inst, const std::string& where, int depth) {
        if (depth > 8) fail(where, "prefabs nested too deeply");
        const DataNode* nameNode = findEntry(inst, "prefab");
        if (!nameNode->is_string()) fail(where, "\"prefab\" must be a name");
        const std::string& name = nameNode->text();
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            fail(where, "bad prefab name \"" + name + "\"");
        const json& pf = prefab(name, where);
        if (!pf.is_object() || !pf.contains("object") || !pf["object"].is_object())
            fail(where, "prefab \"" + name + "\" has no \"object\"");

        PrefabParams& params = params_.emplace_back();
        params.texts = &texts_;
        if (auto it = pf.find("params"); it != pf.end()) {
            if (!it->is_object()) fail(where, "prefab \"" + name + "\": \"params\" must be an object");
            for (auto p = it->begin(); p != it->end(); ++p) params.values.emplace_back(p.key(), DataNode(&p.value(), nullptr));
        }
        if (const DataNode* given = findEntry(inst, "params")) {
            if (!given->is_object()) fail(where, "\"params\" must be an object");
            given->forEachMember([&](const std::string& k, DataNode v) {
                DataNode* slot = params.find(k);
                if (!slot) fail(where, "prefab \"" + name + "\" has no parameter \"" + k + "\"");
                *slot = v;
            });
        }
        for (auto& [k, v] : params.values)
            if (v.is_null()) fail(where, "prefab \"" + name + "\" needs parameter \"" + k + "\"");

        // Both lists are in key order; merge them, the instance winning.
        Entries own;
        DataNode(&pf["object"], &params).forEachMember([&](const std::string& k, DataNode v) { own.emplace_back(k, v); });
        Entries merged;
        merged.reserve(own.size() + inst.size());
        size_t a = 0, b = 0;
        while (a < own.size() || b < inst.size()) {
            if (b < inst.size() && (inst[b].first == "prefab" || inst[b].first == "params")) { ++b; continue; }
            if (b == inst.size() || (a < own.size() && own[a].first < inst[b].first)) { merged.push_back(own[a++]); continue; }
            if (a < own.size() && own[a].first == inst[b].first) ++a;
            merged.push_back(inst[b++]);
        }
        if (findEntry(merged, "prefab")) return expandPrefab(merged, where, depth + 1);
        return merged;
    }

    /// A prefab file, parsed once per loader.
    const json& prefab(const std::string& name, const std::string& where) {
        auto it = prefabs_.find(name);
        if (it != prefabs_.end()) return it->second;
        const auto path = resources_.assetsDir() / "prefabs" / (name + ".json");
        std::ifstream in(path);
        if (!in) fail(where, "unknown prefab \"" + name + "\"");
        json pf;
        try { pf = json::parse(in); } catch (const std::exception& ex) {
            fail(where, "prefab \"" + name + "\" is not valid JSON: " + ex.what());
        }
        return prefabs_.emplace(name, std::move(pf)).first->second;
    }

    // --- values

    Vec3 vec3(DataNode j, const std::string& where, const char* key, Vec3 def = {}) {
        if (j.is_number()) { const float s = j.get<float>(); return {s, s, s}; }
        if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(where, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
        j.forEachElement([&](DataNode e) { if (!e.is_number()) fail(where, std::string("\"") + key + "\" must hold numbers"); });
        return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : def.z};
    }
    Vec2 vec2(DataNode j, const std::string& where, const char* key) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            fail(where, std::string("\"") + key + "\" must be [x, y]");
        return {j[0].get<float>(), j[1].get<float>()};
    }
    Color color(DataNode j, const std::string& where) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(where, "a colour must be [r, g, b] or [r, g, b, a]");
        j.forEachElement([&](DataNode e) { if (!e.is_number()) fail(where, "a colour must hold numbers"); });
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
    }
    Sprite sprite(DataNode j, const std::string& where) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) fail(where, "a sprite must be a name");
        Sprite s = resources_.sprite(j.text());
        if (!s) fail(where, "unknown sprite \"" + j.text() + "\"");
        return s;
    }
    float num(DataNode j, const std::string& where, const char* key) {
        if (!j.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
        return j.get<float>();
    }
    bool boolean(DataNode j, const std::string& where, const char* key) {
        if (!j.is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
        return j.get<bool>();
    }
    std::string str(DataNode j, const std::string& where, const char* key) {
        if (!j.is_string()) fail(where, std::string("\"") + key + "\" must be a text");
        return j.text();
    }
    void allowKeys(DataNode j, const std::string& where, const char* what, std::initializer_list<std::string_view> keys) {
        if (!j.is_object()) fail(where, std::string("\"") + what + "\" must be an object");
        j.forEachMember([&](const std::string& k, DataNode) {
            for (std::string_view a : keys) if (k == a) return;
            fail(where, std::string("unknown key \"") + k + "\" in \"" + what + "\"");
        });
    }

    /// A value of a declared type; object references resolve later through `assign`.
    Value value(DataNode j, const TypeDesc& t, Object* owner, const std::string& where, const std::string& what,
                std::function<void(Object*)> assignRef) {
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
            fail(where, what + ": unknown sprite \"" + j.text() + "\"");
        case Kind::Enum: {
            if (!t.enumType) fail(where, what + ": enumeration not registered");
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
            refs_.push_back({owner, where, j.text(), std::move(assignRef)});
            return static_cast<Object*>(nullptr);
        case Kind::List:
            break;
        }
        if (!j.is_array()) return bad("a list");
        ValueList out;
        TypeDesc et{t.element, Kind::Int, t.enumType};
        for (size_t i = 0; i < j.size(); ++i) {
            const DataNode e = j[i];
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

    // --- objects

    /// `parentPath` is the parent's path, passed down rather than walked up.
    void buildObject(DataNode jin, Object* parent, const std::string& parentPath) {
        if (!jin.is_object()) fail(parentPath, "an object entry must be a JSON object");
        Entries entries;
        entries.reserve(jin.size());
        jin.forEachMember([&entries](const std::string& k, DataNode v) { entries.emplace_back(k, v); });
        if (findEntry(entries, "prefab")) entries = expandPrefab(entries, parentPath, 0);
        const DataNode* nameNode = findEntry(entries, "name");
        if (!nameNode || !nameNode->is_string()) fail(parentPath, "an object needs a \"name\"");
        Object* o = scene_.create(nameNode->text(), parent);
        const std::string where = parentPath + "/" + o->name();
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
                o->setLocalEuler(v.is_number() ? Vec3{0, 0, v.get<float>()} : vec3(v, where, "rot"));
                break;
            case ObjectKey::Scale:
                o->setLocalScale(vec3(v, where, "scale", {1, 1, 1}));
                break;
            case ObjectKey::Sprite:
                spriteRenderer(*o, v, where);
                break;
            case ObjectKey::Text:
                text(*o, v, where);
                break;
            case ObjectKey::Image:
                image(*o, v, where);
                break;
            case ObjectKey::Canvas: {
                allowKeys(v, where, "canvas", {"order"});
                const DataNode order = v["order"];
                o->add<Canvas>().sortingOrder = order.present() ? int(num(order, where, "order")) : 0;
                break;
            }
            case ObjectKey::Group: {
                allowKeys(v, where, "group", {"alpha"});
                const DataNode alpha = v["alpha"];
                o->add<CanvasGroup>().alpha = alpha.present() ? num(alpha, where, "alpha") : 1.f;
                break;
            }
            case ObjectKey::Rect: {
                allowKeys(v, where, "rect", {"size"});
                o->add<RectTransform>().size = vec2(v["size"], where, "size");
                break;
            }
            case ObjectKey::Button:
                button(*o, v, where);
                break;
            case ObjectKey::Scroll:
                scroll(*o, v, where);
                break;
            case ObjectKey::Grid:
                grid(*o, v, where);
                break;
            case ObjectKey::Audio:
                audio(*o, v, where);
                break;
            case ObjectKey::Particles:
                particles(*o, v, where);
                break;
            case ObjectKey::Animator:
                animator(*o, v, where);
                break;
            case ObjectKey::Collider: {
                allowKeys(v, where, "collider", {"size", "center", "enabled"});
                auto& c = o->add<BoxCollider>();
                if (auto x = v["size"]; x.present()) c.size = vec3(x, where, "size", {1, 1, 1});
                if (auto x = v["center"]; x.present()) c.center = vec3(x, where, "center");
                if (auto x = v["enabled"]; x.present()) c.enabled = boolean(x, where, "enabled");
                break;
            }
            case ObjectKey::Mesh: {
                allowKeys(v, where, "mesh", {"enabled"});
                const DataNode enabled = v["enabled"];
                o->add<MeshRenderer>().enabled = enabled.present() ? boolean(enabled, where, "enabled") : true;
                break;
            }
            case ObjectKey::Behaviours:
                behaviours(*o, v, where);
                break;
            case ObjectKey::Tweens: {
                if (!v.is_array()) fail(where, "\"tweens\" must be a list");
                v.forEachElement([&](DataNode t) { tweens_.push_back({o, where, t.materialize()}); });
                break;
            }
            }
        }
        if (children) {
            if (!children->is_array()) fail(where, "\"children\" must be a list");
            children->forEachElement([&](DataNode c) { buildObject(c, o, where); });
        }
    }

    void spriteRenderer(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "sprite", {"sprite", "color", "flipX", "order", "enabled"});
        auto& r = o.add<SpriteRenderer>();
        if (auto x = v["sprite"]; x.present()) r.sprite = sprite(x, where);
        if (auto x = v["color"]; x.present()) r.color = color(x, where);
        if (auto x = v["flipX"]; x.present()) r.flipX = boolean(x, where, "flipX");
        if (auto x = v["order"]; x.present()) r.sortingOrder = int(num(x, where, "order"));
        if (auto x = v["enabled"]; x.present()) r.enabled = boolean(x, where, "enabled");
    }

    void text(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "text", {"text", "size", "color", "align", "bold", "order", "enabled"});
        auto& t = o.add<Text>();
        if (auto x = v["text"]; x.present()) t.text = str(x, where, "text");
        if (auto x = v["size"]; x.present()) t.fontSize = num(x, where, "size");
        if (auto x = v["color"]; x.present()) t.color = color(x, where);
        if (auto x = v["bold"]; x.present()) t.bold = boolean(x, where, "bold");
        if (auto x = v["order"]; x.present()) t.sortingOrder = int(num(x, where, "order"));
        if (auto x = v["enabled"]; x.present()) t.enabled = boolean(x, where, "enabled");
        if (auto x = v["align"]; x.present()) {
            const std::string a = str(x, where, "align");
            if (a == "left") t.align = Text::Align::Left;
            else if (a == "center") t.align = Text::Align::Center;
            else if (a == "right") t.align = Text::Align::Right;
            else fail(where, "\"align\" must be left, center or right, got \"" + a + "\"");
        }
    }

    void image(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "image", {"sprite", "color", "fill", "crop", "preserveAspect", "raycast", "enabled"});
        auto& im = o.add<Image>();
        if (auto x = v["sprite"]; x.present()) im.sprite = sprite(x, where);
        if (auto x = v["color"]; x.present()) im.color = color(x, where);
        if (auto x = v["fill"]; x.present()) im.fillAmount = num(x, where, "fill");
        if (auto x = v["preserveAspect"]; x.present()) im.preserveAspect = boolean(x, where, "preserveAspect");
        if (auto x = v["raycast"]; x.present()) im.raycastTarget = boolean(x, where, "raycast");
        if (auto x = v["enabled"]; x.present()) im.enabled = boolean(x, where, "enabled");
        if (const DataNode c = v["crop"]; c.present()) {
            if (c.is_string() && c.text() == "auto") {
                if (!im.sprite) fail(where, "\"crop\": \"auto\" needs a sprite");
                auto box = resources_.cropOf(im.sprite->name);
                if (!box) fail(where, "no icon crop known for sprite \"" + im.sprite->name + "\"");
                std::copy(box->begin(), box->end(), im.crop);
            } else {
                if (!c.is_array() || c.size() != 4) fail(where, "\"crop\" must be [x, y, w, h] or \"auto\"");
                for (int i = 0; i < 4; ++i) im.crop[i] = num(c[size_t(i)], where, "crop");
            }
            im.hasCrop = true;
        }
    }

    Binding binding(DataNode b, Object& owner, const std::string& where) {
        allowKeys(b, where, "binding", {"target", "behaviour", "handler", "args"});
        Binding out;
        out.behaviour = str(b["behaviour"], where, "behaviour");
        const TypeInfo* type = registry_.find(out.behaviour);
        if (!type) fail(where, "unknown behaviour type \"" + out.behaviour + "\"");
        const std::string hname = str(b["handler"], where, "handler");
        const DataNode args = b["args"];
        if (args.present() && !args.is_array()) fail(where, "\"args\" must be a list");
        auto overloads = type->handlersNamed(hname);
        if (overloads.empty()) fail(where, "unknown handler \"" + hname + "\" of " + out.behaviour);
        const HandlerInfo* chosen = nullptr;
        for (auto* h : overloads)
            if (h->params.size() == args.size()) { chosen = h; break; }
        if (!chosen) fail(where, "handler \"" + hname + "\" of " + out.behaviour + " takes no " + std::to_string(args.size()) + " arguments");
        out.handler = chosen;
        for (size_t i = 0; i < args.size(); ++i) {
            const DataNode arg = args[i];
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
        bindingTargets_.push_back({&owner, where, target.present() ? str(target, where, "target") : "."});
        return out;
    }

    // Bindings live inside components (vectors that may move), so their
    // references are resolved by walking the same components again in order.
    struct BindingTarget { Object* owner; std::string where; std::string path; };
    struct BindingArgRef { Object* owner; std::string where; std::string path; size_t slot; };

    void button(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "button", {"interactable", "enabled", "onClick"});
        auto& b = o.add<Button>();
        if (auto x = v["interactable"]; x.present()) b.interactable = boolean(x, where, "interactable");
        if (auto x = v["enabled"]; x.present()) b.enabled = boolean(x, where, "enabled");
        if (const DataNode clicks = v["onClick"]; clicks.present()) {
            if (!clicks.is_array()) fail(where, "\"onClick\" must be a list");
            clicks.forEachElement([&](DataNode bj) { b.onClick.push_back(binding(bj, o, where)); });
        }
    }

    void scroll(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "scroll", {"h", "v", "horizontal", "vertical", "content", "viewport"});
        auto& s = o.add<ScrollView>();
        if (auto x = v["h"]; x.present()) s.horizontal = num(x, where, "h");
        if (auto x = v["v"]; x.present()) s.vertical = num(x, where, "v");
        if (auto x = v["horizontal"]; x.present()) s.allowHorizontal = boolean(x, where, "horizontal");
        if (auto x = v["vertical"]; x.present()) s.allowVertical = boolean(x, where, "vertical");
        if (auto x = v["viewport"]; x.present()) s.viewport = vec2(x, where, "viewport");
        if (auto x = v["content"]; x.present()) {
            Object* self = &o;
            refs_.push_back({&o, where, str(x, where, "content"), [self](Object* c) { self->scrollView()->content = c; }});
        }
    }

    void grid(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "grid", {"cell", "spacing", "startAxis", "constraint", "count"});
        auto& g = o.add<GridLayout>();
        if (auto x = v["cell"]; x.present()) g.cellSize = vec2(x, where, "cell");
        if (auto x = v["spacing"]; x.present()) g.spacing = vec2(x, where, "spacing");
        if (auto x = v["count"]; x.present()) g.constraintCount = int(num(x, where, "count"));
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
        if (!o.get<RectTransform>()) o.add<RectTransform>();
    }

    void audio(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "audio", {"clip", "loop", "playOnAwake", "ignorePause", "volume", "length"});
        auto& a = o.add<AudioSource>();
        if (auto x = v["clip"]; x.present()) a.clip = str(x, where, "clip");
        if (auto x = v["loop"]; x.present()) a.loop = boolean(x, where, "loop");
        if (auto x = v["playOnAwake"]; x.present()) a.playOnAwake = boolean(x, where, "playOnAwake");
        if (auto x = v["ignorePause"]; x.present()) a.ignoreListenerPause = boolean(x, where, "ignorePause");
        if (auto x = v["volume"]; x.present()) a.volume = num(x, where, "volume");
        if (auto x = v["length"]; x.present()) a.clipLength = num(x, where, "length");
        if (a.playOnAwake) playOnAwake_.push_back(&o);
    }

    void particles(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "particles", {"sprite", "color", "duration", "loop", "rate", "burst", "lifetime", "speed",
                                          "spread", "direction", "gravity", "size", "max", "order", "playing"});
        auto& p = o.add<ParticleSystem>();
        if (auto x = v["sprite"]; x.present()) p.sprite = sprite(x, where);
        if (auto x = v["color"]; x.present()) p.color = color(x, where);
        if (auto x = v["duration"]; x.present()) p.duration = num(x, where, "duration");
        if (auto x = v["loop"]; x.present()) p.loop = boolean(x, where, "loop");
        if (auto x = v["rate"]; x.present()) p.rate = num(x, where, "rate");
        if (auto x = v["burst"]; x.present()) p.burst = int(num(x, where, "burst"));
        if (auto x = v["lifetime"]; x.present()) p.lifetime = num(x, where, "lifetime");
        if (auto x = v["speed"]; x.present()) p.speed = num(x, where, "speed");
        if (auto x = v["spread"]; x.present()) p.spreadDeg = num(x, where, "spread");
        if (auto x = v["direction"]; x.present()) p.directionDeg = num(x, where, "direction");
        if (auto x = v["gravity"]; x.present()) p.gravity = num(x, where, "gravity");
        if (auto x = v["size"]; x.present()) p.size = num(x, where, "size");
        if (auto x = v["max"]; x.present()) p.maxParticles = int(num(x, where, "max"));
        if (auto x = v["order"]; x.present()) p.sortingOrder = int(num(x, where, "order"));
        if (auto x = v["playing"]; x.present()) p.playing = boolean(x, where, "playing");
        p.seed = static_cast<uint32_t>(std::hash<std::string>{}(where));
    }

    void animator(Object& o, DataNode v, const std::string& where) {
        allowKeys(v, where, "animator", {"enabled", "params", "clips", "current"});
        auto& a = o.add<Animator>();
        if (auto x = v["enabled"]; x.present()) a.enabled = boolean(x, where, "enabled");
        if (const DataNode params = v["params"]; params.present()) {
            if (!params.is_object()) fail(where, "\"params\" must be an object");
            params.forEachMember([&](const std::string& k, DataNode val) { a.setInt(k, int(num(val, where, "params"))); });
        }
        if (const DataNode clips = v["clips"]; clips.present()) {
            if (!clips.is_array()) fail(where, "\"clips\" must be a list");
            clips.forEachElement([&](DataNode cj) {
                allowKeys(cj, where, "clip", {"name", "length", "loop", "events"});
                AnimationClip c;
                const DataNode cname = cj["name"];
                c.name = cname.present() ? str(cname, where, "name") : "clip";
                if (auto x = cj["length"]; x.present()) c.length = num(x, where, "length");
                if (auto x = cj["loop"]; x.present()) c.loop = boolean(x, where, "loop");
                if (const DataNode events = cj["events"]; events.present()) {
                    if (!events.is_array()) fail(where, "\"events\" must be a list");
                    events.forEachElement([&](DataNode ej) {
                        allowKeys(ej, where, "event", {"time", "call"});
                        AnimationClip::Event e;
                        const DataNode time = ej["time"];
                        e.time = time.present() ? num(time, where, "time") : 0.f;
                        e.binding = binding(ej["call"], o, where);
                        c.events.push_back(std::move(e));
                    });
                }
                a.clips.push_back(std::move(c));
            });
        }
        const DataNode current = v["current"];
        a.current = current.present() ? int(num(current, where, "current")) : (a.clips.empty() ? -1 : 0);
    }

    void behaviours(Object& o, DataNode v, const std::string& where) {
        if (!v.is_array()) fail(where, "\"behaviours\" must be a list");
        v.forEachElement([&](DataNode bj) {
            allowKeys(bj, where, "behaviour", {"type", "enabled", "fields"});
            const std::string typeName = str(bj["type"], where, "type");
            const TypeInfo* type = registry_.find(typeName);
            if (!type) fail(where, "unknown behaviour type \"" + typeName + "\"");
            auto b = type->create();
            setType(*b, type, &o);
            if (auto x = bj["enabled"]; x.present()) b->setEnabled(boolean(x, where, "enabled"));
            Behaviour* raw = b.get();
            if (const DataNode fields = bj["fields"]; fields.present()) {
                if (!fields.is_object()) fail(where, "\"fields\" of " + typeName + " must be an object");
                fields.forEachMember([&](const std::string& fname, DataNode fv) { field(o, *raw, *type, fname, fv, where); });
            }
            addBehaviour(o, std::move(b));
        });
    }

    void field(Object& o, Behaviour& raw, const TypeInfo& type, const std::string& fname, DataNode fv,
               const std::string& where) {
        const FieldInfo* f = type.field(fname);
        if (!f) fail(where, "unknown field \"" + fname + "\" of " + type.name);
        const std::string what = type.name + "." + fname;
        Behaviour* self = &raw;
        if (f->type.kind == Kind::Object) {
            value(fv, f->type, &o, where, what, [self, f](Object* r) { f->set(*self, Value{r}); });
        } else if (f->type.kind == Kind::List && f->type.element == Kind::Object) {
            const size_t first = listRefs_.size();
            Value list = value(fv, f->type, &o, where, what, nullptr);
            f->set(raw, list);
            for (size_t i = first; i < listRefs_.size(); ++i) {
                const size_t idx = listRefIndex_[i];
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

    void setType(Behaviour& b, const TypeInfo* t, Object* o) { SceneLoader::wire(b, t, o, &engine_); }
    void addBehaviour(Object& o, std::unique_ptr<Behaviour> b) { SceneLoader::adopt(o, std::move(b)); }

    Object* resolve(Object* owner, const std::string& path, const std::string& where, const std::string& what) {
        // ".", "./Child/#0", "../Sibling": relative to the owner; else from a root.
        const bool relative = path == "." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0;
        Object* r = relative ? descend(owner, path) : scene_.findPath(path);
        if (!r) fail(where, what + "reference \"" + path + "\" resolves to nothing");
        return r;
    }

    void resolveRefs() {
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
        auto fix = [&](Binding& b, Object& owner) {
            const BindingTarget& bt = bindingTargets_.at(t++);
            b.target = resolve(&owner, bt.path, bt.where, "binding target ");
            if (!b.target->behaviour(b.behaviour) && !hasPendingBehaviour(*b.target, b.behaviour))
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

    bool hasPendingBehaviour(Object& o, const std::string& type) {
        for (auto& b : o.behaviours()) if (b->type() && b->type()->name == type) return true;
        return false;
    }

    void buildTween(const PendingTween& t) {
        const DataNode j(&t.data, nullptr);
        const std::string& where = t.ownerPath;
        allowKeys(j, where, "tween", {"id", "prop", "to", "duration", "delay", "ease", "loops", "loopType", "paused"});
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
        Vec3 end = to.is_number() ? Vec3{to.get<float>(), 0, 0} : vec3(to, where, "to");
        TweenRef ref = engine_.tweens().to(t.target, it->second, end, num(j["duration"], where, "duration"));
        if (auto x = j["delay"]; x.present()) ref.delay(num(x, where, "delay"));
        if (auto x = j["ease"]; x.present()) {
            const std::string name = str(x, where, "ease");
            auto e = easeFromName(name);
            if (!e) fail(where, "unknown easing \"" + name + "\"");
            ref.ease(*e);
        }
        if (auto loops = j["loops"]; loops.present()) {
            LoopType lt = LoopType::Restart;
            if (auto x = j["loopType"]; x.present()) {
                const std::string l = str(x, where, "loopType");
                if (l == "yoyo") lt = LoopType::Yoyo;
                else if (l != "restart") fail(where, "\"loopType\" must be restart or yoyo");
            }
            ref.loops(int(num(loops, where, "loops")), lt);
        }
        const DataNode id = j["id"];
        if (id.present()) ref.id(str(id, where, "id"));
        // Scene tweens wait for play(id) unless they say otherwise.
        const DataNode paused = j["paused"];
        ref.paused(paused.present() ? boolean(paused, where, "paused") : id.present());
    }

    Engine& engine_;
    Registry& registry_;
    Resources& resources_;
    std::string file_;
    Scene& scene_;
    std::map<std::string, json>& prefabs_;
    std::deque<PrefabParams> params_;   ///< one per prefab instance; nodes point into them
    std::deque<json> texts_;            ///< texts made by "${name}" substitution
    std::vector<PendingRef> refs_;
    std::vector<PendingRef> listRefs_;
    std::vector<size_t> listRefIndex_;
    std::vector<BindingTarget> bindingTargets_;
    std::vector<BindingArgRef> bindingArgRefs_;
    std::vector<PendingTween> tweens_;
public:
    std::vector<Object*> playOnAwake_;
};

} // namespace detail_loader

struct SceneLoader::PrefabCache : std::map<std::string, nlohmann::json> {};

SceneLoader::SceneLoader(Registry& registry, Resources& resources)
    : registry_(registry), resources_(resources), prefabCache_(std::make_unique<PrefabCache>()) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::wire(Behaviour& b, const TypeInfo* t, Object* o, Engine* e) {
    b.type_ = t;
    b.object_ = o;
    b.engine_ = e;
}

void SceneLoader::adopt(Object& o, std::unique_ptr<Behaviour> b) { o.behaviours_.push_back(std::move(b)); }

std::filesystem::path SceneLoader::scenesDir() const { return resources_.assetsDir() / "scenes"; }

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(scenesDir(), ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::filesystem::path SceneLoader::sceneFile(const std::string& name) const {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    std::error_code ec;
    auto p = scenesDir() / (name + ".json");
    if (std::filesystem::is_regular_file(p, ec)) return p;
    for (const auto& dir : extraDirs_) {
        p = dir / (name + ".json");
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

bool SceneLoader::build(Engine& engine, const std::string& name, Scene& into, std::string& error) {
    // Scene names come from data and the command line: keep them to plain file stems.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        error = "bad scene name \"" + name + "\"";
        return false;
    }
    std::filesystem::path path = sceneFile(name);
    if (path.empty()) path = scenesDir() / (name + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no scene \"" + name + "\" (" + path.string() + ")";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return buildFromText(engine, ss.str(), path.string(), into, error);
}

bool SceneLoader::buildFromText(Engine& engine, const std::string& text, const std::string& file, Scene& into,
                                std::string& error) {
    detail_loader::json doc;
    try {
        doc = detail_loader::json::parse(text);
    } catch (const std::exception& ex) {
        error = file + ": not valid JSON: " + ex.what();
        return false;
    }
    detail_loader::Builder b(engine, registry_, resources_, file, into, *prefabCache_);
    try {
        b.buildRoot(doc);
    } catch (const detail_loader::LoadError& e) {
        error = e.message;
        return false;
    } catch (const std::exception& ex) {
        error = file + ": " + ex.what();
        return false;
    }
    for (Object* o : b.playOnAwake_) engine.playAudio(o);
    return true;
}

} // namespace engine
