// The race screen's boat over the frame loop, and the heading rule of the screen and popups.

#include <gtest/gtest.h>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "features/wave_rush/views/boat.h"
#include "features/wave_rush/views/wave_rush_heading.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::Feature::WaveRush;

// Seconds turns times into whole frames of this length, so 1.5 s is 75 frames and 1.7 s is 85.
constexpr double kFrame = 1.0 / 50.0;

class WaveRushBoatTest : public UiSceneTest {
protected:
    Boat* boat = nullptr;

    // The speed and times are set before the boat is placed at the origin, and the tests count on
    // these numbers: 200 units a second, 0.5 s of anticipation.
    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            boat = Engine::GameObject::Create("Boat")->AddComponent<Boat>();
            boat->boatSpeed = 200;
            boat->boatAnticipationTime = 0.5f;
            boat->boatIdleTime = 1;
        });
        boat->SetBoatPosition({0, 0, 0}, {0, 0, 0});
        Engine::Step(kFrame);
    }
    void Seconds(double s) {
        // The added half rounds to the nearest frame; a plain cast would drop a frame whenever the
        // division lands just under a whole number.
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
    }
};

TEST_F(WaveRushBoatTest, AMoveTakesTheDistanceOverTheSpeedAndBothAnticipationsThenIdlesAtTheTarget) {
    EXPECT_FLOAT_EQ(boat->MoveSeconds(400), 3.0f) << "400 units at 200 a second, and 0.5 s before and after";
    boat->PlayBoatMoveAnimation({400, 0, 0});
    EXPECT_TRUE(boat->IsMoving());
    Seconds(1.5);
    EXPECT_TRUE(boat->IsMoving());
    const float halfway = boat->transform()->localPosition().x;
    // At 1.5 s the 0.5 s anticipation and half of the 2 s travel are over, so x is near 200; the
    // wide band leaves room for easing.
    EXPECT_GT(halfway, 100.0f);
    EXPECT_LT(halfway, 300.0f);
    Seconds(1.7);
    EXPECT_FALSE(boat->IsMoving());
    EXPECT_TRUE(boat->IsIdling()) << "the move's end starts the idle loop";
    EXPECT_NEAR(boat->transform()->localPosition().x, 400.0f, 1.0f);
    EXPECT_EQ(boat->TargetPosition().x, 400.0f);
}

TEST_F(WaveRushBoatTest, ATargetWithinOneUnitOfTheStoredOneDoesNotMoveTheBoat) {
    // 0.8 is under one unit from the stored 0, so the stored target stays 0 as well.
    boat->PlayBoatMoveAnimation({0.8f, 0, 0});
    EXPECT_FALSE(boat->IsMoving());
    EXPECT_TRUE(boat->IsIdling());
    EXPECT_EQ(boat->TargetPosition().x, 0.0f);
    // A stored position is where the boat stands at scale 1, nothing started or stopped.
    boat->SetBoatPosition({200, 10, 0}, {0, 10, 0});
    EXPECT_EQ(boat->transform()->localPosition().x, 200.0f);
    EXPECT_EQ(boat->transform()->localScale().x, 1.0f);
}

TEST(WaveRushHeadingTest, AWindowOfOneRaceHasNoCount) {
    EXPECT_STREQ(WaveRushHeading::Term(1), "WAVE RUSH");
    EXPECT_STREQ(WaveRushHeading::Term(3), "WAVE RUSH COUNT");
    EXPECT_STREQ(WaveRushHeading::Term(0), "WAVE RUSH COUNT");
}

}  // namespace
