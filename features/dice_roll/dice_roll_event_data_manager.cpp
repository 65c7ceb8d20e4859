/*
 * Applies the event's rules to the saved record and writes it back through the store. The record
 * in use is a pointer into the store, so changes are made in place and Save then has the store
 * write them. A purchase runs from the road lookup through the note spend, grant and claim to the
 * save, and only then checks for a board upgrade and for completion. Screens, the event manager
 * and the snapshot sink are looked up at each use and skipped when the scene has none.
 */
#include "features/dice_roll/dice_roll_event_data_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "features/dice_roll/dice_roll_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/event_kit/event_reward_grant.h"
#include "foundation/analytics/analytics_manager.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::DiceRollEvent {

DiceRollDataManager* DiceRollEventDataManager::Store() const { return FindOne<DiceRollDataManager>(); }

void DiceRollEventDataManager::UpdateDiceText() const {
    if (auto* screen = FindOne<IDiceRollBoardScreen>()) screen->UpdateDiceText();
    // The notification depends on the manager alone, so it is refreshed even while no board screen
    // is open.
    if (auto* manager = FindOne<DiceRollEventManager>()) manager->SetNotification();
}

void DiceRollEventDataManager::UpdateNoteText() const {
    if (auto* screen = FindOne<IDiceRollBoardScreen>()) screen->UpdateNoteText();
}

void DiceRollEventDataManager::Save() {
    if (!Holds()) return;
    if (DiceRollDataManager* store = Store()) store->Save();
}

bool DiceRollEventDataManager::LoadSaveData() {
    DiceRollDataManager* store = Store();
    DiceRollEventPlayerData* saved = store ? store->GetSavedData() : nullptr;
    // This keeps the store's own pointer, not a copy. When the store has no record, the one in use
    // stays as it was.
    if (saved) saveData_ = saved;
    return saved != nullptr;
}

void DiceRollEventDataManager::StartNewEvent(const DiceRollRemoteDate& date, std::vector<DiceRollStagePlayerData> road) {
    DiceRollDataManager* store = Store();
    if (!store) {
        Engine::Log::Error("DiceRollEventDataManager: no DiceRollDataManager in the scene; the run is not saved");
        return;
    }
    store->SetSavedData(DiceRollEventPlayerData::New(date.eventId, std::move(road)));
    // Read back from the store because the new record was moved into it; later changes must reach
    // the store's instance or Save would not write them.
    saveData_ = store->GetSavedData();
}

void DiceRollEventDataManager::ClearSavedData() {
    // Dropped before the store clears its record, so the pointer never refers to a removed one.
    // Reads then fall back to the empty record and setters do nothing.
    saveData_ = nullptr;
    DiceRollDataManager* store = Store();
    // Without a record nothing is cleared, and a start without a run is nothing to attend to.
    if (!store || !store->HasSavedData()) return;
    Engine::Log::Error("ClearSavedData");
    store->ClearSavedData();
}

void DiceRollEventDataManager::EndEvent() {
    if (!Holds()) return;
    saveData_->over = true;
    Save();
}

// ---- Wallets ----

bool DiceRollEventDataManager::ChangeNotes(std::int32_t value) {
    // Changes the wallet in memory only, so the caller must save. Callers also check Holds first;
    // otherwise the shared empty record would be changed.
    DiceRollEventPlayerData& record = HeldMutable();
    // Earning, and a change of 0, returns here without raising the signal; only spends raise it.
    if (value >= 0) {
        record.notes += value;
        return true;
    }
    // With 50 notes, a change of -80 is refused because 50 < 80: the wallet stays at 50 and
    // listeners still get that value. A change of -30 passes and leaves 20.
    if (record.notes < -value) {
        if (auto* toasts = FindOne<UI::ToastMessageManager>())
            toasts->PlayCommonToastMessageAnimation({0, 0, 0}, "Not enough notes!");
        RaiseOnNoteValueChange();
        return false;
    }
    record.notes += value;
    RaiseOnNoteValueChange();
    return true;
}

