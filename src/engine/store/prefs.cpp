#include "engine/store/prefs.hpp"

#include <charconv>
#include <cstdio>

#include "engine/services/log.hpp"
#include "engine/store/notice.hpp"

namespace engine {

namespace store_detail {
void notice(Log* log, const std::string& line) {
    if (log) log->write(line);
    if (!log || !log->verbose()) std::fprintf(stderr, "%s\n", line.c_str());
}
} // namespace store_detail

bool MemoryPrefsBackend::write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) {
    ++writeCalls;
    if (failing) return false;
    for (const auto& [key, value] : changes) {
        if (value)
            stored.insert_or_assign(key, *value);
        else
            stored.erase(key);
    }
    return true;
}

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend, Log* log) : backend_(std::move(backend)), log_(log) {
    if (backend_) {
        values_ = backend_->loadAll();
        // What could be read of a damaged store goes into the fresh one.
        if (backend_->takeStartedAfresh()) rewriteAll();
        // An unwritable store was reported when it was opened; the next line
        // is the one saying that it works again.
        failing_ = !backend_->writable();
    }
}

Prefs::~Prefs() {
    try {
        if (backend_ && !pending_.empty()) backend_->retryNow();
        commit();
    } catch (...) {
        // A destructor must not throw; the failure line was already written.
    }
}

int32_t Prefs::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (const int32_t* v = std::get_if<int32_t>(&it->second)) return *v;
    // A text under an integer key (another program, a hand edit): a whole
    // number is read as that number, anything else is reported once.
    const std::string& text = std::get<std::string>(it->second);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return value;
    if (reportedTexts_.insert(std::string(key)).second) {
        std::string shown = text.substr(0, 64);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        store_detail::notice(log_, "prefs: \"" + std::string(key) + "\" holds the text \"" + shown +
                                       (text.size() > 64 ? "..." : "") + "\", not a whole number; read as 0");
    }
    return 0;
}

std::string Prefs::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return {};
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::setInt(std::string_view key, int32_t value) {
    if (auto r = reportedTexts_.find(key); r != reportedTexts_.end()) reportedTexts_.erase(r);
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The same value again changes nothing: what is stored (or already
        // pending) is that value.
        if (const int32_t* v = std::get_if<int32_t>(&it->second); v && *v == value) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    pending_.insert_or_assign(std::string(key), PrefValue(value));
}

void Prefs::setString(std::string_view key, std::string value) {
    if (auto r = reportedTexts_.find(key); r != reportedTexts_.end()) reportedTexts_.erase(r);
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* v = std::get_if<std::string>(&it->second); v && *v == value) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    pending_.insert_or_assign(std::string(key), PrefValue(std::move(value)));
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::rewriteAll() {
    pending_.clear();
    for (const auto& [key, value] : values_) pending_.emplace(key, value);
}

void Prefs::commit() {
    if (pending_.empty()) return;
    if (!backend_) {
        pending_.clear(); // memory-only store: nothing to write to
        return;
    }
    bool written = backend_->write(pending_);
    // A store found damaged while writing was replaced by an empty one: it
    // takes everything this run holds, at once.
    if (!written && backend_->takeStartedAfresh()) {
        rewriteAll();
        written = backend_->write(pending_);
    }
    if (written) {
        if (failing_) {
            failing_ = false;
            store_detail::notice(log_, "prefs: the preference store " + backend_->location() +
                                           " can be written again; all changes are saved");
        }
        pending_.clear();
        return;
    }
    if (!failing_) {
        failing_ = true;
        std::string why = backend_->lastError();
        store_detail::notice(log_, "prefs: cannot write the preference store " + backend_->location() +
                                       (why.empty() ? "" : " (" + why + ")") +
                                       "; progress is kept in memory and saving is retried");
    }
}

} // namespace engine
