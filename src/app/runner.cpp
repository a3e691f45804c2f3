#include "app/runner.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/protocol.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scene_loader.hpp"
#include "engine/store/exit_signals.hpp"
#include "game/core/game_manager.hpp"

namespace app {

namespace detail_runner {

/// A command that cannot be carried out: answered `error <reason>`.
struct CommandError {
    std::string reason;
};

[[noreturn]] void fail(std::string reason) { throw CommandError{std::move(reason)}; }

void usage(const std::vector<std::string>& a, size_t min, size_t max, const char* text) {
    if (a.size() < min || a.size() > max) fail(std::string("usage: ") + text);
}

/// Keeps an item line on one line.
std::string oneLine(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

double number(const std::string& w, const char* what) {
    auto v = parseNumber(w);
    if (!v) fail(std::string("expected ") + what + ", got " + echo(w));
    return *v;
}

int32_t integer(const std::string& w, const char* what) {
    auto v = parseInt(w);
    if (!v) fail(std::string("expected ") + what + ", got " + echo(w));
    return *v;
}

bool isPlainStem(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

/// The game state record's fields that are not texts.
bool gameFieldIsText(std::string_view field) { return field != "val" && field != "showAd"; }

} // namespace detail_runner

Runner::Runner(GameApp& app) : app_(app) {}

void Runner::executeLine(std::string_view line, std::vector<std::string>& out) {
    ParsedLine p = parseLine(line);
    if (!p.error.empty()) {
        out.push_back("error " + safeReason(p.error));
        return;
    }
    if (p.words.empty()) return;
    execute(p.words, out);
}

void Runner::run(std::istream& in, std::ostream& os) {
    std::string line;
    std::vector<std::string> out;
    while (!quit_ && !engine::ExitSignals::requested() && std::getline(in, line)) {
        out.clear();
        executeLine(line, out);
        for (const auto& l : out) os << l << '\n';
        if (!out.empty()) os.flush();
    }
}

bool Runner::run(std::FILE* in, std::ostream& os) {
    char* buf = nullptr;
    size_t cap = 0;
    std::vector<std::string> out;
    while (!quit_ && !engine::ExitSignals::requested()) {
        const ssize_t n = ::getline(&buf, &cap, in);
        if (n < 0) break;
        std::string_view line(buf, size_t(n));
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        out.clear();
        executeLine(line, out);
        for (const auto& l : out) os << l << '\n';
        if (!out.empty()) os.flush();
    }
    std::free(buf);
    return !std::ferror(in) || engine::ExitSignals::requested();
}

void Runner::execute(const std::vector<std::string>& words, std::vector<std::string>& out) {
    if (words.empty()) return;
    const size_t mark = out.size();
    const std::string& cmd = words[0];
    const Args a(words.begin() + 1, words.end());
    engine::Engine& e = app_.engine();
    try {
        using detail_runner::usage;
        if (cmd == "scene") {
            usage(a, 0, 0, "scene");
            if (!e.scene()) detail_runner::fail("no scene loaded");
            out.push_back("ok " + e.scene()->name());
        } else if (cmd == "load") cmdLoad(a, out);
        else if (cmd == "advance") cmdAdvance(a, out);
        else if (cmd == "frames") cmdFrames(a, out);
        else if (cmd == "time") {
            usage(a, 0, 0, "time");
            out.push_back("ok " + formatNumber(e.time()));
        } else if (cmd == "click") cmdClick(a, out);
        else if (cmd == "pointer") cmdPointer(a, out);
        else if (cmd == "get") cmdGet(a, out);
        else if (cmd == "field") cmdField(a, out);
        else if (cmd == "call") cmdCall(a, out);
        else if (cmd == "tree") cmdTree(a, out);
        else if (cmd == "game") cmdGame(a, out);
        else if (cmd == "pref") cmdPref(a, out);
        else if (cmd == "log") cmdLog(a, out);
        else if (cmd == "ads") cmdAds(a, out);
        else if (cmd == "urls") cmdUrls(a, out);
        else if (cmd == "sounds") cmdSounds(a, out);
        else if (cmd == "loads") cmdLoads(a, out);
        else if (cmd == "clock") cmdClock(a, out);
        else if (cmd == "seed") cmdSeed(a, out);
        else if (cmd == "screenshot") cmdScreenshot(a, out);
        else if (cmd == "quit") {
            usage(a, 0, 0, "quit");
            quit_ = true;
            out.push_back("ok");
        } else {
            detail_runner::fail("unknown command " + echo(cmd));
        }
    } catch (const detail_runner::CommandError& err) {
        out.resize(mark);
        out.push_back("error " + safeReason(err.reason));
    } catch (const std::exception& ex) {
        out.resize(mark);
        out.push_back(std::string("error the game failed: ") + safeReason(ex.what()));
    }
}

engine::Object* Runner::resolve(const std::string& path) {
    engine::Object* o = app_.engine().findPath(path);
    if (!o || o->destroyed()) detail_runner::fail("no object " + echo(path));
    return o;
}

// ---------------------------------------------------------------- time

void Runner::runFrames(long long frames) {
    for (long long i = 0; i < frames && !engine::ExitSignals::requested(); ++i) app_.step();
}

void Runner::cmdFrames(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "frames N");
    const int32_t n = detail_runner::integer(a[0], "a frame count");
    if (n < 0) detail_runner::fail("expected a frame count of 0 or more, got " + echoWord(a[0]));
    runFrames(n);
    out.push_back("ok " + formatNumber(app_.engine().time()));
}

void Runner::cmdAdvance(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "advance SECONDS");
    const double s = detail_runner::number(a[0], "seconds");
    if (s < 0) detail_runner::fail("expected seconds of 0 or more, got " + echoWord(a[0]));
    engine::Engine& e = app_.engine();
    // "At least": a tolerance keeps 0.5 s at 1/60 to 30 frames despite float steps.
    const double target = e.time() + s - 1e-9;
    while (e.time() < target) {
        if (engine::ExitSignals::requested()) break;
        app_.step();
        if (e.deltaTime() <= 0) detail_runner::fail("game time does not move (time scale " + formatNumber(e.timeScale) + ") at " + formatNumber(e.time()));
    }
    out.push_back("ok " + formatNumber(e.time()));
}

void Runner::cmdLoad(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "load NAME");
    const std::string& name = a[0];
    engine::SceneLoader* loader = app_.engine().sceneLoader();
    if (!detail_runner::isPlainStem(name) || !loader || loader->sceneFile(name).empty())
        detail_runner::fail("no scene " + echo(name));
    app_.engine().loadScene(name);
    out.push_back("ok");
}

