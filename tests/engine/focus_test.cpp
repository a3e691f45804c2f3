// The keyboard's and the pad's focus: where the arrows and Tab take it, what
// Enter presses, a list scrolled to show the focus, a control picked up and
// moved with the held arrows, and the ring shown and hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine_fixture.hpp"

namespace enginetest {
namespace {

using engine::NavKey;

/// Canvas buttons of 200 x 100 px laid out as a keypad:
///
///     A(-300, 400)   B(0, 400)    C(300, 400)
///     D(-300, 0)                  E(300, 0)
///                    F(0, -400)
struct Keypad {
    // Held by reference, so the fixture must be declared before the keypad and outlive it.
    Fixture& fx;
    engine::Object* canvas = nullptr;
    // Looking up a letter that is not there with [] adds a null entry instead of failing, so a
    // mistyped key gives a null object.
    std::map<std::string, engine::Object*> b;
    explicit Keypad(Fixture& f) : fx(f) {
        engine::Scene& s = fx.engine().newScene("Keypad");
        canvas = s.create("Canvas");
        canvas->add<engine::Canvas>();
        const std::pair<const char*, engine::Vec3> at[] = {
            {"A", {-300, 400, 0}}, {"B", {0, 400, 0}}, {"C", {300, 400, 0}},
            {"D", {-300, 0, 0}},   {"E", {300, 0, 0}}, {"F", {0, -400, 0}},
        };
        for (const auto& [name, pos] : at) {
            b[name] = image(name, pos);
            b[name]->add<engine::Button>();
        }
    }
    // An image alone blocks what lies under it but cannot be focused. That takes a Button or a
    // behaviour that says it is focusable.
    engine::Object* image(const char* name, engine::Vec3 pos, engine::Object* parent = nullptr) {
        engine::Object* o = fx.engine().scene()->create(name, parent ? parent : canvas);
        o->setLocalPosition(pos);
        o->add<engine::RectTransform>().size = {200, 100};
        o->add<engine::Image>().sprite = fx.engine().resources().sprite("Dot");
        return o;
    }
    std::string focus() {
        engine::Object* f = fx.engine().focus();
        return f ? f->name() : "none";
    }
    // No frame runs between press and release, so the returned name shows what the key press did
    // by itself.
    std::string press(NavKey k) {
        fx.engine().navPress(k);
        fx.engine().navRelease(k);
        return focus();
    }
};

TEST(Focus, TheFirstKeyShowsTheFocusAndTheArrowsThenGoToTheNearestControlThatWay) {
    struct Case {
        const char* from;
        NavKey key;
        const char* to;
    };
    // Being in line counts for more than being near. From F, Up goes to B, 800 px straight above,
    // and not to D or E, which are only 500 px away but 300 px to the side. With nothing in line,
    // a control off to the side will do: D leads down to F.
    const Case cases[] = {
        {"A", NavKey::Right, "B"}, {"B", NavKey::Right, "C"}, {"C", NavKey::Right, "C"}, // nothing further: it stays
        {"A", NavKey::Down, "D"},  {"D", NavKey::Down, "F"},  {"E", NavKey::Down, "F"},
        {"F", NavKey::Up, "B"},    {"D", NavKey::Right, "E"}, {"E", NavKey::Up, "C"},
        {"B", NavKey::Down, "F"},  {"F", NavKey::Left, "D"},  {"F", NavKey::Right, "E"},
        {"D", NavKey::Up, "A"},    {"A", NavKey::Left, "A"},
    };
    for (const Case& c : cases) {
        // A new engine for each row, because the ring stays shown after the first key and the next
        // row needs it hidden.
        Fixture fx;
        Keypad k(fx);
        fx.engine().setFocus(k.b[c.from]);
        EXPECT_FALSE(fx.engine().focusShown());
        EXPECT_EQ(k.press(c.key), c.from) << "the first key moved the focus";
        EXPECT_TRUE(fx.engine().focusShown());
        EXPECT_EQ(k.press(c.key), c.to) << c.from << " " << int(c.key);
    }
}

TEST(Focus, TabStepsInReadingOrderAndWrapsBothWays) {
    Fixture fx;
    Keypad k(fx);
    EXPECT_EQ(k.focus(), "A") << "without a first choice the focus starts at the top left";
    // This Tab is used up by showing the ring and leaves the focus on A, so the six that follow
    // run from B to F and wrap round to A.
    k.press(NavKey::Tab); // shows it
    std::string order;
    for (int i = 0; i < 6; ++i) order += k.press(NavKey::Tab);
    EXPECT_EQ(order, "BCDEFA");
    // The focus is on A again, so the first step back wraps to F.
    std::string back;
    for (int i = 0; i < 3; ++i) back += k.press(NavKey::BackTab);
    EXPECT_EQ(back, "FED");
}

TEST(Focus, OnlyControlsAPlayerCouldPressNowTakeIt) {
    Fixture fx;
    Keypad k(fx);
    k.b["B"]->setActive(false);
    k.b["C"]->button()->interactable = false;
    k.b["E"]->setLocalPosition({700, 0, 0});          // parked beside the screen
    // At 1.2 times the size it measures 240 x 120 px, enough to hide the whole of F. It has no
    // button, so it does not become a candidate in F's place.
    k.image("Panel", {0, -400, 0})->setLocalScale({1.2f, 1.2f, 1}); // covers F
    std::string names;
    for (engine::Object* o : fx.engine().focusCandidates()) names += o->name();
    EXPECT_EQ(names, "AD");
    fx.engine().setFocus(k.b["A"]);
    // Used up by showing the ring. Only the next Right looks for a control, and with B, C and E
    // all out it finds none.
    k.press(NavKey::Right);
    EXPECT_EQ(k.press(NavKey::Right), "A") << "nothing pressable to the right";
    EXPECT_EQ(k.press(NavKey::Down), "D");
}

TEST(Focus, EnterClicksTheFocusedControlAsATapWouldAndAPointerPressHidesTheRing) {
    Fixture fx;
    Keypad k(fx);
    fx.engine().setFocus(k.b["E"]);
    fx.engine().navPress(NavKey::Enter);
    EXPECT_EQ(fx.engine().selected(), nullptr) << "Enter pressed a control the player could not see focused";
    EXPECT_TRUE(fx.engine().focusShown());
    fx.engine().navPress(NavKey::Enter);
    EXPECT_EQ(fx.engine().selected(), k.b["E"]);
    // The keypad has nothing at its centre, so this press clicks no control. It hides the ring but
    // leaves the focus on E, as the next key shows.
    fx.engine().pointerDown({0, 0});
    EXPECT_FALSE(fx.engine().focusShown());
    fx.engine().pointerUp();
    fx.frames(1);
    EXPECT_EQ(k.press(NavKey::Left), "E") << "the key after a tap shows the focus again where it was";
    EXPECT_EQ(k.press(NavKey::Left), "D");

    // Enter now finds its control gone. It moves the focus to A, 400 px from D while B and F are
    // 500 px away, and clicks nothing, so the selection is still E.
    k.b["D"]->button()->enabled = false;
    fx.engine().navPress(NavKey::Enter);
    EXPECT_EQ(fx.engine().selected(), k.b["E"]) << "a key that finds the focus gone pressed what took it";
    EXPECT_EQ(k.focus(), "A") << "the control nearest to the one that went";
}

TEST(Focus, WhenTheFocusedControlGoesTheFirstChoiceOrTheNearestOneTakesIt) {
    Fixture fx;
    Keypad k(fx);
    fx.engine().setFocus(k.b["E"]);
    k.press(NavKey::Down); // shows it
    // From E, C is 400 px away, B and F are 500 and D is 600.
    k.b["E"]->setActive(false);
    fx.frames(1);
    EXPECT_EQ(k.focus(), "C") << "the nearest control to where the focus was";

    // The slot answers by writing into the reference. Its choice comes before the nearest control:
    // when C goes, B is only 300 px away, yet F gets the focus.
    engine::ScopedConnection first = fx.engine().focusStartWanted.connect([&](engine::Object*& o) { o = k.b["F"]; });
    k.b["C"]->setActive(false);
    fx.frames(1);
    EXPECT_EQ(k.focus(), "F") << "the screen's first choice";
    k.b["E"]->setActive(true);
    EXPECT_EQ(k.press(NavKey::Right), "E");

    // A first choice nobody could press is passed over.
    k.b["F"]->button()->interactable = false;
    k.b["E"]->setActive(false);
    // C is still inactive and F cannot be pressed, which leaves B at 500 px from E, D at 600 and A
    // at about 721.
    EXPECT_EQ(k.press(NavKey::Up), "B") << "a key that finds the focus gone only shows where it went (nearest to E)";
}

TEST(Focus, BackIsTheBackButtonAndASlotOfNavPressedMayTakeAKeyFirst) {
    Fixture fx;
    Keypad k(fx);
    int backs = 0;
    engine::ScopedConnection back = fx.engine().backPressed.connect([&](engine::BackPress&) { ++backs; });
    fx.engine().navPress(NavKey::Back);
    EXPECT_EQ(backs, 1);
    std::vector<int> heard;
    engine::ScopedConnection start = fx.engine().navPressed.connect([&](NavKey key, bool& used) {
        heard.push_back(int(key));
        // Setting used to true ends the handling of the key here. For Enter it is set to false, so
        // the key goes on to click the focused button.
        used = key == NavKey::Start;
    });
    fx.engine().setFocus(k.b["B"]);
    fx.engine().navPress(NavKey::Start);
    EXPECT_EQ(fx.engine().selected(), nullptr) << "Start presses nothing unless a screen says so";
    // Enter clicks on its first press here, since the keys before it have already shown the ring.
    fx.engine().navPress(NavKey::Enter);
    EXPECT_EQ(fx.engine().selected(), k.b["B"]);
    EXPECT_EQ(heard, (std::vector<int>{int(NavKey::Start), int(NavKey::Enter)}));
}

/// Records the pointer events it gets; it can be focused and picked up.
struct Tool : engine::Behaviour {
    std::vector<std::string> got;
    // Keeps the position of the latest event, so the distance moved can still be read after the
    // keys are let go.
    engine::Vec2 last;
    bool wantsPointer() const override { return true; }
    // This alone makes an image without a Button a place where the focus can rest.
    bool focusable() const override { return true; }
    void pointerDown(const engine::PointerEvent& e) override { got.push_back("down"); last = e.canvas; }
    void pointerDrag(const engine::PointerEvent& e) override { got.push_back("drag"); last = e.canvas; }
    void pointerUp(const engine::PointerEvent& e) override { got.push_back("up"); last = e.canvas; }
};

TEST(Focus, AToolIsPickedUpWithEnterMovedAtASteadySpeedByTheHeldArrowsAndPutDown) {
    Fixture fx;
    fx.registry().type<Tool>("Tool");
    Keypad k(fx);
    engine::Object* spoon = k.image("Spoon", {0, 0, 0});
    auto* tool = fx.engine().addBehaviour<Tool>(spoon);
    ASSERT_NE(tool, nullptr);
    fx.engine().setFocus(spoon);
    fx.engine().navPress(NavKey::Down); // shows the ring
    fx.engine().navRelease(NavKey::Down);
    fx.engine().navPress(NavKey::Enter);
    EXPECT_EQ(fx.engine().grabbed(), spoon);
    // A frame with no arrow held adds no drag, so down stays the only event.
    fx.frames(1);
    EXPECT_EQ(tool->got, (std::vector<std::string>{"down"}));

    // 30 frames of 1/60 s are half a second, hence half of kGrabSpeed. The 5 idle frames add
    // nothing, so the list holds 1 down and 30 drags, 31 events in all.
    fx.engine().navPress(NavKey::Right);
    fx.frames(30);
    fx.engine().navRelease(NavKey::Right);
    fx.frames(5); // nothing held: it rests
    EXPECT_NEAR(tool->last.x, engine::Engine::kGrabSpeed / 2, 1.f) << "half a second to the right";
    EXPECT_NEAR(tool->last.y, 0, 1e-3f);
    EXPECT_EQ(tool->got.size(), 31u) << "one drag per frame while a key is held";

    // Negative y is downwards. 6 frames make a tenth of a second, and the stick has to be set back
    // to zero or the tool would keep moving.
    fx.engine().setStick({0, -1});
    fx.frames(6);
    fx.engine().setStick({0, 0});
    EXPECT_NEAR(tool->last.y, -engine::Engine::kGrabSpeed / 10, 1.f) << "the stick moves it as the arrows do";
    EXPECT_EQ(fx.engine().focus(), spoon) << "the arrows moved the tool, not the focus";

    fx.engine().navPress(NavKey::Enter);
    fx.frames(1);
    EXPECT_EQ(tool->got.back(), "up");
    EXPECT_EQ(fx.engine().grabbed(), nullptr);

    // A pointer press puts down what the keys held, before its own press.
    fx.engine().navPress(NavKey::Enter);
    // The tool only records its events and does not move the spoon, which is still at the centre.
    // This tap therefore lands on the spoon itself and gives the second down.
    fx.engine().pointerDown({0, 0});
    fx.frames(1);
    EXPECT_EQ(fx.engine().grabbed(), nullptr);
    const std::vector<std::string> tail(tool->got.end() - 3, tool->got.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"down", "up", "down"})) << "picked up, put down, then the tap's own press";
}

