/*
 * Runs the game binary twice with the same arguments, the second time also taking screenshots, and
 * compares what the two runs leave behind. The printed output must match to the byte, the picture
 * names must give the expected count for each listed label, and no two pictures may have equal
 * contents.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace platformtest {
namespace {

namespace fs = std::filesystem;

// Returns stdout and stderr together, or an empty string if the pipe cannot be opened. The exit
// status is dropped, so callers judge a run by its text.
std::string run(const std::string& args) {
    std::string out;
    std::FILE* p = ::popen((std::string(RUNWAY_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

std::string bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A demo run's screenshots are each of a different moment, and taking them
// changes nothing the run prints.
TEST(AutoplayShots, EveryPictureDiffersAndTheRunPrintsTheSame) {
    const fs::path dir = fs::temp_directory_path() / ("runway-autoplay-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string args = "--headless --autoplay --contests 3 --seed 5";
    const std::string plain = run(args);
    const std::string shot = run(args + " --shots " + dir.string());
    EXPECT_EQ(shot, plain);
    // Two runs that fail alike would also print the same, so this asks for proof that the contests
    // were played.
    ASSERT_NE(plain.find("summary: contests=3 "), std::string::npos) << plain;

    std::map<std::string, std::string> pictures; // file name -> contents, in name order
    for (const auto& f : fs::directory_iterator(dir)) pictures[f.path().filename().string()] = bytes(f.path());
    std::map<std::string, int> labels;
    // "04-menu.png" has 11 characters: skipping 3 and keeping 11 - 7 = 4 leaves "menu".
    for (const auto& [name, _] : pictures) ++labels[name.substr(3, name.size() - 7)]; // "NN-<label>.png"
    for (const char* once : {"profile", "studio", "modes", "tasks", "chest-room", "contest-1", "contest-2", "contest-3", "end"})
        EXPECT_EQ(labels[once], 1) << once;
    EXPECT_EQ(labels["menu"], 2); // before and after the first-start profile visit
    for (const char* each : {"versus", "styling", "preview", "judging", "result"}) EXPECT_EQ(labels[each], 3) << each;

    std::map<std::string, std::string> seen; // contents -> the first file with them
    for (const auto& [name, data] : pictures) {
        EXPECT_GT(data.size(), 1000u) << name;
        auto [it, fresh] = seen.emplace(data, name);
        EXPECT_TRUE(fresh) << name << " is the same picture as " << it->second;
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace platformtest
