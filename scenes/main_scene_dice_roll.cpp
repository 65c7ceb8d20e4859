#include <optional>
#include <string>
#include <vector>

#include "analytics/data/live_event_window_data.h"
#include "analytics/data/nsec_event_sources.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_data.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_iap_offer.h"
#include "features/dice_roll/dice_roll_remote_config.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "gameflow/home/home_view.h"
#include "scenes/main_scene_content.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Feature::DiceRollEvent::DiceRollEventData;
using Feature::DiceRollEvent::DiceRollEventDataManager;
using Feature::DiceRollEvent::DiceRollEventManager;
using Feature::DiceRollEvent::IDiceRollSnapshotSink;

// The remote configuration's default value: the shipped row, with its dated runs.
constexpr const char* kDefaultConfigAddress = "dice_roll/DiceRollRemoteConfig";

// The SDK's tracking reads the dice roll through the analytics seams, and its counts go into
// the analytics record; the feature sits below the analytics and answers neither itself.
class DiceRollTracking : public KestrunFramework::CustomBehaviour,
                         public Analytics::IRunningEventSource,
                         public Analytics::IDiceRollSnapshotSource,
                         public IDiceRollSnapshotSink {
public:
    std::string RunningEventName() const override { return DiceRollEventManager::kRunningEventName; }
    bool IsEventRunningNow() const override {
        const auto* manager = FindOne<DiceRollEventManager>();
        return manager && manager->IsEventRunningRightNow();
    }
    std::optional<Analytics::DiceRollSnapshotValues> DiceRollSnapshot() const override {
        const auto* manager = FindOne<DiceRollEventManager>();
        const auto* data = FindOne<DiceRollEventDataManager>();
        if (!manager || !data || !data->HasRecord()) return std::nullopt;
        Analytics::DiceRollSnapshotValues values;
        values.runningNow = manager->IsEventRunningRightNow();
        values.over = data->IsEventOver();
        values.canStillPlay = !data->IsEventCompleted() && (data->Dice() > 0 || data->CanUserBuyAnyRewardFromCurrentStage());
        values.eventId = data->EventId();
        if (manager->CurrentRemoteDate()) values.remoteDateEnd = manager->CurrentRemoteDate()->EndDate();
        values.currentStage = data->GetCurrentStage();
        values.diceBalance = data->Dice();
        values.notesBalance = data->Notes();
        return values;
    }
    void OnDiceRolled(std::int32_t quantity) override {
        if (auto* events = Events()) events->OnDiceRollDiceRolledNsec(quantity);
    }
    void OnDiceEarned(DiceSource source, std::int32_t quantity) override {
        if (auto* events = Events())
            events->OnDiceRollDiceEarnedNsec(source == DiceSource::Core    ? Analytics::DiceRollDiceEarnSource::Core
                                             : source == DiceSource::Gems ? Analytics::DiceRollDiceEarnSource::Gems
                                             : source == DiceSource::IAP  ? Analytics::DiceRollDiceEarnSource::IAP
                                                                          : Analytics::DiceRollDiceEarnSource::Event,
                                             quantity);
    }
    void OnNotesEarned(NoteSource source, std::int32_t quantity) override {
        if (auto* events = Events())
            events->OnDiceRollNotesEarnedNsec(static_cast<Analytics::DiceRollNotesEarnSource>(source), quantity);
    }
    void OnNotesSpent(std::int32_t quantity) override {
        if (auto* events = Events()) events->OnDiceRollNotesSpentNsec(quantity);
    }
    void OnRewardsEarned(const std::vector<Foundation::RewardData>& rewards) override {
        if (auto* events = Events()) events->OnDiceRollRewardsEarnedNsec(rewards);
    }
    void OnBoardScreenViewed() override {
        if (auto* events = Events()) events->OnDiceRollScreenViewNsec();
    }
    void OnOfferViewed(OfferView view) override {
        auto* events = Events();
        if (!events) return;
        if (view == OfferView::Gems)
            events->OnDiceRollOutOfDiceViewNsec();
        else
            events->OnDiceRollIapOfferViewNsec(view == OfferView::PacksOutOfDice
                                                   ? Analytics::DiceRollIapOfferViewSource::OutOfDiceFlow
                                                   : Analytics::DiceRollIapOfferViewSource::UserTriggered);
    }

private:
    Analytics::LiveEventWindowData* Events() const { return FindOne<Analytics::LiveEventWindowData>(); }
};

}  // namespace

void AddDiceRoll(MainSceneParts& parts) {
    DiceRollEventData::RegisterType();
    const Engine::Ref<DiceRollEventData> asset = Engine::DataAssets::Load<DiceRollEventData>(DiceRollEventData::kAddress);
    if (!asset)
        Engine::Log::Error(std::string("GameScenes: no dice roll data at \"") + DiceRollEventData::kAddress +
                           "\"; the dice roll is off");
    // Its record, which MainDataManager loads at the start, and the record's only writer.
    Service<Feature::DiceRollEvent::DiceRollDataManager>(parts.services,
                                                         Feature::DiceRollEvent::DiceRollDataManager::kDataId);
    Service<DiceRollEventDataManager>(parts.services, "DiceRollEventDataManager");
    // Registers its own start-up and board rows when it wakes, and hears served orders.
    auto* manager = Service<DiceRollEventManager>(parts.services, "DiceRollEventManager");
    manager->eventData = asset;
    manager->popupParent = parts.canvas;
    // The button goes in the home screen's left column, so it shows with the map only.
    manager->buttonParent = parts.homeView ? parts.homeView->transform() : parts.canvas;
    Service<DiceRollTracking>(parts.services, "DiceRollTracking");
    // The dice packs' grants, registered with the purchase road from the start.
    Feature::DiceRollEvent::DiceRollIAPOfferDataSO::RegisterType();
    auto* packs = Service<Feature::DiceRollEvent::DiceRollIAPOffer>(parts.services, "DiceRollIAPOffer");
    packs->offerData = Engine::DataAssets::Load<Feature::DiceRollEvent::DiceRollIAPOfferDataSO>(
        Feature::DiceRollEvent::DiceRollIAPOfferDataSO::kAddress);
    // Found by the remote configuration manager with the other configurations of the scene; the
    // manager copies its chosen row into the data asset at its start-up.
    auto* config = Service<Feature::DiceRollEvent::DiceRollRemoteConfig>(parts.services, "DiceRollRemoteConfig");
    SetShippedDefault(*config, kDefaultConfigAddress, "the dice roll is off");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
