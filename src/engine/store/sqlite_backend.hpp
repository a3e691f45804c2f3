#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/prefs.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

/// Wiring in the app (window, or headless with --data-dir; a headless run
/// without --data-dir uses `Prefs prefs;`, memory only):
///
///     engine::Prefs prefs(engine::openSqlitePrefs(engine::resolveDataDir(dataDirOption), &log), &log);
///     engine::ExitSignals::install();                // exit_signals.hpp, after SDL_Init
///     while (running && !engine::ExitSignals::requested()) {
///         runFrame();                                 // steps 1-6
///         prefs.commit();                             // step 7: one transaction per frame
///     }
///     // ~Prefs commits what is left; exit with ExitSignals::exitStatus(0)
///
/// The preference store's file: `prefs.sqlite` in the data directory, in WAL
/// mode with synchronous=FULL (a committed frame survives a crash of the
/// process and a power cut). Schema, checked at every open:
///
///     CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,
///                        type INTEGER NOT NULL,  -- 0 integer, 1 text
///                        ival INTEGER, sval TEXT)
///     CREATE TABLE looks(id INTEGER PRIMARY KEY, taken TEXT NOT NULL,
///                        mode TEXT NOT NULL, theme TEXT NOT NULL,
///                        items TEXT NOT NULL,  -- a JSON array of names
///                        player_total INTEGER NOT NULL, rival_total INTEGER NOT NULL,
///                        outcome TEXT NOT NULL, gems INTEGER NOT NULL,
///                        picture TEXT NOT NULL)  -- file name in looks/, or ""
///     PRAGMA application_id = 0x52574455 ('RWDU'), PRAGMA user_version = 1
///
/// The looks table came later than the first stores of version 1: it is made
/// at open where it is missing (an older game reading the file ignores it).
/// A file with any other application id, version or table shape is "another
/// schema" and is treated like a broken file.
class SqlitePrefsBackend : public PrefsBackend {
public:
    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr int kApplicationId = 0x52574455;
    static constexpr int kSchemaVersion = 1;

    enum class OpenStatus {
        ok,         ///< open, readable and writable
        unreadable, ///< the file is not a store of ours (garbage, truncated, another schema)
        unwritable, ///< the file or its directory cannot be created or written (now)
    };

    /// Monotonic seconds; the backend uses it to space out its retries.
    using Clock = std::function<double()>;
    /// After a failed open, `write` tries to open the store again only once
    /// this many seconds have passed (not every frame).
    static constexpr double kRetrySeconds = 1.0;

    /// Does not open anything yet; see `open()`. `clock` defaults to the
    /// system's steady clock (tests pass their own).
    explicit SqlitePrefsBackend(std::filesystem::path file, Clock clock = {});
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    /// Where `loadAll` reports values it had to mend (none: stderr only).
    void setLog(Log* log) { log_ = log; }

    /// (Re)opens the file, creating its directory (mode 0700) and a fresh store
    /// when missing. On failure `lastError()` tells why and nothing stays open.
    OpenStatus open();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    /// Every stored key. When the store could not be opened for writing, the
    /// values are read from the file read-only where that is possible. An
    /// integer outside 32 bits reads as the nearest 32-bit value, reported in
    /// one line naming its key; so is an integer row holding anything but a
    /// whole number (skipped), and a row of an unknown type (skipped). A
    /// store found damaged while reading keeps what was read before the
    /// damage and is replaced as by `write`.
    std::map<std::string, PrefValue, std::less<>> loadAll() override;
    /// One transaction (BEGIN IMMEDIATE ... COMMIT, rolled back on error).
    /// When the store is not open it first tries to open it again (at most
    /// once every `kRetrySeconds` after a failed open or write), so a store
    /// that becomes writable later is picked up by a later commit. A store
    /// that SQLite reports damaged is moved aside and replaced by a fresh
    /// one (`takeStartedAfresh`), as at open.
    bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) override;
    /// The kept looks, by id; read-only like `loadAll` when not open. A look
    /// whose items are not a list of names reads with none (one line).
    std::vector<Look> loadLooks() override;
    /// `write`, with the looks added and removed in the same transaction.
    bool writeAll(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes,
                  const LookChanges& looks) override;
    std::string location() const override { return file_.string(); }
    std::string lastError() const override { return lastError_; }
    bool writable() const override { return db_ != nullptr; }
    bool takeStartedAfresh() override;
    void retryNow() override { retryAt_ = 0; }

    const std::filesystem::path& file() const { return file_; }
    /// The open connection (tests use it to simulate a full disk with
    /// `PRAGMA max_page_count`); null when not open.
    sqlite3* handle() const { return db_; }

