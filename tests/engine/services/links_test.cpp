/*
 * Checks how store, developer and policy addresses are built from settings, how a JSON file
 * changes those settings, and which addresses may be opened. A default-built LinkSettings already
 * yields complete addresses; loadLinkSettings lays the file's values over them and reports trouble
 * through the error string. isOpenableUrl judges a finished address by scheme, host and
 * characters, and RecordingLinks lists the addresses it accepts and logs the ones it refuses.
 */
#include "engine/services/links.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/link_settings_file.hpp"
#include "engine/services/log.hpp"
#include "engine/store/store_test_util.hpp"

namespace links_test {

namespace fs = std::filesystem;
using engine::LinkSettings;
using store_test::TempDir;

TEST(LinksSettings, DefaultAddresses) {
    LinkSettings s;
    EXPECT_EQ(s.detailsUrl(), "https://store.example.invalid/store/apps/details?id=com.example.runwayduel");
    EXPECT_EQ(s.developerUrl(), "https://store.example.invalid/store/apps/developer?id=quenbrook");
    EXPECT_EQ(s.privacyUrl(), "https://docs.example.invalid/document/d/EXAMPLE-POLICY-DOCUMENT/edit");
    EXPECT_EQ(s.makerPolicyUrl(), "https://maker.example.invalid/privacypolicy/");
}

// A value must stay inside its own part of the address. Unescaped, the & and = in this appId would
// start a second query parameter and the # would cut off the rest as a fragment. The host is not
// encoded, and its trailing slash must not be doubled.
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
    // These two bytes are the UTF-8 form of one accented letter; encoding works byte by byte, so
    // two escapes come out.
    EXPECT_EQ(engine::percentEncode("\xc3\xa9"), "%C3%A9");
}

TEST(LinksSettings, ShippedFileLoadsWithPlaceholders) {
    // Starting from a non-empty text shows that a successful load clears the string and does not
    // merely leave it alone.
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
                            "policy": {"document": "DOC123"}, "maker": {"host": "https://maker.test/"}})";
    std::string error;
    LinkSettings s = engine::loadLinkSettings(p, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.detailsUrl(), "https://shop.test/store/apps/details?id=org.demo.app");
    EXPECT_EQ(s.developerUrl(), "https://shop.test/store/apps/developer?id=quenbrook");
    EXPECT_EQ(s.privacyUrl(), "https://docs.example.invalid/document/d/DOC123/edit");
    EXPECT_EQ(s.makerPolicyUrl(), "https://maker.test/privacypolicy/");
}

// One bad value discards the whole file. In the last case store.appId is a valid text, yet it must
// not survive the bad policy.host, so values cannot take effect while later ones are still
// unchecked.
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
    // Schemes compare without regard to case. The address full of shell characters is accepted
    // too, so passing this check says nothing about shell quoting.
    for (const char* ok : {"https://store.example.invalid/x?id=1", "http://a.test", "HTTPS://A.TEST/", "HtTp://a.test/%20b",
                           "https://a.test/;$(rm%20-rf)`x`'\"&|"}) {
        EXPECT_TRUE(engine::isOpenableUrl(ok)) << ok;
    }
    // Refused here are other schemes, addresses without a host, texts that a command could read as
    // an option, and spaces or control characters.
    for (const char* bad : {"", "javascript:alert(1)", "JAVASCRIPT:alert(1)", "file:///etc/passwd", "ftp://a.test/",
                            "data:text/html,hi", "mailto:a@b.test", "https:", "https://", "https:///path", "http:/a.test",
                            "//a.test", "-a", "--help", " https://a.test", "https://a.test/a b", "https://a.test/\n",
                            "https://a.test/\x1b[31m", "https://a.test/\x7f", "xdg-open https://a.test"}) {
        EXPECT_FALSE(engine::isOpenableUrl(bad)) << '"' << bad << '"';
    }
    // The length is given by hand because a plain literal would end at the zero byte: 15
    // characters of address, the zero and the x make 17.
    EXPECT_FALSE(engine::isOpenableUrl(std::string_view("https://a.test/\0x", 17)));
}

// A refused address goes to the log and stays out of the list; takeNew hands the list out once, so
// the second call is empty.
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

} // namespace links_test
