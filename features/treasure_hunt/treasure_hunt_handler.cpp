/*
 * Runs the treasure hunt: it loads or creates the saved progress, moves to the next set when the
 * offer ends, feeds the views their cards and countdown, and pays cards out. Init starts it all
 * once the level allows; from then on TimerRoutine waits for the end time and calls
 * RefreshAllData, which reloads, redraws and restarts the timer. _treasureHuntProgressData is the
 * working copy that the methods change, and SaveData hands it to the data manager after a change.
 * A payment takes the front card out and saves before any reward is granted. Store orders without
 * a waiting tap come in through OnStoreGrant, which may run before Init has finished.
 */
#include "features/treasure_hunt/treasure_hunt_handler.h"

#include <algorithm>
#include <string>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/treasure_hunt/i_treasure_hunt_views.h"
#include "features/treasure_hunt/treasure_hunt_data_manager.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "foundation/time/time_handler.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"
#include "purchases/iap/seller_grant.h"
#include "purchases/purchase_data/iap_purchase_data_so.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::TreasureHunt {

namespace {

constexpr const char* kLog = "[TreasureHuntHandler] ";
// The button's and the popup's timer texts, subscribed under these owners.
constexpr char kButtonTick = 'b';
constexpr char kPopupTick = 'p';
// The owners are told apart by address alone; the characters behind them are not read.
const void* const kButtonOwner = &kButtonTick;
const void* const kPopupOwner = &kPopupTick;

// End times are made and compared on this clock, so a comparison with another clock would be off
// by the zone offset.
Engine::DateTime Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

// Decides which analytics item a reward is booked under. A new store type must be added here,
// whereas EarnTypeOf already counts whatever is neither Free nor Ad as a store purchase.
bool IsStoreType(TreasureHuntPurchaseType type) {
    return type == TreasureHuntPurchaseType::IAP_049 || type == TreasureHuntPurchaseType::IAP_199 ||
           type == TreasureHuntPurchaseType::IAP_499 || type == TreasureHuntPurchaseType::IAP_799;
}

}  // namespace

void TreasureHuntHandler::Awake() {
    // One row in two phases: the load's features with the loaded level, every level change with the new one.
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kTreasureHuntHandlerInit,
                                 [this](const CoreGame::FanOutContext& context) { Init(context.level); });
}

// Registered whatever the level or the switch says, because a store order can arrive before the
// hunt has been initialised.
void TreasureHuntHandler::Start() { RegisterStoreGrants(); }

void TreasureHuntHandler::OnDisable() {
    UnSubscribeTimerTick(kButtonOwner);
    UnSubscribeTimerTick(kPopupOwner);
}

// Returns null after logging when the component is missing; callers then carry on with the working
// copy, which lasts for this run.
TreasureHuntDataManager* TreasureHuntHandler::Store() const {
    auto* store = FindOne<TreasureHuntDataManager>();
    if (!store) Engine::Log::Error(std::string(kLog) + "no TreasureHuntDataManager in the scene; the hunt is not saved");
    return store;
}

ITreasureHuntViews* TreasureHuntHandler::Views() const { return FindOne<ITreasureHuntViews>(); }

// ---- Start ----

bool TreasureHuntHandler::IsEventRunning() const {
    // The unlock level itself counts: with unlockAt at 8, level 7 is too early and level 8 runs.
    const TreasureHuntAllSetSO* asset = _treasureHuntAllSetSO.get();
    return asset && asset->isEnable && coreGameLevel >= asset->unlockAt;
}

