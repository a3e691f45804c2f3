/*
 * Builds the outgoing web addresses from settings and decides which addresses may be opened.
 * loadLinkSettings turns a JSON file into a LinkSettings, whose Url methods join a host, a fixed
 * path and, for most, a percent-encoded value. isOpenableUrl is the shared gate: the loader
 * applies it to hosts, RecordingLinks::open to whole addresses, and a refusal there ends as an
 * escaped log line.
 */
#include "engine/services/links.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/regular_file.hpp"
#include "engine/services/link_settings_file.hpp"
#include "engine/services/log.hpp"

namespace engine {

namespace links_detail {

// Drops the whole run of trailing slashes, so a host set as "host//" joins a path that begins with
// "/" without doubling it. A text of slashes alone comes back empty.
std::string trimSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// Folds ASCII capitals in `text` but not in `prefix`, so the prefix has to be passed in lower case
// to match.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

void refuse(Log* log, std::string_view url) {
    if (log) log->write(refusedUrlLine(url));
}

} // namespace links_detail

using namespace links_detail;

std::string percentEncode(std::string_view text) {
    std::string out;
    // The bytes must be unsigned: a negative char would be sign-extended by "%02X" and lose its
    // two hex digits. An e-acute in UTF-8 comes out as "%C3%A9", a space as "%20".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string LinkSettings::detailsUrl() const {
    // Encoding keeps the id a single query value: "a&b" goes in as "a%26b" and cannot start
    // another parameter.
    return trimSlash(storeHost) + "/store/apps/details?id=" + percentEncode(appId);
}

std::string LinkSettings::developerUrl() const {
    return trimSlash(storeHost) + "/store/apps/developer?id=" + percentEncode(developerAccount);
}

std::string LinkSettings::privacyUrl() const {
    return trimSlash(policyHost) + "/document/d/" + percentEncode(policyDocument) + "/edit";
}

std::string LinkSettings::makerPolicyUrl() const { return trimSlash(makerHost) + "/privacypolicy/"; }

bool isOpenableUrl(std::string_view url) {
    size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url[rest] == '/') return false; // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

std::filesystem::path defaultLinkSettingsPath() {
#ifdef RUNWAY_ASSETS_DIR
    return std::filesystem::path(RUNWAY_ASSETS_DIR) / "settings.json";
#else
    return "assets/settings.json";
#endif
}

LinkSettings loadLinkSettings(const std::filesystem::path& path, std::string* error) {
    const LinkSettings defaults;
    // One bad entry discards the whole file: `out` is abandoned and the defaults are returned, so
    // a half-applied file does not get out.
    auto bad = [&](const std::string& why) {
        if (error) *error = "settings: " + path.string() + ": " + why + "; using the default link settings";
        return defaults;
    };
    // Cleared up front, so a non-empty error after the call means the defaults were used.
    if (error) error->clear();
    std::string text, why;
    if (!readRegularFile(path, text, &why)) return bad("cannot read the file (" + why + ")");
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return bad("not valid JSON");
    if (!doc.is_object()) return bad("the top level is not an object");

    LinkSettings out = defaults;
    struct Field {
        const char* group;
        const char* name;
        std::string* target;
        bool isHost;
    };
    const Field fields[] = {
        {"store", "host", &out.storeHost, true},
        {"store", "appId", &out.appId, false},
        {"store", "developer", &out.developerAccount, false},
        {"policy", "host", &out.policyHost, true},
        {"policy", "document", &out.policyDocument, false},
        {"maker", "host", &out.makerHost, true},
    };
    // This has to precede the field loop: contains() answers false on a non-object, so a group of
    // the wrong type would otherwise be skipped in silence.
    for (const char* group : {"store", "policy", "maker"})
        if (doc.contains(group) && !doc[group].is_object())
            return bad(std::string("\"") + group + "\" is not an object");
    for (const Field& f : fields) {
        // An absent group or field keeps its default. The test also stops operator[] from
        // inserting a null into `doc`.
        if (!doc.contains(f.group) || !doc[f.group].contains(f.name)) continue;
        const nlohmann::json& v = doc[f.group][f.name];
        std::string where = std::string(f.group) + "." + f.name;
        if (!v.is_string()) return bad(where + " is not a text");
        std::string text = v.get<std::string>();
        if (text.empty()) return bad(where + " is empty");
        if (f.isHost && !isOpenableUrl(text)) return bad(where + " is not an http or https address");
        *f.target = std::move(text);
    }
    return out;
}

std::string printableUrl(std::string_view url) {
    std::string out;
    for (unsigned char c : url) {
        // A newline becomes \x0a, so an address cannot break the log line in two. Backslashes are
        // escaped below, which keeps a literal "\x0a" in the address distinguishable.
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string refusedUrlLine(std::string_view url) {
    return "links: refused to open \"" + printableUrl(url) + "\": only http and https addresses are opened";
}

bool RecordingLinks::open(const std::string& url) {
    if (!isOpenableUrl(url)) {
        refuse(log_, url);
        return false;
    }
    opened_.push_back(url);
    return true;
}

std::vector<std::string> RecordingLinks::takeNew() {
    // `taken_` counts the addresses already handed out: with three opened and one taken, the last
    // two are returned and it moves to 3.
    std::vector<std::string> out(opened_.begin() + static_cast<long>(taken_), opened_.end());
    taken_ = opened_.size();
    return out;
}

} // namespace engine
