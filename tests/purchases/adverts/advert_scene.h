#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/purchase_services.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "platform/analytics/analytics_types.h"
#include "purchases/adverts/ad_manager.h"
#include "purchases/adverts/banner_ad_type.h"
#include "purchases/adverts/board_adverts.h"
#include "purchases/adverts/game_ad_manager.h"
#include "purchases/adverts/i_ads_analytics_handler.h"
#include "purchases/adverts/i_rewarded_ad_count.h"
#include "purchases/adverts/i_rewarded_video_milestones.h"
#include "purchases/adverts/rewarded_ad.h"
#include "services/sdk_bridge/clients/client_fixture.h"
#include "ui/guards/buffering_screen.h"

namespace AdvertScene {

namespace Ad = Orvyn::CoreGame::Plugin::Ad;
using Orvyn::CoreGame::AdLocation;

// What the advert analytics heard, as short lines ("close OUT_OF_ENERGY", "ga Loaded Banner ").
class AdvertAnalytics : public Orvyn::KestrunFramework::CustomBehaviour,
                        public Ad::IAdsAnalyticsHandler,
                        public Ad::IRewardedAdCount,
                        public Ad::IRewardedVideoMilestones {
public:
    // Lines stand in the order the calls came in; a test may clear them to look only at what
    // follows.
    std::vector<std::string> lines;

    // The placement comes last and may be empty, which leaves a trailing space: a shown banner
    // gives "ga Show Banner ".
    void AdGAEvent(Platform::AdAction action, Platform::AdType type, const std::string& placement) override {
        lines.push_back(std::string("ga ") + Platform::AdActionName(action) + " " + Platform::AdTypeName(type) + " " +
                        placement);
    }
    // A successful load leaves no line through this call; a failed one does, with its location
    // only, the other two strings being dropped.
    void Rewarded_Ad_Loaded() override {}
    void Rewarded_Ad_Failed_To_Load(const std::string& location, const std::string&, const std::string&) override {
        lines.push_back("failed to load " + location);
    }
    void Rewarded_Ad_Displayed(const std::string& location) override { lines.push_back("displayed " + location); }
    void Rewarded_Ad_Close(const std::string& location) override { lines.push_back("close " + location); }
    void Rewarded_Ad_Completed(const std::string& location) override { lines.push_back("completed " + location); }
    void Rewarded_Ad_Failed_Popup_Displayed() override { lines.push_back("no advert popup"); }
    void IncreaseRewardedAdCount() override { lines.push_back("count"); }
    void RewardedVideoWatched() override { lines.push_back("milestone"); }
    void Interstitial_Ad_Loaded() override {}
    // Interstitial lines carry their own first word, so a search for "close " finds rewarded
    // adverts only.
    void Interstitial_Ad_Failed_To_Load(const std::string& location, const std::string&, const std::string&) override {
        lines.push_back("interstitial failed to load " + location);
    }
    void Interstitial_Ad_Displayed(const std::string& location) override {
        lines.push_back("interstitial displayed " + location);
    }
    void Interstitial_Ad_Completed(const std::string& location) override {
        lines.push_back("interstitial completed " + location);
    }
    void Interstitial_Ad_Close(const std::string& location) override {
        lines.push_back("interstitial close " + location);
    }

    // Matches at the start of a line and keeps the order. With "displayed A", "close A" and
    // "interstitial close B" recorded, the prefix "close " returns just "close A".
    std::vector<std::string> Starting(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
};

// The banner rule and the quotas, as the advert controller would answer.
class Rules : public Orvyn::KestrunFramework::CustomBehaviour,
              public Orvyn::CoreGame::IAdController,
              public Orvyn::CoreGame::IRemoveAdIapHandler {
public:
    // These two are answered separately: buying the removal does not change what IsBannerAdActive
    // says here, so the code under test has to combine them itself.
    bool bannerAllowed = true;
    bool removalBought = false;
    // One count serves every location, as the location argument is ignored. From 3, three watched
    // adverts bring it to 0 and IsAdAvailable turns false.
    std::int32_t left = 3;

    void Init() override {}
    bool IsAdAvailable(AdLocation) const override { return left > 0; }
    bool IsBannerAdActive() const override { return bannerAllowed; }
    std::int32_t GetRemainingAdCount(AdLocation) const override { return left; }
    void OnAdWatched(AdLocation) override { --left; }
    // Calls back before it returns, so a start that waits for this answer needs no extra frame; an
    // empty action is skipped.
    void Init(Orvyn::CoreGame::NeighbourAction onDone) override {
        if (onDone) onDone();
    }
    bool IsRemoveAdPurchase() const override { return removalBought; }
    void ShowRemoveAdOffer() override { ++removalOffers; }
    int removalOffers = 0;
};

// The interstitial component, which the advert manager reaches through its interface.
class InterstitialSpy : public Orvyn::KestrunFramework::CustomBehaviour, public Ad::IInterstitialAd {
public:
    // Besides counting starts, this decides readiness: the spy reports itself available and active
    // from the first Init on.
    int inits = 0;
    int rewardedClosed = 0;

    void Init() override { ++inits; }
    // The request completes inside the call, without a frame passing and without any advert from
    // the SDK.
    void ShowInterstitialAd(const Ad::InterstitialAdData& request) override {
        if (request.adCompletedAction) request.adCompletedAction();
    }
    bool IsInterstitialAdAvailable() const override { return inits > 0; }
    bool IsInterstitialAdActive() const override { return inits > 0; }
    void OnRewardedAdShow() override { ++rewardedClosed; }
    void OnLevelChange() override {}
};

// The advert components of the main scene over the SDK stand-in (adverts load and close at once
// unless a test says otherwise), with the buffering screen, the rules and the analytics.
class AdvertSceneTest : public ClientTest {
protected:
    // The scene's objects hold these components; the pointers are null before Build, and a further
    // Build sets them to the new scene's.
    Ad::AdManager* manager = nullptr;
    Ad::GameAdManager* ads = nullptr;
    Ad::RewardedAd* rewarded = nullptr;
    Orvyn::MergeGame::BannerAdType* banner = nullptr;
    Ad::GeneratorAdverts* generators = nullptr;
    Ad::BubbleAdverts* bubbles = nullptr;
    Orvyn::UI::BufferingScreen* buffering = nullptr;
    AdvertAnalytics* analytics = nullptr;
    Rules* rules = nullptr;
    // None when the scene has no interstitial component (the placeholder answers).
    InterstitialSpy* interstitial = nullptr;
    bool withInterstitial = true;
    // Counts how often the start went on. Build does not reset it, so a test that builds several
    // scenes must zero it or allow for the earlier starts.
    int started = 0;

    void SetUp() override {
        ClientTest::SetUp();
        // The framework state outlives a scene, so it is cleared on both sides of a test. A test
        // that builds a second scene midway has to clear it itself before Build.
        Orvyn::KestrunFramework::FrameworkState::Reset();
    }
    void TearDown() override {
        Orvyn::KestrunFramework::FrameworkState::Reset();
        ClientTest::TearDown();
    }

    // Only the load and play times change; the other options keep their defaults. Tests take this
    // as a base, alter a field and pass it to Build.
    static Platform::Sdk::EmbeddedSdkOptions Quick() {
        Platform::Sdk::EmbeddedSdkOptions options;
        options.ads.loadSeconds = 0;
        options.ads.playSeconds = 0;
        return options;
    }

    void Build(Platform::Sdk::EmbeddedSdkOptions options = Quick()) {
        Start(std::move(options));
        // Stays open to the end of the function, so the creation, the wiring and the final scan
        // all happen within it.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        rules = services->AddComponent<Rules>();
        analytics = services->AddComponent<AdvertAnalytics>();
        Engine::GameObject* object = Engine::GameObject::Create("AdManager");
        manager = object->AddComponent<Ad::AdManager>();
        banner = object->AddComponent<Orvyn::MergeGame::BannerAdType>();
        rewarded = object->AddComponent<Ad::RewardedAd>();
        // The manager is handed the banner and rewarded components directly, while the
        // interstitial is merely added to the same object.
        manager->bannerAd = banner;
        manager->rewardedAd = rewarded;
        ads = object->AddComponent<Ad::GameAdManager>();
        generators = object->AddComponent<Ad::GeneratorAdverts>();
        bubbles = object->AddComponent<Ad::BubbleAdverts>();
        // Assigned in either case, so no pointer from an earlier scene is left behind when the
        // component is switched off.
        interstitial = withInterstitial ? object->AddComponent<InterstitialSpy>() : nullptr;
        AddToScene(object);
        buffering = Engine::GameObject::Create("BufferingScreen")->AddComponent<Orvyn::UI::BufferingScreen>();
        // Starts hidden, so a test that finds it active knows it was switched on afterwards.
        buffering->gameObject()->SetActive(false);
        auto* library = Engine::GameObject::Create("Scene Library")
                            ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        // The id is set before the scan, and the scan comes last so that it meets every component
        // added above.
        library->_sceneId.id = "Main";
        library->ScanScene();
    }

    // A test's own components beside the advert manager, before the library scans the scene.
    virtual void AddToScene(Engine::GameObject* adverts) { (void)adverts; }

    // The start's call, then frames until the stand-in's answers have arrived.
    void StartAdverts() {
        // The callback may run in a later frame and not in this call, which is why frames follow
        // before a test looks at the count.
        ads->Init([this] { ++started; });
        Frames(0.5);
    }
    // Frames of the virtual clock; before each the stand-in's thread has done its due work.
    void Frames(double seconds) {
        constexpr double kDt = 1.0 / 30.0;
        for (double t = 0; t < seconds; t += kDt) {
            sdk->WaitIdle(0.2);
            Engine::Step(kDt);
        }
    }
    // Frames that do not wait for the stand-in (faster than its answers).
    static void RacingFrames(double seconds) {
        constexpr double kDt = 1.0 / 30.0;
        for (double t = 0; t < seconds; t += kDt) Engine::Step(kDt);
    }
};

}  // namespace AdvertScene
