// The collection's data and record: the record's queries and its JSON (save, cloud copy, the
// older preference, an unreadable text), the album unlock by area, the pack counts, the
// analytics values, the fixed entries of a pack and the shipped data with its load-time check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_scene.h"
#include "engine/assets/data_assets.h"
#include "engine/json/json_full_profile.h"
#include "engine/prefs/preferences.h"
#include "features/collection/collection_data_check.h"
#include "features/collection/star_fix_card.h"
#include "meta/dialogue/conversation_data_so.h"

using namespace CollectionScene;

namespace {

using CollectionDataTest = CollectionSceneTest;
using Ids = std::vector<std::string>;

// Always hands out the same card, as a fixed entry of a star with one card does.
class OneCardSource : public IStarCardSource {
public:
    int asked = 0;
    std::optional<Card> GetRandomCardByStarCount(std::int32_t) override {
        ++asked;
        return Card("Garden", "Rainbow");
    }
};

}  // namespace

// Looking an album up appends its record (so every album looked up counts, locked ones too);
// the card tests never do; a card unlocked twice is stored twice in both lists.
TEST(CollectionPlayerDataTest, LookUpsAppendRecordsButCardTestsDoNot) {
    CollectionPlayerData record;
    EXPECT_FALSE(record.IsCardUnLock(Card("Garden", "Snail")));
    EXPECT_FALSE(record.IsCardUnVisited(Card("Garden", "Snail")));
    EXPECT_EQ(record.GetUnlockedAlbumCount(), 0) << "card tests add no record";

    record.GetAlbumPlayerData("Garden").UnlockCard("Snail");
    record.GetAlbumPlayerData("Garden").UnlockCard("Snail");
    record.GetAlbumPlayerData("Seaside");
    EXPECT_EQ(record.GetUnlockedAlbumCount(), 2);
    EXPECT_EQ(record.GetAlbumPlayerData("Garden").unLockedCards, (Ids{"Snail", "Snail"}));
    EXPECT_EQ(record.GetAlbumPlayerData("Garden").unVisitedCards, (Ids{"Snail", "Snail"}));
    EXPECT_EQ(record.GetUnlockedCardCount(), 2);
    EXPECT_TRUE(record.IsCardUnLock(Card("Garden", "Snail")));
    EXPECT_FALSE(record.IsCardUnLock(Card("Seaside", "Snail"))) << "the album is part of the card";
    EXPECT_TRUE(record.IsAnyCardUnvisited());
    record.GetAlbumPlayerData("Garden").unVisitedCards.clear();
    EXPECT_FALSE(record.IsAnyCardUnvisited());
    record.GetAlbumPlayerData("Seaside").isCompleted = true;
    EXPECT_EQ(record.GetCompletedAlbumCount(), 1);
}

// A new player saves zero counters and no albums; the record saves its keys in order, comes
// back whole from the file and from the cloud copy; the dot shows while points wait.
TEST_F(CollectionDataTest, TheRecordRoundTripsThroughTheSaveAndTheCloudCopy) {
    Start();
    EXPECT_EQ(Saved(CollectionManager::kId),
              R"({"wildCardCount":0,"wildCardPoints":0,"remainWildCardPointsToAdd":0,"albumPlayerDatas":[]})");
    EXPECT_FALSE(manager->IsNotificationDotEnable());

    manager->AddWildCard(2);
    manager->AddWildCardPoints(40);
    manager->GetAlbumPlayerData("Garden").UnlockCard("Tulip");
    manager->GetAlbumPlayerData("Garden").isCompleted = true;
    manager->RemoveUnVisitedCard("Garden");
    EXPECT_FALSE(manager->IsNotificationDotEnable());
    manager->PlayerData().remainWildCardPointsToAdd = 25;
    manager->SavePlayerData();
    EXPECT_TRUE(manager->IsNotificationDotEnable()) << "waiting points show the dot with no card unvisited";
    const std::string expected =
        R"({"wildCardCount":2,"wildCardPoints":40,"remainWildCardPointsToAdd":25,"albumPlayerDatas":[)"
        R"({"albumId":"Garden","unLockedCards":["Tulip"],"unVisitedCards":[],"isCompleted":true,"isRewardGiven":false}]})";
    EXPECT_EQ(Saved(CollectionManager::kId), expected);

    Restart();
    EXPECT_EQ(manager->GetSaveData(), expected);
    EXPECT_EQ(manager->GetWildCardCount(), 2);
    const std::string cloud = manager->GetCloudSyncData();
    EXPECT_EQ(cloud, expected);
    ASSERT_TRUE(manager->SetSaveData(""));
    EXPECT_EQ(manager->GetWildCardCount(), 0) << "an empty text is a new player";
    ASSERT_TRUE(manager->SetCloudSyncData(cloud));
    EXPECT_EQ(manager->GetSaveData(), expected);
}

