/*
 * Checks the order and lifetime rules of Signal by letting each listener append its letter to a
 * trace. Emit clears the trace first, so its result shows exactly who heard that one emit and in
 * which order.
 */
#include "engine/base/signal.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Listener : Tracked {
    Listener(std::string& sharedTrace, char ownLetter) : trace(sharedTrace), letter(ownLetter) {}
    void Hear() { trace += letter; }

    std::string& trace;
    char letter;
};

// The fixture is Tracked as well, because it is the receiver of the lambdas that the tests
// connect.
struct SignalTest : testing::Test, Tracked {
    std::string Emit() {
        trace.clear();
        signal.Emit();
        return trace;
    }

    std::string trace;
    Listener a{trace, 'a'};
    Listener b{trace, 'b'};
    Signal<> signal;
};

TEST_F(SignalTest, AListenerCountsOnceAndKeepsItsPlace) {
    signal.Connect(&a, &Listener::Hear);
    signal.Connect(&b, &Listener::Hear);
    signal.Connect(&a, &Listener::Hear);
    EXPECT_EQ(Emit(), "ab");

    signal.Disconnect(&a, &Listener::Hear);
    EXPECT_EQ(Emit(), "b");
    signal.Connect(&a, &Listener::Hear);
    EXPECT_EQ(Emit(), "ba");
}

TEST_F(SignalTest, ChangesDuringAnEmitTakeHoldWithTheNext) {
    // The lambda runs first and swaps a for b, but the running emit keeps its list, so a still
    // hears it. On the next emit b is connected again and keeps its single place.
    signal.Connect(this, [this] {
        signal.Disconnect(&a, &Listener::Hear);
        signal.Connect(&b, &Listener::Hear);
    });
    signal.Connect(&a, &Listener::Hear);
    EXPECT_EQ(Emit(), "a");
    EXPECT_EQ(Emit(), "b");
}

TEST_F(SignalTest, ADestroyedReceiverIsSkippedAndItsSuccessorAtTheSameAddressIsNew) {
    std::optional<Listener> passing(std::in_place, trace, 'x');
    // Destroys the listener during the emit, before its turn. Unlike a disconnected one, it must
    // not be called any more.
    signal.Connect(this, [&] { passing.reset(); });
    signal.Connect(&*passing, &Listener::Hear);
    EXPECT_EQ(Emit(), "");

    // Otherwise the lambda would destroy the successor too, before it could hear anything.
    signal.DisconnectAll(this);
    signal.Connect(&passing.emplace(trace, 'y'), &Listener::Hear);
    EXPECT_EQ(Emit(), "y");
}

TEST_F(SignalTest, AListKeepsItsOrderWhileManyComeAndGo) {
    std::vector<std::unique_ptr<Listener>> many;
    // 58 characters, enough for many gaps in the list.
    for (char letter = 'A'; letter <= 'z'; ++letter) {
        many.push_back(std::make_unique<Listener>(trace, letter));
        signal.Connect(many.back().get(), &Listener::Hear);
    }
    std::string expected;
    for (std::size_t i = 0; i < many.size(); ++i) {
        // By turns one listener is disconnected, one is destroyed without disconnecting and one
        // stays, so that both kinds of gap lie between those that remain.
        if (i % 3 == 0) {
            signal.Disconnect(many[i].get(), &Listener::Hear);
        } else if (i % 3 == 1) {
            many[i].reset();
        } else {
            expected += many[i]->letter;
        }
    }
    signal.Connect(&a, &Listener::Hear);
    // Still connected, so it keeps its early place, while a joins at the end.
    signal.Connect(many[2].get(), &Listener::Hear);
    EXPECT_EQ(Emit(), expected + "a");
}

}  // namespace
}  // namespace engine
