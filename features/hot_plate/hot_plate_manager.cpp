/*
 * Runs the hot plate game from daily free entry to payout. A run starts in StartRun; each plate
 * click settles the outcome at once, then passes through opening, revealing, rewarding and the
 * next round, every step handed to the views as a callback or called directly when there are none.
 * A fish stops that chain until a revive or a confirmed fail. Won rewards gather in
 * hotPlateCurrentData and reach the player only through ClaimReward, with runActive_ deciding
 * whether clicks and claims still count. LoadData must have set the saved record before free entry
 * can be offered.
 */
#include "features/hot_plate/hot_plate_manager.h"

#include <algorithm>
#include <utility>

#include "contracts/ads/ad_location.h"
#include "contracts/ads/i_ad_availability.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/i_hot_plate_analytics_handler.h"
#include "features/hot_plate/i_hot_plate_views.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::Feature::HotPlate {

namespace {

using Persistence::CurrencyConstants;

}  // namespace

// ---- Collaborators ----

Engine::RandomSource& HotPlateManager::Random() const { return random ? *random : Engine::Random::Source(); }

HotPlateDataManager* HotPlateManager::Store() const { return FindOne<HotPlateDataManager>(); }

IHotPlateViews* HotPlateManager::Views() const { return FindOne<IHotPlateViews>(); }

IHotPlateAnalyticsHandler* HotPlateManager::Analytics() const { return FindOne<IHotPlateAnalyticsHandler>(); }

std::int32_t HotPlateManager::Balance(const char* id) const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    return rewards ? rewards->GetRewardValue(id) : 0;
}

Engine::DateTime HotPlateManager::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

void HotPlateManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kHotPlateManagerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kHotPlateManagerOnLevelChange,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelChange(context.level); });
}

// ---- The game flow ----

void HotPlateManager::Init() {
    IHotPlateViews* views = Views();
    if (!IsEventAvailable()) {
        if (views) views->HideButton();
        return;
    }
    // The record has to be loaded before the free-run check below, which is false while
    // hotPlateSavedData_ is null.
    LoadData();
    if (views) {
        views->ShowButton();
        views->RefreshButton();
    }
    if (auto* analytics = Analytics()) analytics->RidozuZararuv_Eligible();
    if (IsFreeHotPlateAvailable()) {
        auto* queue = FindOne<Persistence::IAutoPopupHandler>();
        // Queued unmade: the screen is made when the queue opens it, not with the start.
        Persistence::LatePopupEntry popup = views ? views->PlatesPopup() : Persistence::LatePopupEntry{};
        if (queue && popup.Any())
            queue->AddLateInAutoPopupList(std::move(popup), Engine::BindTo(this, [this] { OpenFromAutoPopup(); }));
    }
    onStateChanged.Invoke();
}

void HotPlateManager::OnLevelChange(std::int32_t level) {
    // Equality, not "at least": with an unlock level of 20, reaching 20 runs Init and reaching 21
    // does not, so later levels do not queue the popup again.
    if (hotPlateDataSO && hotPlateDataSO->isEnable && level == hotPlateDataSO->unlockAtLevel) Init();
}

void HotPlateManager::OpenFromAutoPopup() {
    if (IHotPlateViews* views = Views()) views->ShowPlatesView();
    // The tutorial points at the start popup's free button, so the screen opens first.
    auto* tutorials = FindOne<CoreGame::ITutorialManager>();
    if (tutorials && !tutorials->IsTutorialCompleted(CoreGame::TutorialType::HotPlate))
        tutorials->ActiveTutorial(CoreGame::TutorialType::HotPlate);
}

