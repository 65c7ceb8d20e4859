/*
 * Runs a daily goal event on top of the SDK's state: merges on the board become progress, reached
 * goals become claims, and an ended day pays out what was left. Init starts a day and is run again
 * whenever the SDK reports another midnight or started state, or once an expiry grant is done.
 * Work that needs the other managers is posted to the gate, which Update pumps. Goal targets and
 * parsed rewards come from a cache indexed like the SDK's goal list, while claim states are read
 * from the SDK each time. Views and neighbours are looked up at the moment of use, and a missing
 * one is skipped.
 */
#include "features/puzzle_master/puzzle_master_manager.h"

#include <algorithm>
#include <utility>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/managers_initialized.h"
#include "content/formats/common_reward_parser.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/time/clock.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/puzzle_master/i_puzzle_master_views.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "persistence/rewards/currency_earn_type.h"
#include "persistence/rewards/reward_data.h"
#include "persistence/rewards/reward_data_manager.h"
#include "persistence/rewards/time_boosters_data_handler.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::PuzzleMaster {

namespace {

constexpr const char* kExpiryKind = "PuzzleMasterExpiry";
constexpr const char* kDayKind = "PuzzleMasterDay";

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

PuzzleMasterManager::PuzzleMasterManager() : gate_([this] { return AllManagersInitialized(); }) {}

// ---- Collaborators ----

bool PuzzleMasterManager::AllManagersInitialized() const {
    // The gate's condition. Without an object that answers, the result is false, the same as
    // managers that are still starting.
    const auto* game = FindOne<CoreGame::IAllManagersInitialized>();
    return game && game->IsAllManagersInitialized();
}

bool PuzzleMasterManager::IsInCoreGame() const {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    return mode && mode->IsInCoreGame();
}

IPuzzleMasterPopup* PuzzleMasterManager::Popup() const { return FindOne<IPuzzleMasterPopup>(); }

// ---- Life ----

void PuzzleMasterManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kPuzzleMasterManagerInit, [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, kPuzzleMasterManagerOnCoreGamePlayStart,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kPuzzleMasterManagerOnCoreGamePlayExit,
                                 [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

// The flag pairs each Add with one Remove, so a repeated enable does not register a second
// listener and pay an expiry twice.
void PuzzleMasterManager::OnEnable() {
    if (listeningToExpiry_) return;
    // The SDK's client outlives the scene: the listener goes with OnDisable.
    expiryToken_ = Sdk().GrantRewardsAndReset.Add(
        Engine::BindTo(this, [this](const std::vector<std::string>& rewards) { OnGrantRewardsAndReset(rewards); }));
    listeningToExpiry_ = true;
}

void PuzzleMasterManager::OnDisable() {
    if (!listeningToExpiry_) return;
    Sdk().GrantRewardsAndReset.Remove(expiryToken_);
    listeningToExpiry_ = false;
}

// The flags behind both calls make them harmless when the listeners are already gone.
void PuzzleMasterManager::OnDestroy() {
    OnDisable();
    StopListeningToMerges();
}

// Pumps the gate first, then looks for a new day in two ways: by a change in what the SDK reports,
// and, after CheckIfNextDay, by a timed look at the midnight date. Nothing past the gate runs
// before the first Init.
void PuzzleMasterManager::Update() {
    gate_.Pump();
    if (!initialised_) return;
    // A day message that arrived after the last Init (the SDK's first answer came late, or a new
    // day began) starts the day again once the game can take it.
    if (!gate_.IsWaiting(kDayKind) && !Sdk().ShouldGrantRewardsOnExpiry() &&
        (Sdk().MidnightTime() != seenMidnight_ || Sdk().IsStartedForDay() != seenStarted_)) {
        // Stored before the post, so the same change is not posted again on the next frame. The
        // wait on kDayKind above holds back further day posts while one is pending.
        seenMidnight_ = Sdk().MidnightTime();
        seenStarted_ = Sdk().IsStartedForDay();
        gate_.Post(kDayKind, Engine::BindTo(this, [this] {
                       waitingForNextDay_ = false;
                       Init();
                   }));
    }
    if (!waitingForNextDay_) return;
    const double now = Engine::Time::time();
    if (now < nextDayCheckAt_) return;
    // Spaces the checks one second apart: a check at 12.3 sets the next for 13.3, and the frames
    // between leave at the line above.
    nextDayCheckAt_ = now + 1.0;
    if (UnixTimeStampToDateTime(Sdk().MidnightTime()).Date() > currentMidnightTime_.Date()) {
        waitingForNextDay_ = false;
        Init();
    }
}

// ---- The day ----

Engine::DateTime PuzzleMasterManager::UnixTimeStampToDateTime(std::int64_t unixSeconds) {
    const Engine::DateTime utc = Engine::DateTime::FromUnixTimeSeconds(unixSeconds);
    return Engine::DateTime::SpecifyKind(utc.Add(Engine::Clocks::Device().CurrentOffset()), Engine::DateTimeKind::Local);
}

Engine::DateTime PuzzleMasterManager::NextDayStart() {
    return Foundation::CustomeTimer::GetCurrentTime().Date().AddDays(1);
}

// Reads the day from the SDK and brings the cache, buttons and merge listener in line with it. It
// is written to be run repeatedly: the cache is rebuilt from empty and ListenToMerges ignores a
// second call.
void PuzzleMasterManager::Init() {
    if (!isOn) return;
    // Set before the early returns below, so that Update keeps watching for a day that has not
    // started yet.
    initialised_ = true;
    currentMidnightTime_ = UnixTimeStampToDateTime(Sdk().MidnightTime());
    // Update compares against these two values. Recording them here keeps it from taking the state
    // this Init has just handled for a new one.
    seenMidnight_ = Sdk().MidnightTime();
    seenStarted_ = Sdk().IsStartedForDay();
    Engine::Log::Info("PuzzleMasterManager: Init: _puzzleMasterSDK.MidnightTime(): " + currentMidnightTime_.ToIsoString());
    Engine::Log::Info("PuzzleMasterManager: Init: _puzzleMasterSDK.IsStartedForDay(): " + BoolText(Sdk().IsStartedForDay()));
    // The expiry grant runs first and calls Init again.
    if (Sdk().ShouldGrantRewardsOnExpiry()) return;
    RefreshGoalsData();
    if (!Sdk().IsStartedForDay()) return;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->AddRunningEventName(kRunningEventName);
    isEventRunningRightNow_ = true;
    // The popup may still hold cards built for the previous goals, so its next showing has to
    // rebuild them.
    if (auto* popup = Popup()) popup->MarkNotInitialized();
    ShowButtons(true);
    // Init can run while the board is already open, when OnCoreGamePlayStart has passed; without
    // this line merges would go uncounted until the board was next opened.
    if (IsInCoreGame()) ListenToMerges();
}

// Closes the running day. A pending expiry grant takes precedence, since GrantRewardsAndReset
// calls Init itself. Otherwise the next day starts at once if the SDK's midnight already falls on
// a later date, and if not, Update goes on checking for it.
void PuzzleMasterManager::CheckIfNextDay() {
    HidePuzzleMasterMainViewIfOpen();
    isEventRunningRightNow_ = false;
    if (Sdk().ShouldGrantRewardsOnExpiry()) return;
    ShowButtons(false);
    StopListeningToMerges();
    // Compares dates and not times, so a midnight stamp that moves by some hours within the same
    // local day does not count as a new day.
    if (UnixTimeStampToDateTime(Sdk().MidnightTime()).Date() > currentMidnightTime_.Date()) {
        Init();
        return;
    }
    waitingForNextDay_ = true;
    nextDayCheckAt_ = Engine::Time::time() + 1.0;
}

void PuzzleMasterManager::HidePuzzleMasterMainViewIfOpen() {
    if (auto* popup = Popup()) popup->HideIfOpen();
}

void PuzzleMasterManager::ShowButtons(bool show) {
    for (const auto& ref : FindAll<IPuzzleMasterButton>()) {
        IPuzzleMasterButton* button = ref.get();
        if (!button) continue;
        if (!show) {
            button->HideButton();
            continue;
        }
        // A map button is shown wherever the player is, a board button only while the board is
        // open. Hiding, above, applies to both kinds.
        if (!button->OnBoard() || IsInCoreGame()) button->ShowButton();
    }
}

void PuzzleMasterManager::RefreshButtons(bool boardOnly) {
    for (const auto& ref : FindAll<IPuzzleMasterButton>())
        if (IPuzzleMasterButton* button = ref.get(); button && button->IsShown() && (!boardOnly || button->OnBoard())) button->UpdateProgressUI();
}

// ---- The goals ----

void PuzzleMasterManager::RefreshGoalsData() {
    // Clearing ends the life of every pointer handed out by GetGoalData, GetLastGoalData and
    // HasClaimableRewards. Take a fresh one after a refresh and do not store it.
    cache_.clear();
    if (!Sdk().IsStartedForDay()) return;
    const auto& goals = Sdk().GetGoalsData();
    for (size_t i = 0; i < goals.size(); ++i)
        cache_.push_back({static_cast<std::int32_t>(i), goals[i].Target, goals[i].UIReveal,
                          ParsePuzzleMasterRewards(goals[i].Reward)});
}

// Splits the text at '#' and gathers the rewards of each piece into one list, in order. Empty
// pieces are passed over, so "a##b" is read as a and b, and an empty text gives an empty list.
std::vector<Foundation::RewardData> PuzzleMasterManager::ParsePuzzleMasterRewards(const std::string& text) {
    std::vector<Foundation::RewardData> out;
    // Given to the parser as its default: one Gem of tier 0.
    const CoreGame::CommonRewardParser::DefaultRewardResolver gem = [](const std::string&, std::string& stringId,
                                                                       std::int32_t& quantity, std::int32_t& tier) {
        stringId = "Gem";
        quantity = 1;
        tier = 0;
    };
    size_t from = 0;
    // The bound includes the size itself: after a trailing '#', from equals the size, substr
    // accepts that position, and the empty piece ends the loop.
    while (from <= text.size()) {
        const size_t hash = text.find('#', from);
        const std::string token = text.substr(from, hash == std::string::npos ? std::string::npos : hash - from);
        if (!token.empty()) {
            // Token by token: one that does not read strictly is skipped, the others stand.
            auto parsed = CoreGame::CommonRewardParser::TryParseRewardStringToList(token, '#', false, gem);
            if (!parsed.failed)
                for (auto& reward : parsed.rewards) out.push_back(std::move(reward));
        }
        if (hash == std::string::npos) break;
        from = hash + 1;
    }
    return out;
}

bool PuzzleMasterManager::IsStartedForDay() const { return Sdk().IsStartedForDay(); }
bool PuzzleMasterManager::ShouldShowFtue() const { return Sdk().ShouldShowFtue(); }
bool PuzzleMasterManager::ShouldAutoTrigger() const { return Sdk().ShouldAutoTrigger(); }
std::int32_t PuzzleMasterManager::GetCurrentGoalProgress() const { return Sdk().GetCurrentGoalProgress(); }
std::int32_t PuzzleMasterManager::GetCurrentGoalId() const { return Sdk().GetCurrentGoalId(); }

const std::vector<TessaraSdk::TsSdkPuzzleMasterGoalsData>& PuzzleMasterManager::GetGoalsData() const {
    return Sdk().GetGoalsData();
}

// An empty cache is built on demand, so callers need not wait for Init. Before the day has started
// it stays empty, and each call tries again.
const std::vector<PuzzleMasterGoalData>& PuzzleMasterManager::GetCachedGoalsData() {
    if (cache_.empty()) RefreshGoalsData();
    return cache_;
}

// The id is the position in the list, so with 5 goals the ids 0 to 4 are valid and the others give
// null.
const PuzzleMasterGoalData* PuzzleMasterManager::GetGoalData(std::int32_t goalId) {
    const auto& goals = GetCachedGoalsData();
    if (goalId < 0 || goalId >= static_cast<std::int32_t>(goals.size())) return nullptr;
    return &goals[static_cast<size_t>(goalId)];
}

const PuzzleMasterGoalData* PuzzleMasterManager::GetLastGoalData() {
    const auto& goals = GetCachedGoalsData();
    return goals.empty() ? nullptr : &goals.back();
}

// An id outside the list counts as locked, which makes ClaimGoal refuse it without a check of its
// own.
std::int32_t PuzzleMasterManager::ClaimStatusOf(std::int32_t goalId) const {
    const auto& goals = GetGoalsData();
    if (goalId < 0 || goalId >= static_cast<std::int32_t>(goals.size())) return kGoalLocked;
    return goals[static_cast<size_t>(goalId)].ClaimStatus;
}

bool PuzzleMasterManager::AreAllRewardsClaimed() const {
    const auto& goals = GetGoalsData();
    // The empty test is needed because all_of is true for an empty list, and a day without goals
    // would otherwise pass for one fully claimed.
    return !goals.empty() &&
           std::all_of(goals.begin(), goals.end(), [](const auto& g) { return g.ClaimStatus == kGoalClaimed; });
}

bool PuzzleMasterManager::IsAnyPuzzleMasterGoalNoClaim() const {
    const auto& goals = GetGoalsData();
    return std::any_of(goals.begin(), goals.end(), [](const auto& g) { return g.ClaimStatus == kGoalLocked; });
}

bool PuzzleMasterManager::HasClaimableRewards() const {
    const auto& goals = GetGoalsData();
    return std::any_of(goals.begin(), goals.end(), [](const auto& g) { return g.ClaimStatus == kGoalClaimable; });
}

// Gives the lowest claimable index. The state comes from the SDK's list but the record from the
// cache, so callers should check the pointer as well as the result.
bool PuzzleMasterManager::HasClaimableRewards(const PuzzleMasterGoalData*& first) {
    first = nullptr;
    const auto& goals = GetGoalsData();
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].ClaimStatus != kGoalClaimable) continue;
        first = GetGoalData(static_cast<std::int32_t>(i));
        return true;
    }
    return false;
}

