/*
 * Answers lookups in the rival table, whose lists are tied together by position. indexOf turns a
 * portrait name into a row, and nameOf uses that row in the name list.
 */
#include "game/core/rival_roster.hpp"

#include "engine/registry.hpp"

namespace game {

// The match is exact, and with a repeated portrait the first row wins.
int RivalRoster::indexOf(std::string_view icon) const {
    for (size_t i = 0; i < RivalIcons.size(); ++i)
        if (RivalIcons[i] == icon) return int(i);
    return -1;
}

std::string RivalRoster::nameOf(std::string_view icon) const {
    const int i = indexOf(icon);
    // The size test covers a name list shorter than the portraits: with 5 icons and 4 names, row 4
    // gives an empty name.
    return i >= 0 && size_t(i) < RivalNames.size() ? RivalNames[size_t(i)] : std::string();
}

void RivalRoster::checkLayout(std::vector<std::string>& problems) const {
    if (RivalIcons.empty()) problems.push_back("RivalRoster: no rivals");
    for (const auto* list : {&RivalNames, &RivalSkins, &RivalHair})
        if (list->size() != RivalIcons.size())
            problems.push_back("RivalRoster: every list must hold one entry per portrait in RivalIcons");
}

void registerRivalRoster(engine::Registry& registry) {
    using T = RivalRoster;
    registry.type<T>("RivalRoster")
        .field("RivalIcons", &T::RivalIcons)
        .field("RivalNames", &T::RivalNames)
        .field("RivalSkins", &T::RivalSkins)
        .field("RivalHair", &T::RivalHair)
        .check(&T::checkLayout);
}

} // namespace game
