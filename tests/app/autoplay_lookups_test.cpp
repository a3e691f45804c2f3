// Every name or path a behaviour looks up while the built-in player goes
// through the whole game is declared in its registration (`.needs`), so that
// --check-scenes can report a scene that lacks it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/autoplay_fixture.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "game/core/game_behaviour.hpp"

namespace app {
namespace {

std::set<std::string> undeclared;
size_t lookups = 0;

/// Declared by name, or given by a field or a handler argument that the
/// registration marks as naming an object (check-scenes checks those values).
bool declared(const game::GameBehaviour& who, std::string_view scene, std::string_view name) {
    const engine::TypeInfo& type = *who.type();
    for (const engine::NameNeed& need : type.needs) {
        if (!need.appliesTo(scene)) continue;
        for (const std::string& n : need.anyOf)
            if (n == name) return true;
    }
    for (const engine::FieldInfo& f : type.fields) {
        const engine::Value v = f.namesObject ? f.get(who) : engine::Value{};
        if (const std::string* s = v.get<std::string>(); s && *s == name) return true;
    }
    for (const engine::HandlerInfo& h : type.handlers)
        for (const engine::ParamInfo& p : h.params)
            if (p.namesObject) return true;
    return false;
}

void audit(const game::GameBehaviour& who, std::string_view name) {
    ++lookups;
    const engine::Scene* scene = who.engine().scene();
    const std::string sceneName = scene ? scene->name() : std::string();
    if (!who.type() || !declared(who, sceneName, name))
        undeclared.insert(std::string(who.type() ? who.type()->name : "?") + " looks up \"" + std::string(name) +
                          "\" in scene \"" + sceneName + "\"");
}

struct AuditOn {
    AuditOn() {
        undeclared.clear();
        lookups = 0;
        game::GameBehaviour::setLookupAudit(&audit);
    }
    ~AuditOn() { game::GameBehaviour::setLookupAudit(nullptr); }
};

TEST(AutoplayLookups, EveryNameLookedUpInAWholeGameIsDeclared) {
    AuditOn on;
    AppConfig config;
    config.seed = 5;
    const PlayedGame played = playGame(config, 5);
    ASSERT_EQ(played.exitCode, 0) << played.text;
    EXPECT_GT(lookups, 100u) << played.text; // the player went through the screens
    EXPECT_TRUE(undeclared.empty()) << ::testing::PrintToString(undeclared);
}

} // namespace
} // namespace app
