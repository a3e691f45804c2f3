#pragma once
#include <iosfwd>

namespace app {

struct Options;

/// Runs what the parsed command line asks for (every mode but parsing
/// itself); returns the process exit status.
int runApp(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
