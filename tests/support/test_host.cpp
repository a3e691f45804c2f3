// Linked into the test host executable (the game's own main), the app tests
// and the benchmarks: they see the probe and the test scenes, the game does not.
#include "app/hooks.hpp"
#include "support/probe.hpp"

namespace testsupport {

namespace detail_test_host {
/// Every GameApp of the process then registers the probe and finds the
/// scenes of tests/support/scenes after the shipped ones.
struct Install {
    Install() { app::setHostAdditions({&registerProbe, RUNWAY_TEST_SCENES_DIR}); }
} install;
} // namespace detail_test_host

} // namespace testsupport
