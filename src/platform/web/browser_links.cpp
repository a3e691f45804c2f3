#include "platform/web/browser_links.hpp"

#include <emscripten.h>

#include "engine/services/log.hpp"

namespace platform {

namespace detail_browser_links {

// With noopener window.open answers null even when the tab opened, so a
// tab a pop-up blocker refused cannot be told apart: the address is handed over.
EM_JS(void, openTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

} // namespace detail_browser_links

bool BrowserLinks::open(const std::string& url) {
    if (!engine::isOpenableUrl(url)) {
        if (log_) log_->write(engine::refusedUrlLine(url));
        return false;
    }
    detail_browser_links::openTab(url.c_str());
    return true;
}

} // namespace platform