// Afterwards hotPlateSavedData_ is never null: it points to the store's record, to a fresh one the
// store accepted, or to unsavedRecord_. StartNewFreeHotPlateGame relies on this and dereferences
// it without a check.
void HotPlateManager::LoadData() {
    HotPlateDataManager* store = Store();
    hotPlateSavedData_ = store ? store->GetData() : nullptr;
    if (!hotPlateSavedData_) {
        HotPlateSavedData fresh;
        // The first free run is available at once.
        fresh.nextFreeHotPlateAvailableTime = Now();
        if (store && store->SetData(fresh)) hotPlateSavedData_ = store->GetData();
        if (!hotPlateSavedData_) {
            // Without its store the feature still runs this session, saving nothing.
            unsavedRecord_ = fresh;
            hotPlateSavedData_ = &unsavedRecord_;
        }
    }
    // A free run sets the next free time at most a day and the reset hour ahead; a later one (a
    // hand edit, a clock put back) would keep the player from the daily run.
    const Engine::DateTime latest = NextDayResetTime().AddDays(1);
    // On Monday at 10:00 with reset hour 5 the limit is Wednesday 05:00, so a saved Tuesday 05:00
    // is kept.
    if (hotPlateSavedData_->nextFreeHotPlateAvailableTime > latest) {
        Engine::Log::Error(std::string(HotPlateDataManager::kDataId) +
                           ": \"nextFreeHotPlateAvailableTime\" lies more than two days ahead; now is used");
        hotPlateSavedData_->nextFreeHotPlateAvailableTime = Now();
        SaveData();
    }
    // The reward set is picked here and then held: StartRun picks one only while this is null, so
    // a condition that changes later takes effect at the next LoadData.
    currentHotPlateRewardSetDataSO_ = hotPlateDataSO ? hotPlateDataSO->GetCurrantEventGoalData() : nullptr;
}

void HotPlateManager::SaveData() {
    HotPlateDataManager* store = Store();
    // The record is edited in place through the pointer, so there is nothing to pass to the store.
    // The session's unsavedRecord_ lies outside the store and is skipped.
    if (!store || !hotPlateSavedData_ || hotPlateSavedData_ == &unsavedRecord_) return;
    if (!store->Save()) Engine::Log::Warning("HotPlateManager: the next free time was not saved");
}

// ---- Queries ----

bool HotPlateManager::IsEventAvailable() const {
    if (!hotPlateDataSO || !hotPlateDataSO->isEnable) return false;
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    // Without a level source the level counts as 0, which passes only when the unlock level is 0
    // too.
    return (levels ? levels->CurrentCoreGameLevel() : 0) >= hotPlateDataSO->unlockAtLevel;
}

bool HotPlateManager::IsFreeHotPlateAvailable() const {
    // At the time itself too: a record made this instant offers its first free run at once,
    // whatever the clock's resolution.
    return hotPlateSavedData_ && hotPlateSavedData_->nextFreeHotPlateAvailableTime <= Now();
}

Engine::DateTime HotPlateManager::todayResetTime() const {
    return Now().Date().AddHours(hotPlateDataSO ? hotPlateDataSO->hotplateDayResetHour : 0);
}

Engine::DateTime HotPlateManager::NextDayResetTime() const {
    return Now().Date().AddDays(1).AddHours(hotPlateDataSO ? hotPlateDataSO->hotplateDayResetHour : 0);
}

Engine::DateTime HotPlateManager::GetNextFreeHotPlateAvailableTime() const {
    const std::int32_t hour = hotPlateDataSO ? hotPlateDataSO->hotplateDayResetHour : 0;
    // With reset hour 5, a run at 03:00 frees the next one at 05:00 the same day, while a run at
    // 05:00 or later waits until 05:00 tomorrow.
    return Now().Hour() < hour ? todayResetTime() : NextDayResetTime();
}

const HotPlateRoundData* HotPlateManager::GetCurrentRoundData() const {
    if (!hotPlateDataSO) return nullptr;
    // Looked up by the round number written in the table, not by position, so a number missing
    // from the table gives null even when the table has enough rows.
    return hotPlateDataSO->GetHotPlateRoundData(hotPlateCurrentData.roundNumber);
}

std::int32_t HotPlateManager::GetAvailableRoundCount() const {
    return hotPlateDataSO ? hotPlateDataSO->RoundCount() : 0;
}

std::int32_t HotPlateManager::GetNextFreeEntryMinutes() const {
    if (!hotPlateSavedData_) return 0;
    const Engine::TimeSpan left = hotPlateSavedData_->nextFreeHotPlateAvailableTime - Now();
    if (left.Ticks() <= 0) return 0;
    // Whole minutes, rounded down: 90 seconds left give 1, and less than a minute gives 0, the
    // same answer as when the run is already free.
    return static_cast<std::int32_t>(left.TotalMinutes());
}

