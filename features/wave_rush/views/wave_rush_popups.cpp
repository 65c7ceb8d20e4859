/*
 * Runs the wave rush event button and the popups a race passes through, from joining to the end of
 * the event. The views look the WaveRushHandler up afresh when they are shown or pressed and fill
 * themselves from its data; where there is no handler they fall back to defaults or do nothing.
 * After a race the path goes from the winner popup, through the reward popup if the player came
 * first, to a continuation, which by default asks the handler to check for the next race. The
 * continuation is moved from view to view and cleared where it is taken, so one showing runs it at
 * most once.
 */
#include <string>

#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/scene/destroy.h"
#include "engine/time/time_span.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/views/wave_rush_end_view.h"
#include "features/wave_rush/views/i_wave_rush_player_picture.h"
#include "features/wave_rush/views/wave_rush_event_button.h"
#include "features/wave_rush/views/wave_rush_heading.h"
#include "features/wave_rush/views/wave_rush_intro_view.h"
#include "features/wave_rush/views/wave_rush_next_race_view.h"
#include "features/wave_rush/views/wave_rush_reward_view.h"
#include "features/wave_rush/views/wave_rush_winner_view.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "foundation/time/utility.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::WaveRush {

namespace {

// Found anew on each call instead of kept in a field. The result can be null, so callers test it
// before use.
WaveRushHandler* HandlerOf(const KestrunFramework::CustomBehaviour& view) { return view.FindOne<WaveRushHandler>(); }

void Show(const KestrunFramework::CustomBehaviour& view, WaveRushPopup popup) {
    if (auto* views = view.FindOne<IWaveRushViews>()) views->ShowPopup(popup);
}

void Hide(const KestrunFramework::CustomBehaviour& view, WaveRushPopup popup) {
    if (auto* views = view.FindOne<IWaveRushViews>()) views->HidePopup(popup);
}

// An empty id gives null, which clears the picture, instead of asking the sprite store for a
// sprite without a name.
Engine::Sprite* SpriteOf(const std::string& id) { return id.empty() ? nullptr : Engine::Sprites::Get(id).get(); }

}  // namespace

// ---- The button ----

void WaveRushEventButton::ShowButton() {
    gameObject()->SetActive(true);
    // Set at each showing, so the clock follows the race or announcement that holds at that
    // moment.
    SetButtonTimer();
}

void WaveRushEventButton::HideButton() { gameObject()->SetActive(false); }

void WaveRushEventButton::SetButtonTimer() {
    CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get();
    WaveRushHandler* handler = HandlerOf(*this);
    if (!clock || !handler) return;
    const WaveRushEventSavedData* state = handler->SavedData();
    const WaveRushRaceSavedData* record = handler->GetCurrentRaceSavedData();
    // A record that was never joined rules a running race out, but a missing record does not: then
    // the expired race time and the ended flag decide alone.
    const bool raceRuns =
        !(record && !record->HasJoinedTime()) && !handler->IsRaceTimeExpired() && !(state && state->isEventEnded);
    if (!raceRuns) {
        // While an announcement is due the clock counts down to the event's start. When it runs
        // out, the intro with its announcement is put away and the handler is initialised again.
        // The handler is looked up inside the callback, as the pointer found above may be stale by
        // then.
        if (handler->CanAnnouncement()) {
            clock->SetEndTime(handler->EventStartTime(), Engine::BindTo(this, [this] {
                                  Hide(*this, WaveRushPopup::Intro);
                                  if (WaveRushHandler* h = HandlerOf(*this)) h->Init();
                              }));
            return;
        }
        clock->StopTimer();
        clock->ResetTimer();
        // With neither a race nor an announcement the face shows a fixed one hour. The text is
        // written after the reset, so it stands whatever the reset leaves there.
        if (clock->_timerText) clock->_timerText->SetText(CoreGame::Utility::GetFormatTimeSpan(Engine::TimeSpan::FromHours(1)));
        return;
    }
    // No callback is needed for a race: when the time is up the clock just has its end text to
    // show.
    clock->SetEndTime(handler->RaceEndTime(), nullptr);
    clock->SetTimerEndText(kRaceFinishedTerm);
}

