/*
 * Runs the preference store against real SQLite files in temporary directories. A typical test
 * prepares the store's place with a file, a folder, a link or an earlier Prefs, opens it, and
 * checks values, log lines and the names left in the directory. A store whose contents cannot be
 * used is renamed with a time stamp and replaced by a fresh one; a place that cannot be written
 * leaves Prefs working from memory with its changes pending. Tests of the retry spacing pass in
 * their own clock and move it by changing a variable. Inner blocks destroy a Prefs, and so close
 * its connection, before the next step opens or alters the store.
 */
#include "engine/store/sqlite_backend.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/services/log.hpp"
#include "engine/store/store_test_util.hpp"

namespace sqlite_backend_test {

namespace fs = std::filesystem;
using engine::Log;
using engine::Prefs;
using engine::PrefValue;
using engine::SqlitePrefsBackend;
using store_test::TempDir;

// The log goes to both the backend and the Prefs, so it has to outlive the returned object; null
// means no log. A given message is overwritten in either case: it ends up empty when the store
// opened without trouble.
std::unique_ptr<Prefs> openPrefs(const fs::path& dir, Log* log, std::string* message = nullptr) {
    return std::make_unique<Prefs>(engine::openSqlitePrefs(dir, log, message), log);
}

std::vector<fs::path> brokenFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite.broken-", 0) == 0) out.push_back(e.path());
    // Directory order is unspecified. Sorting puts the main file first, because its name is a
    // prefix of its companions' names, followed by -shm and then -wal.
    std::sort(out.begin(), out.end());
    return out;
}

// Binary mode keeps the bytes as given, and the stream closes on return, so the file is complete
// before the caller opens it as a store.
void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A file that cannot be opened reads as an empty string, so callers that depend on its contents
// have to check for that.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Changes a store through a separate connection, as another program would. One call can run
// several statements. A failed ASSERT leaves just this helper, and the calling test goes on with
// the failure recorded.
void rawSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

/// A broken store is moved aside with one line naming the file, and the game
/// gets a fresh, working store.
void expectMovedAsideAndFresh(const fs::path& dir, const std::string& originalBytes) {
    // Callers pass readFile(file) as originalBytes. Arguments are evaluated before this body runs,
    // so the bytes are those from before the file is moved.
    Log log;
    std::string message;
    {
        auto prefs = openPrefs(dir, &log, &message);
        EXPECT_NE(message.find((dir / "prefs.sqlite").string()), std::string::npos) << message;
        EXPECT_NE(message.find("moved it to"), std::string::npos) << message;
        // The backend and the Prefs share this log, and together they may report the problem just
        // once.
        EXPECT_EQ(log.all().size(), 1u);
        EXPECT_TRUE(prefs->all().empty());
        prefs->setInt("GemsTotal", 9);
        prefs->commit();
        EXPECT_FALSE(prefs->failing());
    }
    auto broken = brokenFiles(dir); // the main file first, then any -shm/-wal beside it
    ASSERT_GE(broken.size(), 1u);
    for (size_t i = 1; i < broken.size(); ++i) {
        // Cuts the main file's name off the front, so what remains has to be exactly a companion
        // suffix. A second broken store with another time stamp would fail here.
        std::string suffix = broken[i].string().substr(broken[0].string().size());
        EXPECT_TRUE(suffix == "-shm" || suffix == "-wal") << broken[i];
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print the binary contents.
    EXPECT_TRUE(readFile(broken[0]) == originalBytes) << "the broken file's bytes were not kept";
    // The name carries the moment: prefs.sqlite.broken-YYYYMMDD-HHMMSS
    std::string name = broken[0].filename().string();
    // The moment differs from run to run, so the length is compared against a sample name.
    EXPECT_EQ(name.size(), std::string("prefs.sqlite.broken-20260101-120000").size()) << name;
    Log log2;
    std::string message2;
    // A second opening shows that the replacement passes the same checks as a healthy store and
    // kept what was committed.
    auto again = openPrefs(dir, &log2, &message2);
    EXPECT_EQ(message2, "");
    EXPECT_EQ(again->getInt("GemsTotal"), 9);
}

TEST(SqlitePrefs, CreatesTheDataDirectoryPrivately) {
    TempDir tmp;
    fs::path dir = tmp.path() / "share" / "runway-duel";
    Log log;
    // A starting text other than "" shows that opening clears the message rather than leaving it
    // alone.
    std::string message = "unset";
    auto prefs = openPrefs(dir, &log, &message);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(log.all().empty());
    EXPECT_TRUE(fs::is_regular_file(dir / "prefs.sqlite"));
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The parent was missing as well, so it was created on the way and has to be as private as the
    // directory itself.
    ASSERT_EQ(::stat((tmp.path() / "share").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(SqlitePrefs, ValuesSurviveReopening) {
    TempDir tmp;
    // Keys and values with characters that would break or change a statement if they were pasted
    // into its text. The entries with a zero byte pass their length (3 + 1 + 3 = 7 for the key),
    // because a plain literal would end at that byte and leave "nul".
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"quote", "it's \"quoted\""},
        {"unicode", "Brautkleid \xc3\xa9t\xc3\xa9 \xe2\x9c\xa8 \xe7\x9d\x80\xe7\x89\xa9"},
        {"empty", ""},
        {"sql", "'); DROP TABLE prefs; --"},
        {"percent", "100% ?1 :name @x $y"},
        {"newline", "line1\nline2\ttab"},
        {std::string("nul\0key", 7), std::string("a\0b", 3)},
        {"Robert'); DELETE FROM prefs WHERE ('1'='1", "key with quotes"},
    };
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        for (auto& [k, v] : texts) prefs->setString(k, v);
        prefs->setInt("max", INT32_MAX);
        prefs->setInt("min", INT32_MIN);
        prefs->setInt("zero", 0);
        prefs->setInt("Day1_Task1", 1);
        prefs->commit();
        EXPECT_FALSE(prefs->hasPending());
    }
    auto prefs = openPrefs(tmp.path(), nullptr);
    for (auto& [k, v] : texts) {
        EXPECT_TRUE(prefs->hasKey(k)) << k;
        EXPECT_EQ(prefs->getString(k), v) << k;
        // None of these texts is a whole number, so the integer read gives 0, though the key
        // exists.
        EXPECT_EQ(prefs->getInt(k), 0) << k;
    }
    EXPECT_EQ(prefs->getInt("max"), INT32_MAX);
    EXPECT_EQ(prefs->getInt("min"), INT32_MIN);
    EXPECT_TRUE(prefs->hasKey("zero"));
    EXPECT_EQ(prefs->getInt("zero"), 0);
    EXPECT_EQ(prefs->getString("max"), "");
    EXPECT_EQ(prefs->getInt("day1_task1"), 0);
    // Eight texts and four integers make 12; a key cut at its zero byte or merged with another
    // would show here or above.
    EXPECT_EQ(prefs->all().size(), texts.size() + 4);
}

TEST(SqlitePrefs, AnIntegerBeyond32BitsReadsClampedWithALineNamingItsKey) {
    TempDir tmp;
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        prefs->setInt("Fine", 5);
        prefs->commit();
    }
    // Written by another program.
    rawSql(tmp.path() / "prefs.sqlite", "INSERT INTO prefs VALUES('GemsTotal', 0, 99999999999999999, NULL);"
                                        "INSERT INTO prefs VALUES('Debt', 0, -4294967296, NULL);");
    Log log;
    auto prefs = openPrefs(tmp.path(), &log);
    // Values are clamped to the nearer end of the range. Keeping the low 32 bits instead would
    // turn -4294967296, which is -2 to the power 32, into 0.
    EXPECT_EQ(prefs->getInt("GemsTotal"), INT32_MAX);
    EXPECT_EQ(prefs->getInt("Debt"), INT32_MIN);
    EXPECT_EQ(prefs->getInt("Fine"), 5);
    const auto lines = log.takeNew();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& [key, value] : {std::pair{"\"Debt\"", "-4294967296"}, std::pair{"\"GemsTotal\"", "99999999999999999"}}) {
        // The order of the two lines is not relied on: it is enough that one line holds the key,
        // the original value and the reason together.
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(key) != std::string::npos && l.find(value) != std::string::npos &&
                   l.find("out of range") != std::string::npos;
        });
        EXPECT_TRUE(named) << key << " in " << lines[0] << " / " << lines[1];
    }
}

