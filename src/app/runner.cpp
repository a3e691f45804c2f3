/*
 * Runs text commands against the game and writes their answers. The run loops read a line,
 * executeLine splits it into words, and execute picks a handler by the first word; the handlers
 * act on the engine owned by the app and append their answer to `out`. A handler refuses a command
 * by calling fail, whose exception execute turns into an error line, so the run carries on with
 * the next line. Game time moves only where a handler steps the app. The run ends at the end of
 * input, on an exit signal, or once quit_ is set by the quit command or by the game.
 */
#include "app/runner.hpp"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/nav_names.hpp"
#include "app/protocol.hpp"
#include "app/runner_support.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/store/exit_signals.hpp"
#include "game/core/game_manager.hpp"

namespace app {

namespace runner_support {

// Never returns, and callers rely on that: number, for one, dereferences its optional right after
// the check. It has to be called below execute, which holds the catch that turns the reason into
// an answer.
[[noreturn]] void fail(std::string reason) { throw CommandError{std::move(reason)}; }

// Both limits are inclusive and count the words after the command name, so "frames 10" has one
// argument.
void usage(const std::vector<std::string>& a, size_t min, size_t max, const char* text) {
    if (a.size() < min || a.size() > max) fail(std::string("usage: ") + text);
}

// Replaces line ends only; other control bytes and backslashes pass through unchanged.
std::string oneLine(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

// `what` is the noun of the complaint: the word x given for "seconds" fails with expected seconds,
// got "x".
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

} // namespace runner_support

namespace detail_runner {

// Dots and slashes are refused, so a name that passes cannot hold a path such as ../menu. The cast
// is needed because isalnum is undefined for negative char values.
bool isPlainStem(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

} // namespace detail_runner

Runner::Runner(GameApp& app) : app_(app) {}

// A line that cannot be split is answered without reaching execute. A blank or comment line adds
// nothing to `out`, so the run loops write nothing for it.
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
    // The stop conditions come before getline, so once quit_ is set no further line is taken from
    // the input. The answer to the quitting command has been written by then.
    while (!quit_ && !engine::ExitSignals::requested() && std::getline(in, line)) {
        out.clear();
        executeLine(line, out);
        for (const auto& l : out) os << l << '\n';
        // Flushed after each answer, so a program that sends one command and waits for its reply
        // does not hang on buffered output.
        if (!out.empty()) os.flush();
    }
}

namespace detail_runner {

// A `tooLong` line has been read up to its end, so the next read starts on a fresh line. `end`
// also stands for an exit signal, in which case a partly read line is dropped.
enum class LineRead { line, tooLong, end, failed };

/// Reads one line without its '\n'. At most `kMaxLineBytes` of it are kept:
/// the rest of a longer line is read and counted in `bytes` but not stored,
/// so a line that never ends (`/dev/zero`) costs no memory. Stops at an exit
/// signal, checked every 64 KiB and whenever a read is interrupted.
LineRead readLine(std::FILE* in, std::string& line, uint64_t& bytes) {
    line.clear();
    bytes = 0;
    // getc_unlocked requires the calling thread to hold the stream's lock. Taking it once per line
    // avoids locking for each character, and the destructor releases it on every return path.
    struct Lock {
        std::FILE* f;
        explicit Lock(std::FILE* f) : f(f) { ::flockfile(f); }
        ~Lock() { ::funlockfile(f); }
    } lock(in);
    for (;;) {
        const int c = getc_unlocked(in);
        if (c == EOF) {
            if (std::ferror(in)) {
                if (errno == EINTR && !engine::ExitSignals::requested()) {
                    // Without clearing, the error flag set by the interrupted read would stay, and
                    // a later plain end of input would be taken for a failure.
                    std::clearerr(in);
                    continue;
                }
                return engine::ExitSignals::requested() ? LineRead::end : LineRead::failed;
            }
            // Input that ends without a final line break still yields its last line; only when no
            // byte was read is this the end. An empty line in the middle leaves the loop at its
            // '\n' instead and counts as a line.
            if (bytes == 0) return LineRead::end;
            break;
        }
        if (c == '\n') break;
        // Counts before comparing, so exactly kMaxLineBytes bytes are kept and a line of just that
        // length is still accepted.
        if (++bytes <= Runner::kMaxLineBytes) line += char(c);
        // The low 16 bits are zero at 65536, 131072 and so on, which spaces out the signal check.
        if ((bytes & 0xffff) == 0 && engine::ExitSignals::requested()) return LineRead::end;
    }
    return bytes > Runner::kMaxLineBytes ? LineRead::tooLong : LineRead::line;
}

} // namespace detail_runner

// Returns false only when reading failed; end of input, an exit signal and quitting all count as a
// normal finish.
bool Runner::run(std::FILE* in, std::ostream& os) {
    std::string line;
    std::vector<std::string> out;
    bool failed = false;
    while (!quit_ && !engine::ExitSignals::requested()) {
        uint64_t bytes = 0;
        const detail_runner::LineRead r = detail_runner::readLine(in, line, bytes);
        if (r == detail_runner::LineRead::end) break;
        if (r == detail_runner::LineRead::failed) {
            failed = true;
            break;
        }
        out.clear();
        // The kept beginning of such a line is never executed, since a cut command could mean
        // something else. The run goes on with the next line.
        if (r == detail_runner::LineRead::tooLong)
            out.push_back("error line too long: " + std::to_string(bytes) + " bytes (at most " +
                          std::to_string(Runner::kMaxLineBytes) + ")");
        else
            executeLine(line, out);
        for (const auto& l : out) os << l << '\n';
        if (!out.empty()) os.flush();
    }
    return !failed;
}

void Runner::execute(const std::vector<std::string>& words, std::vector<std::string>& out) {
    if (words.empty()) return;
    // `out` may already hold lines of the caller. The mark separates them from this command's own,
    // so a failure removes only what this command added.
    const size_t mark = out.size();
    const std::string& cmd = words[0];
    // The command word is left out, so a[0] in a handler is the first argument.
    const Args a(words.begin() + 1, words.end());
    engine::Engine& e = app_.engine();
    try {
        using runner_support::usage;
        if (cmd == "scene") {
            usage(a, 0, 0, "scene");
            if (!e.scene()) runner_support::fail("no scene loaded");
            out.push_back("ok " + e.scene()->name());
        } else if (cmd == "load") cmdLoad(a, out);
        else if (cmd == "advance") cmdAdvance(a, out);
        else if (cmd == "frames") cmdFrames(a, out);
        else if (cmd == "time") {
            usage(a, 0, 0, "time");
            out.push_back("ok " + formatNumber(e.time()));
        } else if (cmd == "click") cmdClick(a, out);
        else if (cmd == "pointer") cmdPointer(a, out);
        else if (cmd == "back") cmdBack(a, out);
        else if (cmd == "key") cmdKey(a, out, false);
        else if (cmd == "pad") cmdKey(a, out, true);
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
        else if (cmd == "looks") cmdLooks(a, out);
        else if (cmd == "clock") cmdClock(a, out);
        else if (cmd == "seed") cmdSeed(a, out);
        else if (cmd == "screenshot") cmdScreenshot(a, out);
        else if (cmd == "quit") {
            usage(a, 0, 0, "quit");
            // Only sets the flag; the run loops see it after this answer has been written.
            quit_ = true;
            out.push_back("ok");
        } else {
            runner_support::fail("unknown command " + echo(cmd));
        }
    } catch (const runner_support::CommandError& err) {
        // Drops lines a handler had pushed before it failed, so a refused command answers with one
        // error line. Changes already made to the game are not undone.
        out.resize(mark);
        out.push_back("error " + safeReason(err.reason));
    } catch (const std::exception& ex) {
        // Catches what game code throws while a command runs it, for example in a frame step or a
        // called handler, so one failure does not end the run.
        out.resize(mark);
        out.push_back(std::string("error the game failed: ") + safeReason(ex.what()));
    }
    // The game asked to quit during this command: say so before its answer,
    // and end the run as the window would close.
    if (e.quitRequested() && !quit_ && out.size() > mark) {
        // The answer is the last line, so inserting one place before the end puts the notice
        // between any data lines and the answer: "quit: 12.5" and then "ok 12.5". The size test
        // above makes sure there is a last line. After the quit command quit_ is already set and
        // no notice is added.
        out.insert(out.end() - 1, "quit: " + formatNumber(e.time()));
        quit_ = true;
    }
}

// Gives a live object or fails, so handlers use the result without a null test. An object already
// marked destroyed counts as missing even if the lookup still finds it.
engine::Object* Runner::resolve(const std::string& path) {
    engine::Object* o = app_.engine().findPath(path);
    if (!o || o->destroyed()) runner_support::fail("no object " + echo(path));
    return o;
}

// ---------------------------------------------------------------- time

void Runner::runFrames(long long frames) {
    engine::Engine& e = app_.engine();
    // Both stop conditions are tested before each step, so a long run can end early. The caller is
    // not told; it shows in the time that cmdFrames answers with.
    for (long long i = 0; i < frames && !engine::ExitSignals::requested() && !e.quitRequested(); ++i) app_.step();
}

void Runner::cmdFrames(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "frames N");
    const int32_t n = runner_support::integer(a[0], "a frame count");
    // Zero is allowed: no step is made and the answer is just the current time.
    if (n < 0) runner_support::fail("expected a frame count of 0 or more, got " + echoWord(a[0]));
    runFrames(n);
    out.push_back("ok " + formatNumber(app_.engine().time()));
}

void Runner::cmdAdvance(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "advance SECONDS");
    const double s = runner_support::number(a[0], "seconds");
    if (s < 0) runner_support::fail("expected seconds of 0 or more, got " + echoWord(a[0]));
    engine::Engine& e = app_.engine();
    // "At least": a tolerance keeps 0.5 s at 1/60 to 30 frames despite float steps.
    const double target = e.time() + s - 1e-9;
    // Compares game time, not a number of frames, so the frames needed depend on the time scale.
    // For "advance 0" the target lies just below the current time and no step is made.
    while (e.time() < target) {
        if (engine::ExitSignals::requested() || e.quitRequested()) break;
        app_.step();
        // With a time scale of 0 the target would never be reached and the loop would not end. The
        // test follows the step because deltaTime belongs to the frame just run; that frame has
        // taken effect even though the command fails.
        if (e.deltaTime() <= 0) runner_support::fail("game time does not move (time scale " + formatNumber(e.timeScale) + ") at " + formatNumber(e.time()));
    }
    out.push_back("ok " + formatNumber(e.time()));
}

