/*
 * Holds a single global pointer without owning it: setting again replaces it, and nullptr
 * uninstalls the report.
 */
#include "game/styling/contest_report.hpp"

namespace game {

namespace detail_contest_report {
ContestReport* installed = nullptr;
} // namespace detail_contest_report

ContestReport* contestReport() { return detail_contest_report::installed; }
void setContestReport(ContestReport* report) { detail_contest_report::installed = report; }

} // namespace game
