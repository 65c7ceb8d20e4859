#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "reward_fx_scene.h"

using namespace RewardFxScene;

namespace {

struct FxItemFactoryTest : RewardFxTest {
    // The grant as the popups make it: stored first, the counters told by the flight.
    void Grant(const std::string& id, int amount) { store->AddRewardValue(id, amount, false); }
};

}  // namespace

TEST_F(FxItemFactoryTest, TargetIsTheFirstActiveMarkerOfTheIdElseTheLevelButton) {
    Engine::Transform* laterScreen = nullptr;
    Build([&] { laterScreen = Marker("Gem", {300, 700, 0}, false); });

    // Two coin markers, the first inactive: the second one's target.
    Engine::Transform* coin = factory->GetEndTransform("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->position().x, 40);

    // Every gem marker inactive, and an id without any marker: the level button.
    EXPECT_EQ(factory->GetEndTransform("Gem"), bottomBar->levelButton.get());
    EXPECT_EQ(factory->GetEndTransform(ComponentId("Leaf")), bottomBar->levelButton.get());

    // A marker that becomes active counts from then on; markers are found in their order.
    laterScreen->gameObject()->SetActive(true);
    EXPECT_EQ(factory->GetEndTransform("Gem"), laterScreen);
    gemCounter->gameObject()->SetActive(true);
    EXPECT_EQ(factory->GetEndTransform("Gem"), gemCounter);
}

TEST_F(FxItemFactoryTest, CounterShowsTheStoredTotalAtTheFirstLandingAndNeverChangesPlayerData) {
    Build();
    Grant("Coin", 100);
    factory->PlayCurrencyCollectAnimation("Coin", Vector3(0, 0, 0), 5, 0.5f, Say("first"), Say("last"));
    // A later grant in flight is part of the total the landing shows: it reads the store then.
    Seconds(0.2);
    EXPECT_TRUE(lines.lines.empty());
    Grant("Coin", 50);

    StepUntil([&] { return lines.Has("last"); });
    ASSERT_EQ(lines.lines, (std::vector<std::string>{"first", "counter Coin=400", "last"}));
    EXPECT_EQ(store->GetRewardValue("Coin"), 400);
    EXPECT_EQ(ActiveIcons(coinIcons), 0);
}

TEST_F(FxItemFactoryTest, CallerValueOneIconAndCustomIconSet) {
    Build();
    // With a given value the counter shows exactly it.
    factory->PlayCurrencyCollectAnimation(ComponentId("Coin"), Vector3(0, 0, 0), Vector3(40, 900, 0), 999, 1, 0.0f,
                                          Say("first"), Say("last"));
    StepUntil([&] { return lines.Has("last"); });
    // One icon: the caller's first action, the counter, the last action, at one landing.
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"first", "counter Coin=999", "last"}));

    // The "Ad" icon set flies, and the gem counter shows the stored gems.
    lines.lines.clear();
    factory->PlayCurrencyCollectAnimationWithCustomId(ComponentId("Gem"), Vector3(0, 0, 0), 2, 0.5f, nullptr,
                                                      Say("last"), ComponentId("Ad"));
    StepUntil([&] { return lines.Has("last"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"counter Gem=15", "last"}));

    // Advert tokens raise no counter.
    lines.lines.clear();
    factory->PlayAdTokenCollectAnimation(Vector3(0, 0, 0), Vector3(10, 10, 0), 3, Say("ad done"));
    StepUntil([&] { return lines.Has("ad done"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"ad done"}));
}

TEST_F(FxItemFactoryTest, CurrencyWithoutVisibleCounterFliesToTheSlidingPlayButton) {
    Build();
    Engine::GameObject* button = rewards->_playButton->gameObject();
    factory->PlayCurrencyCollectAnimation("Gem", Vector3(0, 0, 0), 3, 0.0f, nullptr, Say("gem last"));
    EXPECT_TRUE(handler->IsPlayButtonAnimation());
    Seconds(0.1);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(tapBlocker->activeSelf());
    EXPECT_EQ(rewards->_levelNumberText->text(), "12");

    // A second flight while the first flies shares the button: it stays in until the last
    // icon of both has landed.
    Seconds(0.4);
    factory->PlayCurrencyCollectAnimation("Gem", Vector3(0, 0, 0), 3, 0.0f, nullptr, Say("gem last 2"));
    StepUntil([&] { return lines.Has("gem last"); });
    Seconds(0.3);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->transform()->localPosition().x, rewards->playButtonStartPos().x);
    StepUntil([&] { return lines.Has("gem last 2"); });
    EXPECT_FALSE(handler->IsPlayButtonAnimation());
    Seconds(0.3);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(tapBlocker->activeSelf());
    EXPECT_TRUE(lines.Has("counter Gem=15"));
}

