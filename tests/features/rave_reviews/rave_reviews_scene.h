#pragma once

// The rave reviews handler in a small scene of its own: its remote configuration over a data
// asset of three rounds, a level source, the player's purchase count, the A/B variant, the map
// screen or the board as the test sets them, and a data folder of the test. No board and no
// orders: what needs them is walked in the shipped game. A restart is a new process on the same
// data folder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/neighbours/analytics_services.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/game_object.h"
#include "features/rave_reviews/rave_reviews_analytics_handler.h"
#include "features/rave_reviews/rave_reviews_data_manager.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_handler.h"
#include "features/rave_reviews/rave_reviews_remote_config.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/remote_config/ab_test.h"
#include "foundation/time/time_handler.h"
#include "persistence/storage/game_data_storage.h"
#include "support/feature_scene.h"
#include "ui/xp/xp_neighbours.h"

namespace RaveReviewsScene {

using namespace Orvyn::Feature::RaveReviews;
using Orvyn::CoreGame::RemoteConfig::RaveReviewsConfigData;
using Orvyn::CoreGame::RemoteConfig::RaveReviewsPayerWiseData;
using Orvyn::CoreGame::RemoteConfig::RaveReviewsRemoteConfig;
using Orvyn::Persistence::GameDataStorage;

class SceneFacts : public Orvyn::KestrunFramework::CustomBehaviour,
                   public Orvyn::Foundation::ICoreGameLevelSource,
                   public Orvyn::Foundation::IABTestHandler,
                   public Orvyn::CoreGame::IAnalyticsDataHandler,
                   public Orvyn::UI::IGameManagerPlayMode,
                   public Orvyn::Foundation::IDevelopmentManager {
public:
    std::int32_t level = 5;
    std::int32_t purchases = 0;
    std::string variant = "CONTROL";
    bool onBoard = false;
    std::vector<std::string> registered;

    std::int32_t CurrentCoreGameLevel() const override { return level; }
    void AddABTest(const Orvyn::Foundation::ABTest& test) override {
        for (const auto& type : test.variants) registered.push_back(type.stringId);
    }
    std::string GetABTestType(const std::string&, Orvyn::Foundation::ABTestConfigIDType) override { return variant; }
    bool HasABTest(const std::string&) const override { return !registered.empty(); }
    void OnCoreGamePlayStart() override {}
    void OnCoreGamePlayExit() override {}
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    void UpdateEmptyCellTracking() override {}
    bool IsInCoreGame() const override { return onBoard; }
    // A development build: the analytics entry point writes its events to the log.
    bool IsProductionBuild() const override { return false; }
};

// Rounds of 10, 15 and 20 smileys; every difficulty asks for 2 at a round's start and 1 at a
// level change; unlocked at level 3 from the second day.
inline RaveReviewsPayerWiseData Block(bool paying, std::int32_t firstRound = 10) {
    RaveReviewsPayerWiseData block;
    block.isPayingUser = paying;
    block.isEnable = true;
    block.unlockAtLevel = 3;
    block.unlockAtDay = 2;
    block.happyCustomerRoundWiseDataList = {{1, firstRound, {3, 3}}, {2, 15, {3, 3}}, {3, 20, {3, 3}}};
    block.smileyDataForResetRounds = {{{0, 100}, 2}};
    block.smileyDataForLevelChange = {{{0, 100}, 1}};
    block.happyCustomerRewardConfig = {2, {2, 4}, {1, 2}};
    return block;
}

inline std::string ConfigText(const std::vector<RaveReviewsConfigData>& rows) { return Engine::FullJson::ToJson(rows); }

class RaveReviewsSceneTest : public FeatureSceneTest {
protected:
    std::unique_ptr<RaveReviewsDataSO> asset = std::make_unique<RaveReviewsDataSO>();
    SceneFacts* facts = nullptr;
    Orvyn::Foundation::TimeHandler* time = nullptr;
    RaveReviewsRemoteConfig* config = nullptr;
    RaveReviewsHandler* handler = nullptr;
    // The remote value handed to the configuration at start; both payer groups, the payers'
    // first round asking for 12.
    std::string remoteValue = ConfigText({{"CONTROL", {Block(true, 12), Block(false)}}});
    std::int32_t level = 5;
    std::int32_t day = 2;
    std::int32_t purchases = 0;
    std::string variant = "CONTROL";
    // On the merge board the start-up's Init assigns smileys and saves; on the map it only loads.
    bool onBoard = true;


    // The scene, its configuration handed the remote value; the game flow's start-up calls Init.
    void Boot() {
        BuildScene([&] {
            Engine::GameObject* services = Engine::GameObject::Create("Services");
            facts = services->AddComponent<SceneFacts>();
            facts->level = level;
            facts->purchases = purchases;
            facts->variant = variant;
            facts->onBoard = onBoard;
            time = services->AddComponent<Orvyn::Foundation::TimeHandler>();
            time->CalendarDayCount = day;
            config = services->AddComponent<RaveReviewsRemoteConfig>();
            config->raveReviewsDataSO = Engine::Ref<RaveReviewsDataSO>(asset.get());
            services->AddComponent<Orvyn::Foundation::AnalyticsManager>();
            services->AddComponent<RaveReviewsAnalyticsHandler>();
            services->AddComponent<Orvyn::Feature::RaveReviews::RaveReviewsDataManager>();
            handler = services->AddComponent<RaveReviewsHandler>();
            handler->raveReviewsDataSO = Engine::Ref<RaveReviewsDataSO>(asset.get());
        });
        config->Init(remoteValue);
        handler->Init();
    }
    // The game ends here and starts again.
    void Restart() {
        Engine::PlayerPrefs::Save();
        NewProcess();
        Boot();
    }
    static std::optional<RaveReviewsSavedData> Saved() {
        return SavedAs<RaveReviewsSavedData>(RaveReviewsDataManager::kDataId);
    }
};

}  // namespace RaveReviewsScene
