/*
 * Picks the pass to run by comparing the schedule on the game clock with the player's saved
 * record, then resumes it, starts a new one or first sends an old one into its end flow. Init
 * makes that choice, both at the start-up step and when the unlock level is completed. The record,
 * the reward store, the daily tasks and the views are looked up at each use and checked for null,
 * so little is held here beyond the times of the pass and a few flags. SetPassTimes has to run
 * before the button is shown, because the button receives the stored end time. While a pass runs,
 * a listener on the reward store turns point gains into progress on the record.
 */
#include "features/star_pass/star_pass_handler.h"

#include <utility>

#include "board/items/data/i_tutorial_running_check.h"
#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "contracts/popups/i_star_pass_purchase_offer_pop_up.h"
#include "contracts/tutorial/i_tutorial_step_setup.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "features/star_pass/i_star_pass_meta_button.h"
#include "features/star_pass/i_star_pass_view.h"
#include "features/star_pass/star_pass_data_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "foundation/tasks/i_reward_data_manager.h"
#include "foundation/time/custome_timer.h"
#include "persistence/levels/i_auto_popup_handler.h"
#include "ui/views/base_view.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::StarPass {

namespace {

constexpr const char* kLog = "[StarPassHandler] ";
// The key of the handler's listener on "ChefPassPoint".
constexpr std::uintptr_t kStarListenerTag = 1;

}  // namespace

// The order constants fix when these steps run among those of other classes, so the work happens
// in Init and not in Awake itself.
void StarPassHandler::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kStarPassHandlerInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kStarPassHandlerOnLevelComplete,
                                 [this](const CoreGame::FanOutContext& context) { OnLevelComplete(context.level); });
}

// Looked up afresh on each call and null when the scene has none, so callers test the result
// before using it.
StarPassDataHandler* StarPassHandler::DataHandler() const { return FindOne<StarPassDataHandler>(); }

DailyTask::IStarPassDailyTasks* StarPassHandler::DailyTasks() const {
    return FindOne<DailyTask::IStarPassDailyTasks>();
}

void StarPassHandler::Start() { RegisterGrants(); }

// The listener's callback captures this object, so its registration must not outlive it.
void StarPassHandler::OnDestroy() { DeregisterStarListener(); }

// ---- Queries ----

bool StarPassHandler::IsEnable() const { return starPassDataSO && starPassDataSO->isEnable; }

// Without the data asset the level is 0, which alone would let players through; IsPassEnable still
// refuses because IsEnable is false without the asset.
std::int32_t StarPassHandler::UnlockLevel() const { return starPassDataSO ? starPassDataSO->unlockLevel : 0; }

const std::vector<DailyTask::StarPassRemoteDatesConfig>& StarPassHandler::starPassRemoteDatesConfigs() const {
    // Static, because the function returns a reference that must stay valid after the call when
    // there is no data asset.
    static const std::vector<DailyTask::StarPassRemoteDatesConfig> kNone;
    return starPassDataSO ? starPassDataSO->starPassRemoteDatesConfigs : kNone;
}

bool StarPassHandler::IsPassPurchased() const {
    const StarPassDataHandler* data = DataHandler();
    return data && data->IsStarPassPurchased();
}

bool StarPassHandler::IsDailyTaskPremiumPassPurchased() const { return IsDailyTaskPremiumPurchased(); }

bool StarPassHandler::IsDailyTaskPremiumPurchased() const {
    const StarPassDataHandler* data = DataHandler();
    return data && data->IsDailyTaskPremiumPurchased();
}

// Without a level source the player counts as level 0, so a positive unlock level keeps the pass
// off.
bool StarPassHandler::IsPassEnable() const {
    const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
    const std::int32_t level = levels ? levels->CurrentCoreGameLevel() : 0;
    return level >= UnlockLevel() && IsEnable();
}

// Both bounds are excluded. With a start at tick 100 and an end at tick 200, ticks 101 to 199 are
// active, while 100 and 200 are not.
bool StarPassHandler::IsPassCurruntlyActive(const Engine::DateTime& startDate, const Engine::DateTime& endDate) {
    const Engine::DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    return startDate.Ticks() < now.Ticks() && now.Ticks() < endDate.Ticks();
}

