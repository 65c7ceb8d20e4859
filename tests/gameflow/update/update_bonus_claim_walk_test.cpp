#include <gtest/gtest.h>

#include <string>

#include "support/shipped_game/claim_walk.h"

using namespace ClaimWalk;

// After an update: the player last ran version 1 and is at level 8; version 2 attaches 100
// coins to level 5 (its level-10 gems are not yet earned). The start offers the bonus in the
// reward popup; the tap stores it, flies it to the counter and settles the version, so the
// next start offers nothing.
TEST_F(ClaimWalkTest, TheUpdateBonusIsClaimedByATapAndNotOfferedAgain) {
    SaveLevel(8);
    WriteGameData("VersionDataManager",
                  R"({"lastBuildVersion":1,"totalIapPurchaseNumber":0,"totalRewardedAdWatch":0,"totalAdRevenue":0.0})");
    BootToTheMap();
    Orvyn::UI::RewardCollectionPopup* popup = RewardPopup();
    ASSERT_TRUE(Open(popup)) << "no update bonus offered";
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");

    ClaimRewardPopup(popup);
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
    EXPECT_EQ(StoredValue("Gem"), gems);
    EXPECT_EQ(ReadGameData("VersionDataManager").value_or(nlohmann::json{})["lastBuildVersion"], 12);
    ExpectFlightsAndCounters({"Coin"}, {"Coin", "Gem"});

    RestartToTheMap();
    EXPECT_FALSE(Open(RewardPopup())) << "the settled update bonus is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
}
