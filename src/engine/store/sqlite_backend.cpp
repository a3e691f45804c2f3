/*
 * Keeps preference keys and looks in one SQLite file and writes a frame's changes in a single
 * transaction. Opening runs a fixed series of steps, from the directory over the header, schema
 * and page checks to the prepared statements, and a step that fails closes the connection, so a
 * non-null db_ outside open() means a store ready for use. Failures come in two kinds: an
 * unreadable file is renamed aside and replaced by a fresh one, while an unwritable one stays
 * where it is and is tried again after retryAt_. Without a connection, loading falls back to
 * read-only access. After a replacement during the run, startedAfresh_ tells the caller to write
 * everything it holds again.
 */
#include "engine/store/sqlite_backend.hpp"

#include <sqlite3.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/services/log.hpp"
#include "engine/store/notice.hpp"

namespace engine {

namespace sqlite_prefs_detail {

namespace fs = std::filesystem;

/// mkdir -p with mode 0700 for every directory it creates.
bool makeDirs(const fs::path& dir, std::string* error) {
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    // Parents are made first, by recursion. It ends at a directory that exists, at an empty parent
    // (a relative path such as "a") or at the root, whose parent_path is the root itself; without
    // the parent != dir test the root could recurse forever.
    fs::path parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !makeDirs(parent, error)) return false;
    // EEXIST is no failure: another process may have made the directory since the check above. It
    // also comes back when a plain file has that name, which the next check tells apart.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        if (error) *error = "cannot create the directory " + dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        if (error) *error = dir.string() + " is not a directory";
        return false;
    }
    return true;
}

bool isUnreadableCode(int rc) {
    // The connection reports extended codes, which carry the primary code in their low byte:
    // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. Comparing the full
    // value would miss it.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// The connection's message is about its latest call, so it can read "not an error" when rc came
// from an earlier one; the general text for rc then stands in. A null db gives that text too. Call
// this before close(), since the message belongs to the connection.
std::string errorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty() || text == "not an error") text = sqlite3_errstr(rc);
    return text;
}

// Finalizes on every way out of a scope, early returns included. A statement whose prepare failed
// stays null, and finalizing null does nothing.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// Local time to the second, 15 characters, with no character that is awkward in a file name. Two
// calls within one second give the same text, so moveBrokenStoreAside adds a number where a name
// is taken.
std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. writeAll binds the temporary
    // string from itemsText, which is gone before sqlite3_step runs, so a pointer kept without a
    // copy would dangle.
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

/// What a cell holds, for a message: `NULL`, a number, or a quoted text cut
/// at 64 bytes with control bytes shown as '?'.
std::string describeCell(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(stmt, col));
    case SQLITE_FLOAT: {
        char buf[40];
        std::snprintf(buf, sizeof buf, "the real number %.17g", sqlite3_column_double(stmt, col));
        return buf;
    }
    case SQLITE_BLOB: return "a blob of " + std::to_string(sqlite3_column_bytes(stmt, col)) + " bytes";
    default: break;
    }
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    std::string text(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
    // Noted before the resize, which would otherwise hide that anything was cut.
    const bool cut = text.size() > 64;
    text.resize(std::min<size_t>(text.size(), 64));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return "the text \"" + text + (cut ? "...\"" : "\"");
}

/// An integer cell: a stored integer, or a text that is a whole number
/// (written by another program). False for anything else.
bool integerCell(sqlite3_stmt* stmt, int col, int64_t& out) {
    const int kind = sqlite3_column_type(stmt, col);
    if (kind == SQLITE_INTEGER) {
        out = sqlite3_column_int64(stmt, col);
        return true;
    }
    if (kind != SQLITE_TEXT) return false;
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    const size_t n = static_cast<size_t>(sqlite3_column_bytes(stmt, col));
    if (!t || n == 0) return false;
    // The whole text must be used up: "42" gives 42, while "12abc" stops after two characters and
    // is refused, as are a leading space and a number beyond 64 bits. Since out may already hold
    // 12 by then, callers must ignore it when the result is false.
    auto [end, ec] = std::from_chars(t, t + n, out);
    return ec == std::errc() && end == t + n;
}