void WaveRushEventButton::OnButtonClick() {
    const WaveRushHandler* handler = HandlerOf(*this);
    if (!handler) return;
    // Outside the event window, once the announcement time has passed, a press leads to the intro
    // whatever the record says. In the other cases the record decides: joined opens the race
    // screen, unjoined or missing opens the intro.
    if (!handler->IsEventRunning() && handler->AnnouncementTime() < WaveRushHandler::Now()) {
        Show(*this, WaveRushPopup::Intro);
        return;
    }
    const WaveRushRaceSavedData* record = handler->GetCurrentRaceSavedData();
    Show(*this, record && record->HasJoinedTime() ? WaveRushPopup::RaceScreen : WaveRushPopup::Intro);
}

void WaveRushEventButton::OnTutorialButtonClick() { Show(*this, WaveRushPopup::Intro); }

Engine::Transform* WaveRushEventButton::TutorialTarget() const {
    // Null while the button or a parent is inactive, so that a tutorial gets no hidden target to
    // point at.
    return gameObject()->activeInHierarchy() ? transform() : nullptr;
}

// ---- Intro ----

void WaveRushIntroView::ShowView() {
    // The panel is chosen before the base view shows, so the panel of an earlier showing is not
    // seen first.
    SetView();
    UI::BaseView::ShowView();
}

void WaveRushIntroView::HideView() {
    // A hide can be asked for while the popup is not open; the base is called for an active view
    // alone.
    if (IsActive()) UI::BaseView::HideView();
}

void WaveRushIntroView::SetView() {
    // Both panels are switched off first, so at most one stands afterwards. If the event neither
    // runs nor is announced, or there is no handler, both stay off.
    if (_announcementGO) _announcementGO->SetActive(false);
    if (_joinGO) _joinGO->SetActive(false);
    const WaveRushHandler* handler = HandlerOf(*this);
    if (!handler) return;
    if (handler->IsEventRunning()) {
        if (_joinGO) _joinGO->SetActive(true);
    } else if (handler->CanAnnouncement()) {
        if (_announcementGO) _announcementGO->SetActive(true);
    }
}

void WaveRushIntroView::OnJoinButtonClick() {
    WaveRushHandler* handler = HandlerOf(*this);
    // A stale press (the window closed while the popup stood) must not start a race.
    if (!handler || !handler->IsEventRunning()) {
        Engine::Log::Warning("WaveRushIntroView: join pressed while no window runs; no race starts");
        HideView();
        return;
    }
    // The race is started before its screen is asked for, so the screen opens on a race that
    // exists.
    handler->StartRace(true);
    Show(*this, WaveRushPopup::RaceScreen);
    HideView();
}

// ---- Next race ----

void WaveRushNextRaceView::ShowView() {
    const WaveRushHandler* handler = HandlerOf(*this);
    // Without a handler the heading counts race 1.
    if (_headingParams)
        _headingParams->SetParameterValue("Count1", std::to_string(handler ? handler->GetUpcomingRaceDisplayCount() : 1),
                                          false);
    UI::BaseView::ShowView();
}

void WaveRushNextRaceView::OnContinueRaceButtonClicked() {
    Show(*this, WaveRushPopup::RaceScreen);
    HideView();
}

// ---- Winner ----

void WaveRushWinnerView::ShowViewWinView(std::function<void()> continuation) {
    const WaveRushHandler* handler = HandlerOf(*this);
    WaveRushHeading::Apply(_headingParams.get(), _headingText.get(), handler ? handler->MaxRacePerEvent() : 1,
                           handler ? handler->CurrentRaceCount() : 0);
    // Kept until Continue is pressed; a new showing replaces it.
    onComplete = std::move(continuation);
    UI::BaseView::ShowView();
    // Only rank 1 is a win. With rank 2 the bot's picture goes on the first place and the player's
    // on the second, and the round-won line stays off.
    const bool won = handler && handler->GetLatestPlayerRank() == 1;
    const auto* picture = FindOne<IWaveRushPlayerPicture>();
    Engine::Sprite* player = picture ? picture->PlayerPicture() : nullptr;
    Engine::Sprite* bot = handler ? SpriteOf(handler->GetBotPlayerProfile().profileSprite) : nullptr;
    if (FirstRankImage) FirstRankImage->SetSprite(won ? player : bot);
    if (SecondRankImage) SecondRankImage->SetSprite(won ? bot : player);
    if (_roundWonGO) _roundWonGO->SetActive(won);
}