void TreasureHuntHandler::Init(std::int32_t currentCoreLevel) {
    // Stored before the test below, since IsEventRunning reads it.
    coreGameLevel = currentCoreLevel;
    if (!IsEventRunning() || _isFirstInitComplete) return;
    LoadEventData();
    if (!_currentTreasureHuntSetDataSO) return;
    if (auto* analytics = FindOne<ITreasureHuntAnalyticsHandler>()) analytics->TreasureHunt_Eligible();
    // Set only after a set list has been found, so an Init that came too early or found no list is
    // tried again at the next level change.
    _isFirstInitComplete = true;
    SetData();
    if (ITreasureHuntViews* views = Views()) {
        // Subscribing tells the text at once, so this must come after LoadEventData has settled
        // the end time.
        SubscribeTimerTick(kButtonOwner, [views](const std::string& text) { views->SetButtonTimerText(text); });
        SubscribeTimerTick(kPopupOwner, [views](const std::string& text) { views->SetPopupTimerText(text); });
    }
    _timerRoutine = StartCoroutine(TimerRoutine());
    // Tells RestartTimer that the first routine has been started; a refresh before that point
    // leaves the timer alone.
    _timerHeld = true;
    const auto* time = FindOne<Foundation::TimeHandler>();
    // The popup offers itself on a new day or in the very first session, and not when the current
    // set has no cards left.
    if (!IsAllRewardClaimInCurrentSet() && time && (time->IsDayChanged || time->IsThisFirstSession())) QueuePopup();
}

Engine::DateTime TreasureHuntHandler::NextEndTime(Engine::DateTime now, std::int32_t refreshInterval) {
    // With an interval of 6 at 15:00, today's 06:00 has passed and the end is tomorrow at 06:00.
    // With 24 it is the coming midnight, and with 48 the midnight after that. An end equal to now
    // also moves on a day, so the result lies strictly in the future.
    Engine::DateTime end = now.Date().AddHours(refreshInterval);
    // An interval below a day puts today's refresh behind us once its hour has passed.
    while (end <= now) end = end.AddDays(1);
    return end;
}

void TreasureHuntHandler::SetEndTime() {
    const std::int32_t interval = _treasureHuntAllSetSO ? _treasureHuntAllSetSO->refreshInterval : 24;
    // Without the asset the interval is 24. Zero or a negative number is raised to 1, which means
    // a refresh at 01:00.
    _treasureHuntProgressData.endTime = NextEndTime(Now(), std::max(1, interval));
}

// Needs a chosen list with at least one set, because it reads the list and its front set
// unchecked; LoadEventData makes sure of both before calling.
void TreasureHuntHandler::NewRecord() {
    _treasureHuntProgressData = TreasureHuntProgressData{};
    _treasureHuntProgressData.dataId = _currentTreasureHuntSetDataSO->dataId;
    _treasureHuntProgressData.treasureHuntCurrentSetData =
        TreasureHuntCurrentSetData::From(_currentTreasureHuntSetDataSO->treasureHuntSetDatas.front());
    SetEndTime();
    SaveData();
}

void TreasureHuntHandler::LoadEventData() {
    TreasureHuntDataManager* store = Store();
    const TreasureHuntProgressData* saved = store ? store->GetData() : nullptr;
    _currentTreasureHuntSetDataSO = _treasureHuntAllSetSO ? _treasureHuntAllSetSO->GetCurrantEventGoalData() : nullptr;
    if (!_currentTreasureHuntSetDataSO || _currentTreasureHuntSetDataSO->treasureHuntSetDatas.empty()) {
        Engine::Log::Error(std::string(kLog) + "no set list with a set applies; the treasure hunt is off");
        // An empty handle is how Init and SelectNextSet learn that there is nothing to play;
        // progress already in memory is left as it is.
        _currentTreasureHuntSetDataSO = {};
        return;
    }
    if (!saved) {
        NewRecord();
        return;
    }
    // Copies the record, so later changes reach the store through SaveData and not through the
    // saved pointer.
    _treasureHuntProgressData = *saved;
    _treasureHuntProgressData.dataId = _currentTreasureHuntSetDataSO->dataId;
    const std::int32_t sets = _currentTreasureHuntSetDataSO->SetCount();
    if (_treasureHuntProgressData.currentSetIndex >= sets) {
        // The list now has fewer sets: the next refresh goes on from the list's start.
        Engine::Log::Warning(std::string(kLog) + "the saved set " +
                             std::to_string(_treasureHuntProgressData.currentSetIndex) + " is past the list's " +
                             std::to_string(sets) + " sets; the next refresh starts again at set 0");
        // The last valid index makes the wrap in SelectNextSet land on 0. A saved 4 in a list of 3
        // becomes 2, and (2 + 1) % 3 is 0. The cards in progress stay until that refresh.
        _treasureHuntProgressData.currentSetIndex = sets - 1;
    }
    // An end that was never set is handled before the test below, where it would count as long
    // past and cost the player the current set.
    if (_treasureHuntProgressData.endTime == Engine::DateTime::MinValue()) {
        SetEndTime();
        SaveData();
        return;
    }
    // However many refreshes were missed, one next set.
    if (_treasureHuntProgressData.endTime <= Now()) {
        // The new end goes in first because SelectNextSet saves the record, so the end and the new
        // set reach the store in one write.
        SetEndTime();
        SelectNextSet();
    }
}