// When entries overlap, the earlier one in the list wins, so the order of the schedule matters.
// The pointer refers into the asset's own list and is valid only while that list is unchanged.
const DailyTask::StarPassRemoteDatesConfig* StarPassHandler::GetCurruntAvailablePass() const {
    for (const DailyTask::StarPassRemoteDatesConfig& pass : starPassRemoteDatesConfigs())
        if (IsPassCurruntlyActive(pass.startDate, pass.endDate)) return &pass;
    return nullptr;
}

bool StarPassHandler::IsPassDataAvailble(const std::string& passId) const {
    return starPassDataSO && starPassDataSO->GetStarPassCardDatas(passId) != nullptr;
}

const std::vector<StarPassCardData>* StarPassHandler::GetStarPassCardDataList() const {
    const StarPassDataHandler* data = DataHandler();
    if (!starPassDataSO || !data || !data->HasRecord()) return nullptr;
    return starPassDataSO->GetStarPassCardDatas(data->PassId());
}

const StarPassCardData* StarPassHandler::GetCurrentStarPassCardData() const {
    const std::vector<StarPassCardData>* cards = GetStarPassCardDataList();
    if (!cards || cards->empty()) return nullptr;
    // The data handler needs no null check here: a non-null card list already proves it was found.
    const std::int32_t index = DataHandler()->GetCurrentIndex();
    if (index < 0) return &cards->front();
    // With 5 cards, index 4 gives the last card, and so does 5 or more; a negative index was
    // already answered with the first card.
    return static_cast<std::size_t>(index) < cards->size() ? &(*cards)[static_cast<std::size_t>(index)]
                                                           : &cards->back();
}

const CommonPurchaseSystem::IAPPurchaseDataRef& StarPassHandler::GetIAPPurchaseData() const {
    static const CommonPurchaseSystem::IAPPurchaseDataRef kNone;
    return starPassDataSO ? starPassDataSO->iAPPurchaseDataSO : kNone;
}

bool StarPassHandler::IsAnyRewardRemainClaim() const {
    const StarPassDataHandler* data = DataHandler();
    return data && data->HasRecord() && data->IsAnyRewardRemainClaim();
}

// ---- Start-up ----

void StarPassHandler::Init() {
    // Cleared before any early return, so a run of Init that starts nothing leaves no earlier pass
    // marked active.
    isAnyPassActive_ = false;
    curruntPassStarTime_ = Engine::DateTime::MinValue();
    curruntPassEndTime_ = Engine::DateTime::MinValue();
    if (!IsPassEnable()) return;
    StarPassDataHandler* data = DataHandler();
    if (!data) {
        Engine::Log::Error(std::string(kLog) + "no star pass data handler in the scene; no pass runs");
        return;
    }
    // May be null between two passes; the record is still examined then, since its pass may need
    // its end flow.
    const DailyTask::StarPassRemoteDatesConfig* running = GetCurruntAvailablePass();
    if (data->HasRecord()) {
        if (running && running->passId == data->PassId() && IsPassDataAvailble(running->passId)) {
            // An ended pass stays ended: resuming it would run its end flow, and hand out its
            // rewards, once more.
            if (data->IsPassEnded()) {
                Engine::Log::Info(std::string(kLog) + "the pass " + data->PassId() + " has ended for this player");
                return;
            }
            Resume(*running);
            return;
        }
        // Reached when nothing runs now, another pass runs, or the running one has no cards.
        // Example: the record holds "A", not ended, and the schedule has moved on to "B"; A goes
        // into its end flow and B is not started in this call. Once A is marked ended, a later
        // Init falls through to StartNewPass.
        if (!data->IsPassEnded() && IsPassDataAvailble(data->PassId())) {
            // The old pass ended while the game was away or on the board: its end flow first,
            // the next pass at the next start.
            GiveLastActivatedPassReward();
            return;
        }
    }
    StartNewPass();
}