std::int32_t HotPlateManager::GetGemRevivePrice() const {
    if (!hotPlateDataSO || hotPlateDataSO->gemRevivePriceList.empty()) return 0;
    const std::vector<std::int32_t>& prices = hotPlateDataSO->gemRevivePriceList;
    const auto last = static_cast<std::int32_t>(prices.size()) - 1;
    // With prices 10, 20 and 30, the first gem revive of a run costs 10, the third 30 and every
    // later one 30 as well.
    return prices[static_cast<std::size_t>(std::clamp(hotPlateCurrentData.gemReviveCount, 0, last))];
}

std::int32_t HotPlateManager::GetTicketPrice() const { return hotPlateDataSO ? hotPlateDataSO->replayTicketPrice : 0; }

std::int32_t HotPlateManager::GetGemPrice() const { return hotPlateDataSO ? hotPlateDataSO->replayGemPrice : 0; }

std::int32_t HotPlateManager::GrandPrizeQuantity() const {
    return currentHotPlateRewardSetDataSO_ ? currentHotPlateRewardSetDataSO_->finalRoundReward.quantity : 0;
}

bool HotPlateManager::IsFishCountReached() const {
    return hotPlateDataSO && hotPlateCurrentData.fishCount >= hotPlateDataSO->maxFishCount;
}

bool HotPlateManager::CheckForFishProbability() const {
    const HotPlateRoundData* round = GetCurrentRoundData();
    const float probability = round ? round->fishProbability : 0.0f;
    // The draw runs from 0 to 99, so a probability of 25 wins on 0 to 24, 25 cases in 100. A
    // probability of 0, also used when the round has no data, can never win.
    return probability > static_cast<float>(Random().Range(0, 100));
}

bool HotPlateManager::CanGiveFish() const {
    const std::int32_t r = hotPlateCurrentData.roundNumber;
    // The checks that need no luck come first, so a random number is drawn only when they leave
    // the answer open. With 2 safe rounds, rounds 1 and 2 return here and round 3 is the first
    // that can hold the fish.
    if (hotPlateCurrentData.safeRoundCount >= r) return false;
    if (hotPlateCurrentData.fishCount < 1) return false;
    const HotPlateRoundData* round = GetCurrentRoundData();
    if (!round || round->hotPlateRoundType != HotPlateRoundType::Normal) return false;
    // At the maximum the fish is certain, whatever the round's probability.
    if (IsFishCountReached()) return true;
    return CheckForFishProbability();
}

std::vector<Foundation::RewardData> HotPlateManager::GetRewardDataList() const {
    const HotPlateRoundData* round = GetCurrentRoundData();
    if (!round || !currentHotPlateRewardSetDataSO_) return {};
    return currentHotPlateRewardSetDataSO_->GetRewardDatas(round->hotPlateRoundType, round->RoundNumber, Random());
}

// The result is a position in the pot: 0 puts coins, gems and energy at the front, and -1 means at
// the end.
std::int32_t HotPlateManager::GetPriorityItemsRewardIndex(const std::string& rewardId) {
    if (rewardId == CurrencyConstants::COIN || rewardId == CurrencyConstants::GEM || rewardId == CurrencyConstants::ENERGY)
        return 0;
    return -1;
}

// ---- Runs ----

void HotPlateManager::StartNewFreeHotPlateGame() {
    if (!hotPlateSavedData_) LoadData();
    // The free run is spent and saved before the run begins, so leaving midway does not bring it
    // back. The tracking sent by StartRun then reports the new waiting time.
    hotPlateSavedData_->nextFreeHotPlateAvailableTime = GetNextFreeHotPlateAvailableTime();
    SaveData();
    if (IHotPlateViews* views = Views()) views->RefreshButton();
    StartRun(HotPlateEntryType::Free, 0);
}

void HotPlateManager::StartNewHotPlateUsingTicket() {
    // Neither this nor StartRun checks or deducts the ticket; the gem entry below works the same
    // way with its price.
    StartRun(HotPlateEntryType::Ticket, hotPlateDataSO ? hotPlateDataSO->numberOfSafeRoundsWhenPurchasedUsingTicket : 0);
}

void HotPlateManager::StartNewHotPlateUsingGem() {
    StartRun(HotPlateEntryType::Gem, hotPlateDataSO ? hotPlateDataSO->numberOfSafeRoundsWhenPurchasedUsingGem : 0);
}