// ---- The booster ----

std::int32_t PuzzleMasterManager::BoosterMultiplier() const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    if (!boosters || !boosters->IsBoosterActive(Persistence::BoosterType::PuzzleMaster2x)) return 0;
    return boosters->GetBoosterMultiplierValue(Persistence::BoosterType::PuzzleMaster2x);
}

// Without a booster handler this is a default DateTime, not a real end time.
Engine::DateTime PuzzleMasterManager::BoosterEndTime() const {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    return boosters ? boosters->GetBoosterEndTime(Persistence::BoosterType::PuzzleMaster2x) : Engine::DateTime();
}

// ---- Merges ----

void PuzzleMasterManager::OnCoreGamePlayStart() {
    if (!isOn || !Sdk().IsStartedForDay()) return;
    ListenToMerges();
    // The board's button stands while the board is open on a running day.
    if (isEventRunningRightNow_)
        for (const auto& ref : FindAll<IPuzzleMasterButton>())
            if (IPuzzleMasterButton* button = ref.get(); button && button->OnBoard()) button->ShowButton();
}

// The board's buttons go, then the buttons still shown are refreshed: merges update the board's
// alone, so the map's may be behind by now.
void PuzzleMasterManager::OnCoreGamePlayExit() {
    StopListeningToMerges();
    for (const auto& ref : FindAll<IPuzzleMasterButton>())
        if (IPuzzleMasterButton* button = ref.get(); button && button->OnBoard()) button->HideButton();
    RefreshButtons(false);
}