TEST_F(FxItemFactoryTest, FlightThatCannotBeShownStillLandsAtOnce) {
    Build();
    Grant("Coin", 5);
    Engine::LogCapture log;
    // No icon set for the id: logged, and the landing happens at once so that the counter and
    // the caller go on.
    factory->PlayCurrencyCollectAnimation(ComponentId("Coin"), Vector3(0, 0, 0), Vector3(1, 1, 0), 0, 0.0f, Say("first"),
                                          Say("last"));
    factory->PlayCurrencyCollectAnimationWithCustomId(ComponentId("Coin"), Vector3(0, 0, 0), 5, 0.0f, Say("first 2"),
                                                      Say("last 2"), ComponentId("Sparkle"));
    EXPECT_TRUE(log.Contains("no currency animation data for \"Sparkle\"", Engine::LogLevel::Error));
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"first", "counter Coin=255", "last", "first 2",
                                                     "counter Coin=255", "last 2"}));

    // An icon set that is switched off flies nothing either: the same landing at once.
    lines.lines.clear();
    coinIcons->gameObject()->SetActive(false);
    factory->PlayCurrencyCollectAnimation(ComponentId("Coin"), Vector3(0, 0, 0), Vector3(1, 1, 0), 3, 0.0f, Say("first 3"),
                                          Say("last 3"));
    EXPECT_TRUE(log.Contains("is inactive; nothing flies", Engine::LogLevel::Error));
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"first 3", "counter Coin=255", "last 3"}));
}

TEST_F(FxItemFactoryTest, SpendShowsTheValueAfterTheSpendAtItsStartAndTheCallerSpendsAtTheEnd) {
    Build();
    Engine::Transform* shop = giftImage;
    factory->PlayCurrencyReductionAnimation(Orvyn::Foundation::RewardData("Coin", 40), Vector3(40, 900, 0), shop,
                                            [this] {
                                                Note("spend");
                                                store->SubtractRewardValue("Coin", 40, false);
                                            },
                                            720.0f);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"counter Coin=210"}));
    EXPECT_EQ(store->GetRewardValue("Coin"), 250);
    StepUntil([&] { return lines.Has("spend"); });
    EXPECT_EQ(store->GetRewardValue("Coin"), 210);
}

TEST_F(FxItemFactoryTest, RewardFlightsUpdateTheGiftStackAfterLanding) {
    Build();
    Engine::Transform* board = GameObject::Create("Board Item")->transform();
    board->SetPosition({-100, 0, 0});

    // To the play button, then the gift stack, then the caller.
    factory->PlayRewardCollectionAnimation("Chest_1", board, Say("end"));
    EXPECT_TRUE(rewards->_playButton->gameObject()->activeSelf());
    // To the gift stack itself, without the play button.
    factory->PlayCharacterRewardCollectionAnimation(ComponentId("Item_2"), board, Say("end 2"));
    StepUntil([&] { return lines.Has("end") && lines.Has("end 2"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"gift Chest_1", "end", "gift Item_2", "end 2"}));

    // An event reward to the level button: the caller first, then the gift stack only when
    // the event's handler keeps the reward.
    lines.lines.clear();
    factory->PlayRewardCollectionAnimation("Currency", Orvyn::Foundation::RewardData("Coin", 1), board, Say("kept"));
    factory->PlayRewardCollectionAnimation("MiniGrid", Orvyn::Foundation::RewardData("Coin", 1), board, Say("other"));
    StepUntil([&] { return lines.Has("kept") && lines.Has("other"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"kept", "gift Coin", "other"}));
    EXPECT_EQ(rewards->rewardCount(), 0);
}

TEST_F(FxItemFactoryTest, EventScreenFlightsWithoutTheirScreenLogAndComplete) {
    Build();
    Engine::LogCapture log;
    Engine::Transform* board = GameObject::Create("Board Item")->transform();
    factory->PlayMiniGridRewardCollectionAnimation(ComponentId("Gift_1"), board, Say("mini-grid done"));
    factory->PlayTileBreakerRewardCollectionAnimation(ComponentId("Hammer"), board, Say("tile done"));
    factory->PlayMergeManiaTokenCollectAnimation(Vector3(0, 0, 0), nullptr, 3, Say("tokens done"));
    factory->PlayCollectionPacketAnimation("Pack_1", Say("pack done"));
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"mini-grid done", "tile done", "tokens done", "pack done"}));
    EXPECT_TRUE(log.Contains("no mini-grid reward collection animation", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("no merge-mania bar", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("no packet unlock view", Engine::LogLevel::Error));
}

TEST_F(FxItemFactoryTest, ImplementsTheSeamTheExperienceLevelsFind) {
    Build();
    auto* seam = factory->FindOne<Orvyn::Persistence::IFxItemFactory>();
    ASSERT_EQ(seam, static_cast<Orvyn::Persistence::IFxItemFactory*>(factory));
    seam->PlayCurrencyCollectAnimation("Coin", Vector3(0, 0, 0), 5, 0.0f, nullptr, Say("xp last"));
    StepUntil([&] { return lines.Has("xp last"); });
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"counter Coin=250", "xp last"}));
}