void HotPlateManager::StartRun(HotPlateEntryType type, std::int32_t safeRounds) {
    if (!currentHotPlateRewardSetDataSO_ && hotPlateDataSO)
        currentHotPlateRewardSetDataSO_ = hotPlateDataSO->GetCurrantEventGoalData();
    currentHotPlateEntryType = type;
    hotPlateCurrentData = HotPlateCurrentData{};
    hotPlateCurrentData.roundNumber = 1;
    hotPlateCurrentData.safeRoundCount = safeRounds;
    // Below 1 the counter rises by one per round, so subtracting the safe rounds postpones the
    // fish. A draw of 1 with 3 safe rounds starts at -2 and reaches 1 in round 4, the first round
    // that is not safe.
    hotPlateCurrentData.fishCount = (hotPlateDataSO ? hotPlateDataSO->GetRandomFishCount(Random()) : 0) - safeRounds;
    runActive_ = true;
    isFishRevealInThisRound = false;
    adReviveUsed = false;
    gemReviveUsed = false;
    canGiveFishInCurrentRound = false;
    clickPlateReward.reset();
    currentRoundRewardDataList.clear();
    IHotPlateViews* views = Views();
    if (views) views->OnStartHotPlate();
    StartSharedTracking(type);
    if (views) views->OnStartRound(1);
    StartRoundSharedTracking();
    onStateChanged.Invoke();
}

void HotPlateManager::OnPlateClick(std::int32_t plateId) {
    if (!runActive_) return;
    clickedPlateId = plateId;
    IHotPlateViews* views = Views();
    // One plate per lift: the plates stay locked until StartNextRound or ContinueGamePlay unlocks
    // them.
    if (views) views->SetAllPlateInteractable(false);
    const HotPlateRoundData* round = GetCurrentRoundData();
    // Moves one reward out of the round's list, so what remains is what the other plates show. The
    // list must not be empty, as index 0 would then be out of bounds; both callers check this
    // first.
    const auto takeRandom = [this] {
        const int pick = Random().Range(0, static_cast<int>(currentRoundRewardDataList.size()));
        clickPlateReward = currentRoundRewardDataList[static_cast<std::size_t>(pick)];
        currentRoundRewardDataList.erase(currentRoundRewardDataList.begin() + pick);
    };
    // The fish lift took nothing from the round's list, so the second lift still picks from the
    // full draw.
    if (isFishRevealInThisRound) {
        // After a revive the lift always wins, from the rewards drawn for the round.
        clickPlateReward.reset();
        if (!currentRoundRewardDataList.empty()) takeRandom();
        if (views && clickPlateReward) views->SetJackPotRound(plateId, currentRoundRewardDataList, *clickPlateReward);
    } else {
        // The outcome is settled before any plate moves, and the views only play it out. The
        // rewards are drawn before the fish, and swapping the two would change the results of a
        // seeded random source.
        currentRoundRewardDataList = GetRewardDataList();
        canGiveFishInCurrentRound = CanGiveFish();
        clickPlateReward.reset();
        if (!canGiveFishInCurrentRound && !currentRoundRewardDataList.empty()) takeRandom();
        // A round whose data cannot draw a reward is a fish round rather than a lift that pays nothing.
        if (!canGiveFishInCurrentRound && !clickPlateReward) {
            Engine::Log::Error("HotPlateManager: round " + std::to_string(hotPlateCurrentData.roundNumber) +
                               " has no reward to draw; the data asset's reward sets are short");
        }
        // CanGiveFish is false for both types, which is why SetJackPotRound is given no fish flag.
        const bool golden = round && (round->hotPlateRoundType == HotPlateRoundType::Jackpot ||
                                      round->hotPlateRoundType == HotPlateRoundType::Final);
        if (views) {
            if (golden && clickPlateReward)
                views->SetJackPotRound(plateId, currentRoundRewardDataList, *clickPlateReward);
            else
                views->SetRewardAndFish(plateId, currentRoundRewardDataList, canGiveFishInCurrentRound,
                                        clickPlateReward ? &*clickPlateReward : nullptr);
        }
    }
    if (views)
        views->OnPlateClick(plateId, Engine::BindTo(this, [this] { OnPlateOpen(); }));
    else
        OnPlateOpen();
}

