#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/data/feature_snapshot_sources.h"
#include "contracts/popups/i_daily_task_run_state.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/star_pass/star_pass_config.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "features/star_pass/star_pass_data_so.h"
#include "features/star_pass/star_pass_handler.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::StarPass::StarPassDataHandler;
using Feature::StarPass::StarPassDataSO;
using Feature::StarPass::StarPassHandler;

// The products of the super pass and of the daily-task premium alone; the chef pass is the
// data asset's.
constexpr const char* kSuperPassProduct = "mz.superpass";
constexpr const char* kDailyTaskPremiumProduct = "mz.dailytaskpremium";

// What the periodic season-pass snapshot reads of the star pass, which lies below the analytics.
class StarPassSnapshotBridge : public KestrunFramework::CustomBehaviour, public Analytics::ISeasonPassSnapshotSource {
public:
    std::optional<Analytics::SeasonPassSnapshotState> GetSeasonPassSnapshotState() const override {
        const auto* data = FindOne<StarPassDataHandler>();
        if (!data) return std::nullopt;
        const auto* pass = FindOne<StarPassHandler>();
        Analytics::SeasonPassSnapshotState state;
        state.isHandlerEnabled = pass && pass->IsEnable();
        state.hasPlayerData = data->HasRecord();
        state.vipPassPurchases = data->VipPurchasesLifetime();
        state.plusPassPurchases = data->PlusPurchasesLifetime();
        state.supplementPurchases = data->SupplementPurchasesLifetime();
        state.playerStartTime = data->PlayerStartTime();
        if (pass) {
            state.isAnyPassActive = pass->IsAnyPassActive();
            state.isFinishQueued = pass->IsPassFinishInQueue();
            state.passStartTime = pass->CurruntPassStarTime();
            state.passEndTime = pass->CurruntPassEndTime();
        }
        if (!data->HasRecord()) return state;
        state.isPassEnded = data->IsPassEnded();
        state.isRewardRemainingToClaim = data->IsAnyRewardRemainClaim();
        for (const auto& card : data->Cards())
            state.cards.push_back({card.targetPoint, {card.freeRewardData}, {card.premiumRewardData}});
        state.totalPoints = data->GetTotalPoint();
        state.currentIndex = data->GetCurrentIndex();
        state.isPremiumPassBought = data->IsPremiumPassPurchased();
        state.isDailyTaskPremiumBought = data->IsDailyTaskPremiumPurchased();
        state.unclaimedFreeIndices = data->GetUnClaimFreeRewardsIndex();
        state.unclaimedPremiumIndices = data->GetUnClaimPremiumRewardsIndex();
        // The day's tasks as they run, so the snapshot counts what was claimed, what is open
        // and what waits for its claim.
        if (const auto* tasks = FindOne<CoreGame::IDailyTaskRunState>()) {
            if (auto running = tasks->RunningTasks()) {
                std::vector<std::optional<Analytics::SeasonPassDailyTask>> entries;
                for (const auto& entry : *running) {
                    if (!entry) {
                        entries.emplace_back(std::nullopt);
                        continue;
                    }
                    entries.push_back(Analytics::SeasonPassDailyTask{entry->task, entry->dailyTaskType});
                }
                state.dailyTasks = std::move(entries);
            }
        }
        return state;
    }
    bool IsStarPassHandlerEnabled() const override {
        const auto* pass = FindOne<StarPassHandler>();
        return pass && pass->IsEnable();
    }
};

}  // namespace

void AddStarPass(MainSceneParts& parts) {
    StarPassDataSO::RegisterType();
    const Engine::Ref<StarPassDataSO> asset = Engine::DataAssets::Load<StarPassDataSO>(StarPassDataSO::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no star pass data at \"") + StarPassDataSO::kAddress +
                           "\"; no pass runs");
    // Among the data managers of the library, so its record loads at start and goes to the cloud.
    auto* data = Service<StarPassDataHandler>(parts.services, "StarPassDataHandler", StarPassDataHandler::kId);
    data->starPassDataSO = asset;
    auto* pass = Service<StarPassHandler>(parts.services, "StarPassHandler");
    pass->starPassDataSO = asset;
    pass->superPassIAPPurchaseData = CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct(kSuperPassProduct);
    pass->dailyTaskPremiumIAPPurchaseData =
        CommonPurchaseSystem::IAPPurchaseDataRef::OfProduct(kDailyTaskPremiumProduct);
    // Found by the remote configuration manager with the other configurations of the scene.
    auto* config = Service<RemoteConfig::StarPassConfig>(parts.services, "StarPassConfig");
    config->starPassDataSO = asset;
    Service<StarPassSnapshotBridge>(parts.services, "StarPassSnapshotBridge");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