void Runner::cmdLoad(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "load NAME");
    const std::string& name = a[0];
    engine::SceneLoader* loader = app_.engine().sceneLoader();
    // The order matters: the name is checked before the loader gets to see it, and the loader is
    // tested for null before it is used. All three cases give the same complaint.
    if (!detail_runner::isPlainStem(name) || !loader || loader->sceneFile(name).empty())
        runner_support::fail("no scene " + echo(name));
    app_.engine().loadScene(name);
    out.push_back("ok");
}

// ---------------------------------------------------------------- input

void Runner::cmdClick(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "click PATH");
    engine::Object* o = resolve(a[0]);
    const std::string why = app_.engine().click(o);
    // An empty reason means the click went through. The reasons known here are worded as sentences
    // below, and any other is passed on as it came.
    if (why.empty()) { out.push_back("ok"); return; }
    const std::string p = echo(a[0]);
    if (why == "inactive") runner_support::fail(p + " is inactive");
    if (why == "no button") runner_support::fail(p + " has no button");
    if (why == "button disabled") runner_support::fail("the button of " + p + " is disabled");
    if (why == "button not interactable") runner_support::fail("the button of " + p + " is not interactable");
    runner_support::fail(p + ": " + why);
}

void Runner::cmdBack(const Args& a, Out& out) {
    runner_support::usage(a, 0, 0, "back");
    const engine::BackPress press = app_.engine().pressBack();
    // Typing is tested first, so a press that ended text entry is answered as such even if a
    // control is set too.
    if (press.endedTyping) out.push_back("ok typing");
    else if (press.control) out.push_back("ok " + quoteIfNeeded(press.control->path()));
    else out.push_back("ok none");
}