void HotPlateManager::OnPlateOpen() {
    // The run can end while the opening animation plays, and its late callback must then do
    // nothing.
    if (!runActive_) return;
    if (canGiveFishInCurrentRound && !isFishRevealInThisRound) {
        // Stays true until the next round starts, which sends the click after a revive down the
        // branch that cannot lose.
        isFishRevealInThisRound = true;
        // The price of the revive on offer, recorded before the player decides; ReviveUsingGem
        // writes it again when it is paid.
        _sharedTrackingData.roundReviveGemCost = GetGemRevivePrice();
        const auto* adverts = FindOne<CoreGame::IAdAvailability>();
        _sharedTrackingData.roundReviveAdAvailable =
            adverts && adverts->IsAdAvailable(CoreGame::AdLocation::HotPlate) ? 1 : 0;
        if (IHotPlateViews* views = Views()) views->ShowGameOverView();
        if (auto* analytics = Analytics()) analytics->RidozuZararuv_RoundLose(hotPlateCurrentData.roundNumber);
        onStateChanged.Invoke();
        // The chain stops here without a callback; ReviveUsingAd, ReviveUsingGem or
        // OnFailConfirmed takes over.
        return;
    }
    RevealOtherPlates(Engine::BindTo(this, [this] { OnRevealedAllPlates(); }));
}

void HotPlateManager::RevealOtherPlates(std::function<void()> done) {
    if (IHotPlateViews* views = Views())
        views->RevealOtherPlates(clickedPlateId, std::move(done));
    else if (done)
        done();
}

void HotPlateManager::OnRevealedAllPlates() {
    GiveReward(Engine::BindTo(this, [this] { PlayPlatesInOutAnimation(); }));
}

void HotPlateManager::GiveReward(std::function<void()> done) {
    IHotPlateViews* views = Views();
    if (!clickPlateReward) {
        // The callback has to run even when nothing was won, or the next round would never start.
        if (done) done();
        return;
    }
    std::vector<Foundation::RewardData>& pot = hotPlateCurrentData.rewardDataList;
    const Foundation::RewardData& won = *clickPlateReward;
    const auto same = std::find_if(pot.begin(), pot.end(), [&](const Foundation::RewardData& entry) {
        return entry.rewardId.stringId == won.rewardId.stringId;
    });
    _sharedTrackingData.SetCurrentRoundReward(&won);
    if (same != pot.end()) {
        // The pot holds one entry per reward id: 50 coins and then 30 make a single entry of 80.
        // The views receive the new total, not the 30.
        same->quantity += won.quantity;
        RefreshSharedTrackingRewardData();
        const auto index = static_cast<std::int32_t>(same - pot.begin());
        if (views)
            views->AddExistingReward(clickedPlateId, index, *same, std::move(done));
        else if (done)
            done();
        return;
    }
    // The views get the same position the pot uses, so both lists keep the same order.
    // AddExistingReward depends on that, since it finds an entry by its index in the pot.
    const std::int32_t position = GetPriorityItemsRewardIndex(won.rewardId.stringId);
    if (position == -1)
        pot.push_back(won);
    else
        pot.insert(pot.begin(), won);
    RefreshSharedTrackingRewardData();
    if (views)
        views->AddNewReward(clickedPlateId, position, won, std::move(done));
    else if (done)
        done();
}

void HotPlateManager::PlayPlatesInOutAnimation() {
    if (IHotPlateViews* views = Views())
        views->PlatesInOutAnimation(Engine::BindTo(this, [this] { StartNextRound(); }));
    else
        StartNextRound();
}

void HotPlateManager::StartNextRound() {
    if (!runActive_) return;
    IHotPlateViews* views = Views();
    if (views) views->CloseAllPlates(nullptr);
    // Both reports describe the round just won, so they come before the number goes up and the
    // revive flags are cleared.
    TrackRoundComplete();
    OnRoundOverAnalyticsEvents();
    hotPlateCurrentData.roundNumber += 1;
    adReviveUsed = false;
    gemReviveUsed = false;
    if (hotPlateCurrentData.roundNumber > GetAvailableRoundCount()) {
        // With 10 rounds, winning the tenth makes the number 11 and ends the run. The pot is
        // copied for the popup because a new run started during the delay would empty the
        // original.
        std::vector<Foundation::RewardData> pot = hotPlateCurrentData.rewardDataList;
        // Paid before the delay, so the rewards do not depend on the popup ever appearing.
        ClaimReward();
        StartCoroutine(FinalPopupCO(std::move(pot)));
        return;
    }
    isFishRevealInThisRound = false;
    canGiveFishInCurrentRound = false;
    // The round number has already advanced, so the offset added is that of the round about to
    // start.
    UpdateFishOffset();
    if (views) views->OnStartRound(hotPlateCurrentData.roundNumber);
    StartRoundSharedTracking();
    if (views) views->SetAllPlateInteractable(true);
    onStateChanged.Invoke();
}