TEST(SqlitePrefs, TypeChangesAndDeletionsPersist) {
    TempDir tmp;
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        prefs->setInt("a", 1);
        prefs->setString("b", "two");
        prefs->setInt("c", 3);
        prefs->commit();
        // The first commit has already written these rows, so the second has to replace the type
        // along with the value, and remove a row. Reading "a" as an integer below shows that the
        // old 1 is gone.
        prefs->setString("a", "one");
        prefs->setInt("b", 2);
        prefs->deleteKey("c");
        prefs->commit();
    }
    auto prefs = openPrefs(tmp.path(), nullptr);
    EXPECT_EQ(prefs->getString("a"), "one");
    EXPECT_EQ(prefs->getInt("a"), 0);
    EXPECT_EQ(prefs->getInt("b"), 2);
    EXPECT_FALSE(prefs->hasKey("c"));
}

TEST(SqlitePrefs, FileUsesWalAndOurSchema) {
    TempDir tmp;
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        prefs->setInt("x", 1);
        prefs->commit();
    }
    // A plain connection, opened after the Prefs has closed, sees what is really in the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // Returns the first column of the first row as text. The copy into a string has to come before
    // sqlite3_finalize, which frees the column's memory.
    auto one = [&](const char* sql) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(s), SQLITE_ROW);
        std::string v = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return v;
    };
    // WAL mode is recorded in the database file, so a new connection reports it without having set
    // it.
    EXPECT_EQ(one("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(one("PRAGMA user_version"), "1");
    EXPECT_EQ(one("PRAGMA application_id"), std::to_string(SqlitePrefsBackend::kApplicationId));
    // The row for x holds type 0, an integer, and the value 1, joined here as "0:1".
    EXPECT_EQ(one("SELECT type || ':' || ival FROM prefs WHERE key='x'"), "0:1");
    sqlite3_close(db);
}

TEST(SqlitePrefs, GarbageFileIsMovedAside) {
    TempDir tmp;
    std::string garbage = "this is not a database at all\n";
    // Adds 200 different byte values, zero and high ones among them: i = 0 gives 0, and i = 7
    // gives 259, cut to 3. Text alone would not show that such bytes are kept.
    for (int i = 0; i < 200; ++i) garbage += static_cast<char>((i * 37) & 0xff);
    writeFile(tmp.path() / "prefs.sqlite", garbage);
    expectMovedAsideAndFresh(tmp.path(), garbage);
}

TEST(SqlitePrefs, TruncatedStoreIsMovedAside) {
    for (double keep : {0.05, 0.5, 0.75}) {
        TempDir tmp;
        {
            auto prefs = openPrefs(tmp.path(), nullptr);
            // The values alone take 40000 bytes, so the store spans several pages and the three
            // cuts fall in different places.
            for (int i = 0; i < 400; ++i) prefs->setString("key" + std::to_string(i), std::string(100, 'x'));
            prefs->commit();
        }
        fs::path file = tmp.path() / "prefs.sqlite";
        // If a log were left, pages cut from the main file could still be read from it, and the
        // store might not look damaged.
        ASSERT_FALSE(fs::exists(tmp.path() / "prefs.sqlite-wal")); // checkpointed at close
        auto size = fs::file_size(file);
        ASSERT_GT(size, 8192u);
        fs::resize_file(file, static_cast<uintmax_t>(static_cast<double>(size) * keep));
        SCOPED_TRACE("kept " + std::to_string(keep));
        // Read after the cut, so the shortened file is what has to be kept byte for byte.
        expectMovedAsideAndFresh(tmp.path(), readFile(file));
    }
}

TEST(SqlitePrefs, DamagedStoreKeepsItsWalWhenMovedAside) {
    TempDir tmp;
    fs::path file = tmp.path() / "prefs.sqlite";
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        for (int i = 0; i < 400; ++i) prefs->setString("key" + std::to_string(i), std::string(100, 'x'));
        prefs->commit();
    }
    fs::resize_file(file, fs::file_size(file) / 2);
    // Recent commits may exist only in the log, so it has to go with the damaged file, under the
    // same time stamp.
    writeFile(tmp.path() / "prefs.sqlite-wal", "left-over log");
    Log log;
    auto prefs = openPrefs(tmp.path(), &log);
    auto broken = brokenFiles(tmp.path());
    // At least two, since a -shm file may have been moved as well; the -wal file sorts last in
    // either case.
    ASSERT_GE(broken.size(), 2u);
    EXPECT_EQ(readFile(broken.back()), "left-over log");
    EXPECT_EQ(broken.back().string(), broken[0].string() + "-wal");
}

