#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "features/dice_roll/dice_roll_event_player_data.h"
#include "features/dice_roll/dice_roll_remote_date.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::DiceRollEvent {

class DiceRollDataManager;

// The only writer of the event's record: the wallets, the flags, the ring as saved and the
// reward road's purchase rules (notes spent, reward granted, claim marked, board upgrade, chest
// and completion). Every change writes the whole record at once.
class DiceRollEventDataManager : public KestrunFramework::CustomBehaviour {
public:
    // The item type and id of the resource events of its grants.
    static constexpr const char* kResourceItemType = "LiveOps";
    static constexpr const char* kResourceItemId = "Dice Roll";

    // The note wallet after a spend was refused or made.
    static inline Engine::Signal<std::int32_t> OnNoteCountChangedEvent;

    // ---- The record ----
    // The store's record, when it has one, becomes the one in use.
    bool LoadSaveData();
    void StartNewEvent(const DiceRollRemoteDate& date, std::vector<DiceRollStagePlayerData> road);
    void ClearSavedData();
    // A record loaded or started (not the empty one, not after a clear).
    bool HasRecord() const { return Holds(); }
    // The record in use; an empty record before one was loaded or started, null after a clear.
    const DiceRollEventPlayerData* SaveData() const { return saveData_; }

    // ---- Values with write-through setters ----
    std::int32_t PlayerTile() const { return Held().playerTile; }
    void SetPlayerTile(std::int32_t value) { Write(&DiceRollEventPlayerData::playerTile, value); }
    std::int32_t RollCountSinceMysteryCard() const { return Held().rollCountSinceMysteryCard; }
    void SetRollCountSinceMysteryCard(std::int32_t value) { Write(&DiceRollEventPlayerData::rollCountSinceMysteryCard, value); }
    std::int32_t RollCountSinceMiniGame() const { return Held().rollCountSinceMiniGame; }
    void SetRollCountSinceMiniGame(std::int32_t value) { Write(&DiceRollEventPlayerData::rollCountSinceMiniGame, value); }
    std::int32_t CurrentRunningMiniGameType() const { return Held().currentRunningMiniGame; }
    void SetCurrentRunningMiniGameType(std::int32_t value) { Write(&DiceRollEventPlayerData::currentRunningMiniGame, value); }
    std::int32_t CurrentMultiplier() const { return Held().currentMultiplier; }
    void SetCurrentMultiplier(std::int32_t value) { Write(&DiceRollEventPlayerData::currentMultiplier, value); }
    std::int32_t GemOfferPurchase() const { return Held().gemOfferPurchase; }
    void SetGemOfferPurchase(std::int32_t value) { Write(&DiceRollEventPlayerData::gemOfferPurchase, value); }
    Engine::DateTime DiceOfferShownDate() const { return Held().diceOfferShownDate; }
    void SetDiceOfferShownDate(Engine::DateTime value) { Write(&DiceRollEventPlayerData::diceOfferShownDate, value); }
    std::int32_t Notes() const { return Held().notes; }
    std::int32_t Dice() const { return Held().dice; }
    std::int32_t EventId() const { return Held().id; }

    // ---- Flags (false to true only; EndEvent always writes) ----
    bool IsEventAnnounced() const { return Held().announced; }
    void AnnounceEvent() { Raise(&DiceRollEventPlayerData::announced); }
    bool IsEventIntroduced() const { return Held().intorduced; }
    void IntroduceEvent() { Raise(&DiceRollEventPlayerData::intorduced); }
    bool IsEventCompleted() const { return Held().completed; }
    void CompleteEvent() { Raise(&DiceRollEventPlayerData::completed); }
    bool IsEventOver() const { return Held().over; }
    void EndEvent();
    bool IsEventAnnouncedOrStarted() const { return Holds() && (saveData_->announced || saveData_->intorduced); }

    // ---- Wallets ----
    void AddNotes(std::int32_t value, bool updateUI);
    // A mini-game's payout: the notes added and the saved mini-game cleared in one write, so a
    // kill never leaves the game saved beside its payout to be played and paid again.
    void PayMiniGame(std::int32_t notes);
    void AddDice(std::int32_t value, bool updateUI);
    // The roll's spending form: nothing when the dice do not suffice; else deducted, written,
    // the dice text refreshed, then onSuccess.
    void AddDice(std::int32_t value, const std::function<void()>& onSuccess);
    bool HasSufficientDice(std::int32_t n) const { return Held().dice >= n; }
    bool HasSufficientNotes(std::int32_t n) const { return Held().notes >= n; }

    // ---- The reward road ----
    std::vector<DiceRollStagePlayerData>& GetAllStageData() { return HeldMutable().stages; }
    // The first stage with a reward not bought; the last stage when all are bought.
    std::int32_t GetCurrentStage() const;
    // The last stage (walking back) whose rewards are all bought; 0 when none is.
    std::int32_t Key() const;
    // Walking back: a stage all bought gives its number, one partly bought gives 0, one with
    // none bought is passed over.
    std::int32_t LastActiveStage() const;
    bool IsAllStageComplete() const;
    bool CanUserBuyAnyRewardFromCurrentStage() const;
    bool CanUserPlayThisEvent() const;

    // ---- The ring ----
    const std::optional<DiceRollSavedRing>& GetTileData() const { return Held().tileData; }
    void SaveTileData(DiceRollSavedRing ring);

    // Buys one reward of the road; nothing is written when the notes do not suffice.
    void OnBuyButtonClick(std::int32_t stageId, const DiceRollRewardPlayerData& reward,
                          const std::function<void()>& onSuccess);
    // Grants road and chest rewards through the game's reward store.
    void GiveReward(const std::vector<Foundation::RewardData>& rewards, bool updateUI);
    void CheckForUpgradeBoardData();
    void CheckForAllStageComplete();
    void RaiseOnNoteValueChange() { OnNoteCountChangedEvent.Invoke(Held().notes); }

    void Save();

private:
    bool Holds() const { return saveData_ && saveData_ != &empty_; }
    const DiceRollEventPlayerData& Held() const { return saveData_ ? *saveData_ : empty_; }
    DiceRollEventPlayerData& HeldMutable() { return saveData_ ? *saveData_ : empty_; }
    template <class Field>
    void Write(Field DiceRollEventPlayerData::*field, Field value) {
        if (!Holds()) return;
        saveData_->*field = value;
        Save();
    }
    void Raise(bool DiceRollEventPlayerData::*flag) {
        if (!Holds() || saveData_->*flag) return;
        saveData_->*flag = true;
        Save();
    }
    // The notes' rule: a spend beyond the wallet is refused with the toast.
    bool ChangeNotes(std::int32_t value);
    DiceRollDataManager* Store() const;
    void UpdateDiceText() const;
    void UpdateNoteText() const;

    DiceRollEventPlayerData empty_{};
    DiceRollEventPlayerData* saveData_ = &empty_;
};

}  // namespace Orvyn::Feature::DiceRollEvent
