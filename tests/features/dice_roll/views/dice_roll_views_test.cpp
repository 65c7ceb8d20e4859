// The dice roll's view parts without a running event: the badge rule of the home button and the
// widget, the announcement popup's layouts, and the multi-object flight the board's note sprays use (its timing with and without
// the move-at-once flag, a new start cancelling the old run, the bow of its curve).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"
#include "features/dice_roll/views/dice_roll_announcement_popup.h"
#include "features/dice_roll/views/dice_roll_badge.h"
#include "features/dice_roll/views/dice_roll_mystery_card_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "features/dice_roll/views/multi_object_animation.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::Feature::DiceRollEvent;

// One simulated step is 0.02 s, so a checkpoint in the timing tests can't be finer than that.
constexpr double kFrame = 1.0 / 50.0;

// Turns a duration into whole frames and steps the engine that often: 0.3 s becomes 15 steps.
// Adding 0.5 before the cast rounds to the nearest frame, so a quotient that comes out just under
// 15 doesn't lose a step.
void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
}

class MultiObjectAnimationTest : public UiSceneTest {
protected:
    MultiObjectAnimation* burst = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        // SetUp runs again for each test of the fixture, while the prefab registry can still hold
        // the name from an earlier one, so the registration is made only when it is absent.
        if (!Engine::Prefabs::Contains("tests/DiceRollBurstObject"))
            Engine::Prefabs::Register("tests/DiceRollBurstObject", [] {
                return Engine::GameObject::CreateWith<Engine::RectTransform>("BurstObject");
            });
        // The lambda captures by reference because it fills the fixture's burst pointer, which the
        // tests use after the scene is built.
        BuildScene([&] {
            auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("Burst");
            burst = root->AddComponent<MultiObjectAnimation>();
            burst->objectsToAnimate.push_back(Engine::Prefabs::Get("tests/DiceRollBurstObject"));
            auto* end = Engine::GameObject::CreateWith<Engine::RectTransform>("End");
            // The tests hand StartAnimation no transform, so the end point comes from this
            // default.
            end->transform()->SetPosition({500, 0, 0});
            burst->defaultEndPosition = end->transform();
        });
        Engine::Step(kFrame);
    }
};

class DiceRollAnnouncementPopUpTest : public UiSceneTest {
protected:
    DiceRollAnnouncementPopUp* popup = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            popup = DiceRollPrefabs::BuildAnnouncementPopup(canvas->transform());
        });
        Engine::Step(kFrame);
    }
    // Looks at the object's own active flag, not its parents', so a layout can be checked before
    // ShowView has been called. An unset reference counts as not shown.
    bool Shows(const Engine::Ref<Engine::GameObject>& object) const { return object && object->activeSelf(); }
};

class DiceRollMysteryCardTest : public UiSceneTest {
protected:
    DiceRollMysteryCardView* card = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            card = DiceRollPrefabs::BuildMysteryCard(canvas->transform());
        });
        Engine::Step(kFrame);
    }
};

}  // namespace

TEST_F(DiceRollMysteryCardTest, TheAmountBeforeTheMultiplierShowsFirstAndTheBadgeBringsTheFullOne) {
    // The 300 is the amount with the multiplier already in it: shown with multiplier 3 the card
    // starts at 300 / 3 = 100 and ends at 300.
    const DiceRollMysteryRewardData coins{"", Orvyn::Foundation::RewardData("Coin", 300), "DiceRoll_Card_Coins"};
    card->ShowCard(coins, 3);
    EXPECT_EQ(card->rewardCountText->text(), "x100");
    Engine::Step(kFrame);
    // Proves that the jump is still under way after one frame, so the x300 below comes from the
    // badge landing and not from the first show.
    ASSERT_FALSE(card->BadgeJumpDone());
    Seconds(2);
    EXPECT_TRUE(card->BadgeJumpDone());
    EXPECT_EQ(card->rewardCountText->text(), "x300");
    EXPECT_EQ(card->RewardCount(), 300);
    card->HideWithoutFx();

    // Without a multiplier the badge stays hidden and the full amount shows at once.
    card->ShowCard(coins, 1);
    Seconds(1);
    EXPECT_EQ(card->rewardCountText->text(), "x300");
    // The same card has just been shown with multiplier 3, so this also covers a badge left over
    // from the previous show.
    EXPECT_FALSE(card->multiplierBaseImage->activeSelf());
}

