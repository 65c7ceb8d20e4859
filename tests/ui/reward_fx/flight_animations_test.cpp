#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "reward_fx_scene.h"

using namespace RewardFxScene;

namespace {

struct FlightTest : RewardFxTest {
    double now = 0;
    std::vector<std::pair<std::string, double>> at;

    std::function<void()> Mark(const std::string& what) {
        return [this, what] { at.emplace_back(what, now); };
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            Engine::Step(kFrame);
            now += kFrame;
        }
    }
    double When(const std::string& what) const {
        for (const auto& [name, time] : at)
            if (name == what) return time;
        return -1;
    }
};

}  // namespace

TEST_F(FlightTest, CurrencyIconsLaunchAnimationDelayApartAndCallBackAtTheFirstAndLastLanding) {
    Build();
    // Collect delay 0.25 s, launches 0.125 s apart (the first one after 0.25 + 0.125),
    // flights of 0.5 s: landings at 0.875 s and, for the fifth, 1.375 s.
    coinIcons->PlayAnimation(5, Vector3(0, 0, 0), Vector3(100, 400, 0), Mark("first"), Mark("last"));
    EXPECT_EQ(ActiveIcons(coinIcons), 5);
    Run(1.5);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(When("first"), 0.875, 1.5 * kFrame);
    EXPECT_NEAR(When("last"), 1.375, 1.5 * kFrame);
    EXPECT_EQ(ActiveIcons(coinIcons), 0);
}

TEST_F(FlightTest, IconPoolGrowsForLargerFlightsAndKeepsTheIcons) {
    Build();
    ASSERT_EQ(coinIcons->poolObjects().size(), 5u);
    coinIcons->PlayAnimation(7, Vector3(0, 0, 0), Vector3(0, 300, 0), nullptr, Mark("last"));
    EXPECT_EQ(coinIcons->poolObjects().size(), 7u);
    Run(1.6);
    EXPECT_GE(When("last"), 0);
    coinIcons->PlayAnimation(6, Vector3(0, 0, 0), Vector3(0, 300, 0), nullptr, nullptr);
    EXPECT_EQ(coinIcons->poolObjects().size(), 7u);
}

TEST_F(FlightTest, IconsLandOnTheEndPointAlongASideBulge) {
    Build();
    coinIcons->_curveHight = 0.5f;
    coinIcons->PlayAnimation(1, Vector3(0, 0, 0), Vector3(0, 400, 0), nullptr, nullptr);
    Engine::Transform* iconTransform = coinIcons->poolObjects().front().get();
    Run(0.375 + 0.25);  // halfway through the flight
    // A vertical flight bulges sideways (to +x for an upward flight).
    EXPECT_GT(iconTransform->localPosition().x, 50);
    Vector3 last = iconTransform->localPosition();
    while (iconTransform->gameObject()->activeSelf() && now < 2) {
        last = iconTransform->localPosition();
        Run(kFrame);
    }
    EXPECT_NEAR(last.x, 0, 1.0f);
    EXPECT_NEAR(last.y, 400, 1.0f);
}

TEST_F(FlightTest, RewardFlightsShareOnePlayButtonSlide) {
    Build();
    Engine::GameObject* button = rewards->_playButton->gameObject();
    rewards->PlayRewardCollectionAnimation(ComponentId("Chest"), Vector3(0, 0, 5), Vector3(100, -800, 9), Mark("a"), true);
    Run(0.125);
    rewards->PlayRewardCollectionAnimation(ComponentId("Chest"), Vector3(0, 0, 0), Vector3(100, -800, 0), Mark("b"), true);
    EXPECT_EQ(rewards->rewardCount(), 2);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(tapBlocker->activeSelf());
    // Flight: pop-up 0.25 s, 0.5 s along the path, shrink 0.125 s, 0.1 s: done after 0.975 s.
    Run(1.5);
    EXPECT_NEAR(When("a"), 0.975, 1.5 * kFrame);
    EXPECT_NEAR(When("b"), 1.1, 1.5 * kFrame);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(rewards->rewardCount(), 0);
    // The slide out after the second flight only.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(tapBlocker->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, rewards->playButtonEndPos().x);
}

