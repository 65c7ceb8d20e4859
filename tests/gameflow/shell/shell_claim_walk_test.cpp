#include <gtest/gtest.h>

#include <string>

#include "gameflow/home/home_view.h"
#include "gameflow/settings/setting_popup.h"
#include "gameflow/shell/community_popup.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/late_views.h"

using namespace ClaimWalk;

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

// The community popup, opened from the settings: the first tap on the social network's button
// pays its 10 gems and flies them to the counter; after a restart the button reads "Claimed"
// and a tap pays nothing more.
TEST_F(ClaimWalkTest, ACommunityRewardIsClaimedByATapAndPaidOnce) {
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    auto* settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    auto* community = game->FindOne<Orvyn::CoreGame::CommunityPopup>();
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
    community = game->FindOne<Orvyn::CoreGame::CommunityPopup>();
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::HomeView>(), "SettingsButton"), kDt);
    Seconds(1.5);
    TapOn(ButtonUnder(game->FindOne<Orvyn::CoreGame::SettingPopup>(), "CommunityButton"), kDt);
    Seconds(1.5);
    ASSERT_TRUE(Open(community));
    EXPECT_EQ(community->socialRewardAmount->text(), "Claimed");
    TapOn(community->socialLikeButton.get(), kDt);
    Seconds(2);
    EXPECT_EQ(StoredValue("Gem"), gems + 10) << "the community reward was paid twice";
}

// The settings screens and the community popup wait in their slots at a start: the map's
// settings dot is read from the community's saved marks and shows as the made popup shows its
// own. The settings button's tap makes the screens; the community's three claims, by taps, take
// both dots away, and a restart reads them back with neither popup made.
TEST_F(ClaimWalkTest, TheSettingsDotFollowsTheCommunityRewardsWithTheSettingsMadeLate) {
    const auto Drawn = [](const Engine::GameObject* dot) { return dot && dot->activeInHierarchy(); };
    BootToTheMap();
    auto* home = game->FindOne<Orvyn::CoreGame::HomeView>();
    Orvyn::UI::LazyView* screens = ShippedGame::LateViewSlot("SettingsScreens");
    Orvyn::UI::LazyView* communitySlot = ShippedGame::LateViewSlot("CommunityPopup");
    ASSERT_NE(screens, nullptr) << "the settings screens have no slot";
    ASSERT_NE(communitySlot, nullptr);
    EXPECT_FALSE(screens->IsBuilt()) << "the start made the settings screens";
    EXPECT_FALSE(communitySlot->IsBuilt()) << "the start made the community popup for the settings' dot";
    EXPECT_TRUE(Drawn(home->_settingsNotificationDot.get())) << "no dot for the community's unclaimed rewards";

    TapOn(ButtonUnder(home, "SettingsButton"), kDt);
    Seconds(1.5);
    auto* settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    ASSERT_TRUE(Open(settings)) << "the settings button opened no settings";
    EXPECT_TRUE(Drawn(settings->communityNotificationDot.get())) << "the made settings popup shows no community dot";
    TapOn(ButtonUnder(settings, "CommunityButton"), kDt);
    Seconds(1.5);
    auto* community = game->FindOne<Orvyn::CoreGame::CommunityPopup>();
    ASSERT_TRUE(Open(community));
    for (Engine::Button* like :
         {community->socialLikeButton.get(), community->photoLikeButton.get(), community->videoLikeButton.get()}) {
        TapOn(like, kDt);
        Seconds(1.5);
    }
    EXPECT_TRUE(community->IsAllRewardClaim()) << "the three taps did not claim the three rewards";
    TapOn(ButtonUnder(community, "Close"), kDt);
    Seconds(1.5);
    EXPECT_FALSE(Drawn(home->_settingsNotificationDot.get())) << "the map's dot stays with every reward claimed";

    RestartToTheMap();
    home = game->FindOne<Orvyn::CoreGame::HomeView>();
    EXPECT_FALSE(ShippedGame::LateViewSlot("SettingsScreens")->IsBuilt());
    EXPECT_FALSE(ShippedGame::LateViewSlot("CommunityPopup")->IsBuilt());
    EXPECT_FALSE(Drawn(home->_settingsNotificationDot.get())) << "the saved claims do not take the dot away";
    TapOn(ButtonUnder(home, "SettingsButton"), kDt);
    Seconds(1.5);
    settings = game->FindOne<Orvyn::CoreGame::SettingPopup>();
    ASSERT_TRUE(Open(settings));
    EXPECT_FALSE(Drawn(settings->communityNotificationDot.get()));
}
