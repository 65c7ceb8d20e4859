#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "boot_scene.h"
#include "economy/energy/energy_view.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameflow/home/top_view_counter_element.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/top_view.h"
#include "gameflow/mail/mail_box_view.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/shell/community_popup.h"
#include "saved_game.h"
#include "scene_taps.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/xp/reputation_popup.h"
#include "ui/xp/xp_view.h"

using namespace BootScene;
using namespace SceneTaps;

namespace {

class ClaimWalkTest : public SavedGameBootTest {
protected:
    Orvyn::CoreGame::TopView* Top() const { return game->FindObjectFromLibrary<Orvyn::CoreGame::TopView>(); }
    // The top bar's counter of the reward and the text of its number; none without one.
    std::pair<Engine::Component*, Engine::Text*> Counter(const std::string& rewardId) const {
        Orvyn::CoreGame::TopView* top = Top();
        if (!top) return {};
        for (Orvyn::CoreGame::TopViewCounterElement* counter :
             top->GetComponentsInChildren<Orvyn::CoreGame::TopViewCounterElement>(true))
            if (counter->ShownRewardId() == rewardId) return {counter, counter->_amountText.get()};
        for (Orvyn::CoreGame::Economy::EnergyView* energy : top->GetComponentsInChildren<Orvyn::CoreGame::Economy::EnergyView>(true))
            if (energy->id.stringId == rewardId) return {energy, energy->energyCountText.get()};
        return {};
    }
    // The number the top bar's counter of the reward shows; "" when there is no such counter.
    std::string CounterText(const std::string& rewardId) const {
        Engine::Text* text = Counter(rewardId).second;
        return text ? text->text() : "";
    }
    // Where the reward icons in flight have been seen, frame by frame.
    std::vector<Engine::Vector2> flightSamples;
    // A reward icon is in flight; its place is noted.
    bool InFlight() {
        auto* fx = game->FindObjectFromLibrary<Orvyn::UI::FxItemFactory>();
        if (!fx) return false;
        bool flying = false;
        for (Engine::Image* image : fx->GetComponentsInChildren<Engine::Image>(false))
            if (image->IsActive() && image->gameObject()->name() != "TapBlocker") {
                flying = true;
                if (auto at = RectCentreOf(image->gameObject())) flightSamples.push_back(*at);
            }
        return flying;
    }
    // Some icon in flight reached the reward's counter on the top bar.
    bool FlewTo(const std::string& rewardId) const {
        Engine::Component* counter = Counter(rewardId).first;
        auto* rect = counter ? dynamic_cast<Engine::RectTransform*>(counter->transform()) : nullptr;
        if (!rect) return false;
        const auto corners = rect->GetWorldCorners();
        for (const Engine::Vector2& at : flightSamples)
            if (at.x >= corners[0].x && at.x <= corners[2].x && at.y >= corners[0].y && at.y <= corners[2].y) return true;
        return false;
    }
    bool Open(Engine::Behaviour* view) const { return view && view->gameObject()->activeInHierarchy(); }

    // Follows a claim until the view closes (five seconds at most): whether it closed and
    // whether a flight was seen on the way.
    struct Followed {
        bool closed = false;
        bool flew = false;
    };
    Followed FollowClaim(Engine::Behaviour* view) {
        Followed claim;
        claim.flew = InFlight();
        claim.closed = StepUntil(
            [&] {
                claim.flew = claim.flew || InFlight();
                return !Open(view);
            },
            5.0);
        return claim;
    }