void Runner::cmdKey(const Args& a, Out& out, bool pad) {
    const char* use = pad ? "pad BUTTON [down|up] | pad stick X Y" : "key NAME [down|up]";
    engine::Engine& e = app_.engine();
    // Has to come before the button lookup, because "stick" is not in the button table and takes
    // two numbers instead of down or up.
    if (pad && !a.empty() && a[0] == "stick") {
        runner_support::usage(a, 3, 3, use);
        const double x = runner_support::number(a[1], "a stick position -1 to 1");
        const double y = runner_support::number(a[2], "a stick position -1 to 1");
        // Checked as doubles, before narrowing to float. The complaint quotes the word that is out
        // of range, X first when both are.
        if (std::fabs(x) > 1 || std::fabs(y) > 1) runner_support::fail("expected a stick position -1 to 1, got " + echoWord(std::fabs(x) > 1 ? a[1] : a[2]));
        e.setStick({float(x), float(y)});
        out.push_back("ok");
        return;
    }
    runner_support::usage(a, 1, 2, use);
    const auto k = pad ? padButtonByName(a[0]) : keyByName(a[0]);
    if (!k) runner_support::fail(std::string(pad ? "unknown pad button " : "unknown key ") + echo(a[0]) + " (" + (pad ? kPadNames : kKeyNames) + ")");
    const std::string how = a.size() > 1 ? a[1] : "";
    if (!how.empty() && how != "down" && how != "up") runner_support::fail(std::string("usage: ") + use);
    // With no third word both calls run, a press and release with no frame between them. "down"
    // skips the release and "up" skips the press, so a key can be held across frames by stepping
    // in between.
    if (how != "up") e.navPress(*k);
    if (how != "down") e.navRelease(*k);
    // Read after the key has acted, so the answer names the object that has the focus now, not the
    // one it started from.
    engine::Object* f = e.focus();
    out.push_back("ok " + (f ? quoteIfNeeded(f->path()) : std::string("none")));
}