void TreasureHuntHandler::SelectNextSet() {
    if (!_currentTreasureHuntSetDataSO || _currentTreasureHuntSetDataSO->treasureHuntSetDatas.empty()) return;
    TreasureHuntProgressData& record = _treasureHuntProgressData;
    record.isCurrentSetComplete = false;
    record.lastCollectedCardIndex = 0;
    // Wraps round at the end of the list: after set 2 of three comes set 0. A list with a single
    // set offers that set again.
    record.currentSetIndex = (record.currentSetIndex + 1) % _currentTreasureHuntSetDataSO->SetCount();
    record.treasureHuntCurrentSetData = TreasureHuntCurrentSetData::From(
        _currentTreasureHuntSetDataSO->treasureHuntSetDatas[static_cast<std::size_t>(record.currentSetIndex)]);
    SaveData();
}

void TreasureHuntHandler::SetData() {
    // Views are optional; without them the progress and the timer still run.
    ITreasureHuntViews* views = Views();
    if (!views) return;
    views->ActiveButton();
    views->SetPopup(GetCurrentCardData());
}

void TreasureHuntHandler::RefreshAllData() {
    LoadEventData();
    SetData();
    // Comes last, so the new routine counts towards the end time that LoadEventData has just
    // settled.
    RestartTimer();
}

void TreasureHuntHandler::RestartTimer() {
    if (!_timerHeld) return;
    // Stopping the running routine first keeps a single countdown alive; two would each refresh
    // when the offer ends.
    if (_timerRoutine.IsRunning()) StopCoroutine(_timerRoutine);
    _timerRoutine = StartCoroutine(TimerRoutine());
}

Engine::Routine TreasureHuntHandler::TimerRoutine() {
    // The end is a time of the local game clock, whose zone offset is fixed for the run: each
    // tick reads the UTC clock moved by that offset, which costs an idle frame nothing (the
    // local reading asks the preferences each time).
    const Engine::TimeSpan offset = Now() - Foundation::CustomeTimer::GetCurrentUtcTime();
    while (true) {
        const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentUtcTime() + offset;
        // Tested before the tick and the wait, so an end that has already passed leads straight to
        // the refresh without showing a zero.
        if (now >= _treasureHuntProgressData.endTime) break;
        RaiseTimerTick(now);
        co_await Engine::WaitForSeconds(1.0);
    }
    // A frame later, so the restart does not run inside the routine it stops.
    co_await Engine::WaitForSeconds(0.0);
    RefreshAllData();
}

void TreasureHuntHandler::SaveData() {
    if (TreasureHuntDataManager* store = Store()) store->SetData(_treasureHuntProgressData);
}

// ---- The timer text ----

void TreasureHuntHandler::SubscribeTimerTick(const void* owner, TreasureHuntTimerTick callback) {
    // Each owner has one callback: subscribing again replaces the old one, and an empty callback
    // simply unsubscribes.
    UnSubscribeTimerTick(owner);
    if (!callback) return;
    _onTimerTick.emplace_back(owner, std::move(callback));
    // Every subscriber hears the text again, the new one with them.
    _lastTickText.clear();
    RaiseTimerTick(Now());
}

void TreasureHuntHandler::UnSubscribeTimerTick(const void* owner) {
    std::erase_if(_onTimerTick, [owner](const auto& entry) { return entry.first == owner; });
}

