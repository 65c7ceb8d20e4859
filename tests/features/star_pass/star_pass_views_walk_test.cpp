#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/data/analytics_reward_string_formatter.h"
#include "analytics/data/season_pass_data_nsec_event.h"
#include "engine/render/render_system.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_handler.h"
#include "features/star_pass/star_pass_meta_button.h"
#include "features/star_pass/star_pass_purchase_offer_pop_up.h"
#include "features/star_pass/star_pass_view.h"
#include "persistence/rewards/reward_data_manager.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"

using namespace ClaimWalk;
using namespace Orvyn::Feature::StarPass;

namespace {

class StarPassViewsWalkTest : public ClaimWalkTest {
protected:
    // The pass meets this player for the first time; its tutorial, met in its own walk, is
    // done, so the start opens the window itself.
    StarPassViewsWalkTest() {
        starPassIntroSeen = false;
        alsoCompleted = {Orvyn::CoreGame::Tutorials::TutorialType::StarPass};
    }
    StarPassView* Window() const { return game->FindOne<StarPassView>(); }
    bool Animating() const { return Window() && Window()->IsAnimating(); }
    // The start's own popups, one after another: a reward to claim, the window the pass's
    // tutorial queues, the offer of the popup rotation.
    void DismissWhatTheStartOpens() {
        for (int i = 0; i < 6; ++i) {
            Seconds(1);
            auto* offer = game->FindOne<StarPassPurchaseOfferPopUp>();
            if (Open(RewardPopup())) {
                ClaimRewardPopup(RewardPopup());
            } else if (Open(Window())) {
                ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 10.0));
                Click(ButtonUnder(Window(), "CloseButton"), kDt);
            } else if (Open(offer)) {
                Click(ButtonUnder(offer, "CloseButton"), kDt);
            }
        }
    }
    static nlohmann::json Record() { return ReadGameData(StarPassDataHandler::kId).value_or(nlohmann::json{}); }
};

}  // namespace

// The shipped game at level 6 on its own clock, in the pass SP1 (cards of 10 to 50 points,
// coins free, gems premium): the map's pass button, tapped where it is drawn, opens the window,
// whose fill turns 15 points earned into level 1; level 0's free coins are claimed into the top
// bar and the saved purse; the window's purchase button opens the offer, which sells the chef
// pass through the store; all of it read back after a restart.
TEST_F(StarPassViewsWalkTest, ThePassButtonOpensTheWindowWhichFillsPaysAndSellsTheChefPass) {
    SaveLevel(6);
    BootToTheMap();
    auto* pass = game->FindOne<StarPassHandler>();
    ASSERT_TRUE(pass && pass->IsAnyPassActive()) << "no pass runs at level 6";
    DismissWhatTheStartOpens();
    auto* button = game->FindOne<StarPassMetaButton>();
    ASSERT_TRUE(button && button->IsShown());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("star_pass") / "map.png"));
    // Star points as the daily tasks pay them; nothing applies them before the window opens.
    game->FindOne<Orvyn::Persistence::RewardDataManager>()->AddRewardValue(StarPassHandler::kStarPointId, 15, true);
    Seconds(1);
    EXPECT_EQ(Record()["currentSlotIndex"], 0);

    Click(button->_button->GetComponent<Engine::Button>(), kDt);
    Seconds(1);
    StarPassView* window = Window();
    ASSERT_TRUE(Open(window)) << "the pass button opened no window";
    ASSERT_TRUE(StepUntil([&] { return !Animating(); }, 10.0)) << "the fill never ended";
    EXPECT_EQ(Record()["currentSlotIndex"], 1);
    EXPECT_EQ(window->_starFillText->text(), "5/20");

    const long coins = StoredValue("Coin");
    Click(window->Slot(0)->GetFreeCardView()->_claimButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    EXPECT_EQ(CounterText("Coin"), std::to_string(coins + 50));
    EXPECT_EQ(Record()["claimedLevelForFree"], nlohmann::json::array({0}));
    // The season pass's analytics snapshot holds the claim among the window's free rewards
    // (its fourth field).
    const std::string snapshot = Orvyn::Analytics::SeasonPassDataNsecEvent::GetCurrentDataString();
    std::vector<std::string> fields(1);
    for (char c : snapshot) {
        if (c == '#')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    ASSERT_EQ(fields.size(), 17u) << snapshot;
    const std::string claimed = Orvyn::Analytics::AnalyticsRewardStringFormatter::GetRewardsDataString(
        std::vector<Orvyn::Foundation::RewardData>{Orvyn::Foundation::RewardData(std::string("Coin"), 50)});
    ASSERT_FALSE(claimed.empty());
    EXPECT_EQ(fields[3], claimed) << snapshot;
    EXPECT_EQ(fields[4], "") << "no premium reward was claimed";
    EXPECT_FALSE(window->passNotificationIcon->activeSelf()) << "nothing is left to claim";
    EXPECT_FALSE(button->notificationIcon->activeSelf());
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("star_pass") / "window.png"));

    Click(ButtonUnder(window, "ActivateButton"), kDt);
    Seconds(1);
    auto* offer = game->FindOne<StarPassPurchaseOfferPopUp>();
    ASSERT_TRUE(Open(offer));
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("star_pass") / "offer.png"));
    const long gems = StoredValue("Gem");
    Click(offer->_chefPassPurchaseButton->_button.get(), kDt);
    Seconds(4);
    EXPECT_EQ(StoredValue("Gem"), gems + 20) << "the chef pass's extra gems";
    EXPECT_EQ(Record()["isPremiumPurchase"], true);
    EXPECT_EQ(Record()["vipPurchasesLifetime"], 1);
    EXPECT_FALSE(Open(offer));
    EXPECT_TRUE(window->Slot(0)->GetPremiumCardView()->IsClaimButtonShown());

    RestartToTheMap();
    EXPECT_EQ(Record()["currentSlotIndex"], 1);
    EXPECT_EQ(Record()["isPremiumPurchase"], true);
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    EXPECT_TRUE(game->FindOne<StarPassMetaButton>()->IsShown());
}