TEST_F(FlightTest, FlightArrivingDuringTheSlideOutKeepsTheButtonAtRest) {
    Build();
    Engine::GameObject* button = rewards->_playButton->gameObject();
    rewards->PlayRewardCollectionAnimation(ComponentId("Chest"), Vector3(0, 0, 0), Vector3(100, -800, 0), Mark("a"), true);
    Run(1.0 + kFrame);
    ASSERT_GE(When("a"), 0);
    // The slide out runs (0.25 s); a new flagged flight starts its own slide in meanwhile.
    rewards->PlayRewardCollectionAnimation(ComponentId("Chest"), Vector3(0, 0, 0), Vector3(100, -800, 0), Mark("b"), true);
    Run(0.3);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, rewards->playButtonStartPos().x);
    EXPECT_FALSE(tapBlocker->activeSelf());
}

TEST_F(FlightTest, ControlPointsBulgeSidewaysAndStayInsideTheParent) {
    Build([&] {});
    // A vertical flight (d.x = 0): the bulge is along x.
    rewards->_clampCurveToParentBounds = false;
    auto [p1, p2] = rewards->ControlPoints(Vector3(0, 0, 0), Vector3(0, 100, 0));
    EXPECT_FLOAT_EQ(p1.x, 40);  // n = (1, 0, 0), bulge 100 × 0.4
    EXPECT_FLOAT_EQ(p1.y, 30);
    EXPECT_FLOAT_EQ(p2.y, 75);

    // With a rectangular parent the points are pulled 32 units inside its edges.
    Engine::GameObject* parent = GameObject::CreateWith<Engine::RectTransform>("Reward Parent");
    auto* rect = static_cast<Engine::RectTransform*>(parent->transform());
    rect->SetSizeDelta({200, 200});
    rewards->_rewardParent = rect;
    rewards->_clampCurveToParentBounds = true;
    std::tie(p1, p2) = rewards->ControlPoints(Vector3(0, -90, 0), Vector3(0, 90, 0));
    EXPECT_FLOAT_EQ(p1.x, 68);
    EXPECT_FLOAT_EQ(p2.x, 68);
    EXPECT_FLOAT_EQ(p1.y, -36);
    EXPECT_FLOAT_EQ(p2.y, 45);
}

TEST_F(FlightTest, SpendFlightsFlyAtMostFiveIconsAndCompleteAfterTheLastLanding) {
    Build();
    Engine::Transform* receiver = giftImage;
    // Quantity 3: three icons; the action runs 0.5 + 0.125 × (3 + 1) s after the last launch
    // (launches at 0, 0.125 and 0.25 s).
    reduction->PlayReductionAnimation(Orvyn::Foundation::RewardData("Coin", 3), Vector3(0, 0, 0), receiver, Mark("three"),
                                      720);
    int active = 0;
    for (const auto& icon : reduction->poolObjects()) active += icon->gameObject()->activeSelf();
    EXPECT_EQ(active, 1);
    Run(0.25 + kFrame);
    active = 0;
    for (const auto& icon : reduction->poolObjects()) active += icon->gameObject()->activeSelf();
    EXPECT_EQ(active, 3);
    Run(1.1);
    EXPECT_NEAR(When("three"), 0.25 + 0.5 + 0.5, 1.5 * kFrame);

    // Quantity 40: five icons. A second request meanwhile keeps its own action: both run once.
    reduction->PlayReductionAnimation(Orvyn::Foundation::RewardData("Coin", 40), Vector3(0, 0, 0), receiver, Mark("forty"),
                                      720);
    EXPECT_EQ(reduction->currencyCount(), 5);
    Run(0.15);
    reduction->PlayReductionAnimation(Orvyn::Foundation::RewardData("Coin", 2), Vector3(0, 0, 0), receiver, Mark("two"), 0);
    Run(2.0);
    int forty = 0, two = 0;
    for (const auto& [name, time] : at) {
        forty += name == "forty";
        two += name == "two";
    }
    EXPECT_EQ(forty, 1);
    EXPECT_EQ(two, 1);
    for (const auto& icon : reduction->poolObjects()) EXPECT_FALSE(icon->gameObject()->activeSelf());
}