TEST_F(DiceRollAnnouncementPopUpTest, EachLayoutShowsOneGroupAndTheEndKeepsItsLayoutThroughItsOwnCompletion) {
    // The first two layouts are only switched, not shown: each call has to turn off the group of
    // the one before it.
    popup->SetAnnouncementLayout();
    EXPECT_TRUE(Shows(popup->announcementGroup) && Shows(popup->timerFrame) && Shows(popup->closeButton));
    popup->SetRunningLayout();
    EXPECT_TRUE(Shows(popup->runningGroup) && !Shows(popup->announcementGroup) && Shows(popup->timerFrame));

    popup->SetEventEndedLayout();
    popup->ShowView();
    Seconds(1);
    EXPECT_TRUE(Shows(popup->endedBeforeCompletionGroup) && !Shows(popup->runningGroup));
    EXPECT_FALSE(Shows(popup->closeButton)) << "the end popup has no close button";
    EXPECT_FALSE(Shows(popup->timerFrame));
    // The completion the end popup itself brings keeps the end's layout; the back key does nothing.
    popup->SetEventCompleteByUser();
    EXPECT_EQ(popup->CurrentLayout(), DiceRollAnnouncementPopUp::Layout::Ended);
    // A second passes before the check, so that a hide started by the back key would have had time
    // to finish.
    popup->OnBack();
    Seconds(1);
    EXPECT_TRUE(popup->IsActive());

    int hidden = 0;
    // Registered only now, so the count covers the hide that the green button brings, which must
    // report exactly once.
    popup->SetOnHideAction([&] { ++hidden; });
    popup->OnGreenButtonClick();
    Seconds(1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(hidden, 1);
    // Once hidden, a later completion switches it to the completed layout.
    popup->SetEventCompleteByUser();
    // The same call left the Ended layout alone while the popup was active; being hidden is what
    // makes the difference.
    EXPECT_EQ(popup->CurrentLayout(), DiceRollAnnouncementPopUp::Layout::Completed);
    EXPECT_TRUE(Shows(popup->endedAfterCompletionGroup) && !Shows(popup->endedBeforeCompletionGroup));
}

// An empty optional means no badge at all, as opposed to a badge with some text. The rows 99 and
// 100 sit on both sides of the cap.
TEST(DiceRollBadgeTest, ShowsTheBalanceUpTo99ThenNinetyNinePlusAndNothingWithoutDiceOrWhenHidden) {
    const struct {
        bool shown;
        int dice;
        std::optional<std::string> text;
    } cases[] = {{true, 0, std::nullopt}, {true, 7, "7"},  {true, 99, "99"},
                 {true, 100, "99+"},      {true, 540, "99+"}, {false, 7, std::nullopt}};
    for (const auto& c : cases) {
        // Names the failing row, such as "7 hidden", since the loop goes on after a failed
        // expectation.
        SCOPED_TRACE(std::to_string(c.dice) + (c.shown ? " shown" : " hidden"));
        EXPECT_EQ(DiceRollBadge::Text(c.shown, c.dice), c.text);
    }
}

TEST_F(MultiObjectAnimationTest, WithoutTheFlagAllSpreadBeforeAnyFliesAndTheCallbackWaitsForTheLast) {
    int done = 0;
    // The checkpoints add up to 0.25, 0.55, 2.75 and 3.6 s from this call. Objects appear at about
    // 0, 0.1 and 0.2 s, hence three at the first checkpoint, and the fifth at about 0.4 s, before
    // the second.
    burst->StartAnimation(5, {0, 0, 0}, {0, 100, 0}, false, [&] { ++done; });
    Seconds(0.25);
    EXPECT_EQ(burst->SpawnedObjects().size(), 3u) << "one object every 0.1 s";
    Seconds(0.3);
    EXPECT_EQ(burst->SpawnedObjects().size(), 5u);
    // Flights take 2 s, started 0.1 s apart after the spread wait (about 0.9 s from the start).
    Seconds(2.2);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(burst->SpawnedObjects().empty()) << "the last object is still on its way";
    // The last left at about 1.3 s (a frame later for each wait): it lands by about 3.4 s.
    Seconds(0.85);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(burst->SpawnedObjects().empty());
}

TEST_F(MultiObjectAnimationTest, WithTheFlagEachFliesWhenItsOwnSpreadEnds) {
    int done = 0;
    burst->StartAnimation(3, {0, 0, 0}, {0, 100, 0}, true, [&] { ++done; });
    // The first object spread by 0.5 s and left; at 2.55 s it has arrived, the third (0.2 s
    // later) has not.
    Seconds(2.55);
    // The second object is due at about 2.6 s, so this checkpoint has only 0.05 s of room on
    // either side; changing the spawn interval, spread or flight time moves it.
    EXPECT_EQ(burst->SpawnedObjects().size(), 2u);
    Seconds(0.3);
    EXPECT_EQ(done, 1);
}

// With no objects there is no last landing to trigger the callback, so both modes must still
// report the end by themselves. The counter runs on through both starts, which is why it goes from
// 1 to 2.
TEST_F(MultiObjectAnimationTest, ACountOfZeroEndsAtOnceWithTheFlagAndAfterTheSpreadWaitWithout) {
    int done = 0;
    burst->StartAnimation(0, {0, 0, 0}, {0, 0, 0}, true, [&] { ++done; });
    Engine::Step(kFrame);
    EXPECT_EQ(done, 1);
    burst->StartAnimation(0, {0, 0, 0}, {0, 0, 0}, false, [&] { ++done; });
    Seconds(0.3);
    EXPECT_EQ(done, 1) << "0.4 s of spread wait";
    Seconds(0.2);
    EXPECT_EQ(done, 2);
}

TEST_F(MultiObjectAnimationTest, ANewStartRemovesTheEarlierObjectsAndItsCallbackNeverRuns) {
    int first = 0, second = 0;
    burst->StartAnimation(5, {0, 0, 0}, {0, 100, 0}, true, [&] { ++first; });
    Seconds(0.3);
    ASSERT_EQ(burst->SpawnedObjects().size(), 3u);
    burst->StartAnimation(1, {0, 0, 0}, {0, 100, 0}, true, [&] { ++second; });
    // No frame is stepped since the new start: the three old objects must be gone and the first
    // new one made within the call itself.
    EXPECT_EQ(burst->SpawnedObjects().size(), 1u);
    // Longer than the cancelled run of five would have needed (about 2.9 s), so a zero count means
    // its callback was dropped and not just still pending.
    Seconds(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MultiObjectAnimationTest, TheCurveBowsSidewaysByTheDistanceAndIsStraightWhenTheEndsShareAScreenPoint) {
    // For ends 100 apart the control point lies 30% along the line, at x = 30, and 40% of the
    // distance to the side, at y = 40 or -40; the absolute value leaves the side open.
    const Engine::Vector3 bow = burst->MiddleControlPoint({0, 0, 0}, {100, 0, 0});
    EXPECT_NEAR(bow.x, 30, 1e-3);
    EXPECT_NEAR(std::abs(bow.y), 40, 1e-3);
    // These ends differ only in z, so there is no direction on the screen to bow away from: x and
    // y stay at 5, and z is 30% of 100.
    const Engine::Vector3 straight = burst->MiddleControlPoint({5, 5, 0}, {5, 5, 100});
    EXPECT_NEAR(straight.x, 5, 1e-4);
    EXPECT_NEAR(straight.y, 5, 1e-4);
    EXPECT_NEAR(straight.z, 30, 1e-4);
}