/// Reads every key. An integer beyond 32 bits (written by another program) is
/// clamped to the nearest 32-bit value, with one line naming the key.
std::map<std::string, PrefValue, std::less<>> selectAll(sqlite3* db, int* rcOut, Log* log, const fs::path& file) {
    std::map<std::string, PrefValue, std::less<>> out;
    Statement s;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, ival, sval FROM prefs", -1, &s.stmt, nullptr);
    // SQLITE_OK holds only for the first pass, right after a successful prepare; later passes come
    // in with SQLITE_ROW. A failed prepare skips the loop and its code reaches rcOut.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) break;
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
        // The length is asked for after the text, so that it counts the bytes of the UTF-8 form
        // just returned. A NULL key has a null pointer and length 0 and becomes "".
        std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
        const int typeKind = sqlite3_column_type(s.stmt, 1);
        // A type cell that is no integer becomes -1 and so lands in the unknown-type branch;
        // sqlite3_column_int64 alone would turn a text such as "x" into 0, the mark of an integer
        // value.
        const int64_t type = typeKind == SQLITE_INTEGER ? sqlite3_column_int64(s.stmt, 1) : -1;
        if (type == 0) {
            int64_t v = 0;
            if (!integerCell(s.stmt, 2, v)) {
                store_detail::notice(log, "prefs: the integer under \"" + key + "\" in " + file.string() + " holds " +
                                              describeCell(s.stmt, 2) + ", not a whole number; read as missing");
                continue;
            }
            // Clamped while still 64 bits wide: 3000000000 becomes 2147483647, where a bare cast
            // would wrap to a negative number.
            const int64_t clamped = std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
            if (clamped != v)
                store_detail::notice(log, "prefs: the integer under \"" + key + "\" in " + file.string() +
                                              " is out of range (" + std::to_string(v) + "); read as " +
                                              std::to_string(clamped));
            out.insert_or_assign(std::move(key), PrefValue(static_cast<int32_t>(clamped)));
        } else if (type == 1) {
            const char* v = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 3));
            out.insert_or_assign(std::move(key),
                                 PrefValue(std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(s.stmt, 3)))));
        } else {
            store_detail::notice(log, "prefs: the value under \"" + key + "\" in " + file.string() +
                                          " has an unknown type (" + describeCell(s.stmt, 1) + "); read as missing");
        }
    }
    // Reaching the end counts as success. After any other code the rows read so far are still
    // returned, and loadAll relies on that to rescue what it can from a damaged file.
    if (rcOut) *rcOut = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return out;
}

// Must equal what columnsOf builds from kCreateLooks: the same names in the same order, each with
// its comma, the last one too. If only one of the two constants changes, inspect takes existing
// looks tables for another schema and the whole store is moved aside. CREATE TABLE IF NOT EXISTS
// does not alter a table that is already there.
constexpr const char* kLooksColumns = "id,taken,mode,theme,items,player_total,rival_total,outcome,gems,picture,";
constexpr const char* kCreateLooks =
    "CREATE TABLE IF NOT EXISTS looks(id INTEGER PRIMARY KEY, taken TEXT NOT NULL, mode TEXT NOT NULL,"
    " theme TEXT NOT NULL, items TEXT NOT NULL, player_total INTEGER NOT NULL, rival_total INTEGER NOT NULL,"
    " outcome TEXT NOT NULL, gems INTEGER NOT NULL, picture TEXT NOT NULL)";

std::string columnText(sqlite3_stmt* s, int i) {
    const char* v = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    // Built with an explicit length, so zero bytes inside the text survive; NULL reads as "".
    return std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(s, i)));
}

int32_t columnInt32(sqlite3_stmt* s, int i) {
    // Out-of-range numbers are clamped without a log line, unlike the integers in selectAll.
    // SQLite converts other cells itself, so NULL or a text without a leading number reads as 0.
    return static_cast<int32_t>(std::clamp<int64_t>(sqlite3_column_int64(s, i), INT32_MIN, INT32_MAX));
}

/// The items column: a JSON array of names. Anything else reads as no items,
/// with one line naming the look.
std::vector<std::string> parseItems(const std::string& text, int64_t id, Log* log, const fs::path& file) {
    std::vector<std::string> items;
    // The last argument turns exceptions off: bad JSON gives a discarded value, for which
    // is_array() is false, so it takes the same path as JSON of the wrong shape.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    bool ok = j.is_array();
    if (ok)
        for (const auto& v : j) {
            if (!v.is_string()) {
                // One wrong element voids the list: ["hat", 3] has already put "hat" into items,
                // and the clear below drops it, so a look has all its items or none.
                ok = false;
                break;
            }
            items.push_back(v.get<std::string>());
        }
    if (!ok) {
        items.clear();
        store_detail::notice(log, "prefs: the items of look " + std::to_string(id) + " in " + file.string() +
                                      " are not a list of names; read as none");
    }
    return items;
}

