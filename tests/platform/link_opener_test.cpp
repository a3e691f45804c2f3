/*
 * Checks how XdgLinks starts an external program for a link, with small shell scripts in place of
 * the desktop's opener. A script leaves a file behind when it runs, so the tests learn from the
 * disk whether it was started and with which arguments. The log shows that refusals and failed
 * starts are reported.
 */
#include "platform/link_opener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/log.hpp"
#include "engine/store/store_test_util.hpp"

namespace link_opener_test {

namespace fs = std::filesystem;
using store_test::TempDir;

/// Waits until the spawned openers have finished.
void waitForOpeners(platform::XdgLinks& links) {
    // Gives up after about 500 x 10 ms = 5 s, so this wait ends even if an opener hangs.
    for (int i = 0; i < 500 && links.running() > 0; ++i) {
        links.reap();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(LinksOpen, XdgLinksPassesTheAddressAsOneArgument) {
    TempDir tmp;
    fs::path script = tmp.path() / "fake-opener";
    fs::path out = tmp.path() / "argv.txt";
    // The script writes to a .tmp file and renames it at the end, so once argv.txt exists its text
    // is complete.
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ printf 'argc=%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '"
                          << out.string() << ".tmp'\nmv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    engine::Log log;
    platform::XdgLinks links(&log, script.string());
    // The address is full of characters a shell would act on, so it reaches the script unchanged
    // only if no shell interprets it.
    const std::string url = "https://a.test/p;touch%20" + (tmp.path() / "pwned").string() + ";?q=$(touch " +
                            (tmp.path() / "pwned2").string() + ")&r=`id`|x'\"*";
    // The address above has a raw space inside $(...): refused as it stands.
    EXPECT_FALSE(links.open(url));
    std::string encoded = url;
    // The search restarts from the front but still ends, since "%20" holds no space.
    for (size_t at; (at = encoded.find(' ')) != std::string::npos;) encoded.replace(at, 1, "%20");
    ASSERT_TRUE(links.open(encoded)) << (log.all().empty() ? "" : log.all().back());
    waitForOpeners(links);
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all, "argc=1\n[" + encoded + "]\n");
    EXPECT_FALSE(fs::exists(tmp.path() / "pwned"));
    EXPECT_FALSE(fs::exists(tmp.path() / "pwned2"));
}

TEST(LinksOpen, XdgLinksRefusesOtherSchemesWithoutStartingAnything) {
    TempDir tmp;
    fs::path marker = tmp.path() / "started";
    fs::path script = tmp.path() / "fake-opener";
    std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    engine::Log log;
    platform::XdgLinks links(&log, script.string());
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://a.test", ""})
        EXPECT_FALSE(links.open(bad)) << bad;
    EXPECT_EQ(links.running(), 0u);
    // One log line for each of the four refused addresses, the empty one included.
    EXPECT_EQ(log.all().size(), 4u);
    // Nothing is running to wait for, so a script started by mistake gets 50 ms to leave its
    // marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(marker));
}

TEST(LinksOpen, XdgLinksReportsAMissingOpener) {
    engine::Log log;
    platform::XdgLinks links(&log, "/nonexistent/runway-no-such-opener");
    EXPECT_FALSE(links.open("https://a.test/"));
    ASSERT_EQ(log.all().size(), 1u);
    EXPECT_NE(log.all()[0].find("cannot start"), std::string::npos);
}

} // namespace link_opener_test
