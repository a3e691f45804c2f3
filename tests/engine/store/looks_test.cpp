// The kept looks: their table in the store, their pictures in the looks
// folder, and the rule that a look is kept whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "engine/services/log.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/sqlite_backend.hpp"
#include "engine/store/store_test_util.hpp"

namespace looks_test {

namespace fs = std::filesystem;
using engine::Look;
using engine::LookFolder;
using engine::MemoryPrefsBackend;
using engine::Prefs;
using store_test::TempDir;

// Outcome and gems follow from the totals: 25 to 20 is a win with 550 gems, 20 to 20 a draw with
// none. The item names carry quotes, a comma and a non-ASCII letter, so comparing a reloaded look
// also tests how the list is stored.
Look sample(std::string mode, int player, int rival) {
    Look l;
    l.takenAt = "2026-12-30 10:00:00";
    l.mode = std::move(mode);
    l.items = {"Dress_03", "Lipstick \"Rose\"", "Bangles, gold", "Ohrring ü"};
    l.playerTotal = player;
    l.rivalTotal = rival;
    l.outcome = player > rival ? "win" : player < rival ? "loss" : "draw";
    l.gems = player > rival ? 550 : 0;
    return l;
}

/// A temporary picture in `folder` holding `bytes`.
fs::path tempPicture(LookFolder& folder, const std::string& bytes = "png bytes") {
    auto temp = folder.newTempFile();
    EXPECT_TRUE(temp);
    std::string error;
    EXPECT_TRUE(LookFolder::writeFile(*temp, std::vector<uint8_t>(bytes.begin(), bytes.end()), &error)) << error;
    return *temp;
}

std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) out.insert(e.path().filename().string());
    return out;
}

// A picture name is look-, digits and .png, in lower case and with nothing around it. The long
// number is digits too, but far beyond a 64-bit id. pathOf must agree with isPictureName, because
// it turns stored names into paths.
TEST(LookFolder, OnlyItsOwnPictureNamesHavePaths) {
    LookFolder folder("/data/looks");
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"look-1.png", true},      {"look-000123.png", true}, {"look-.png", false},
        {"look-12a.png", false},   {"look-1.png.part", false}, {"../prefs.sqlite", false},
        {"look-1/../../x.png", false}, {"/etc/passwd", false}, {"", false},
        {"look-1.PNG", false},     {".look-1-2.part", false}, {"look-99999999999999999999999999999999.png", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LookFolder::isPictureName(c.name), c.ok) << c.name;
        EXPECT_EQ(folder.pathOf(c.name).has_value(), c.ok) << c.name;
    }
    EXPECT_EQ(*folder.pathOf("look-7.png"), fs::path("/data/looks/look-7.png"));
    EXPECT_FALSE(LookFolder().pathOf("look-7.png")) << "no folder, no paths";
}

// Two files go: the temporary one and look-1.png, which no look in the list names. look-2.png is
// named by kept, and the other two do not have the form of a picture name, so sweep leaves them
// alone.
TEST(LookFolder, SweepRemovesTemporariesAndPicturesWithoutFactsOnly) {
    TempDir tmp;
    LookFolder folder(tmp.path() / "looks");
    tempPicture(folder);
    for (const char* name : {"look-1.png", "look-2.png", "notes.txt", "look-x.png"})
        std::ofstream(tmp.path() / "looks" / name) << "x";
    Look kept;
    kept.picture = "look-2.png";
    EXPECT_EQ(folder.sweep({kept}), 2);
    EXPECT_EQ(filesIn(tmp.path() / "looks"), (std::set<std::string>{"look-2.png", "notes.txt", "look-x.png"}));
}

TEST(LookFolder, UnwritableFolderIsSaidOnce) {
    TempDir tmp;
    // A plain file under that name keeps the folder from being created, even for root, whom
    // permission bits would not stop.
    std::ofstream(tmp.path() / "looks") << "a file where the folder should be";
    engine::Log log;
    LookFolder folder(tmp.path() / "looks", &log);
    EXPECT_FALSE(folder.newTempFile());
    EXPECT_FALSE(folder.newTempFile());
    int lines = 0;
    for (const auto& line : log.all()) lines += line.find("looks: cannot keep pictures") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(folder.failureReported());
}

