// The player's side of the dice roll: the roll and its multiplier, the offers, dice from served
// orders, crediting, the board upgrade, the listener lists and the look-ups of the views.

#include <algorithm>
#include <utility>

#include "content/formats/level_data.h"
#include "engine/core/log.h"
#include "features/dice_roll/dice_roll_event_data_manager.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/i_dice_roll_snapshot_sink.h"
#include "features/dice_roll/i_dice_roll_views.h"
#include "features/dice_roll/dice_roll_tile_type.h"
#include "features/event_kit/event_reward_grant.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/development/i_development_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DiceRollEvent {

// ---- Orders ----

bool DiceRollEventManager::CanGiveOrderReward() const {
    // The dated run is checked against the clock on each call as well as through the running flag,
    // so an order served after the run's end earns nothing even while the flag is still set. A
    // player without a record, or one who has completed the event, earns nothing either.
    const DiceRollEventDataManager* data = Data();
    return isEventRunningRightNow_ && currentRemoteDate_ && currentRemoteDate_->IsActive(Now()) && data &&
           data->HasRecord() && !data->IsEventCompleted();
}

// The one gate for order dice: OrderExtraFor and OnOrderServe both go through it, so for the same
// total the extra shown on an order and the dice credited for it follow the same rule.
std::optional<Foundation::RewardData> DiceRollEventManager::TryGetActiveOrderReward(std::int32_t orderTierTotal) const {
    if (!CanGiveOrderReward() || !eventData) return std::nullopt;
    return eventData->GetRewardAccordingToOrder(orderTierTotal);
}

// Without a reward for this total nothing is credited and nothing is reported; otherwise the
// wallet is credited first, then the sink is told the same quantity.
void DiceRollEventManager::OnOrderServe(std::int32_t orderTierTotal) {
    const std::optional<Foundation::RewardData> reward = TryGetActiveOrderReward(orderTierTotal);
    DiceRollEventDataManager* data = Data();
    if (!reward || !data) return;
    data->AddDice(reward->quantity, false);
    if (auto* sink = FindOne<IDiceRollSnapshotSink>())
        sink->OnDiceEarned(IDiceRollSnapshotSink::DiceSource::Core, reward->quantity);
}

std::optional<Foundation::RewardData> DiceRollEventManager::OrderExtraFor(const CoreGame::OrderData& order) const {
    return TryGetActiveOrderReward(order.GetOrderDifficulty());
}

void DiceRollEventManager::RegisterOnOrderExtraMoment(const void* key, std::function<void(Moment)> onMoment) {
    // One listener per key: a second registration under the same key is dropped and the first one
    // stays, so changing a listener means unregistering it first.
    for (const auto& entry : orderExtraListeners_)
        if (entry.first == key) return;
    orderExtraListeners_.emplace_back(key, std::move(onMoment));
}

void DiceRollEventManager::UnRegisterOnOrderExtraMoment(const void* key) {
    std::erase_if(orderExtraListeners_, [key](const auto& entry) { return entry.first == key; });
}

// ---- The roll ----

const DiceRollMultiPlierConfig& DiceRollEventManager::CurrentMultiplier() const {
    // Static because the method returns a reference: with an empty list, or an index past its end,
    // callers still get a default-built step that outlives the call.
    static const DiceRollMultiPlierConfig one{};
    return currentMultiplier_ < availableMultipliers_.size() ? availableMultipliers_[currentMultiplier_] : one;
}

void DiceRollEventManager::SelectMultiplier(std::int32_t value) {
    // The first step with exactly this value is selected. A value that no step has leaves the
    // selection as it was.
    for (std::size_t i = 0; i < availableMultipliers_.size(); ++i)
        if (availableMultipliers_[i].value == value) {
            currentMultiplier_ = i;
            return;
        }
}

void DiceRollEventManager::SetDiceMultiplier(bool increase) {
    const std::size_t n = availableMultipliers_.size();
    if (n == 0) return;
    // Wraps at both ends. With 4 steps, raising from index 3 gives (3 + 1) % 4 = 0 and lowering
    // from index 0 gives (0 + 4 - 1) % 4 = 3. Adding n before subtracting keeps the unsigned index
    // from underflowing at 0, and the early return above keeps the modulo from dividing by zero.
    currentMultiplier_ = increase ? (currentMultiplier_ + 1) % n : (currentMultiplier_ + n - 1) % n;
    if (auto* screen = FindOne<IDiceRollBoardScreen>()) screen->UpdateMultiplier();
}

void DiceRollEventManager::SetDiceMultiplierByValue(std::int32_t value) {
    SelectMultiplier(value);
    if (auto* screen = FindOne<IDiceRollBoardScreen>()) screen->UpdateMultiplier();
}

