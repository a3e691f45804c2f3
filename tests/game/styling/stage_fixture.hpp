#pragma once
// A minimal styling scene built in code, wired to a MakeupDressup_Script the
// way the scene files wire it: category bar, ten panels of three items each
// (free, "buy" at 100 gems, "reward"; the hair panel repeats them over its eighteen), scroll views, both models with their
// ten wearing children, gem bar, cards, star rows, total bars, titles, sounds
// and panels.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_fixture.hpp"
#include "game/styling/contest_report.hpp"
#include "game/styling/judged_categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"
#include "game/tasks/task_counters.hpp"

namespace stylingtest {

using engine::Object;
using engine::Vec3;
using game::MakeupDressup_Script;

class StageFixture : public gametest::GameFixture {
public:
    static constexpr float kDt = 0.01f; ///< frame step: every wait of the stage is a whole number of frames

    StageFixture() : GameFixture({"/nonexistent-runway-test-assets", &registerStage, 7, kDt}) {}

    /// The stage's controller, and the task counters it reports to (as the game installs them).
    static void registerStage(engine::Registry& registry) {
        game::registerMakeupDressup(registry);
        game::setContestReport(&game::tasks::contestCounters());
    }

    MakeupDressup_Script* ctrl = nullptr;
    Object* controllerObj = nullptr;
    Object* dressContainer = nullptr;
    std::vector<Object*> categoryButtons;   ///< 0..9 on the bar
    std::vector<Object*> items[10];         ///< item buttons per category: free, buy, reward
    std::vector<Object*> dressItems[3];     ///< the three dress panels' items (Mode1..Mode3)
    std::vector<Object*> dressScrolls;      ///< the three dress scroll views