private:
    OpenStatus fail(OpenStatus status, std::string why);
    /// fail() with SQLite's words for `rc`, unreadable or unwritable by its kind.
    OpenStatus failCode(int rc);
    /// Reads the file's header, catalogue and pages; `fresh` when it is empty.
    OpenStatus inspect(bool& fresh);
    OpenStatus useWriteAheadLog();
    OpenStatus quickCheck();
    bool exec(const char* sql);
    /// A write that failed with `rc`: rolled back, then either the damaged
    /// store is moved aside and a fresh one made (SQLite reports it corrupt),
    /// or the connection is closed and reopened no sooner than `kRetrySeconds`.
    bool failWrite(int rc, std::string why);
    /// Moves the damaged file aside and opens a fresh store, with one line.
    void replaceDamaged(const std::string& why);
    std::optional<std::map<std::string, PrefValue, std::less<>>> readOnlySnapshot();
    /// Opens the file read-only (also in a read-only folder) and runs `read`
    /// on it; false when it cannot be opened or `read` fails.
    bool readOnly(const std::function<bool(sqlite3*)>& read);

    std::filesystem::path file_;
    Clock clock_;
    Log* log_ = nullptr;
    double retryAt_ = 0; ///< clock time before which a failed open or write is not retried
    int lastRc_ = 0;     ///< SQLite's result of the last `exec`
    bool startedAfresh_ = false;
    /// Looks read from a damaged store just before it was replaced.
    std::optional<std::vector<Look>> salvagedLooks_;
    bool damageReported_ = false; ///< a damaged store that cannot be moved aside was reported
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* addLook_ = nullptr;
    sqlite3_stmt* dropLook_ = nullptr;
    std::string lastError_;
};

/// Opens the store `dataDir/prefs.sqlite` for the game. Never fails: what it
/// returns always works as a backend.
/// - The directory is created with mode 0700 when missing.
/// - A file that is not a readable store (garbage, truncated, another schema)
///   is renamed to `prefs.sqlite.broken-YYYYMMDD-HHMMSS` (its -wal and -shm
///   files likewise) and a fresh store is created.
/// - A store that cannot be written (read-only directory, full disk) is read
///   if it can be; the game runs on memory and commits retry about once a
///   second.
/// Each of these cases writes one line naming the file to `log` and stderr;
/// `message`, when given, receives that line too (empty when all went well).
/// `clock` is the backend's (see SqlitePrefsBackend).
std::unique_ptr<PrefsBackend> openSqlitePrefs(const std::filesystem::path& dataDir, Log* log,
                                              std::string* message = nullptr,
                                              SqlitePrefsBackend::Clock clock = {});

/// Renames a broken store file and its -wal/-shm companions to
/// `<file>.broken-YYYYMMDD-HHMMSS[-N]`; returns the new name of the main file
/// (nullopt when the rename failed; `error` says why).
std::optional<std::filesystem::path> moveBrokenStoreAside(const std::filesystem::path& file,
                                                          std::string* error = nullptr);

/// `$XDG_DATA_HOME/runway-duel`, or `~/.local/share/runway-duel` when the
/// variable is unset, empty or not absolute.
std::filesystem::path defaultDataDir();
/// The `--data-dir` option when given (non-empty), else `defaultDataDir()`.
std::filesystem::path resolveDataDir(std::string_view dataDirOption);

} // namespace engine