void Runner::cmdPointer(const Args& a, Out& out) {
    const char* use = "pointer down X Y | pointer move X Y | pointer up";
    // Must come before a[0] is read, which does not exist for a bare "pointer".
    if (a.empty()) runner_support::fail(std::string("usage: ") + use);
    engine::Engine& e = app_.engine();
    if (a[0] == "up") {
        runner_support::usage(a, 1, 1, use);
        e.pointerUp();
    } else if (a[0] == "down" || a[0] == "move") {
        runner_support::usage(a, 3, 3, use);
        // Values in braces are evaluated from left to right, so when both words are bad the
        // complaint is about X. Nothing is sent to the engine unless both convert.
        const engine::Vec2 p{static_cast<float>(runner_support::number(a[1], "canvas pixels")),
                             static_cast<float>(runner_support::number(a[2], "canvas pixels"))};
        if (a[0] == "down") e.pointerDown(p);
        else e.pointerMove(p);
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

// ---------------------------------------------------------------- objects

void Runner::cmdGet(const Args& a, Out& out) {
    // The only form with a single argument, so it is handled before the usage check that demands
    // two.
    if (a.size() == 1 && a[0] == "focus") {
        engine::Object* f = app_.engine().focus();
        // A focused object may exist without its mark being shown; the word hidden is then added
        // after the path or after none.
        out.push_back("ok " + (f ? quoteIfNeeded(f->path()) : std::string("none")) + (app_.engine().focusShown() ? "" : " hidden"));
        return;
    }
    runner_support::usage(a, 2, 2, "get PATH PROP");
    engine::Object* o = resolve(a[0]);
    const std::string& prop = a[1];
    const std::string p = echo(a[0]);
    // Throws through fail, so code after a call to it may rely on the part being there: `tx->text`
    // is reached only with a text.
    auto lacks = [&p](const char* what) { runner_support::fail(p + " has no " + what); };
    // These may be null. Where an object has several of these parts, the order of the tests in
    // each branch below decides which one answers.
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
        // Two different cases: an object with a renderer but no sprite set answers none, while one
        // with neither renderer nor image is an error.
        v = s ? s->name : "none";
    } else if (prop == "art") {
        if (!sr) lacks("sprite renderer");
        v = sr->art ? sr->art->name : "none";
    } else if (prop == "color") {
        if (sr) v = formatColor(sr->color);
        else if (im) v = formatColor(im->color);
        else if (tx) v = formatColor(tx->color);
        else lacks("sprite renderer, image or text");
    } else if (prop == "alpha") {
        // The canvas group wins here but plays no part in "color". An object with a group at 0.5
        // and an opaque sprite answers 0.5 for alpha, yet its color still ends in 1.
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
        // A button comes last, so on an object with both an image and a button this is the image's
        // flag.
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
    } else if (prop == "clip") {
        if (!o->audio()) lacks("audio source");
        v = quote(o->audio()->clip);
    } else if (prop == "children") v = std::to_string(o->childCount());
    else if (prop == "sorting") {
        // The canvas is asked only when there is neither sprite renderer nor text, and the
        // particle system last of all.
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
        // Reached only after the object was found, so with a bad path and a bad property the path
        // is reported.
        runner_support::fail("unknown property " + echo(prop));
    }
    out.push_back("ok " + v);
}

// Tries each type the value may hold in turn; a value that matches none of them prints as none.
// Strings are always quoted, which keeps the text "none" distinct from a missing object or sprite.
std::string Runner::formatValue(const engine::Value& v) {
    if (auto* i = v.get<int>()) return std::to_string(*i);
    if (auto* f = v.get<float>()) return formatNumber(*f);
    if (auto* b = v.get<bool>()) return formatBool(*b);
    if (auto* s = v.get<std::string>()) return quote(*s);
    if (auto* o = v.get<engine::Object*>()) return *o && !(*o)->destroyed() ? quoteIfNeeded((*o)->path()) : "none";
    if (auto* s = v.get<engine::Sprite>()) return *s ? (*s)->name : "none";
    if (auto* en = v.get<engine::EnumValue>()) {
        // The number serves as an index into the type's names: with three values, 1 prints the
        // second name, while 7 or -1 prints as the bare number.
        if (en->type && en->value >= 0 && size_t(en->value) < en->type->values.size())
            return en->type->values[size_t(en->value)];
        return std::to_string(en->value);
    }
    // Only the length is printed; cmdField reads single elements when given an index.
    if (auto* l = v.get<engine::ValueList>()) return std::to_string(l->size());
    return "none";
}

void Runner::cmdField(const Args& a, Out& out) {
    runner_support::usage(a, 3, 4, "field PATH BEHAVIOUR FIELD [INDEX]");
    engine::Object* o = resolve(a[0]);
    engine::Behaviour* b = o->behaviour(a[1]);
    if (!b) runner_support::fail(echo(a[0]) + " has no behaviour " + echoWord(a[1]));
    // A behaviour without type information is treated like one that lacks the field.
    const engine::FieldInfo* f = b->type() ? b->type()->field(a[2]) : nullptr;
    if (!f) runner_support::fail(echoWord(a[1]) + " has no field " + echo(a[2]));
    // `list` below is obtained from this value, so the value is kept in a local until the answer
    // has been formatted.
    const engine::Value v = f->get(*b);
    if (a.size() == 3) {
        out.push_back("ok " + formatValue(v));
        return;
    }
    const auto* list = v.get<engine::ValueList>();
    if (!list) runner_support::fail(echoWord(a[1]) + "." + echoWord(a[2]) + " is not a list");
    const int32_t i = runner_support::integer(a[3], "an index");
    // Indexes start at 0: a list of 3 takes 0 to 2, and an empty list refuses every index.
    if (i < 0 || size_t(i) >= list->size())
        runner_support::fail("index " + echoWord(a[3]) + " out of range: " + echoWord(a[1]) + "." + echoWord(a[2]) + " has " +
                            std::to_string(list->size()) + " elements");
    out.push_back("ok " + formatValue((*list)[size_t(i)]));
}

// The declared type decides how a word is read, not its look: 5 stays text for a string parameter.
// `what` opens each complaint, so the reader learns which argument was wrong.
engine::Value Runner::convertArg(const std::string& w, const engine::TypeDesc& t, const std::string& what) {
    // Always throws, so the breaks after its calls are not reached.
    auto bad = [&](const std::string& expected) {
        runner_support::fail(what + ": expected " + expected + ", got " + echo(w));
    };
    switch (t.kind) {
    case engine::Kind::Int:
        if (auto v = parseInt(w)) return *v;
        bad("an integer");
        break;
    case engine::Kind::Float:
        // The limit is tested on the double, before the cast: 1e39 is a valid number but past the
        // largest float, about 3.4e38, so it is refused.
        if (auto v = parseNumber(w)) {
            // A number past float's range would land in the field as inf.
            if (std::fabs(*v) <= double(std::numeric_limits<float>::max())) return static_cast<float>(*v);
            bad("a number within float range");
        }
        bad("a number");
        break;
    case engine::Kind::Bool:
        if (auto v = parseBool(w)) return *v;
        bad("true or false");
        break;
    case engine::Kind::String:
        return w;
    case engine::Kind::Object: {
        // Taken before the lookup, so the word none always means a null object here, never an
        // object of that name.
        if (w == "none") return static_cast<engine::Object*>(nullptr);
        engine::Object* o = app_.engine().findPath(w);
        if (!o || o->destroyed()) runner_support::fail(what + ": no object " + echo(w));
        return o;
    }
    case engine::Kind::Sprite: {
        if (w == "none") return engine::Sprite{nullptr};
        if (engine::Sprite s = app_.resources().sprite(w)) return s;
        runner_support::fail(what + ": no sprite " + echo(w));
    }
    case engine::Kind::Enum: {
        if (!t.enumType) runner_support::fail(what + ": its enumeration is not registered");
        // A negative result stands for an unknown name, and the complaint then gives the
        // enumeration's name.
        const int v = t.enumType->find(w);
        if (v < 0) bad("a value of " + t.enumType->name);
        return engine::EnumValue{t.enumType, v};
    }
    case engine::Kind::List:
        runner_support::fail(what + ": a list cannot be given on the command line");
    }
    return {};
}

void Runner::cmdCall(const Args& a, Out& out) {
    if (a.size() < 3) runner_support::fail("usage: call PATH BEHAVIOUR HANDLER [ARGS...]");
    engine::Object* o = resolve(a[0]);
    engine::Behaviour* b = o->behaviour(a[1]);
    if (!b) runner_support::fail(echo(a[0]) + " has no behaviour " + echoWord(a[1]));
    const auto overloads = b->type()->handlersNamed(a[2]);
    if (overloads.empty()) runner_support::fail(echoWord(a[1]) + " has no handler " + echo(a[2]));
    // The words left after path, behaviour and handler; it may be 0 for a handler without
    // parameters.
    const size_t n = a.size() - 3;
    // Indexes the parameters by argument position without a range check, so it may be used only on
    // an overload with exactly n of them. Arguments are numbered from 1 in complaints.
    auto convert = [&](const engine::HandlerInfo& h) {
        engine::ValueList args;
        for (size_t i = 0; i < n; ++i)
            args.push_back(convertArg(a[3 + i], h.params[i].type,
                                      "argument " + std::to_string(i + 1) + " (" + h.params[i].name + ") of " + a[1] + "." + a[2]));
        return args;
    };
    // As a scene binds: the first overload of that length whose parameter
    // types the words fit; when none fits, the first of that length reports
    // the mismatch.
    const engine::HandlerInfo* h = nullptr;
    // Remembered so that a mismatch can be explained even though the loop swallows the complaints
    // of the overloads it tries.
    const engine::HandlerInfo* first = nullptr;
    engine::ValueList args;
    for (auto* cand : overloads) {
        if (cand->params.size() != n) continue;
        if (!first) first = cand;
        try {
            // `args` is assigned only when every word has converted, so an overload that fails
            // halfway leaves nothing behind for the next attempt.
            args = convert(*cand);
            h = cand;
            break;
        } catch (const runner_support::CommandError&) {
        }
    }
    if (!h && first) args = convert(*first); // fails with the first one's complaint
    if (!h) {
        std::string counts;
        // Lists the lengths as a phrase: overloads with 0, 1 and 2 parameters read "0, 1 or 2
        // arguments". The singular is used only for a single overload with one parameter.
        for (size_t i = 0; i < overloads.size(); ++i)
            counts += (i == 0 ? "" : i + 1 == overloads.size() ? " or " : ", ") + std::to_string(overloads[i]->params.size());
        runner_support::fail(echoWord(a[1]) + "." + echoWord(a[2]) + " takes " + counts + " argument" +
                            (overloads.size() == 1 && overloads[0]->params.size() == 1 ? "" : "s") + ", got " +
                            std::to_string(n));
    }
    // If the handler throws a standard exception, execute reports it as a failure of the game, not
    // as a wrong command.
    h->invoke(*b, args);
    out.push_back("ok");
}

// Built-in parts come first in a fixed order, then the behaviours in the order the object holds
// them, so the output does not depend on the order in which built-in parts were added.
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
    runner_support::usage(a, 0, 1, "tree [PATH]");
    size_t count = 0;
    // A lambda cannot refer to itself by name, so it receives itself as `self`. A parent is listed
    // before its children, each level indented by two more spaces: depth 2 gives four.
    auto visit = [&](auto& self, const engine::Object* o, int depth) -> void {
        std::string line = "node: " + std::string(size_t(depth) * 2, ' ') + quoteIfNeeded(o->name());
        if (!o->activeSelf()) line += " [inactive]";
        for (const auto& n : typeNames(*o)) line += " " + n;
        out.push_back(std::move(line));
        ++count;
        // Inactive objects are descended into as well; they are only marked as such.
        for (const engine::Object* c : o->children()) self(self, c, depth + 1);
    };
    if (a.empty()) {
        engine::Engine& e = app_.engine();
        // Having no scene is not an error here, unlike for the "scene" command: the persistent
        // objects are still listed, after those of the scene.
        if (e.scene())
            for (const engine::Object* r : e.scene()->roots()) visit(visit, r, 0);
        for (const engine::Object* r : e.persistentScene().roots()) visit(visit, r, 0);
    } else {
        // The named object becomes depth 0 wherever it sits in the scene, so the indentation is
        // relative to it.
        visit(visit, resolve(a[0]), 0);
    }
    out.push_back("ok " + std::to_string(count));
}

} // namespace app