TEST(SqlitePrefs, StoreOfAnotherSchemaIsMovedAside) {
    TempDir tmp;
    fs::path file = tmp.path() / "prefs.sqlite";
    // A sound SQLite database, but without the application id that our stores carry, so it has to
    // be kept rather than written to.
    rawSql(file, "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a','b');");
    expectMovedAsideAndFresh(tmp.path(), readFile(file));
}

TEST(SqlitePrefs, StoreOfAnotherVersionIsMovedAside) {
    TempDir tmp;
    fs::path file = tmp.path() / "prefs.sqlite";
    // Columns and application id are right; the version, 7 where our stores have 1, is what rules
    // this file out.
    rawSql(file,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, sval TEXT);"
           "PRAGMA application_id=" +
               std::to_string(SqlitePrefsBackend::kApplicationId) + "; PRAGMA user_version=7;");
    expectMovedAsideAndFresh(tmp.path(), readFile(file));
}

TEST(SqlitePrefs, StoreWithOurIdButOtherColumnsIsMovedAside) {
    TempDir tmp;
    fs::path file = tmp.path() / "prefs.sqlite";
    // Id and version both match here, so just a look at the columns themselves can tell that this
    // table is not ours.
    rawSql(file, "CREATE TABLE prefs(k TEXT, v TEXT); PRAGMA application_id=" +
                     std::to_string(SqlitePrefsBackend::kApplicationId) + "; PRAGMA user_version=1;");
    expectMovedAsideAndFresh(tmp.path(), readFile(file));
}

TEST(SqlitePrefs, BrokenStoreCompanionFilesMoveAlong) {
    TempDir tmp;
    // The file does not begin with the SQLite header, so it can be rejected by its contents.
    writeFile(tmp.path() / "prefs.sqlite", std::string(5000, '\x7f'));
    writeFile(tmp.path() / "prefs.sqlite-wal", "junk wal");
    writeFile(tmp.path() / "prefs.sqlite-shm", "junk shm");
    Log log;
    // The companions have to move before SQLite opens the place again, or it could take the old
    // log for part of the fresh store, or overwrite it.
    auto prefs = openPrefs(tmp.path(), &log);
    auto broken = brokenFiles(tmp.path());
    ASSERT_EQ(broken.size(), 3u);
    // Sorted: main, -shm, -wal; SQLite never got to touch them.
    EXPECT_EQ(broken[1].string(), broken[0].string() + "-shm");
    EXPECT_EQ(broken[2].string(), broken[0].string() + "-wal");
    EXPECT_EQ(readFile(broken[1]), "junk shm");
    EXPECT_EQ(readFile(broken[2]), "junk wal");
    prefs->setInt("a", 1);
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
}

TEST(SqlitePrefs, NoCompanionOfABrokenStoreStaysBesideTheFreshOne) {
    // Broken stores as they are found: with their write-ahead log and shared
    // memory files still beside them.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"garbage", [](const fs::path& f) { writeFile(f, std::string(5000, '\x7f')); }},
        {"another schema, open in WAL mode",
         [](const fs::path& f) {
             // The database is built under another name and its three files are copied while the
             // connection is open. Closing the last connection would write the log back and remove
             // -wal and -shm, leaving nothing of the state wanted here.
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open((f.string() + ".src").c_str(), &db), SQLITE_OK);
             sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
             for (const char* suffix : {"", "-wal", "-shm"})
                 fs::copy_file(f.string() + ".src" + suffix, f.string() + suffix);
             sqlite3_close(db);
             // Closing may already have removed the companions; fs::remove does not treat a
             // missing file as an error.
             for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(f.string() + ".src" + suffix);
         }},
        {"damaged, with only a -shm",
         [](const fs::path& f) {
             {
                 auto prefs = openPrefs(f.parent_path(), nullptr);
                 // Not committed by hand: the end of the block destroys prefs, which writes the
                 // values and closes the store before the file is cut.
                 for (int i = 0; i < 400; ++i) prefs->setString("key" + std::to_string(i), std::string(100, 'x'));
             }
             fs::resize_file(f, fs::file_size(f) / 2);
             writeFile(f.string() + "-shm", std::string(32768, '\0'));
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        TempDir tmp;
        const fs::path file = tmp.path() / "prefs.sqlite";
        make(file);
        // The cases leave different companions, so what was there is noted before opening, and
        // just those have to turn up beside the moved file.
        std::vector<std::string> before;
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(file.string() + suffix)) before.push_back(suffix);
        {
            Log log;
            auto prefs = openPrefs(tmp.path(), &log);
            auto broken = brokenFiles(tmp.path());
            ASSERT_FALSE(broken.empty());
            for (const std::string& suffix : before)
                EXPECT_TRUE(fs::exists(broken[0].string() + suffix)) << suffix << " was not moved along";
            prefs->setInt("a", 1);
            prefs->commit();
            EXPECT_FALSE(prefs->failing());
        }
        // Listed after the block has closed the store, because an open one has -wal and -shm files
        // of its own that would look like leftovers.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(tmp.path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& n : names)
            EXPECT_TRUE(n == "prefs.sqlite" || n.rfind("prefs.sqlite.broken-", 0) == 0) << n << " stayed";
        EXPECT_EQ(openPrefs(tmp.path(), nullptr)->getInt("a"), 1);
    }
}

