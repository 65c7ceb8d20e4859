// The machine screen's parts as the templates build them, without a running edition: the badge
// rule of the home button and the widget, a reel's wrapping strip and its stop on the drawn
// symbol, and the road bar's progress sequence over a record of three milestones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/slot_machine/slot_machine_player_data.h"
#include "features/slot_machine/views/slot_machine_badge.h"
#include "features/slot_machine/views/slot_machine_prefabs.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "ui/sound/library_scene.h"

namespace {

using namespace Orvyn::Feature::SlotMachine;
using Orvyn::Foundation::RewardPlayerData;

constexpr double kFrame = 1.0 / 30.0;

void Seconds(double s) {
    for (int i = 0, n = static_cast<int>(s / kFrame + 0.5); i < n; ++i) Engine::Step(kFrame);
}

SlotMachineSpinDataConfig Symbol(const std::string& id, int points) {
    SlotMachineSpinDataConfig symbol;
    symbol.reward = Orvyn::Foundation::RewardData(id, points);
    return symbol;
}

class SlotMachineViewsTest : public UiSceneTest {
protected:
    SlotMachineView* screen = nullptr;
    SlotMachinePlayerData record{1, {{1, 20, {RewardPlayerData{"Coin", 100, 0}}},
                                     {2, 50, {RewardPlayerData{"Energy", 20, 0}, RewardPlayerData{"Gem", 5, 0}}},
                                     {3, 100, {RewardPlayerData{"Coin", 300, 0}}}}};

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(40);
            screen = SlotMachinePrefabs::BuildScreen(canvas->transform());
        });
        // Shown without the base's effects, so only what the test starts runs.
        screen->gameObject()->SetActive(true);
        Engine::Step(kFrame);
    }
    SlotMachineSpinUISlot* Reel() const { return screen->spinSlots.front().get(); }
    SlotMachineRewardProgressFillbar* Bar() const { return screen->progressFillBar.get(); }
    std::vector<std::string> StripOrder() const {
        std::vector<std::string> ids;
        for (const auto& item : Reel()->spinItems) ids.push_back(item->Config().reward.rewardId.stringId);
        return ids;
    }
};

}  // namespace

TEST(SlotMachineBadgeTest, CountsTokensUpTo99PlusAndShowsOnlyTheDotForAFreeSpin) {
    const struct {
        bool running;
        int tokens;
        int freeSpins;
        bool dot;
        bool count;
        std::string text;
    } cases[] = {
        {true, 99, 0, false, true, "99"},   {true, 100, 0, false, true, "99+"}, {true, 1, 0, false, true, "1"},
        {true, 250, 2, true, false, ""},    {true, 0, 0, false, false, ""},     {false, 40, 1, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens, " + std::to_string(c.freeSpins) + " free spins");
        const SlotMachineBadge badge = SlotMachineBadge::For(c.running, c.tokens, c.freeSpins);
        EXPECT_EQ(badge.dot, c.dot);
        EXPECT_EQ(badge.count, c.count);
        EXPECT_EQ(badge.text, c.text);
    }
}

// The strip runs downward: every step passed moves the bottom view to the top, so the symbol
// two views above the middle reaches it after two steps; the views never change in number.
TEST_F(SlotMachineViewsTest, TheStripWrapsTheBottomViewToTheTopForEveryStepPassed) {
    Reel()->Init({Symbol("A", 1), Symbol("B", 2), Symbol("C", 3), Symbol("D", 4), Symbol("E", 5)});
    ASSERT_EQ(StripOrder(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_TRUE(Reel()->IsTargetInMiddle("C"));
    const float step = Reel()->itemHeight;
    ASSERT_GT(step, 0);
    Reel()->MoveStrip(step * 0.5f);
    EXPECT_TRUE(Reel()->IsTargetInMiddle("C")) << "half a step wraps nothing";
    EXPECT_FLOAT_EQ(Reel()->StripOffset(), -step * 0.5f);
    Reel()->MoveStrip(step * 1.5f);
    EXPECT_EQ(StripOrder(), (std::vector<std::string>{"D", "E", "A", "B", "C"}));
    EXPECT_TRUE(Reel()->IsTargetInMiddle("A"));
    EXPECT_NEAR(Reel()->StripOffset(), 0.0f, 0.01f);
}

// However short the slow-down, the reel stands only once the drawn symbol is in the middle,
// settled back at rest after its bounce.
TEST_F(SlotMachineViewsTest, AReelStopsOnlyWithTheDrawnSymbolInTheMiddle) {
    Reel()->Init({Symbol("A", 1), Symbol("B", 2), Symbol("C", 3), Symbol("D", 4), Symbol("E", 5)});
    for (const char* target : {"E", "B", "D"}) {
        SCOPED_TRACE(target);
        Reel()->StartSpin({900, 1800});
        Seconds(0.7);
        Reel()->StopSpin(target, {900, 1800}, 0.01f, false);
        for (int frames = 0; frames < 600 && Reel()->IsSpinning(); ++frames) Engine::Step(kFrame);
        EXPECT_FALSE(Reel()->IsSpinning());
        EXPECT_TRUE(Reel()->IsTargetInMiddle(target));
        EXPECT_FLOAT_EQ(Reel()->StripOffset(), 0.0f);
        EXPECT_EQ(Reel()->spinItems.size(), 5u);
    }
}

// Points from 10 to 60 cross the first two milestones at once: the bar fills the first to its
// end, pops its reward, fills the second, pops both of its rewards, and stands on the third
// with 10 of 50; the spin that completes the road pops the last and shows the tick.
TEST_F(SlotMachineViewsTest, PointsCrossingTwoMilestonesPopBothInRoadOrderAndTheLastShowsTheTick) {
    record.progress = 10;
    Bar()->Init(&record);
    Bar()->SetLayout();
    EXPECT_EQ(Bar()->ShownIndex(), 1);
    EXPECT_EQ(Bar()->pointText->text(), "10/20");
    EXPECT_EQ(Bar()->indexTextParam->text(), "1/3");
    EXPECT_FALSE(Bar()->rewardBg->activeSelf()) << "one reward shows no background";

    record.progress = 60;
    bool done = false;
    Bar()->SetRewardFillBar([&] { done = true; });
    EXPECT_TRUE(Bar()->IsRewardAnimationPlaying());
    Seconds(0.25);
    EXPECT_EQ(Bar()->ShownIndex(), 1) << "the first milestone fills for half a second";
    for (int frames = 0; frames < 300 && !done; ++frames) Engine::Step(kFrame);
    ASSERT_TRUE(done);
    EXPECT_EQ(Bar()->PoppedIndexes(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Bar()->ShownIndex(), 3);
    EXPECT_EQ(Bar()->CurrentPoint(), 10);
    EXPECT_EQ(Bar()->TargetPoints(), 50);
    EXPECT_EQ(Bar()->pointText->text(), "10/50");
    EXPECT_EQ(Bar()->RewardSlotCount(), 1u);
    EXPECT_FALSE(Bar()->rightTickImage->activeSelf());

    record.progress = 100;
    done = false;
    Bar()->SetRewardFillBar([&] { done = true; });
    for (int frames = 0; frames < 300 && !done; ++frames) Engine::Step(kFrame);
    ASSERT_TRUE(done);
    EXPECT_EQ(Bar()->PoppedIndexes(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_TRUE(Bar()->rightTickImage->activeSelf()) << "the complete road shows the tick";
    EXPECT_FALSE(Bar()->rewardSlotsParent->gameObject()->activeSelf());
}
