/*
 * Adds the leaderboard to the main scene and links it to the popup queue, the game state, the
 * player profiles, the analytics and the order cards. A bridge answers the feature's questions by
 * finding the right service on each call, with a fallback when there is none. Two smaller services
 * tell the SDK whether a leaderboard is running and play the score marker on served orders. The
 * entry function registers both data types before loading their assets and adds the services even
 * when a load fails.
 */
#include <string>
#include <vector>

#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "analytics/events/event_board_analytics_handlers.h"
#include "contracts/neighbours/content_services.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/leaderboard/i_leaderboard_scene.h"
#include "features/leaderboard/leaderboard_event_data_so.h"
#include "features/leaderboard/ts_sdk_lb_manager.h"
#include "features/leaderboard/views/leaderboard_feedback.h"
#include "features/leaderboard/views/leaderboard_prefabs.h"
#include "foundation/conditions/behaviour_reference_cache.h"
#include "foundation/utilities/bot_profile_data_so.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_data_so.h"
#include "content/orders/views/base_order_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::NewLeaderBoard::LeaderBoardEventDataSO;
using Feature::NewLeaderBoard::LeaderBoardFeedback;
using Feature::NewLeaderBoard::LeaderboardPrefabs;
using Feature::NewLeaderBoard::TsSdkLBManager;

constexpr const char* kBotProfilesAddress = "leaderboard/LeaderboardBotProfiles";

// What the leaderboard asks of the game flow and the analytics, which sit above it.
class LeaderboardSceneBridge : public KestrunFramework::CustomBehaviour, public Feature::NewLeaderBoard::ILeaderboardScene {
public:
    // With no queue in the scene the action runs at once, so the popup is not lost. The action is
    // moved only in the branch that has a queue, so it is still whole in the other one. An empty
    // action is skipped, because calling an empty std::function throws.
    void QueuePopup(UI::BaseView* view, std::function<void()> action) override {
        if (auto* queue = FindOne<AutoPopupHandler>()) queue->AddInAutoPopupList(view, std::move(action));
        else if (action) action();
    }
    void RemoveQueuedPopup(UI::BaseView* view) override {
        if (auto* queue = FindOne<AutoPopupHandler>()) queue->RemoveInAutoPopupList(view);
    }
    // Without a queue the view's own active state decides, so the view must not be null in that
    // case.
    bool IsPopupOpen(const UI::BaseView* view) const override {
        const auto* queue = FindOne<AutoPopupHandler>();
        return queue ? queue->IsThisPopupAlreadyOpen(view) : view->IsActive();
    }
    // With no game manager the answer is yes, so whatever waits for the meta screens is not held
    // back by its absence.
    bool IsInMeta() const override {
        const auto* game = FindOne<GameManager>();
        return !game || game->IsInMeta();
    }
    std::string UserName() const override {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        return profiles ? profiles->GetUserName() : std::string();
    }
    // A missing handler and a missing current profile both give an empty id, so the caller cannot
    // tell them apart.
    std::string UserProfileId() const override {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        return profiles && profiles->CurrentProfile() ? profiles->CurrentProfile()->ProfileID() : std::string();
    }
    // The ids keep the catalogue's order, and any repeated id stays in the list. With no profile
    // handler the list is empty.
    std::vector<std::string> AvatarIds() const override {
        std::vector<std::string> ids;
        for (const auto& profile : Catalogue()) ids.push_back(profile.ProfileID());
        return ids;
    }
    // The first entry with the id wins, and an unknown id gives an empty string. The image name is
    // returned by value, as the list searched here is a temporary that ends with the call.
    std::string AvatarSprite(const std::string& profileId) const override {
        for (const auto& profile : Catalogue())
            if (profile.ProfileID() == profileId) return profile.profileImage;
        return {};
    }
    void ReportPopupOpen(bool automatic) override {
        if (auto* sdk = FindOne<Analytics::TessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(automatic);
    }
    // This report and the three after it are dropped without a log line when their analytics
    // handler is not in the scene.
    void ReportJoined(std::int32_t id) override {
        if (auto* a = FindOne<Analytics::LeaderBoardAnalyticsHandler>()) a->SDK_Leaderboard_Joined(id);
    }
    void ReportReward(std::int32_t id, std::int32_t rank) override {
        if (auto* a = FindOne<Analytics::LeaderBoardAnalyticsHandler>()) a->SDK_Leaderboard_Reward(id, rank);
    }
    void ReportEnd(std::int32_t id) override {
        if (auto* a = FindOne<Analytics::LeaderBoardAnalyticsHandler>()) a->SDK_Leaderboard_End(id);
    }
    void ReportExpire(std::int32_t id) override {
        if (auto* a = FindOne<Analytics::LeaderBoardAnalyticsHandler>()) a->SDK_Leaderboard_Expire(id);
    }

private:
    // Returns a list of its own, empty when there is no profile handler, so callers can loop over
    // it without a null test.
    std::vector<ProfileData> Catalogue() const {
        const auto* profiles = FindOne<PlayerProfileHandler>();
        return profiles ? profiles->GetProfiles() : std::vector<ProfileData>{};
    }
};

// The SDK's list of running events reads the leaderboard under its tracking name.
class LeaderboardRunningEvent : public KestrunFramework::CustomBehaviour, public Analytics::IRunningEventSource {
public:
    std::string RunningEventName() const override { return TsSdkLBManager::kRunningEventName; }
    // No manager counts as not running.
    bool IsEventRunningNow() const override {
        const auto* manager = FindOne<TsSdkLBManager>();
        return manager && manager->IsEventRunningRightNow();
    }
};

// Every order card of the board plays the "+score" when its order is served while a leaderboard
// runs: the level, long and welcome-back cards and the wave rush and pool party ones alike, as
// they are all order views. The marker is made on a card the first time it is needed.
class LeaderboardOrderFeedback : public KestrunFramework::CustomBehaviour {
public:
    // Subscribes once. If no level manager is found at this moment nothing tries again later, and
    // the cards play no marker.
    void Start() override {
        auto* levels = FindOne<ICoreLevelManager>();
        if (!levels) return;
        levels->onServed.Add(this, [this](const ServeEvent& served) { Play(served.orderId); });
    }

private:
    void Play(const std::string& orderId) {
        // The running test is made at each serve and not when subscribing, so a leaderboard that
        // starts or ends during play is followed without touching the subscription.
        const auto* manager = FindOne<TsSdkLBManager>();
        if (!manager || !manager->IsEventRunningRightNow()) return;
        // The loop does not stop at the first match: if two cards show the same order, both play
        // the marker. Cards without an order are skipped before their id is read.
        for (const auto& card : FindAll<BaseOrderView>()) {
            BaseOrderView* view = card.get();
            if (!view || !view->order || view->order->OrderId() != orderId) continue;
            // A marker made by an earlier serve is found again here, so a card used for several
            // orders keeps one marker and does not gather more.
            LeaderBoardFeedback* feedback = view->GetComponentInChildren<LeaderBoardFeedback>(true);
            if (!feedback) {
                feedback = LeaderboardPrefabs::BuildFeedback(view->transform());
                // A marker built during play was not there for the scene's scan, so its behaviours
                // are registered here, before it plays.
                Foundation::BehaviourReferenceCache::CacheBehaviours(feedback->gameObject(), true);
            }
            feedback->PlayFeedbackAnimation();
        }
    }
};

}  // namespace

