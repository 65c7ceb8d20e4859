// The advert pass in the shipped game on the shipped clock: the SDK stand-in's first variant
// switches it on for a new player with its ten-reward road and the product mz.adpass; an
// advert claim through the advert manager pays its coins, the purchase through the store
// stand-in pays the rest of the day, and the record reads back after a restart.

#include <gtest/gtest.h>

#include "features/ad_pass/ad_pass_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/no_ad_available_popup.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/quick_adverts.h"

using namespace BoardWalk;
using Orvyn::Feature::AdPass::AdPassManager;

namespace {

class AdPassWalkTest : public BoardWalkTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallServices() override {
        BoardWalkTest::InstallServices();
        sdk = QuickAdverts::Install();
    }
    void AdvertSeconds(double seconds) { QuickAdverts::Seconds(*sdk, seconds, kDt); }
};

// The same game with no rewarded advert to show.
class AdPassNoAdvertWalkTest : public AdPassWalkTest {
protected:
    void InstallServices() override {
        BoardWalkTest::InstallServices();
        Platform::Sdk::EmbeddedSdkOptions options;
        options.ads.rewarded = Platform::Sdk::AdFill::NoFill;
        sdk = QuickAdverts::Install(std::move(options));
    }
};

}  // namespace

TEST_F(AdPassWalkTest, TheShippedVariantRunsThePassForANewPlayerAndItsClaimsPay) {
    ToTheMap();
    auto* pass = View<AdPassManager>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->IsSystemInitialized());
    EXPECT_EQ(pass->DailyRewardCount(), 10);
    EXPECT_EQ(pass->GetIapProductId(), "mz.adpass");
    EXPECT_TRUE(pass->IsPurchaseOffered());
    ASSERT_TRUE(pass->PlayerData().has_value());
    const Engine::DateTime now = pass->CurrentTime();
    EXPECT_EQ(pass->PlayerData()->resetTime, now.Date().AddDays(1)) << "local midnight";

    auto* rewards = View<Orvyn::Persistence::RewardDataManager>();
    const std::int32_t coins = rewards->GetRewardValue("Coin");
    AdvertSeconds(2);
    ASSERT_TRUE(View<Orvyn::CoreGame::Plugin::Ad::GameAdManager>()->IsRewardedAdAvailable())
        << "the stand-in's advert did not load";
    pass->RequestRewardAd();
    AdvertSeconds(2);
    ASSERT_EQ(pass->LatestClaimRewardIndex(), 1) << "the advert never paid";
    EXPECT_EQ(rewards->GetRewardValue("Coin"), coins + 50);
    EXPECT_GT(pass->GetClaimCooldownRemainingSeconds(), 0.0);

    bool bought = false;
    pass->PurchaseRemainingRewards([&] { bought = true; });
    ASSERT_TRUE(StepUntil([&] { return bought; }, 10.0)) << "the store stand-in never confirmed the purchase";
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 10);
    EXPECT_FALSE(pass->IsPurchaseOffered());
    Seconds(2);

    Restart();
    ToTheMap();
    pass = View<AdPassManager>();
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 10);
    EXPECT_EQ(pass->PurchaseCountTotal(), 1);
    EXPECT_EQ(pass->TotalAdsProgress(), 10);
}

// The pass finds the shipped popup for a missing advert, which says so, and claims nothing.
TEST_F(AdPassNoAdvertWalkTest, AClaimWithoutAnAdvertOpensTheNoAdvertPopup) {
    ToTheMap();
    auto* pass = View<AdPassManager>();
    ASSERT_NE(pass, nullptr);
    AdvertSeconds(2);
    ASSERT_FALSE(View<Orvyn::CoreGame::Plugin::Ad::GameAdManager>()->IsRewardedAdAvailable());
    pass->RequestRewardAd();
    Seconds(1);
    EXPECT_TRUE(Shown<Orvyn::CoreGame::Plugin::Ad::NoAdAvailablePopup>());
    EXPECT_EQ(pass->LatestClaimRewardIndex(), 0);
    EXPECT_FALSE(pass->IsRewardAdRequestInProgress());
}