TEST(PrefsLooks, LooksCommitWithTheFrameKeysAndPicturesGetTheirNames) {
    TempDir tmp;
    auto backend = std::make_unique<MemoryPrefsBackend>();
    // Prefs takes over the backend; this pointer looks into it and holds good as long as prefs
    // lives.
    MemoryPrefsBackend* mem = backend.get();
    LookFolder folder(tmp.path() / "looks");
    Prefs prefs(std::move(backend));
    prefs.setLookFolder(&folder);

    const fs::path temp = tempPicture(folder);
    prefs.setInt("RecordPlayed", 1);
    // The look gets its id and picture name at once, while the file keeps its temporary name until
    // the commit.
    const int64_t a = prefs.addLook(sample("Mode2", 25, 20), temp);
    const int64_t b = prefs.addLook(sample("Mode4", 18, 24));
    EXPECT_EQ(b, a + 1);
    ASSERT_EQ(prefs.looks().size(), 2u);
    EXPECT_EQ(prefs.look(a)->picture, "look-" + std::to_string(a) + ".png");
    EXPECT_EQ(prefs.look(b)->picture, "") << "no picture given, none named";
    EXPECT_TRUE(fs::exists(temp)) << "the rename waits for the commit";
    EXPECT_TRUE(mem->storedLooks.empty());

    prefs.commit();
    EXPECT_EQ(mem->writeCalls, 1) << "keys and looks in one write";
    ASSERT_EQ(mem->storedLooks.size(), 2u);
    EXPECT_EQ(mem->storedLooks[0], *prefs.look(a));
    EXPECT_EQ(std::get<int32_t>(mem->stored.at("RecordPlayed")), 1);
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_TRUE(fs::exists(tmp.path() / "looks" / prefs.look(a)->picture));
    EXPECT_FALSE(prefs.hasPending());
}

// While writes fail, the new look and the removal both wait in memory and the store still holds
// the old look alone. The next commit that succeeds carries out both.
TEST(PrefsLooks, FailingWritesKeepLooksPendingAndRemovalsWaitForTheCommit) {
    TempDir tmp;
    auto backend = std::make_unique<MemoryPrefsBackend>();
    MemoryPrefsBackend* mem = backend.get();
    LookFolder folder(tmp.path() / "looks");
    Prefs prefs(std::move(backend));
    prefs.setLookFolder(&folder);
    const int64_t a = prefs.addLook(sample("Mode1", 26, 21), tempPicture(folder));
    prefs.commit();
    // Worked out now, because look a cannot be asked for its picture once it is removed.
    const fs::path pictureA = tmp.path() / "looks" / prefs.look(a)->picture;

    mem->failWrites(true);
    const int64_t b = prefs.addLook(sample("Mode1", 20, 20), tempPicture(folder));
    EXPECT_TRUE(prefs.removeLook(a));
    prefs.commit();
    // Deleting the picture now would leave the stored row pointing at nothing if the game ended
    // here.
    EXPECT_TRUE(fs::exists(pictureA)) << "a removal not yet committed keeps its picture";
    ASSERT_EQ(mem->storedLooks.size(), 1u);
    EXPECT_EQ(mem->storedLooks[0].id, a);

    mem->failWrites(false);
    prefs.commit();
    ASSERT_EQ(mem->storedLooks.size(), 1u);
    EXPECT_EQ(mem->storedLooks[0].id, b);
    EXPECT_FALSE(fs::exists(pictureA));
    EXPECT_TRUE(fs::exists(tmp.path() / "looks" / prefs.look(b)->picture));
    EXPECT_FALSE(prefs.removeLook(a)) << "already gone";
}

// Adding and removing cancel out before the commit: no write is made, and the temporary picture is
// deleted too.
TEST(PrefsLooks, RemovingAnUncommittedLookLeavesNothingBehind) {
    TempDir tmp;
    auto backend = std::make_unique<MemoryPrefsBackend>();
    MemoryPrefsBackend* mem = backend.get();
    LookFolder folder(tmp.path() / "looks");
    Prefs prefs(std::move(backend));
    prefs.setLookFolder(&folder);
    const int64_t a = prefs.addLook(sample("Mode5", 22, 23), tempPicture(folder));
    EXPECT_TRUE(prefs.removeLook(a));
    prefs.commit();
    EXPECT_TRUE(mem->storedLooks.empty());
    EXPECT_EQ(mem->writeCalls, 0) << "nothing to write";
    EXPECT_TRUE(filesIn(tmp.path() / "looks").empty());
}