void StarPassHandler::OnLevelComplete(std::int32_t level) {
    // Equality makes this fire for one level only: with an unlock level of 10, completing 10 calls
    // Init and completing 11 does not. Init still checks the level source itself, so both must
    // agree.
    if (level == UnlockLevel() && IsEnable()) Init();
}

void StarPassHandler::SetPassTimes(const DailyTask::StarPassRemoteDatesConfig& pass) {
    curruntPassStarTime_ = pass.startDate;
    curruntPassEndTime_ = pass.endDate;
    isAnyPassActive_ = true;
}

// Continues with the existing record, so progress is kept; unlike StartNewPass it never asks the
// data handler for a new one. The tutorial is queued again only while the record does not have it
// marked complete.
void StarPassHandler::Resume(const DailyTask::StarPassRemoteDatesConfig& pass) {
    SetPassTimes(pass);
    RegisterStarListener();
    ShowMetaButton();
    StarTimer();
    if (auto* tasks = DailyTasks()) tasks->Init();
    const StarPassDataHandler* data = DataHandler();
    if (data && !data->IsTutorialComplete()) CheckForActiveTutorial();
}

void StarPassHandler::StartNewPass() {
    // Looks up the schedule itself instead of relying on Init, so it can be called on its own;
    // with no running pass, or one without cards, nothing changes.
    const DailyTask::StarPassRemoteDatesConfig* running = GetCurruntAvailablePass();
    if (!running || !IsPassDataAvailble(running->passId)) return;
    StarPassDataHandler* data = DataHandler();
    if (!data) return;
    if (data->HasRecord() && data->PassId() == running->passId) {
        // The record of this pass is kept: an ended one stays ended, a running one resumes.
        if (!data->IsPassEnded()) Resume(*running);
        return;
    }
    Engine::Log::Info(std::string("StartNewPass ") + Engine::Culture::FormatDate(running->startDate));
    // The pass times first: the daily tasks count their days from them.
    SetPassTimes(*running);
    // The record is made before the listener is registered, because OnStarUpdate drops points
    // while there is no record.
    data->StartNewPass(running->passId);
    if (auto* tasks = DailyTasks()) tasks->Init();
    StarTimer();
    RegisterStarListener();
    ShowMetaButton();
    CheckForActiveTutorial();
}

// ---- Point intake ----

void StarPassHandler::RegisterStarListener() {
    auto* rewards = FindOne<Foundation::IRewardDataManager>();
    if (!rewards) {
        Engine::Log::Warning(std::string(kLog) + "no reward store in the scene; star points are not counted");
        return;
    }
    // Once: a second start or resume in the same run must not count every point twice.
    if (starListenerRegistered_)
        rewards->DeregisterOnRewardItemChange(kStarPointId, Engine::SignalKey{this, kStarListenerTag});
    // The key pairs this object with the tag, and the same pair must be used to remove the
    // listener again.
    rewards->RegisterOnRewardItemChange(
        kStarPointId, this, [this](std::int32_t oldStar, std::int32_t newStar) { OnStarUpdate(oldStar, newStar); },
        Engine::SignalKey{this, kStarListenerTag});
    starListenerRegistered_ = true;
}

void StarPassHandler::DeregisterStarListener() {
    if (!starListenerRegistered_ || !ml()) return;
    // Cleared before the store is looked up, so a repeated call returns early even if no store was
    // found.
    starListenerRegistered_ = false;
    if (auto* rewards = FindOne<Foundation::IRewardDataManager>())
        rewards->DeregisterOnRewardItemChange(kStarPointId, Engine::SignalKey{this, kStarListenerTag});
}

void StarPassHandler::OnStarUpdate(std::int32_t oldStar, std::int32_t newStar) {
    // Spending or resetting points never lowers pass progress. A change from 30 to 45 adds 15; a
    // change from 45 to 20 adds nothing.
    if (oldStar >= newStar) return;
    StarPassDataHandler* data = DataHandler();
    if (!data || !data->HasRecord()) return;
    data->AddProgress(newStar - oldStar);
    ShowMetaButton();
}