void PuzzleMasterManager::ListenToMerges() {
    if (mergeListening_) return;
    Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance();
    // Without a task engine the flag stays false, so a later call can still register.
    if (!tasks) return;
    // The board raises Merge from BoardManager::onMerged once a merge is saved.
    mergeToken_ = tasks->RegisterAction(Foundation::TaskID::Merge, this,
                                        [this](const Foundation::BaseTaskTriggerData& data) { OnMergeTaskUpdate(data); });
    mergeListening_ = true;
}

void PuzzleMasterManager::StopListeningToMerges() {
    if (!mergeListening_) return;
    if (Foundation::TaskEngine* tasks = Foundation::TaskEngine::Instance())
        tasks->DeregisterAction(Foundation::TaskID::Merge, mergeToken_);
    mergeListening_ = false;
}

// Turns one merge into goal progress. The goal id is read before the SDK update and compared
// afterwards, as that is how a completed goal is noticed.
void PuzzleMasterManager::OnMergeTaskUpdate(const Foundation::BaseTaskTriggerData& data) {
    if (!dynamic_cast<const Foundation::MergeItemTriggerData*>(&data)) return;
    const std::int32_t before = Sdk().GetCurrentGoalId();
    std::int32_t increment = data.value;
    // With a merge value of 3 and a multiplier of 2, 6 is sent to the SDK; without a booster, 3.
    if (const std::int32_t multiplier = BoosterMultiplier(); multiplier > 0) {
        const std::int32_t boosted = increment * multiplier;
        Engine::Log::Info("PuzzleMaster 2x Booster Active! Score: " + std::to_string(increment) + " -> " +
                          std::to_string(boosted));
        increment = boosted;
    }
    Sdk().HandlePuzzleMasterProgressUpdate(increment);
    // One merge can pass several goals. Going from goal 2 to goal 4 sends a single event, carrying
    // 2.
    if (Sdk().GetCurrentGoalId() != before)
        if (auto* analytics = FindOne<IPuzzleMasterAnalytics>()) analytics->PuzzleMaster_Goal_Complete(before);
    RefreshButtons(true);
    CheckAutoTrigger();
}