// The pot is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle after the wait. The views are looked up after the wait, as they may have changed by
// then.
Engine::Routine HotPlateManager::FinalPopupCO(std::vector<Foundation::RewardData> pot) {
    co_await Engine::WaitForSeconds(kFinalPopupDelay);
    if (IHotPlateViews* views = Views()) {
        views->HidePlatesView();
        views->ShowRewardPopup(pot);
    }
}

void HotPlateManager::UpdateFishOffset() {
    // Below 1 the table's offset is ignored and the counter climbs by one. After a revive sets it
    // to 0, the next round therefore starts at 1, from which the fish is possible again.
    if (hotPlateCurrentData.fishCount < 1) {
        hotPlateCurrentData.fishCount += 1;
        return;
    }
    if (const HotPlateRoundData* round = GetCurrentRoundData()) hotPlateCurrentData.fishCount += round->fishOffset;
}

void HotPlateManager::ReviveUsingAd() {
    // Only records the revive: the ad itself is neither shown nor checked here. The flag is for
    // this round's win report and is cleared when the next round starts.
    adReviveUsed = true;
    if (auto* analytics = Analytics()) analytics->RidozuZararuv_Ad(hotPlateCurrentData.roundNumber);
    hotPlateCurrentData.adReviveCount += 1;
    _sharedTrackingData.totalAdRevivals = hotPlateCurrentData.adReviveCount;
    _sharedTrackingData.roundReviveAdWatched += 1;
    ContinueGamePlay();
}

void HotPlateManager::ReviveUsingGem() {
    // Read before the revive count rises, since the count selects the price. With 10 and 20, the
    // first revive reports 10; reading it later would report 20. The gems are not deducted here.
    const std::int32_t price = GetGemRevivePrice();
    gemReviveUsed = true;
    if (auto* analytics = Analytics()) analytics->RidozuZararuv_GemSpent(hotPlateCurrentData.roundNumber, price);
    hotPlateCurrentData.gemReviveCount += 1;
    _sharedTrackingData.roundReviveGemCost = price;
    _sharedTrackingData.roundReviveGemSpend += price;
    _sharedTrackingData.totalGemRevivals = hotPlateCurrentData.gemReviveCount;
    _sharedTrackingData.totalGemSpent += price;
    ContinueGamePlay();
}

void HotPlateManager::ContinueGamePlay() {
    canGiveFishInCurrentRound = false;
    hotPlateCurrentData.fishCount = 0;
    if (IHotPlateViews* views = Views()) {
        // The plate that hid the fish goes away, and the player lifts another one in the same
        // round.
        views->RemoveHotplate(clickedPlateId);
        views->SetAllPlateInteractable(true);
    }
    onStateChanged.Invoke();
}

void HotPlateManager::ClaimReward() {
    // Once per run: a second claim (a double tap, the last round's payment and a claim) pays nothing.
    if (!runActive_) return;
    // Cleared before paying, so a claim triggered while the rewards are being added also returns
    // early. The pot itself stays in hotPlateCurrentData until the next StartRun.
    runActive_ = false;
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* analytics = FindOne<Foundation::AnalyticsManager>();
    const Persistence::CurrencyEarnType earn = currentHotPlateEntryType == HotPlateEntryType::Free
                                                   ? Persistence::CurrencyEarnType::FreeEarn
                                                   : Persistence::CurrencyEarnType::PaidEarn;
    for (const Foundation::RewardData& entry : hotPlateCurrentData.rewardDataList) {
        if (!rewards) break;
        rewards->AddRewardValue(entry, false, earn);
        if (analytics && rewards->IsItCurrencyOrEnergy(entry.rewardId.stringId))
            analytics->ResourceEvent_Source(entry, kResourceItemType, kResourceItemId);
    }
    onStateChanged.Invoke();
}

void HotPlateManager::OnPlatesViewShown() {
    // Lets GetCurrentRoundData answer with round 1 while the screen is open and no run has
    // started.
    hotPlateCurrentData.roundNumber = 1;
    ResetMiniShopSharedTrackingData();
}

