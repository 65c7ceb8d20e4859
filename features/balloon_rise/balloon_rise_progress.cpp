// The balloon rise manager's points: energy into balloons, balloons into pending points,
// pending points into paid milestones, and the leftover balloons into rewards.
#include <algorithm>
#include <limits>
#include <utility>

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/balloon_rise/balloon_rise_data_manager.h"
#include "features/balloon_rise/balloon_rise_handler.h"
#include "features/balloon_rise/i_balloon_rise_analytics.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/leftover_conversion.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/i_reward_flights.h"
#include "ui/reward_popup/reward_collection_popup.h"

namespace Orvyn::Events::BalloonRise {

namespace {

std::int32_t AddCapped(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// ---- Energy into balloons ----

void BalloonRiseHandler::OnTaskUpdate(const Foundation::BaseTaskTriggerData& taskTriggerData) {
    // Energy spent after the window (the hook stays until the board is left) or before joining
    // buys no balloon.
    if (!balloonRiseSO || !IsEventRunning() || !record().isPlayerParticipated || taskTriggerData.value <= 0) return;
    const std::int32_t perBalloon = balloonRiseSO->taskData.taskTotalProgress;
    if (perBalloon <= 0) {
        Engine::Log::Warning(std::string("BalloonRiseHandler: \"") + BalloonRiseSO::kAddress +
                             "\" taskData.taskTotalProgress is " + std::to_string(perBalloon) +
                             "; no balloon is made");
        return;
    }
    record().TaskPoint = AddCapped(record().TaskPoint, taskTriggerData.value);
    const auto* spawn = dynamic_cast<const Foundation::SpawnItemByEnergyTriggerData*>(&taskTriggerData);
    if (record().TaskPoint < perBalloon || !spawn || !spawn->energySpendCell) {
        SaveData();
        return;
    }
    // The energy past the threshold is dropped. The record goes first: a kill before the
    // balloon lands loses that balloon, never makes a second one from the same energy.
    record().TaskPoint = 0;
    SaveData();
    SpawnBalloon(*spawn);
    Changed();
}

void BalloonRiseHandler::SpawnBalloon(const Foundation::SpawnItemByEnergyTriggerData& trigger) {
    const Foundation::RewardData& balloon = balloonRiseSO->taskData.rewardData;
    const std::string& balloonId = balloon.rewardId.stringId;
    if (balloonId.empty()) return;
    auto* cell = dynamic_cast<CoreGame::Cell*>(trigger.energySpendCell.get());
    auto* board = FindOne<CoreGame::BoardManager>();
    if (board && cell && board->IsEmptyCellAvailable()) {
        board->GenerateItemAtNearestCell(balloonId, cell);
        board->SaveBoard();
        return;
    }
    // A full board (the generator's own item may have taken the last cell): the balloon goes
    // to the reward stack beside the board instead of being lost.
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (!rewards) return;
    rewards->AddRewardValue(balloon, true, Persistence::CurrencyEarnType::FreeEarn);
    if (rewards->IsItCurrencyOrEnergy(balloonId))
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>())
            analytics->ResourceEvent_Source(balloon, kResourceItemTypeFeature, kResourceItemId);
    if (auto* flights = FindOne<UI::IRewardFlights>(); flights && trigger.energySpendCell)
        flights->PlayCharacterRewardCollectionAnimation(balloonId, trigger.energySpendCell->transform(), nullptr);
}

// ---- Balloons into points ----

void BalloonRiseHandler::OnCollectItem(std::int32_t value) {
    if (value <= 0) return;
    const MileStoneData* last = milestoneSet_ ? milestoneSet_->LastMileStoneData() : nullptr;
    const std::int64_t before = static_cast<std::int64_t>(record().progressPoint) + record().remainingPointToAdd;
    record().remainingPointToAdd = AddCapped(record().remainingPointToAdd, value);
    const std::int64_t after = static_cast<std::int64_t>(record().progressPoint) + record().remainingPointToAdd;
    SaveData();
    RefreshWidget();
    Changed();
    // Once, when the points first reach the top: later balloons would only queue it again.
    if (last && before < last->milestoneValue && after >= last->milestoneValue) QueuePopup(true);
}

// ---- Points into milestones ----

void BalloonRiseHandler::UpdatePoint() {
    record().progressPoint = AddCapped(record().progressPoint, record().remainingPointToAdd);
    record().remainingPointToAdd = 0;
    SaveData();
    RefreshWidget();
    Changed();
}

void BalloonRiseHandler::GiveReward(const std::vector<Foundation::RewardData>& rewards) {
    const MileStoneData* last = milestoneSet_ ? milestoneSet_->LastMileStoneData() : nullptr;
    const std::int64_t points = static_cast<std::int64_t>(record().progressPoint) + record().remainingPointToAdd;
    const std::int32_t reached =
        last ? milestoneSet_->GetLastMileStoneLevelByProgressPoint(
                   static_cast<std::int32_t>(std::min<std::int64_t>(points, last->milestoneValue)))
             : 0;
    const std::int32_t old = record().lastClaimedMilestoneLevel;
    // The record first: a kill between the two loses this payment rather than paying it again
    // at the next opening.
    record().progressPoint = AddCapped(record().progressPoint, record().remainingPointToAdd);
    record().remainingPointToAdd = 0;
    record().lastClaimedMilestoneLevel = std::max(old, reached);
    SaveData();
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, false,
                                                    kResourceItemTypeLiveOps, kResourceItemId);
    if (auto* analytics = FindOne<IBalloonRiseAnalytics>())
        for (std::int32_t level = old + 1; level <= record().lastClaimedMilestoneLevel; ++level)
            analytics->BalloonFlight_Milestone_Completed(level, CoreLevel());
    RefreshWidget();
    Changed();
}

// ---- Leftover balloons ----

std::int32_t BalloonRiseHandler::GetTotalEventItemCount(const std::string& itemId) const {
    return MetaGame::EventKit::LeftoverConversion(MetaGame::EventKit::LeftoverPlaces::FromLibrary()).Count(itemId);
}

void BalloonRiseHandler::RemoveItemFromData(const std::string& itemId) const {
    MetaGame::EventKit::LeftoverConversion(MetaGame::EventKit::LeftoverPlaces::FromLibrary()).Remove(itemId);
}

void BalloonRiseHandler::ReplaceEventItem() {
    if (!balloonRiseSO) return;
    if (!record().canReplaceEventItem && record().isPlayerParticipated) return;
    // The balloons go before anything is paid (and the flag before the payment): a kill in
    // between loses the conversion, never pays it twice.
    const std::vector<Foundation::RewardData> rewards =
        MetaGame::EventKit::LeftoverConversion(MetaGame::EventKit::LeftoverPlaces::FromLibrary())
            .Convert(balloonRiseSO->BalloonItemConversionDataList);
    record().canReplaceEventItem = false;
    // A record that was never saved (the event off, or not yet initialised) stays unwritten: a
    // switched-off event leaves no file behind, and its next board start finds nothing to convert.
    if (record_ != &unsavedRecord_) SaveData();
    if (rewards.empty()) return;
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, false,
                                                    kResourceItemTypeLiveOps, kResourceItemId,
                                                    MetaGame::EventKit::SourceReport::Every);
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (popup && queue)
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, rewards] {
                                      if (auto* shown = FindOne<UI::RewardCollectionPopup>())
                                          shown->ShowPopup(kRewardTitle, rewards);
                                  }));
}

}  // namespace Orvyn::Events::BalloonRise