// Queues the goals popup instead of opening it over the board. It needs both the view and the
// queue, and tells the SDK handler about the popup only once both are found.
void PuzzleMasterManager::CheckAutoTrigger() {
    if (!Sdk().IsStartedForDay() || !Sdk().ShouldAutoTrigger() || AreAllRewardsClaimed()) return;
    IPuzzleMasterPopup* popup = Popup();
    UI::BaseView* view = popup ? popup->AsBaseView() : nullptr;
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!view || !queue) return;
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(true);
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(view), Engine::BindTo(this, [this] {
                                  // The queue calls this later, so the popup is looked up again
                                  // and left alone if it has been opened in the meantime.
                                  if (auto* shown = Popup(); shown && !shown->IsShowing()) shown->ShowView();
                              }));
}

// ---- Claims ----

void PuzzleMasterManager::ClaimGoal(std::int32_t goalId) {
    // Claims are refused from the start of an expiry grant until its popup comes up, or until it
    // is clear that none will.
    if (isEventEndedAndUnclaimedRewardsExist_ || !Sdk().IsStartedForDay()) return;
    if (ClaimStatusOf(goalId) != kGoalClaimable) return;
    // The SDK keeps the claim before anything is paid: the client's claim alone reaches the SDK
    // only with its next status string, and a kill before that let the goal be claimed again.
    Sdk().OnGoalClaimed(goalId);
    Sdk().SaveData();
    GiveGoalReward(goalId);
}