void TreasureHuntHandler::RaiseTimerTick(Engine::DateTime now) {
    if (_onTimerTick.empty()) return;
    // The texts are short enough to be kept in place; an unchanged one is not told again, so
    // the tick of a second that changes nothing on screen costs nothing.
    const std::string text = RemainingTimeText(_treasureHuntProgressData.endTime - now);
    if (text == _lastTickText) return;
    _lastTickText = text;
    // By index: a subscriber may leave while it is told.
    for (std::size_t i = 0; i < _onTimerTick.size(); ++i) _onTimerTick[i].second(text);
}

std::string TreasureHuntHandler::RemainingTimeText(Engine::TimeSpan left) {
    // A time already past reads as "0s" and not as a negative number.
    if (left.Ticks() < 0) left = Engine::TimeSpan::Zero();
    // Two units are shown at most and the smaller ones are cut off, not rounded: 1 day, 3 hours
    // and 50 minutes reads "1d 3h", 59 minutes 5 seconds reads "59m 5s", and 45 seconds reads
    // "45s".
    if (left.Days() >= 1) return std::to_string(left.Days()) + "d " + std::to_string(left.Hours()) + "h";
    if (left.TotalHours() < 1 && left.TotalMinutes() < 1) return std::to_string(left.Seconds()) + "s";
    if (left.TotalHours() < 1) return std::to_string(left.Minutes()) + "m " + std::to_string(left.Seconds()) + "s";
    return std::to_string(left.Hours()) + "h " + std::to_string(left.Minutes()) + "m";
}

std::string TreasureHuntHandler::GetEndTimeString() const {
    return RemainingTimeText(_treasureHuntProgressData.endTime - Now());
}

// ---- The cards ----

std::int32_t TreasureHuntHandler::GetCurrentRemainingCardsLength() const {
    const auto remaining =
        static_cast<std::int32_t>(_treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas.size());
    // Capped at kShownCards, so the result drops below that only as the set runs out.
    return std::min(remaining, kShownCards);
}

std::vector<TreasureHuntCardPlayerData> TreasureHuntHandler::GetCurrentCardData() const {
    const auto& cards = _treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas;
    return {cards.begin(), cards.begin() + GetEndIndex()};
}

const TreasureHuntCardPlayerData* TreasureHuntHandler::GetThirdCardData() const {
    const auto& cards = _treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas;
    // Null once fewer than three cards remain. The pointer leads into the working copy and is no
    // longer good after a card is taken or the set changes.
    return cards.size() > 2 ? &cards[2] : nullptr;
}

const TreasureHuntCardPlayerData* TreasureHuntHandler::FrontCard() const {
    const auto& cards = _treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas;
    return cards.empty() ? nullptr : &cards.front();
}

bool TreasureHuntHandler::IsAllRewardClaimInCurrentSet() const {
    return _treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas.empty();
}

const CommonPurchaseSystem::BasePurchaseDataSO* TreasureHuntHandler::GetPurchaseDataSO(
    TreasureHuntPurchaseType type) const {
    return _treasureHuntAllSetSO ? _treasureHuntAllSetSO->GetPurchaseDataSO(type) : nullptr;
}

Persistence::CurrencyEarnType TreasureHuntHandler::EarnTypeOf(TreasureHuntPurchaseType type) {
    if (type == TreasureHuntPurchaseType::Free) return Persistence::CurrencyEarnType::FreeEarn;
    if (type == TreasureHuntPurchaseType::Ad) return Persistence::CurrencyEarnType::PaidEarn;
    return Persistence::CurrencyEarnType::IapEarn;
}

std::vector<Foundation::RewardData> TreasureHuntHandler::PayFrontCard() {
    const TreasureHuntCardPlayerData* front = FrontCard();
    if (!front) {
        Engine::Log::Warning(std::string(kLog) + "no card remains; nothing is paid");
        return {};
    }
    // The type and rewards are copied now because OnCardPurchaseSuccess erases the card that front
    // points to.
    const TreasureHuntPurchaseType type = front->purchaseType;
    const std::vector<Foundation::RewardData> rewards = front->GetRewardDatas();
    // The card leaves the saved set before anything is paid: a game ended in between never pays it twice.
    OnCardPurchaseSuccess();
    auto* store = Require<Persistence::RewardDataManager>();
    if (!store) return rewards;
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    const bool storeBought = IsStoreType(type);
    for (const Foundation::RewardData& reward : rewards) {
        // The counters move when the card's flights land.
        store->AddRewardValue(reward, false, EarnTypeOf(type));
        // Only currencies and energy are reported as resources; other rewards are granted without
        // an analytics event.
        if (analytics && store->IsItCurrencyOrEnergy(reward.rewardId.stringId))
            analytics->ResourceEvent_Source(reward, storeBought ? kStoreItemType : kAnalyticsItemType,
                                            storeBought ? kStoreItemId : kAnalyticsItemId);
    }
    return rewards;
}

