#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/localisation/localisation_params.h"
#include "gameflow/cloud_sync/progress_override_view.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/cloud/server_data.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

// The choice between this device's progress and the cloud copy, in two columns of level,
// coins, gems, energy and area. Each button asks for confirmation first; the back key never
// closes it, and closing the confirmation brings it back, so the player always chooses.
class DataSyncView : public UI::BaseView, public Persistence::IDataSyncView {
public:
    using Action = UI::BaseView::Action;

    // ---- Editor fields ----
    // Where the cloud column's values sit in the copy (reward ids, manager ids, handler ids).
    Persistence::ServerDataKeys keys;
    // The columns' texts; each shows its number through "Count1".
    Engine::Ref<Engine::LocalisationParams> localLevelText, localCoinText, localGemsText, localEnergyText, localAreaText;
    Engine::Ref<Engine::LocalisationParams> cloudLevelText, cloudCoinText, cloudGemsText, cloudEnergyText, cloudAreaText;
    Engine::Ref<ProgressOverrideView> progressOverrideView;

    // ---- Persistence::IDataSyncView ----
    void Show(Action onCloudSave, Action onLocalSave, const Persistence::CloudDataMap& serverDataDict) override;
    void QueueNextAutoPopup(Action openAction) override;

    using UI::BaseView::ShowView;
    void OnSaveLocalChangeClick();
    void OnSaveCloudChangeClick();
    void OnBack() override {}

    void SetLocalData();
    void SetCloudData();
    const Persistence::ServerData& CloudSummary() const { return serverData; }

private:
    void Confirm(bool isServerSync, const Action& choice);
    static void SetCount(const Engine::Ref<Engine::LocalisationParams>& text, const std::string& value);

    Action onCloudSave;
    Action onLocalSave;
    Persistence::CloudDataMap serverDataDict;
    Persistence::ServerData serverData;
};

}  // namespace Orvyn::CoreGame