    // Taps the reward popup's claim area and follows the claim to its end: the popup closes
    // and a flight is seen on the way.
    void ClaimRewardPopup(Orvyn::UI::RewardCollectionPopup* popup) {
        ASSERT_TRUE(Open(popup));
        TapOn(ButtonUnder(popup, "TapToClaim"), kDt);
        const Followed claim = FollowClaim(popup);
        ASSERT_TRUE(claim.closed) << "the tap on the reward popup did not claim: the popup stays";
        EXPECT_TRUE(claim.flew) << "no reward flew to its counter";
    }
    // The flights reach the counters of the rewards paid, and once they have landed each
    // counter shows the saved value.
    void ExpectFlightsAndCounters(std::initializer_list<const char*> paid, std::initializer_list<const char*> shown) {
        ASSERT_TRUE(StepUntil([&] { return !InFlight(); }, 5.0)) << "the flights never landed";
        for (const char* id : paid) EXPECT_TRUE(FlewTo(id)) << "no " << id << " flew to its counter";
        Seconds(1);
        for (const char* id : shown) EXPECT_EQ(CounterText(id), std::to_string(StoredValue(id))) << id;
    }
    Orvyn::UI::RewardCollectionPopup* RewardPopup() const {
        return game->FindObjectFromLibrary<Orvyn::UI::RewardCollectionPopup>();
    }
    void BootToTheMap() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(2);
    }
    void RestartToTheMap() {
        Restart();
        ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
        Seconds(3);
    }
};

}  // namespace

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

// A player at level 4 who was last here four days ago gets the three-day tier (100 coins and
// 20 energy) through the automatic popup queue; the tap stores it and stamps the login, so
// the next start on the same day offers nothing.
TEST_F(ClaimWalkTest, TheWelcomeBackGiftIsClaimedByATapAndNotOfferedAgain) {
    SaveLevel(4);
    WriteGameData("WelcomeBackRewardDataManager", R"({"LastLoginTime":"2026-02-26T00:00:00"})");
    BootToTheMap();
    Orvyn::UI::RewardCollectionPopup* popup = RewardPopup();
    ASSERT_TRUE(Open(popup)) << "no welcome-back gift offered after four days away";
    const long coins = StoredValue("Coin");
    const long energy = StoredValue("Energy");

    ClaimRewardPopup(popup);
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
    EXPECT_EQ(StoredValue("Energy"), energy + 20);
    EXPECT_EQ(ReadGameData("WelcomeBackRewardDataManager").value_or(nlohmann::json{})["LastLoginTime"],
              "2026-03-02T00:00:00");
    ExpectFlightsAndCounters({"Coin", "Energy"}, {"Coin", "Energy"});

    RestartToTheMap();
    EXPECT_FALSE(Open(RewardPopup())) << "the claimed welcome-back gift is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
}