void WaveRushWinnerView::ShowView() {
    // Shown without a continuation from the caller, the popup uses the handler's check for the
    // next race.
    ShowViewWinView(Engine::BindTo(this, [this] {
        if (WaveRushHandler* handler = HandlerOf(*this)) handler->CheckForNextRace();
    }));
}

void WaveRushWinnerView::OnContinueRaceButtonClicked() {
    const WaveRushHandler* handler = HandlerOf(*this);
    // Taken out and cleared before the view hides or anything else opens, so a second press finds
    // nothing to run and a continuation set later is not lost.
    std::function<void()> next = std::move(onComplete);
    onComplete = nullptr;
    if (handler && handler->GetLatestPlayerRank() == 1) {
        // After a win the reward popup takes the continuation over and runs it once the claim is
        // done. If that popup cannot be had, control falls through and the continuation runs
        // below, so the chain of races goes on.
        if (auto* views = FindOne<IWaveRushViews>())
            if (auto* reward = dynamic_cast<WaveRushRewardView*>(views->PopupView(WaveRushPopup::Reward))) {
                HideView();
                reward->ShowViewReward(std::move(next));
                return;
            }
    }
    HideView();
    if (next) next();
}

// ---- Reward ----

void WaveRushRewardView::ShowViewReward(std::function<void()> continuation) {
    // The layouts are separate lists: after a showing with three rewards, one with a single reward
    // would otherwise leave the three old items standing.
    HideAllRewardView();
    onComplete = std::move(continuation);
    // Opens the claim again for this showing; OnContinueRaceButtonClicked closes it at the first
    // press.
    claiming_ = false;
    const WaveRushHandler* handler = HandlerOf(*this);
    // Rank 2 alone picks the second-rank pictures. Any other rank, or no handler, picks the
    // first-rank ones.
    const bool second = handler && handler->GetLatestPlayerRank() == 2;
    if (openImage) openImage->SetSprite(SpriteOf(second ? _secondRankOpenChestSprite : _firstRankOpenChestSprite));
    if (closeImage) closeImage->SetSprite(SpriteOf(second ? _secondRankCloseChestSprite : _firstRankCloseChestSprite));
    if (baseImage) baseImage->SetSprite(SpriteOf(second ? _secondRankBaseSprite : _firstRankBaseSprite));
    if (podiumImage) podiumImage->SetSprite(SpriteOf(second ? _secondPodiumSprite : _firstPodiumSprite));
    SetRewardItem();
    UI::BaseView::ShowView();
}

void WaveRushRewardView::ShowView() {
    ShowViewReward(Engine::BindTo(this, [this] {
        if (WaveRushHandler* handler = HandlerOf(*this)) handler->CheckForNextRace();
    }));
}

void WaveRushRewardView::HideAllRewardView() {
    for (const auto& list : {&_oneRewardItem, &_twoRewardItem, &_threeRewardItem})
        for (const auto& item : *list)
            if (item) item->gameObject()->SetActive(false);
}

const std::vector<Engine::Ref<UI::RewardItemView>>& WaveRushRewardView::GetRewardItemViewList(std::size_t count) const {
    // Gives the default case something that outlives the call, since the method returns a
    // reference.
    static const std::vector<Engine::Ref<UI::RewardItemView>> none;
    switch (count) {
        case 1: return _oneRewardItem;
        case 2: return _twoRewardItem;
        case 3: return _threeRewardItem;
        default: return none;
    }
}