std::string itemsText(const std::vector<std::string>& items) {
    // Invalid UTF-8 in a name is replaced instead of raising an exception, which would leave
    // writeAll between BEGIN and COMMIT with the transaction still open. The indent of -1 gives
    // compact text on one line.
    return nlohmann::json(items).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Every kept look, by id (none when the store has no looks table yet).
std::vector<Look> selectLooks(sqlite3* db, int* rcOut, Log* log, const fs::path& file) {
    std::vector<Look> out;
    Statement s;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT id, taken, mode, theme, items, player_total, rival_total, outcome, gems, picture"
                                " FROM looks ORDER BY id",
                                -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) {
        // An older store has no looks table: it is made at the first write.
        if (rcOut) *rcOut = (rc & 0xff) == SQLITE_ERROR ? SQLITE_OK : rc;
        return out;
    }
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
        Look l;
        l.id = sqlite3_column_int64(s.stmt, 0);
        l.takenAt = columnText(s.stmt, 1);
        l.mode = columnText(s.stmt, 2);
        l.theme = columnText(s.stmt, 3);
        l.items = parseItems(columnText(s.stmt, 4), l.id, log, file);
        l.playerTotal = columnInt32(s.stmt, 5);
        l.rivalTotal = columnInt32(s.stmt, 6);
        l.outcome = columnText(s.stmt, 7);
        l.gems = columnInt32(s.stmt, 8);
        l.picture = columnText(s.stmt, 9);
        out.push_back(std::move(l));
    }
    if (rcOut) *rcOut = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return out;
}

/// The column names of a table, each followed by a comma ("" when it is missing).
std::string columnsOf(sqlite3* db, const char* table, int* rcOut) {
    Statement s;
    // Ordering by cid gives the order of declaration, which inspect needs because it compares the
    // result as one string. The table name is pasted into the SQL, so pass only fixed names, as
    // inspect does with "prefs" and "looks".
    const std::string sql = std::string("SELECT name FROM pragma_table_info('") + table + "') ORDER BY cid";
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s.stmt, nullptr);
    std::string columns;
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) break;
        columns += columnText(s.stmt, 0);
        columns += ',';
    }
    *rcOut = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return columns;
}

} // namespace sqlite_prefs_detail

using namespace sqlite_prefs_detail;

// Does not touch the disk; until open() succeeds the object has no connection, loads go through
// readOnly, and writes try to open the store.
SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path file, Clock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {
    if (!clock_)
        clock_ = [] {
            // A monotonic clock, so that setting the system time neither stretches nor skips the
            // wait before a retry. Only comparisons with retryAt_ matter, not the starting point.
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
}

SqlitePrefsBackend::~SqlitePrefsBackend() { close(); }

// May be called at any time, also twice: the pointers are nulled, and finalizing null does
// nothing. The cached statements belong to this connection and must go with it; open() prepares
// new ones.
void SqlitePrefsBackend::close() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(addLook_);
    sqlite3_finalize(dropLook_);
    upsert_ = erase_ = addLook_ = dropLook_ = nullptr;
    // The _v2 form accepts statements that are still alive: quickCheck and useWriteAheadLog can
    // get here through fail() while their local Statement exists. SQLite then frees the connection
    // once the last of them is finalized, where plain sqlite3_close would refuse with SQLITE_BUSY.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// The text is taken by value because callers pass lastError_ itself. Setting retryAt_ here means
// that a failed open, at start or during a write, holds back the next attempt by kRetrySeconds.
SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::fail(OpenStatus status, std::string why) {
    lastError_ = std::move(why);
    close();
    retryAt_ = clock_() + kRetrySeconds;
    return status;
}

bool SqlitePrefsBackend::exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    // Each call overwrites lastRc_, and a failing one lastError_ too. Code that runs ROLLBACK
    // after an error must therefore copy both first, as open() does, or take them by value, as
    // failWrite does.
    lastRc_ = rc;
    if (rc != SQLITE_OK) {
        lastError_ = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        return false;
    }
    return true;
}

SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::failCode(int rc) {
    // Read before fail() closes the connection that owns the message.
    std::string why = errorText(db_, rc);
    return fail(isUnreadableCode(rc) ? OpenStatus::unreadable : OpenStatus::unwritable, why);
}

SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::open() {
    // Dropping an earlier connection first lets the same object be opened again, as writeAll and
    // replaceDamaged do.
    close();
    lastError_.clear();
    std::string dirError;
    if (!makeDirs(file_.parent_path(), &dirError)) return fail(OpenStatus::unwritable, dirError);

    // SQLite's own words for a folder in the file's place are "unable to open database file".
    if (std::error_code ec; fs::is_directory(file_, ec)) return fail(OpenStatus::unwritable, "it is a folder, not a file");

    // A file that does not even start like an SQLite file is refused before
    // SQLite touches it (and makes -wal/-shm files beside it).
    if (std::FILE* f = std::fopen(file_.c_str(), "rb")) {
        char header[16] = {};
        size_t n = std::fread(header, 1, sizeof header, f);
        std::fclose(f);
        // An empty file passes, since SQLite treats it as a new database; one of 1 to 15 bytes is
        // refused. The 16 bytes compared are the 15 visible characters and the literal's
        // terminating zero, which is part of the file format. A file that fopen cannot open is
        // left to sqlite3_open_v2 to create or to report.
        if (n > 0 && (n < sizeof header || std::memcmp(header, "SQLite format 3", 16) != 0))
            return fail(OpenStatus::unreadable, "not an SQLite file");
    }

    // NOMUTEX leaves out the connection's own locking, so two threads must not use this backend at
    // the same time.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    // A failed open usually still yields a handle; failCode takes the message from it and then
    // closes it.
    if (rc != SQLITE_OK) return failCode(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 200 ms for another process's lock before giving SQLITE_BUSY, which bounds how
    // long one locked step can hold up a frame.
    sqlite3_busy_timeout(db_, 200);
    // Until the file has passed its checks, closing must not delete its
    // -wal/-shm: a broken store is moved aside with them.
    int persistWal = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    // Asking for read-write access on a write-protected file can succeed with a read-only
    // connection, so this is asked here instead of being found out at the first write.
    if (sqlite3_db_readonly(db_, "main") == 1) return fail(OpenStatus::unwritable, "the file is read-only");

    bool fresh = false;
    // Inspection comes before the journal mode is set, because switching to a write-ahead log
    // changes the file, and a database of some other program must be refused before that.
    if (OpenStatus st = inspect(fresh); st != OpenStatus::ok) return st;
    if (OpenStatus st = useWriteAheadLog(); st != OpenStatus::ok) return st;
    if (fresh) {
        // One transaction for the table and both header numbers. A kill halfway leaves an empty
        // store, which counts as fresh next time; a table without its application_id would be
        // refused as another schema.
        std::string create = "BEGIN IMMEDIATE;"
                             "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                             " ival INTEGER, sval TEXT);"
                             "PRAGMA application_id=" +
                             std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                             ";COMMIT;";
        if (!exec(create.c_str())) {
            // A file that looked empty may still be damaged (its first page):
            // that is a broken store, not a full disk.
            const int rc = lastRc_;
            // Copied because the ROLLBACK below goes through exec, which may replace it.
            std::string why = lastError_;
            exec("ROLLBACK");
            return fail(isUnreadableCode(rc) ? OpenStatus::unreadable : OpenStatus::unwritable, why);
        }
    }

    // The looks table came after the first stores: made where it is missing.
    if (!exec(kCreateLooks))
        return fail(isUnreadableCode(lastRc_) ? OpenStatus::unreadable : OpenStatus::unwritable, lastError_);

    // From here on the last close tidies up -wal and -shm as usual.
    persistWal = 0;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    // Prepared after the tables are made, since preparing against a missing table fails. The four
    // statements live until close() and are reused by each write; the rc checks between them carry
    // the first failure down to the common exit.
    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs(key, type, ival, sval) VALUES(?1, ?2, ?3, ?4) "
                            "ON CONFLICT(key) DO UPDATE SET type=excluded.type, ival=excluded.ival, sval=excluded.sval",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key=?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_,
                                "INSERT OR REPLACE INTO looks(id, taken, mode, theme, items, player_total, rival_total,"
                                " outcome, gems, picture) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                                -1, SQLITE_PREPARE_PERSISTENT, &addLook_, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v3(db_, "DELETE FROM looks WHERE id=?1", -1, SQLITE_PREPARE_PERSISTENT, &dropLook_, nullptr);
    if (rc != SQLITE_OK) return failCode(rc);
    return OpenStatus::ok;
}

SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::inspect(bool& fresh) {
    // What is in the file? Reading its header and catalogue fails on garbage.
    auto scalar = [&](const char* sql, int64_t* value) -> int {
        Statement s;
        int r = sqlite3_prepare_v2(db_, sql, -1, &s.stmt, nullptr);
        if (r != SQLITE_OK) return r;
        r = sqlite3_step(s.stmt);
        if (r == SQLITE_ROW) {
            *value = sqlite3_column_int64(s.stmt, 0);
            return SQLITE_OK;
        }
        // A query without a row leaves *value as it was, which is 0 for the callers below.
        return r == SQLITE_DONE ? SQLITE_OK : r;
    };
    // These queries are valid on any store: an SQL error from them means the
    // file's own schema cannot be read ("unsupported file format", an unknown
    // module), so the file is not a store of ours.
    auto failRead = [&](int rc) {
        // The choice decides the file's fate. SQLITE_ERROR and damage codes give unreadable, and
        // the file may be moved aside; a lock (SQLITE_BUSY) gives unwritable through failCode, and
        // a healthy store stays in place.
        return (rc & 0xff) == SQLITE_ERROR ? fail(OpenStatus::unreadable, errorText(db_, rc)) : failCode(rc);
    };
    int64_t objects = 0, appId = 0, version = 0;
    for (auto [sql, out] : {std::pair{"SELECT count(*) FROM sqlite_master", &objects},
                            std::pair{"PRAGMA application_id", &appId}, std::pair{"PRAGMA user_version", &version}}) {
        if (int rc = scalar(sql, out); rc != SQLITE_OK) return failRead(rc);
    }
    // All three must be zero, as in a new database. A file with tables but no application_id is
    // not fresh and is refused below, so our tables are not added to another program's database.
    fresh = objects == 0 && appId == 0 && version == 0;
    if (fresh) return quickCheck();
    // The version must match exactly, older and newer ones alike are refused. Raising
    // kSchemaVersion without a migration placed before this test would send existing stores aside.
    if (appId != kApplicationId || version != kSchemaVersion)
        return fail(OpenStatus::unreadable, "another schema: application_id " + std::to_string(appId) +
                                                ", user_version " + std::to_string(version));
    // The tables must have our columns (the looks table may be missing yet).
    int rc = SQLITE_OK;
    const std::string columns = columnsOf(db_, "prefs", &rc);
    if (rc != SQLITE_OK) return failRead(rc);
    if (columns != "key,type,ival,sval,")
        return fail(OpenStatus::unreadable, "another schema: table prefs has columns '" + columns + "'");
    const std::string lookColumns = columnsOf(db_, "looks", &rc);
    if (rc != SQLITE_OK) return failRead(rc);
    if (!lookColumns.empty() && lookColumns != kLooksColumns)
        return fail(OpenStatus::unreadable, "another schema: table looks has columns '" + lookColumns + "'");
    return quickCheck();
}

// Reads the whole file, so the time to open grows with the store's size. On failure the connection
// is already closed when this returns.
SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::quickCheck() {
    // Every page must be readable (a truncated or damaged file fails here;
    // so does a file whose catalogue is empty but whose first page is not).
    Statement q;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(q.stmt);
    if (rc != SQLITE_ROW)
        return (rc & 0xff) == SQLITE_ERROR ? fail(OpenStatus::unreadable, errorText(db_, rc)) : failCode(rc);
    std::string result = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
    // SQLite lists the damage one fault a line: keep the message on one line.
    for (size_t at = result.find('\n'); at != std::string::npos; at = result.find('\n', at))
        result.replace(at, 1, "; ");
    if (result != "ok") return fail(OpenStatus::unreadable, "damaged: " + result);
    return OpenStatus::ok;
}

SqlitePrefsBackend::OpenStatus SqlitePrefsBackend::useWriteAheadLog() {
    Statement s;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &s.stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return failCode(rc);
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    if (mode != "wal") return fail(OpenStatus::unwritable, "cannot use a write-ahead log (journal mode " + mode + ")");
    // With FULL the log is synced at each commit, so a committed frame survives a power cut;
    // NORMAL could lose the latest ones in this mode. The setting belongs to the connection and is
    // made anew at each open.
    if (!exec("PRAGMA synchronous=FULL")) return fail(OpenStatus::unwritable, lastError_);
    return OpenStatus::ok;
}

