#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Deployment settings of the outgoing links (assets/settings.json, read by
/// engine/services/link_settings_file.hpp).
struct LinkSettings {
    std::string storeHost = "https://store.example.invalid";
    std::string appId = "com.example.runwayduel";
    std::string developerAccount = "quenbrook";
    std::string policyHost = "https://docs.example.invalid";
    std::string policyDocument = "EXAMPLE-POLICY-DOCUMENT";
    std::string makerHost = "https://maker.example.invalid";

    std::string detailsUrl() const;   ///< store details page of this app
    std::string developerUrl() const; ///< store developer page
    std::string privacyUrl() const;   ///< privacy-policy document
    std::string makerPolicyUrl() const; ///< the maker's own privacy-policy page
};

/// Percent-encodes every byte but the unreserved ones (A-Z a-z 0-9 - . _ ~).
std::string percentEncode(std::string_view text);

/// Whether an address may be opened: its scheme is http or https (any case),
/// something follows "//", and it holds no control character or space.
bool isOpenableUrl(std::string_view url);
/// The address as a log line may show it: control bytes escaped, quotes and
/// backslashes escaped.
std::string printableUrl(std::string_view url);
/// The log line of an address that is not opened for its scheme.
std::string refusedUrlLine(std::string_view url);

class Log;

/// Opens web pages. Only http and https addresses are opened. The desktop
/// opener is in the platform layer (platform/link_opener.hpp).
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

} // namespace engine
