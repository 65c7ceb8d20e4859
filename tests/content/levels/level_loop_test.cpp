// The level loop of the shipped game: the board opens on the saved level's orders, the last
// serve queues the level complete popup, and its claim by a tap pays the level rewards, starts
// the next level with its orders and raises the level change once.

#include <gtest/gtest.h>

#include "support/shipped_game/level_loop.h"

using namespace LevelLoop;

namespace {

TEST_F(LevelLoopTest, TheLastServeQueuesThePopupAndItsClaimStartsTheNextLevelOnce) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(Options());
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 1);
    EXPECT_EQ(CardIds().size(), LevelOrderIds().size());
    const long coins = Reward("Coin");
    const long energy = Reward("Energy");
    const long leaves = Reward("Leaf");

    ServeEveryOrder();
    EXPECT_EQ(Reward("Leaf"), leaves + 4) << "each order of level 1 pays 2 leaves";
    EXPECT_TRUE(Levels()->IsLevelCompleted());
    EXPECT_EQ(Count("GameContentHandler.OnLevelComplete"), 0) << "serving alone changes no level";
    const long removals = Count("GameContentSourceParser.ApplyPendingRemovals");
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }, 5.0)) << "the last serve queued no popup";
    EXPECT_EQ(Popup()->_levelCompeleteText->gameObject()->GetComponent<Engine::Text>()->text(), "Level 1");
    EXPECT_EQ(Reward("Coin"), coins) << "the level rewards wait for the claim";

    ClaimTheLevel();
    EXPECT_EQ(Reward("Coin"), coins + 15);
    EXPECT_EQ(Reward("Energy"), energy + 10);
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 2);
    EXPECT_EQ(game->CurrentCoreGameLevel(), 2);
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(Count("GameContentHandler.OnLevelComplete"), 1) << "the level change is fanned out once";
    EXPECT_EQ(Count("GameContentSourceParser.ApplyPendingRemovals"), removals + 1) << "the fan-out's last row ran once";
    EXPECT_EQ(CardIds(), LevelOrderIds()) << "the next level's orders are on the strip";
    EXPECT_EQ(Levels()->GetCurrentLevelDataSO()->levelNo, 2);

    // A returning player opens on the saved level with nothing served.
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 2);
    EXPECT_TRUE(Levels()->LevelProgress().servedOrderIdList.empty());
    EXPECT_EQ(game->CurrentCoreGameLevel(), 2);
}

// Rate-us counts claimed levels and asks after every second one here.
TEST_F(LevelLoopTest, RateUsAsksEveryEveryLevelLevels) {
    SaveBoardAtLevel(1);
    BootOnTheBoard(WithRateUsEvery(2));
    auto* rateUs = game->FindOne<Orvyn::CoreGame::RateUsPopup>();
    ASSERT_NE(rateUs, nullptr);

    ServeEveryOrder();
    ClaimTheLevel();
    Seconds(1);
    EXPECT_FALSE(rateUs->gameObject()->activeInHierarchy()) << "one claimed level is not two";

    ServeEveryOrder();
    ClaimTheLevel();
    EXPECT_TRUE(StepUntil([&] { return rateUs->gameObject()->activeInHierarchy(); }, 5.0))
        << "the second claimed level asked for no rating";
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 3);
}

// A level with more rewards than the popup has widgets: every reward is granted, the first
// ones show and fly, and the gift queue's reward without a widget reaches the gift stack
// through a refresh from the queue.
TEST_F(LevelLoopTest, MoreRewardsThanWidgetsAreAllGranted) {
    const std::filesystem::path levels = Engine::DataPath::Persistent() / "many_rewards.txt";
    std::ofstream(levels) << "2@9.11_1_1@2.1_2&7@9.1_1_1@2.1_2;1.3_15@1.2_10@1.1_1@9.1_1_2@9.11_1_1\n"
                          << "3@9.1_1_1@2.1_2&8@9.11_1_1@2.1_2;1.3_20@1.2_11\n";
    RecordingGiftView* gifts = nullptr;
    auto options = Options();
    auto own = options.extraMainSceneContent;
    options.extraMainSceneContent = [own, levels, &gifts](Orvyn::CoreGame::MainSceneParts& parts) {
        own(parts);
        auto* content = parts.services->GetComponentInChildren<Orvyn::CoreGame::GameContentHandler>(true);
        ASSERT_NE(content, nullptr);
        content->controlLevelsJsonFile = levels.string();
        gifts = Engine::GameObject::Create("RecordingGiftView", parts.services->transform())
                    ->AddComponent<RecordingGiftView>();
    };
    SaveBoardAtLevel(1);
    BootOnTheBoard(options);
    ASSERT_EQ(Levels()->GetCurrentLevelRewardData().size(), 5u);
    auto* queue = game->FindOne<Orvyn::Persistence::CharacterDataHandler>();
    ASSERT_NE(queue, nullptr);
    const long coins = Reward("Coin");
    const long gems = Reward("Gem");

    ServeEveryOrder();
    ASSERT_TRUE(StepUntil([&] { return PopupShown(); }, 5.0));
    int shown = 0;
    for (const auto& widget : Popup()->_levelCompleteRewardCollectAnimation->RewardItemViews())
        if (widget->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(shown, 4) << "every widget shows a reward";

    ClaimTheLevel();
    EXPECT_EQ(Reward("Coin"), coins + 15);
    EXPECT_EQ(Reward("Gem"), gems + 1);
    EXPECT_EQ(queue->GetItemCount("2_Pizza"), 1);
    EXPECT_EQ(queue->GetItemCount("1_Honey"), 1) << "the reward without a widget is granted too";
    // Where the board brings a gift stack of its own, that one is told instead.
    if (game->FindOne<Orvyn::CoreGame::ICharacterGiftView>() == gifts) {
        EXPECT_EQ(gifts->refreshedFromData, 1);
    }
    EXPECT_EQ(Levels()->GetCurrentLevelNo(), 2);
}

}  // namespace
