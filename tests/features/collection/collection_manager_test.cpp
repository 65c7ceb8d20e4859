// The manager over the test scene (Garden open from A1: Ladybug and Snail of 1 star, Tulip of
// 2, Rainbow of 3; Seaside waits for A2): card grants with repeated cards turned into waiting
// points, the album that completes and pays once, wild-card events, and the scripted draws of
// the pack drawer with their bounded attempts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_scene.h"
#include "features/collection/star_fix_card.h"

using namespace CollectionScene;

namespace {

using Ids = std::vector<std::string>;
using Cards = std::vector<Card>;

class CollectionManagerTest : public CollectionSceneTest {
protected:
    void SetUp() override {
        CollectionSceneTest::SetUp();
        PackDataSO basic;
        basic.packId = "CollectionPack1";
        basic.noOfCardsInPack = 3;
        basic.starProbabilities = {{1, 60}, {2, 30}, {3, 10}};
        PackDataSO golden = basic;
        golden.packId = "CollectionPack2";
        golden.baseFixCard = {std::make_shared<StarFixCard>(3, "x")};
        packs.packDataSOs = {basic, golden};
    }
    void Grant(std::initializer_list<const char*> cards) {
        for (const char* card : cards) manager->UnlockCard(Card("Garden", card));
    }
};

}  // namespace

// A new card is owned and unvisited; a repeated one changes no list and its points wait; the
// card that completes the album reports it once.
TEST_F(CollectionManagerTest, RepeatedCardsBecomeWaitingPointsAndTheLastNewCardCompletesTheAlbum) {
    Start();
    Grant({"Snail", "Snail", "Tulip", "Tulip", "Ladybug"});
    const AlbumPlayerData& garden = manager->GetAlbumPlayerData("Garden");
    EXPECT_EQ(garden.unLockedCards, (Ids{"Snail", "Tulip", "Ladybug"}));
    EXPECT_EQ(garden.unVisitedCards, (Ids{"Snail", "Tulip", "Ladybug"}));
    EXPECT_EQ(manager->GetRemainWildCardPointsToAdd(), 10 + 25);
    EXPECT_FALSE(manager->IsAllUnlockCardOpen());
    EXPECT_FALSE(garden.isCompleted);

    Grant({"Rainbow", "Rainbow"});
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").isCompleted);
    EXPECT_TRUE(manager->IsAllUnlockCardOpen()) << "Seaside is locked and not asked";
    EXPECT_EQ(around->events, (Ids{"Collection_Card_Collected New", "Collection_Card_Collected Duplicate",
                                   "Collection_Card_Collected New", "Collection_Card_Collected Duplicate",
                                   "Collection_Card_Collected New", "Collection_Card_Collected New",
                                   "Collection_Albums_Completed Garden", "Collection_Card_Collected Duplicate"}));
    Restart();
    EXPECT_EQ(manager->GetRemainWildCardPointsToAdd(), 10 + 25 + 50) << "every change is saved";
}

// The claim pays only a complete album whose reward was not given: not before, once after a
// restart between the completion and the claim, not twice, and not again after a restart.
TEST_F(CollectionManagerTest, ACompleteAlbumPaysOnceAlsoAfterARestart) {
    Start();
    EXPECT_FALSE(manager->ClaimReward("Garden")) << "not complete";
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 0);
    Grant({"Ladybug", "Snail", "Tulip", "Rainbow"});
    Restart();
    EXPECT_TRUE(manager->IsRewardClaimable("Garden")) << "killed during the set-complete popup, before the claim";
    EXPECT_TRUE(manager->ClaimReward("Garden"));
    EXPECT_FALSE(manager->ClaimReward("Garden"));
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 1);
    Restart();
    EXPECT_FALSE(manager->ClaimReward("Garden")) << "the popup offered again after a kill";
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 1);
    EXPECT_TRUE(manager->GetAlbumPlayerData("Garden").isRewardGiven);
}

TEST_F(CollectionManagerTest, WildCardsReportTheirCountAndEveryCounterIsSaved) {
    Start();
    manager->AddWildCard(6);
    manager->RemoveWildCard(1);
    manager->AddWildCardPoints(120);
    manager->RemoveWildCardPoints(100);
    EXPECT_EQ(around->events, (Ids{"Collection_WildCard_Collected 5+", "Collection_WildCard_Used 5"}));
    Restart();
    EXPECT_EQ(manager->GetWildCardCount(), 5);
    EXPECT_EQ(manager->GetWildCardPoints(), 20);
    EXPECT_EQ(manager->GetWildCardCost(), 100);
}

// Fixed cards come first; a random card already in the opening is drawn again (a new star
// choice, then a new card); the weighted choice passes weights off r = sum * value.
TEST_F(CollectionManagerTest, ScriptedDrawsGiveFixedCardsFirstThenDistinctWeightedCards) {
    Start();
    // Fixed 3 stars: Rainbow. Then 0.1 -> 1 star, Snail; 0.1 -> Snail again, redrawn;
    // 0.7 -> r 70, past 60 -> 2 stars, Tulip.
    random = Engine::ScriptedRandom{0, 0.1f, 1, 0.1f, 1, 0.7f, 0};
    EXPECT_EQ(drawer->GetCardIds("CollectionPack2"),
              (Cards{Card("Garden", "Rainbow"), Card("Garden", "Snail"), Card("Garden", "Tulip")}));
    EXPECT_EQ(random.Remaining(), 0u);

    for (const auto& [value, index] :
         std::vector<std::pair<float, int>>{{0.f, 0}, {0.59f, 0}, {0.6f, 1}, {0.95f, 2}, {1.f, 2}})
        EXPECT_EQ(PackCardHandler::Calculate({60, 30, 10}, value), index) << value;
    EXPECT_EQ(PackCardHandler::Calculate({}, 0.5f), -1);
    EXPECT_TRUE(drawer->GetCardIds("Unknown").empty());
}

// Once a card of a star is owned, a value of exactly 0.5 draws from the owned ones.
TEST_F(CollectionManagerTest, AnOwnedStarDrawsFromTheOwnedCardsUpToOneHalf) {
    Start();
    Grant({"Snail"});
    random = Engine::ScriptedRandom{0.5f, 0, 0.51f, 0};
    EXPECT_EQ(drawer->GetRandomCardByStarCount(1), Card("Garden", "Snail"));
    EXPECT_EQ(drawer->GetRandomCardByStarCount(1), Card("Garden", "Ladybug")) << "all cards, in album order";
    EXPECT_EQ(drawer->GetRandomCardByStarCount(4), std::nullopt);
}

// Data outside the limits (one card of the only weighted star, a pack of three) ends with
// repeated cards instead of hanging; a weighted star without any card leaves the slot empty.
TEST_F(CollectionManagerTest, DrawsThatCannotBeDistinctEndWithARepeatedCard) {
    Start();
    Engine::EngineRandom seeded(7);
    drawer->random = &seeded;
    packs.packDataSOs[0].starProbabilities = {{3, 10}};
    EXPECT_EQ(drawer->GetCardIds("CollectionPack1"), Cards(3, Card("Garden", "Rainbow")));
    packs.packDataSOs[0].starProbabilities = {{5, 10}};
    EXPECT_TRUE(drawer->GetCardIds("CollectionPack1").empty());
}
