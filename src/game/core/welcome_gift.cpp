/*
 * Offers new players a single gift of gems and remembers how that ended. start settles whether the
 * panel appears, and Collect pays. Both look at the WelcomeGift key first, and once it exists the
 * offer is closed.
 */
#include "game/core/welcome_gift.hpp"

#include <string>
#include <string_view>

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"

namespace game {

namespace detail_welcome_gift {
// start and Collect test whether the key exists, not its value, so either number closes the offer.
constexpr int kPaid = 1;
constexpr int kNone = 2;
} // namespace detail_welcome_gift

bool WelcomeGift::storeHasProgress(const engine::Prefs& prefs) {
    // Presence counts, not value: a stored 0 is progress too.
    for (std::string_view k : {keys::GemsTotal, keys::KeyVal, keys::RandomCharIcon, keys::Key, keys::Day, keys::LevelNo,
                               keys::DressUpScoreChar1, keys::InputName, keys::UserIcon, keys::GemsWin})
        if (prefs.hasKey(k)) return true;
    return false;
}

void WelcomeGift::start() {
    namespace d = detail_welcome_gift;
    if (prefs().hasKey(keys::WelcomeGift)) {
        hide(Panel);
        return;
    }
    if (storeHasProgress(prefs())) {
        prefs().setInt(keys::WelcomeGift, d::kNone);
        hide(Panel);
        return;
    }
    // Nothing is stored while the offer is open. A player who leaves without collecting sees it
    // again next time, unless one of the progress keys has been written meanwhile.
    setText(AmountText, "+" + std::to_string(Gift));
    show(Panel);
}

void WelcomeGift::Collect() {
    namespace d = detail_welcome_gift;
    hide(Panel);
    if (prefs().hasKey(keys::WelcomeGift)) return; // paid, or never owed
    // Written before the gems are added, so a second Collect stops at the test above.
    prefs().setInt(keys::WelcomeGift, d::kPaid);
    playSound("Coin_Sound");
    const int balance = Gems(engine()).add(Gift);
    log("WelcomeGift: " + std::to_string(Gift) + " gems, balance " + std::to_string(balance));
}

void WelcomeGift::checkLayout(std::vector<std::string>& problems) const {
    if (!Panel) problems.push_back("WelcomeGift: Panel is not set");
    else if (Panel->activeSelf()) problems.push_back("WelcomeGift: the panel must start hidden");
    if (!engine::textOf(AmountText)) problems.push_back("WelcomeGift: AmountText has no text");
    if (Gift <= 0) problems.push_back("WelcomeGift: Gift must be above 0");
}

void registerWelcomeGift(engine::Registry& registry) {
    using T = WelcomeGift;
    registry.type<T>("WelcomeGift")
        .field("Panel", &T::Panel)
        .field("AmountText", &T::AmountText)
        .field("Gift", &T::Gift)
        .handler("Collect", &T::Collect)
        .needs({"Coin_Sound"})
        .check(&T::checkLayout);
}

} // namespace game
