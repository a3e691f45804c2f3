/*
 * Checks the key-value preference store against an in-memory backend, so no disk is involved. A
 * set call changes the value held by Prefs at once and marks the key pending; commit() hands the
 * pending keys to the backend in one call, and a failed call leaves them pending for the next
 * commit. The tests look at both ends: reads through Prefs, and the backend's stored map, call
 * counter and failure switch, along with the lines taken from the log. Prefs owns its backend, so
 * a raw pointer kept to inspect it is good only while that Prefs lives.
 */
#include "engine/store/prefs.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "engine/services/log.hpp"

namespace prefs_test {

using engine::Log;
using engine::MemoryPrefsBackend;
using engine::Prefs;
using engine::PrefValue;

// Members are destroyed in reverse order, so prefs goes before log. That order matters because
// prefs holds a pointer to log and still commits pending changes in its destructor.
struct Fixture {
    Log log;
    MemoryPrefsBackend* backend = nullptr;
    std::unique_ptr<Prefs> prefs;
    explicit Fixture(std::map<std::string, PrefValue, std::less<>> stored = {}) {
        auto b = std::make_unique<MemoryPrefsBackend>();
        // The values are in place before Prefs is built on the backend, so its first read already
        // finds them.
        b->stored = std::move(stored);
        // Taken before the move below, after which b is null.
        backend = b.get();
        prefs = std::make_unique<Prefs>(std::move(b), &log);
    }
};

TEST(PrefsStore, MissingKeysReadZeroAndEmpty) {
    Fixture f;
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), 0);
    EXPECT_EQ(f.prefs->getString("InputName"), "");
    EXPECT_FALSE(f.prefs->hasKey("SavedDate"));
}

TEST(PrefsStore, WriteIsSeenByLaterReads) {
    Fixture f;
    f.prefs->setInt("GemsTotal", 547);
    f.prefs->setString("RandomCharIcon", "icon_7");
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), 547);
    EXPECT_EQ(f.prefs->getString("RandomCharIcon"), "icon_7");
    EXPECT_TRUE(f.prefs->hasKey("GemsTotal"));
    // Both ends of the 32-bit range are ordinary values, so neither can serve as a marker for a
    // missing key.
    f.prefs->setInt("GemsTotal", INT32_MIN);
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), INT32_MIN);
    f.prefs->setInt("GemsTotal", INT32_MAX);
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), INT32_MAX);
}

// A read of the wrong type gives the same 0 or "" as an absent key, so hasKey() is what tells the
// two apart.
TEST(PrefsStore, OtherTypeReadsAsMissing) {
    Fixture f;
    f.prefs->setString("SoundState", "on");
    f.prefs->setInt("Day", 3);
    EXPECT_EQ(f.prefs->getInt("SoundState"), 0);
    EXPECT_EQ(f.prefs->getString("Day"), "");
    // The key is there all the same.
    EXPECT_TRUE(f.prefs->hasKey("SoundState"));
    EXPECT_TRUE(f.prefs->hasKey("Day"));
    // A write of the other type replaces the value and its type.
    f.prefs->setInt("SoundState", 1);
    EXPECT_EQ(f.prefs->getInt("SoundState"), 1);
    EXPECT_EQ(f.prefs->getString("SoundState"), "");
}

