// Every input saved under fuzz_regressions/<target>/ (findings of ./dev fuzz,
// and hand-made inputs of the same kind) goes once more through its fuzz
// target's entry function, built with the normal compiler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_targets.hpp"

namespace {

struct Target {
    const char* folder;
    // Returns an empty string when the input was handled well; any other text is a complaint and
    // fails the test.
    std::string (*entry)(std::string_view);
};

// GoogleTest finds this by argument-dependent lookup and prints the folder instead of the raw
// bytes of the struct.
void PrintTo(const Target& t, std::ostream* os) { *os << t.folder; }

// The folder also becomes the test's name suffix, so it must be unique and made of letters, digits
// and underscores.
const Target kTargets[] = {
    {"scene_loader", fuzz::sceneLoader},
    {"protocol", fuzz::protocolLine},
    {"date_time", fuzz::dateTime},
    {"prefs_store", fuzz::prefsStore},
    {"stored_state", fuzz::storedState},
};

std::vector<std::filesystem::path> inputsOf(const char* folder) {
    std::vector<std::filesystem::path> files;
    const auto dir = std::filesystem::path(RUNWAY_TESTS_DIR) / "fuzz_regressions" / folder;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    // A directory is listed in no fixed order; sorting keeps runs comparable.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public testing::TestWithParam<Target> {};

TEST_P(FuzzRegression, SavedInputsAreHandledSoundly) {
    const auto files = inputsOf(GetParam().folder);
    // Without this an empty folder would pass with nothing tested.
    ASSERT_FALSE(files.empty()) << "no saved inputs for " << GetParam().folder;
    for (const auto& f : files) {
        // Binary mode keeps every byte of the input as it was saved.
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        EXPECT_EQ(GetParam().entry(ss.str()), "") << f.filename().string();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& i) { return std::string(i.param.folder); });

} // namespace