TEST(SqlitePrefs, TwoBrokenStoresInOneSecondKeepBothCopies) {
    TempDir tmp;
    writeFile(tmp.path() / "prefs.sqlite", "first garbage.........................................................");
    // The temporary Prefs is destroyed at once, so the fresh store is closed before its files are
    // removed.
    openPrefs(tmp.path(), nullptr).reset();
    // Clears the fresh store away so that the second garbage file takes its place. The companions
    // may be gone already, which is no error.
    fs::remove(tmp.path() / "prefs.sqlite");
    fs::remove(tmp.path() / "prefs.sqlite-wal");
    fs::remove(tmp.path() / "prefs.sqlite-shm");
    writeFile(tmp.path() / "prefs.sqlite", "second garbage........................................................");
    openPrefs(tmp.path(), nullptr).reset();
    // Both openings usually fall within one second and so get the same time stamp; the second move
    // must find another name instead of replacing the first copy. Companions may add to the count.
    EXPECT_GE(brokenFiles(tmp.path()).size(), 2u);
}

TEST(SqlitePrefs, UnwritableDataDirectoryRunsOnMemoryAndRecovers) {
    // The data directory's path is taken by a plain file: nothing can be
    // created there, whoever runs the test (root too).
    TempDir tmp;
    fs::path dir = tmp.path() / "data";
    writeFile(dir, "in the way");
    Log log;
    std::string message;
    double now = 100;
    // The clock is captured by reference, so changing now moves the backend's time without any
    // waiting.
    auto prefs = std::make_unique<Prefs>(engine::openSqlitePrefs(dir, &log, &message, [&now] { return now; }), &log);
    EXPECT_NE(message.find("cannot write the preference store"), std::string::npos) << message;
    EXPECT_NE(message.find((dir / "prefs.sqlite").string()), std::string::npos) << message;
    EXPECT_NE(message.find("retried about once a second"), std::string::npos) << message;
    // This line from the opening already tells of the failure, so the first failed commit below
    // must not add its own.
    EXPECT_EQ(log.takeNew().size(), 1u);
    for (int frame = 1; frame <= 20; ++frame) {
        // Twenty frames of 1/60 second take the clock to about 100.33, well within the second
        // after the try at 100.
        now += 1.0 / 60;
        prefs->setInt("GemsTotal", frame * 10);
        prefs->commit();
    }
    EXPECT_TRUE(prefs->failing());
    EXPECT_TRUE(prefs->hasPending());
    EXPECT_EQ(prefs->getInt("GemsTotal"), 200);
    EXPECT_TRUE(log.takeNew().empty()); // no line per frame

    // The way clears; the store is not tried again every frame, but once the
    // second since the last try has passed, a commit writes everything.
    fs::remove(dir);
    // The clock has not moved since the loop, so this commit must not touch the disk, although it
    // would succeed now.
    prefs->commit();
    EXPECT_TRUE(prefs->failing());
    EXPECT_FALSE(fs::exists(dir)) << "not retried within the second";
    // A full second after the opening at 100. The skipped commits in between did not push the next
    // try back.
    now = 101;
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
    EXPECT_FALSE(prefs->hasPending());
    auto lines = log.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("can be written again"), std::string::npos);
    prefs.reset();
    // The last frame set 20 * 10 = 200, and the one successful commit was enough to store it.
    EXPECT_EQ(openPrefs(dir, nullptr)->getInt("GemsTotal"), 200);
}

TEST(SqlitePrefs, AFolderInTheStoresPlaceRunsOnMemoryAndIsLeftAlone) {
    TempDir tmp;
    fs::create_directory(tmp.path() / "prefs.sqlite");
    // Renaming the folder like a broken store would carry this file away with it.
    writeFile(tmp.path() / "prefs.sqlite" / "keep.txt", "mine");
    Log log;
    std::string message;
    auto prefs = openPrefs(tmp.path(), &log, &message);
    EXPECT_NE(message.find((tmp.path() / "prefs.sqlite").string() + " (it is a folder, not a file)"), std::string::npos)
        << message;
    // The message is shown as a single log line, so the reason must not break it.
    EXPECT_EQ(message.find('\n'), std::string::npos);
    prefs->setInt("GemsTotal", 40);
    prefs->commit();
    EXPECT_TRUE(prefs->failing());
    EXPECT_EQ(prefs->getInt("GemsTotal"), 40);
    // Destruction makes a last attempt to commit, and that too has to leave the folder as it is.
    prefs.reset();
    EXPECT_EQ(readFile(tmp.path() / "prefs.sqlite" / "keep.txt"), "mine");
    EXPECT_TRUE(brokenFiles(tmp.path()).empty()) << "a folder is not a broken store to move aside";
}