void WaveRushRewardView::SetRewardItem() {
    const WaveRushHandler* handler = HandlerOf(*this);
    const std::vector<Foundation::RewardData> rewards =
        handler ? handler->GetCurrentRaceRankReward() : std::vector<Foundation::RewardData>{};
    // Kept for RewardClaimAnimation, which walks the same items. Two rewards select the two-item
    // layout; four select none, so a warning is logged and the claim still works, with nothing
    // flying.
    _selectedRewardItems = GetRewardItemViewList(rewards.size());
    if (_selectedRewardItems.empty() && !rewards.empty())
        Engine::Log::Warning("WaveRushRewardView: no layout for " + std::to_string(rewards.size()) +
                             " rewards; the chest shows none");
    for (std::size_t i = 0; i < _selectedRewardItems.size() && i < rewards.size(); ++i)
        if (UI::RewardItemView* item = _selectedRewardItems[i].get()) item->SetRewardData(rewards[i]);
}

void WaveRushRewardView::OnContinueRaceButtonClicked() {
    // One claim per showing: a second press would fly the rewards and run the next race twice.
    if (claiming_) return;
    claiming_ = true;
    StartCoroutine(RewardClaimAnimation());
}

Engine::Routine WaveRushRewardView::RewardClaimAnimation() {
    const WaveRushHandler* handler = HandlerOf(*this);
    // Held by value, so the list stays the same across the waits between flights.
    const std::vector<Foundation::RewardData> rewards =
        handler ? handler->GetCurrentRaceRankReward() : std::vector<Foundation::RewardData>{};
    const auto* store = FindOne<Persistence::RewardDataManager>();
    for (std::size_t i = 0; i < rewards.size() && i < _selectedRewardItems.size(); ++i) {
        UI::RewardItemView* item = _selectedRewardItems[i].get();
        if (!item) continue;
        item->HideView();
        if (auto* flights = FindOne<UI::IRewardFlights>()) {
            // Without a store each reward takes the currency flight.
            if (store && store->IsIdManagedByCharacter(rewards[i].rewardId.stringId))
                flights->PlayRewardCollectionAnimation(rewards[i].rewardId.stringId, item->transform(), nullptr);
            else
                flights->PlayCurrencyCollectAnimation(rewards[i].rewardId.stringId, item->transform()->position(), 5, 0,
                                                      nullptr, nullptr);
        }
        // Flights get no completion callback and are not waited for; the gap just spaces their
        // starts. Three shown rewards make three gaps, the last of them before the popup closes. A
        // missing item is skipped without a gap.
        const float gap = flightGap;
        co_await Engine::WaitForSeconds(gap);
    }
    OnAnimationComplete();
}

void WaveRushRewardView::OnAnimationComplete() {
    std::function<void()> next = std::move(onComplete);
    onComplete = nullptr;
    // Runs while this popup still stands, so what it opens is asked for before the chest goes
    // away.
    if (next) next();
    HideView();
}

// ---- End ----

void WaveRushEndView::ShowView() {
    const WaveRushHandler* handler = HandlerOf(*this);
    WaveRushHeading::Apply(_headingParams.get(), _headerText.get(), handler ? handler->MaxRacePerEvent() : 1,
                           handler ? handler->CurrentRaceCount() : 0);
    UI::BaseView::ShowView();
    const WaveRushEventSavedData* state = handler ? handler->SavedData() : nullptr;
    if (!state || !state->playerRankOnCurrentRace) return;
    // Pictures of an earlier showing go first, or the ranks would pile up.
    ClearPref();
    for (const std::int32_t rank : *state->playerRankOnCurrentRace) {
        Engine::GameObject* picture = rankImagePref && rankParent ? rankImagePref(rankParent.get()) : nullptr;
        if (!picture) continue;
        // Rank 1 gets the first sprite, any other rank the second.
        if (auto* image = picture->GetComponent<Engine::Image>())
            image->SetSprite(SpriteOf(rank == 1 ? rankOneSprite : rankTwoSprite));
        picture->SetActive(true);
        rankImages.emplace_back(picture);
    }
}

void WaveRushEndView::ClearPref() {
    for (const auto& picture : rankImages)
        if (picture) Engine::Destroy(picture.get());
    // Drops the references to the destroyed pictures, so the next showing starts from an empty
    // list.
    rankImages.clear();
}

void WaveRushEndView::OnContinueRaceButtonClicked() {
    // Hidden first, so this popup is already closed when the handler sets itself up again.
    HideView();
    if (WaveRushHandler* handler = HandlerOf(*this)) handler->Init();
}

}  // namespace Orvyn::Feature::WaveRush
