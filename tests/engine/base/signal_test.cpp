#include "engine/base/signal.h"

#include <gmock/gmock.h>

#include <optional>

namespace engine {
namespace {

struct Listener : Tracked {
    Listener(std::string& sharedTrace, char ownLetter) : trace(sharedTrace), letter(ownLetter) {}
    void Hear() { trace += letter; }

    std::string& trace;
    char letter;
};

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
    signal.Connect(this, [&] { passing.reset(); });
    signal.Connect(&*passing, &Listener::Hear);
    EXPECT_EQ(Emit(), "");

    signal.DisconnectAll(this);
    signal.Connect(&passing.emplace(trace, 'y'), &Listener::Hear);
    EXPECT_EQ(Emit(), "y");
}

}  // namespace
}  // namespace engine
