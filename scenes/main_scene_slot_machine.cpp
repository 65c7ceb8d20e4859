#include <string>

#include "analytics/data/slot_machine_event_sources.h"
#include "analytics/events/slot_machine_analytics_manager.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/slot_machine/slot_machine_data_manager.h"
#include "features/slot_machine/slot_machine_event_data.h"
#include "features/slot_machine/slot_machine_event_manager.h"
#include "features/slot_machine/slot_machine_remote_config.h"
#include "features/slot_machine/slot_machine_remote_data.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::SlotMachine::SlotMachineEventData;
using Feature::SlotMachine::SlotMachineEventManager;
using Feature::SlotMachine::SlotMachineRemoteData;

// The remote configuration's default value: the shipped row with the edition that runs now.
constexpr const char* kDefaultConfigAddress = "slot_machine/SlotMachineRemoteConfig";

}  // namespace

void AddSlotMachine(MainSceneParts& parts) {
    SlotMachineEventData::RegisterType();
    SlotMachineRemoteData::RegisterType();
    const Engine::Ref<SlotMachineEventData> data = Engine::DataAssets::Load<SlotMachineEventData>(SlotMachineEventData::kAddress);
    const Engine::Ref<SlotMachineRemoteData> remote =
        Engine::DataAssets::Load<SlotMachineRemoteData>(SlotMachineRemoteData::kAddress);
    if (!data || !remote)
        Engine::Log::Error(std::string("GameScenes: no slot machine data at \"") + SlotMachineEventData::kAddress +
                           "\" or \"" + SlotMachineRemoteData::kAddress + "\"; the slot machine is off");
    // Its record, which MainDataManager loads at the start.
    Service<Feature::SlotMachine::SlotMachineDataManager>(parts.services,
                                                          Feature::SlotMachine::SlotMachineDataManager::kDataId);
    // Registers its own start-up and board rows and its served-order listener when it wakes.
    auto* manager = Service<SlotMachineEventManager>(parts.services, "SlotMachineEventManager");
    manager->eventData = data;
    manager->remoteData = remote;
    Service<Analytics::SlotMachineAnalyticsManager>(parts.services, "SlotMachineAnalyticsManager");
    Service<Analytics::SlotMachineEventSources>(parts.services, "SlotMachineEventSources");
    // Found by the remote configuration manager with the other configurations of the scene; it
    // writes the chosen row into the holder the manager reads.
    auto* config = Service<Feature::SlotMachine::SlotMachineRemoteConfig>(parts.services, "SlotMachineRemoteConfig");
    config->remoteData = remote;
    SetShippedDefault(*config, kDefaultConfigAddress, "the slot machine keeps its authored switch");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
