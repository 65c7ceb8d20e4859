/*
 * Fills two columns with this device's progress and the cloud copy, and turns a button press into
 * a confirmed choice. Show keeps the two save actions and the cloud map, opens the view and then
 * writes both columns from that map and from the managers it can find. Each button goes through
 * Confirm, which hides this view and hands the chosen action to the confirmation; closing that
 * brings this view back.
 */
#include "gameflow/cloud_sync/data_sync_view.h"

#include <utility>

#include "contracts/neighbours/meta_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame {

void DataSyncView::SetCount(const Engine::Ref<Engine::LocalisationParams>& text, const std::string& value) {
    if (Engine::LocalisationParams* params = text.get()) params->SetParameterValue("Count1", value, false);
}

void DataSyncView::Show(Action onCloudSave_, Action onLocalSave_, const Persistence::CloudDataMap& serverDataDict_) {
    onCloudSave = std::move(onCloudSave_);
    onLocalSave = std::move(onLocalSave_);
    serverDataDict = serverDataDict_;
    ShowView();
    SetLocalData();
    SetCloudData();
}

void DataSyncView::QueueNextAutoPopup(Action openAction) {
    if (auto* queue = FindOne<UI::IAutoPopupImmediateQueue>()) {
        queue->AddImmediateNextInAutoPopupList(this, std::move(openAction));
        return;
    }
    Engine::Log::Warning("DataSyncView: no automatic popup queue in the library; the choice opens at once");
    if (openAction) openAction();
}

void DataSyncView::SetLocalData() {
    // Each value has a fallback, so the column is filled even in a scene without these managers:
    // level 1, zero for the three rewards and the default area from keys.
    std::int32_t level = 1;
    if (auto* game = FindOne<Foundation::ICoreGameLevelSource>()) level = game->CurrentCoreGameLevel();
    std::int32_t coin = 0, gems = 0, energy = 0;
    if (auto* rewards = FindOne<Persistence::RewardDataManager>()) {
        coin = rewards->GetRewardValue(keys.coinId);
        gems = rewards->GetRewardValue(keys.gemId);
        energy = rewards->GetRewardValue(keys.energyId);
    }
    std::string area = keys.defaultAreaId;
    if (auto* areas = FindOne<IAreaManager>()) {
        // An empty id counts as no area, so the default stays.
        std::string current = areas->CurrentAreaId();
        if (!current.empty()) area = std::move(current);
    }
    SetCount(localLevelText, std::to_string(level));
    SetCount(localCoinText, std::to_string(coin));
    SetCount(localGemsText, std::to_string(gems));
    SetCount(localEnergyText, std::to_string(energy));
    SetCount(localAreaText, area);
}

void DataSyncView::SetCloudData() {
    serverData = Persistence::CloudDataSummary::DeserializeServerData(serverDataDict, keys);
    SetCount(cloudLevelText, std::to_string(serverData.level));
    SetCount(cloudCoinText, std::to_string(serverData.coin));
    SetCount(cloudGemsText, std::to_string(serverData.gems));
    SetCount(cloudEnergyText, std::to_string(serverData.energy));
    SetCount(cloudAreaText, serverData.area);
}

// The choice is passed on as a copy, so the stored action is still there when the player closes
// the confirmation and presses a button again. True means that the cloud progress replaces this
// device's.
void DataSyncView::Confirm(bool isServerSync, const Action& choice) {
    HideView();
    ProgressOverrideView* confirm = progressOverrideView.get();
    if (!confirm) {
        Engine::Log::Warning("DataSyncView: no confirmation view; the choice is taken as it is");
        if (choice) choice();
        return;
    }
    confirm->Show(isServerSync, choice, Engine::BindTo(this, [this] { ShowView(); }));
}

void DataSyncView::OnSaveCloudChangeClick() { Confirm(true, onCloudSave); }

void DataSyncView::OnSaveLocalChangeClick() { Confirm(false, onLocalSave); }

}  // namespace Orvyn::CoreGame
