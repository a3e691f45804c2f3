// Linked into the test host executable (the game's own main), the app tests
// and the benchmarks: they see the probe and the test scenes, the game does not.
#include "support/test_host.hpp"

#include "app/hooks.hpp"
#include "support/probe.hpp"

namespace testsupport {

void installTestHost() { app::setHostAdditions({&registerProbe, RUNWAY_TEST_SCENES_DIR}); }

namespace detail_test_host {
struct Install {
    Install() { installTestHost(); }
} install;
} // namespace detail_test_host

} // namespace testsupport