TEST(Focus, AControlScrolledOutOfItsListIsReachableAndScrolledIntoView) {
    Fixture fx;
    Keypad k(fx);
    // Hides the keypad so that the list's items are the only candidates.
    for (const char* n : {"A", "B", "C", "D", "E", "F"}) k.b[n]->setActive(false);
    // A list 400 px wide showing two of six 200 px items.
    engine::Object* list = k.image("List", {0, 0, 0});
    list->get<engine::RectTransform>()->size = {400, 100};
    auto& sv = list->add<engine::ScrollView>();
    sv.viewport = {400, 100};
    engine::Object* content = fx.engine().scene()->create("Content", list);
    content->add<engine::RectTransform>().size = {1200, 100};
    sv.content = content;
    std::vector<engine::Object*> items;
    for (int i = 0; i < 6; ++i) {
        // The centres lie at 100, 300 and so on up to 1100, so six items fill the 1200 px of
        // content exactly. With 400 px visible, 800 px are left to scroll.
        engine::Object* it = k.image(("Item" + std::to_string(i)).c_str(), {100.f + 200.f * float(i), -50, 0}, content);
        it->add<engine::Button>();
        items.push_back(it);
    }
    fx.frames(1); // lays the list out at its left end
    EXPECT_EQ(fx.engine().focusCandidates().size(), 6u) << "items out of view count while the list is not covered";
    fx.engine().setFocus(items[0]);
    // Only shows the ring on item 0. The loop's first key then moves on to item 1.
    k.press(NavKey::Right);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(k.press(NavKey::Right), items[size_t(i)]->name());
        // A frame runs before the position is read, so that the scrolling has taken effect.
        fx.frames(1);
        // Converts to the list's own coordinates, with 0 at its centre. An item is fully in view
        // while its centre is within 200 - 100 = 100 px of that, and the check allows half a pixel
        // more.
        const engine::Vec3 local = list->worldMatrix().applyInverse(items[size_t(i)]->position());
        EXPECT_LE(std::fabs(local.x), 100.5f) << "item " << i << " is out of view";
    }
    // 1 is the right-hand end: showing the last item takes the whole 800 px of scrolling.
    EXPECT_NEAR(sv.horizontal, 1, 1e-4f);
    // Created after the list and larger than its 400 x 100 px, so it lies over all of it.
    k.image("Cover", {0, 0, 0})->get<engine::RectTransform>()->size = {500, 200};
    EXPECT_TRUE(fx.engine().focusCandidates().empty()) << "a covered list offers nothing";
}

