#include "engine/store/prefs.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/services/log.hpp"
#include "engine/store/looks_folder.hpp"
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

bool MemoryPrefsBackend::writeAll(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes,
                                  const LookChanges& looks) {
    if (failing) {
        ++writeCalls;
        return false;
    }
    if (!write(changes)) return false;
    for (int64_t id : looks.removed)
        std::erase_if(storedLooks, [id](const Look& l) { return l.id == id; });
    for (const Look& l : looks.added) {
        std::erase_if(storedLooks, [&](const Look& s) { return s.id == l.id; });
        storedLooks.push_back(l);
    }
    std::sort(storedLooks.begin(), storedLooks.end(), [](const Look& a, const Look& b) { return a.id < b.id; });
    return true;
}

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend, Log* log) : backend_(std::move(backend)), log_(log) {
    if (backend_) {
        values_ = backend_->loadAll();
        looks_ = backend_->loadLooks();
        std::sort(looks_.begin(), looks_.end(), [](const Look& a, const Look& b) { return a.id < b.id; });
        if (!looks_.empty()) nextLookId_ = looks_.back().id + 1;
        // What could be read of a damaged store goes into the fresh one.
        if (backend_->takeStartedAfresh()) rewriteAll();
        // An unwritable store was reported when it was opened; the next line
        // is the one saying that it works again.
        failing_ = !backend_->writable();
    }
}

Prefs::~Prefs() {
    try {
        if (backend_ && hasPending()) backend_->retryNow();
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

const Look* Prefs::look(int64_t id) const {
    auto it = std::lower_bound(looks_.begin(), looks_.end(), id, [](const Look& l, int64_t v) { return l.id < v; });
    return it != looks_.end() && it->id == id ? &*it : nullptr;
}

int64_t Prefs::addLook(Look look, const std::filesystem::path& pictureFile) {
    look.id = nextLookId_++;
    const bool picture = folder_ && !pictureFile.empty();
    look.picture = picture ? LookFolder::pictureName(look.id) : "";
    addedLooks_.push_back({look.id, picture ? pictureFile : std::filesystem::path{}});
    looks_.push_back(std::move(look));
    return looks_.back().id;
}

bool Prefs::removeLook(int64_t id) {
    auto it = std::find_if(looks_.begin(), looks_.end(), [id](const Look& l) { return l.id == id; });
    if (it == looks_.end()) return false;
    const std::string picture = it->picture;
    looks_.erase(it);
    auto added = std::find_if(addedLooks_.begin(), addedLooks_.end(), [id](const PendingLook& p) { return p.id == id; });
    if (added != addedLooks_.end()) {
        // Never committed: nothing on disk names it yet.
        if (folder_) {
            if (!added->tempFile.empty()) folder_->discard(added->tempFile);
            else if (!picture.empty()) folder_->remove(picture);
        }
        addedLooks_.erase(added);
        return true;
    }
    removedLooks_.push_back(id);
    if (!picture.empty()) droppedPictures_.push_back(picture);
    return true;
}

void Prefs::promotePictures() {
    for (PendingLook& p : addedLooks_) {
        if (p.tempFile.empty()) continue;
        auto it = std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) { return l.id == p.id; });
        if (it != looks_.end() && !it->picture.empty() && !(folder_ && folder_->promote(p.tempFile, it->picture))) {
            if (folder_) folder_->discard(p.tempFile);
            it->picture.clear(); // the facts are kept without their picture
        }
        p.tempFile.clear();
    }
}

LookChanges Prefs::lookChanges() const {
    LookChanges changes;
    changes.removed = removedLooks_;
    for (const PendingLook& p : addedLooks_)
        if (const Look* l = look(p.id)) changes.added.push_back(*l);
    return changes;
}

void Prefs::lookChangesWritten() {
    addedLooks_.clear();
    removedLooks_.clear();
    if (folder_)
        for (const std::string& picture : droppedPictures_) folder_->remove(picture);
    droppedPictures_.clear();
}

void Prefs::rewriteAll() {
    pending_.clear();
    for (const auto& [key, value] : values_) pending_.emplace(key, value);
    // Looks already on their way keep their pending picture; every other is written again.
    for (const Look& l : looks_)
        if (std::none_of(addedLooks_.begin(), addedLooks_.end(), [&](const PendingLook& p) { return p.id == l.id; }))
            addedLooks_.push_back({l.id, {}});
}

void Prefs::commit() {
    const bool looksChanged = !addedLooks_.empty() || !removedLooks_.empty();
    if (pending_.empty() && !looksChanged) return;
    // A picture gets its own name in the frame whose commit records it: a
    // kill before the commit leaves a picture without facts, which the next
    // start sweeps away (LookFolder::sweep).
    promotePictures();
    if (!backend_) {
        pending_.clear(); // memory-only store: nothing to write to
        lookChangesWritten();
        return;
    }
    auto write = [&] {
        const bool looks = !addedLooks_.empty() || !removedLooks_.empty();
        return looks ? backend_->writeAll(pending_, lookChanges()) : backend_->write(pending_);
    };
    bool written = write();
    // A store found damaged while writing was replaced by an empty one: it
    // takes everything this run holds, at once.
    if (!written && backend_->takeStartedAfresh()) {
        rewriteAll();
        written = write();
    }
    if (written) {
        lookChangesWritten();
        ++writes_;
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