void HotPlateManager::AddTicket() {
    if (auto* rewards = FindOne<Persistence::RewardDataManager>())
        rewards->AddRewardValue(CurrencyConstants::HOTPLATE_TICKET, kDeveloperTickets, false);
}

// ---- Tracking ----

void HotPlateManager::StartSharedTracking(HotPlateEntryType type) {
    _sharedTrackingData.SetEntry(type, Now(), Balance(CurrencyConstants::HOTPLATE_TICKET), GetAvailableRoundCount(),
                                 GetNextFreeEntryMinutes(), Balance(CurrencyConstants::GEM));
    // Sent before the reset, so mini shop visits made ahead of the run go out with its entry event
    // and are not counted again in the first round.
    SendSharedTracking();
    ResetMiniShopSharedTrackingData();
}

void HotPlateManager::StartRoundSharedTracking() {
    const HotPlateRoundData* round = GetCurrentRoundData();
    // A round missing from the table starts no tracking, and the previous round's values stay in
    // place.
    if (!round) return;
    _sharedTrackingData.StartRound(hotPlateCurrentData.roundNumber, round->hotPlateRoundType, round->plateCount,
                                   Balance(CurrencyConstants::GEM));
    RefreshSharedTrackingRewardData();
}

void HotPlateManager::TrackRoundComplete() {
    _sharedTrackingData.roundOutcome = "win";
    RefreshSharedTrackingRewardData();
    SendSharedTracking();
}

void HotPlateManager::RefreshSharedTrackingRewardData() {
    // Once the run is over the pot is reported as empty, so callers that want it listed must
    // refresh before clearing runActive_.
    _sharedTrackingData.totalRewards = runActive_ ? hotPlateCurrentData.rewardDataList : std::vector<Foundation::RewardData>{};
    _sharedTrackingData.totalAdRevivals = hotPlateCurrentData.adReviveCount;
    _sharedTrackingData.totalGemRevivals = hotPlateCurrentData.gemReviveCount;
}

void HotPlateManager::SendSharedTracking() {
    // Worked out again for every event, because the waiting time shrinks while a run is played.
    _sharedTrackingData.nextFreeEntryMins = GetNextFreeEntryMinutes();
    if (auto* sink = FindOne<IHotPlateTrackingSink>()) sink->OnHotPlateSharedTracking(_sharedTrackingData);
}

void HotPlateManager::ResetMiniShopSharedTrackingData() { _sharedTrackingData.ResetMiniShop(); }

void HotPlateManager::OnMiniShopOpened() { _sharedTrackingData.miniShopOpenCount += 1; }

void HotPlateManager::OnMiniShopPurchase(const std::string& packId) { _sharedTrackingData.miniShopPurchaseID = packId; }

void HotPlateManager::OnFailConfirmationPopupOpened() { _sharedTrackingData.roundFailConfirmationOpened += 1; }

void HotPlateManager::OnForfeitConfirmationPopupOpened() { _sharedTrackingData.roundForfeitConfirmationOpened += 1; }

void HotPlateManager::OnFailConfirmed() {
    // The event goes out while runActive_ is still true, so it lists the rewards the player is
    // losing.
    _sharedTrackingData.roundOutcome = "fail";
    RefreshSharedTrackingRewardData();
    SendSharedTracking();
    // The pot is lost.
    runActive_ = false;
    onStateChanged.Invoke();
}

void HotPlateManager::OnForfeitConfirmed() {
    // Unlike a confirmed fail, this leaves runActive_ true, so ClaimReward can still pay the pot
    // afterwards.
    _sharedTrackingData.roundOutcome = "forfeit";
    RefreshSharedTrackingRewardData();
    SendSharedTracking();
}

void HotPlateManager::OnRoundOverAnalyticsEvents() {
    auto* analytics = Analytics();
    if (!analytics) return;
    // Called before the round number advances, so this fires when round 2 is won, once per run.
    if (hotPlateCurrentData.roundNumber == 2) analytics->RidozuZararuv_RetainDays();
    analytics->RidozuZararuv_RoundWin(hotPlateCurrentData.roundNumber, adReviveUsed, gemReviveUsed);
}

}  // namespace Orvyn::Feature::HotPlate
