// A scene built again from its compiled template equals the scene read from
// its JSON: same objects, components, fields, references, tweens and audio.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine_fixture.hpp"
#include "scene_dump.hpp"

using enginetest::Fixture;

namespace {

/// Prefabs with defaults, an instance overriding keys, a derived prefab, a
/// prefab nested in another with a list of children handed in, and references
/// of every kind (fields, lists, bindings and their arguments, animator
/// events, scroll content) reaching into and out of the instances.
void writeShop(Fixture& fx) {
    fx.writeFile("prefabs/Item.json", R"({"params": {"id": null, "price": 10, "at": [0, 0]},
        "object": {"name": "$id", "pos": "$at", "tag": "item", "sprite": {"sprite": "Dot", "order": 3},
            "rect": {"size": [20, 20]},
            "button": {"onClick": [{"target": "/Shop", "behaviour": "Recorder", "handler": "bump", "args": [1]},
                                   {"target": "/Shop", "behaviour": "Recorder", "handler": "setLabel", "args": ["${id}"]}]},
            "children": [{"name": "Price", "text": {"text": "${price} gems", "size": 20}}]}})");
    fx.writeFile("prefabs/Sale.json", R"({"params": {"id": null},
        "object": {"prefab": "Item", "params": {"id": "$id", "price": 5}, "tag": "sale", "active": false}})");
    fx.writeFile("prefabs/Shelf.json", R"({"params": {"id": null, "items": []},
        "object": {"name": "$id", "scroll": {"content": "./#0", "viewport": [100, 30]},
            "children": [{"name": "Row", "grid": {"cell": [20, 20], "count": 1, "constraint": "fixedRowCount"},
                          "children": "$items"}],
            "tweens": [{"id": "shelf_in", "prop": "localX", "to": 4, "duration": 0.5, "ease": "backOut"}]}})");
    fx.writeScene("Shop", R"({"objects": [
        {"name": "Shop", "pos": [1, 2, 3], "rot": 15, "scale": [2, 3],
         "behaviours": [{"type": "Recorder", "fields": {"count": 4, "speed": 1.5, "flag": true, "label": "shop",
                          "icon": "Dot", "other": "/Shelf/Row/Cheap", "others": ["./Ring", null, "/Shelf"]}},
                        {"type": "Recorder", "enabled": false, "fields": {"other": "."}}],
         "audio": {"clip": "bell", "playOnAwake": true, "length": 2},
         "animator": {"params": {"mood": 2}, "clips": [{"name": "intro", "length": 1,
             "events": [{"time": 0.5, "call": {"behaviour": "Recorder", "handler": "bump", "args": [3]}}]}]},
         "children": [{"name": "Ring", "particles": {"sprite": "Dot", "burst": 4, "playing": true},
                       "collider": {"size": [1, 2, 3]}, "mesh": {"enabled": false},
                       "group": {"alpha": 0.5}, "canvas": {"order": 2},
                       "image": {"sprite": "Dot", "fill": 0.25, "crop": [1, 2, 3, 4]}}]},
        {"prefab": "Shelf", "params": {"id": "Shelf", "items": [
            {"prefab": "Item", "params": {"id": "Cheap", "price": 1}, "pos": [9, 9], "tag": "cheap",
             "tweens": [{"prop": "scale", "to": [2, 2], "duration": 1, "delay": 0.25, "loops": -1, "loopType": "yoyo"}]},
            {"prefab": "Sale", "params": {"id": "Bargain"}},
            {"name": "Plain", "text": {"text": "$id"}}]}},
        {"name": "Hint", "tweens": [{"id": "hint", "prop": "spriteAlpha", "to": 0, "duration": 0.3, "paused": false}],
         "sprite": {"color": [1, 0, 0, 0.5], "flipX": true}}]})");
}

} // namespace

