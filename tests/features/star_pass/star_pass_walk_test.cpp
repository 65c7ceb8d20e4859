// The star pass in the shipped game on the shipped clock (2 March 2026, inside the sample
// schedule's pass "SP1"): below the unlock level no pass runs and the record is null; at the
// unlock level the map's load starts SP1, star points become pending points, the chef pass is
// bought through the store stand-in, and the record reads back after a restart.

#include <gtest/gtest.h>

#include <string>

#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/storage/game_data_storage.h"
#include "support/shipped_game/board_walk.h"

using namespace BoardWalk;
using Orvyn::Feature::StarPass::StarPassDataHandler;
using Orvyn::Feature::StarPass::StarPassHandler;
using Orvyn::Persistence::GameDataStorage;

namespace {

class StarPassWalkTest : public BoardWalkTest {
protected:
    // The pass meets this player for the first time.
    StarPassWalkTest() { starPassIntroSeen = false; }
    static std::string Record() { return GameDataStorage::LoadData(StarPassDataHandler::kId).value_or("<none>"); }
};

}  // namespace

TEST_F(StarPassWalkTest, ThePassStartsAtTheUnlockLevelAndItsRecordReadsBackAfterARestart) {
    SaveLevel(5);
    ToTheMap();
    auto* pass = View<StarPassHandler>();
    auto* data = View<StarPassDataHandler>();
    ASSERT_NE(pass, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(pass->IsEnable());
    EXPECT_EQ(pass->UnlockLevel(), 6);
    EXPECT_FALSE(pass->IsAnyPassActive());
    EXPECT_EQ(Record(), "null");

    Restart(Options(), [] { SaveLevel(6); });
    ToTheMap();
    pass = View<StarPassHandler>();
    data = View<StarPassDataHandler>();
    ASSERT_TRUE(pass->IsAnyPassActive());
    EXPECT_EQ(data->PassId(), "SP1");
    EXPECT_EQ(pass->CurruntPassEndTime(), Engine::DateTime(2027, 1, 1));
    ASSERT_EQ(data->Cards().size(), 5u);
    EXPECT_EQ(data->Cards().front().targetPoint, 10);
    EXPECT_EQ(data->Cards().back().targetPoint, 50);

    View<Orvyn::Persistence::RewardDataManager>()->AddRewardValue("ChefPassPoint", 12, true);
    // The tutorial's window may have applied some of them already: the sum is the same.
    EXPECT_EQ(data->GetTotalPoint(), 12);
    EXPECT_EQ(data->GetExpectedLevel(), 1);

    bool bought = false;
    pass->PurchaseChefPass([&] { bought = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return bought; }, 10.0)) << "the store stand-in never confirmed the chef pass";
    EXPECT_TRUE(data->IsPremiumPassPurchased());
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    Seconds(2);

    Restart();
    ToTheMap();
    data = View<StarPassDataHandler>();
    EXPECT_TRUE(View<StarPassHandler>()->IsAnyPassActive());
    EXPECT_EQ(data->PassId(), "SP1");
    EXPECT_EQ(data->GetExpectedLevel(), 1);
    EXPECT_TRUE(data->IsPremiumPassPurchased());
    EXPECT_EQ(data->VipPurchasesLifetime(), 1);
    EXPECT_NE(Record().find(R"("passId":"SP1")"), std::string::npos);
}