// Pays for a roll and starts it, or tells the player why it cannot. The order matters: the
// multiplier is lowered to what the wallet can pay, the cost is worked out from the lowered step,
// and only then is the wallet tested.
void DiceRollEventManager::CheckForRollTheDice(const std::function<void(const DiceRollResult&)>& onRollSuccess) {
    DiceRollEventDataManager* data = Data();
    if (!data || !data->HasRecord() || !eventData || availableMultipliers_.empty()) return;
    const std::int32_t perRoll = eventData->DiceCountForOneRoll();
    // Found by value, since the loop below compares values and the list need not start with its
    // smallest step. The list is known to be non-empty here, so the iterator can be dereferenced.
    const auto cheapest = std::min_element(
        availableMultipliers_.begin(), availableMultipliers_.end(),
        [](const DiceRollMultiPlierConfig& a, const DiceRollMultiPlierConfig& b) { return a.value < b.value; });
    // Lowered step by step (from the first step to the last), never past the cheapest step: a
    // wallet that cannot pay even that one must not turn the steps for ever.
    while (data->Dice() < perRoll * CurrentMultiplier().value && data->Dice() > 0 &&
           CurrentMultiplier().value > cheapest->value)
        SetDiceMultiplier(false);
    // Read only after the lowering. With steps 1, 2, 5, one die per roll, 5 selected and 3 dice
    // held, the loop stops at 2 and the roll costs 2. With 0 dice the loop does not run, so the
    // selected step stays and the wallet test decides.
    const std::int32_t multiplier = CurrentMultiplier().value;
    const std::int32_t cost = perRoll * multiplier;
    if (data->HasSufficientDice(cost)) {
        // The roll runs from the wallet's callback, not straight after this call. Cost and
        // multiplier are captured by value, so turning the multiplier in the meantime cannot
        // change a roll that is already paid for; the success callback is copied for the same
        // reason, as the parameter is only a reference.
        data->AddDice(-cost, [this, cost, multiplier, onRollSuccess] {
            if (auto* sink = FindOne<IDiceRollSnapshotSink>()) sink->OnDiceRolled(cost);
            RollTheDice(multiplier, onRollSuccess);
        });
        return;
    }
    // Once the event is over the player gets a toast, and no offer to obtain more dice is opened.
    if (data->IsEventOver()) {
        if (auto* screen = FindOne<IDiceRollBoardScreen>()) screen->ShowNotEnoughDiceToast();
        return;
    }
    ShowDiceOffer(true);
}

std::int32_t DiceRollEventManager::RollCount() {
    // A forced roll needs a development manager that reports a non-production build; with no
    // manager at all the build counts as production. An input of -1 means no forced roll, and
    // other values are clamped before use.
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    const bool production = !development || development->IsProductionBuild();
    if (!production && currentInput != -1) return DiceRollBoard::ClampRoll(currentInput);
    // The random source set from outside wins over the manager's own, here and in
    // GetRandomMysteryReward, so both draws of a roll come from the same source.
    Engine::RandomSource& die = random ? *random : ownRandom_;
    return die.Range(1, DiceRollBoard::kMaxSteps + 1);
}

DiceRollMysteryRewardData DiceRollEventManager::GetRandomMysteryReward() {
    // Without the event's data the card is an empty one with quantity 0, so the board's callback
    // still gets a value to work with.
    if (!eventData) return DiceRollMysteryRewardData{"", Foundation::RewardData("", 0), ""};
    return eventData->GetRandomMysteryReward(random ? *random : ownRandom_);
}

// Carries out a roll whose dice are already paid: the board computes the result, the player's
// state is stored, the rewards are credited, and the caller's callback comes last.
void DiceRollEventManager::RollTheDice(std::int32_t multiplier,
                                       const std::function<void(const DiceRollResult&)>& onSuccess) {
    DiceRollEventDataManager* data = Data();
    if (!data || board_.Empty()) return;
    // The board is handed the tile and both counters and returns their new values in the result.
    // The die and the mystery card are passed as callbacks, so the board decides whether and when
    // to draw them.
    DiceRollResult result = board_.GetDiceRollResult(
        data->PlayerTile(), data->RollCountSinceMysteryCard(), data->RollCountSinceMiniGame(),
        [this] { return RollCount(); }, [this] { return GetRandomMysteryReward(); });
    // The whole outcome is written to the record before any reward is credited and before
    // onSuccess runs, so whoever reacts to those finds the new tile and counters already in place.
    data->SetPlayerTile(result.TargetTile()->tileId);
    data->SetRollCountSinceMysteryCard(result.rollCountSinceMysteryCard);
    data->SetRollCountSinceMiniGame(result.rollCountSinceMiniGame);
    data->SetCurrentRunningMiniGameType(static_cast<std::int32_t>(result.miniGameType));
    data->SetCurrentMultiplier(multiplier);
    if (auto* sink = FindOne<IDiceRollSnapshotSink>()) {
        using Source = IDiceRollSnapshotSink::NoteSource;
        // Used for the reports to the sink; the wallet is credited separately in GiveReward. The
        // amount reported is at least 1: quantity 3 at multiplier 5 reports 15, while quantity 0
        // reports 1.
        const auto notes = [multiplier](const Foundation::RewardData& reward) {
            return std::max(1, reward.quantity * multiplier);
        };
        if (result.normalReward && result.normalReward->rewardId.stringId == kNoteRewardId)
            sink->OnNotesEarned(Source::Board, notes(*result.normalReward));
        if (result.vaultReward && result.vaultReward->rewardId.stringId == kNoteRewardId)
            sink->OnNotesEarned(Source::Board, notes(*result.vaultReward));
        if (result.mysteryReward && result.mysteryReward->reward.rewardId.stringId == kNoteRewardId)
            sink->OnNotesEarned(Source::MysteryCard, result.mysteryReward->reward.quantity * multiplier);
    }
    // The multiplier is applied here, while the list is built, so GiveReward must credit the
    // quantities as they come and not multiply them again.
    GiveReward(result.GetAllRewards(multiplier));
    // Called last, so a view that starts its animation here can already read the credited wallets.
    // It gets the result itself, not the multiplied reward list.
    if (onSuccess) onSuccess(result);
}

