#include "engine/services/links.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/services/log.hpp"
#include "engine/store/store_test_util.hpp"

namespace links_test {

namespace fs = std::filesystem;
using engine::LinkSettings;
using store_test::TempDir;

TEST(LinksSettings, DefaultAddresses) {
    LinkSettings s;
    EXPECT_EQ(s.detailsUrl(), "https://store.example.invalid/store/apps/details?id=com.example.runwayduel");
    EXPECT_EQ(s.developerUrl(), "https://store.example.invalid/store/apps/developer?id=example-developer");
    EXPECT_EQ(s.privacyUrl(), "https://docs.example.invalid/document/d/EXAMPLE-POLICY-DOCUMENT/edit");
}

TEST(LinksSettings, ValuesArePercentEncoded) {
    LinkSettings s;
    s.storeHost = "https://shop.test/";
    s.appId = "com.x&y=z #1";
    s.developerAccount = "Ann & Bo";
    s.policyDocument = "a/b?c";
    EXPECT_EQ(s.detailsUrl(), "https://shop.test/store/apps/details?id=com.x%26y%3Dz%20%231");
    EXPECT_EQ(s.developerUrl(), "https://shop.test/store/apps/developer?id=Ann%20%26%20Bo");
    EXPECT_EQ(s.privacyUrl(), "https://docs.example.invalid/document/d/a%2Fb%3Fc/edit");
    EXPECT_EQ(engine::percentEncode("A-z_0.9~"), "A-z_0.9~");
    EXPECT_EQ(engine::percentEncode("\xc3\xa9"), "%C3%A9");
}

TEST(LinksSettings, ShippedFileLoadsWithPlaceholders) {
    std::string error = "unset";
    LinkSettings s = engine::loadLinkSettings(engine::defaultLinkSettingsPath(), &error);
    EXPECT_EQ(error, "");
    EXPECT_NE(s.storeHost.find(".invalid"), std::string::npos);
    EXPECT_NE(s.policyHost.find(".invalid"), std::string::npos);
    EXPECT_TRUE(engine::isOpenableUrl(s.detailsUrl()));
    EXPECT_TRUE(engine::isOpenableUrl(s.privacyUrl()));
}

TEST(LinksSettings, FileValuesReplaceDefaults) {
    TempDir tmp;
    fs::path p = tmp.path() / "settings.json";
    std::ofstream(p) << R"({"store": {"host": "https://shop.test", "appId": "org.demo.app"},
                            "policy": {"document": "DOC123"}})";
    std::string error;
    LinkSettings s = engine::loadLinkSettings(p, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.detailsUrl(), "https://shop.test/store/apps/details?id=org.demo.app");
    EXPECT_EQ(s.developerUrl(), "https://shop.test/store/apps/developer?id=example-developer");
    EXPECT_EQ(s.privacyUrl(), "https://docs.example.invalid/document/d/DOC123/edit");
}

TEST(LinksSettings, BadFilesKeepTheDefaults) {
    TempDir tmp;
    const LinkSettings defaults;
    const std::pair<const char*, const char*> cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "not an object"},
        {R"j({"store": "https://x.test"})j", "\"store\" is not an object"},
        {R"j({"store": {"appId": 42}})j", "store.appId is not a text"},
        {R"j({"store": {"host": "javascript:alert(1)"}})j", "store.host is not an http or https address"},
        {R"j({"policy": {"document": ""}})j", "policy.document is empty"},
        {R"j({"store": {"appId": "fine"}, "policy": {"host": "ftp://docs.test"}})j", "policy.host"},
    };
    for (auto [text, why] : cases) {
        fs::path p = tmp.path() / "settings.json";
        std::ofstream(p, std::ios::trunc) << text;
        std::string error;
        LinkSettings s = engine::loadLinkSettings(p, &error);
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
        EXPECT_NE(error.find(p.string()), std::string::npos) << error;
        EXPECT_EQ(s.appId, defaults.appId) << text;
        EXPECT_EQ(s.storeHost, defaults.storeHost) << text;
    }
    std::string error;
    engine::loadLinkSettings(tmp.path() / "missing.json", &error);
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(LinksOpen, OnlyHttpAndHttpsAreOpenable) {
    for (const char* ok : {"https://store.example.invalid/x?id=1", "http://a.test", "HTTPS://A.TEST/", "HtTp://a.test/%20b",
                           "https://a.test/;$(rm%20-rf)`x`'\"&|"}) {
        EXPECT_TRUE(engine::isOpenableUrl(ok)) << ok;
    }
    for (const char* bad : {"", "javascript:alert(1)", "JAVASCRIPT:alert(1)", "file:///etc/passwd", "ftp://a.test/",
                            "data:text/html,hi", "mailto:a@b.test", "https:", "https://", "https:///path", "http:/a.test",
                            "//a.test", "-a", "--help", " https://a.test", "https://a.test/a b", "https://a.test/\n",
                            "https://a.test/\x1b[31m", "https://a.test/\x7f", "xdg-open https://a.test"}) {
        EXPECT_FALSE(engine::isOpenableUrl(bad)) << '"' << bad << '"';
    }
    EXPECT_FALSE(engine::isOpenableUrl(std::string_view("https://a.test/\0x", 17)));
}

TEST(LinksOpen, RecordingLinksRecordsOpenedAndLogsRefused) {
    engine::Log log;
    engine::RecordingLinks links(&log);
    EXPECT_TRUE(links.open("https://a.test/1"));
    EXPECT_FALSE(links.open("javascript:alert(1)"));
    EXPECT_FALSE(links.open("file:///etc/passwd"));
    EXPECT_TRUE(links.open("http://b.test/2"));
    EXPECT_EQ(links.takeNew(), (std::vector<std::string>{"https://a.test/1", "http://b.test/2"}));
    EXPECT_TRUE(links.takeNew().empty());
    auto lines = log.takeNew();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
    EXPECT_NE(lines[0].find("javascript:alert(1)"), std::string::npos);
}

/// Waits until the spawned openers have finished.
void waitForOpeners(engine::XdgLinks& links) {
    for (int i = 0; i < 500 && links.running() > 0; ++i) {
        links.reap();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(LinksOpen, XdgLinksPassesTheAddressAsOneArgument) {
    TempDir tmp;
    fs::path script = tmp.path() / "fake-opener";
    fs::path out = tmp.path() / "argv.txt";
    std::ofstream(script) << "#!/bin/sh\n"
                             "{ printf 'argc=%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '"
                          << out.string() << ".tmp'\nmv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    engine::Log log;
    engine::XdgLinks links(&log, script.string());
    const std::string url = "https://a.test/p;touch%20" + (tmp.path() / "pwned").string() + ";?q=$(touch " +
                            (tmp.path() / "pwned2").string() + ")&r=`id`|x'\"*";
    // The address above has a raw space inside $(...): refused as it stands.
    EXPECT_FALSE(links.open(url));
    std::string encoded = url;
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
    engine::XdgLinks links(&log, script.string());
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "ftp://a.test", ""})
        EXPECT_FALSE(links.open(bad)) << bad;
    EXPECT_EQ(links.running(), 0u);
    EXPECT_EQ(log.all().size(), 4u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(marker));
}

TEST(LinksOpen, XdgLinksReportsAMissingOpener) {
    engine::Log log;
    engine::XdgLinks links(&log, "/nonexistent/runway-no-such-opener");
    EXPECT_FALSE(links.open("https://a.test/"));
    ASSERT_EQ(log.all().size(), 1u);
    EXPECT_NE(log.all()[0].find("cannot start"), std::string::npos);
}

} // namespace links_test