// A store that is a link to a file elsewhere (kept on another disk, say) is
// used through the link; a link to a broken file moves aside as a link, and
// the file it points to keeps its bytes.
TEST(SqlitePrefs, AStoreLinkedFromElsewhereIsUsedThroughTheLink) {
    TempDir tmp;
    const fs::path elsewhere = tmp.path() / "elsewhere", dir = tmp.path() / "data";
    {
        // Makes a real store in the other directory and closes it, so that the link below points
        // to a complete file.
        auto prefs = openPrefs(elsewhere, nullptr);
        prefs->setInt("GemsTotal", 700);
        prefs->commit();
    }
    fs::create_directories(dir);
    fs::create_symlink(elsewhere / "prefs.sqlite", dir / "prefs.sqlite");
    {
        std::string message;
        auto prefs = openPrefs(dir, nullptr, &message);
        EXPECT_EQ(message, "");
        EXPECT_EQ(prefs->getInt("GemsTotal"), 700);
        prefs->setInt("GemsTotal", 710);
        prefs->commit();
        EXPECT_FALSE(prefs->failing());
    }
    // A store replaced by rename would have turned the link into a plain file and left the target
    // with old values.
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.sqlite"));
    // Read at the target's own path: 710 shows that the write went through the link.
    EXPECT_EQ(openPrefs(elsewhere, nullptr)->getInt("GemsTotal"), 710);

    const std::string garbage(300, '\x5a');
    writeFile(tmp.path() / "garbage", garbage);
    // Removes the link itself; the store it points to stays.
    fs::remove(dir / "prefs.sqlite");
    fs::create_symlink(tmp.path() / "garbage", dir / "prefs.sqlite");
    std::string message;
    auto prefs = openPrefs(dir, nullptr, &message);
    EXPECT_NE(message.find("moved it to"), std::string::npos) << message;
    EXPECT_EQ(readFile(tmp.path() / "garbage"), garbage);
    const auto broken = brokenFiles(dir);
    // Exactly one: nothing but the link was moved, so no companion files came with it.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(broken[0]));
    prefs->setInt("GemsTotal", 5);
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
    // Checked again after a commit: a fresh store created through the old link would have
    // overwritten the target.
    EXPECT_EQ(readFile(tmp.path() / "garbage"), garbage);
}

/// Runs one test of this executable again as an unprivileged user (root
/// ignores permissions). Skips when that cannot be done here.
void runUnprivileged(const std::string& testName) {
    const int uid = 65534; // nobody
    std::error_code ec;
    // The error_code form does not throw, so a system without this path ends in a skip instead of
    // a failure.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    TempDir home;
    // The child gets this directory as TMPDIR and runs under the other uid, so it has to own the
    // directory to create its files there.
    if (ec || home.path().empty() || ::chown(home.path().c_str(), uid, uid) != 0)
        GTEST_SKIP() << "root ignores directory permissions and no unprivileged run is possible";
    // Makes one shell word of a path. A single quote cannot stand inside single quotes, so it is
    // closed, escaped and opened again: it's becomes 'it'\''s'.
    auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    const std::string prefix = "TMPDIR=" + quoted(home.path().string()) + " setpriv --reuid=" + std::to_string(uid) +
                               " --regid=" + std::to_string(uid) + " --clear-groups -- " + quoted(self.string());
    // Runs a command and collects its output with the error stream merged in. The result is the
    // raw wait status, 0 just for a normal exit with code 0, or -1 if the command could not be
    // started.
    auto run = [](const std::string& cmd, std::string& output) {
        output.clear();
        std::FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
        if (!p) return -1;
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) output += buf;
        return ::pclose(p);
    };
    std::string output;
    // Listing the tests first tells a machine that cannot run the child, which is a skip, from a
    // test that fails in the child.
    if (run(prefix + " --gtest_list_tests", output) != 0)
        GTEST_SKIP() << "root ignores directory permissions and cannot run the test as uid " << uid << ": " << output;
    const int status = run(prefix + " --gtest_filter=" + testName, output);
    EXPECT_EQ(status, 0) << output;
    // Exit status 0 is not enough: a filter that matches nothing and a skipped test exit with 0 as
    // well. So one test has to have passed, and none may say SKIPPED.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

TEST(SqlitePrefs, ReadOnlyDirectoryKeepsValuesReadable) {
    // In the child the effective uid is not 0, so it goes on to the body below instead of starting
    // itself again.
    if (::geteuid() == 0) return runUnprivileged("SqlitePrefs.ReadOnlyDirectoryKeepsValuesReadable");
    TempDir tmp;
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        prefs->setInt("GemsTotal", 777);
        prefs->commit();
    }
    // Mode 0500 lets files be listed and read but not created, and in WAL mode a writer needs
    // companion files beside the store.
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0500), 0);
    Log log;
    std::string message;
    double now = 100;
    auto prefs = std::make_unique<Prefs>(engine::openSqlitePrefs(tmp.path(), &log, &message, [&now] { return now; }), &log);
    EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
    EXPECT_EQ(prefs->getInt("GemsTotal"), 777); // read read-only
    prefs->setInt("GemsTotal", 800);
    prefs->commit();
    prefs->commit();
    EXPECT_TRUE(prefs->failing());
    // The opening has already reported the problem; two failed commits add nothing to it.
    EXPECT_EQ(log.all().size(), 1u);
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0700), 0);
    // Moves the clock by exactly the spacing; without this the commit would not try the store
    // again, writable or not.
    now += SqlitePrefsBackend::kRetrySeconds;
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
    prefs.reset();
    EXPECT_EQ(openPrefs(tmp.path(), nullptr)->getInt("GemsTotal"), 800);
}