// Sorts each reward by its id: notes and dice go into the event's own wallets, anything else goes
// through the shared reward store. The sink first gets the whole list, then a separate report for
// each dice reward, which names the event as its source.
void DiceRollEventManager::GiveReward(const std::vector<Foundation::RewardData>& rewards) {
    auto* sink = FindOne<IDiceRollSnapshotSink>();
    if (sink) sink->OnRewardsEarned(rewards);
    DiceRollEventDataManager* data = Data();
    auto* store = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    for (const Foundation::RewardData& reward : rewards) {
        const std::string& id = reward.rewardId.stringId;
        if (id == kNoteRewardId) {
            if (data) data->AddNotes(reward.quantity, false);
        } else if (id == kDiceRewardId) {
            if (data) data->AddDice(reward.quantity, false);
            if (sink) sink->OnDiceEarned(IDiceRollSnapshotSink::DiceSource::Event, reward.quantity);
        } else if (store) {
            MetaGame::EventKit::EventRewardGrant::Grant(*store, analytics, reward, false,
                                                        DiceRollEventDataManager::kResourceItemType,
                                                        DiceRollEventDataManager::kResourceItemId);
        }
    }
}

// ---- Offers ----

void DiceRollEventManager::ShowDiceOffer(bool canShowGemOffer) {
    // The first call of a day opens the purchase offer and stores the day; later calls on that day
    // open the gem offer, whatever canShowGemOffer says. A new record holds the minimum date, so
    // its first call opens the purchase offer.
    DiceRollEventDataManager* data = Data();
    if (!data) return;
    const Engine::DateTime today = Now().Date();
    auto* offers = FindOne<IDiceRollOffers>();
    // Both sides are cut to their date, so the comparison is by calendar day and not by 24 hours:
    // an offer shown at 23:50 does not count any more at 00:10.
    if (data->DiceOfferShownDate().Date() == today) {
        if (offers) offers->ShowDiceGemOffer();
        return;
    }
    if (offers) offers->ShowDicePurchaseOffer(canShowGemOffer);
    data->SetDiceOfferShownDate(today);
}

DiceGemPriceConfig DiceRollEventManager::GetCurrentDiceGemPriceConfig() const {
    const DiceRollEventDataManager* data = Data();
    // The price is looked up by the gem purchases stored in the player's record; without the data
    // manager the count reads 0.
    return eventData ? eventData->GetDiceGemPriceConfig(data ? data->GemOfferPurchase() : 0) : DiceGemPriceConfig{};
}

void DiceRollEventManager::SetNotification() {
    const DiceRollEventDataManager* data = Data();
    if (auto* views = FindOne<IDiceRollThemeViews>()) views->SetNotification(data ? data->Dice() : 0);
}

// ---- The board upgrade ----

void DiceRollEventManager::UpgradeBoard() {
    DiceRollEventDataManager* data = Data();
    if (!data || !eventData) return;
    // The new ring replaces the one in memory and is saved before any animation starts, so the
    // upgrade does not depend on a screen being open or on the animation finishing.
    board_ = DiceRollBoard(eventData->GetTileData(data->Key()));
    data->SaveTileData(board_.GetSaveData());
    auto* screen = FindOne<IDiceRollBoardScreen>();
    if (!screen) return;
    auto* road = FindOne<IDiceRollRewardRoad>();
    UI::BaseView* roadView = road ? road->AsBaseView() : nullptr;
    // With the reward road open, the board's animation waits until that view has hidden; otherwise
    // it plays at once.
    if (roadView && roadView->IsActive())
        roadView->RegisterAfterHideFXAction([this] {
            // The screen is looked up again rather than captured, because it may be gone by the
            // time the reward road has hidden.
            if (auto* held = FindOne<IDiceRollBoardScreen>()) held->PlayBoardUpgrade();
        });
    else
        screen->PlayBoardUpgrade();
}