void AddLeaderboard(MainSceneParts& parts) {
    LeaderBoardEventDataSO::RegisterType();
    Foundation::BotProfileDataSO::RegisterType();
    const Engine::Ref<LeaderBoardEventDataSO> asset = Engine::DataAssets::Load<LeaderBoardEventDataSO>(LeaderBoardEventDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no leaderboard data at \"") + LeaderBoardEventDataSO::kAddress +
                           "\"; the leaderboard shows no medals or gift boxes");
    const Engine::Ref<Foundation::BotProfileDataSO> bots = Engine::DataAssets::Load<Foundation::BotProfileDataSO>(kBotProfilesAddress);
    if (!bots)
        Engine::Log::Error(std::string("GameScenes: no bot profiles at \"") + kBotProfilesAddress +
                           "\"; the leaderboard's opponents are all named Bot");
    Service<LeaderboardSceneBridge>(parts.services, "LeaderboardScene");
    auto* manager = Service<TsSdkLBManager>(parts.services, "TsSdkLBManager");
    // Either reference may be empty after a failed load. The two loads do not depend on each
    // other, so missing bot profiles still leave the manager its event data.
    manager->leaderBoardEventDataSO = asset;
    manager->botProfileDataSO = bots;
    Service<LeaderboardRunningEvent>(parts.services, "LeaderboardRunningEvent");
    Service<LeaderboardOrderFeedback>(parts.services, "LeaderboardOrderFeedback");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
