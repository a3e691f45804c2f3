// The back button: which controls a player could press now, and the press
// itself (typing first, nothing while a scene load is under way, the first
// slot that presses a control wins).
#include <gtest/gtest.h>

#include "engine/drawlist.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

// Counts the Submit keys it is sent. It does not give up the text focus in return, so a test that
// goes on has to clear it.
struct Typist : engine::Behaviour {
    int submits = 0;
    void textInput(const engine::TextInput& t) override {
        if (t.key == engine::TextInput::Key::Submit) ++submits;
    }
};

/// A canvas with one 200 x 100 px button at `pos`, drawn above the world.
struct ButtonScene {
    engine::Object* canvas = nullptr;
    engine::Object* button = nullptr;
    // newScene has to come first, because image() creates its objects in the engine's current
    // scene.
    explicit ButtonScene(Fixture& fx, engine::Vec3 pos = {0, 0, 0}) {
        engine::Scene& s = fx.engine().newScene("Back");
        canvas = s.create("Canvas");
        canvas->add<engine::Canvas>();
        button = image(fx, "Control", pos);
        button->add<engine::Button>();
    }
    // A sibling created later is drawn above the earlier ones, so an image added after the button
    // can cover it.
    engine::Object* image(Fixture& fx, const char* name, engine::Vec3 pos) {
        engine::Object* o = fx.engine().scene()->create(name, canvas);
        o->setLocalPosition(pos);
        o->add<engine::RectTransform>().size = {200, 100};
        o->add<engine::Image>().sprite = fx.engine().resources().sprite("Dot");
        return o;
    }
};

TEST(BackButton, APlayerCanPressOnlyAControlOnScreenThatTakesTheClick) {
    // The change is a plain function pointer. Lambdas convert to it only without captures, so the
    // fixture and the scene come in as parameters.
    struct Case {
        const char* what;
        void (*change)(Fixture&, ButtonScene&);
        bool pressable;
    };
    // What counts is the control's centre. At x = 500 the button spans 400 to 600 and still
    // passes, while at 700 it does not. The panel at x = 40 spans -60 to 140, leaves part of the
    // button free, and still blocks it because it covers the centre at 0.
    const Case cases[] = {
        {"as it is", [](Fixture&, ButtonScene&) {}, true},
        {"inactive", [](Fixture&, ButtonScene& s) { s.button->setActive(false); }, false},
        {"inactive parent", [](Fixture&, ButtonScene& s) { s.canvas->setActive(false); }, false},
        {"not interactable", [](Fixture&, ButtonScene& s) { s.button->button()->interactable = false; }, false},
        {"disabled", [](Fixture&, ButtonScene& s) { s.button->button()->enabled = false; }, false},
        {"scaled to nothing", [](Fixture&, ButtonScene& s) { s.button->setLocalScale({0, 0, 1}); }, false},
        {"parked beside the screen", [](Fixture&, ButtonScene& s) { s.button->setLocalPosition({700, 0, 0}); }, false},
        {"half off the screen, centre on it", [](Fixture&, ButtonScene& s) { s.button->setLocalPosition({500, 0, 0}); }, true},
        {"under a panel that takes presses", [](Fixture& fx, ButtonScene& s) { s.image(fx, "Panel", {40, 0, 0}); }, false},
        {"under a picture that lets presses through",
         [](Fixture& fx, ButtonScene& s) { s.image(fx, "Picture", {0, 0, 0})->image()->raycastTarget = false; }, true},
        {"under a faded-out panel",
         [](Fixture& fx, ButtonScene& s) { s.image(fx, "Faded", {0, 0, 0})->add<engine::CanvasGroup>().alpha = 0; }, true},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh engine, so one row's change cannot reach the next.
        Fixture fx;
        ButtonScene s(fx);
        c.change(fx, s);
        EXPECT_EQ(fx.engine().canPress(s.button), c.pressable) << c.what;
    }
    Fixture fx;
    EXPECT_FALSE(fx.engine().canPress(nullptr));
}

TEST(PointerHits, AControlScaledToNothingTakesNoTap) {
    // Scale 1 proves that the tap lands on the button, so the null at scale 0 can only come from
    // the scale.
    for (float scale : {1.f, 0.f}) {
        Fixture fx;
        ButtonScene s(fx);
        s.button->setLocalScale({scale, scale, 1});
        std::vector<engine::DrawItem> list;
        engine::buildDrawList({fx.engine().scene()}, list);
        const engine::Object* hit = engine::hitTest(list, s.button->position());
        EXPECT_EQ(hit, scale > 0 ? s.button : nullptr) << "scale " << scale;
    }
}

TEST(BackButton, TheFirstSlotThatPressesAControlWins) {
    Fixture fx;
    ButtonScene s(fx);
    std::vector<std::string> heard;
    // Slots run in the order they were connected and share one BackPress by reference, so a later
    // slot sees what an earlier one wrote.
    engine::ScopedConnection idle = fx.engine().backPressed.connect([&](engine::BackPress& p) {
        heard.push_back(p.control ? "idle saw a press" : "idle");
    });
    engine::ScopedConnection first = fx.engine().backPressed.connect([&](engine::BackPress& p) {
        heard.push_back("first");
        // A slot must look before it sets the control: the signal goes on to the remaining slots
        // after a press, and an unchecked assignment would replace the first slot's choice.
        if (!p.control) p.control = s.button;
    });
    engine::ScopedConnection second = fx.engine().backPressed.connect([&](engine::BackPress& p) {
        heard.push_back(p.control == s.button ? "second saw it pressed" : "second pressed too");
    });
    // The result is the same record after the slots have run, so the caller learns which control
    // was pressed.
    const engine::BackPress press = fx.engine().pressBack();
    EXPECT_EQ(press.control, s.button);
    EXPECT_FALSE(press.endedTyping);
    EXPECT_EQ(heard, (std::vector<std::string>{"idle", "first", "second saw it pressed"}));
}

TEST(BackButton, TypingEndsFirstAndALoadUnderWayTakesNoPress) {
    Fixture fx;
    fx.registry().type<Typist>("Typist");
    ButtonScene s(fx);
    int emits = 0;
    engine::ScopedConnection c = fx.engine().backPressed.connect([&](engine::BackPress& p) {
        ++emits;
        p.control = s.button;
    });
    auto* typist = fx.engine().addBehaviour<Typist>(s.button);
    ASSERT_NE(typist, nullptr);
    fx.engine().setTextFocus(typist);
    // With a text focus set, the press becomes a Submit for the typist and the signal is not
    // emitted, so emits stays at 0.
    engine::BackPress press = fx.engine().pressBack();
    EXPECT_TRUE(press.endedTyping);
    EXPECT_EQ(press.control, nullptr);
    EXPECT_EQ(typist->submits, 1);
    EXPECT_EQ(emits, 0);

    // The typist still has the focus after its Submit. Left in place, it would take the next press
    // too, and the loading case would not be tested.
    fx.engine().setTextFocus(nullptr);
    // This only asks for the load. Until a frame has run it is still under way, and a back press
    // in that time does nothing.
    fx.engine().loadScene("Elsewhere");
    press = fx.engine().pressBack();
    EXPECT_EQ(press.control, nullptr);
    EXPECT_EQ(emits, 0) << "a screen on its way out went back";

    fx.frames(1); // the load fails (no such scene) and the screen stays
    EXPECT_EQ(fx.engine().pressBack().control, s.button);
    EXPECT_EQ(emits, 1);
}

} // namespace
} // namespace enginetest