std::optional<std::map<std::string, PrefValue, std::less<>>> SqlitePrefsBackend::readOnlySnapshot() {
    std::optional<std::map<std::string, PrefValue, std::less<>>> values;
    readOnly([&](sqlite3* db) {
        int rc = SQLITE_OK;
        auto v = selectAll(db, &rc, log_, file_);
        // A partial read is dropped, and returning false makes readOnly try its next way of
        // opening. An empty map is thus a store without keys, while nullopt means that nothing
        // could be read.
        if (rc == SQLITE_OK) values = std::move(v);
        return rc == SQLITE_OK;
    });
    return values;
}

bool SqlitePrefsBackend::readOnly(const std::function<bool(sqlite3*)>& read) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) return false;
    // A write-ahead-log store in a read-only directory cannot be opened
    // normally (its -shm cannot be made); "immutable" reads the main file as is.
    const std::string uris[] = {"file:" + file_.string() + "?mode=ro",
                                "file:" + file_.string() + "?mode=ro&immutable=1"};
    // The order matters: the first form also sees commits that are still in the -wal file, the
    // second ignores that file and may give older values, so it is used only if the first fails.
    for (const std::string& raw : uris) {
        // Percent-encode what a URI would misread in the path.
        std::string uri;
        for (char c : raw.substr(0, raw.find('?'))) {
            if (c == '%' || c == '#' || c == '?') {
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
                uri += buf;
            } else {
                uri += c;
            }
        }
        uri += raw.substr(raw.find('?'));
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            // The callback has to copy what it needs, as the connection is closed right after it.
            // It can run twice, once per form, so a failed run must not leave partial results
            // behind.
            const bool ok = read(db);
            sqlite3_close_v2(db);
            if (ok) return true;
        } else if (db) {
            sqlite3_close_v2(db);
        }
    }
    return false;
}

std::vector<Look> SqlitePrefsBackend::loadLooks() {
    std::vector<Look> looks;
    if (!db_) {
        readOnly([&](sqlite3* db) {
            int rc = SQLITE_OK;
            auto l = selectLooks(db, &rc, log_, file_);
            if (rc == SQLITE_OK) looks = std::move(l);
            return rc == SQLITE_OK;
        });
        return looks;
    }
    // The looks of a store replaced while its keys were read.
    if (salvagedLooks_) {
        // Handed out once. The connection now belongs to the fresh store, whose looks table is
        // still empty, so a query would lose the rescued looks.
        looks = std::move(*salvagedLooks_);
        salvagedLooks_.reset();
        return looks;
    }
    int rc = SQLITE_OK;
    looks = selectLooks(db_, &rc, log_, file_);
    if (rc != SQLITE_OK) {
        // Taken before replaceDamaged closes the connection.
        lastError_ = errorText(db_, rc);
        // What was read before the damage is kept; the caller writes it into the fresh store.
        if (isUnreadableCode(rc)) replaceDamaged(lastError_);
    }
    return looks;
}

std::map<std::string, PrefValue, std::less<>> SqlitePrefsBackend::loadAll() {
    if (!db_) return readOnlySnapshot().value_or(std::map<std::string, PrefValue, std::less<>>{});
    int rc = SQLITE_OK;
    auto values = selectAll(db_, &rc, log_, file_);
    if (rc != SQLITE_OK) {
        lastError_ = errorText(db_, rc);
        // What was read before the damage is kept; the caller writes it into the fresh store.
        if (isUnreadableCode(rc)) {
            // Its looks are read before it goes: the game asks for them next.
            int looksRc = SQLITE_OK;
            // The result code is not looked at on purpose of the rescue: whatever rows came out
            // before an error are kept.
            salvagedLooks_ = selectLooks(db_, &looksRc, log_, file_);
            replaceDamaged(lastError_);
        }
    }
    return values;
}

void SqlitePrefsBackend::replaceDamaged(const std::string& why) {
    // Closed before the rename, as an open connection would go on using the moved file.
    close();
    std::string moveError;
    const auto moved = moveBrokenStoreAside(file_, &moveError);
    if (!moved) {
        retryAt_ = clock_() + kRetrySeconds;
        lastError_ = why;
        // One line for a run of failed moves; the flag is cleared when a move succeeds, so later
        // damage is reported again.
        if (!damageReported_)
            store_detail::notice(log_, "prefs: the preference store " + file_.string() + " is damaged (" + why +
                                           ") and " + moveError +
                                           "; progress is kept in memory and saving is retried about once a second");
        damageReported_ = true;
        return;
    }
    damageReported_ = false;
    // Set even if the open below fails: the old contents are gone from this path either way, so
    // the caller has to hold everything as pending until the fresh store can be written.
    startedAfresh_ = true;
    // Built before open() runs, because why can be a reference to lastError_ (loadAll and
    // loadLooks pass it), and open() clears that.
    std::string line = "prefs: the preference store " + file_.string() + " is damaged (" + why + "); moved it to " +
                       moved->string() + " and started a fresh store";
    if (open() == OpenStatus::ok)
        line += " holding this run's progress";
    else
        line += ", which cannot be written either (" + lastError_ +
                "); progress is kept in memory and saving is retried about once a second";
    store_detail::notice(log_, line);
}