void DiceRollEventDataManager::AddNotes(std::int32_t value, bool updateUI) {
    if (!Holds()) return;
    if (!ChangeNotes(value)) return;
    Save();
    if (updateUI) UpdateNoteText();
}

void DiceRollEventDataManager::PayMiniGame(std::int32_t notes) {
    if (!Holds()) return;
    HeldMutable().currentRunningMiniGame = 0;
    // A payout of 0 or less adds nothing, yet the mini-game is still cleared and saved.
    if (notes > 0) HeldMutable().notes += notes;
    Save();
}

void DiceRollEventDataManager::AddDice(std::int32_t value, bool updateUI) {
    if (!Holds()) return;
    // A spend beyond the wallet ends silently: with 2 dice, -3 changes and saves nothing.
    if (value < 0 && saveData_->dice < -value) return;
    saveData_->dice += value;
    Save();
    if (updateUI) UpdateDiceText();
}

void DiceRollEventDataManager::AddDice(std::int32_t value, const std::function<void()>& onSuccess) {
    if (!Holds()) return;
    if (value < 0 && saveData_->dice < -value) return;
    saveData_->dice += value;
    // The deduction is saved before the callback runs, so whatever the callback starts already
    // sees the reduced wallet. A refused spend never reaches the callback.
    Save();
    UpdateDiceText();
    if (onSuccess) onSuccess();
}

// ---- The reward road ----

std::int32_t DiceRollEventDataManager::GetCurrentStage() const {
    const std::vector<DiceRollStagePlayerData>& stages = Held().stages;
    // Takes the first gap in road order: with stages 1 and 3 bought out and 2 not, this gives 2,
    // while Key gives 3. An empty road gives 0.
    for (const DiceRollStagePlayerData& stage : stages)
        if (!stage.AllClaimed()) return stage.stage;
    return stages.empty() ? 0 : stages.back().stage;
}

std::int32_t DiceRollEventDataManager::Key() const {
    const std::vector<DiceRollStagePlayerData>& stages = Held().stages;
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage)
        if (stage->AllClaimed()) return stage->stage;
    return 0;
}

std::int32_t DiceRollEventDataManager::LastActiveStage() const {
    const std::vector<DiceRollStagePlayerData>& stages = Held().stages;
    // With stage 1 bought out and stage 2 untouched the result is 1; once one reward of stage 2 is
    // bought it is 0, until the whole of stage 2 is bought and it becomes 2.
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
        if (stage->AllClaimed()) return stage->stage;
        if (stage->AnyClaimed()) return 0;
    }
    return 0;
}

bool DiceRollEventDataManager::IsAllStageComplete() const {
    // A road without stages counts as complete, since no stage stops the loop.
    for (const DiceRollStagePlayerData& stage : Held().stages)
        if (!stage.AllClaimed()) return false;
    return true;
}

bool DiceRollEventDataManager::CanUserBuyAnyRewardFromCurrentStage() const {
    const std::int32_t current = GetCurrentStage();
    for (const DiceRollStagePlayerData& stage : Held().stages) {
        // Only the current stage counts, so an affordable reward of a later stage does not make
        // this true.
        if (stage.stage != current) continue;
        for (const DiceRollRewardPlayerData& reward : stage.rewards)
            if (!reward.Claimed() && reward.cost <= Held().notes) return true;
        return false;
    }
    return false;
}

bool DiceRollEventDataManager::CanUserPlayThisEvent() const {
    // A completed event is never playable. Otherwise either dice or an affordable reward is
    // enough: with 0 dice, 40 notes and an open reward costing 30, the player can still play.
    const bool canPlay = !Held().completed && (Held().dice > 0 || CanUserBuyAnyRewardFromCurrentStage());
    Engine::Log::Info(std::string("[DiceRollEvent] CanUserPlayThisEvent: ") + (canPlay ? "True" : "False") +
                      " (dice " + std::to_string(Held().dice) + ", notes " + std::to_string(Held().notes) + ")");
    return canPlay;
}

void DiceRollEventDataManager::SaveTileData(DiceRollSavedRing ring) {
    if (!Holds()) return;
    saveData_->tileData = std::move(ring);
    Save();
}