// A saved text that does not read starts a new record (the loader sets the file aside); a cloud
// copy that does not read keeps the player's local cards.
TEST_F(CollectionDataTest, AnUnreadableRecordStartsANewOneAndAnUnreadableCloudCopyKeepsTheLocalOne) {
    Start();
    manager->AddWildCard(3);
    for (const char* text : {"{broken", "[1,2]", R"({"wildCardCount":"many"})"}) {
        EXPECT_FALSE(manager->SetCloudSyncData(text)) << text;
        EXPECT_EQ(manager->GetWildCardCount(), 3) << text;
    }
    for (const char* text : {"{broken", "[1,2]"}) {
        manager->AddWildCard(1);
        EXPECT_FALSE(manager->SetSaveData(text)) << text;
        EXPECT_EQ(manager->GetSaveData(),
                  R"({"wildCardCount":0,"wildCardPoints":0,"remainWildCardPointsToAdd":0,"albumPlayerDatas":[]})")
            << text;
    }
    // The saved file's value that does not read costs only itself.
    EXPECT_TRUE(manager->SetSaveData(R"({"wildCardCount":"many","wildCardPoints":2})"));
    EXPECT_EQ(manager->GetWildCardCount(), 0);
    EXPECT_EQ(manager->GetWildCardPoints(), 2);
    // What an older build wrote without a record reads as a new one.
    EXPECT_TRUE(manager->SetSaveData("null"));
    EXPECT_EQ(manager->GetWildCardCount(), 0);
}

// A first start without a save file takes the older preference once and deletes its key; one
// that does not read is left where it is.
TEST_F(CollectionDataTest, AFirstStartImportsTheOlderPreferenceOnce) {
    Engine::PlayerPrefs::SetString(CollectionManager::kLegacyKey, "{broken");
    Start();
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(CollectionManager::kLegacyKey));
    EXPECT_EQ(manager->GetWildCardCount(), 0);

    Engine::PlayerPrefs::SetString(
        CollectionManager::kLegacyKey,
        R"({"wildCardCount":4,"albumPlayerDatas":[{"albumId":"Garden","unLockedCards":["Snail"]}]})");
    GameDataStorage::DeleteAllData();
    Restart();
    EXPECT_EQ(manager->GetWildCardCount(), 4);
    EXPECT_TRUE(manager->FindPlayerData()->IsCardUnLock(Card("Garden", "Snail")));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(CollectionManager::kLegacyKey)) << "imported once";
    Restart();
    EXPECT_EQ(manager->GetWildCardCount(), 4) << "the save file holds the import";
}

// An album is open once its area is the current or a completed one; its toast names the area.
TEST_F(CollectionDataTest, AlbumsOpenWithTheirAreaAndTheToastNamesIt) {
    Start();
    auto names = [&] {
        Ids ids;
        for (const CollectionAlbumDataSO* album : manager->GetUnlockedCollectionAlbumDatas())
            ids.push_back(album->albumId);
        return ids;
    };
    EXPECT_EQ(names(), Ids{"Garden"});
    EXPECT_FALSE(manager->IsAlbumUnlocked("Seaside"));
    around->openAreas.insert("A2");
    EXPECT_EQ(names(), (Ids{"Garden", "Seaside"})) << "availability is asked, never stored";

    std::string text;
    std::vector<std::string> parameters;
    albums.GetAlbumData("Seaside")->AlbumToastMessage(text, parameters);
    EXPECT_EQ(text, "Reach Area to Unlock");
    EXPECT_EQ(parameters, Ids{"2"});
    EXPECT_EQ(albums.GetAlbumData("Nowhere"), nullptr);
    EXPECT_EQ(albums.GetAlbumData("Garden")->GetCardData("Whale"), nullptr) << "the card of another album";
}

// Pack counts: a reward adds and reports; a count may go below 0 and then is skipped by the
// next pack to open; the counts come back in their saved order.
TEST_F(CollectionDataTest, PackCountsGoBelowZeroAndTheFirstCountedPackOpensNext) {
    Start();
    EXPECT_EQ(counts->GetPackForUnlock(), "");
    rewards->AddRewardValue("CollectionPack2", 2, false);
    EXPECT_EQ(counts->GetRewardValue("CollectionPack2"), 2);
    EXPECT_EQ(around->events, Ids{"Collection_Pack_Collect Rewards CollectionPack2"});
    counts->SubtractRewardById("CollectionPack1", 1);
    EXPECT_EQ(counts->GetRewardValue("CollectionPack1"), -1);
    EXPECT_EQ(counts->GetPackForUnlock(), "CollectionPack2");

    Restart();
    EXPECT_EQ(counts->GetRewardValue("CollectionPack1"), -1);
    EXPECT_EQ(counts->GetPackForUnlock(), "CollectionPack2");
    EXPECT_EQ(around->events, Ids{}) << "a loaded count is no new pack";
}