// A failed rename costs the picture, not the look. The name is emptied in the store and in memory
// alike, so neither points at a file that is not there.
TEST(PrefsLooks, APictureThatCannotBeRenamedLeavesTheFactsWithoutOne) {
    TempDir tmp;
    auto backend = std::make_unique<MemoryPrefsBackend>();
    MemoryPrefsBackend* mem = backend.get();
    engine::Log log;
    LookFolder folder(tmp.path() / "looks", &log);
    Prefs prefs(std::move(backend));
    prefs.setLookFolder(&folder);
    const fs::path temp = tempPicture(folder);
    fs::remove(temp); // gone before the commit (a full disk, a hand in the folder)
    const int64_t a = prefs.addLook(sample("Mode3", 27, 19), temp);
    prefs.commit();
    ASSERT_EQ(mem->storedLooks.size(), 1u);
    EXPECT_EQ(mem->storedLooks[0].picture, "");
    EXPECT_EQ(prefs.look(a)->picture, "");
    EXPECT_TRUE(folder.failureReported());
}

TEST(SqliteLooks, LooksSurviveAReopenWithTheirFacts) {
    TempDir tmp;
    LookFolder folder(tmp.path() / "looks");
    Look wanted;
    {
        Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
        prefs.setLookFolder(&folder);
        // The first look in a new store gets id 1, which the removeLook(1) below relies on.
        prefs.addLook(sample("Mode1", 24, 24));
        const int64_t id = prefs.addLook(sample("Mode4", 26, 21), tempPicture(folder));
        prefs.commit();
        wanted = *prefs.look(id);
        // No commit follows; the destructor at the end of the block has to save the removal.
        prefs.removeLook(1);
    }
    Prefs again(engine::openSqlitePrefs(tmp.path(), nullptr));
    ASSERT_EQ(again.looks().size(), 1u);
    EXPECT_EQ(again.looks()[0], wanted);
    // New ids go on from the highest stored one: id 2 is left, so the next is 3.
    EXPECT_EQ(again.addLook(sample("Mode2", 1, 2)), wanted.id + 1);
}

TEST(SqliteLooks, AnOlderStoreGetsTheTableAndKeepsItsKeys) {
    TempDir tmp;
    {
        Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
        prefs.setInt("GemsTotal", 1200);
    }
    const fs::path file = tmp.path() / "prefs.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Dropping the table gives a store from before looks were kept. Opening it must add the table
    // without a message and without touching the keys.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE looks", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    std::string message;
    Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr, &message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(prefs.getInt("GemsTotal"), 1200);
    EXPECT_TRUE(prefs.looks().empty());
    prefs.addLook(sample("Mode1", 20, 19));
    prefs.commit();
    EXPECT_FALSE(prefs.failing());
    Prefs again(engine::openSqlitePrefs(tmp.path(), nullptr));
    EXPECT_EQ(again.looks().size(), 1u);
}

TEST(SqliteLooks, BadRowsAndBadTablesAreReportedNotCrashed) {
    TempDir tmp;
    {
        Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
        prefs.addLook(sample("Mode1", 20, 19));
        prefs.addLook(sample("Mode2", 19, 20));
    }
    const fs::path file = tmp.path() / "prefs.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Damages row 1 twice: its item list no longer parses, and its picture name leads out of the
    // folder. The row must still load, with an empty list, and row 2 must be unharmed.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE looks SET items='{not json', picture='../../etc/passwd' WHERE id=1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        engine::Log log;
        Prefs prefs(engine::openSqlitePrefs(tmp.path(), &log), &log);
        ASSERT_EQ(prefs.looks().size(), 2u);
        EXPECT_TRUE(prefs.looks()[0].items.empty());
        EXPECT_EQ(prefs.looks()[1].items.size(), 4u);
        EXPECT_FALSE(LookFolder(tmp.path() / "looks").pathOf(prefs.looks()[0].picture)) << "a stored name cannot leave the folder";
        bool said = false;
        for (const auto& line : log.all()) said |= line.find("items of look 1") != std::string::npos;
        EXPECT_TRUE(said);
    }
    // A looks table of another shape is not our store: moved aside like any other.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A missing table is added, but one with other columns cannot be used; the message names the
    // table and the store starts out empty.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE looks; CREATE TABLE looks(a, b)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    std::string message;
    Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr, &message));
    EXPECT_NE(message.find("table looks has columns"), std::string::npos) << message;
    EXPECT_TRUE(prefs.looks().empty());
}

