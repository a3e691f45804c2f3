/*
 * Fills a column of text objects with the lines of the stored record once, when the scene starts;
 * the board does not refresh itself afterwards.
 */
#include "game/results/looks/record_board.hpp"

#include "engine/registry.hpp"
#include "game/core/look_record.hpp"

namespace game {

void RecordBoard::start() {
    const std::vector<std::string> text = recordLines(readRecord(prefs()));
    // Stops at the shorter of the two lists, so a mismatch leaves texts untouched or lines
    // unshown.
    for (size_t i = 0; i < lines.size() && i < text.size(); ++i) setText(lines[i], text[i]);
}

void RecordBoard::checkLayout(std::vector<std::string>& problems) const {
    // An empty record is formatted just to learn how many lines there are, so no number is
    // repeated here.
    const size_t wanted = recordLines({}).size();
    if (lines.size() != wanted)
        problems.push_back("lines lists " + std::to_string(lines.size()) + " texts, the record has " +
                           std::to_string(wanted));
    for (size_t i = 0; i < lines.size(); ++i)
        if (!engine::textOf(lines[i])) problems.push_back("line " + std::to_string(i) + " has no text");
}

void registerRecordBoard(engine::Registry& registry) {
    using T = RecordBoard;
    registry.type<T>("RecordBoard").field("lines", &T::lines).check(&T::checkLayout);
}

} // namespace game
