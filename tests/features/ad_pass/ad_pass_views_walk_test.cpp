// The advert pass in the shipped game, by taps on what is drawn, with the SDK stand-in's
// adverts and its shipped experiment (the first variant: a road of ten rewards from 50 coins,
// 60 s of cooldown after the first): the map's pass button, clear of the map's other buttons,
// opens the window; its advert button plays an advert whose token flies to the weekly road and
// whose 50 coins reach the top bar through the reward popup; the next card counts down its
// cooldown; the purse and the pass's record are read back after a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/preferences.h"
#include "engine/render/render_system.h"
#include "features/ad_pass/ad_pass_manager.h"
#include "features/ad_pass/views/ad_pass_button.h"
#include "features/ad_pass/views/ad_pass_view.h"
#include "gameflow/home/home_view.h"
#include "platform/sdk/embedded_sdk.h"
#include "support/screenshot_folder.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/quick_adverts.h"

using namespace ClaimWalk;
using namespace Orvyn::Feature::AdPass;

namespace {

class AdPassViewsWalkTest : public ClaimWalkTest {
protected:
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk;

    void InstallServices() override {
        ClaimWalkTest::InstallServices();
        sdk = QuickAdverts::Install();
    }
    void AdvertSeconds(double seconds) { QuickAdverts::Seconds(*sdk, seconds, kDt); }
    AdPassView* Window() const { return game->FindOne<AdPassView>(); }
    AdPassButton* MapButton() const { return game->FindOne<AdPassButton>(); }
    AdPassManager* Manager() const { return game->FindOne<AdPassManager>(); }
    static nlohmann::json Record() {
        return nlohmann::json::parse(Engine::PlayerPrefs::GetString(AdPassManager::kPrefsKey, "{}"), nullptr, false);
    }
    // The start's own reward popups (the update bonus of a returning player's levels).
    void ClaimWhatTheStartOffers() {
        for (int i = 0; i < 4; ++i) {
            AdvertSeconds(1);
            if (Open(RewardPopup())) ClaimRewardPopup(RewardPopup());
        }
    }
    static Engine::Rect ScreenRect(Engine::GameObject* object) {
        const auto corners = static_cast<Engine::RectTransform*>(object->transform())->GetWorldCorners();
        return Engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    }
};

}  // namespace

TEST_F(AdPassViewsWalkTest, TheMapsButtonOpensThePassWhoseAdvertPaysIntoTheTopBarAndStartsTheNextCooldown) {
    SaveLevel(3);
    BootToTheMap();
    ClaimWhatTheStartOffers();
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->IsSystemInitialized()) << "the shipped experiment does not open the pass at level 3";
    EXPECT_FALSE(Open(Window())) << "a returning player has seen today's opening";

    // The button, with the time to the local midnight and the dot of a claim waiting, covers
    // no other button of the map.
    AdPassButton* button = MapButton();
    ASSERT_TRUE(button && button->IsShown());
    EXPECT_TRUE(button->IsDotShown());
    // The game clock stands at the boot's 09:30 (UTC, the device's zone) until the walk moves it.
    EXPECT_EQ(button->_timerText->text(), "14h 30m");
    Engine::GameObject* face = button->_button.get();
    const Engine::Rect ours = ScreenRect(face);
    for (Engine::Button* other :
         game->FindOne<Orvyn::CoreGame::HomeView>()->GetComponentsInChildren<Engine::Button>(false)) {
        if (other->gameObject() == face) continue;
        EXPECT_FALSE(ScreenRect(other->gameObject()).Overlaps(ours)) << PathOf(other->gameObject()) << " is covered";
    }

    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("ad_pass") / "map.png"));

    Click(face->GetComponent<Engine::Button>(), kDt);
    AdvertSeconds(1);
    AdPassView* window = Window();
    ASSERT_TRUE(Open(window)) << "the pass button opened no window";
    AdPassRewardCard& first = *window->_rewardCards[0];
    AdPassRewardCard& second = *window->_rewardCards[1];
    EXPECT_TRUE(first.IsCurrent());
    EXPECT_FALSE(first.IsCoolingDown());
    EXPECT_EQ(first._rewardAmount->text(), "x50");
    EXPECT_TRUE(second.IsLocked());
    EXPECT_FALSE(window->_rewardCards[10]->gameObject()->activeSelf()) << "a road of ten shows ten cards";
    EXPECT_EQ(window->_adCooldownTimerText->text(), "FREE");
    EXPECT_TRUE(Open(window->_iapPurchaseButton.get())) << "the product of the variant is offered";
    EXPECT_FALSE(window->_iapPurchaseButton->_iapPriceText->text().empty());
    EXPECT_EQ(window->_adPassWeeklyRewardRoadView->_progressText->text(), "0/30");
    EXPECT_EQ(CounterText("Coin"), std::to_string(StoredValue("Coin"))) << "the top bar's coins show over the window";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("ad_pass") / "window.png"));

    const long coins = StoredValue("Coin");
    Click(ButtonUnder(window, "AdButton"), kDt);
    bool tokenFlew = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            EXPECT_TRUE(sdk->WaitUntilIdle()) << "the SDK stand-in's thread hung";
            tokenFlew = tokenFlew || window->IsTokenAnimating();
            return Open(RewardPopup());
        },
        10.0))
        << "the advert's reward popup never opened";
    EXPECT_TRUE(tokenFlew) << "no advert token flew to the weekly road";
    // Recorded, paid and saved before the popup is tapped: a kill now loses nothing.
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    EXPECT_EQ(Record()["claimedRewardIndex"], 1);
    ClaimRewardPopup(RewardPopup());
    ExpectFlightsAndCounters({"Coin"}, {"Coin"});
    EXPECT_EQ(CounterText("Coin"), std::to_string(coins + 50));

    EXPECT_TRUE(first.IsCollected());
    EXPECT_TRUE(second.IsCoolingDown()) << "the next card shows no cooldown";
    EXPECT_EQ(second._cooldownText->text(), "1m 0s");
    EXPECT_EQ(window->_adCooldownTimerText->text(), "1m 0s");
    EXPECT_EQ(window->_adPassWeeklyRewardRoadView->_progressText->text(), "1/30");
    EXPECT_FALSE(button->IsDotShown()) << "no claim while the cooldown runs";
    ASSERT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("ad_pass") / "cooldown.png"));
    clock->Advance(Engine::TimeSpan::FromSeconds(25));
    AdvertSeconds(1.5);
    EXPECT_EQ(second._cooldownText->text(), "35s");

    Click(ButtonUnder(window, "CloseButton"), kDt);
    AdvertSeconds(1);
    EXPECT_FALSE(Open(window));

    RestartToTheMap();
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    const nlohmann::json record = Record();
    EXPECT_EQ(record["claimedRewardIndex"], 1) << record.dump();
    EXPECT_EQ(record["totalAdsWatched"], 1);
    EXPECT_EQ(record["totalAdsProgress"], 1);
    EXPECT_EQ(Manager()->LatestClaimRewardIndex(), 1);
    Click(MapButton()->_button->GetComponent<Engine::Button>(), kDt);
    AdvertSeconds(1);
    ASSERT_TRUE(Open(Window()));
    EXPECT_TRUE(Window()->_rewardCards[0]->IsCollected());
    EXPECT_TRUE(Window()->_rewardCards[1]->IsCurrent());
}
