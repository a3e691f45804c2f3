#include "engine/scene_loader.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>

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
    json data;
};

class Builder {
public:
    Builder(Engine& e, Registry& r, Resources& res, std::string file, Scene& scene, std::map<std::string, json>& prefabs)
        : engine_(e), registry_(r), resources_(res), file_(std::move(file)), scene_(scene), prefabs_(prefabs) {}

    void buildRoot(const json& doc) {
        if (!doc.is_object()) fail("", "the file must hold a JSON object");
        for (auto& [k, v] : doc.items())
            if (k != "objects" && k != "comment") fail("", "unknown key \"" + k + "\"");
        if (!doc.contains("objects") || !doc["objects"].is_array()) fail("", "missing \"objects\" list");
        for (auto& o : doc["objects"]) buildObject(o, nullptr, std::string());
        resolveRefs();
        for (auto& t : tweens_) buildTween(t);
    }

private:
    [[noreturn]] void fail(const std::string& objPath, const std::string& msg) {
        throw LoadError{file_ + (objPath.empty() ? "" : ": " + objPath) + ": " + msg};
    }

    // --- prefabs

    json expandPrefab(const json& inst, const std::string& where, int depth) {
        if (depth > 8) fail(where, "prefabs nested too deeply");
        const std::string name = inst.at("prefab").get<std::string>();
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
            fail(where, "bad prefab name \"" + name + "\"");
        const json& pf = prefab(name, where);
        if (!pf.is_object() || !pf.contains("object")) fail(where, "prefab \"" + name + "\" has no \"object\"");
        json params = pf.value("params", json::object());
        if (inst.contains("params")) {
            if (!inst["params"].is_object()) fail(where, "\"params\" must be an object");
            for (auto& [k, v] : inst["params"].items()) {
                if (!params.contains(k)) fail(where, "prefab \"" + name + "\" has no parameter \"" + k + "\"");
                params[k] = v;
            }
        }
        for (auto& [k, v] : params.items())
            if (v.is_null()) fail(where, "prefab \"" + name + "\" needs parameter \"" + k + "\"");
        json obj = substitute(pf["object"], params);
        for (auto& [k, v] : inst.items()) {
            if (k == "prefab" || k == "params") continue;
            obj[k] = v; // instance keys override the prefab's
        }
        if (obj.contains("prefab")) return expandPrefab(obj, where, depth + 1);
        return obj;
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

    /// A copy of `j` with its parameter references replaced: the tree is copied
    /// whole (cheaper than rebuilding it key by key), then only the strings
    /// that refer to parameters are rewritten in place.
    static json substitute(const json& j, const json& params) {
        json out = j;
        substituteInPlace(out, params);
        return out;
    }

    static void substituteInPlace(json& j, const json& params) {
        if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            if (s.find('$') == std::string::npos) return;
            if (s.size() > 1 && s[0] == '$' && s[1] != '{' && params.contains(s.substr(1))) {
                j = params[s.substr(1)];
                return;
            }
            if (s.find("${") == std::string::npos) return;
            std::string out;
            for (size_t i = 0; i < s.size();) {
                if (s.compare(i, 2, "${") == 0) {
                    const size_t end = s.find('}', i);
                    if (end != std::string::npos) {
                        const std::string key = s.substr(i + 2, end - i - 2);
                        if (params.contains(key)) {
                            const json& v = params[key];
                            out += v.is_string() ? v.get<std::string>() : v.dump();
                            i = end + 1;
                            continue;
                        }
                    }
                }
                out += s[i++];
            }
            j = std::move(out);
            return;
        }
        if (j.is_array() || j.is_object())
            for (auto& e : j) substituteInPlace(e, params);
    }

    // --- values