    engine::Sprite sprite(const std::string& name) {
        if (auto s = resources_.sprite(name)) return s;
        return resources_.addSprite(name, 64, 64);
    }
    /// The name of the sprite on an object's renderer (or image), "none" when unset.
    static std::string spriteName(Object* o) {
        if (!o) return "none";
        engine::Sprite s = o->spriteRenderer() ? o->spriteRenderer()->sprite : o->image() ? o->image()->sprite : nullptr;
        return s ? s->name : "none";
    }
    /// Builds the scene for a mode; the stage starts at the first frame.
    void build(const std::string& mode) {
        game::GameManager::Instance().resetForTests();
        game::GameManager::Instance().ThemeName = mode;
        const bool first = game::modeNamed(mode).family == game::Family::First;
        e().newScene(first ? "Mode1" : mode);
        categoryButtons.clear();
        for (auto& v : items) v.clear();
        for (auto& v : dressItems) v.clear();
        dressScrolls.clear();

        controllerObj = e().create("Controller");
        ctrl = e().addBehaviour<MakeupDressup_Script>(controllerObj);
        auto& c = *ctrl;

        // Sprite lists: three per category, eighteen hair styles (the modes' starting ranges).
        auto list = [&](const std::string& prefix, int n) {
            std::vector<engine::Sprite> out;
            for (int i = 0; i < n; ++i) out.push_back(sprite(prefix + std::to_string(i)));
            return out;
        };
        c.Mode1Sprite = list("DressA", 3);
        c.Mode2Sprite = list("DressB", 3);
        c.Mode3Sprite = list("DressC", 3);
        c.NecklaceSprite = list("Necklace", 3);
        c.EaringSprite = list("Earring", 3);
        c.BagSprite = list("Bag", 3);
        c.HairSprite = list("Hair", 18);
        c.EyeShadeSprite = list("EyeShade", 3);
        c.LipstickSprite = list("Lipstick", 3);
        c.BanglesSprite = list("Bangles", 3);
        c.HeadNecklaceSprite = list("HeadNecklace", 3);
        c.NoseRingSprite = list("NoseRing", 3);
        c.selectsprite = sprite("Select");
        c.unselectsprite = sprite("Unselect");
        c.Mode1Bg = sprite("Mode1Bg");
        c.Mode2Bg = sprite("Mode2Bg");
        c.Mode3Bg = sprite("Mode3Bg");
        c.VsBG = sprite("VsBG");
        const std::vector<engine::Sprite>* byCategory[10] = {
            &c.Mode1Sprite, &c.NecklaceSprite, &c.EaringSprite, &c.BagSprite, &c.HairSprite,
            &c.EyeShadeSprite, &c.LipstickSprite, &c.BanglesSprite, &c.HeadNecklaceSprite, &c.NoseRingSprite};

        c.Bg = e().create("BG");
        c.Bg->add<engine::SpriteRenderer>().sprite = sprite("SceneBg");

        // Category bar: mainpanelbuttons / #0 / #0 / ten buttons, each with a done mark.
        c.mainpanelbuttons = e().create("mainpanelbuttons");
        c.mainpanelbuttons->setActive(false);
        Object* bar = e().create("Content", e().create("Viewport", c.mainpanelbuttons));
        for (int i = 0; i < 10; ++i) {
            Object* b = e().create("Cat" + std::to_string(i), bar);
            e().create("Done", b)->setActive(false);
            categoryButtons.push_back(b);
        }

        // Item panels; the dress panels of the three modes under one container.
        c.mainselectionpanel = e().create("mainselectionpanel");
        c.mainselectionpanel->setActive(false);
        dressContainer = e().create("DressContainer", c.mainselectionpanel);
        Object* scrolls = e().create("Scrolls");
        Object* dressScrollHolder = e().create("DressScrolls", scrolls);
        const std::vector<engine::Sprite>* dressLists[3] = {&c.Mode1Sprite, &c.Mode2Sprite, &c.Mode3Sprite};
        for (int m = 0; m < 3; ++m) {
            Object* panel = e().create("DressPanel" + std::to_string(m + 1), dressContainer);
            panel->setLocalScale({0.5f, 0.5f, 0.5f});
            dressItems[m] = fillPanel(panel, "Dress" + std::to_string(m + 1) + "_", *dressLists[m]);
            Object* sv = e().create("DressScroll" + std::to_string(m + 1), dressScrollHolder);
            sv->add<engine::ScrollView>().horizontal = 0.5f;
            dressScrolls.push_back(sv);
        }
        c.mainselection.push_back(dressContainer->child(0));
        c.mainselectionscroll.push_back(dressScrolls[0]);
        items[0] = dressItems[0];
        for (int n = 1; n < 10; ++n) {
            Object* panel = e().create("Panel" + std::to_string(n), c.mainselectionpanel);
            items[n] = fillPanel(panel, "Item" + std::to_string(n) + "_", *byCategory[n]);
            c.mainselection.push_back(panel);
            Object* sv = e().create("Scroll" + std::to_string(n), scrolls);
            sv->add<engine::ScrollView>().horizontal = 0.5f;
            c.mainselectionscroll.push_back(sv);
        }

        // The two models.
        auto model = [&](const std::string& name, bool effects) {
            Object* m = e().create(name);
            for (int i = 0; i < 10; ++i) {
                Object* w = e().create("Wear" + std::to_string(i), m);
                auto& r = w->add<engine::SpriteRenderer>();
                r.sprite = sprite("SceneLook" + std::to_string(i));
                r.enabled = false;
                w->setLocalPosition({0.5f, 0.5f, 0});
                if (effects) {
                    e().create("Sparkle", w)->add<engine::ParticleSystem>();
                    if (i == 2) e().create("Sparkle2", w)->add<engine::ParticleSystem>();
                }
            }
            return m;
        };
        c.character = model("character", true);
        c.RandomCharacter = model("RandomCharacter", false);
        c.RandomCharacter->setLocalPosition({11, -3.7f, 0});

        c.GemsBar = e().create("GemsBar");
        e().create("Icon", c.GemsBar);
        e().create("Count", c.GemsBar)->add<engine::Text>().text = "?";

        // Judging: cards, star rows, flying stars, titles.
        auto card = [&](const std::string& name, Vec3 parked) {
            Object* o = e().create(name);
            o->setActive(false);
            o->setLocalPosition(parked);
            Object* t = e().create("Score", o);
            t->add<engine::Text>();
            t->setActive(false);
            return o;
        };
        c.Card_Char1 = card("Card_Char1", {-11.11f, 0.86f, 0});
        c.Card_Char2 = card("Card_Char2", {11.34f, 0.86f, 0});
        auto row = [&](const std::string& name, bool player) {
            Object* r = e().create(name);
            for (int i = 0; i < 3; ++i) {
                Object* slot = e().create("Slot" + std::to_string(i), r);
                slot->setLocalPosition(game::starTarget(player, size_t(i)));
                Object* star = e().create("Star", slot);
                star->setLocalScale({0, 0, 0});
                star->add<engine::SpriteRenderer>().enabled = false;
            }
            return r;
        };
        c.Char1_Star = row("Char1_Star", true);
        c.Char2_Star = row("Char2_Star", false);
        for (const char* name : {"Character1Star", "Character2Star"}) e().create(name)->setLocalScale({0, 0, 0});
        for (const char* name : {"StarMoveChar1", "StarMoveChar2", "DressUpText", "MakeUpText", "JewelleryText"}) {
            Object* o = e().create(name);
            o->add<engine::SpriteRenderer>().enabled = std::string(name).find("Text") != std::string::npos;
        }
        for (const char* name : {"WSound", "AppearSound", "SubmitSound", "PreviewSound", "MainButtonSound",
                                 "SelectionButtonSpund"})
            e().create(name)->add<engine::AudioSource>().clip = name;

        // Panels and buttons.
        auto panel = [&](const std::string& name, bool group = false) {
            Object* o = e().create(name);
            o->setActive(false);
            if (group) o->add<engine::CanvasGroup>().alpha = 0;
            return o;
        };
        c.LoadingPanel = panel("LoadingPanel", true);
        e().create("Bar", e().create("Frame", c.LoadingPanel))->add<engine::Image>().fillAmount = 0;
        c.Messagepanel = panel("Messagepanel", true);
        c.WaitingPanel = panel("WaitingPanel");
        e().create("Title", c.WaitingPanel);
        e().create("Count", c.WaitingPanel)->add<engine::Text>();
        c.WaitPanel = panel("WaitPanel");
        c.WaitText = e().create("WaitText", c.WaitPanel);
        c.WaitText->add<engine::Text>();
        c.NoVideoPanel = panel("NoVideoPanel", true);
        c.notenoughcoin = panel("notenoughcoin");
        c.NextButton = panel("NextButton");
        auto words = [&](const std::string& name) {
            Object* o = panel(name);
            e().create("Words", o)->add<engine::Text>();
            return o;
        };
        c.WinnerPanel1 = words("WinnerPanel1");
        c.WinnerPanel2 = words("WinnerPanel2");
        c.DrawPanel = words("DrawPanel");
        c.FinalTotals = panel("FinalTotals");
        for (const char* name : {"Char1Total", "Char2Total"})
            e().create("Score", e().create(name, c.FinalTotals))->add<engine::Text>();
        c.JudgePanel_Object = panel("JudgePanel_Object");
        for (const char* name : {"Char1Bar", "Char2Bar"}) {
            Object* bar = e().create(name, c.JudgePanel_Object);
            e().create("Fill", bar)->setLocalScale({0, 1, 1});
            e().create("Total", bar)->add<engine::Text>();
        }
        c.PreviewButton = panel("PreviewButton");
        c.PreviewBack = panel("PreviewBack");
        c.SubmitButton = panel("SubmitButton");
        c.ExitButton = e().create("ExitButton");
        c.coinparticle = e().create("coinparticle");
        c.coinparticle->add<engine::ParticleSystem>();
        c.winparticle = e().create("winparticle");
        c.winparticle->add<engine::ParticleSystem>();
    }