// Only the id of the passed reward is used. Cost, claim and contents come from the record, so an
// outdated copy held by a screen cannot change the price or buy twice.
void DiceRollEventDataManager::OnBuyButtonClick(std::int32_t stageId, const DiceRollRewardPlayerData& reward,
                                                const std::function<void()>& onSuccess) {
    if (!Holds()) return;
    // Looked up before the spend, so that a reward the road does not hold costs nothing.
    DiceRollStagePlayerData* stage = nullptr;
    DiceRollRewardPlayerData* held = nullptr;
    for (DiceRollStagePlayerData& candidate : saveData_->stages) {
        if (candidate.stage != stageId) continue;
        for (DiceRollRewardPlayerData& r : candidate.rewards)
            if (r.id == reward.id) {
                stage = &candidate;
                held = &r;
                break;
            }
        // The inner break leaves only the rewards loop; this one stops the stage loop. If the
        // reward was not found, the search goes on to another entry with the same stage number.
        if (held) break;
    }
    if (!held || held->Claimed()) {
        Engine::Log::Warning("DiceRollEventDataManager: the reward " + std::to_string(reward.id) + " of the stage " +
                             std::to_string(stageId) + " is not on the road or already bought; nothing is spent");
        return;
    }
    const std::int32_t cost = held->cost;
    // A refusal leaves before the grant and the claim, so the road stays untouched.
    if (!ChangeNotes(-cost)) return;
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnNotesSpent(cost);
    GiveReward(held->GetRewards(), true);
    held->claimed = 1;
    // Must follow the claim mark, because the purchase that finishes a stage is counted only once
    // its own reward is marked.
    if (stage->AllClaimed())
        if (auto* manager = FindOne<DiceRollEventManager>()) manager->Analytics().DiceRollStageComplete(stage->stage);
    // ChangeNotes does not save, so this call writes the spent notes together with the claim. The
    // two checks below read the updated claims.
    Save();
    UpdateNoteText();
    CheckForUpgradeBoardData();
    CheckForAllStageComplete();
    if (onSuccess) onSuccess();
}

void DiceRollEventDataManager::GiveReward(const std::vector<Foundation::RewardData>& rewards, bool updateUI) {
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnRewardsEarned(rewards);
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        // Dice are reported to the sink a second time on their own, with their source, besides
        // being in the full list above.
        if (reward.rewardId.stringId == kDiceRewardId)
            if (auto* sink = FindOne<IDiceRollSnapshotSink>())
                sink->OnDiceEarned(IDiceRollSnapshotSink::DiceSource::Event, reward.quantity);
        if (store)
            MetaGame::EventKit::EventRewardGrant::Grant(*store, analytics, reward, updateUI, kResourceItemType,
                                                        kResourceItemId);
    }
}

void DiceRollEventDataManager::CheckForUpgradeBoardData() {
    // Runs after each purchase, and the 0 given for a partly bought stage prevents repeats:
    // finishing stage 1 can upgrade the board, while the first of several rewards in stage 2 does
    // not upgrade it again.
    const std::int32_t last = LastActiveStage();
    for (const DiceRollStagePlayerData& stage : Held().stages)
        if (stage.stage == last && last != 0) {
            if (stage.CanUpgrade())
                if (auto* manager = FindOne<DiceRollEventManager>()) manager->UpgradeBoard();
            return;
        }
}

void DiceRollEventDataManager::CheckForAllStageComplete() {
    // The completed flag is what stops a second chest, since the road stays fully bought from then
    // on.
    if (!Holds() || !IsAllStageComplete() || saveData_->completed) return;
    auto* manager = FindOne<DiceRollEventManager>();
    if (manager && manager->eventData) GiveReward(manager->eventData->GetChestRewards(), false);
    // The manager, when present, runs the completion; without one the flag is raised and saved
    // here directly, and no chest is given because its contents come from the manager's event
    // data.
    if (manager)
        manager->CompleteEventByUser();
    else
        CompleteEvent();
}

}  // namespace Orvyn::Feature::DiceRollEvent