TEST(CollectionAnalyticsValuesTest, WildCardCountsAboveFiveReportAsFivePlus) {
    for (const auto& [count, value] :
         std::vector<std::pair<int, const char*>>{{0, "0"}, {5, "5"}, {6, "5+"}, {40, "5+"}})
        EXPECT_EQ(CollectionAnalyticsHandler::WildCardCountValue(count), value) << count;
}

// Each fixed entry is asked again while its card is in the list, a bounded number of times,
// then keeps the repeated card rather than hanging.
TEST(CollectionPackDataTest, FixedEntriesRetryABoundedNumberOfTimesThenRepeat) {
    PackDataSO pack;
    pack.packId = "CollectionPack2";
    pack.noOfCardsInPack = 2;
    pack.baseFixCard = {std::make_shared<StarFixCard>(3, "x"), std::make_shared<StarFixCard>(3, "x")};
    OneCardSource source;
    const std::vector<Card> cards = pack.GetFixCardData(source);
    EXPECT_EQ(cards, (std::vector<Card>{Card("Garden", "Rainbow"), Card("Garden", "Rainbow")}));
    EXPECT_EQ(source.asked, 1 + PackDataSO::kMaxFixCardAttempts);
}

// The shipped albums and packs load, keep their polymorphic fields and break no limit; data
// that does break one is named at load.
TEST(CollectionShippedDataTest, TheShippedDataLoadsAndPassesTheCheckWhileBadDataIsNamed) {
    AllCollectionAlbumDataSO::RegisterType();
    AllPackDataSO::RegisterType();
    const Engine::Ref<AllCollectionAlbumDataSO> shipped =
        Engine::DataAssets::Load<AllCollectionAlbumDataSO>(AllCollectionAlbumDataSO::kAddress);
    const Engine::Ref<AllPackDataSO> shippedPacks = Engine::DataAssets::Load<AllPackDataSO>(AllPackDataSO::kAddress);
    ASSERT_TRUE(shipped);
    ASSERT_TRUE(shippedPacks);
    EXPECT_EQ(shipped->wildCardPointCost, 100);
    EXPECT_EQ(shipped->unlockAtAreaID, "A1");
    EXPECT_TRUE(Orvyn::MetaGame::DialogSystem::ConversationDataSO::Load(shipped->conversationDataSO))
        << "the tutorial's conversation " << shipped->conversationDataSO << " does not exist";
    ASSERT_EQ(shipped->collectionAlbumsList.size(), 2u);
    for (const CollectionAlbumDataSO& album : shipped->collectionAlbumsList) {
        EXPECT_GE(album.albumCards.size(), 6u);
        EXPECT_LE(album.albumCards.size(), 9u);
    }
    const auto* condition =
        dynamic_cast<const AreaAlbumUnlockCondition*>(shipped->collectionAlbumsList[1].unlockCondition.get());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->areaId, "A2");
    const PackDataSO* golden = shippedPacks->GetPackDataSO("CollectionPack2");
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(golden->baseFixCard.size(), 1u);
    EXPECT_EQ(dynamic_cast<const StarFixCard*>(golden->baseFixCard[0].get())->_starCount, 3);
    const std::vector<std::string> packIds{"CollectionPack1", "CollectionPack2"};
    EXPECT_EQ(CheckCollectionData(*shipped, *shippedPacks, &packIds), Ids{});

    AllCollectionAlbumDataSO bad;
    bad.wildCardPointCost = 0;
    bad.collectionAlbumsList = {Album("Garden", "A1", {CardData("Snail", 1), CardData("Snail", 2)})};
    AllPackDataSO badPacks;
    PackDataSO pack;
    pack.packId = "Huge";
    pack.noOfCardsInPack = 9;
    pack.starProbabilities = {{1, 10}, {3, 5}};
    pack.baseFixCard = {std::make_shared<StarFixCard>(2, "x"), std::make_shared<StarFixCard>(2, "x")};
    PackDataSO fixedOnly;
    fixedOnly.packId = "CollectionPack1";
    fixedOnly.noOfCardsInPack = 1;
    fixedOnly.baseFixCard.assign(PackDataSO::kMaxCardSlots + 1, std::make_shared<StarFixCard>(1, "x"));
    badPacks.packDataSOs = {pack, fixedOnly};
    badPacks.tutorialPackId = "Missing";
    EXPECT_EQ(
        CheckCollectionData(bad, badPacks, &packIds),
        (Ids{"wildCardPointCost is 0; it must be positive", "card id Snail is not unique in album Garden",
             "pack Huge is no reward id of the pack counts", "pack Huge holds 9 cards; the opening shows at most 6",
             "pack Huge has 2 fixed entries of 2 stars but the albums hold 1 such cards",
             "pack Huge weights 3 stars, of which no album has a card",
             "pack Huge holds 9 cards but can draw only 2 distinct ones",
             "pack CollectionPack1 holds 7 cards; the opening shows at most 6",
             "pack CollectionPack1 has 7 fixed entries of 1 stars but the albums hold 1 such cards",
             "the tutorial pack Missing is no pack"}));
}