TEST(Focus, WhileTypingEnterAndBackEndTheTypingAndNothingElseMoves) {
    struct Typist : engine::Behaviour {
        // The comparison adds 1 for a Submit and 0 for any other key, so the Right sent while
        // typing does not count.
        int submits = 0;
        void textInput(const engine::TextInput& t) override { submits += t.key == engine::TextInput::Key::Submit; }
    };
    Fixture fx;
    fx.registry().type<Typist>("Typist");
    Keypad k(fx);
    auto* typist = fx.engine().addBehaviour<Typist>(k.b["A"]);
    fx.engine().setFocus(k.b["A"]);
    for (NavKey key : {NavKey::Enter, NavKey::Back}) {
        // Set again in each round, because the typist does not give it up and the round ends by
        // clearing it.
        fx.engine().setTextFocus(typist);
        k.press(NavKey::Right);
        EXPECT_EQ(k.focus(), "A");
        fx.engine().navPress(key);
        EXPECT_EQ(fx.engine().textFocus(), typist) << "the behaviour ends the typing itself";
        fx.engine().setTextFocus(nullptr);
    }
    EXPECT_EQ(typist->submits, 2);
    // A carries a Button as well, so this shows that the Enter sent while typing did not also
    // click it.
    EXPECT_EQ(fx.engine().selected(), nullptr);
}

} // namespace
} // namespace enginetest