    /// Runs frames until `seconds` of game time have passed.
    void run(double seconds) { advance(seconds); }
    /// Runs frames until `done` holds (at most `limit` seconds); the game time then, or -1.
    double runUntil(const std::function<bool()>& done, double limit) {
        const double end = e().time() + limit;
        while (e().time() < end) {
            e().frame(kDt);
            if (done()) return e().time();
        }
        return -1;
    }
    /// Builds the scene and runs the stage start to its end (1 s).
    void startStage(const std::string& mode) {
        build(mode);
        run(1.05);
    }

    /// Presses a button as a player would (selection + click bindings).
    std::string tap(Object* button) { return e().click(button); }
    /// Opens category n on the bar.
    void openCategory(int n) { ctrl->mainpanel_buttons(n); }

    /// The items of category n in the current mode (the dress panel follows the mode).
    std::vector<Object*>& itemsOf(int n) {
        const std::string& mode = game::GameManager::Instance().ThemeName;
        if (n == 0 && mode == "Mode2") return dressItems[1];
        if (n == 0 && mode == "Mode3") return dressItems[2];
        return items[n];
    }
    /// Wears the free item of a category (opens it first).
    void wear(int category) {
        openCategory(category);
        tap(itemsOf(category)[0]);
    }

    int gems() const { return prefs.getInt("GemsTotal"); }
    static Vec3 scaleOf(Object* o) { return o->localScale(); }

private:
    std::vector<Object*> fillPanel(Object* panel, const std::string& prefix, const std::vector<engine::Sprite>& icons) {
        Object* holder = e().create("Items", panel);
        const engine::HandlerInfo* tapHandler =
            registry_.find("MakeupDressup_Script")->handlersNamed("mainselectionbuttonwork").front();
        std::vector<Object*> out;
        const char* tags[3] = {"Untagged", "buy", "reward"};
        for (size_t i = 0; i < icons.size(); ++i) {
            Object* b = e().create(prefix + std::to_string(i), holder);
            b->tag = tags[i % 3];
            b->add<engine::Image>().sprite = sprite("Unselect");
            b->add<engine::Button>().onClick.push_back(engine::Binding{controllerObj, "MakeupDressup_Script", tapHandler, {}});
            e().create("Icon", b)->add<engine::Image>().sprite = icons[i];
            Object* lock = e().create("Lock", b);
            lock->setActive(i % 3 != 0);
            Object* badge = e().create("Badge", lock);
            badge->add<engine::Image>().sprite = sprite(i % 3 == 2 ? "Icon_Video" : "Icon_Gem");
            e().create("Price", badge)->add<engine::Text>().text = "100";
            Object* owned = e().create("Owned", b);
            owned->add<engine::Image>().sprite = sprite("OwnedBadge");
            owned->setActive(false);
            Object* hint = e().create("WearHint", b);
            hint->setActive(false);
            e().create("Text", hint)->add<engine::Text>().text = "Tap to wear";
            out.push_back(b);
        }
        return out;
    }
};

/// Approximate vector equality for tween end values.
inline bool near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

} // namespace stylingtest
