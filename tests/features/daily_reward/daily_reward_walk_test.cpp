// The daily reward in the shipped game, by taps on what is drawn: a returning player at the
// unlock level meets the calendar at the first start of the day on the map, claims it with the
// claim button (or doubles it with an advert through the SDK's stand-in), the reward flies to
// the top bar, and the saved calendar reads back after a restart, with no second popup that day.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "economy/offers/one_time_offer.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "features/daily_reward/daily_reward_card_view.h"
#include "features/daily_reward/daily_reward_data_manager.h"
#include "features/daily_reward/daily_reward_manager.h"
#include "features/daily_reward/daily_reward_popup.h"
#include "support/screenshot_folder.h"
#include "support/source_folders.h"
#include "support/shipped_game/claim_walk.h"
#include "support/shipped_game/late_views.h"
#include "support/shipped_game/quick_adverts.h"

namespace {

using namespace ClaimWalk;
using Orvyn::CoreGame::Economy::OneTimeOffer;
using Orvyn::Feature::DailyReward::DailyRewardCardView;
using Orvyn::Feature::DailyReward::DailyRewardDataManager;
using Orvyn::Feature::DailyReward::DailyRewardManager;
using Orvyn::Feature::DailyReward::DailyRewardPopup;

class DailyRewardWalkTest : public ClaimWalkTest {
protected:
    void SetUp() override {
        ClaimWalkTest::SetUp();
        // This walk meets the calendar the other walks have claimed.
        dailyRewardClaimedToday = false;
        SaveLevel(6);
    }
    void TearDown() override {
        Engine::RenderSystem::Shutdown();
        ClaimWalkTest::TearDown();
    }
    // The next start is the day after: the server's answer and the device clock both say so.
    void NextStartOnTheThirdOfMarch() {
        clock->SetDeviceUtc(Engine::DateTime(2026, 3, 3, 9, 30, 0, Engine::DateTimeKind::Utc));
        http->SetResponder([](const Platform::HttpRequest&) {
            return Platform::HttpResponse::Ok({}, Platform::HttpHeaders{{"Date", "Tue, 03 Mar 2026 09:30:00 GMT"}});
        });
    }
    DailyRewardPopup* Calendar() const { return game->FindOne<DailyRewardPopup>(); }
    DailyRewardManager* Manager() const { return game->FindOne<DailyRewardManager>(); }
    template <class T>
    bool Shown() const {
        T* view = game->FindOne<T>();
        return view && view->gameObject()->activeInHierarchy();
    }
    template <class T>
    T* View() const {
        return game->FindOne<T>();
    }
    // The start's update bonus, where the levels earn one, comes first; then the calendar.
    void ToTheCalendar() {
        ASSERT_NO_FATAL_FAILURE(BootToTheMap());
        if (Open(RewardPopup())) {
            ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
        }
        ASSERT_TRUE(StepUntil([&] { return Open(Calendar()); }, 5.0)) << "no calendar at the first start of the day";
        Seconds(1);
    }
    std::string RewardPopupShows() const {
        std::string shown;
        for (const auto& reward : RewardPopup()->RewardDatas())
            shown += (shown.empty() ? "" : ", ") + reward.rewardId.stringId + " " + std::to_string(reward.quantity);
        return shown;
    }
};

TEST_F(DailyRewardWalkTest, TheCalendarShowsAtTheFirstStartOfTheDayIsClaimedByATapAndReadsBack) {
    ASSERT_NO_FATAL_FAILURE(ToTheCalendar());
    DailyRewardPopup* calendar = Calendar();
    ASSERT_EQ(calendar->_dailyRewardCardViews.size(), 7u);
    EXPECT_TRUE(calendar->_dailyRewardCardViews[0]->IsTodayShown());
    EXPECT_EQ(calendar->_dailyRewardCardViews[0]->_dayText->GetComponent<Engine::Text>()->text(), "Today");
    EXPECT_EQ(calendar->_dailyRewardCardViews[1]->_dayText->GetComponent<Engine::Text>()->text(), "Day 2");
    EXPECT_FALSE(calendar->_dailyRewardCardViews[1]->IsClaimedShown());
    EXPECT_EQ(calendar->_dailyRewardCardViews[6]->_rewardViews[1]->RewardText()->text(), "x20");
    // Its picture, looked at: the title, seven cards with their icons and amounts, today framed,
    // and the claim button.
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_reward_popup.png"));

    // Today's card plays its claim animation: lifted, then flipped edge-on, its closed face gone
    // at the claim clip's end, and back at rest.
    DailyRewardCardView* today = calendar->_dailyRewardCardViews[0].get();
    ASSERT_TRUE(today->IsClaimAnimationPlaying()) << "today's card plays no claim animation";
    EXPECT_GT(today->transform()->localScale().y, 1.05f) << "the card did not lift";
    EXPECT_TRUE(today->IsHiderShown());
    ASSERT_TRUE(StepUntil([&] { return today->transform()->localScale().x < 0.6f; }, 2.0)) << "the card never flipped";
    const auto flip = today->_cardAnimation->AnimationState().GetCurrent(0);
    ASSERT_NE(flip, nullptr) << "the flip's skeletal animation did not play";
    EXPECT_EQ(flip->animationName(), DailyRewardCardView::kCardFlipAnim);
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_reward_flip.png"));
    ASSERT_TRUE(StepUntil([&] { return !today->IsHiderShown(); }, 1.0)) << "the flip did not reveal the rewards";
    ASSERT_TRUE(StepUntil([&] { return !today->IsClaimAnimationPlaying(); }, 1.0));
    Seconds(1);
    EXPECT_FLOAT_EQ(today->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(today->transform()->localScale().y, 1.0f);

    const long coins = StoredValue("Coin");
    Click(ButtonUnder(calendar, "ClaimButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Open(calendar));
    ASSERT_TRUE(Open(RewardPopup())) << "the claim shows what it paid";
    EXPECT_EQ(RewardPopupShows(), "Coin 50");
    EXPECT_EQ(StoredValue("Coin"), coins + 50) << "paid with the claim, before its flight";
    ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    ExpectFlightsAndCounters({"Coin"}, {"Coin"});

    RestartToTheMap();
    EXPECT_FALSE(Open(Calendar())) << "the day's reward was claimed";
    EXPECT_FALSE(Manager()->IsRewardReady());
    EXPECT_EQ(Manager()->GetDay(), 1);
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    const auto saved = ReadGameData(DailyRewardDataManager::kDataId);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["lastClaimedDay"], 1);
    EXPECT_EQ((*saved)["IsRewardReady"], false);
    EXPECT_EQ((*saved)["dailyRewardDayDatas"].size(), 7u);

    // The first start of the next day: day 1 ticked, day 2 today.
    NextStartOnTheThirdOfMarch();
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    // The day's one-time offer opens first, by itself: queued unmade, made at its turn (nothing
    // here looks it up before it shows); the player closes it.
    Orvyn::UI::LazyView* offerSlot = ShippedGame::LateViewSlot("OneTimeOffer");
    ASSERT_NE(offerSlot, nullptr) << "the one-time offer has no slot";
    ASSERT_TRUE(StepUntil([&] {
        return offerSlot->IsBuilt() && offerSlot->Get<OneTimeOffer>()->gameObject()->activeInHierarchy();
    }, 3.0)) << "the day's one-time offer did not open by itself";
    EXPECT_FALSE(Open(Calendar())) << "the calendar opened before the one-time offer";
    Seconds(1);
    Click(ButtonUnder(View<OneTimeOffer>(), "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Open(Calendar()); }, 5.0)) << "no calendar at the first start of the next day";
    Seconds(1);
    calendar = Calendar();
    EXPECT_TRUE(calendar->_dailyRewardCardViews[0]->IsClaimedShown());
    EXPECT_FALSE(calendar->_dailyRewardCardViews[0]->IsTodayShown());
    EXPECT_TRUE(calendar->_dailyRewardCardViews[1]->IsTodayShown());
    EXPECT_EQ(calendar->_dailyRewardCardViews[1]->_dayText->GetComponent<Engine::Text>()->text(), "Today");
    // Over the calendar the top bar shows only its energy, coin and gem counters, whatever popup
    // closed before it.
    ASSERT_NE(Counter("Leaf").first, nullptr);
    EXPECT_FALSE(Counter("Leaf").first->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Counter("Coin").first->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Engine::RenderSystem::RenderToPng(TestScreenshots::Folder("features") / "daily_reward_second_day.png"));
    Click(ButtonUnder(calendar, "ClaimButton"), kDt);
    Seconds(1);
    EXPECT_EQ(RewardPopupShows(), "Energy 10");
}

// Killed while the reward popup shows what the claim paid (before its tap and flight): the
// next start pays nothing again and shows no calendar.
// A remote day of -1000 coins is never drawn as "x-1000": the calendar shows the shipped 50 for
// that day, and the day sent soundly beside it as sent.
TEST_F(DailyRewardWalkTest, ARemoteQuantityOutOfRangeIsDrawnAsTheShippedOne) {
    nlohmann::json rows = nlohmann::json::parse(
        *Engine::Files::ReadAllText(TestSourceFolders::Assets() / "data/daily_reward/DailyRewardConfig.json"));
    rows[0]["dailyRewardDataSet"][0]["dayRewardDatas"][0]["rewards"][0]["quantity"] = -1000;
    rows[0]["dailyRewardDataSet"][0]["dayRewardDatas"][1]["rewards"][0]["quantity"] = 12;
    std::ofstream(Engine::DataPath::Persistent() / "remote_config.json")
        << nlohmann::json{{"DailyRewardConfig", rows.dump()}}.dump();
    ASSERT_NO_FATAL_FAILURE(ToTheCalendar());
    DailyRewardPopup* calendar = Calendar();
    ASSERT_EQ(calendar->_dailyRewardCardViews.size(), 7u);
    EXPECT_EQ(calendar->_dailyRewardCardViews[0]->_rewardViews[0]->RewardText()->text(), "x50");
    EXPECT_EQ(calendar->_dailyRewardCardViews[1]->_rewardViews[0]->RewardText()->text(), "x12");
}

TEST_F(DailyRewardWalkTest, AKillAfterTheClaimNeverPaysItTwice) {
    ASSERT_NO_FATAL_FAILURE(ToTheCalendar());
    const long coins = StoredValue("Coin");
    Click(ButtonUnder(Calendar(), "ClaimButton"), kDt);
    Seconds(0.2);
    ASSERT_TRUE(Open(RewardPopup()));
    EndProcess();
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(3);
    EXPECT_FALSE(Open(Calendar()));
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    EXPECT_EQ(CounterText("Coin"), std::to_string(coins + 50));
}

// The advert button watches a rewarded advert through the SDK's stand-in and pays the day twice.
TEST_F(DailyRewardWalkTest, TheAdvertButtonDoublesTheClaimThroughTheSdkStandIn) {
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install();
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    QuickAdverts::Seconds(*sdk, 2, kDt);
    if (Open(RewardPopup())) {
        ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    }
    ASSERT_TRUE(StepUntil([&] { return Open(Calendar()); }, 5.0));
    Seconds(1);
    ASSERT_TRUE(Calendar()->_doubleClaimButton->gameObject()->activeInHierarchy())
        << "no advert button with an advert to watch";
    const long coins = StoredValue("Coin");
    Click(ButtonUnder(Calendar(), "DoubleClaimButton"), kDt);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    ASSERT_TRUE(Open(RewardPopup())) << "the watched advert shows the doubled reward";
    EXPECT_EQ(RewardPopupShows(), "Coin 100");
    EXPECT_EQ(StoredValue("Coin"), coins + 100);
    ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    ExpectFlightsAndCounters({"Coin"}, {"Coin"});
    EXPECT_FALSE(Manager()->IsRewardReady());
}

}  // namespace

namespace {

// An advert closed before its end doubles nothing: the calendar stays open with both of its
// buttons usable, and the plain claim still pays the day once.
TEST_F(DailyRewardWalkTest, AnAdvertClosedEarlyLeavesThePlainClaimUsable) {
    Platform::Sdk::EmbeddedSdkOptions options;
    options.ads.close = Platform::Sdk::AdClose::ClosedEarly;
    std::shared_ptr<Platform::Sdk::EmbeddedSdk> sdk = QuickAdverts::Install(options);
    ASSERT_NO_FATAL_FAILURE(BootToTheMap());
    QuickAdverts::Seconds(*sdk, 2, kDt);
    if (Open(RewardPopup())) {
        ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    }
    ASSERT_TRUE(StepUntil([&] { return Open(Calendar()); }, 5.0));
    Seconds(1);
    const long coins = StoredValue("Coin");
    Click(ButtonUnder(Calendar(), "DoubleClaimButton"), kDt);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    EXPECT_FALSE(Open(RewardPopup())) << "an advert closed early paid the doubled reward";
    EXPECT_EQ(StoredValue("Coin"), coins);
    ASSERT_TRUE(Open(Calendar()));
    EXPECT_TRUE(Calendar()->_claimButton->IsInteractable()) << "the claim still waits for the advert";
    EXPECT_TRUE(Calendar()->_doubleClaimButton->IsInteractable());
    EXPECT_TRUE(Manager()->IsRewardReady());

    Click(ButtonUnder(Calendar(), "ClaimButton"), kDt);
    QuickAdverts::Seconds(*sdk, 2, kDt);
    ASSERT_TRUE(Open(RewardPopup()));
    EXPECT_EQ(RewardPopupShows(), "Coin 50");
    ASSERT_NO_FATAL_FAILURE(ClaimRewardPopup(RewardPopup()));
    EXPECT_EQ(StoredValue("Coin"), coins + 50);
    EXPECT_FALSE(Manager()->IsRewardReady());
}

}  // namespace