    Vec3 vec3(const json& j, const std::string& where, const char* key, Vec3 def = {}) {
        if (j.is_number()) { const float s = j.get<float>(); return {s, s, def.z == 0 && std::string(key) == "scale" ? s : s}; }
        if (!j.is_array() || j.size() < 2 || j.size() > 3) fail(where, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
        for (auto& e : j) if (!e.is_number()) fail(where, std::string("\"") + key + "\" must hold numbers");
        return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : def.z};
    }
    Vec2 vec2(const json& j, const std::string& where, const char* key) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
            fail(where, std::string("\"") + key + "\" must be [x, y]");
        return {j[0].get<float>(), j[1].get<float>()};
    }
    Color color(const json& j, const std::string& where) {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4)) fail(where, "a colour must be [r, g, b] or [r, g, b, a]");
        for (auto& e : j) if (!e.is_number()) fail(where, "a colour must hold numbers");
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
    }
    Sprite sprite(const json& j, const std::string& where) {
        if (j.is_null()) return nullptr;
        if (!j.is_string()) fail(where, "a sprite must be a name");
        Sprite s = resources_.sprite(j.get<std::string>());
        if (!s) fail(where, "unknown sprite \"" + j.get<std::string>() + "\"");
        return s;
    }
    float num(const json& j, const std::string& where, const char* key) {
        if (!j.is_number()) fail(where, std::string("\"") + key + "\" must be a number");
        return j.get<float>();
    }
    bool boolean(const json& j, const std::string& where, const char* key) {
        if (!j.is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
        return j.get<bool>();
    }
    std::string str(const json& j, const std::string& where, const char* key) {
        if (!j.is_string()) fail(where, std::string("\"") + key + "\" must be a text");
        return j.get<std::string>();
    }
    void allowKeys(const json& j, const std::string& where, const char* what, std::initializer_list<const char*> keys) {
        if (!j.is_object()) fail(where, std::string("\"") + what + "\" must be an object");
        for (auto& [k, v] : j.items()) {
            bool ok = false;
            for (const char* a : keys) if (k == a) { ok = true; break; }
            if (!ok) fail(where, std::string("unknown key \"") + k + "\" in \"" + what + "\"");
        }
    }

    /// A value of a declared type; object references resolve later through `assign`.
    Value value(const json& j, const TypeDesc& t, Object* owner, const std::string& where, const std::string& what,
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
            return j.get<std::string>();
        case Kind::Sprite:
            if (j.is_null()) return Sprite{nullptr};
            if (!j.is_string()) return bad("a sprite name");
            if (Sprite s = resources_.sprite(j.get<std::string>())) return s;
            fail(where, what + ": unknown sprite \"" + j.get<std::string>() + "\"");
        case Kind::Enum: {
            if (!t.enumType) fail(where, what + ": enumeration not registered");
            if (j.is_number_integer()) {
                const int v = j.get<int>();
                if (v < 0 || v >= int(t.enumType->values.size())) return bad("a value of " + t.enumType->name);
                return EnumValue{t.enumType, v};
            }
            if (!j.is_string()) return bad("a value of " + t.enumType->name);
            const int v = t.enumType->find(j.get<std::string>());
            if (v < 0) fail(where, what + ": \"" + j.get<std::string>() + "\" is not a value of " + t.enumType->name);
            return EnumValue{t.enumType, v};
        }
        case Kind::Object:
            if (j.is_null()) return static_cast<Object*>(nullptr);
            if (!j.is_string()) return bad("an object path");
            refs_.push_back({owner, where, j.get<std::string>(), std::move(assignRef)});
            return static_cast<Object*>(nullptr);
        case Kind::List:
            break;
        }
        if (!j.is_array()) return bad("a list");
        ValueList out;
        TypeDesc et{t.element, Kind::Int, t.enumType};
        for (size_t i = 0; i < j.size(); ++i) {
            if (et.kind == Kind::Object) {
                out.push_back(static_cast<Object*>(nullptr));
                // Resolved later into element i of the field (see behaviours()).
                listRefs_.push_back({owner, where, j[i].is_string() ? j[i].get<std::string>() : std::string(), nullptr});
                listRefIndex_.push_back(i);
                if (!j[i].is_string() && !j[i].is_null()) fail(where, what + "[" + std::to_string(i) + "]: expected an object path");
                if (j[i].is_null()) { listRefs_.pop_back(); listRefIndex_.pop_back(); }
            } else {
                out.push_back(value(j[i], et, owner, where, what + "[" + std::to_string(i) + "]", nullptr));
            }
        }
        return out;
    }

    // --- objects

    /// `parentPath` is the parent's path, passed down rather than walked up.
    void buildObject(const json& jin, Object* parent, const std::string& parentPath) {
        if (!jin.is_object()) fail(parentPath, "an object entry must be a JSON object");
        // Only prefab instances are copied; plain entries are read in place.
        json expanded;
        if (jin.contains("prefab")) expanded = expandPrefab(jin, parentPath, 0);
        const json& j = jin.contains("prefab") ? expanded : jin;
        if (!j.contains("name") || !j["name"].is_string()) fail(parentPath, "an object needs a \"name\"");
        Object* o = scene_.create(j["name"].get<std::string>(), parent);
        const std::string where = parentPath + "/" + o->name();
        for (auto& [k, v] : j.items()) {
            const auto key = objectKeys().find(k);
            if (key == objectKeys().end()) fail(where, "unknown key \"" + k + "\"");
            switch (key->second) {
            case ObjectKey::Skip: break;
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
            case ObjectKey::Scale: {
                if (v.is_number()) { const float s = v.get<float>(); o->setLocalScale({s, s, s}); }
                else o->setLocalScale(vec3(v, where, "scale", {1, 1, 1}));
                break;
            }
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
                o->add<Canvas>().sortingOrder = v.contains("order") ? int(num(v["order"], where, "order")) : 0;
                break;
            }
            case ObjectKey::Group: {
                allowKeys(v, where, "group", {"alpha"});
                o->add<CanvasGroup>().alpha = v.contains("alpha") ? num(v["alpha"], where, "alpha") : 1.f;
                break;
            }
            case ObjectKey::Rect: {
                allowKeys(v, where, "rect", {"size"});
                o->add<RectTransform>().size = vec2(v.at("size"), where, "size");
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
                if (v.contains("size")) c.size = vec3(v["size"], where, "size", {1, 1, 1});
                if (v.contains("center")) c.center = vec3(v["center"], where, "center");
                if (v.contains("enabled")) c.enabled = boolean(v["enabled"], where, "enabled");
                break;
            }
            case ObjectKey::Mesh: {
                allowKeys(v, where, "mesh", {"enabled"});
                o->add<MeshRenderer>().enabled = v.contains("enabled") ? boolean(v["enabled"], where, "enabled") : true;
                break;
            }
            case ObjectKey::Behaviours:
                behaviours(*o, v, where);
                break;
            case ObjectKey::Tweens: {
                if (!v.is_array()) fail(where, "\"tweens\" must be a list");
                for (auto& t : v) tweens_.push_back({o, where, t});
                break;
            }
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) fail(where, "\"children\" must be a list");
            for (auto& c : j["children"]) buildObject(c, o, where);
        }
    }

    void spriteRenderer(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "sprite", {"sprite", "color", "flipX", "order", "enabled"});
        auto& r = o.add<SpriteRenderer>();
        if (v.contains("sprite")) r.sprite = sprite(v["sprite"], where);
        if (v.contains("color")) r.color = color(v["color"], where);
        if (v.contains("flipX")) r.flipX = boolean(v["flipX"], where, "flipX");
        if (v.contains("order")) r.sortingOrder = int(num(v["order"], where, "order"));
        if (v.contains("enabled")) r.enabled = boolean(v["enabled"], where, "enabled");
    }

    void text(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "text", {"text", "size", "color", "align", "bold", "order", "enabled"});
        auto& t = o.add<Text>();
        if (v.contains("text")) t.text = str(v["text"], where, "text");
        if (v.contains("size")) t.fontSize = num(v["size"], where, "size");
        if (v.contains("color")) t.color = color(v["color"], where);
        if (v.contains("bold")) t.bold = boolean(v["bold"], where, "bold");
        if (v.contains("order")) t.sortingOrder = int(num(v["order"], where, "order"));
        if (v.contains("enabled")) t.enabled = boolean(v["enabled"], where, "enabled");
        if (v.contains("align")) {
            const std::string a = str(v["align"], where, "align");
            if (a == "left") t.align = Text::Align::Left;
            else if (a == "center") t.align = Text::Align::Center;
            else if (a == "right") t.align = Text::Align::Right;
            else fail(where, "\"align\" must be left, center or right, got \"" + a + "\"");
        }
    }

    void image(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "image", {"sprite", "color", "fill", "crop", "preserveAspect", "raycast", "enabled"});
        auto& im = o.add<Image>();
        if (v.contains("sprite")) im.sprite = sprite(v["sprite"], where);
        if (v.contains("color")) im.color = color(v["color"], where);
        if (v.contains("fill")) im.fillAmount = num(v["fill"], where, "fill");
        if (v.contains("preserveAspect")) im.preserveAspect = boolean(v["preserveAspect"], where, "preserveAspect");
        if (v.contains("raycast")) im.raycastTarget = boolean(v["raycast"], where, "raycast");
        if (v.contains("enabled")) im.enabled = boolean(v["enabled"], where, "enabled");
        if (v.contains("crop")) {
            const json& c = v["crop"];
            if (c.is_string() && c.get<std::string>() == "auto") {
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

    Binding binding(const json& b, Object& owner, const std::string& where) {
        allowKeys(b, where, "binding", {"target", "behaviour", "handler", "args"});
        Binding out;
        out.behaviour = str(b.value("behaviour", json()), where, "behaviour");
        const TypeInfo* type = registry_.find(out.behaviour);
        if (!type) fail(where, "unknown behaviour type \"" + out.behaviour + "\"");
        const std::string hname = str(b.value("handler", json()), where, "handler");
        const json args = b.value("args", json::array());
        if (!args.is_array()) fail(where, "\"args\" must be a list");
        auto overloads = type->handlersNamed(hname);
        if (overloads.empty()) fail(where, "unknown handler \"" + hname + "\" of " + out.behaviour);
        const HandlerInfo* chosen = nullptr;
        for (auto* h : overloads)
            if (h->params.size() == args.size()) { chosen = h; break; }
        if (!chosen) fail(where, "handler \"" + hname + "\" of " + out.behaviour + " takes no " + std::to_string(args.size()) + " arguments");
        out.handler = chosen;
        for (size_t i = 0; i < args.size(); ++i) {
            const size_t slot = i;
            if (chosen->params[i].type.kind == Kind::Object) {
                out.args.push_back(static_cast<Object*>(nullptr));
                bindingArgRefs_.push_back({&owner, where, args[i].is_string() ? args[i].get<std::string>() : "", slot});
                if (!args[i].is_string() && !args[i].is_null()) fail(where, "argument " + std::to_string(i) + " of \"" + hname + "\": expected an object path");
            } else {
                out.args.push_back(value(args[i], chosen->params[i].type, &owner, where,
                                         "argument " + std::to_string(i) + " of \"" + hname + "\"", nullptr));
            }
        }
        const std::string target = b.contains("target") ? str(b["target"], where, "target") : ".";
        bindingTargets_.push_back({&owner, where, target});
        return out;
    }

    // Bindings live inside components (vectors that may move), so their
    // references are resolved by walking the same components again in order.
    struct BindingTarget { Object* owner; std::string where; std::string path; };
    struct BindingArgRef { Object* owner; std::string where; std::string path; size_t slot; };

    void button(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "button", {"interactable", "enabled", "onClick"});
        auto& b = o.add<Button>();
        if (v.contains("interactable")) b.interactable = boolean(v["interactable"], where, "interactable");
        if (v.contains("enabled")) b.enabled = boolean(v["enabled"], where, "enabled");
        if (v.contains("onClick")) {
            if (!v["onClick"].is_array()) fail(where, "\"onClick\" must be a list");
            for (auto& bj : v["onClick"]) {
                b.onClick.push_back(binding(bj, o, where));
            }
        }
    }

    void scroll(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "scroll", {"h", "v", "horizontal", "vertical", "content", "viewport"});
        auto& s = o.add<ScrollView>();
        if (v.contains("h")) s.horizontal = num(v["h"], where, "h");
        if (v.contains("v")) s.vertical = num(v["v"], where, "v");
        if (v.contains("horizontal")) s.allowHorizontal = boolean(v["horizontal"], where, "horizontal");
        if (v.contains("vertical")) s.allowVertical = boolean(v["vertical"], where, "vertical");
        if (v.contains("viewport")) s.viewport = vec2(v["viewport"], where, "viewport");
        if (v.contains("content")) {
            Object* self = &o;
            refs_.push_back({&o, where, str(v["content"], where, "content"), [self](Object* c) { self->scrollView()->content = c; }});
        }
    }

    void grid(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "grid", {"cell", "spacing", "startAxis", "constraint", "count"});
        auto& g = o.add<GridLayout>();
        if (v.contains("cell")) g.cellSize = vec2(v["cell"], where, "cell");
        if (v.contains("spacing")) g.spacing = vec2(v["spacing"], where, "spacing");
        if (v.contains("count")) g.constraintCount = int(num(v["count"], where, "count"));
        if (v.contains("startAxis")) {
            const std::string a = str(v["startAxis"], where, "startAxis");
            if (a == "horizontal") g.startAxis = GridLayout::Axis::Horizontal;
            else if (a == "vertical") g.startAxis = GridLayout::Axis::Vertical;
            else fail(where, "\"startAxis\" must be horizontal or vertical");
        }
        if (v.contains("constraint")) {
            const std::string c = str(v["constraint"], where, "constraint");
            if (c == "flexible") g.constraint = GridLayout::Constraint::Flexible;
            else if (c == "fixedColumnCount") g.constraint = GridLayout::Constraint::FixedColumnCount;
            else if (c == "fixedRowCount") g.constraint = GridLayout::Constraint::FixedRowCount;
            else fail(where, "\"constraint\" must be flexible, fixedColumnCount or fixedRowCount");
        }
        if (!o.get<RectTransform>()) o.add<RectTransform>();
    }

    void audio(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "audio", {"clip", "loop", "playOnAwake", "ignorePause", "volume", "length"});
        auto& a = o.add<AudioSource>();
        if (v.contains("clip")) a.clip = str(v["clip"], where, "clip");
        if (v.contains("loop")) a.loop = boolean(v["loop"], where, "loop");
        if (v.contains("playOnAwake")) a.playOnAwake = boolean(v["playOnAwake"], where, "playOnAwake");
        if (v.contains("ignorePause")) a.ignoreListenerPause = boolean(v["ignorePause"], where, "ignorePause");
        if (v.contains("volume")) a.volume = num(v["volume"], where, "volume");
        if (v.contains("length")) a.clipLength = num(v["length"], where, "length");
        if (a.playOnAwake) playOnAwake_.push_back(&o);
    }

    void particles(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "particles", {"sprite", "color", "duration", "loop", "rate", "burst", "lifetime", "speed",
                                          "spread", "direction", "gravity", "size", "max", "order", "playing"});
        auto& p = o.add<ParticleSystem>();
        if (v.contains("sprite")) p.sprite = sprite(v["sprite"], where);
        if (v.contains("color")) p.color = color(v["color"], where);
        if (v.contains("duration")) p.duration = num(v["duration"], where, "duration");
        if (v.contains("loop")) p.loop = boolean(v["loop"], where, "loop");
        if (v.contains("rate")) p.rate = num(v["rate"], where, "rate");
        if (v.contains("burst")) p.burst = int(num(v["burst"], where, "burst"));
        if (v.contains("lifetime")) p.lifetime = num(v["lifetime"], where, "lifetime");
        if (v.contains("speed")) p.speed = num(v["speed"], where, "speed");
        if (v.contains("spread")) p.spreadDeg = num(v["spread"], where, "spread");
        if (v.contains("direction")) p.directionDeg = num(v["direction"], where, "direction");
        if (v.contains("gravity")) p.gravity = num(v["gravity"], where, "gravity");
        if (v.contains("size")) p.size = num(v["size"], where, "size");
        if (v.contains("max")) p.maxParticles = int(num(v["max"], where, "max"));
        if (v.contains("order")) p.sortingOrder = int(num(v["order"], where, "order"));
        if (v.contains("playing")) p.playing = boolean(v["playing"], where, "playing");
        p.seed = static_cast<uint32_t>(std::hash<std::string>{}(where));
    }

    void animator(Object& o, const json& v, const std::string& where) {
        allowKeys(v, where, "animator", {"enabled", "params", "clips", "current"});
        auto& a = o.add<Animator>();
        if (v.contains("enabled")) a.enabled = boolean(v["enabled"], where, "enabled");
        if (v.contains("params")) {
            if (!v["params"].is_object()) fail(where, "\"params\" must be an object");
            for (auto& [k, val] : v["params"].items()) a.setInt(k, int(num(val, where, "params")));
        }
        if (v.contains("clips")) {
            if (!v["clips"].is_array()) fail(where, "\"clips\" must be a list");
            for (auto& cj : v["clips"]) {
                allowKeys(cj, where, "clip", {"name", "length", "loop", "events"});
                AnimationClip c;
                c.name = cj.value("name", "clip");
                if (cj.contains("length")) c.length = num(cj["length"], where, "length");
                if (cj.contains("loop")) c.loop = boolean(cj["loop"], where, "loop");
                if (cj.contains("events")) {
                    for (auto& ej : cj["events"]) {
                        allowKeys(ej, where, "event", {"time", "call"});
                        AnimationClip::Event e;
                        e.time = num(ej.value("time", json(0)), where, "time");
                        e.binding = binding(ej.at("call"), o, where);
                        c.events.push_back(std::move(e));
                    }
                }
                a.clips.push_back(std::move(c));
            }
        }
        a.current = v.contains("current") ? int(num(v["current"], where, "current")) : (a.clips.empty() ? -1 : 0);
    }

    void behaviours(Object& o, const json& v, const std::string& where) {
        if (!v.is_array()) fail(where, "\"behaviours\" must be a list");
        for (auto& bj : v) {
            allowKeys(bj, where, "behaviour", {"type", "enabled", "fields"});
            const std::string typeName = str(bj.value("type", json()), where, "type");
            const TypeInfo* type = registry_.find(typeName);
            if (!type) fail(where, "unknown behaviour type \"" + typeName + "\"");
            auto b = type->create();
            setType(*b, type, &o);
            if (bj.contains("enabled")) b->setEnabled(boolean(bj["enabled"], where, "enabled"));
            Behaviour* raw = b.get();
            if (bj.contains("fields")) {
                if (!bj["fields"].is_object()) fail(where, "\"fields\" of " + typeName + " must be an object");
                for (auto& [fname, fv] : bj["fields"].items()) {
                    const FieldInfo* f = type->field(fname);
                    if (!f) fail(where, "unknown field \"" + fname + "\" of " + typeName);
                    const std::string what = typeName + "." + fname;
                    if (f->type.kind == Kind::Object) {
                        value(fv, f->type, &o, where, what, [raw, f](Object* r) { f->set(*raw, Value{r}); });
                    } else if (f->type.kind == Kind::List && f->type.element == Kind::Object) {
                        const size_t first = listRefs_.size();
                        Value list = value(fv, f->type, &o, where, what, nullptr);
                        f->set(*raw, list);
                        for (size_t i = first; i < listRefs_.size(); ++i) {
                            const size_t idx = listRefIndex_[i];
                            listRefs_[i].assign = [raw, f, idx](Object* r) {
                                Value cur = f->get(*raw);
                                if (auto* l = cur.get<ValueList>(); l && idx < l->size()) {
                                    ValueList copy = *l;
                                    copy[idx] = r;
                                    f->set(*raw, copy);
                                }
                            };
                        }
                    } else {
                        f->set(*raw, value(fv, f->type, &o, where, what, nullptr));
                    }
                }
            }
            addBehaviour(o, std::move(b));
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
        const json& j = t.data;
        const std::string& where = t.ownerPath;
        allowKeys(j, where, "tween", {"id", "prop", "to", "duration", "delay", "ease", "loops", "loopType", "paused"});
        static const std::map<std::string, TweenProp> props = {
            {"position", TweenProp::Position}, {"localPosition", TweenProp::LocalPosition},
            {"positionX", TweenProp::PositionX}, {"positionY", TweenProp::PositionY},
            {"localX", TweenProp::LocalX}, {"localY", TweenProp::LocalY}, {"scale", TweenProp::Scale},
            {"scaleX", TweenProp::ScaleX}, {"scaleY", TweenProp::ScaleY}, {"rotation", TweenProp::LocalRotation},
            {"spriteAlpha", TweenProp::SpriteAlpha}, {"groupAlpha", TweenProp::GroupAlpha},
            {"imageAlpha", TweenProp::ImageAlpha}, {"fill", TweenProp::FillAmount},
            {"scrollH", TweenProp::ScrollH}, {"scrollV", TweenProp::ScrollV}};
        const std::string pname = str(j.value("prop", json()), where, "prop");
        auto it = props.find(pname);
        if (it == props.end()) fail(where, "unknown tween property \"" + pname + "\"");
        const json& to = j.value("to", json());
        Vec3 end = to.is_number() ? Vec3{to.get<float>(), 0, 0} : vec3(to, where, "to");
        TweenRef ref = engine_.tweens().to(t.target, it->second, end, num(j.value("duration", json()), where, "duration"));
        if (j.contains("delay")) ref.delay(num(j["delay"], where, "delay"));
        if (j.contains("ease")) {
            auto e = easeFromName(str(j["ease"], where, "ease"));
            if (!e) fail(where, "unknown easing \"" + j["ease"].get<std::string>() + "\"");
            ref.ease(*e);
        }
        if (j.contains("loops")) {
            LoopType lt = LoopType::Restart;
            if (j.contains("loopType")) {
                const std::string l = str(j["loopType"], where, "loopType");
                if (l == "yoyo") lt = LoopType::Yoyo;
                else if (l != "restart") fail(where, "\"loopType\" must be restart or yoyo");
            }
            ref.loops(int(num(j["loops"], where, "loops")), lt);
        }
        if (j.contains("id")) ref.id(str(j["id"], where, "id"));
        // Scene tweens wait for play(id) unless they say otherwise.
        ref.paused(j.contains("paused") ? boolean(j["paused"], where, "paused") : j.contains("id"));
    }

    Engine& engine_;
    Registry& registry_;
    Resources& resources_;
    std::string file_;
    Scene& scene_;
    std::map<std::string, json>& prefabs_;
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

bool SceneLoader::build(Engine& engine, const std::string& name, Scene& into, std::string& error) {
    // Scene names come from data and the command line: keep them to plain file stems.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        error = "bad scene name \"" + name + "\"";
        return false;
    }
    const auto path = scenesDir() / (name + ".json");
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
