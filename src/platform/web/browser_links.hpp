#pragma once
#include <string>

#include "engine/services/links.hpp"

namespace engine { class Log; }

namespace platform {

/// The browser: opens the address in a new tab, with no way back to the
/// game's page from it (noopener). Only http and https addresses are opened.
class BrowserLinks : public engine::Links {
public:
    explicit BrowserLinks(engine::Log* log = nullptr) : log_(log) {}
    bool open(const std::string& url) override;

private:
    engine::Log* log_;
};

} // namespace platform