bool SqlitePrefsBackend::takeStartedAfresh() {
    const bool afresh = startedAfresh_;
    // Cleared on reading, so that one replacement leads to one full rewrite and not to one at each
    // failed commit.
    startedAfresh_ = false;
    return afresh;
}

bool SqlitePrefsBackend::failWrite(int rc, std::string why) {
    // Some errors, a full disk among them, can make SQLite roll back by itself, and a failed BEGIN
    // opens no transaction. Autocommit is 0 only while one is still open, so ROLLBACK runs just
    // then.
    if (sqlite3_get_autocommit(db_) == 0) exec("ROLLBACK");
    if (isUnreadableCode(rc)) {
        replaceDamaged(why);
        if (!startedAfresh_) lastError_ = why;
        // False even when a fresh store is now open, since this frame's changes are not in it.
        // Prefs::commit then sees takeStartedAfresh(), makes all its values and looks pending and
        // writes once more.
        return false;
    }
    close(); // reopened by a later write: a fresh connection recovers from most states
    // A full disk or a busy file stays so for a while: retrying every frame
    // costs an open and a sync each frame and gains nothing.
    retryAt_ = clock_() + kRetrySeconds;
    lastError_ = std::move(why);
    return false;
}


bool SqlitePrefsBackend::write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) {
    return writeAll(changes, {});
}

bool SqlitePrefsBackend::writeAll(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes,
                                  const LookChanges& looks) {
    if (!db_) {
        // A folder that cannot be made, or a disk that is full, stays so for
        // a while: trying every frame costs the frame time and gains nothing.
        if (clock_() < retryAt_) return false;
        if (open() != OpenStatus::ok) return false;
    }
    // Tested after the reopening, so an empty call can still bring a closed store back, but it
    // starts no transaction.
    if (changes.empty() && looks.empty()) return true;
    // IMMEDIATE takes the write lock now, so another writer shows up here, before any row has been
    // changed, and not at a later statement.
    if (!exec("BEGIN IMMEDIATE")) return failWrite(lastRc_, lastError_);
    auto failStep = [&](int rc) { return failWrite(rc, errorText(db_, rc)); };
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* stmt = value ? upsert_ : erase_;
        // A statement must be reset before it takes new bindings, and the old ones stay until
        // cleared.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bindText(stmt, 1, key);
        if (value) {
            if (const int32_t* i = std::get_if<int32_t>(&*value)) {
                // Type 0 keeps its value in ival and type 1 in sval, with the other column NULL;
                // selectAll reads by the same rule, so the two must change together.
                sqlite3_bind_int(stmt, 2, 0);
                sqlite3_bind_int64(stmt, 3, *i);
                sqlite3_bind_null(stmt, 4);
            } else {
                sqlite3_bind_int(stmt, 2, 1);
                sqlite3_bind_null(stmt, 3);
                bindText(stmt, 4, std::get<std::string>(*value));
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) return failStep(rc);
    }
    // Removals run before additions, as in MemoryPrefsBackend, so an id in both lists ends up
    // stored. Deleting an id that is not there changes no row and still succeeds, which lets a
    // retry repeat it.
    for (int64_t id : looks.removed) {
        sqlite3_reset(dropLook_);
        sqlite3_bind_int64(dropLook_, 1, id);
        int rc = sqlite3_step(dropLook_);
        sqlite3_reset(dropLook_);
        if (rc != SQLITE_DONE) return failStep(rc);
    }
    // The insert replaces a row with the same id, so looks written again after a retry or a full
    // rewrite do not clash with themselves.
    for (const Look& l : looks.added) {
        sqlite3_stmt* st = addLook_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_int64(st, 1, l.id);
        bindText(st, 2, l.takenAt);
        bindText(st, 3, l.mode);
        bindText(st, 4, l.theme);
        bindText(st, 5, itemsText(l.items));
        sqlite3_bind_int64(st, 6, l.playerTotal);
        sqlite3_bind_int64(st, 7, l.rivalTotal);
        bindText(st, 8, l.outcome);
        sqlite3_bind_int64(st, 9, l.gems);
        bindText(st, 10, l.picture);
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) return failStep(rc);
    }
    // Nothing of the frame counts before this succeeds. A COMMIT stopped by a lock leaves the
    // transaction open, and failWrite rolls it back.
    if (!exec("COMMIT")) return failWrite(lastRc_, lastError_);
    lastError_.clear();
    return true;
}

