#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/services/links.hpp"

namespace engine { class Log; }

namespace platform {

/// The desktop: hands the address to `xdg-open` (or `program`), started
/// directly with posix_spawnp (no shell), the address as its one argument,
/// standard input from /dev/null. Only http and https addresses are opened.
/// It does not wait; finished openers are reaped at the next `open()` or
/// `reap()` (and by the destructor where done).
class XdgLinks : public engine::Links {
public:
    explicit XdgLinks(engine::Log* log = nullptr, std::string program = "xdg-open");
    ~XdgLinks() override;
    bool open(const std::string& url) override;
    /// Collects the openers that have finished (never blocks).
    void reap();
    size_t running() const { return children_.size(); }

private:
    engine::Log* log_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace platform
