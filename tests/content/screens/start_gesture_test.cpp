/*
 * Records the tap and start events that a first touch raises, and checks their order and that
 * neither is repeated. The listeners are added after Launch, so the list begins with the test's
 * own input.
 */
#include "content/screens/screens_fixture.h"

namespace {

using KestrumPlugin::EventManager;
using Kind = engine::PointerEvent::Kind;
using testing::ElementsAre;

struct StartGesture : ScreensFixture {
    void SetUp() override {
        Launch();
        EventManager::AddListener(this, &StartGesture::OnTap);
        EventManager::AddListener(this, &StartGesture::OnStart);
    }
    void OnTap(const TapToPlayEvent&) { heard.push_back("tap"); }
    void OnStart(const GameStartEvent&) { heard.push_back("start"); }

    Strings heard;
};

TEST_F(StartGesture, ATouchRaisesTheTapAtOnceAndTheStartLaterAndNeitherAgain) {
    Point(Kind::Press, {270, 500}, true);
    EXPECT_THAT(heard, ElementsAre("tap"));
    Point(Kind::Move, {300, 500}, true);
    Point(Kind::Release, {300, 500}, true);
    // A second touch must add nothing to the list.
    Point(Kind::Press, {270, 500}, true);
    EXPECT_THAT(heard, ElementsAre("tap", "start"));
}

TEST_F(StartGesture, AFingerHeldFromBeforeTheScreenShowedStartsTheRunOnceWhenItMoves) {
    View& view = The<MainPanel>().Object().Require<View>();
    // The press lands while the view is hidden and raises nothing, so the later move has to bring
    // both events. The two extra frames would reveal a repeat.
    view.Hide(0);
    Point(Kind::Press, {270, 500}, true);
    EXPECT_THAT(heard, ElementsAre());
    view.Show(0);
    Point(Kind::Move, {280, 500}, true);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("tap", "start"));
}

}  // namespace