// Expects that no connection to the file is open. Both callers see to it: replaceDamaged calls
// close(), and a failed open() has already done so.
std::optional<std::filesystem::path> moveBrokenStoreAside(const std::filesystem::path& file, std::string* error) {
    namespace fs = std::filesystem;
    constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    std::string base = file.string() + ".broken-" + timestamp();
    fs::path target = base;
    std::error_code ec;
    auto taken = [&](const fs::path& t) {
        // symlink_status looks at the link itself, so a dangling link also counts as taken; rename
        // would silently replace it. The companions' names are tested for the same reason.
        if (fs::exists(fs::symlink_status(t, ec))) return true;
        for (const char* suffix : kCompanions)
            if (fs::exists(fs::symlink_status(t.string() + suffix, ec))) return true;
        return false;
    };
    // The plain name is tried first, then the endings "-2", "-3" and so on until the name and its
    // three companions are free.
    for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);
    // The main file goes first: if this fails, nothing has moved and the store is still whole in
    // its old place.
    if (::rename(file.c_str(), target.c_str()) != 0) {
        if (error) *error = "cannot rename it to " + target.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A companion left beside the fresh store's name would be read into it
    // (a write-ahead log is replayed at open): move it along, or remove it.
    for (const char* suffix : kCompanions) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        if (::rename(companion.c_str(), (target.string() + suffix).c_str()) != 0) fs::remove(companion, ec);
    }
    return target;
}

std::unique_ptr<PrefsBackend> openSqlitePrefs(const std::filesystem::path& dataDir, Log* log, std::string* message,
                                              SqlitePrefsBackend::Clock clock) {
    auto backend = std::make_unique<SqlitePrefsBackend>(dataDir / SqlitePrefsBackend::kFileName, std::move(clock));
    backend->setLog(log);
    std::string line;
    auto status = backend->open();
    if (status == SqlitePrefsBackend::OpenStatus::unreadable) {
        // Copied now, because the second open() clears lastError_ and the line below needs the
        // first reason.
        std::string why = backend->lastError();
        std::string moveError;
        auto moved = moveBrokenStoreAside(backend->file(), &moveError);
        if (!moved) {
            line = "prefs: " + backend->file().string() + " is not a readable preference store (" + why +
                   ") and " + moveError + "; the game runs on memory and progress is not saved";
        } else {
            // startedAfresh_ stays unset here: nothing has been loaded yet, so there is nothing to
            // write again.
            status = backend->open();
            line = "prefs: " + backend->file().string() + " is not a readable preference store (" + why +
                   "); moved it to " + moved->string() + " and started a fresh store";
            if (status != SqlitePrefsBackend::OpenStatus::ok)
                line += ", which cannot be written either (" + backend->lastError() +
                        "); progress is kept in memory and saving is retried about once a second";
        }
    } else if (status == SqlitePrefsBackend::OpenStatus::unwritable) {
        line = "prefs: cannot write the preference store " + backend->file().string() + " (" + backend->lastError() +
               "); progress is kept in memory and saving is retried about once a second";
    }
    if (!line.empty()) store_detail::notice(log, line);
    // Set on success too, to an empty text, so the caller can tell by it whether there is
    // something to show.
    if (message) *message = line;
    // Returned whatever the status: without a connection it still loads through readOnly where it
    // can, and writeAll tries to open it again later.
    return backend;
}

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory specification asks; it would make the
    // folder depend on the working directory.
    if (xdg && *xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "runway-duel";
    std::string home;
    // An empty HOME counts as unset. The user database comes next, and the working directory is
    // the last resort, giving "./.local/share/runway-duel".
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / "runway-duel";
}

std::filesystem::path resolveDataDir(std::string_view dataDirOption) {
    // Used exactly as given, with no "runway-duel" added, and a relative path is taken from the
    // working directory.
    if (!dataDirOption.empty()) return std::filesystem::path(dataDirOption);
    return defaultDataDir();
}

} // namespace engine
