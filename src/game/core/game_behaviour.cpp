/*
 * Wraps the engine's object lookups so that a miss returns null and leaves a line in the log. find
 * goes through findFirst, and both findFirst and findPath report to the optional audit before
 * searching.
 */
#include "game/core/game_behaviour.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "engine/services/log.hpp"

namespace game {

namespace detail_game_behaviour {
// One hook shared by all behaviours; null means lookups are not audited.
GameBehaviour::LookupAudit audit = nullptr;
} // namespace detail_game_behaviour

void GameBehaviour::setLookupAudit(LookupAudit audit) { detail_game_behaviour::audit = audit; }

Object* GameBehaviour::find(std::string_view name) const { return findFirst({name}); }

Object* GameBehaviour::findFirst(std::initializer_list<std::string_view> names) const {
    // The audit gets the whole list before the search starts, so fallback names are reported even
    // when the first name is found.
    if (auto* audit = detail_game_behaviour::audit)
        for (std::string_view n : names) audit(*this, n);
    for (std::string_view n : names)
        if (Object* o = engine().find(n)) return o;
    // The step that wanted it does nothing; say so once, not every frame.
    std::string what;
    // Names A and B become "A" or "B", each in quotes.
    for (std::string_view n : names) what += (what.empty() ? "\"" : " or \"") + std::string(n) + "\"";
    missed("no active object " + what);
    return nullptr;
}

Object* GameBehaviour::findPath(std::string_view path) const {
    if (auto* audit = detail_game_behaviour::audit) audit(*this, path);
    if (Object* o = engine().findPath(path)) return o;
    missed("no object at \"" + std::string(path) + "\"");
    return nullptr;
}

void GameBehaviour::missed(const std::string& what) const {
    const engine::Scene* scene = engine().scene();
    // Type, lookup and scene are all part of the text, so the same miss in another scene makes a
    // different line.
    engine().log().writeOnce(std::string(type() ? type()->name : "a behaviour") + ": " + what + " in scene \"" +
                             (scene ? scene->name() : std::string()) + "\"");
}

void GameBehaviour::log(std::string line) const { engine().log().write(std::move(line)); }

} // namespace game