// ---------------------------------------------------------------- input

void Runner::cmdClick(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "click PATH");
    engine::Object* o = resolve(a[0]);
    const std::string why = app_.engine().click(o);
    if (why.empty()) { out.push_back("ok"); return; }
    const std::string p = echo(a[0]);
    if (why == "inactive") detail_runner::fail(p + " is inactive");
    if (why == "no button") detail_runner::fail(p + " has no button");
    if (why == "button disabled") detail_runner::fail("the button of " + p + " is disabled");
    if (why == "button not interactable") detail_runner::fail("the button of " + p + " is not interactable");
    detail_runner::fail(p + ": " + why);
}

void Runner::cmdPointer(const Args& a, Out& out) {
    const char* use = "pointer down X Y | pointer move X Y | pointer up";
    if (a.empty()) detail_runner::fail(std::string("usage: ") + use);
    engine::Engine& e = app_.engine();
    if (a[0] == "up") {
        detail_runner::usage(a, 1, 1, use);
        e.pointerUp();
    } else if (a[0] == "down" || a[0] == "move") {
        detail_runner::usage(a, 3, 3, use);
        const engine::Vec2 p{static_cast<float>(detail_runner::number(a[1], "canvas pixels")),
                             static_cast<float>(detail_runner::number(a[2], "canvas pixels"))};
        if (a[0] == "down") e.pointerDown(p);
        else e.pointerMove(p);
    } else {
        detail_runner::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

// ---------------------------------------------------------------- objects

void Runner::cmdGet(const Args& a, Out& out) {
    detail_runner::usage(a, 2, 2, "get PATH PROP");
    engine::Object* o = resolve(a[0]);
    const std::string& prop = a[1];
    const std::string p = echo(a[0]);
    auto lacks = [&p](const char* what) { detail_runner::fail(p + " has no " + what); };
    auto* sr = o->spriteRenderer();
    auto* im = o->image();
    auto* tx = o->text();
    std::string v;
    if (prop == "active") v = formatBool(o->activeSelf());
    else if (prop == "visible") v = formatBool(o->activeInHierarchy());
    else if (prop == "name") v = quote(o->name());
    else if (prop == "tag") v = quote(o->tag);
    else if (prop == "pos") v = formatVec(o->position());
    else if (prop == "lpos") v = formatVec(o->localPosition());
    else if (prop == "scale") v = formatVec(o->localScale());
    else if (prop == "rot") v = formatVec(o->localEuler());
    else if (prop == "sprite") {
        engine::Sprite s = nullptr;
        if (sr) s = sr->sprite;
        else if (im) s = im->sprite;
        else lacks("sprite renderer or image");
        v = s ? s->name : "none";
    } else if (prop == "color") {
        if (sr) v = formatColor(sr->color);
        else if (im) v = formatColor(im->color);
        else if (tx) v = formatColor(tx->color);
        else lacks("sprite renderer, image or text");
    } else if (prop == "alpha") {
        if (auto* g = o->canvasGroup()) v = formatNumber(g->alpha);
        else if (sr) v = formatNumber(sr->color.a);
        else if (im) v = formatNumber(im->color.a);
        else if (tx) v = formatNumber(tx->color.a);
        else lacks("canvas group, sprite renderer, image or text");
    } else if (prop == "text") {
        if (!tx) lacks("text");
        v = quote(tx->text);
    } else if (prop == "fill") {
        if (!im) lacks("image");
        v = formatNumber(im->fillAmount);
    } else if (prop == "interactable") {
        if (!o->button()) lacks("button");
        v = formatBool(o->button()->interactable);
    } else if (prop == "enabled") {
        if (sr) v = formatBool(sr->enabled);
        else if (im) v = formatBool(im->enabled);
        else if (tx) v = formatBool(tx->enabled);
        else if (auto* mr = o->get<engine::MeshRenderer>()) v = formatBool(mr->enabled);
        else if (auto* b = o->button()) v = formatBool(b->enabled);
        else lacks("renderer or button");
    } else if (prop == "playing") {
        if (auto* au = o->audio()) v = formatBool(au->playing);
        else if (auto* ps = o->particles()) v = formatBool(ps->playing);
        else lacks("audio source or particle system");
    } else if (prop == "children") v = std::to_string(o->childCount());
    else if (prop == "sorting") {
        if (sr) v = std::to_string(sr->sortingOrder);
        else if (tx) v = std::to_string(tx->sortingOrder);
        else if (auto* c = o->get<engine::Canvas>()) v = std::to_string(c->sortingOrder);
        else if (auto* ps = o->particles()) v = std::to_string(ps->sortingOrder);
        else lacks("sorting order (sprite renderer, text, canvas or particle system)");
    } else if (prop == "flipx") {
        if (!sr) lacks("sprite renderer");
        v = formatBool(sr->flipX);
    } else if (prop == "scrollx" || prop == "scrolly") {
        auto* sv = o->scrollView();
        if (!sv) lacks("scroll view");
        v = formatNumber(prop == "scrollx" ? sv->horizontal : sv->vertical);
    } else {
        detail_runner::fail("unknown property " + echo(prop));
    }
    out.push_back("ok " + v);
}

std::string Runner::formatValue(const engine::Value& v) {
    if (auto* i = v.get<int>()) return std::to_string(*i);
    if (auto* f = v.get<float>()) return formatNumber(*f);
    if (auto* b = v.get<bool>()) return formatBool(*b);
    if (auto* s = v.get<std::string>()) return quote(*s);
    if (auto* o = v.get<engine::Object*>()) return *o && !(*o)->destroyed() ? quoteIfNeeded((*o)->path()) : "none";
    if (auto* s = v.get<engine::Sprite>()) return *s ? (*s)->name : "none";
    if (auto* en = v.get<engine::EnumValue>()) {
        if (en->type && en->value >= 0 && size_t(en->value) < en->type->values.size())
            return en->type->values[size_t(en->value)];
        return std::to_string(en->value);
    }
    if (auto* l = v.get<engine::ValueList>()) return std::to_string(l->size());
    return "none";
}

void Runner::cmdField(const Args& a, Out& out) {
    detail_runner::usage(a, 3, 4, "field PATH BEHAVIOUR FIELD [INDEX]");
    engine::Object* o = resolve(a[0]);
    engine::Behaviour* b = o->behaviour(a[1]);
    if (!b) detail_runner::fail(echo(a[0]) + " has no behaviour " + echoWord(a[1]));
    const engine::FieldInfo* f = b->type() ? b->type()->field(a[2]) : nullptr;
    if (!f) detail_runner::fail(echoWord(a[1]) + " has no field " + echo(a[2]));
    const engine::Value v = f->get(*b);
    if (a.size() == 3) {
        out.push_back("ok " + formatValue(v));
        return;
    }
    const auto* list = v.get<engine::ValueList>();
    if (!list) detail_runner::fail(echoWord(a[1]) + "." + echoWord(a[2]) + " is not a list");
    const int32_t i = detail_runner::integer(a[3], "an index");
    if (i < 0 || size_t(i) >= list->size())
        detail_runner::fail("index " + echoWord(a[3]) + " out of range: " + echoWord(a[1]) + "." + echoWord(a[2]) + " has " +
                            std::to_string(list->size()) + " elements");
    out.push_back("ok " + formatValue((*list)[size_t(i)]));
}

engine::Value Runner::convertArg(const std::string& w, const engine::TypeDesc& t, const std::string& what) {
    auto bad = [&](const std::string& expected) {
        detail_runner::fail(what + ": expected " + expected + ", got " + echo(w));
    };
    switch (t.kind) {
    case engine::Kind::Int:
        if (auto v = parseInt(w)) return *v;
        bad("an integer");
        break;
    case engine::Kind::Float:
        if (auto v = parseNumber(w)) return static_cast<float>(*v);
        bad("a number");
        break;
    case engine::Kind::Bool:
        if (auto v = parseBool(w)) return *v;
        bad("true or false");
        break;
    case engine::Kind::String:
        return w;
    case engine::Kind::Object: {
        if (w == "none") return static_cast<engine::Object*>(nullptr);
        engine::Object* o = app_.engine().findPath(w);
        if (!o || o->destroyed()) detail_runner::fail(what + ": no object " + echo(w));
        return o;
    }
    case engine::Kind::Sprite: {
        if (w == "none") return engine::Sprite{nullptr};
        if (engine::Sprite s = app_.resources().sprite(w)) return s;
        detail_runner::fail(what + ": no sprite " + echo(w));
    }
    case engine::Kind::Enum: {
        if (!t.enumType) detail_runner::fail(what + ": its enumeration is not registered");
        const int v = t.enumType->find(w);
        if (v < 0) bad("a value of " + t.enumType->name);
        return engine::EnumValue{t.enumType, v};
    }
    case engine::Kind::List:
        detail_runner::fail(what + ": a list cannot be given on the command line");
    }
    return {};
}

void Runner::cmdCall(const Args& a, Out& out) {
    if (a.size() < 3) detail_runner::fail("usage: call PATH BEHAVIOUR HANDLER [ARGS...]");
    engine::Object* o = resolve(a[0]);
    engine::Behaviour* b = o->behaviour(a[1]);
    if (!b) detail_runner::fail(echo(a[0]) + " has no behaviour " + echoWord(a[1]));
    const auto overloads = b->type()->handlersNamed(a[2]);
    if (overloads.empty()) detail_runner::fail(echoWord(a[1]) + " has no handler " + echo(a[2]));
    const size_t n = a.size() - 3;
    const engine::HandlerInfo* h = nullptr;
    for (auto* cand : overloads)
        if (cand->params.size() == n) { h = cand; break; }
    if (!h) {
        std::string counts;
        for (size_t i = 0; i < overloads.size(); ++i)
            counts += (i == 0 ? "" : i + 1 == overloads.size() ? " or " : ", ") + std::to_string(overloads[i]->params.size());
        detail_runner::fail(echoWord(a[1]) + "." + echoWord(a[2]) + " takes " + counts + " argument" +
                            (overloads.size() == 1 && overloads[0]->params.size() == 1 ? "" : "s") + ", got " +
                            std::to_string(n));
    }
    engine::ValueList args;
    for (size_t i = 0; i < n; ++i)
        args.push_back(convertArg(a[3 + i], h->params[i].type,
                                  "argument " + std::to_string(i + 1) + " (" + h->params[i].name + ") of " + a[1] + "." + a[2]));
    h->invoke(*b, args);
    out.push_back("ok");
}

std::vector<std::string> Runner::typeNames(const engine::Object& o) {
    std::vector<std::string> names;
    if (o.get<engine::SpriteRenderer>()) names.emplace_back("SpriteRenderer");
    if (o.get<engine::Text>()) names.emplace_back("Text");
    if (o.get<engine::Image>()) names.emplace_back("Image");
    if (o.get<engine::Canvas>()) names.emplace_back("Canvas");
    if (o.get<engine::CanvasGroup>()) names.emplace_back("CanvasGroup");
    if (o.get<engine::RectTransform>()) names.emplace_back("RectTransform");
    if (o.get<engine::Button>()) names.emplace_back("Button");
    if (o.get<engine::ScrollView>()) names.emplace_back("ScrollView");
    if (o.get<engine::GridLayout>()) names.emplace_back("GridLayout");
    if (o.get<engine::AudioSource>()) names.emplace_back("AudioSource");
    if (o.get<engine::ParticleSystem>()) names.emplace_back("ParticleSystem");
    if (o.get<engine::Animator>()) names.emplace_back("Animator");
    if (o.get<engine::BoxCollider>()) names.emplace_back("BoxCollider");
    if (o.get<engine::MeshRenderer>()) names.emplace_back("MeshRenderer");
    for (const auto& b : o.behaviours())
        if (b && !b->destroyed()) names.push_back(b->type() ? b->type()->name : "Behaviour");
    return names;
}

void Runner::cmdTree(const Args& a, Out& out) {
    detail_runner::usage(a, 0, 1, "tree [PATH]");
    size_t count = 0;
    auto visit = [&](auto& self, const engine::Object* o, int depth) -> void {
        std::string line = "node: " + std::string(size_t(depth) * 2, ' ') + quoteIfNeeded(o->name());
        if (!o->activeSelf()) line += " [inactive]";
        for (const auto& n : typeNames(*o)) line += " " + n;
        out.push_back(std::move(line));
        ++count;
        for (const engine::Object* c : o->children()) self(self, c, depth + 1);
    };
    if (a.empty()) {
        engine::Engine& e = app_.engine();
        if (e.scene())
            for (const engine::Object* r : e.scene()->roots()) visit(visit, r, 0);
        for (const engine::Object* r : e.persistentScene().roots()) visit(visit, r, 0);
    } else {
        visit(visit, resolve(a[0]), 0);
    }
    out.push_back("ok " + std::to_string(count));
}

// ---------------------------------------------------------------- state

void Runner::cmdGame(const Args& a, Out& out) {
    const char* use = "game get FIELD | game set FIELD VALUE";
    auto& gm = game::GameManager::Instance();
    if (!a.empty() && a[0] == "get") {
        detail_runner::usage(a, 2, 2, use);
        std::string v;
        if (!gm.get(a[1], v)) detail_runner::fail("no game field " + echo(a[1]));
        out.push_back("ok " + (detail_runner::gameFieldIsText(a[1]) ? quote(v) : v));
    } else if (!a.empty() && a[0] == "set") {
        detail_runner::usage(a, 3, 3, use);
        std::string old;
        if (!gm.get(a[1], old)) detail_runner::fail("no game field " + echo(a[1]));
        if (!gm.set(a[1], a[2])) detail_runner::fail("game field " + echoWord(a[1]) + " cannot hold " + echo(a[2]));
        out.push_back("ok");
    } else {
        detail_runner::fail(std::string("usage: ") + use);
    }
}

void Runner::cmdPref(const Args& a, Out& out) {
    const char* use = "pref get-int K | get-str K | has K | set-int K V | set-str K V | delete K | dump";
    if (a.empty()) detail_runner::fail(std::string("usage: ") + use);
    engine::Prefs& p = app_.prefs();
    const std::string& sub = a[0];
    if (sub == "dump") {
        detail_runner::usage(a, 1, 1, use);
        for (const auto& [k, v] : p.all()) {
            if (auto* i = std::get_if<int32_t>(&v)) out.push_back("pref: " + quoteIfNeeded(k) + " int " + std::to_string(*i));
            else out.push_back("pref: " + quoteIfNeeded(k) + " str " + quote(std::get<std::string>(v)));
        }
        out.push_back("ok " + std::to_string(p.all().size()));
    } else if (sub == "get-int" || sub == "get-str" || sub == "has" || sub == "delete") {
        detail_runner::usage(a, 2, 2, use);
        if (sub == "get-int") out.push_back("ok " + std::to_string(p.getInt(a[1])));
        else if (sub == "get-str") out.push_back("ok " + quote(p.getString(a[1])));
        else if (sub == "has") out.push_back("ok " + formatBool(p.hasKey(a[1])));
        else {
            p.deleteKey(a[1]);
            out.push_back("ok");
        }
    } else if (sub == "set-int" || sub == "set-str") {
        detail_runner::usage(a, 3, 3, use);
        if (sub == "set-int") p.setInt(a[1], detail_runner::integer(a[2], "a 32-bit integer"));
        else p.setString(a[1], a[2]);
        out.push_back("ok");
    } else {
        detail_runner::fail(std::string("usage: ") + use);
    }
}

void Runner::cmdLog(const Args& a, Out& out) {
    detail_runner::usage(a, 0, 0, "log");
    const auto lines = app_.log().takeNew();
    for (const auto& l : lines) out.push_back("log: " + detail_runner::oneLine(l));
    out.push_back("ok " + std::to_string(lines.size()));
}

void Runner::cmdAds(const Args& a, Out& out) {
    const char* use = "ads | ads rewarded available|unavailable | ads reward true|false";
    engine::RecordingAds* ads = app_.recordingAds();
    if (!ads) detail_runner::fail("the adverts are not recorded in this run");
    if (a.empty()) {
        const auto reqs = ads->takeNew();
        for (const auto& r : reqs) out.push_back("ad: " + formatNumber(r.gameTime) + " " + r.kind);
        out.push_back("ok " + std::to_string(reqs.size()));
        return;
    }
    detail_runner::usage(a, 2, 2, use);
    if (a[0] == "rewarded" && (a[1] == "available" || a[1] == "unavailable")) {
        ads->setRewardedAvailable(a[1] == "available");
    } else if (a[0] == "reward" && parseBool(a[1])) {
        ads->setRewardOutcome(*parseBool(a[1]));
    } else {
        detail_runner::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

void Runner::cmdUrls(const Args& a, Out& out) {
    detail_runner::usage(a, 0, 0, "urls");
    engine::RecordingLinks* links = app_.recordingLinks();
    if (!links) detail_runner::fail("the links are not recorded in this run");
    const auto urls = links->takeNew();
    for (const auto& u : urls) out.push_back("url: " + detail_runner::oneLine(u));
    out.push_back("ok " + std::to_string(urls.size()));
}

void Runner::cmdSounds(const Args& a, Out& out) {
    detail_runner::usage(a, 0, 0, "sounds");
    const auto events = app_.engine().takeAudioEvents();
    for (const auto& ev : events)
        out.push_back("sound: " + formatNumber(ev.time) + (ev.play ? " play " : " stop ") + quoteIfNeeded(ev.objectName));
    out.push_back("ok " + std::to_string(events.size()));
}

void Runner::cmdLoads(const Args& a, Out& out) {
    detail_runner::usage(a, 0, 0, "loads");
    const auto loads = app_.engine().takeLoads();
    for (const auto& l : loads) out.push_back("load: " + formatNumber(l.time) + " " + l.scene);
    out.push_back("ok " + std::to_string(loads.size()));
}

void Runner::cmdClock(const Args& a, Out& out) {
    const char* use = "clock get | clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS";
    if (a.empty()) detail_runner::fail(std::string("usage: ") + use);
    engine::FakeLocalClock* clock = app_.fakeClock();
    if (a[0] == "get") {
        detail_runner::usage(a, 1, 1, use);
        out.push_back("ok " + app_.clock().now().toIso());
        return;
    }
    if (!clock) detail_runner::fail("the local clock is the system's in this run");
    if (a[0] == "set") {
        detail_runner::usage(a, 2, 2, use);
        auto t = engine::DateTime::parseIso(a[1]);
        if (!t) detail_runner::fail("expected a time YYYY-MM-DDTHH:MM:SS, got " + echo(a[1]));
        clock->set(*t);
    } else if (a[0] == "advance") {
        detail_runner::usage(a, 2, 2, use);
        clock->advance(detail_runner::number(a[1], "seconds"));
    } else {
        detail_runner::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

void Runner::cmdSeed(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "seed N");
    auto n = parseUnsigned(a[0]);
    if (!n) detail_runner::fail("expected an unsigned integer seed, got " + echo(a[0]));
    app_.random().seed(*n);
    out.push_back("ok");
}

void Runner::cmdScreenshot(const Args& a, Out& out) {
    detail_runner::usage(a, 1, 1, "screenshot FILE");
    ScreenshotHook hook = screenshotHook();
    if (!hook) detail_runner::fail("no renderer");
    std::string error;
    if (!hook(app_.engine(), a[0], error))
        detail_runner::fail("screenshot " + echo(a[0]) + ": " + (error.empty() ? "failed" : detail_runner::oneLine(error)));
    out.push_back("ok");
}

} // namespace app