// The whole text has to be a decimal number that fits 32 bits. "2147483647" reads as INT32_MAX,
// while one more, "2147483648", reads 0 rather than being clamped; "12abc" and " 12" read 0 rather
// than 12.
TEST(PrefsStore, ATextUnderAnIntegerKeyReadsAsItsNumberOrIsReportedOnce) {
    struct Case {
        const char* text;
        int32_t reads;
        bool reported;
    };
    const Case cases[] = {
        {"12", 12, false},          {"-7", -7, false},   {"2147483647", INT32_MAX, false},
        {"2147483648", 0, true},    {"12abc", 0, true},  {" 12", 0, true},
        {"", 0, true},              {"1.5", 0, true},    {"on", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // A new store and log per case, so that a key already reported in one case cannot silence
        // the next.
        Fixture f({{"GemsTotal", PrefValue(std::string(c.text))}});
        EXPECT_EQ(f.prefs->getInt("GemsTotal"), c.reads);
        EXPECT_EQ(f.prefs->getInt("GemsTotal"), c.reads); // read again: no second line
        const auto lines = f.log.takeNew();
        ASSERT_EQ(lines.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(lines[0].find("\"GemsTotal\""), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find(std::string("\"") + c.text + "\""), std::string::npos) << lines[0];
        }
    }
    // A payment on top of "12" counts from 12.
    Fixture f({{"GemsTotal", PrefValue(std::string("12"))}});
    // Reads 12 from the text, adds 100 and stores the integer 112. The comparison below covers the
    // type too, so a stored text "112" would fail it.
    f.prefs->setInt("GemsTotal", f.prefs->getInt("GemsTotal") + 100);
    f.prefs->commit();
    EXPECT_EQ(f.backend->stored.at("GemsTotal"), PrefValue(int32_t{112}));
}

TEST(PrefsStore, ABackendThatStartedAfreshGetsEverythingAgain) {
    // A backend that, once armed, loses its contents during one write and then works normally
    // through the base class.
    struct AfreshOnce : MemoryPrefsBackend {
        bool afresh = false;
        bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& changes) override {
            if (armed) {
                armed = false;
                stored.clear(); // the damaged store went; this one is empty
                afresh = true;
                ++writeCalls;
                // The write reports failure although the store is usable again. The flag set above
                // tells this case from a plain failure, so that commit() can send everything
                // instead of waiting for a retry.
                return false;
            }
            return MemoryPrefsBackend::write(changes);
        }
        // Reading the flag also clears it, so one loss leads to one full rewrite.
        bool takeStartedAfresh() override { return std::exchange(afresh, false); }
        bool armed = false;
    };
    auto owner = std::make_unique<AfreshOnce>();
    AfreshOnce* b = owner.get();
    b->stored = {{"GemsTotal", PrefValue(int32_t{300})}, {"InputName", PrefValue(std::string("Maya"))}};
    Log log;
    Prefs prefs(std::move(owner), &log);
    // Armed after Prefs is built on the two stored values: the coming write empties stored, so the
    // values can come back only from the memory of Prefs.
    b->armed = true;
    prefs.setInt("KeyVal", 1);
    prefs.commit();
    EXPECT_FALSE(prefs.failing());
    EXPECT_FALSE(prefs.hasPending());
    // Two loaded values plus KeyVal. Sending just the pending change again would leave one.
    EXPECT_EQ(b->stored.size(), 3u);
    EXPECT_EQ(b->stored.at("GemsTotal"), PrefValue(int32_t{300}));
    EXPECT_EQ(b->stored.at("KeyVal"), PrefValue(int32_t{1}));
    EXPECT_TRUE(log.takeNew().empty()); // the backend says what happened, once
}

TEST(PrefsStore, KeysAreComparedExactly) {
    Fixture f;
    f.prefs->setInt("Mode1Dress3", 1);
    EXPECT_EQ(f.prefs->getInt("mode1dress3"), 0);
    EXPECT_EQ(f.prefs->getInt("Mode1Dress3 "), 0);
    EXPECT_EQ(f.prefs->getInt("Mode2Dress3"), 0);
    // The four unlock families of one item are four keys.
    f.prefs->setInt("Mode1Dress3_buy", 1);
    EXPECT_FALSE(f.prefs->hasKey("Dress3_buyMode1"));
    EXPECT_FALSE(f.prefs->hasKey("Dress3Mode1"));
}

TEST(PrefsStore, LoadsWhatTheBackendHolds) {
    Fixture f({{"GemsTotal", PrefValue(1200)}, {"UserIcon", PrefValue(std::string("avatar_2"))}});
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), 1200);
    EXPECT_EQ(f.prefs->getString("UserIcon"), "avatar_2");
    // Loaded values are not pending; otherwise a start without changes would rewrite the store.
    EXPECT_FALSE(f.prefs->hasPending());
}

TEST(PrefsStore, CommitWritesAFramesChangesInOneCall) {
    Fixture f;
    f.prefs->setInt("a", 1);
    f.prefs->setInt("b", 2);
    f.prefs->setString("c", "three");
    f.prefs->setInt("a", 4); // the last write of the frame wins
    // Pending changes are counted by key, not by call: four calls touched a, b and c.
    EXPECT_EQ(f.prefs->pendingCount(), 3u);
    EXPECT_TRUE(f.backend->stored.empty());
    f.prefs->commit();
    EXPECT_EQ(f.backend->writeCalls, 1);
    EXPECT_FALSE(f.prefs->hasPending());
    EXPECT_EQ(std::get<int32_t>(f.backend->stored.at("a")), 4);
    EXPECT_EQ(std::get<int32_t>(f.backend->stored.at("b")), 2);
    EXPECT_EQ(std::get<std::string>(f.backend->stored.at("c")), "three");
    // Nothing changed: no write at all.
    f.prefs->commit();
    EXPECT_EQ(f.backend->writeCalls, 1);
}

TEST(PrefsStore, WritingTheSameValueChangesNothing) {
    Fixture f({{"GemsTotal", PrefValue(5)}});
    f.prefs->setInt("GemsTotal", 5);
    // getString() gives "" before and after this, yet the key goes from absent to present, which
    // is a change to store.
    f.prefs->setString("x", "");
    EXPECT_EQ(f.prefs->pendingCount(), 1u); // only "x", which was missing
    f.prefs->commit();
    f.prefs->setString("x", "");
    EXPECT_FALSE(f.prefs->hasPending());
}