// ---- Look-ups of the views ----

std::optional<std::string> DiceRollEventManager::GetItemSprite(const std::string& rewardId) const {
    if (!eventData) return std::nullopt;
    return eventData->GetItemSprite(rewardId);
}

std::vector<Foundation::RewardData> DiceRollEventManager::GetChestRewards() const {
    return eventData ? eventData->GetChestRewards() : std::vector<Foundation::RewardData>{};
}

std::vector<DiceRollVaultMatchConfig> DiceRollEventManager::GetVaultMatchConfig() const {
    if (!eventData || !currentRemoteDate_) return {};
    // The theme comes from the current dated run, so the vault's configuration can differ between
    // runs. A theme id the data does not know gives an empty list.
    const EventThemeData* theme = eventData->GetEventThemeData(currentRemoteDate_->themeId);
    return theme ? theme->vaultMatchConfigs : std::vector<DiceRollVaultMatchConfig>{};
}

std::string DiceRollEventManager::GetThemeId() const { return currentRemoteDate_ ? currentRemoteDate_->themeId : ""; }

// ---- Listeners ----

void DiceRollEventManager::Add(std::vector<Listener>& list, const void* key, std::function<void()> listener) {
    for (const Listener& entry : list)
        if (entry.first == key) return;
    list.emplace_back(key, std::move(listener));
}

void DiceRollEventManager::Remove(std::vector<Listener>& list, const void* key) {
    std::erase_if(list, [key](const Listener& entry) { return entry.first == key; });
}

void DiceRollEventManager::Call(const std::vector<Listener>& list) {
    // A copy: a listener may add or remove listeners.
    const std::vector<Listener> listeners = list;
    // Changes made by a listener take effect from the next call: one added during this pass is not
    // called in it, and one removed during it still is.
    for (const Listener& entry : listeners) entry.second();
}

void DiceRollEventManager::RegisterOnEventAnnounce(const void* key, std::function<void()> listener) {
    Add(onEventAnnounce_, key, std::move(listener));
}
void DiceRollEventManager::DeRegisterOnEventAnnounce(const void* key) { Remove(onEventAnnounce_, key); }
void DiceRollEventManager::RegisterOnEventStart(const void* key, std::function<void()> listener) {
    Add(onEventStart_, key, std::move(listener));
}
void DiceRollEventManager::DeRegisterOnEventStart(const void* key) { Remove(onEventStart_, key); }
void DiceRollEventManager::RegisterOnEventEnd(const void* key, std::function<void()> listener) {
    Add(onEventEnd_, key, std::move(listener));
}
void DiceRollEventManager::DeRegisterOnEventEnd(const void* key) { Remove(onEventEnd_, key); }
void DiceRollEventManager::RegisterOnEventCompleteByUser(const void* key, std::function<void()> listener) {
    Add(onEventCompleteByUser_, key, std::move(listener));
}
void DiceRollEventManager::DeRegisterOnEventCompleteByUser(const void* key) { Remove(onEventCompleteByUser_, key); }
void DiceRollEventManager::RegisterOnTimerTick(const void* key, std::function<void(const std::string&)> listener) {
    // An entry emptied during the running tick does not count as registered. A listener can
    // therefore remove itself and register again within one tick: the old entry stays empty and
    // the new one goes to the pending list.
    for (const TickListener& entry : timerTickActions_)
        if (entry.first == key && entry.second) return;
    // The waiting list is checked too, or two registrations during one tick would leave the same
    // key waiting twice.
    for (const TickListener& entry : pendingTickListeners_)
        if (entry.first == key) return;
    // Added during a tick, a listener waits for its end: the list must not move under the call.
    if (ticking_)
        pendingTickListeners_.emplace_back(key, std::move(listener));
    else
        timerTickActions_.emplace_back(key, std::move(listener));
}
void DiceRollEventManager::DeRegisterOnTimerTick(const void* key) {
    // Listeners still waiting are erased at once, even during a tick, so one that is added and
    // removed within the same tick never reaches the main list.
    std::erase_if(pendingTickListeners_, [key](const TickListener& entry) { return entry.first == key; });
    if (!ticking_) {
        std::erase_if(timerTickActions_, [key](const TickListener& entry) { return entry.first == key; });
        return;
    }
    // Removed during a tick, it is emptied now and dropped when the tick ends.
    for (TickListener& entry : timerTickActions_)
        if (entry.first == key) entry.second = nullptr;
}

}  // namespace Orvyn::Feature::DiceRollEvent