// The mail box, opened from the home screen's mail button: the first mail's claim button
// shows its rewards in the reward popup (500 coins, 20 gems, 50 energy); the tap there stores
// them and closes the popup, and after a restart the mail is gone from the box.
TEST_F(ClaimWalkTest, AMailIsClaimedByTapsAndIsGoneAfterARestart) {
    WriteSampleMails();
    BootToTheMap();
    auto* home = game->FindObjectFromLibrary<Orvyn::CoreGame::HomeView>();
    auto* mail = game->FindObjectFromLibrary<Orvyn::CoreGame::MailBoxView>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(mail, nullptr);
    TapOn(ButtonUnder(home, "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    ASSERT_TRUE(mail->claimButton && mail->claimButton->activeInHierarchy()) << "the mail box offers no rewarded mail";
    ASSERT_TRUE(mail->currentMail.has_value());
    const std::string claimed = mail->currentMail->Id;
    const long coins = StoredValue("Coin");
    const long gems = StoredValue("Gem");
    const long energy = StoredValue("Energy");

    TapOn(mail->claimButton.get(), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Open(mail));
    ClaimRewardPopup(RewardPopup());
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
    EXPECT_EQ(StoredValue("Gem"), gems + 20);
    EXPECT_EQ(StoredValue("Energy"), energy + 50);
    ExpectFlightsAndCounters({"Coin", "Gem", "Energy"}, {"Coin", "Gem", "Energy"});

    RestartToTheMap();
    mail = game->FindObjectFromLibrary<Orvyn::CoreGame::MailBoxView>();
    TapOn(ButtonUnder(game->FindObjectFromLibrary<Orvyn::CoreGame::HomeView>(), "MailButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(mail));
    EXPECT_TRUE(!mail->currentMail || mail->currentMail->Id != claimed) << "the claimed mail is offered again";
    EXPECT_EQ(StoredValue("Coin"), coins + 500);
}

// The community popup, opened from the settings: the first tap on the social network's button
// pays its 10 gems and flies them to the counter; after a restart the button reads "Claimed"
// and a tap pays nothing more.
TEST_F(ClaimWalkTest, ACommunityRewardIsClaimedByATapAndPaidOnce) {
    BootToTheMap();
    auto* home = game->FindObjectFromLibrary<Orvyn::CoreGame::HomeView>();
    auto* settings = game->FindObjectFromLibrary<Orvyn::CoreGame::SettingPopup>();
    auto* community = game->FindObjectFromLibrary<Orvyn::CoreGame::CommunityPopup>();
    ASSERT_NE(community, nullptr);
    TapOn(ButtonUnder(home, "SettingsButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(settings));
    TapOn(ButtonUnder(settings, "CommunityButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(community));
    const long gems = StoredValue("Gem");

    TapOn(community->socialLikeButton.get(), kDt);
    bool flew = InFlight();
    for (double t = 0; t < 1.0; t += kDt) {
        Engine::Step(kDt);
        flew = flew || InFlight();
    }
    EXPECT_TRUE(flew) << "no reward flew to its counter";
    EXPECT_EQ(StoredValue("Gem"), gems + 10);
    EXPECT_EQ(community->socialRewardAmount->text(), "Claimed");
    ExpectFlightsAndCounters({"Gem"}, {"Gem"});
    TapOn(ButtonUnder(community, "Close"), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Open(community));

    RestartToTheMap();
    community = game->FindObjectFromLibrary<Orvyn::CoreGame::CommunityPopup>();
    TapOn(ButtonUnder(game->FindObjectFromLibrary<Orvyn::CoreGame::HomeView>(), "SettingsButton"), kDt);
    Seconds(1.5);
    TapOn(ButtonUnder(game->FindObjectFromLibrary<Orvyn::CoreGame::SettingPopup>(), "CommunityButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(community));
    EXPECT_EQ(community->socialRewardAmount->text(), "Claimed");
    TapOn(community->socialLikeButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Gem"), gems + 10) << "the community reward was paid twice";
}

// A player whose experience bar is full (10 points of 10 at level 1) taps the bar's star: the
// level-up popup offers level 1's rewards (50 coins, 20 energy); Collect stores them and the
// new level, flies them, and closes the popup; after a restart the popup has nothing to
// collect.
TEST_F(ClaimWalkTest, TheLevelUpRewardsAreCollectedByTapsAndNotOfferedAgain) {
    SaveFullExperienceBar();
    BootToTheMap();
    auto* popup = game->FindObjectFromLibrary<Orvyn::UI::ReputationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(Top(), nullptr);
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup)) << "the experience bar's star does not open the level-up popup";
    ASSERT_TRUE(popup->_collectButton && popup->_collectButton->IsInteractable());

    TapOn(popup->_collectButton.get(), kDt);
    const Followed claim = FollowClaim(popup);
    ASSERT_TRUE(claim.closed) << "the level-up popup stays after Collect";
    EXPECT_TRUE(claim.flew) << "no reward flew to its counter";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("XP Point"), 0);
    EXPECT_EQ(StoredValue("Coin"), 300);
    EXPECT_EQ(StoredValue("Energy"), 120);
    ExpectFlightsAndCounters({"Coin", "Energy"}, {"Coin", "Energy"});

    RestartToTheMap();
    popup = game->FindObjectFromLibrary<Orvyn::UI::ReputationPopup>();
    TapOn(ButtonUnder(Top()->xpView.get(), "Star"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(popup));
    EXPECT_FALSE(popup->_collectButton->IsInteractable()) << "the collected level is offered again";
    EXPECT_EQ(StoredValue("XP Level"), 2);
    EXPECT_EQ(StoredValue("Coin"), 300);
}
