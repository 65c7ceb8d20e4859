#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "purchases/adverts/advert_scene.h"
#include "services/sdk_bridge/ads/ads_native_callbacks.h"

using namespace AdvertScene;
using Orvyn::CoreGame::RewardAdPlaceType;
using Platform::Sdk::AdClose;
using Platform::Sdk::AdFill;
using Lines = std::vector<std::string>;

namespace {

class RewardedAdTest : public AdvertSceneTest {
protected:
    int completed = 0;
    int failed = 0;

    void Request() {
        ads->ShowRewardAd(
            RewardAdPlaceType::OUT_OF_ENERGY, [this] { ++completed; }, [this] { ++failed; });
    }
    static Orvyn::TessaraSdk::Mediation::AdsNativeCallbacks& Sdk() {
        return Orvyn::TessaraSdk::Mediation::AdsNativeCallbacks::Instance();
    }
};

}  // namespace

// However the SDK ends the advert, a request is answered at most once: watched to its end (even
// with the hidden report sent twice) it grants once; failing to display or asked for with none
// loaded it fails; closed early or never closed it is not answered. Every advert that was hidden
// is announced once, after its grant, which is where a caller of a closed-early advert stops
// waiting. The buffering screen the caller showed is gone in every case.
TEST_F(RewardedAdTest, ARequestIsAnsweredExactlyOnce) {
    struct Case {
        const char* name;
        AdFill fill;
        AdClose close;
        int completed;
        int failed;
        Lines closes;
    };
    const Case cases[] = {
        {"watched", AdFill::Fill, AdClose::Watched, 1, 0, {"close OUT_OF_ENERGY"}},
        {"duplicate hidden", AdFill::Fill, AdClose::DuplicateHidden, 1, 0, {"close OUT_OF_ENERGY"}},
        {"closed early", AdFill::Fill, AdClose::ClosedEarly, 0, 0, {"close OUT_OF_ENERGY"}},
        {"display failure", AdFill::Failure, AdClose::Watched, 0, 1, {}},
        {"no advert loaded", AdFill::NoFill, AdClose::Watched, 0, 1, {}},
        {"never hidden", AdFill::Fill, AdClose::NeverHidden, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        auto options = Quick();
        options.ads.rewarded = c.fill;
        options.ads.close = c.close;
        Build(options);
        StartAdverts();
        completed = failed = 0;
        int hidden = 0;
        int completedWhenHidden = -1;
        const Engine::ScopedConnection watch = ads->ConnectRewardedAdHidden([&] {
            ++hidden;
            completedWhenHidden = completed;
        });
        buffering->ShowView();
        Request();
        Frames(0.5);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(hidden, static_cast<int>(c.closes.size()));
        if (hidden > 0) {
            EXPECT_EQ(completedWhenHidden, c.completed) << "announced before the grant";
        }
        EXPECT_EQ(analytics->Starting("completed"), Lines(c.completed, "completed OUT_OF_ENERGY"));
        EXPECT_EQ(analytics->Starting("milestone").size(), static_cast<std::size_t>(c.completed));
        EXPECT_EQ(analytics->Starting("close"), c.closes);
        EXPECT_EQ(analytics->Starting("displayed"), Lines{"displayed OUT_OF_ENERGY"});
        EXPECT_FALSE(buffering->gameObject()->activeSelf());
        EXPECT_EQ(rewarded->PlacementLocation(), "OUT_OF_ENERGY");
        // The interstitial's pause starts again after each closed rewarded advert.
        EXPECT_EQ(interstitial->rewardedClosed, static_cast<int>(c.closes.size()));
    }
}

// A request of the advert record itself runs neither action when the advert is closed early.
TEST_F(RewardedAdTest, AnAdvertClosedEarlyRunsNeitherActionOfTheRecord) {
    auto options = Quick();
    options.ads.close = AdClose::ClosedEarly;
    Build(options);
    StartAdverts();
    Ad::RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::DAILY_DEAL_ITEM_PURCHASE;
    request.adCompletedAction = [this] { ++completed; };
    request.adFailedAction = [this] { ++failed; };
    ads->ShowRewardAd(std::move(request));
    Frames(0.5);
    EXPECT_EQ(completed + failed, 0);
    EXPECT_EQ(analytics->Starting("close"), Lines{"close DAILY_DEAL_ITEM_PURCHASE"});
}

// A grant that throws is logged and the advert still closes; a hidden report that comes after
// (or one for an advert no request started) grants nothing.
TEST_F(RewardedAdTest, AThrowingGrantStillClosesAndNoLaterReportGrantsAgain) {
    Build();
    StartAdverts();
    Engine::LogCapture log;
    buffering->ShowView();
    ads->ShowRewardAd(
        RewardAdPlaceType::UNLOCK_BUBBLE,
        [this] {
            ++completed;
            throw std::runtime_error("the grant broke");
        },
        [this] { ++failed; });
    Frames(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains("Error in GrantReward: the grant broke", Engine::LogLevel::Error));
    EXPECT_EQ(analytics->Starting("close"), Lines{"close UNLOCK_BUBBLE"});
    EXPECT_FALSE(buffering->gameObject()->activeSelf());

    Sdk().HandleVideoAdHidden(true);
    Frames(0.2);
    EXPECT_EQ(completed, 1) << "a second hidden report granted again";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(analytics->Starting("completed").size(), 1u);
    EXPECT_EQ(analytics->Starting("close").size(), 1u);
}

// Before the mediation started the SDK would drop the show: the request fails at once, so the
// caller's road goes on; without an advert manager in the scene the board's seams fail too.
TEST_F(RewardedAdTest, ARequestBeforeTheMediationStartedFailsAtOnce) {
    Build();
    Request();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(bubbles->IsRewardedAdAvailable());

    StartAdverts();
    generators->ShowRewardAd([this] { ++completed; }, [this] { ++failed; });
    Frames(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(analytics->Starting("completed"), Lines{"completed RECHARGE_SOURCE"});
    generators->OnAdWatched(AdLocation::SourceCooldown);
    EXPECT_EQ(ads->GetRemainingAdCount(AdLocation::SourceCooldown), 2);
}