TEST(SqlitePrefs, FullDiskKeepsChangesPendingAndWritesAllOrNothing) {
    TempDir tmp;
    double now = 10;
    // The backend is built directly instead of through openSqlitePrefs, because the test needs its
    // connection. The raw pointer stays good after the move, as long as prefs lives.
    auto backendOwner = std::make_unique<SqlitePrefsBackend>(tmp.path() / "prefs.sqlite", [&now] { return now; });
    SqlitePrefsBackend* backend = backendOwner.get();
    ASSERT_EQ(backend->open(), SqlitePrefsBackend::OpenStatus::ok);
    Log log;
    Prefs prefs(std::move(backendOwner), &log);
    prefs.setInt("before", 1);
    prefs.commit();
    // No room for another page: a frame with a big value cannot be written.
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(backend->handle(), "PRAGMA page_count", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // The limit is the number of pages in use, so a write that needs one more fails as on a full
    // disk. It belongs to this connection and is not stored in the file.
    std::string limit = "PRAGMA max_page_count=" + std::to_string(sqlite3_column_int(s, 0));
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_exec(backend->handle(), limit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.setInt("a_small", 5);
    // About 49 pages of 4096 bytes, far beyond the limit. The keys around it sort before and after
    // it, so a small key may already have been written when this one fails and has to be rolled
    // back.
    prefs.setString("big", std::string(200000, 'g'));
    prefs.setInt("z_small", 6);
    prefs.commit();
    EXPECT_TRUE(prefs.failing());
    EXPECT_EQ(prefs.pendingCount(), 3u);
    auto lines = log.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("full"), std::string::npos) << lines[0];
    {
        // None of the frame's keys reached the file.
        SqlitePrefsBackend reader(tmp.path() / "prefs.sqlite");
        auto stored = reader.loadAll();
        EXPECT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored.count("a_small"), 0u);
    }
    // The disk has room again (a new connection has no page limit); the
    // store is tried again once the retry spacing has passed.
    now += SqlitePrefsBackend::kRetrySeconds;
    prefs.commit();
    EXPECT_FALSE(prefs.failing());
    EXPECT_FALSE(prefs.hasPending());
    SqlitePrefsBackend reader(tmp.path() / "prefs.sqlite");
    auto stored = reader.loadAll();
    // The one key from before and the three that waited since the failed commit.
    EXPECT_EQ(stored.size(), 4u);
    EXPECT_EQ(std::get<std::string>(stored.at("big")).size(), 200000u);
}

TEST(SqlitePrefs, EmptyFileIsAFreshStore) {
    TempDir tmp;
    // SQLite takes a file of no bytes for a new database, so there is nothing here worth moving
    // aside.
    writeFile(tmp.path() / "prefs.sqlite", "");
    std::string message;
    auto prefs = openPrefs(tmp.path(), nullptr, &message);
    EXPECT_EQ(message, "");
    EXPECT_TRUE(brokenFiles(tmp.path()).empty());
    prefs->setInt("a", 1);
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
}

// ---- damage found after the store was opened ----

