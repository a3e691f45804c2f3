#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/look.hpp"

namespace engine {

class Log;
class LookFolder;

/// A stored value: a 32-bit integer or a text.
using PrefValue = std::variant<int32_t, std::string>;

/// Where committed preferences live (SQLite file, or nowhere for tests).
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    /// Every stored key.
    virtual std::map<std::string, PrefValue, std::less<>> loadAll() = 0;
    /// Writes one frame's changes in one transaction (nullopt = deleted).
    /// Returns false when nothing could be written; the caller retries later.
    virtual bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) = 0;
    /// The kept looks, by id.
    virtual std::vector<Look> loadLooks() { return {}; }
    /// Writes one frame's key changes and look changes in one transaction.
    /// A backend without a looks table writes keys only.
    virtual bool writeAll(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes,
                          const LookChanges& looks) {
        return looks.empty() && write(changes);
    }
    /// Where the store lives, for messages ("memory" when nowhere).
    virtual std::string location() const { return "memory"; }
    /// Why the last `write` failed (empty when it did not).
    virtual std::string lastError() const { return {}; }
    /// False when the store is known not to be writable right now (a failed
    /// open, already reported): the first failing commit then stays silent.
    virtual bool writable() const { return true; }
    /// True once after the backend replaced a damaged store with an empty one
    /// (the damaged file moved aside): the caller writes everything it holds
    /// again, so nothing of this run is lost.
    virtual bool takeStartedAfresh() { return false; }
    /// Lets the next `write` try at once, skipping any retry spacing (the
    /// last commit at exit).
    virtual void retryNow() {}
};

/// A backend that keeps committed values in memory only (tests, benchmarks).
/// `failWrites(true)` makes every write fail, to exercise the retry path.
class MemoryPrefsBackend : public PrefsBackend {
public:
    std::map<std::string, PrefValue, std::less<>> loadAll() override { return stored; }
    bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) override;
    std::vector<Look> loadLooks() override { return storedLooks; }
    bool writeAll(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes,
                  const LookChanges& looks) override;
    std::string lastError() const override { return failing ? "simulated write failure" : ""; }
    void failWrites(bool f) { failing = f; }

    std::map<std::string, PrefValue, std::less<>> stored; ///< what has been committed
    std::vector<Look> storedLooks;                         ///< committed looks, by id
    int writeCalls = 0;                                    ///< every call, failed ones too
    bool failing = false;
};

/// The persistent key-value preference store. Reads come from memory; the
/// writes of one frame are committed together by `commit()`.
///
/// Wiring: build it once at start with the backend from `openSqlitePrefs`
/// (sqlite_backend.hpp), or with no backend for a memory-only store; call
/// `commit()` at the end of every frame (step 7 of the frame) and once more at
/// exit (the destructor commits too). A failing backend never loses anything:
/// the changes stay pending, one line is logged when writing starts to fail
/// and one when it works again, and every later `commit()` retries.
class Prefs {
public:
    explicit Prefs(std::unique_ptr<PrefsBackend> backend = nullptr, Log* log = nullptr);
    ~Prefs();

    /// 0 when missing. A text that is a whole number in 32 bits reads as that
    /// number; any other text reads 0, with one log line naming the key.
    int32_t getInt(std::string_view key) const;
    std::string getString(std::string_view key) const; ///< "" when missing or an integer
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string value);
    void deleteKey(std::string_view key);

    /// Writes the keys changed since the last commit, in one transaction.
    /// On failure the changes stay pending and are retried at the next commit.
    void commit();
    bool hasPending() const { return !pending_.empty() || !addedLooks_.empty() || !removedLooks_.empty(); }
    size_t pendingCount() const { return pending_.size(); }
    /// True while the last commit could not write its changes.
    bool failing() const { return failing_; }
    /// Commits that wrote changes to the backend so far (a front end that
    /// must copy the store elsewhere after a write watches it).
    uint64_t writes() const { return writes_; }
    PrefsBackend* backend() const { return backend_.get(); }
    const std::map<std::string, PrefValue, std::less<>>& all() const { return values_; }

    /// The kept looks, oldest first (by id).
    const std::vector<Look>& looks() const { return looks_; }
    /// The look of that id, or null.
    const Look* look(int64_t id) const;
    /// Keeps a look, recorded by the next commit with this frame's keys; it
    /// gets the next id (returned). With `pictureFile`, a temporary file of
    /// the look folder, the look's picture is `look-<id>.png`, renamed from
    /// it just before that commit (a picture that cannot be renamed leaves
    /// the look without one).
    int64_t addLook(Look look, const std::filesystem::path& pictureFile = {});
    /// Forgets a look; its picture is removed once a commit has recorded that.
    bool removeLook(int64_t id);
    /// Where pictures are renamed and removed (none: they are left alone).
    void setLookFolder(LookFolder* folder) { folder_ = folder; }
    /// Makes the next look's id greater than `id` (pictures on disk that the
    /// store does not know of, which a new look must not replace).
    void reserveLookIds(int64_t id) { nextLookId_ = std::max(nextLookId_, id + 1); }
    LookFolder* lookFolder() const { return folder_; }

private:
    struct PendingLook {
        int64_t id;
        std::filesystem::path tempFile; ///< empty once renamed (or when there is none)
    };
    /// Renames the pictures of the looks this commit adds.
    void promotePictures();
    LookChanges lookChanges() const;
    void lookChangesWritten();
    /// After the backend started afresh: every value and look held becomes pending.
    void rewriteAll();

    std::unique_ptr<PrefsBackend> backend_;
    Log* log_;
    std::map<std::string, PrefValue, std::less<>> values_;
    std::map<std::string, std::optional<PrefValue>, std::less<>> pending_;
    /// Keys whose text was reported by `getInt` as not a number (once each).
    mutable std::set<std::string, std::less<>> reportedTexts_;
    bool failing_ = false;
    uint64_t writes_ = 0;
    std::vector<Look> looks_;
    int64_t nextLookId_ = 1;
    std::vector<PendingLook> addedLooks_;
    std::vector<int64_t> removedLooks_;
    std::vector<std::string> droppedPictures_; ///< removed once the removal is committed
    LookFolder* folder_ = nullptr;
};

} // namespace engine
