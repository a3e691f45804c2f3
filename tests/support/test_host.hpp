#pragma once

namespace testsupport {

/// Makes every GameApp of this process a test host: the game's behaviours
/// plus the probe, and the scenes of tests/support/scenes after the shipped
/// ones. Linking test_host.cpp in does it before main.
void installTestHost();

} // namespace testsupport