/// Overwrites page `page` (from 1) of the store's main file with garbage, then
/// lets another connection commit, so the open connection drops its cached
/// pages and reads the damaged one from the file at its next transaction.
void damagePageUnderneath(const fs::path& file, sqlite3* open, int page) {
    // Brings the log's pages into the main file and empties the log. Otherwise a good copy of the
    // page could be read from there and the damage would go unseen.
    ASSERT_EQ(sqlite3_exec(open, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // Opening for both reading and writing keeps the rest of the file; output alone would
        // empty it.
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        // Pages count from 1 and are taken as 4096 bytes, so page 2 starts at byte 4096.
        f.seekp(std::streamoff(page - 1) * 4096);
        const std::string garbage(4096, '\xa5');
        f.write(garbage.data(), std::streamsize(garbage.size()));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Writes the version that the store already has, so the commit changes nothing the store
    // checks when it is opened.
    EXPECT_EQ(sqlite3_exec(other, "PRAGMA user_version=1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST(SqlitePrefs, StoreDamagedInItsFirstPageIsMovedAside) {
    // Found by ./dev fuzz: its catalogue reads empty, so it looked like a fresh
    // file, and every write then failed as "malformed" for good.
    TempDir tmp;
    const std::string bytes = readFile(fs::path(RUNWAY_TESTS_DIR) / "fuzz_regressions" / "prefs_store" / "malformed-first-page");
    // readFile gives "" for a missing sample, and an empty file counts as a fresh store, so the
    // check below would fail for a misleading reason.
    ASSERT_FALSE(bytes.empty());
    writeFile(tmp.path() / "prefs.sqlite", bytes);
    expectMovedAsideAndFresh(tmp.path(), bytes);
}

TEST(SqlitePrefs, StoreDamagedAtAWriteIsReplacedKeepingThisRunsProgress) {
    TempDir tmp;
    const fs::path file = tmp.path() / "prefs.sqlite";
    auto owner = std::make_unique<SqlitePrefsBackend>(file);
    SqlitePrefsBackend* backend = owner.get();
    ASSERT_EQ(backend->open(), SqlitePrefsBackend::OpenStatus::ok);
    Log log;
    // This backend was not made by openSqlitePrefs, so it is given its log by hand. The log is
    // declared before prefs and therefore outlives both.
    backend->setLog(&log);
    Prefs prefs(std::move(owner), &log);
    prefs.setInt("GemsTotal", 300);
    prefs.setString("InputName", "Maya");
    engine::Look look;
    look.takenAt = "2026-01-01T12:00:00";
    look.mode = "Mode1";
    look.outcome = "win";
    look.items = {"Dress3"};
    // Kept to check that the replacement store holds the look under the same id rather than
    // numbering it anew.
    const int64_t lookId = prefs.addLook(look);
    prefs.commit();
    ASSERT_FALSE(prefs.failing());
    damagePageUnderneath(file, backend->handle(), 2); // the table's page

    prefs.setInt("GemsTotal", 450);
    prefs.commit();
    // One commit has to find the damage, move the file and write the fresh store, so nothing is
    // left failing or pending by now.
    EXPECT_FALSE(prefs.failing());
    EXPECT_FALSE(prefs.hasPending());
    const auto lines = log.takeNew();
    // One line for the whole event: the backend reports the move, and Prefs must not add a failure
    // or recovery line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("damaged"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("moved it to"), std::string::npos) << lines[0];
    ASSERT_EQ(brokenFiles(tmp.path()).size(), 1u);

    // The fresh store holds everything of the run, the values written before
    // the damage too, and later commits go on working.
    prefs.setInt("KeyVal", 2);
    prefs.commit();
    EXPECT_TRUE(log.takeNew().empty());
    Log log2;
    std::string message;
    // The first Prefs is still open; in WAL mode another connection can read what it has
    // committed.
    auto again = openPrefs(tmp.path(), &log2, &message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(again->getInt("GemsTotal"), 450);
    EXPECT_EQ(again->getString("InputName"), "Maya");
    EXPECT_EQ(again->getInt("KeyVal"), 2);
    ASSERT_EQ(again->looks().size(), 1u);
    EXPECT_EQ(again->looks()[0].id, lookId);
    EXPECT_EQ(again->looks()[0].items, std::vector<std::string>{"Dress3"});
}

TEST(SqlitePrefs, StoreDamagedAtTheFirstReadKeepsWhatWasRead) {
    TempDir tmp;
    const fs::path file = tmp.path() / "prefs.sqlite";
    {
        auto prefs = openPrefs(tmp.path(), nullptr);
        // Counting from 1000 gives the keys equal length, key1000 to key1399, so their text order
        // is also their number order.
        for (int i = 0; i < 400; ++i) prefs->setString("key" + std::to_string(1000 + i), std::string(100, 'x'));
        engine::Look look;
        look.mode = "Mode2";
        look.outcome = "loss";
        prefs->addLook(look);
        prefs->commit();
    }
    auto owner = std::make_unique<SqlitePrefsBackend>(file);
    SqlitePrefsBackend* backend = owner.get();
    // Opening has to succeed on the sound file; the damage comes afterwards, so it is met while
    // the rows are being loaded.
    ASSERT_EQ(backend->open(), SqlitePrefsBackend::OpenStatus::ok);
    // A leaf page in the middle of the table: the rows before it read.
    const int pages = int(fs::file_size(file) / 4096);
    ASSERT_GT(pages, 6);
    damagePageUnderneath(file, backend->handle(), pages / 2);
    Log log;
    backend->setLog(&log);
    auto prefs = std::make_unique<Prefs>(std::move(owner), &log);
    const size_t read = prefs->all().size();
    // Strictly between the two: some rows came before the bad page, and the rest were lost with
    // it.
    EXPECT_GT(read, 0u);
    EXPECT_LT(read, 400u);
    const auto lines = log.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved it to"), std::string::npos) << lines[0];
    EXPECT_EQ(brokenFiles(tmp.path()).size(), 1u);
    prefs->setInt("GemsTotal", 5);
    prefs->commit();
    EXPECT_FALSE(prefs->failing());
    prefs.reset();
    auto again = openPrefs(tmp.path(), nullptr);
    ASSERT_EQ(again->looks().size(), 1u); // its looks were read before it went
    EXPECT_EQ(again->looks()[0].mode, "Mode2");
    // The fresh store got the rows that could be read, plus GemsTotal, although just GemsTotal was
    // set in this run.
    EXPECT_EQ(again->all().size(), read + 1);
    EXPECT_EQ(again->getInt("GemsTotal"), 5);
    // The rows kept have to be whole; none may carry bytes from the damaged page.
    for (const auto& [key, value] : again->all())
        if (key != "GemsTotal") EXPECT_EQ(std::get<std::string>(value), std::string(100, 'x')) << key;
}

TEST(SqlitePrefs, AFailedCommitIsRetriedAboutOnceASecond) {
    TempDir tmp;
    double now = 10;
    // Counts the frames that end with an open connection. A failed commit closes it, so an open
    // one means that the store was tried again.
    int opens = 0;
    auto owner = std::make_unique<SqlitePrefsBackend>(tmp.path() / "prefs.sqlite", [&] { return now; });
    SqlitePrefsBackend* backend = owner.get();
    ASSERT_EQ(backend->open(), SqlitePrefsBackend::OpenStatus::ok);
    Log log;
    Prefs prefs(std::move(owner), &log);
    prefs.setInt("before", 1);
    prefs.commit();
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(backend->handle(), "PRAGMA page_count", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    // Allows no page beyond those in use, so the big text below cannot be written by this
    // connection.
    const std::string limit = "PRAGMA max_page_count=" + std::to_string(sqlite3_column_int(s, 0));
    sqlite3_finalize(s);
    ASSERT_EQ(sqlite3_exec(backend->handle(), limit.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    prefs.setString("big", std::string(200000, 'g'));
    prefs.commit();
    ASSERT_TRUE(prefs.failing());
    // Frames within the second do not reopen the store (a reopened connection
    // has no page limit, so a retry would succeed at once).
    for (int frame = 0; frame < 50; ++frame) {
        // Fifty frames of 1/60 second come to about 0.83 seconds, still short of the wait.
        now += 1.0 / 60;
        prefs.setInt("frame", frame);
        prefs.commit();
        if (backend->isOpen()) ++opens;
    }
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(prefs.failing());
    EXPECT_EQ(log.takeNew().size(), 1u);
    now += SqlitePrefsBackend::kRetrySeconds;
    prefs.commit();
    EXPECT_FALSE(prefs.failing());
    EXPECT_FALSE(prefs.hasPending());
}

TEST(SqlitePrefs, TheLastCommitAtExitSkipsTheRetryWait) {
    TempDir tmp;
    // This clock stands still, so the wait after the failed commit does not pass by itself.
    double now = 10;
    {
        auto owner = std::make_unique<SqlitePrefsBackend>(tmp.path() / "prefs.sqlite", [&] { return now; });
        SqlitePrefsBackend* backend = owner.get();
        ASSERT_EQ(backend->open(), SqlitePrefsBackend::OpenStatus::ok);
        Prefs prefs(std::move(owner), nullptr);
        prefs.setInt("before", 1);
        prefs.commit();
        // SQLite does not lower the limit below the present size, so 1 means no room to grow.
        ASSERT_EQ(sqlite3_exec(backend->handle(), "PRAGMA max_page_count=1", nullptr, nullptr, nullptr), SQLITE_OK);
        prefs.setString("big", std::string(200000, 'g'));
        prefs.commit();
        ASSERT_TRUE(prefs.failing());
        // Set but not committed: the destructor at the end of the block has to try the store at
        // once, though no time has passed.
        prefs.setInt("GemsTotal", 77); // the disk has room again as the game ends
    }
    auto again = openPrefs(tmp.path(), nullptr);
    EXPECT_EQ(again->getInt("GemsTotal"), 77);
    // The text that failed earlier was still pending, so the last commit wrote it along with
    // GemsTotal.
    EXPECT_EQ(again->getString("big").size(), 200000u);
}

TEST(SqlitePrefs, IntegerRowsHoldingSomethingElseAreReportedByKey) {
    struct Case {
        const char* row;      // VALUES of an INSERT into prefs
        const char* key;
        std::optional<int32_t> reads; // nullopt: read as missing
        const char* logged;   // what the line names, or "" for no line
    };
    // A column declared INTEGER in SQLite prefers integers but does not insist on them. The text
    // '12' is stored as the number 12 and needs no report, '99999999999' becomes a number too
    // large and is clamped, while 'twelve', 2.5 and the blob stay what they are and have to be
    // refused when read.
    const Case cases[] = {
        {"('GemsTotal', 0, '12', NULL)", "GemsTotal", 12, ""},
        {"('GemsTotal', 0, '-40', NULL)", "GemsTotal", -40, ""},
        {"('GemsTotal', 0, '99999999999', NULL)", "GemsTotal", INT32_MAX, "out of range"},
        {"('GemsTotal', 0, NULL, NULL)", "GemsTotal", std::nullopt, "NULL"},
        {"('GemsTotal', 0, 'twelve', NULL)", "GemsTotal", std::nullopt, "\"twelve\""},
        {"('GemsTotal', 0, '12abc', NULL)", "GemsTotal", std::nullopt, "\"12abc\""},
        {"('GemsTotal', 0, 2.5, NULL)", "GemsTotal", std::nullopt, "2.5"},
        {"('GemsTotal', 0, x'0102', NULL)", "GemsTotal", std::nullopt, "blob"},
        {"('Day', 7, 3, NULL)", "Day", std::nullopt, "unknown type (7)"},
        {"('Day', 'int', 3, NULL)", "Day", std::nullopt, "unknown type (the text \"int\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TempDir tmp;
        // Opening once creates the table that the raw INSERT below needs.
        openPrefs(tmp.path(), nullptr).reset();
        // The odd row and a good one go in with one INSERT, so each case also shows that a bad row
        // does not stop the others from loading.
        rawSql(tmp.path() / "prefs.sqlite", std::string("INSERT INTO prefs VALUES") + c.row +
                                                 ", ('Fine', 0, 5, NULL);");
        Log log;
        auto prefs = openPrefs(tmp.path(), &log);
        EXPECT_EQ(prefs->getInt("Fine"), 5);
        // A refused row is not loaded at all, so its key is absent rather than present with the
        // value 0.
        EXPECT_EQ(prefs->hasKey(c.key), c.reads.has_value());
        EXPECT_EQ(prefs->getInt(c.key), c.reads.value_or(0));
        const auto lines = log.takeNew();
        if (*c.logged == 0) {
            // The streamed lines[0] is evaluated just when the check fails, and then there is a
            // line to show.
            EXPECT_TRUE(lines.empty()) << lines[0];
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("\"") + c.key + "\""), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
    }
}

// ---- data directory ----

struct EnvGuard {
    std::string name;
    // Empty when the variable was not set, which differs from set to "". The destructor needs this
    // to choose between restoring and unsetting.
    std::optional<std::string> old;
    explicit EnvGuard(std::string n) : name(std::move(n)) {
        // Copied into a string, because the memory that getenv returns may change once the
        // variable is set again.
        if (const char* v = std::getenv(name.c_str())) old = v;
    }
    ~EnvGuard() {
        if (old)
            ::setenv(name.c_str(), old->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
};

TEST(SqlitePrefsDataDir, FollowsXdgDataHome) {
    // Both guards come before the first setenv, so the values they keep are those of the test run
    // itself. They are put back even if a check fails.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(engine::defaultDataDir(), fs::path("/data/xdg/runway-duel"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as unset, so the path is built from HOME.
    EXPECT_EQ(engine::defaultDataDir(), fs::path("/home/player/.local/share/runway-duel"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::defaultDataDir(), fs::path("/home/player/.local/share/runway-duel"));
    ::setenv("XDG_DATA_HOME", "relative/path", 1); // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(engine::defaultDataDir(), fs::path("/home/player/.local/share/runway-duel"));
}

TEST(SqlitePrefsDataDir, OptionWins) {
    EnvGuard xdg("XDG_DATA_HOME");
    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    // A given directory is used as it stands, without the runway-duel folder that the default path
    // ends in.
    EXPECT_EQ(engine::resolveDataDir("/tmp/mine"), fs::path("/tmp/mine"));
    // An empty option means none was given, so the environment decides.
    EXPECT_EQ(engine::resolveDataDir(""), fs::path("/data/xdg/runway-duel"));
}

} // namespace sqlite_backend_test
