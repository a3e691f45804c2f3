#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace engine {

/// Deployment settings of the outgoing links (assets/settings.json).
struct LinkSettings {
    std::string storeHost = "https://store.example.invalid";
    std::string appId = "com.example.runwayduel";
    std::string developerAccount = "example-developer";
    std::string policyHost = "https://docs.example.invalid";
    std::string policyDocument = "EXAMPLE-POLICY-DOCUMENT";

    std::string detailsUrl() const;   ///< store details page of this app
    std::string developerUrl() const; ///< store developer page
    std::string privacyUrl() const;   ///< privacy-policy document
};

/// Reads the link settings from a JSON file of this form (every member optional):
///
///     { "store":  { "host": "https://...", "appId": "...", "developer": "..." },
///       "policy": { "host": "https://...", "document": "..." } }
///
/// A file that cannot be read or parsed, a member of the wrong type, a host
/// that is not an http(s) address: `error` gets one clear line naming the
/// file, and the defaults are returned whole.
LinkSettings loadLinkSettings(const std::filesystem::path& path, std::string* error = nullptr);
/// The shipped settings file, assets/settings.json.
std::filesystem::path defaultLinkSettingsPath();

/// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~).
std::string percentEncode(std::string_view text);

/// Whether an address may be opened: its scheme is http or https (any case),
/// something follows "//", and it holds no control character or space.
bool isOpenableUrl(std::string_view url);

class Log;

/// Opens web pages. Only http and https addresses are opened.
class Links {
public:
    virtual ~Links() = default;
    /// Returns false (and logs) when the address is refused or cannot be opened.
    virtual bool open(const std::string& url) = 0;
};

/// Tests and headless runs: records the addresses it would open (refused ones
/// are logged, not recorded).
class RecordingLinks : public Links {
public:
    explicit RecordingLinks(Log* log = nullptr) : log_(log) {}
    bool open(const std::string& url) override;
    /// Addresses opened since the last call.
    std::vector<std::string> takeNew();
    const std::vector<std::string>& all() const { return opened_; }

private:
    Log* log_;
    std::vector<std::string> opened_;
    size_t taken_ = 0;
};

/// The desktop: hands the address to `xdg-open` (or `program`), started
/// directly with posix_spawnp (no shell), the address as its one argument,
/// standard input from /dev/null. It does not wait; finished openers are
/// reaped at the next `open()` or `reap()` (and by the destructor where done).
class XdgLinks : public Links {
public:
    explicit XdgLinks(Log* log = nullptr, std::string program = "xdg-open");
    ~XdgLinks() override;
    bool open(const std::string& url) override;
    /// Collects the openers that have finished (never blocks).
    void reap();
    size_t running() const { return children_.size(); }

private:
    Log* log_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace engine
