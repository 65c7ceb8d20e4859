/*
 * Turns the SDK's leaderboard callbacks into one current state that the icons, the board and the
 * popups read. Each callback is posted to the gate under its kind, Update pumps the gate, and the
 * handler that then runs overwrites the state, refreshes the icons, queues what must be shown and
 * signals the change. Served orders travel the other way, as score increments to the SDK and to
 * the saved record. Both end flows finish in the same order: the state is reset, the SDK is told,
 * and only then is the granted mark cleared. The scene and the views are looked up at each use and
 * may be absent, so the flows have a path without them.
 */
#include "features/leaderboard/ts_sdk_lb_manager.h"

#include <algorithm>

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/content_services.h"
#include "contracts/tutorial/tutorial_type.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "features/event_kit/event_reward_grant.h"
#include "features/event_kit/sdk_message_gate.h"
#include "features/leaderboard/i_leaderboard_icon.h"
#include "features/leaderboard/i_leaderboard_scene.h"
#include "features/leaderboard/i_leaderboard_views.h"
#include "features/leaderboard/leaderboard_rewards.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::NewLeaderBoard {

namespace {
using TessaraSdk::TsSdkLeaderBoard;

// Turns a remaining time into a moment on the game's clock, so that views can count down without
// further messages. Negative input is clamped: 90 gives now plus 90 seconds, -5 gives now.
Engine::DateTime Later(std::int64_t seconds) {
    return Foundation::CustomeTimer::GetCurrentTime() + Engine::TimeSpan::FromSeconds(static_cast<double>(std::max<std::int64_t>(0, seconds)));
}

// Text for the log only. The buffer starts with "[", so a size above 1 means an entry is already
// there and a comma is due; an empty list gives "[]".
std::string StandingsText(const std::vector<PlayerProgressData>& players) {
    std::string out = "[";
    for (const auto& p : players) out += (out.size() > 1 ? "," : "") + std::string("{\"playerId\":\"") + p.playerId + "\",\"progress\":" + std::to_string(p.progress) + "}";
    return out + "]";
}

std::string RewardsText(const std::vector<Foundation::RewardData>& rewards) {
    std::string out = "[";
    for (const auto& r : rewards)
        out += (out.size() > 1 ? "," : "") + std::string("{\"rewardId\":\"") + r.rewardId.stringId + "\",\"quantity\":" + std::to_string(r.quantity) + "}";
    return out + "]";
}

// One inner list per rank, best rank first, as GetRewardsForRank indexes it; a rank without
// rewards shows as "[]".
std::string TableText(const std::vector<std::vector<Foundation::RewardData>>& table) {
    std::string out = "[";
    for (const auto& group : table) out += (out.size() > 1 ? "," : "") + RewardsText(group);
    return out + "]";
}

const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

// The gate is owned here, so its predicate can hold a plain this. The shared pointer in self_ owns
// only a small cell with the manager's address; when it goes, each weak copy held by a listener or
// a waiting step stops locking.
TsSdkLBManager::TsSdkLBManager()
    : gate_(std::make_unique<MetaGame::EventKit::SdkMessageGate>([this] { return AllManagersInitialized(); })),
      self_(std::make_shared<TsSdkLBManager*>(this)) {}

TsSdkLBManager::~TsSdkLBManager() { Unsubscribe(); }

ILeaderboardScene* TsSdkLBManager::Scene() const { return FindOne<ILeaderboardScene>(); }
ILeaderBoardViews* TsSdkLBManager::Views() const { return FindOne<ILeaderBoardViews>(); }

// A probe that can't be found counts as not initialised, so messages go on waiting instead of
// reaching a scene that is half built.
bool TsSdkLBManager::AllManagersInitialized() const {
    const auto* probe = FindOne<MetaGame::EventKit::IAllManagersInitialized>();
    return probe && probe->IsAllManagersInitialized();
}

// Each source may be missing; its field then keeps its default, an empty list or a count of 0.
OpponentLooks TsSdkLBManager::Looks() const {
    OpponentLooks looks;
    if (botProfileDataSO) looks.botNames = botProfileDataSO->botNames;
    if (const auto* scene = Scene()) looks.avatarIds = scene->AvatarIds();
    if (leaderBoardEventDataSO) looks.backgroundCount = static_cast<std::int32_t>(leaderBoardEventDataSO->playerProfileBGList.size());
    return looks;
}

void TsSdkLBManager::Changed() { onStateChanged.Invoke(); }

// ---- Life ----

void TsSdkLBManager::Awake() {
    using namespace CoreGame::FanOutOrder;
    CoreGame::RegisterFanOutStep(*this, kTsSdkLBManagerOnCoreGamePlayStart, [this](const CoreGame::FanOutContext&) { OnCoreGamePlayStart(); });
    CoreGame::RegisterFanOutStep(*this, kTsSdkLBManagerOnCoreGamePlayExit, [this](const CoreGame::FanOutContext&) { OnCoreGamePlayExit(); });
}

void TsSdkLBManager::OnEnable() { Subscribe(); }

// The flag goes up when a message arrives, not when it is applied, so one still waiting in the
// gate is enough to skip the forced fetch.
void TsSdkLBManager::Start() {
    if (!leaderboardDataReceived_) TsSdkLeaderBoard::Instance().ForceFetchLeaderboardStatus();
}

// The handlers run from here: a callback only posts its step, and the pump applies it once the
// gate's condition holds.
void TsSdkLBManager::Update() { gate_->Pump(); }

// Disabling and destroying do the same work. Both helpers check their own flag, so whichever comes
// second does nothing.
void TsSdkLBManager::OnDisable() {
    Unsubscribe();
    UnregisterServeHook();
}

void TsSdkLBManager::OnDestroy() {
    Unsubscribe();
    UnregisterServeHook();
}

void TsSdkLBManager::Subscribe() {
    // A second subscription would add six more tokens, and Unsubscribe, which finds them by
    // position, would leave those listeners attached.
    if (initialized_) return;
    auto& sdk = TsSdkLeaderBoard::Instance();
    std::weak_ptr<TsSdkLBManager*> weak = self_;
    // Each kind waits on its own: a newer message of the kind replaces the one not applied yet.
    auto post = [weak](const char* kind, std::function<void(TsSdkLBManager&)> step) {
        // The SDK object can call after the manager has gone; the lock fails then and the message
        // is dropped.
        auto live = weak.lock();
        if (!live) return;
        TsSdkLBManager& self = **live;
        self.leaderboardDataReceived_ = true;
        // Locked a second time because the step runs later, from the pump, and the manager may
        // have been destroyed in between. The step gets the manager as an argument rather than
        // capturing it.
        self.gate_->Post(kind, [weak, step = std::move(step)] {
            if (auto again = weak.lock()) step(**again);
        });
    };
    // The order of these six additions is a contract with Unsubscribe, which removes by index 0 to
    // 5. A new listener needs its place in both lists.
    tokens_.push_back(sdk.OnAskToStartLeaderboard.Add(
        [post](std::int32_t id) { post("Leaderboard.AskToStart", [id](TsSdkLBManager& m) { m.HandleAskToStartLeaderboard(id); }); }));
    tokens_.push_back(sdk.OnLeaderboardReadyToStartStatusReceived.Add([post](std::int32_t id, std::int64_t seconds) {
        post("Leaderboard.ReadyToStart", [id, seconds](TsSdkLBManager& m) { m.HandleReadyToStart(id, seconds); });
    }));
    tokens_.push_back(sdk.OnLeaderboardRunningStatusReceived.Add(
        [post](std::int32_t id, std::int64_t seconds, const TessaraSdk::LeaderboardStandings& players,
               const TessaraSdk::LeaderboardRewardTable& table, bool gifts, bool trigger) {
            // Captured by value: the references are only good during the callback, while the step
            // may wait in the gate for many frames.
            post("Leaderboard.Running", [=](TsSdkLBManager& m) { m.HandleRunning(id, seconds, players, table, gifts, trigger); });
        }));
    tokens_.push_back(sdk.OnLeaderboardRewardReceived.Add(
        [post](std::int32_t id, const TessaraSdk::LeaderboardStandings& players, const TessaraSdk::LeaderboardRewardTable& table,
               bool gifts, const TessaraSdk::LeaderboardRewardList& grant, bool force) {
            post("Leaderboard.RewardReceived", [=](TsSdkLBManager& m) { m.HandleRewardReceived(id, players, table, gifts, grant, force); });
        }));
    tokens_.push_back(sdk.OnLeaderboardEndStatusReceived.Add(
        [post](std::int32_t id) { post("Leaderboard.End", [id](TsSdkLBManager& m) { m.HandleEndStatus(id); }); }));
    tokens_.push_back(sdk.OnLeaderboardExpiryStatusReceived.Add(
        [post](std::int32_t id, const std::optional<TessaraSdk::LeaderboardRewardList>& grant) {
            post("Leaderboard.Expiry", [id, grant](TsSdkLBManager& m) { m.HandleExpiryStatus(id, grant); });
        }));
    initialized_ = true;
}

void TsSdkLBManager::Unsubscribe() {
    if (!initialized_) return;
    auto& sdk = TsSdkLeaderBoard::Instance();
    // The indexes follow the order in which Subscribe pushed the tokens; a token handed to the
    // wrong event would leave its listener attached.
    sdk.OnAskToStartLeaderboard.Remove(tokens_[0]);
    sdk.OnLeaderboardReadyToStartStatusReceived.Remove(tokens_[1]);
    sdk.OnLeaderboardRunningStatusReceived.Remove(tokens_[2]);
    sdk.OnLeaderboardRewardReceived.Remove(tokens_[3]);
    sdk.OnLeaderboardEndStatusReceived.Remove(tokens_[4]);
    sdk.OnLeaderboardExpiryStatusReceived.Remove(tokens_[5]);
    tokens_.clear();
    initialized_ = false;
}

// ---- Steps ----

void TsSdkLBManager::HandleAskToStartLeaderboard(std::int32_t id) {
    Engine::Log::Info("HandleAskToStartLeaderboard: leaderboardId " + std::to_string(id));
    data_.leaderboardId = id;
    data_.status = LBStatus::ReadyToStart;
    // The board can be joined now, so a start time left by an earlier announcement must not go on
    // counting down.
    data_.readyStartTime = Engine::DateTime::MinValue();
    Engine::Log::Info("HandleAskToStartLeaderboard: readyStartTime " + data_.readyStartTime.ToIsoString());
    SetEvenIcons(true);
    // Loaded before the change is signalled, so that listeners already find the record of this id.
    saved_.Load(id);
    Changed();
}

void TsSdkLBManager::HandleReadyToStart(std::int32_t id, std::int64_t remainingTimeToStart) {
    Engine::Log::Info("HandleReadyToStart: leaderboardId " + std::to_string(id) + " remainingTimeToStart " +
                       std::to_string(remainingTimeToStart));
    data_.leaderboardId = id;
    data_.status = LBStatus::Announced;
    // The SDK sends seconds left, the state keeps an absolute moment: a message with 3600 sets the
    // start one hour from now.
    data_.readyStartTime = Later(remainingTimeToStart);
    Engine::Log::Info("HandleReadyToStart: readyStartTime " + data_.readyStartTime.ToIsoString());
    SetEvenIcons(true);
    saved_.Load(id);
    Changed();
}

void TsSdkLBManager::HandleRunning(std::int32_t id, std::int64_t timeRemaining, const TessaraSdk::LeaderboardStandings& players,
                                   const TessaraSdk::LeaderboardRewardTable& rewards, bool showRewardsAsGifts, bool autoTrigger) {
    Engine::Log::Info("HandleRunning: leaderboardId " + std::to_string(id) + " timeRemaining " + std::to_string(timeRemaining) +
                       " showRewardsAsGifts " + Flag(showRewardsAsGifts) + " autoTriggerLB " + Flag(autoTrigger));
    // Stays true through the Ended and Expired statuses as well; of the code here only
    // ResetLeaderboard lowers it.
    isEventRunningRightNow_ = true;
    data_.leaderboardId = id;
    data_.status = LBStatus::Running;
    data_.players = LeaderboardRewards::BuildPlayerProgressData(players);
    data_.rewardsData = LeaderboardRewards::BuildRewardsFromDicts(rewards);
    data_.showRewardsAsGifts = showRewardsAsGifts;
    data_.autoTriggerLB = autoTrigger;
    data_.endTime = Later(timeRemaining);
    Engine::Log::Info("HandleRunning: playersData " + StandingsText(data_.players));
    Engine::Log::Info("HandleRunning: rewardsData " + TableText(*data_.rewardsData));
    // Both figures come from the list just stored. When the player is not in it they are -1 and 0.
    const std::int32_t position = GetCurrentUserRankZeroBased(data_.players);
    const std::int32_t score = GetCurrentUserScore(data_.players);
    saved_.SyncScoreIfAhead(id, score);
    // Done before the board is queued, so that the screen finds its animation plan ready when it
    // opens.
    UpdateAnimationState(position, score);
    // Must follow the change of status, because the hook refuses to register unless the status is
    // Running. Repeated Running messages don't add a second hook.
    RegisterServeHook();
    SetEvenIcons(true);
    if (autoTrigger) QueueScreen();
    Changed();
}

void TsSdkLBManager::HandleRewardReceived(std::int32_t id, const TessaraSdk::LeaderboardStandings& players,
                                          const TessaraSdk::LeaderboardRewardTable& rewards, bool showRewardsAsGifts,
                                          const TessaraSdk::LeaderboardRewardList& toGrant, bool forceShow) {
    Engine::Log::Info("HandleRewardReceived: leaderboardId " + std::to_string(id) + " showRewardsAsGifts " +
                       Flag(showRewardsAsGifts) + " forceShowLB " + Flag(forceShow));
    data_.leaderboardId = id;
    data_.status = LBStatus::Ended;
    data_.players = LeaderboardRewards::BuildPlayerProgressData(players);
    data_.rewardsData = LeaderboardRewards::BuildRewardsFromDicts(rewards);
    data_.showRewardsAsGifts = showRewardsAsGifts;
    data_.autoTriggerLB = forceShow;
    data_.grantRewards = LeaderboardRewards::BuildRewardsFromDicts(toGrant);
    Engine::Log::Info("HandleRewardReceived: playersData " + StandingsText(data_.players));
    Engine::Log::Info("HandleRewardReceived: rewardsData " + TableText(*data_.rewardsData));
    Engine::Log::Info("HandleRewardReceived: toGrantReward " + RewardsText(*data_.grantRewards));
    // Orders served from here on no longer count. The status is already Ended, so
    // HandleScoreIncrement would refuse them too.
    UnregisterServeHook();
    if (WasGranted(id)) {
        // Paid before a restart that came before the SDK heard of it: the flow only finishes.
        Engine::Log::Warning("Leaderboard: the reward of leaderboard " + std::to_string(id) +
                             " was granted before the restart; the end flow is finished without a second grant");
        // The reset inside this call signals the change and hides the icons, which is why the path
        // returns without doing either.
        OnLeaderboardEndFlowCompletedInGame(true);
        return;
    }
    // A player missing from the final standings is reported with rank 1.
    if (auto* scene = Scene()) scene->ReportReward(id, GetUserRankOrDefault(1));
    // The icons show the end either way: left as they were, a forced board leaves the map's
    // button counting down to an end that has come.
    SetEvenIcons(true);
    if (forceShow) QueueScreen();
    Changed();
}

// Brings no standings and no rewards: the players and the table of the last message stay in the
// state for the views to show.
void TsSdkLBManager::HandleEndStatus(std::int32_t id) {
    Engine::Log::Info("HandleEndStatus: leaderboardId " + std::to_string(id));
    data_.leaderboardId = id;
    data_.status = LBStatus::Ended;
    SetEvenIcons(true);
    if (auto* scene = Scene()) scene->ReportEnd(id);
    UnregisterServeHook();
    Changed();
}

void TsSdkLBManager::HandleExpiryStatus(std::int32_t id, const std::optional<TessaraSdk::LeaderboardRewardList>& toGrant) {
    Engine::Log::Info("HandleExpiryStatus: leaderboardId " + std::to_string(id));
    data_.leaderboardId = id;
    // No list and an empty list mean the same here, nothing to pay.
    const std::vector<Foundation::RewardData> rewards =
        toGrant ? LeaderboardRewards::BuildRewardsFromDicts(*toGrant) : std::vector<Foundation::RewardData>{};
    Engine::Log::Info("HandleExpiryStatus: rewardData " + RewardsText(rewards));
    auto* scene = Scene();
    auto* views = Views();
    if (scene) {
        scene->ReportExpire(id);
        // A board still waiting in the queue would open on a leaderboard that has lapsed, so it is
        // taken out before anything else is queued.
        if (views && views->Screen()) scene->RemoveQueuedPopup(views->Screen());
    }
    UnregisterServeHook();
    // Nothing to pay, or paid already before a restart: the lapse is finished without a popup.
    if (rewards.empty() || WasGranted(id)) {
        OnLeaderboardResetDoneByGame();
        return;
    }
    data_.status = LBStatus::Expired;
    data_.grantRewards = rewards;
    // The buttons say it is over: left as they were, the map's kept counting down to the end.
    SetEvenIcons(true);
    if (!views || !views->RewardPopup()) {
        // Nothing to show it in: paid at once, so that the player never loses it.
        GrantRewards(rewards);
        OnLeaderboardResetDoneByGame();
        return;
    }
    auto show = Engine::BindTo(this, [this, rewards] {
        auto* shown = Views();
        // The popup may wait in the queue for a while. If a reset or a newer message has changed
        // the status by then, showing it would pay for a state that is gone.
        if (!shown || data_.status != LBStatus::Expired) return;
        if (auto* s = Scene()) s->ReportPopupOpen(true);
        shown->ShowRewardPopup(rewards, Engine::BindTo(this, [this, rewards] {
                                   // Paid first, then the end popup: closing that popup resets the
                                   // leaderboard, and the mark must be written under the id before
                                   // this happens.
                                   GrantRewards(rewards);
                                   ShowExpiryEndPopup();
                               }));
    });
    if (scene) scene->QueuePopup(views->RewardPopup(), std::move(show));
    else show();
    Changed();
}

void TsSdkLBManager::ShowExpiryEndPopup() {
    auto* views = Views();
    UI::BaseView* popup = views ? views->EndPopup() : nullptr;
    // Without a popup there is no closing to wait for, so the reset is done at once and the SDK
    // still gets its answer.
    if (!popup) {
        OnLeaderboardResetDoneByGame();
        return;
    }
    auto show = Engine::BindTo(this, [this] {
        auto* shown = Views();
        UI::BaseView* end = shown ? shown->EndPopup() : nullptr;
        if (!end) return;
        if (auto* s = Scene()) s->ReportPopupOpen(true);
        // Registered before the view is shown, so that even an immediate hide finishes the flow.
        end->RegisterAfterHideFXAction(Engine::BindTo(this, [this] { OnLeaderboardResetDoneByGame(); }));
        end->ShowView();
    });
    if (auto* scene = Scene()) scene->QueuePopup(popup, std::move(show));
    else show();
}

// Opens the board through the scene's queue, or directly when there is no scene. It does nothing
// when the board has no view or is open already.
void TsSdkLBManager::QueueScreen() {
    auto* views = Views();
    UI::BaseView* screen = views ? views->Screen() : nullptr;
    if (!screen) return;
    auto* scene = Scene();
    if (scene && scene->IsPopupOpen(screen)) return;
    auto show = Engine::BindTo(this, [this] {
        if (auto* s = Scene()) s->ReportPopupOpen(true);
        if (auto* shown = Views()) shown->ShowScreen();
    });
    if (!scene) {
        show();
        return;
    }
    // Removed first so that repeated auto-trigger messages don't leave the board in the queue
    // twice.
    scene->RemoveQueuedPopup(screen);
    scene->QueuePopup(screen, std::move(show));
}

// ---- Served orders ----

void TsSdkLBManager::RegisterServeHook() {
    if (serveHooksRegistered_ || data_.status != LBStatus::Running) return;
    auto* levels = FindOne<CoreGame::ICoreLevelManager>();
    // The flag stays down when no level manager is found, so the next Running message tries again.
    if (!levels) return;
    // Kept in a member because removal needs the same key as the registration.
    serveKey_ = Engine::SignalKey{this, 81};
    levels->onServed.Add(this, [this](const CoreGame::ServeEvent&) { HandleScoreIncrement(1); }, serveKey_);
    serveHooksRegistered_ = true;
}

// The flag is lowered even when the level manager has gone, so that a later Running message can
// hook a new one.
void TsSdkLBManager::UnregisterServeHook() {
    if (!serveHooksRegistered_) return;
    if (auto* levels = FindOne<CoreGame::ICoreLevelManager>()) levels->onServed.RemoveFirst(serveKey_);
    serveHooksRegistered_ = false;
}

void TsSdkLBManager::SetCurrentPoints(std::int32_t points) { HandleScoreIncrement(points); }

void TsSdkLBManager::HandleScoreIncrement(std::int32_t increment) {
    // Served orders and the developer tools both pass here. A served order counts 1, a call with
    // 50 counts 50, and 0 or a negative figure is ignored, as is anything outside Running.
    if (increment <= 0 || data_.status != LBStatus::Running) return;
    SubmitScoreIncrement(increment);
    saved_.AddSubmitted(increment);
}

void TsSdkLBManager::SubmitScoreIncrement(std::int32_t increment) {
    // The SDK takes the difference, not the total, so sending the same increment twice would count
    // it twice.
    TsSdkLeaderBoard::Instance().OnLeaderboardScoreUpdate(increment);
    Engine::Log::Info(" Leaderboard ScoreUpdate (inc): +" + std::to_string(increment));
}

// ---- The screen's animation ----

void TsSdkLBManager::UpdateAnimationState(std::int32_t position, std::int32_t score) {
    // The pair 0, 0 stands for "nothing shown yet": the first standing becomes the baseline and no
    // move is planned. A player in first place with no points has the same pair and is treated
    // alike.
    if (userLastUpdatedData_ == std::pair<std::int32_t, std::int32_t>{0, 0}) {
        userLastUpdatedData_ = {position, score};
        pendingPlan_.reset();
        return;
    }
    if (userLastUpdatedData_ == std::pair<std::int32_t, std::int32_t>{position, score}) return;
    // The start of a waiting move is kept and only its end is moved. Last shown 4 and 120, then 2
    // and 150, gives a move from 4 to 2; a further 1 and 170 before the screen opens makes it 4 to
    // 1 and 120 to 170.
    if (pendingPlan_) {
        pendingPlan_->toIndex = position;
        pendingPlan_->toScore = score;
        return;
    }
    pendingPlan_ = AnimationPlan{userLastUpdatedData_.first, position, userLastUpdatedData_.second, score};
}

void TsSdkLBManager::OnAnimationComplete() {
    // The end of the finished move becomes the next baseline. With no move pending, the current
    // standing is taken as the one shown.
    if (pendingPlan_) {
        userLastUpdatedData_ = {pendingPlan_->toIndex, pendingPlan_->toScore};
        pendingPlan_.reset();
        return;
    }
    userLastUpdatedData_ = {GetCurrentUserRankZeroBased(data_.players), GetCurrentUserScore(data_.players)};
}

bool TsSdkLBManager::TryGetAnimationPlan(std::int32_t& fromIndex, std::int32_t& fromScore) const {
    if (!pendingPlan_) {
        fromIndex = -1;
        fromScore = 0;
        return false;
    }
    fromIndex = pendingPlan_->fromIndex;
    fromScore = pendingPlan_->fromScore;
    return true;
}

// ---- Joining, viewing, icons ----

void TsSdkLBManager::StartLeaderboard() {
    // Nothing in the state changes here: the status moves on only when the SDK's next message is
    // applied.
    if (auto* scene = Scene()) scene->ReportJoined(data_.leaderboardId);
    Engine::Log::Info("StartLeaderboard");
    TsSdkLeaderBoard::Instance().StartLeaderboard();
}

void TsSdkLBManager::OnLeaderboardScreenViewed() {
    Engine::Log::Info("OnLeaderboardScreenViewed");
    TsSdkLeaderBoard::Instance().OnLeaderboardScreenViewed();
}

// Touches only the icons of the place the player is in, map or level; the other kind is left to
// the gameplay start and exit steps. With no scene the map is assumed.
void TsSdkLBManager::SetEvenIcons(bool active) {
    const auto* scene = Scene();
    const bool inMeta = !scene || scene->IsInMeta();
    for (const auto& icon : FindAll<ILeaderBoardIcon>())
        if (icon && icon->IsMetaIcon() == inMeta) icon->SetActive(active);
}

void TsSdkLBManager::OnCoreGamePlayStart() {
    // The comparison depends on the declared order of LBStatus, so reordering the enum changes
    // when the level's button shows.
    const bool show = data_.status >= LBStatus::ReadyToStart && data_.status != LBStatus::None;
    for (const auto& icon : FindAll<ILeaderBoardIcon>())
        if (icon && !icon->IsMetaIcon()) icon->SetActive(show);
}

// Unlike SetEvenIcons this sets both kinds: the map's icons are on for any status but None, the
// level's go off.
void TsSdkLBManager::OnCoreGamePlayExit() {
    // The board's button stands on a canvas of its own, which stays when the board goes.
    for (const auto& icon : FindAll<ILeaderBoardIcon>())
        if (icon) icon->SetActive(icon->IsMetaIcon() && data_.status != LBStatus::None);
}

// ---- The end flows ----

void TsSdkLBManager::ShowRewardPreviewForRank() {
    auto* views = Views();
    // All three are needed: the views, the rank view and a non-empty grant. Otherwise nothing is
    // shown and the state stays as it is.
    if (!views || !views->RankView() || !CanGrantReward()) return;
    // A copy, because the grant callback runs later, when a new message may have replaced the list
    // in the state.
    const std::vector<Foundation::RewardData> rewards = *data_.grantRewards;
    // Registered before the rank view is shown. Its closing hides the board and leads on to the
    // end popup, whose own closing completes the flow with the SDK.
    views->RankView()->RegisterAfterHideFXAction(Engine::BindTo(this, [this] {
        if (auto* shown = Views(); shown && shown->Screen()) shown->Screen()->HideView();
        ShowLeaderboardEndPopup(true);
    }));
    views->ShowRankView(GetUserRankOrDefault(1), rewards, Engine::BindTo(this, [this, rewards] { GrantRewards(rewards); }));
}

// The flag is carried unchanged through the popup to the SDK. With no end popup the flow completes
// immediately instead of waiting for a view that can't close.
void TsSdkLBManager::ShowLeaderboardEndPopup(bool rewardGranted) {
    auto* views = Views();
    UI::BaseView* popup = views ? views->EndPopup() : nullptr;
    if (!popup) {
        OnLeaderboardEndFlowCompletedInGame(rewardGranted);
        return;
    }
    auto show = Engine::BindTo(this, [this, rewardGranted] {
        auto* shown = Views();
        UI::BaseView* end = shown ? shown->EndPopup() : nullptr;
        if (!end) return;
        if (auto* s = Scene()) s->ReportPopupOpen(true);
        end->RegisterAfterHideFXAction(
            Engine::BindTo(this, [this, rewardGranted] { OnLeaderboardEndFlowCompletedInGame(rewardGranted); }));
        end->ShowView();
    });
    if (auto* scene = Scene()) scene->QueuePopup(popup, std::move(show));
    else show();
}

// Call it before ResetLeaderboard: the mark is written under the id in the current state, and the
// reset wipes that id.
void TsSdkLBManager::GrantRewards(const std::vector<Foundation::RewardData>& rewards) {
    // The mark goes to the disk before the rewards: a kill between the two loses the grant
    // rather than paying it twice after the SDK resends its message.
    MarkGranted(data_.leaderboardId);
    if (auto* store = FindOne<Persistence::RewardDataManager>())
        MetaGame::EventKit::EventRewardGrant::Grant(*store, FindOne<Foundation::AnalyticsManager>(), rewards, false,
                                                    kResourceItemType, kResourceItemId);
    else if (!rewards.empty())
        Engine::Log::Error("TsSdkLBManager: no reward store; the leaderboard's rewards are not paid");
}

namespace {
std::string GrantedKey(std::int32_t id) { return TsSdkLBManager::kGrantedKeyPrefix + std::to_string(id); }
}  // namespace

// An id below 1 is never marked and never counts as granted; a key that isn't there reads as 0.
// For id 12 the key is "LB_Granted_12".
bool TsSdkLBManager::WasGranted(std::int32_t id) const { return id > 0 && Engine::PlayerPrefs::GetInt(GrantedKey(id), 0) == 1; }

void TsSdkLBManager::MarkGranted(std::int32_t id) {
    if (id < 1) return;
    Engine::PlayerPrefs::SetInt(GrantedKey(id), 1);
    // Flushed at once, because a value only set in memory would be lost if the process were killed
    // during the grant.
    Engine::PlayerPrefs::Save();
}

void TsSdkLBManager::ClearGranted(std::int32_t id) {
    // The usual case is no mark, and this check spares it a write to the disk.
    if (!Engine::PlayerPrefs::HasKey(GrantedKey(id))) return;
    Engine::PlayerPrefs::DeleteKey(GrantedKey(id));
    Engine::PlayerPrefs::Save();
}

void TsSdkLBManager::OnLeaderboardEndFlowCompletedInGame(bool rewardGranted) {
    Engine::Log::Info(std::string("OnLeaderboardEndFlowCompletedInGame rewardGranted ") + Flag(rewardGranted));
    // Read before the reset, which replaces the state and the id with it.
    const std::int32_t id = data_.leaderboardId;
    ResetLeaderboard();
    TsSdkLeaderBoard::Instance().OnLeaderboardEndFlowCompletedInGame(rewardGranted);
    // Only once the SDK has heard of it: until then a restart must find the mark.
    ClearGranted(id);
}

void TsSdkLBManager::OnLeaderboardResetDoneByGame() {
    Engine::Log::Info("OnLeaderboardResetDoneByGame");
    // Kept for the same reason as in the other end flow; this one answers a lapse, and the mark
    // again outlives the call to the SDK.
    const std::int32_t id = data_.leaderboardId;
    ResetLeaderboard();
    TsSdkLeaderBoard::Instance().OnLeaderboardResetDoneByGame();
    ClearGranted(id);
}

// Returns the manager to the state it has with no leaderboard. Views are signalled last, when the
// state, the animation baseline and the saved record have all been cleared.
void TsSdkLBManager::ResetLeaderboard() {
    isEventRunningRightNow_ = false;
    SetEvenIcons(false);
    data_ = LeaderboardData{};
    userLastUpdatedData_ = {0, 0};
    pendingPlan_.reset();
    if (saved_.Held()) {
        // The record goes by its own id rather than the state's, which has just been wiped. Delete
        // clears the stored copy, Drop the one held in memory.
        saved_.Delete(saved_.Held()->leaderboardId);
        saved_.Drop();
    }
    Changed();
}

// ---- Queries ----

std::int32_t TsSdkLBManager::GetCurrentUserRankZeroBased(const std::vector<PlayerProgressData>& players) {
    // The order of the list is the ranking: found as the third entry gives 2, not found gives -1.
    for (std::size_t i = 0; i < players.size(); ++i)
        if (SameIgnoringCase(players[i].playerId, PlayerId)) return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t TsSdkLBManager::GetCurrentUserScore(const std::vector<PlayerProgressData>& players) {
    for (const auto& p : players)
        if (SameIgnoringCase(p.playerId, PlayerId)) return p.progress;
    return 0;
}

std::int32_t TsSdkLBManager::GetUserRankOrDefault(std::int32_t defaultRank) const {
    const std::int32_t at = GetCurrentUserRankZeroBased(data_.players);
    // From zero-based to the rank people read: index 2 gives 3, and -1 gives the caller's default.
    return at < 0 ? defaultRank : at + 1;
}

const std::vector<Foundation::RewardData>* TsSdkLBManager::GetRewardsForRank(std::int32_t rank) const {
    // Ranks start at 1, so rank 3 reads element 2, and a rank past the table gives null. The
    // pointer leads into the current state: don't keep it past the next message or reset.
    if (!data_.rewardsData || rank < 1 || rank > static_cast<std::int32_t>(data_.rewardsData->size())) return nullptr;
    return &(*data_.rewardsData)[static_cast<std::size_t>(rank - 1)];
}

LBPlayerData TsSdkLBManager::BuildDisplayPlayerData(const std::string& playerId, std::int32_t progress) {
    // The player's name and picture come from the scene, with "You" for an empty name, and
    // background 0 is the player's own.
    if (SameIgnoringCase(playerId, PlayerId)) {
        const auto* scene = Scene();
        std::string name = scene ? scene->UserName() : std::string();
        if (name.empty()) name = "You";
        return LBPlayerData(PlayerId, name, scene ? scene->UserProfileId() : std::string(), 0, progress);
    }
    // May write to the store: an opponent met for the first time gets an identity that is saved,
    // so later calls show the same name and face.
    const PlayerProfileData profile = saved_.GetOrCreateProfileData(playerId, data_.leaderboardId, Looks());
    return LBPlayerData(playerId, profile.name, profile.imageID, profile.profileBgIndex, progress);
}

std::vector<LBPlayerData> TsSdkLBManager::GetDisplayPlayers() {
    std::vector<LBPlayerData> rows;
    if (data_.players.empty()) return rows;
    // Makes sure the record is held before any row is built, as the opponents' identities are read
    // from it and added to it.
    saved_.Load(data_.leaderboardId);
    rows.reserve(data_.players.size());
    for (const auto& p : data_.players) rows.push_back(BuildDisplayPlayerData(p.playerId, p.progress));
    return rows;
}

}  // namespace Orvyn::Feature::NewLeaderBoard
