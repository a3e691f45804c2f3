/*
 * Checks Signal and its two handles: Connection, which disconnects when told to, and
 * ScopedConnection, which also does so when destroyed. A signal calls its slots in connect order,
 * and the cases cover slot lists that change during an emit and handles that outlive their signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/signal.hpp"

namespace enginetest {
namespace {

TEST(Signal, SlotsRunInConnectOrderUntilDisconnected) {
    engine::Signal<int, const std::string&> sig;
    std::vector<std::string> got;
    auto a = sig.connect([&](int n, const std::string& s) { got.push_back("a" + std::to_string(n) + s); });
    auto b = sig.connect([&](int n, const std::string& s) { got.push_back("b" + std::to_string(n) + s); });
    sig.emit(1, "x");
    a.disconnect();
    a.disconnect(); // twice is harmless
    sig(2, "y");
    EXPECT_EQ(got, (std::vector<std::string>{"a1x", "b1x", "b2y"}));
    EXPECT_FALSE(a.connected());
    EXPECT_TRUE(b.connected());
    EXPECT_EQ(sig.connectionCount(), 1u);
}

TEST(Signal, ScopedConnectionDisconnectsWhenItGoes) {
    engine::Signal<> sig;
    int calls = 0;
    {
        engine::ScopedConnection c = sig.connect([&] { ++calls; });
        sig.emit();
        // Dropping the connection in the move would leave calls at 1.
        engine::ScopedConnection moved = std::move(c); // the move keeps one connection
        sig.emit();
    }
    sig.emit();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sig.connectionCount(), 0u);
}

TEST(Signal, ConnectingAndDisconnectingDuringAnEmit) {
    engine::Signal<> sig;
    std::vector<std::string> got;
    // Declared ahead of the slots because the first one captures them by reference and uses them
    // while it runs.
    engine::Connection self, later, victim;
    self = sig.connect([&] {
        got.push_back("self");
        self.disconnect(); // disconnects itself while running
        later = sig.connect([&] { got.push_back("later"); });
        victim.disconnect(); // and a slot that has not run yet
    });
    victim = sig.connect([&] { got.push_back("victim"); });
    sig.emit();
    // A slot added during an emit waits for the next one, and a slot disconnected before its turn
    // is skipped in the same one.
    EXPECT_EQ(got, (std::vector<std::string>{"self"}));
    sig.emit();
    EXPECT_EQ(got, (std::vector<std::string>{"self", "later"}));
}

TEST(Signal, ConnectionOutlivingItsSignalIsSafe) {
    engine::Connection c;
    engine::ScopedConnection scoped;
    {
        engine::Signal<> sig;
        c = sig.connect([] {});
        scoped = sig.connect([] {});
        EXPECT_TRUE(c.connected());
    }
    // Destroying the signal ends its connections, so a handle left over reports none and may still
    // be told to disconnect.
    EXPECT_FALSE(c.connected());
    c.disconnect();
    scoped.disconnect();
}

} // namespace
} // namespace enginetest
