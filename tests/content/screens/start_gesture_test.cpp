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

    void Finger(Kind kind, float x, float y) {
        engine::Input::Get().Push({kind, {x, y}, true});
        Frames(1);
    }

    Strings heard;
};

TEST_F(StartGesture, ATouchRaisesTheTapAtOnceAndTheStartLaterAndNeitherAgain) {
    Finger(Kind::Press, 270, 500);
    EXPECT_THAT(heard, ElementsAre("tap"));
    Finger(Kind::Move, 300, 500);
    Finger(Kind::Release, 300, 500);
    Finger(Kind::Press, 270, 500);
    EXPECT_THAT(heard, ElementsAre("tap", "start"));
}

TEST_F(StartGesture, AFingerHeldFromBeforeTheScreenShowedStartsTheRunOnceWhenItMoves) {
    View& view = The<MainPanel>().Object().Require<View>();
    view.Hide(0);
    Finger(Kind::Press, 270, 500);
    EXPECT_THAT(heard, ElementsAre());
    view.Show(0);
    Finger(Kind::Move, 280, 500);
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("tap", "start"));
}

}  // namespace