// The first build reads the file and compiles it; the second instantiates the
// template. Both equal a build from the JSON text, before and after their
// tweens, sequences of play() and animator events have run.
TEST(SceneTemplate, InstanceEqualsTheBuildFromJson) {
    Fixture fx;
    writeShop(fx);
    engine::Engine& e = fx.engine();
    engine::SceneLoader& loader = *e.sceneLoader();
    std::string text;
    {
        std::ifstream in(fx.dir() / "scenes" / "Shop.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string error;
    engine::Scene fromJson(&e, "Shop");
    ASSERT_TRUE(loader.buildFromText(e, text, "Shop.json", fromJson, error)) << error;
    EXPECT_FALSE(loader.compiled("Shop"));
    engine::Scene first(&e, "Shop");
    ASSERT_TRUE(loader.build(e, "Shop", first, error)) << error;
    EXPECT_TRUE(loader.compiled("Shop"));
    const size_t tweensBefore = e.tweens().liveCount();
    engine::Scene instance(&e, "Shop");
    ASSERT_TRUE(loader.build(e, "Shop", instance, error)) << error;
    EXPECT_EQ(e.tweens().liveCount() - tweensBefore, 3u); // the instance's own tweens

    const std::string expected = scenedump::dump(fromJson);
    ASSERT_EQ(instance.objectCount(), fromJson.objectCount());
    EXPECT_EQ(scenedump::dump(first), expected);
    EXPECT_EQ(scenedump::dump(instance), expected);
    // The dump holds what the file says (so equal dumps are not empty ones).
    EXPECT_NE(expected.find("/Shelf/Row/Bargain tag=sale active=0"), std::string::npos) << expected;
    EXPECT_NE(expected.find("/Shelf/Row/Cheap tag=cheap active=1 pos=(9,9,0)"), std::string::npos) << expected;
    EXPECT_NE(expected.find("others=[@/Shop/Ring @null @/Shelf ]"), std::string::npos) << expected;
    EXPECT_NE(expected.find("{/Shop Recorder.setLabel args \"Cheap\"}"), std::string::npos) << expected;
    EXPECT_NE(expected.find("scroll{0 0 (0,0)10 /Shelf/Row (100,30)}"), std::string::npos) << expected;
    EXPECT_NE(expected.find("audio{bell 010 1 2 1 0}"), std::string::npos) << expected; // playing on awake
    EXPECT_NE(expected.find("text{\"1 gems\""), std::string::npos) << expected;

    // References point into each scene's own objects.
    auto* rec = static_cast<enginetest::Recorder*>(instance.root("Shop")->behaviours()[0].get());
    EXPECT_EQ(rec->other, instance.findPath("/Shelf/Row/Cheap"));
    EXPECT_EQ(instance.findPath("/Shelf")->scrollView()->content, instance.findPath("/Shelf/Row"));

    // The same tweens run on each: the paused ones after play(), the others at once.
    e.tweens().play("shelf_in");
    for (int i = 0; i < 40; ++i) e.tweens().step(1.f / 60);
    EXPECT_EQ(scenedump::dump(instance), scenedump::dump(fromJson));
    EXPECT_NE(scenedump::dump(instance), expected);
    // Each build started its audio on awake once, on its own object.
    std::vector<const engine::Object*> bells;
    for (const auto& ev : e.takeAudioEvents())
        if (ev.play) bells.push_back(ev.source);
    EXPECT_EQ(bells, (std::vector<const engine::Object*>{fromJson.root("Shop"), first.root("Shop"), instance.root("Shop")}));
    e.tweens().killScene(&fromJson);
    e.tweens().killScene(&first);
    e.tweens().killScene(&instance);
}

// A loaded template scene behaves as the JSON one: behaviours start and their
// bindings reach the new scene's objects.
TEST(SceneTemplate, LoadedInstanceRuns) {
    Fixture fx;
    writeShop(fx);
    engine::Engine& e = fx.engine();
    ASSERT_EQ(e.loadSceneNow("Shop"), std::nullopt);
    ASSERT_EQ(e.loadSceneNow("Shop"), std::nullopt);
    ASSERT_TRUE(e.sceneLoader()->compiled("Shop"));
    fx.frames(40); // the animator's event at 0.5 s bumps by 3
    auto* shop = e.scene()->root("Shop");
    auto* rec = static_cast<enginetest::Recorder*>(shop->behaviours()[0].get());
    EXPECT_EQ(rec->count, 4 + 3);
    EXPECT_TRUE(e.click(e.findPath("/Shelf/Row/Cheap")).empty());
    EXPECT_EQ(rec->count, 4 + 3 + 1);
    EXPECT_EQ(rec->label, "Cheap");
}

// A changed file is read again: its faults are reported as on a first load,
// naming the file, the object and the fault, and the scene it replaces stays.
TEST(SceneTemplate, ChangedFileIsReadAgain) {
    Fixture fx;
    engine::Engine& e = fx.engine();
    fx.writeScene("S", R"({"objects": [{"name": "A", "children": [{"name": "B", "tag": "one"}]}]})");
    ASSERT_EQ(e.loadSceneNow("S"), std::nullopt);
    ASSERT_TRUE(e.sceneLoader()->compiled("S"));

    fx.writeScene("S", R"({"objects": [{"name": "A", "children": [{"name": "B", "tag": "two"}]}]})");
    EXPECT_FALSE(e.sceneLoader()->compiled("S"));
    ASSERT_EQ(e.loadSceneNow("S"), std::nullopt);
    EXPECT_EQ(e.findPath("/A/B")->tag, "two");

    struct Case { const char* json; const char* fault; };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "tag": 3}]}]})", "S.json: /A/B: \"tag\" must be a text"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "colour": 1}]}]})", "S.json: /A/B: unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "prefab": "Nowhere"}]})", "unknown prefab \"Nowhere\""},
        {R"({"objects": [)", "S.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        fx.writeScene("S", c.json);
        for (int attempt = 0; attempt < 2; ++attempt) { // a failed build leaves no template behind
            auto err = e.loadSceneNow("S");
            ASSERT_TRUE(err) << c.json;
            EXPECT_NE(err->find(c.fault), std::string::npos) << *err;
            EXPECT_FALSE(e.sceneLoader()->compiled("S"));
        }
        EXPECT_EQ(e.findPath("/A/B")->tag, "two"); // the loaded scene stays
    }
}
