// The runner's commands on game state: the state record, preferences, the
// log, adverts, links, sounds, scene loads, the clock, the seed, screenshots.
#include <algorithm>
#include <filesystem>

#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/protocol.hpp"
#include "app/runner.hpp"
#include "app/runner_support.hpp"
#include "engine/engine.hpp"
#include "engine/services/picture_export.hpp"
#include "engine/store/prefs.hpp"
#include "engine/services/clock.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/look_book.hpp"
#include "game/core/scenes.hpp"
#include "game/results/looks/look_gallery.hpp"

namespace app {

namespace detail_runner_state {

/// The game state record's fields that are not texts.
bool gameFieldIsText(std::string_view field) { return field != "val" && field != "showAd"; }

} // namespace detail_runner_state

// Reads and writes the one shared `GameManager` instance by field name, so a `set` here is state
// the running game sees too. `fail` does not return, so a refused command leaves without an `ok`
// line.
void Runner::cmdGame(const Args& a, Out& out) {
    const char* use = "game get FIELD | game set FIELD VALUE";
    auto& gm = game::GameManager::Instance();
    if (!a.empty() && a[0] == "get") {
        runner_support::usage(a, 2, 2, use);
        std::string v;
        if (!gm.get(a[1], v)) runner_support::fail("no game field " + echo(a[1]));
        // `val` and `showAd` print bare and other fields print quoted, so an empty text still
        // shows up as a pair of quotes after `ok`.
        out.push_back("ok " + (detail_runner_state::gameFieldIsText(a[1]) ? quote(v) : v));
    } else if (!a.empty() && a[0] == "set") {
        runner_support::usage(a, 3, 3, use);
        std::string old;
        // The read before the write tells the two errors apart: an unknown name stops here, so a
        // `set` that returns false below can be reported as a value the field does not take. The
        // text read into `old` is not used.
        if (!gm.get(a[1], old)) runner_support::fail("no game field " + echo(a[1]));
        if (!gm.set(a[1], a[2])) runner_support::fail("game field " + echoWord(a[1]) + " cannot hold " + echo(a[2]));
        out.push_back("ok");
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
}

void Runner::cmdPref(const Args& a, Out& out) {
    const char* use = "pref get-int K | get-str K | has K | set-int K V | set-str K V | delete K | dump";
    // This must come before `sub` is bound, because `a[0]` on an empty list is undefined.
    if (a.empty()) runner_support::fail(std::string("usage: ") + use);
    engine::Prefs& p = app_.prefs();
    const std::string& sub = a[0];
    if (sub == "dump") {
        runner_support::usage(a, 1, 1, use);
        // The test is for int32_t, and everything else is taken as a string. If the store gained a
        // third value type, `std::get` would throw here until a branch is added for it.
        for (const auto& [k, v] : p.all()) {
            if (auto* i = std::get_if<int32_t>(&v)) out.push_back("pref: " + quoteIfNeeded(k) + " int " + std::to_string(*i));
            else out.push_back("pref: " + quoteIfNeeded(k) + " str " + quote(std::get<std::string>(v)));
        }
        out.push_back("ok " + std::to_string(p.all().size()));
    } else if (sub == "get-int" || sub == "get-str" || sub == "has" || sub == "delete") {
        runner_support::usage(a, 2, 2, use);
        if (sub == "get-int") out.push_back("ok " + std::to_string(p.getInt(a[1])));
        else if (sub == "get-str") out.push_back("ok " + quote(p.getString(a[1])));
        else if (sub == "has") out.push_back("ok " + formatBool(p.hasKey(a[1])));
        else {
            p.deleteKey(a[1]);
            out.push_back("ok");
        }
    } else if (sub == "set-int" || sub == "set-str") {
        runner_support::usage(a, 3, 3, use);
        // `integer` is evaluated before `setInt` is entered, so a word that is not a 32-bit number
        // leaves the stored preference as it was.
        if (sub == "set-int") p.setInt(a[1], runner_support::integer(a[2], "a 32-bit integer"));
        else p.setString(a[1], a[2]);
        out.push_back("ok");
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
}

void Runner::cmdLog(const Args& a, Out& out) {
    runner_support::usage(a, 0, 0, "log");
    // The list is taken once and held, so the count in the `ok` line is the number of `log:` lines
    // just printed. `cmdAds`, `cmdUrls`, `cmdSounds` and `cmdLoads` follow the same pattern.
    const auto lines = app_.log().takeNew();
    for (const auto& l : lines) out.push_back("log: " + runner_support::oneLine(l));
    out.push_back("ok " + std::to_string(lines.size()));
}

void Runner::cmdAds(const Args& a, Out& out) {
    const char* use = "ads | ads rewarded available|unavailable | ads reward true|false";
    engine::RecordingAds* ads = app_.recordingAds();
    // Tested ahead of the words, so in a run without recorded adverts even a misspelt subcommand
    // gets this answer and not the usage text.
    if (!ads) runner_support::fail("the adverts are not recorded in this run");
    if (a.empty()) {
        const auto reqs = ads->takeNew();
        for (const auto& r : reqs) out.push_back("ad: " + formatNumber(r.gameTime) + " " + r.kind);
        out.push_back("ok " + std::to_string(reqs.size()));
        return;
    }
    // From here on `a[1]` exists, which both tests below depend on.
    runner_support::usage(a, 2, 2, use);
    // Any word other than the two listed falls through to the usage error, so a typo cannot be
    // read as `unavailable`.
    if (a[0] == "rewarded" && (a[1] == "available" || a[1] == "unavailable")) {
        ads->setRewardedAvailable(a[1] == "available");
    } else if (a[0] == "reward" && parseBool(a[1])) {
        // The condition above has shown that the word parses, so dereferencing the second parse is
        // valid. `ads reward maybe` fails that condition and ends in the usage error.
        ads->setRewardOutcome(*parseBool(a[1]));
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

void Runner::cmdUrls(const Args& a, Out& out) {
    runner_support::usage(a, 0, 0, "urls");
    engine::RecordingLinks* links = app_.recordingLinks();
    if (!links) runner_support::fail("the links are not recorded in this run");
    const auto urls = links->takeNew();
    for (const auto& u : urls) out.push_back("url: " + runner_support::oneLine(u));
    out.push_back("ok " + std::to_string(urls.size()));
}

// Each event becomes time, `play` or `stop`, then the object's name. The name comes last and is
// quoted when needed, so one with spaces still reads back as a single word.
void Runner::cmdSounds(const Args& a, Out& out) {
    runner_support::usage(a, 0, 0, "sounds");
    const auto events = app_.engine().takeAudioEvents();
    for (const auto& ev : events)
        out.push_back("sound: " + formatNumber(ev.time) + (ev.play ? " play " : " stop ") + quoteIfNeeded(ev.objectName));
    out.push_back("ok " + std::to_string(events.size()));
}

void Runner::cmdLoads(const Args& a, Out& out) {
    runner_support::usage(a, 0, 0, "loads");
    const auto loads = app_.engine().takeLoads();
    for (const auto& l : loads) out.push_back("load: " + formatNumber(l.time) + " " + l.scene);
    out.push_back("ok " + std::to_string(loads.size()));
}

void Runner::cmdLooks(const Args& a, Out& out) {
    const char* use = "looks | looks open | looks saved | looks add MODE PLAYER RIVAL [ITEM,ITEM...]";
    // `add` takes four or five words, so it has to be handled before the check below that allows
    // at most one.
    if (!a.empty() && a[0] == "add") {
        // A judged contest's look without its picture, as the judging keeps it.
        runner_support::usage(a, 4, 5, use);
        engine::Look look;
        look.mode = a[1];
        // Both totals are parsed before anything is stored; a bad number leaves through `fail` and
        // `keepLook` is not reached.
        look.playerTotal = runner_support::integer(a[2], "PLAYER");
        look.rivalTotal = runner_support::integer(a[3], "RIVAL");
        // The stamp comes from the clock that `clock get` reads, not directly from the system, so
        // a script running on a fake clock gets repeatable times.
        look.takenAt = app_.clock().now().toIso();
        // Splits the optional fifth word at commas and drops empty pieces. For `a,,b` (size 4)
        // `at` goes 0, 2, 3, 5: it keeps `a`, skips the empty piece at 2, keeps `b` and stops.
        // `std::min` turns "no comma found" into the end of the word, and the size test comes
        // first so that `a[4]` is not touched when there are four words.
        for (size_t at = 0; a.size() == 5 && at <= a[4].size();) {
            const size_t comma = std::min(a[4].find(',', at), a[4].size());
            if (comma > at) look.items.push_back(a[4].substr(at, comma - at));
            at = comma + 1;
        }
        out.push_back("ok " + std::to_string(game::keepLook(app_.prefs(), std::move(look))));
        return;
    }
    runner_support::usage(a, 0, 1, use);
    if (a.empty()) {
        const auto& looks = app_.prefs().looks();
        for (auto it = looks.rbegin(); it != looks.rend(); ++it) { // newest first, as the gallery shows them
            std::string items;
            // Joins the items with commas, the form `looks add` accepts: `hat` and `bag` give
            // `hat,bag`.
            for (const std::string& item : it->items) items += (items.empty() ? "" : ",") + item;
            // Field order is id, time, mode, outcome, totals, then the named fields. Totals of 120
            // and 95 print as `120-95`, and a look without a picture prints `picture=none`.
            out.push_back("look: " + std::to_string(it->id) + " " + quoteIfNeeded(it->takenAt) + " " +
                          quoteIfNeeded(it->mode) + " " + quoteIfNeeded(it->outcome) + " " +
                          std::to_string(it->playerTotal) + "-" + std::to_string(it->rivalTotal) +
                          " gems=" + std::to_string(it->gems) +
                          " picture=" + (it->picture.empty() ? std::string("none") : quoteIfNeeded(it->picture)) +
                          " items=" + quoteIfNeeded(items));
        }
        out.push_back("ok " + std::to_string(looks.size()));
    } else if (a[0] == "open") {
        // As the menu's button opens it: Back returns to the menu, or to the
        // mode list when opened from there.
        const engine::Scene* current = app_.engine().scene();
        // With no scene current the pointer is null; that counts as not coming from the mode list,
        // so Back leads to the main menu.
        const bool fromList = current && current->name() == game::scenes::Selection;
        // `returnScene()` hands out a reference to state shared with the gallery. It is set before
        // the load is requested, so the gallery finds the new target whenever it reads it.
        game::LookGallery::returnScene() = std::string(fromList ? game::scenes::Selection : game::scenes::MainMenu);
        app_.engine().loadScene(std::string(game::scenes::Looks));
        out.push_back("ok");
    } else if (a[0] == "saved") {
        engine::RecordingPictureExport* pictures = app_.recordingPictures();
        if (!pictures) runner_support::fail("saved pictures are not recorded in this run");
        // The list is read in place and not taken, unlike adverts and links, so repeating `looks
        // saved` prints the earlier entries again and the count covers them all.
        for (const std::string& s : pictures->saved) out.push_back("saved: " + runner_support::oneLine(s));
        out.push_back("ok " + std::to_string(pictures->saved.size()));
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
}

void Runner::cmdClock(const Args& a, Out& out) {
    const char* use = "clock get | clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS";
    if (a.empty()) runner_support::fail(std::string("usage: ") + use);
    // May be null when the run uses the system's clock. The test waits until after `get`, which
    // works on either kind; `set` and `advance` need the fake one.
    engine::FakeLocalClock* clock = app_.fakeClock();
    if (a[0] == "get") {
        runner_support::usage(a, 1, 1, use);
        out.push_back("ok " + app_.clock().now().toIso());
        return;
    }
    if (!clock) runner_support::fail("the local clock is the system's in this run");
    if (a[0] == "set") {
        runner_support::usage(a, 2, 2, use);
        // The clock is touched after the text has parsed, so a malformed time leaves it unchanged.
        auto t = engine::DateTime::parseIso(a[1]);
        if (!t) runner_support::fail("expected a time YYYY-MM-DDTHH:MM:SS, got " + echo(a[1]));
        clock->set(*t);
    } else if (a[0] == "advance") {
        runner_support::usage(a, 2, 2, use);
        // There are two separate refusals: `number` fails on a word that is not a number, while a
        // false from `advance` is answered with the permitted range and the clock's present time.
        if (!clock->advance(runner_support::number(a[1], "seconds")))
            runner_support::fail("the clock cannot move by " + echo(a[1]) + " seconds: it would leave " +
                                 engine::DateTime::earliest().toIso() + " to " + engine::DateTime::latest().toIso() +
                                 " (it is " + clock->now().toIso() + ")");
    } else {
        runner_support::fail(std::string("usage: ") + use);
    }
    out.push_back("ok");
}

void Runner::cmdSeed(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "seed N");
    auto n = parseUnsigned(a[0]);
    // This asks whether a value was parsed, not whether it is nonzero, so `seed 0` passes the
    // test.
    if (!n) runner_support::fail("expected an unsigned integer seed, got " + echo(a[0]));
    app_.random().seed(*n);
    out.push_back("ok");
}

void Runner::cmdScreenshot(const Args& a, Out& out) {
    runner_support::usage(a, 1, 1, "screenshot FILE");
    // The hook is installed by the program's entry point, as web_main.cpp does with
    // `setScreenshotHook`. A build that installs none still runs other commands and answers `no
    // renderer` here.
    ScreenshotHook hook = screenshotHook();
    if (!hook) runner_support::fail("no renderer");
    std::string error;
    // The hook may fail without giving a reason, hence the fallback `failed`. A reason with line
    // breaks is folded so that the answer stays one `error` line.
    if (!hook(app_.engine(), a[0], error))
        runner_support::fail("screenshot " + echo(a[0]) + ": " + (error.empty() ? "failed" : runner_support::oneLine(error)));
    out.push_back("ok");
}

} // namespace app
