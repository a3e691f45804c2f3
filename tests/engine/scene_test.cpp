/*
 * Covers scenes from lookup by name and path, through world transforms, to loading JSON scenes
 * with prefabs, copying objects and finding sprites. Each test works in a Fixture of its own,
 * writes the files it needs there and then drives the engine. loadSceneNow returns nullopt on
 * success and otherwise an error text, in which the failure tests search for the part that names
 * the fault. Several of them also check what a refused load leaves behind: the earlier scene, or
 * no scene at all.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/scene_loader.hpp"
#include "engine/transform_store.hpp"
#include "engine_fixture.hpp"

namespace enginetest {
namespace {

// The search goes depth first: Root, its children, then the later root. So the child Item wins
// while it is active, and the root Item is found once the child is switched off.
TEST(SceneFind, SkipsInactiveAndPrefersHierarchyOrder) {
    Fixture fx;
    auto& s = fx.engine().newScene("T");
    auto* root = s.create("Root");
    auto* a = s.create("Item", root);
    auto* b = s.create("Item");          // a later root
    auto* hidden = s.create("Hidden", root);
    hidden->setActive(false);
    EXPECT_EQ(fx.engine().find("Item"), a);
    a->setActive(false);
    EXPECT_EQ(fx.engine().find("Item"), b);
    EXPECT_EQ(fx.engine().find("Hidden"), nullptr);
    hidden->setActive(true);
    EXPECT_EQ(fx.engine().find("Hidden"), hidden);
    root->setActive(false); // inactive parent hides the child too
    EXPECT_EQ(fx.engine().find("Hidden"), nullptr);
    // The rename happens while the object is hidden by its parent. The lookup must follow both
    // changes: once Root is active again, the new name is found and the old one is not.
    hidden->setName("Renamed");
    root->setActive(true);
    EXPECT_EQ(fx.engine().find("Renamed"), hidden);
    EXPECT_EQ(fx.engine().find("Hidden"), nullptr);
}

// A path with a leading slash starts at the roots; without one, its first part is looked up by
// name. A step "#n" takes the child at index n, counted from zero, so below GemsBar "#0" is Icon
// and "#1" is Count.
TEST(SceneFind, PathForms) {
    Fixture fx;
    auto& s = fx.engine().newScene("T");
    auto* canvas = s.create("Canvas");
    auto* bar = s.create("GemsBar", canvas);
    s.create("Icon", bar);
    auto* count = s.create("Count", bar);
    auto* inner = s.create("Inner", count);
    canvas->setActive(false);
    EXPECT_EQ(fx.engine().findPath("/Canvas/GemsBar/#1"), count); // inactive is fine by path
    EXPECT_EQ(fx.engine().findPath("/Canvas/#0/Count/#0"), inner);
    EXPECT_EQ(fx.engine().findPath("GemsBar/#1"), nullptr);       // by name needs it active
    canvas->setActive(true);
    EXPECT_EQ(fx.engine().findPath("GemsBar/#1/#0"), inner);
    // Relative walks, as scene-file references use them.
    EXPECT_EQ(engine::descend(inner, "."), inner);
    // Two steps up from Inner lead over Count to GemsBar, whose child 0 is Icon.
    EXPECT_EQ(engine::descend(inner, "../../#0"), fx.engine().findPath("/Canvas/GemsBar/Icon"));
    EXPECT_EQ(engine::descend(bar, "./Count/Inner"), inner);
    // In turn: an empty path, an empty step, an index without digits, a negative one, one with
    // trailing text, and a climb past the root, as GemsBar has only Canvas above it. The index
    // must be digits to its end; reading "#1x" as 1 would hide a typing error in a scene file.
    for (const char* bad : {"", "Count//Inner", "#", "#-1", "#1x", "../../../.."})
        EXPECT_EQ(engine::descend(bar, bad), nullptr) << bad;
    // An index past the last child gives null, as a wrong name does.
    EXPECT_EQ(fx.engine().findPath("/Canvas/#9"), nullptr);
    EXPECT_EQ(fx.engine().findPath("/Canvas/#x"), nullptr);
    EXPECT_EQ(fx.engine().findPath("/Nope"), nullptr);
}

TEST(SceneTransform, WorldValuesThroughParents) {
    Fixture fx;
    auto& s = fx.engine().newScene("T");
    auto* p = s.create("P");
    auto* c = s.create("C", p);
    p->setLocalPosition({1, 2, 0});
    p->setLocalScale({2, 2, 1});
    p->setLocalEuler({0, 0, 90});
    c->setLocalPosition({1, 0, 0});
    const auto w = c->position();
    // Scale comes first, then rotation, then the parent's position: (1,0) doubled is (2,0), turned
    // by 90 degrees it is (0,2), and adding (1,2) gives (1,4).
    EXPECT_NEAR(w.x, 1, 1e-5);
    EXPECT_NEAR(w.y, 4, 1e-5);
    // Setting a world position runs the same steps backwards: (5,2) less (1,2) is (4,0), turned
    // back by 90 degrees it is (0,-4), and halved it is (0,-2).
    c->setPosition({5, 2, 0});
    EXPECT_NEAR(c->localPosition().x, 0, 1e-5);
    EXPECT_NEAR(c->localPosition().y, -2, 1e-5);
    // The child has no rotation of its own, so its world angle is the parent's.
    EXPECT_NEAR(c->euler().z, 90, 1e-5);
}

// Ctrl stands first and refers to objects that come after it, so the file loads only if references
// are resolved once the objects exist. Panel starts inactive, which lets a test see a click on its
// button refused before one is accepted.
const char* kGoodScene = R"({
  "objects": [
    {"name": "Ctrl", "behaviours": [{"type": "Recorder", "fields": {
        "count": 3, "speed": 1.5, "flag": true, "label": "hi", "other": "/Panel/Button",
        "others": ["/Panel", "/Panel/Button"], "icon": "Dot"}}]},
    {"name": "Panel", "active": false, "pos": [1, 2], "scale": 0.5, "children": [
      {"name": "Button", "tag": "buy", "image": {"sprite": "Dot"}, "rect": {"size": [200, 100]},
       "button": {"onClick": [{"target": "/Ctrl", "behaviour": "Recorder", "handler": "bump", "args": [2]}]}}
    ]}
  ]
})";

TEST(SceneLoad, BuildsObjectsFieldsAndBindings) {
    Fixture fx;
    fx.writeScene("Good", kGoodScene);
    ASSERT_EQ(fx.engine().loadSceneNow("Good"), std::nullopt);
    auto* ctrl = fx.engine().find("Ctrl");
    ASSERT_NE(ctrl, nullptr);
    auto* r = ctrl->behaviour<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 3);
    EXPECT_FLOAT_EQ(r->speed, 1.5f);
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->label, "hi");
    auto* button = fx.engine().findPath("/Panel/Button");
    EXPECT_EQ(r->other, button);
    ASSERT_EQ(r->others.size(), 2u);
    EXPECT_EQ(r->others[0], fx.engine().findPath("/Panel"));
    EXPECT_EQ(r->icon->name, "Dot");
    EXPECT_EQ(button->tag, "buy");
    // click returns the reason for a refusal, or an empty text when the click was accepted. The
    // button is active itself; its inactive parent is what stops it.
    EXPECT_EQ(fx.engine().click(button), "inactive");
    fx.engine().findPath("/Panel")->setActive(true);
    EXPECT_EQ(fx.engine().click(button), "");
    // The count of 3 from the file plus the binding's argument 2.
    EXPECT_EQ(r->count, 5);
    EXPECT_EQ(fx.engine().selected(), button);
}

TEST(SceneLoad, RequestedLoadHappensAtEndOfFrameAndBuildsAfresh) {
    Fixture fx;
    fx.writeScene("Good", kGoodScene);
    ASSERT_EQ(fx.engine().loadSceneNow("Good"), std::nullopt);
    auto* first = fx.engine().find("Ctrl")->behaviour<Recorder>();
    // 99 occurs nowhere in the file, so it marks the scene now loaded: while it can be read the
    // old scene is in place, and a 3 means a new one was built.
    first->count = 99;
    fx.engine().loadScene("Good");
    // The behaviour is looked up again each time, because the pointer in first belongs to the
    // scene that the load replaces.
    EXPECT_EQ(fx.engine().find("Ctrl")->behaviour<Recorder>()->count, 99); // not yet
    fx.frames(1);
    EXPECT_EQ(fx.engine().find("Ctrl")->behaviour<Recorder>()->count, 3);
    auto loads = fx.engine().takeLoads();
    // Both the immediate load and the requested one are reported, in the order they happened.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].scene, "Good");
}

// Each case pairs a faulty scene with a part of the expected message, in most of them beginning
// with the path of the object at fault; "/A/B" shows that the path leads down to a nested object.
// The last cases give numbers that are well-formed JSON but outside the range, or not of the kind,
// that their key takes.
TEST(SceneLoad, FaultsNameFileObjectAndCulprit) {
    struct Case { const char* json; const char* expect; };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "behaviours": [{"type": "Nope"}]}]})", "/A: unknown behaviour type \"Nope\""},
        {R"({"objects": [{"name": "A", "behaviours": [{"type": "Recorder", "fields": {"cnt": 1}}]}]})", "/A: unknown field \"cnt\" of Recorder"},
        {R"({"objects": [{"name": "A", "behaviours": [{"type": "Recorder", "fields": {"count": "x"}}]}]})", "/A: Recorder.count: expected an integer"},
        {R"({"objects": [{"name": "A", "behaviours": [{"type": "Recorder", "fields": {"other": "/Missing"}}]}]})", "/A: reference \"/Missing\" resolves to nothing"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "button": {"onClick": [{"target": "/A", "behaviour": "Recorder", "handler": "jump"}]}}]}]})", "/A/B: unknown handler \"jump\" of Recorder"},
        {R"({"objects": [{"name": "A", "sprite": {"sprite": "NoSuchSprite"}}]})", "/A: unknown sprite \"NoSuchSprite\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "/A: unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "prefab": "Missing"}]})", "unknown prefab \"Missing\""},
        // names from a scene file never reach outside the assets folder
        {R"({"objects": [{"name": "A", "prefab": "../scenes/Bad"}]})", "bad prefab name \"../scenes/Bad\""},
        {R"({"objects": [{"name": "A", "prefab": "/etc/passwd"}]})", "bad prefab name \"/etc/passwd\""},
        {R"({"objects": [{"name": "A", "sprite": {"sprite": "../../etc/passwd"}}]})", "/A: unknown sprite \"../../etc/passwd\""},
        {R"({"objects": [ {"name": "A",, } ]})", "not valid JSON"},
        {R"({"objects": [{"name": "A", "tweens": [{"prop": "scale", "to": [1, 1], "duration": -1}]}]})",
         "/A: \"duration\" must be between 0 and 3600, got -1"},
        {R"({"objects": [{"name": "A", "tweens": [{"prop": "scale", "to": [1, 1], "duration": 1, "loops": 1e20}]}]})",
         "/A: \"loops\" must be between -1 and 1000000"},
        {R"({"objects": [{"name": "A", "tweens": [{"prop": "scale", "to": [1, 1], "duration": 1, "loops": 2.5}]}]})",
         "/A: \"loops\" must be a whole number"},
        {R"({"objects": [{"name": "A", "canvas": {"order": 1e12}}]})", "/A: \"order\" must be between"},
        {R"({"objects": [{"name": "A", "pos": [1e300, 0]}]})", "out of range"},
    };
    for (const auto& c : cases) {
        // A new Fixture for each case means that no scene is loaded beforehand, so the null check
        // below shows that the failed load put nothing in place.
        Fixture fx;
        fx.writeScene("Bad", c.json);
        auto err = fx.engine().loadSceneNow("Bad");
        ASSERT_TRUE(err.has_value()) << c.json;
        EXPECT_NE(err->find("Bad.json"), std::string::npos) << *err;
        EXPECT_NE(err->find(c.expect), std::string::npos) << *err;
        EXPECT_EQ(fx.engine().scene(), nullptr); // nothing replaced
    }
}

// A prefab holding an instance of itself, directly or through another, and
// deep plain nesting are faults, never an unbounded recursion.
TEST(SceneLoad, SelfContainingPrefabsAndDeepNestingAreFaults) {
    // prefabs holds up to two pairs of name and text, and a null name marks an unused slot. scene
    // is a std::string because the deeply nested one is put together at run time.
    struct Case { const char* prefabs[2][2]; std::string scene; const char* expect; };
    std::string deep, ok;
    // 300 objects around one leaf make 301 levels, beyond the limit of 256. The second text has
    // 201 levels and must load. Each opening piece needs its own "]}" at the end, or the text
    // would fail as bad JSON before the depth is looked at.
    for (int i = 0; i < 300; ++i) deep += R"({"name": "N", "children": [)";
    deep += R"({"name": "Leaf"})";
    for (int i = 0; i < 300; ++i) deep += "]}";
    for (int i = 0; i < 200; ++i) ok += R"({"name": "N", "children": [)";
    ok += R"({"name": "Leaf"})";
    for (int i = 0; i < 200; ++i) ok += "]}";
    // Loop holds itself as a child, Ping and Pong hold each other, and Self names itself as its
    // base. The last has its own message, since deriving adds no child level and is a different
    // kind of loop.
    const Case cases[] = {
        {{{"Loop", R"({"object": {"name": "L", "children": [{"prefab": "Loop"}]}})"}, {nullptr, nullptr}},
         R"({"objects": [{"prefab": "Loop"}]})", "prefab \"Loop\" contains itself"},
        {{{"Ping", R"({"object": {"name": "P", "children": [{"name": "x", "children": [{"prefab": "Pong"}]}]}})"},
          {"Pong", R"({"object": {"name": "Q", "children": [{"prefab": "Ping"}]}})"}},
         R"({"objects": [{"prefab": "Ping"}]})", "prefab \"Ping\" contains itself"},
        {{{"Self", R"({"object": {"prefab": "Self", "name": "S"}})"}, {nullptr, nullptr}},
         R"({"objects": [{"prefab": "Self"}]})", "prefab \"Self\" derives from itself"},
        {{{nullptr, nullptr}, {nullptr, nullptr}}, R"({"objects": [)" + deep + "]}",
         "objects nested deeper than 256 levels"},
    };
    for (const auto& c : cases) {
        Fixture fx;
        for (const auto& pf : c.prefabs)
            if (pf[0]) fx.writeFile(std::string("prefabs/") + pf[0] + ".json", pf[1]);
        fx.writeScene("Bad", c.scene);
        auto err = fx.engine().loadSceneNow("Bad");
        ASSERT_TRUE(err.has_value()) << c.expect;
        EXPECT_NE(err->find(c.expect), std::string::npos) << *err;
        EXPECT_EQ(fx.engine().scene(), nullptr);
    }
    // The same prefab side by side, or nested in another, is no loop; 200 levels load.
    Fixture fx;
    fx.writeFile("prefabs/Leaf.json", R"({"object": {"name": "Leaf"}})");
    fx.writeFile("prefabs/Pair.json", R"({"object": {"name": "Pair", "children": [{"prefab": "Leaf"}, {"prefab": "Leaf"}]}})");
    // Leaf is used four times here and Pair twice. A check that remembered each prefab it had met,
    // and not only those still being expanded, would refuse this scene.
    fx.writeScene("Fine", R"({"objects": [{"prefab": "Pair"}, {"prefab": "Pair"}, )" + ok + "]}");
    EXPECT_EQ(fx.engine().loadSceneNow("Fine"), std::nullopt);
    ASSERT_NE(fx.engine().scene(), nullptr);
    EXPECT_NE(fx.engine().find("Leaf"), nullptr);
}

// Nine small prefab files, each holding ten of the next: 10^9 objects. The
// scene is refused while it is built, and the scene before it stays.
TEST(SceneLoad, AScenePrefabsMultiplyBeyondTheObjectCapIsRefused) {
    Fixture fx;
    fx.writeFile("prefabs/P0.json", R"({"object": {"name": "Leaf"}})");
    // A level holds ten of the level below plus its own object, so P1 makes 11 objects, P2 111 and
    // P4 11,111. P5 would already pass the cap of 100,000.
    for (int level = 1; level <= 9; ++level) {
        std::string children;
        // The raw text ends inside the quoted name, so the level number and the closing quote and
        // brace are added after it. The comma goes before each entry but the first, as JSON allows
        // none at the end.
        for (int i = 0; i < 10; ++i) children += std::string(i ? ", " : "") + R"({"prefab": "P)" + std::to_string(level - 1) + "\"}";
        fx.writeFile("prefabs/P" + std::to_string(level) + ".json",
                     R"({"object": {"name": "L)" + std::to_string(level) + R"(", "children": [)" + children + "]}}");
    }
    fx.writeScene("Old", R"({"objects": [{"name": "Kept"}]})");
    fx.writeScene("Huge", R"({"objects": [{"prefab": "P9"}]})");
    fx.writeScene("Fits", R"({"objects": [{"prefab": "P4"}]})"); // 11,111 objects
    ASSERT_EQ(fx.engine().loadSceneNow("Old"), std::nullopt);
    // Counted after Old is loaded, so the number covers the scene that is to stay and can be
    // compared again once Huge is refused.
    const uint32_t alive = engine::gTransforms.liveCount();
    auto err = fx.engine().loadSceneNow("Huge");
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("more than 100000 objects"), std::string::npos) << *err;
    EXPECT_NE(err->find("Huge.json"), std::string::npos) << *err;
    EXPECT_NE(fx.engine().find("Kept"), nullptr);
    EXPECT_EQ(engine::gTransforms.liveCount(), alive); // the refused scene's objects went with it
    // Loading this after the refusal also shows that objects counted for Huge do not weigh on the
    // next build.
    EXPECT_EQ(fx.engine().loadSceneNow("Fits"), std::nullopt);
    EXPECT_NE(fx.engine().find("L4"), nullptr);
}

// A FIFO where a scene file or a prefab should be would block a read for
// ever: only regular files are read.
TEST(SceneLoad, AFifoInThePlaceOfASceneOrAPrefabIsRefusedAtOnce) {
    Fixture fx;
    fx.writeScene("Old", R"({"objects": [{"name": "Kept"}]})");
    // Nothing ever opens the pipe for writing, so a plain open for reading would wait without end
    // and the test would hang instead of failing.
    ASSERT_EQ(::mkfifo((fx.dir() / "scenes" / "Pipe.json").c_str(), 0600), 0);
    // mkfifo creates no parent folders, so a file is written into prefabs first to have the folder
    // there.
    fx.writeFile("prefabs/.keep", "");
    ASSERT_EQ(::mkfifo((fx.dir() / "prefabs" / "Piped.json").c_str(), 0600), 0);
    fx.writeScene("UsesPipe", R"({"objects": [{"prefab": "Piped"}]})");
    ASSERT_EQ(fx.engine().loadSceneNow("Old"), std::nullopt);
    // The two scenes reach a pipe by different ways: Pipe is one itself, while UsesPipe is an
    // ordinary file whose prefab is one. In the second case the message must name the prefab.
    for (const auto& [scene, expect] : {std::pair{"Pipe", "not a regular file"}, std::pair{"UsesPipe", "prefab \"Piped\": not a regular file"}}) {
        auto err = fx.engine().loadSceneNow(scene);
        ASSERT_TRUE(err.has_value()) << scene;
        EXPECT_NE(err->find(expect), std::string::npos) << *err;
        EXPECT_NE(fx.engine().find("Kept"), nullptr);
    }
    // The refused scene must not leave a compiled template that a later load would use.
    EXPECT_FALSE(fx.engine().sceneLoader()->compiled("Pipe"));
}

TEST(SceneLoad, PrefabsTakeParameters) {
    Fixture fx;
    // A default of null makes a parameter required, while price falls back to 10. "$id" stands for
    // the whole value; "${price}" is put into a text, where the number 10 becomes "10".
    fx.writeFile("prefabs/Item.json", R"({"params": {"id": null, "price": 10},
        "object": {"name": "$id", "tag": "buy", "children": [{"name": "Price", "text": {"text": "${price}"}}]}})");
    fx.writeScene("P", R"({"objects": [{"prefab": "Item", "params": {"id": "Dress1"}, "pos": [3, 0]},
                                        {"prefab": "Item", "params": {"id": "Dress2", "price": 250}}]})");
    ASSERT_EQ(fx.engine().loadSceneNow("P"), std::nullopt);
    EXPECT_EQ(fx.engine().findPath("/Dress1/Price")->text()->text, "10");
    EXPECT_EQ(fx.engine().findPath("/Dress2/Price")->text()->text, "250");
    // The key pos stands beside the prefab's name, not among its parameters, and is applied to the
    // object that the prefab makes.
    EXPECT_FLOAT_EQ(fx.engine().find("Dress1")->localPosition().x, 3);

    // Without params the required id has no value, so the load fails instead of making an object
    // with no name.
    fx.writeScene("Q", R"({"objects": [{"prefab": "Item"}]})");
    auto err = fx.engine().loadSceneNow("Q");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("needs parameter \"id\""), std::string::npos) << *err;
}

// Parameters reach nested instances, lists of children and derived prefabs;
// a value handed in is taken as it stands, never read as a reference again.
TEST(SceneLoad, PrefabsNestAndDerive) {
    Fixture fx;
    fx.writeFile("prefabs/Leaf.json", R"({"params": {"id": null, "label": "leaf", "at": [0, 0]},
        "object": {"name": "$id", "pos": "$at", "text": {"text": "${label}!"}}})");
    // Shelf hands its own parameter on to Leaf as label and also uses it for the tag it sets on
    // that instance. items takes a whole list of objects as the children of Items.
    fx.writeFile("prefabs/Shelf.json", R"({"params": {"id": null, "items": [], "first": "one", "size": 2},
        "object": {"name": "$id", "scale": "$size", "children": [
            {"prefab": "Leaf", "params": {"id": "Head", "label": "$first"}, "tag": "$first"},
            {"name": "Items", "children": "$items"}]}})");
    // BigShelf has Shelf as its object, so its values pass through two prefabs: n is 7, first
    // becomes "n=7", and Leaf's label makes it "n=7!".
    fx.writeFile("prefabs/BigShelf.json", R"({"params": {"id": null, "n": 7},
        "object": {"prefab": "Shelf", "params": {"id": "$id", "first": "n=${n}", "size": 3}, "active": false}})");
    fx.writeScene("N", R"({"objects": [
        {"prefab": "Shelf", "params": {"id": "S", "first": "$id",
            "items": [{"prefab": "Leaf", "params": {"id": "L1", "at": [1, 2]}}, {"name": "Plain", "tag": "${first}"}]}},
        {"prefab": "BigShelf", "params": {"id": "B"}, "pos": [5, 0]}]})");
    ASSERT_EQ(fx.engine().loadSceneNow("N"), std::nullopt);
    EXPECT_FLOAT_EQ(fx.engine().find("S")->localScale().x, 2);
    // The text "$id" comes from the scene as the value of first and passes through Shelf into
    // Leaf. Read again on the way, it would become "S!" in Shelf or "Head!" in Leaf.
    EXPECT_EQ(fx.engine().findPath("/S/Head")->text()->text, "$id!"); // the scene's "$id" is not Shelf's
    EXPECT_EQ(fx.engine().findPath("/S/Head")->tag, "$id");
    EXPECT_EQ(fx.engine().findPath("/S/Items/L1")->text()->text, "leaf!");
    EXPECT_FLOAT_EQ(fx.engine().findPath("/S/Items/L1")->localPosition().y, 2);
    // Shelf does have a parameter first, yet objects handed in through items keep their texts as
    // the scene wrote them.
    EXPECT_EQ(fx.engine().findPath("/S/Items/Plain")->tag, "${first}");
    engine::Object* big = fx.engine().scene()->findPath("/B");
    ASSERT_NE(big, nullptr);
    EXPECT_FALSE(big->activeSelf());
    // The position comes from the scene, the inactive state from BigShelf and the scale of 3 from
    // the size that BigShelf gives Shelf in place of its default 2.
    EXPECT_FLOAT_EQ(big->localPosition().x, 5);
    EXPECT_FLOAT_EQ(big->localScale().x, 3);
    EXPECT_EQ(fx.engine().scene()->findPath("/B/Head")->text()->text, "n=7!");
    EXPECT_EQ(fx.engine().scene()->findPath("/B/Head")->tag, "n=7");

    // A parameter that the prefab does not declare is a fault, so a misspelt name is reported and
    // not silently dropped.
    fx.writeScene("M", R"({"objects": [{"prefab": "Shelf", "params": {"id": "S", "colour": 1}}]})");
    auto err = fx.engine().loadSceneNow("M");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("prefab \"Shelf\" has no parameter \"colour\""), std::string::npos) << *err;
}

TEST(SceneObjects, InstantiateCopiesTreeAndRemapsInnerReferences) {
    Fixture fx;
    auto& s = fx.engine().newScene("T");
    auto* outside = s.create("Outside");
    auto* src = s.create("Src");
    auto* kid = s.create("Kid", src);
    kid->add<engine::SpriteRenderer>().sortingOrder = 7;
    auto* r = fx.engine().addBehaviour<Recorder>(src);
    r->other = kid;
    // One reference points into the tree that is copied and one outside it, as the two must be
    // treated differently.
    r->others = {kid, outside};
    auto* copy = fx.engine().instantiate(src, {4, 5, 0});
    ASSERT_NE(copy, src);
    EXPECT_FLOAT_EQ(copy->position().x, 4);
    ASSERT_EQ(copy->childCount(), 1u);
    EXPECT_EQ(copy->child(0)->spriteRenderer()->sortingOrder, 7);
    auto* rc = copy->behaviour<Recorder>();
    ASSERT_NE(rc, nullptr);
    // The copy refers to its own child, not to the source's Kid; otherwise a change made through
    // the copy would reach the source object. Outside was not copied, so the reference to it stays
    // as it is.
    EXPECT_EQ(rc->other, copy->child(0));
    EXPECT_EQ(rc->others[1], outside);
}

TEST(SceneObjects, ACopiedButtonClicksTheCopysBehaviour) {
    Fixture fx;
    fx.writeScene("C", R"({"objects": [{"name": "Card", "image": {"sprite": "Dot"}, "rect": {"size": [100, 100]},
        "behaviours": [{"type": "Recorder"}],
        "button": {"onClick": [{"target": ".", "behaviour": "Recorder", "handler": "bump", "args": [1]}]}}]})");
    ASSERT_EQ(fx.engine().loadSceneNow("C"), std::nullopt);
    engine::Object* card = fx.engine().find("Card");
    engine::Object* copy = fx.engine().instantiate(card, {2, 0, 0});
    ASSERT_NE(copy, nullptr);
    // The target "." was resolved to Card when the scene was loaded. The copy's button must call
    // the copy's Recorder, hence a count of 1 there and 0 on the card.
    EXPECT_EQ(fx.engine().click(copy), "");
    EXPECT_EQ(copy->behaviour<Recorder>()->count, 1);
    EXPECT_EQ(card->behaviour<Recorder>()->count, 0);
    EXPECT_EQ(fx.engine().click(card), "");
    EXPECT_EQ(card->behaviour<Recorder>()->count, 1);
    // With the copy's behaviour gone its button reaches nothing, not the original.
    fx.engine().destroy(copy->behaviour<Recorder>());
    // The click itself is still accepted and returns an empty text; only the call behind it finds
    // no receiver. The card's count stays at 1.
    EXPECT_EQ(fx.engine().click(copy), "");
    EXPECT_EQ(card->behaviour<Recorder>()->count, 1);
}

TEST(Resources, PathsNeverLeaveTheFolder) {
    Fixture fx;
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32" viewBox="0 0 64 32"></svg>)";
    fx.writeFile("resources/Icons/Face.svg", svg);
    fx.writeFile("art/Secret.svg", svg);
    engine::Resources res(fx.dir());
    auto face = res.loadByPath("Icons/Face");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width, 64);
    EXPECT_EQ(face->height, 32);
    // Several of these would lead to a real file if simply joined to the folder:
    // "Icons/../../art/Secret" ends at art/Secret.svg, and "./Icons/Face" at the icon loaded
    // above. Null therefore shows that the form of the path is refused, not that nothing is there.
    for (const char* bad : {"../art/Secret", "Icons/../../art/Secret", "/Icons/Face", "Icons//Face", "./Icons/Face",
                            "Icons\\Face", "Icons/Missing", ""})
        EXPECT_EQ(res.loadByPath(bad), nullptr) << bad;
    EXPECT_NE(res.sprite("Secret"), nullptr); // art is reachable by name, not by resource path
}

} // namespace
} // namespace enginetest