// ---- Views ----

void StarPassHandler::ShowMetaButton() const {
    if (auto* button = FindOne<IStarPassMetaButton>()) button->ShowButton(curruntPassEndTime_);
}

void StarPassHandler::HideStarPassView() const {
    if (auto* window = FindOne<IStarPassView>()) window->HideView();
}

void StarPassHandler::ShowStarPassView() {
    if (auto* window = FindOne<IStarPassView>())
        window->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no star pass window in the scene");
}

void StarPassHandler::ShowStarPassPurchaseOffer() {
    if (auto* offer = FindOne<CoreGame::IStarPassPurchaseOfferPopUp>())
        offer->ShowView();
    else
        Engine::Log::Warning(std::string(kLog) + "no star pass offer popup in the scene");
}

void StarPassHandler::Queue(KestrunFramework::CustomBehaviour* view, std::function<void()> show) {
    auto* queue = FindOne<Persistence::IAutoPopupHandler>();
    // A null view fails the cast too and takes the direct path. The action is moved only inside
    // this branch, so it is still callable below.
    if (auto* popup = dynamic_cast<UI::BaseView*>(view); popup && queue) {
        queue->AddInAutoPopupList(Engine::Ref<Engine::Behaviour>(popup), std::move(show));
        return;
    }
    // Nothing to wait in: the view opens now.
    show();
}

// ---- Tutorial ----

void StarPassHandler::CheckForActiveTutorial() {
    StarPassDataHandler* data = DataHandler();
    // Queue takes a component, not the view interface, hence the cast; it gives null when no
    // window is found.
    auto* window = dynamic_cast<KestrunFramework::CustomBehaviour*>(FindOne<IStarPassView>());
    if (!data || !window) {
        if (!window) Engine::Log::Warning(std::string(kLog) + "no star pass window in the scene; no tutorial");
        return;
    }
    // The window shown for the tutorial gives its second step the fill's time as its wait.
    ActiveTutorial = CoreGame::Tutorials::TutorialType::StarPass;
    // The tutorial opens the window from the map's button. The queue counts the entry as open
    // until the window closes, so when the tutorial cannot run the window opens at once.
    auto openWindow = Engine::BindTo(this, [this] {
        if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
            tutorials->ActiveTutorial(CoreGame::Tutorials::TutorialType::StarPass);
        // Asked after the start request, so the answer shows whether the tutorial really began;
        // without a checker it counts as not running.
        const auto* running = FindOne<CoreGame::ITutorialRunningCheck>();
        if (!running || !running->IsTutorialRunning(CoreGame::Tutorials::TutorialType::StarPass)) ShowStarPassView();
    });
    // The entry may come due while the player is on the board. In that case the move to the meta
    // game comes first and receives the window's opening as its follow-up; otherwise the window
    // opens directly.
    Queue(window, Engine::BindTo(this, [this, openWindow]() mutable {
              const auto* mode = FindOne<UI::IGameManagerPlayMode>();
              auto* flow = FindOne<CoreGame::IGameManagerFlow>();
              if (mode && mode->IsInCoreGame() && flow)
                  flow->GotoMetaGameplay(openWindow);
              else
                  openWindow();
          }));
    // Marked when the tutorial is queued, not when it is finished, so a later Resume does not
    // queue it again. The early return above leaves it unmarked, and the next Resume tries again.
    data->MakeTutorialComplete();
}

void StarPassHandler::SetTutorialWaitTime(float waitTime) {
    // Until CheckForActiveTutorial has set the type, a wait time passed in is ignored and no
    // tutorial step is changed.
    if (ActiveTutorial == CoreGame::Tutorials::TutorialType::None) return;
    // The second step points into the window once its fill has played.
    if (auto* steps = FindOne<CoreGame::ITutorialStepSetup>()) steps->SetStepWaitTime(ActiveTutorial, 1, waitTime);
}

}  // namespace Orvyn::Feature::StarPass
