#pragma once
#include <cstdint>

namespace engine {
class Log;
class Prefs;
} // namespace engine

namespace game {

/// Chest prizes whose key is spent but whose gems have not arrived yet.
///
/// A chest uses its key at the press and pays about three seconds later,
/// when its gems land. The prize is written as owed together with the key
/// (one frame, one transaction), and taken off again with the payment, so a
/// run that ends in between leaves the prize owed instead of losing it.
namespace owed_prizes {

/// The gems owed ("ChestGemsOwed"), 0 when none.
int32_t owed(const engine::Prefs& prefs);
/// Adds a prize to what is owed.
void owe(engine::Prefs& prefs, int32_t amount);
/// A prize was paid: it is owed no more.
void paid(engine::Prefs& prefs, int32_t amount);
/// At start: pays into the gem balance what an earlier run owed when it
/// ended, with one log line; returns the gems paid.
int32_t settle(engine::Prefs& prefs, engine::Log* log);

} // namespace owed_prizes
} // namespace game