TEST(SqliteLooks, AFullDiskLosesNoCommittedLook) {
    TempDir tmp;
    auto backend = std::make_unique<engine::SqlitePrefsBackend>(tmp.path() / "prefs.sqlite");
    ASSERT_EQ(backend->open(), engine::SqlitePrefsBackend::OpenStatus::ok);
    engine::SqlitePrefsBackend* sql = backend.get();
    Prefs prefs(std::move(backend));
    prefs.addLook(sample("Mode1", 20, 19));
    prefs.commit();
    // SQLite does not lower this limit below the pages in use, so the file just cannot grow any
    // more. The setting belongs to this connection.
    ASSERT_EQ(sqlite3_exec(sql->handle(), "PRAGMA max_page_count=1", nullptr, nullptr, nullptr), SQLITE_OK);
    Look big = sample("Mode2", 30, 10);
    // 2000 items of 100 characters are 200000 bytes, more than free space in the existing pages
    // can take.
    big.items.assign(2000, std::string(100, 'x'));
    prefs.addLook(big);
    prefs.commit();
    EXPECT_TRUE(prefs.failing());
    // A fresh connection shows what the file holds; the failed look must not be there, not even in
    // part.
    Prefs again(engine::openSqlitePrefs(tmp.path(), nullptr));
    ASSERT_EQ(again.looks().size(), 1u);
    EXPECT_EQ(again.looks()[0].mode, "Mode1");
}

/// The child: look after look, a picture under a temporary name, then its
/// facts with the frame's key, then the commit; it says when one is in.
[[noreturn]] void keepLooksForever(const fs::path& dir, int ready) {
    LookFolder folder(dir / "looks");
    Prefs prefs(engine::openSqlitePrefs(dir, nullptr));
    prefs.setLookFolder(&folder);
    // The parent compares file sizes with these 64 KiB to find a half-written picture.
    const std::vector<uint8_t> bytes(64 * 1024, 0x5a);
    for (int32_t n = prefs.getInt("kept") + 1;; ++n) {
        auto temp = folder.newTempFile();
        // Ending by itself makes the parent's checks fail, so a broken writer is not taken for a
        // killed one.
        if (!temp || !LookFolder::writeFile(*temp, bytes, nullptr)) ::_exit(4);
        prefs.addLook(sample("Mode1", n, 0), *temp);
        prefs.setInt("kept", n);
        // The sixth look pushes out the oldest, so kills also fall on commits that delete a
        // picture.
        if (prefs.looks().size() > 5) prefs.removeLook(prefs.looks().front().id);
        prefs.commit();
        if (ready >= 0) {
            const char byte = 1;
            (void)!::write(ready, &byte, 1);
            ::close(ready);
            ready = -1;
        }
    }
}

// A kill may leave a picture without facts, which the next start sweeps away. Facts without a
// picture could not be mended, so a picture must have its final name before its row is committed.
TEST(SqliteLooks, AKillBetweenPictureAndFactsLeavesNeitherOrBoth) {
    TempDir tmp;
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> delayUs(1000, 25000);
    int32_t last = 0;
    for (int kill = 0; kill < 25; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            keepLooksForever(tmp.path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        // Waits for the first commit; a child that died before it would close the pipe and make
        // this read return 0.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));

        // What the next start does: read the looks, sweep the folder.
        LookFolder folder(tmp.path() / "looks");
        Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
        // The sweep needs the looks as stored, so prefs is opened first. Afterwards the folder
        // must hold exactly the named pictures.
        folder.sweep(prefs.looks());
        std::set<std::string> named;
        for (const Look& l : prefs.looks()) {
            ASSERT_FALSE(l.picture.empty()) << "after kill " << kill;
            ASSERT_TRUE(fs::exists(tmp.path() / "looks" / l.picture)) << "facts without their picture after kill " << kill;
            ASSERT_EQ(fs::file_size(tmp.path() / "looks" / l.picture), 64u * 1024) << "a torn picture after kill " << kill;
            named.insert(l.picture);
        }
        EXPECT_EQ(filesIn(tmp.path() / "looks"), named) << "a picture without facts after kill " << kill;
        ASSERT_FALSE(prefs.looks().empty());
        // The writer gives both the same n, so a difference would mean the look and the key came
        // from separate commits.
        EXPECT_EQ(prefs.looks().back().playerTotal, prefs.getInt("kept")) << "facts and keys in one commit";
        ASSERT_GE(prefs.getInt("kept"), last);
        last = prefs.getInt("kept");
    }
}

} // namespace looks_test