void TreasureHuntHandler::OnCardPurchaseSuccess() {
    auto& cards = _treasureHuntProgressData.treasureHuntCurrentSetData.treasureHuntCardDatas;
    if (cards.empty()) return;
    cards.erase(cards.begin());
    auto* analytics = FindOne<ITreasureHuntAnalyticsHandler>();
    // Sent before the count goes up, so the event carries the zero-based index: the first card
    // reports 0, and the count then becomes 1.
    if (analytics) analytics->TreasureHunt_Claimed(_treasureHuntProgressData.lastCollectedCardIndex);
    _treasureHuntProgressData.lastCollectedCardIndex += 1;
    if (cards.empty()) {
        if (analytics) analytics->TreasureHunt_Full_Claimed();
        _treasureHuntProgressData.CompleteCurrentSet();
    }
    // Saved once at the end, so the removed card, the new count and the completed flag are written
    // together.
    SaveData();
}

// ---- The popup queue and the store ----

void TreasureHuntHandler::QueuePopup() {
    // Keeps the popup from standing in the queue twice; the flag is cleared when the queue reaches
    // it, and it may then be queued again.
    if (_popupQueued) return;
    ITreasureHuntViews* views = Views();
    UI::BaseView* view = views ? views->PopupView() : nullptr;
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) return;
    _popupQueued = true;
    // The queue may run the action much later, so the view is held by a handle and checked again
    // before it is shown.
    const Engine::Ref<UI::BaseView> shown(view);
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), Engine::BindTo(this, [this, shown] {
                                  _popupQueued = false;
                                  if (UI::BaseView* target = shown.get()) target->ShowView();
                              }));
}

void TreasureHuntHandler::RegisterStoreGrants() {
    const TreasureHuntAllSetSO* asset = _treasureHuntAllSetSO.get();
    if (!asset) return;
    for (const TreasureHuntPurchaseData& entry : asset->treasureHuntPurchaseData) {
        const auto* product = entry.basePurchaseDataSO.As<CommonPurchaseSystem::IAPPurchaseDataSO>();
        // Entries that are not store purchases give no product here, and a product without a pack
        // id has nothing to register under, so both are passed over.
        if (!product || product->PackId().empty()) continue;
        const TreasureHuntPurchaseType type = entry.treasureHuntPurchaseType;
        // The type is captured by value, so the grant does not depend on the loop's entry
        // afterwards.
        CoreGame::IAP::RegisterSellerGrant(*this, product->PackId(),
                                           Engine::BindTo(this, [this, type] { OnStoreGrant(type); }));
    }
}

void TreasureHuntHandler::OnStoreGrant(TreasureHuntPurchaseType type) {
    // An order no tap waited for (handed over again at a start, or cut off by a kill): it bought
    // the front card, which is still in front unless the offer refreshed meanwhile.
    if (!_isFirstInitComplete) LoadEventData();
    const TreasureHuntCardPlayerData* front = FrontCard();
    // The type must match the card in front. An advert card in front when an order for an IAP_199
    // card arrives means the offer has moved on, so the order is logged and the card stays.
    if (!front || front->purchaseType != type) {
        Engine::Log::Error(std::string(kLog) + "a store order of card type " +
                           std::to_string(static_cast<std::int32_t>(type)) +
                           " came with no such card in front; no card is paid");
        return;
    }
    PayFrontCard();
    // Redraws the popup, since the card was taken without the player tapping it.
    SetData();
}

}  // namespace Orvyn::Feature::TreasureHunt
