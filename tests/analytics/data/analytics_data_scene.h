#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analytics/data/analytics_data_parts.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "analytics/data/i_startup_iap_view_tracker.h"
#include "analytics/events/analytics_neighbours.h"
#include "engine/io/files.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/tasks/task_engine.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/rewards/reward_test_support.h"
#include "ui/xp/xp_neighbours.h"

namespace AnalyticsDataScene {

using namespace RewardTestSupport;
using Orvyn::Analytics::CoreGameAnalyticsDataManager;

// The version record's lifetime counts, held in memory.
struct LifetimeCounts : CustomBehaviour, Orvyn::Analytics::IVersionLevelRewardAnalytics {
    std::int32_t purchases = 0;
    std::int32_t rewardedAds = 0;
    float TotalAdRevenue() const override { return 0; }
    void IncreaseAdRevenue(float) override {}
    std::int32_t LastBuildVersion() const override { return 0; }
    std::int32_t GetTotalIAPCount() const override { return purchases; }
    std::int32_t GetTotalRewardedAdCount() const override { return rewardedAds; }
    void IncreaseIAPPurchaseCount() override { ++purchases; }
    void IncreaseRewardedAdCount() override { ++rewardedAds; }
};

struct PlayMode : CustomBehaviour, Orvyn::UI::IGameManagerPlayMode {
    bool onTheBoard = true;
    bool IsInCoreGame() const override { return onTheBoard; }
};

struct SdkEvents : CustomBehaviour, Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
    int earnActions = 0;
    void OnEarnAction() override { ++earnActions; }
};

struct StartupViews : CustomBehaviour, Orvyn::Analytics::IStartupIapViewTracker {
    std::vector<std::string> views;
    void AddIapView(const std::string& viewName) override { views.push_back(viewName); }
};

// The reward store of the main scene with the task engine, the saved board (for the empty-cell
// count) and stand-ins for the version record, the play mode, the SDK handler and the start-up
// purchase views. The record is loaded and started as the shipped start does it.
struct AnalyticsDataTest : RewardStoreTest, AnalyticsDataParts {
    Orvyn::Foundation::TaskEngine* tasks = nullptr;
    Orvyn::Persistence::CoreGamePlayDataManager* gameplay = nullptr;
    LifetimeCounts* lifetime = nullptr;
    PlayMode* playMode = nullptr;
    SdkEvents* sdk = nullptr;
    StartupViews* startup = nullptr;

    void SetUp() override {
        RewardStoreTest::SetUp();
        ASSERT_TRUE(Start());
    }
    void AddAnalyticsServices(Engine::GameObject* services) override {
        tasks = services->AddComponent<Orvyn::Foundation::TaskEngine>();
        gameplay = services->AddComponent<Orvyn::Persistence::CoreGamePlayDataManager>();
        lifetime = services->AddComponent<LifetimeCounts>();
        playMode = services->AddComponent<PlayMode>();
        sdk = services->AddComponent<SdkEvents>();
        startup = services->AddComponent<StartupViews>();
        AddParts(services);
        AddServices(services);
    }

    // More of the scene, before the library scans it.
    virtual void AddServices(Engine::GameObject*) {}

    // Empty cells count from the saved board while no board manager is in the scene.
    void SaveBoard(int emptyCells, int filledCells) {
        Orvyn::Persistence::BoardCells cells;
        int index = 0;
        for (int i = 0; i < filledCells; ++i)
            cells[index++] = Orvyn::Persistence::CellPlayerData{Orvyn::Persistence::ItemType::Simple, R"({"itemId":"1_Pizza"})"};
        for (int i = 0; i < emptyCells; ++i) cells[index++] = std::nullopt;
        gameplay->SetBoardData(cells);
    }

    void StartHandler() {
        keeper->LoadData();
        keeper->Init();
    }

    Orvyn::Analytics::TessaraSDKPlayerData& Sdk() { return keeper->SdkData(); }
    const Orvyn::Analytics::CurrencyInfo& Entry(const Orvyn::Analytics::CurrencyTrackingTable& table,
                                                const std::string& name) {
        return table.at(name);
    }

    static std::string AnalyticsFilePath() {
        return GameDataStorage::GetFilePath(CoreGameAnalyticsDataManager::DataFolderName,
                                            CoreGameAnalyticsDataManager::DataId);
    }
    static nlohmann::json SavedRecord() {
        const auto text = Engine::Files::ReadAllText(AnalyticsFilePath());
        if (!text) return nullptr;
        return nlohmann::json::parse(*text, nullptr, false);
    }
    // A save shows as the file coming back after it was removed.
    static void ForgetFile() { std::filesystem::remove(AnalyticsFilePath()); }
    static bool Saved() { return std::filesystem::exists(AnalyticsFilePath()); }
};

}  // namespace AnalyticsDataScene