TEST(PrefsStore, DeleteKeyRemovesItEverywhere) {
    Fixture f({{"Day", PrefValue(4)}});
    f.prefs->deleteKey("Day");
    // Deleting an absent key leaves nothing to write, hence the count of 1 below.
    f.prefs->deleteKey("NeverThere");
    EXPECT_FALSE(f.prefs->hasKey("Day"));
    EXPECT_EQ(f.prefs->getInt("Day"), 0);
    EXPECT_EQ(f.prefs->pendingCount(), 1u);
    f.prefs->commit();
    EXPECT_EQ(f.backend->stored.count("Day"), 0u);
}

TEST(PrefsStore, FailingBackendKeepsChangesLogsOnceAndRetries) {
    Fixture f;
    f.backend->failWrites(true);
    f.prefs->setInt("GemsTotal", 10);
    for (int frame = 0; frame < 30; ++frame) {
        // A new value per round keeps the store changing while GemsTotal stays pending from before
        // the loop.
        f.prefs->setInt("frame", frame);
        f.prefs->commit();
    }
    EXPECT_TRUE(f.prefs->failing());
    EXPECT_EQ(f.backend->writeCalls, 30); // retried every frame
    EXPECT_TRUE(f.backend->stored.empty());
    auto lines = f.log.takeNew();
    ASSERT_EQ(lines.size(), 1u); // one line, not one per frame
    EXPECT_NE(lines[0].find("cannot write the preference store"), std::string::npos);
    EXPECT_NE(lines[0].find("simulated write failure"), std::string::npos);
    // Memory is intact.
    EXPECT_EQ(f.prefs->getInt("GemsTotal"), 10);
    EXPECT_EQ(f.prefs->getInt("frame"), 29);

    f.backend->failWrites(false);
    // Nothing is set before this commit; what the failed ones left pending is enough to write 10
    // and 29.
    f.prefs->commit();
    EXPECT_FALSE(f.prefs->failing());
    EXPECT_FALSE(f.prefs->hasPending());
    EXPECT_EQ(std::get<int32_t>(f.backend->stored.at("GemsTotal")), 10);
    EXPECT_EQ(std::get<int32_t>(f.backend->stored.at("frame")), 29);
    lines = f.log.takeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("can be written again"), std::string::npos);

    // A second failure period is reported again, once.
    f.backend->failWrites(true);
    // Needed to reach the backend at all, since a commit with nothing pending makes no call that
    // could fail.
    f.prefs->setInt("x", 1);
    f.prefs->commit();
    f.prefs->commit();
    EXPECT_EQ(f.log.takeNew().size(), 1u);
}

// The browser copies the store out after each frame that wrote: only commits
// that reached the backend count, not empty ones, failed ones or a memory store.
TEST(PrefsStore, WritesCountsOnlyCommitsThatReachedTheBackend) {
    Fixture f;
    f.prefs->commit(); // nothing pending
    EXPECT_EQ(f.prefs->writes(), 0u);
    f.prefs->setInt("GemsTotal", 10);
    f.prefs->commit();
    EXPECT_EQ(f.prefs->writes(), 1u);
    f.backend->failWrites(true);
    f.prefs->setInt("GemsTotal", 20);
    f.prefs->commit();
    f.prefs->commit();
    EXPECT_EQ(f.prefs->writes(), 1u);
    f.backend->failWrites(false);
    f.prefs->commit(); // the retry writes
    EXPECT_EQ(f.prefs->writes(), 2u);

    // Built without a backend, so its commit has nowhere to write and is not counted.
    Prefs memory;
    memory.setInt("GemsTotal", 1);
    memory.commit();
    EXPECT_EQ(memory.writes(), 0u);
}

TEST(PrefsStore, MemoryOnlyStoreWorks) {
    Prefs prefs;
    prefs.setInt("a", 3);
    prefs.commit();
    // With no backend, commit() still empties the pending set; the value stays readable.
    EXPECT_FALSE(prefs.hasPending());
    EXPECT_EQ(prefs.getInt("a"), 3);
}

TEST(PrefsStore, DestructorCommitsPendingChanges) {
    std::map<std::string, PrefValue, std::less<>> seen;
    {
        // Keep the backend alive past the Prefs by copying what it stored.
        struct Spy : MemoryPrefsBackend {
            // Has to be set before the first write, which dereferences it. It points at a map
            // outside the block, because the spy dies with its Prefs.
            std::map<std::string, PrefValue, std::less<>>* out;
            bool write(const std::map<std::string, std::optional<PrefValue>, std::less<>>& c) override {
                bool ok = MemoryPrefsBackend::write(c);
                *out = stored;
                return ok;
            }
        };
        auto spy = std::make_unique<Spy>();
        spy->out = &seen;
        Prefs prefs(std::move(spy));
        // There is no commit() here: the end of the block destroys prefs, and that has to write
        // the value.
        prefs.setInt("KeyVal", 2);
    }
    ASSERT_EQ(seen.count("KeyVal"), 1u);
    EXPECT_EQ(std::get<int32_t>(seen.at("KeyVal")), 2);
}

} // namespace prefs_test