void PuzzleMasterManager::GiveGoalReward(std::int32_t goalId) {
    const PuzzleMasterGoalData* goal = GetGoalData(goalId);
    if (!goal) return;
    // The rewards go in as parsed at the last cache build. Without a reward store nothing is paid,
    // although the claim is already saved by then.
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), goal->parsedRewards,
                                                    false, kResourceItemType, kResourceItemId);
}

void PuzzleMasterManager::OnPuzzleMasterScreenClosed() {
    Sdk().OnPuzzleMasterScreenClosed();
    RefreshButtons(false);
}

void PuzzleMasterManager::OnPuzzleMasterScreenViewed() { Sdk().OnPuzzleMasterScreenViewed(); }

void PuzzleMasterManager::OnPuzzleMasterFtueViewed() { Sdk().OnPuzzleMasterFtueViewed(); }

// ---- Expiry ----

void PuzzleMasterManager::OnGrantRewardsAndReset(const std::vector<std::string>& rewards) {
    if (!isOn) return;
    // Messages that arrive before the gate lets the call through add up: lists of 2 and 1 texts
    // are granted together as 3.
    pendingExpiry_.insert(pendingExpiry_.end(), rewards.begin(), rewards.end());
    gate_.Post(kExpiryKind, Engine::BindTo(this, [this] {
                   std::vector<std::string> all = std::move(pendingExpiry_);
                   // A moved-from vector has no guaranteed content, so it is cleared before new
                   // messages are added.
                   pendingExpiry_.clear();
                   GrantRewardsAndReset(all);
               }));
}

// Pays the rewards of an ended day, then starts the next. The order matters: the grant comes
// before the SDK is told of it, and Init comes last because it returns early while the SDK still
// reports a grant due.
void PuzzleMasterManager::GrantRewardsAndReset(const std::vector<std::string>& rewards) {
    isEventEndedAndUnclaimedRewardsExist_ = true;
    HidePuzzleMasterMainViewIfOpen();
    std::vector<Foundation::RewardData> joined;
    for (const std::string& text : rewards) {
        auto parsed = ParsePuzzleMasterRewards(text);
        joined.insert(joined.end(), parsed.begin(), parsed.end());
    }
    if (joined.empty()) {
        // No popup will follow to lower the flag, so it is lowered here; otherwise ClaimGoal would
        // stay blocked.
        isEventEndedAndUnclaimedRewardsExist_ = false;
        Sdk().MarkRewardsGrantedOnExpiry();
        Init();
        return;
    }
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), joined, false,
                                                    kResourceItemType, kResourceItemId);
    Sdk().MarkRewardsGrantedOnExpiry();
    Init();
    // Merging equal rewards affects only what the popup lists; the grant above used the separate
    // entries.
    QueueExpiryPopup(Persistence::RewardDataUtility::MergeSameRewardDatas(joined));
}

// Shows what was already paid, so a missing popup or queue costs the player no reward. Either way
// the flag that blocks claims has to be lowered, here or in the queued call.
void PuzzleMasterManager::QueueExpiryPopup(std::vector<Foundation::RewardData> rewards) {
    auto* popup = FindOne<UI::RewardCollectionPopup>();
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    if (!popup || !queue) {
        isEventEndedAndUnclaimedRewardsExist_ = false;
        return;
    }
    // The rewards are captured by value, because the call runs after this function has returned.
    queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), Engine::BindTo(this, [this, rewards] {
                                  isEventEndedAndUnclaimedRewardsExist_ = false;
                                  if (auto* shown = FindOne<UI::RewardCollectionPopup>())
                                      shown->ShowPopup(kExpiryRewardTitle, rewards);
                              }));
}

}  // namespace Orvyn::Feature::PuzzleMaster
