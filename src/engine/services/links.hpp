#pragma once
#include <string>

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

/// Opens web pages. Only http and https addresses are opened.
class Links {
public:
    virtual ~Links() = default;
    /// Returns false (and logs) when the address is refused or cannot be opened.
    virtual bool open(const std::string& url) = 0;
};

} // namespace engine
