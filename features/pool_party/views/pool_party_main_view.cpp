/*
 * Runs the race screen from its own copy of the race, which may lag behind the source on purpose:
 * the difference between the two tells it that an order was served and an advance has to be
 * played. It is entered by ShowView, ShowViewForCompletedOrder or ShowViewForTimeUp. Each wires
 * the tubes, brings the copy up to date at the right moment and, where needed, starts a sequence
 * on the avatar handler. Touches are blocked and the tube timers switched off before a sequence,
 * and the handler's callback then unblocks the screen and shows the outcome. A separate coroutine
 * keeps the tubes bobbing.
 */
#include "features/pool_party/views/pool_party_main_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/rect_transform.h"
#include "features/pool_party/views/pool_party_core_icon.h"
#include "features/pool_party/views/pool_party_info_view.h"
#include "features/pool_party/views/pool_party_race_completed_view.h"
#include "ui/guards/touch_blocker.h"
#include "ui/reward_fx/i_sprite_handler.h"

namespace Orvyn::Feature::PoolParty {

// A sine around the rest height that stays within `offset` of it. Neighbouring tubes are half a
// radian apart, so they move as a wave: with offset 10, index 2 and t 0 the result is restY + 10 *
// sin(1), about 8.4 above rest.
float PoolPartyMainView::FloatY(float restY, float offset, std::size_t index, float t) {
    return restY + offset * std::sin(0.5f * static_cast<float>(index) + t);
}

IPoolPartyViewSource* PoolPartyMainView::Source() const { return FindOne<IPoolPartyViewSource>(); }

void PoolPartyMainView::Wire() {
    // Once the template is complete: a screen made while the scene runs is awake before its
    // builder has given it its tubes.
    if (wired_) return;
    // The callbacks are set once. A tube put into the list after this point gets none, so the list
    // has to be complete before the first call that reaches Wire.
    wired_ = true;
    Engine::Ref<PoolPartyMainView> self(this);
    for (const auto& each : mileStoneTubes) {
        MileStoneTube* tube = each.get();
        if (!tube) continue;
        Engine::Ref<MileStoneTube> ref(tube);
        // Looks the order's time up at the moment the tube asks, so a later order is covered
        // without wiring again. Without a screen or a source the answer is 0.
        tube->timeGivenMinutes = [self] {
            const PoolPartyMainView* view = self.get();
            const IPoolPartyViewSource* source = view ? view->Source() : nullptr;
            return source ? source->CurrentOrderTimeInMinutes() : 0.0;
        };
        tube->onTimeUp = [self] {
            if (PoolPartyMainView* view = self.get()) view->ShowViewForTimeUp();
        };
        // Takes a reference to the tube as well as to the screen, because the tooltip opens at the
        // position the tube has when tapped, which changes as it floats.
        tube->onClick = [self, ref] {
            PoolPartyMainView* view = self.get();
            auto* rect = ref ? dynamic_cast<Engine::RectTransform*>(ref->transform()) : nullptr;
            if (view && rect) view->ShowToolTip(rect->anchoredPosition());
        };
    }
    if (PlayerViewHandler* handler = playerViewHandler.get())
        handler->showRaceCompleted = [self] {
            const PoolPartyMainView* view = self.get();
            if (auto* completed = view ? view->FindOne<PoolPartyRaceCompletedView>() : nullptr) completed->ShowView();
        };
}

void PoolPartyMainView::SetRaceData(const PoolPartyRaceState& race) {
    Wire();
    _poolPartyRaceData = race;
    hasCopy_ = true;
    // The handler works on a copy of its own, so the two are replaced together. Changing only one
    // would let the avatars and the texts disagree about the milestone.
    if (PlayerViewHandler* handler = playerViewHandler.get()) handler->poolPartyRaceData = _poolPartyRaceData;
}

void PoolPartyMainView::SetRaceFromSource() {
    // Without a source the previous copy stays in place.
    if (const IPoolPartyViewSource* source = Source()) SetRaceData(source->RaceState());
}

void PoolPartyMainView::HidePanels() {
    if (Engine::GameObject* failed = mileStoneFailedView.get()) failed->SetActive(false);
    if (UI::BaseToolTipUI* tip = baseToolTipUI.get(); tip && tip->IsShown()) tip->HideToolTip();
}

void PoolPartyMainView::SetTouchBlocker(bool blocked) {
    if (auto* blocker = FindOne<UI::TouchBlocker>()) blocker->SetBlockerActive(blocked);
}

// Gives null for an index outside the list or an empty slot. Callers pass the race's index
// unchecked and rely on this.
MileStoneTube* PoolPartyMainView::Tube(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(mileStoneTubes.size())) return nullptr;
    return mileStoneTubes[static_cast<std::size_t>(index)].get();
}

void PoolPartyMainView::ShowView() {
    Wire();
    HidePanels();
    // Only a screen that is not built yet takes the source's race here. One built earlier keeps
    // its old copy, so that CheckforMilestoneChange can still see an order served since then.
    if (!isInitialized) SetRaceFromSource();
    InitializeView();
    UI::BaseView::ShowView();
    CheckforMilestoneChange();
    StartPoolAnimations();
}

// Draws everything from the copy, not from the source, and does nothing while isInitialized is
// set. Callers that need a rebuild clear the flag first and make sure the copy holds the race they
// want drawn.
void PoolPartyMainView::InitializeView() {
    if (isInitialized) return;
    isInitialized = true;
    const IPoolPartyViewSource* source = Source();
    Engine::Log::Info("InitializeView");
    Engine::Log::Info("poolPartyRaceData.currentMileStoneIndex: " +
                      std::to_string(_poolPartyRaceData.currentMileStoneIndex));
    if (source)
        Engine::Log::Info("poolPartyRaceData.currentMileStoneIndex: " +
                          std::to_string(source->RaceState().currentMileStoneIndex));
    ResetMileStoneTubes();
    SetPlayerCount();
    SetMilestoneNumber();
    SetMilestones();
    UpdateGrandPrize();
    if (PlayerViewHandler* handler = playerViewHandler.get()) {
        // Handed over before Initialize, which puts the avatars on the tube of the handler's copy.
        handler->poolPartyRaceData = _poolPartyRaceData;
        handler->Initialize(mileStoneTubes, _poolPartyRaceData.botDataList);
    }
    HidePreviousMilestonesExceptFirst();
}

void PoolPartyMainView::CheckforMilestoneChange() {
    const IPoolPartyViewSource* source = Source();
    if (!source) return;
    const PoolPartyRaceState race = source->RaceState();
    // Compares before the copy is replaced, since afterwards the two would match. With the copy at
    // 2 and the source at 3 the advance plays; on a freshly built screen both are equal and
    // nothing moves.
    if (race.currentMileStoneIndex == _poolPartyRaceData.currentMileStoneIndex) return;
    // The handler needs the new race before it starts: it counts the current index as the one
    // reached and takes the previous one as that index minus one.
    SetRaceData(race);
    SetTouchBlocker(true);
    DisableAllTimer();
    if (PlayerViewHandler* handler = playerViewHandler.get())
        handler->OnPlayerCompletedOrder(Engine::BindTo(this, [this] { OnOrderCompleteAnimationEnd(); }));
}

void PoolPartyMainView::ShowViewForCompletedOrder() {
    Wire();
    HidePanels();
    const IPoolPartyViewSource* source = Source();
    // Forces a rebuild when an order was served since the copy was taken, even if the screen was
    // built before, so that the avatars stand on the old tube before they jump.
    if (source && source->RaceState().currentMileStoneIndex != _poolPartyRaceData.currentMileStoneIndex)
        isInitialized = false;
    // Built from the copy, which still holds the race before the served order.
    InitializeView();
    // Must come before the copy is refreshed. The index still names the tube whose order was
    // served; after the next line the same lookup would find the tube being jumped to.
    if (MileStoneTube* tube = Tube(_poolPartyRaceData.currentMileStoneIndex)) tube->ResetTimer();
    SetRaceFromSource();
    UI::BaseView::ShowView();
    StartPoolAnimations();
    SetTouchBlocker(true);
    DisableAllTimer();
    if (PlayerViewHandler* handler = playerViewHandler.get())
        handler->OnPlayerCompletedOrder(Engine::BindTo(this, [this] { OnOrderCompleteAnimationEnd(); }));
    else
        OnOrderCompleteAnimationEnd();
}

// Ends the advance, for both ways of starting it. The race is read again, so changes made during
// the animation show up in the texts.
void PoolPartyMainView::OnOrderCompleteAnimationEnd() {
    SetRaceFromSource();
    SetTouchBlocker(false);
    SetPlayerCount();
    SetMilestoneNumber();
    SetMilestones();
    const std::int32_t index = _poolPartyRaceData.currentMileStoneIndex;
    // Starts after SetMilestones, which has just given this tube its end time. The timers were all
    // switched off before the jump.
    if (MileStoneTube* tube = Tube(index)) tube->StartTimer();
    // At the finish there is no further order, so no tooltip opens.
    if (index < kMilestoneCount)
        if (auto* rect = Tube(index) ? dynamic_cast<Engine::RectTransform*>(Tube(index)->transform()) : nullptr)
            ShowToolTip(rect->anchoredPosition());
}

// Reached when a tube's timer runs out on the open screen and when the button or the icon is
// tapped after a timeout. It therefore has to work with the screen hidden as well as shown.
void PoolPartyMainView::ShowViewForTimeUp() {
    Wire();
    IPoolPartyViewSource* source = Source();
    if (!source || !source->IsRaceStarted()) return;
    const PoolPartyRaceState race = source->RaceState();
    // A race already won has no milestone after the finish: its last timer running out
    // changes nothing.
    if (race.isRaceCompleted || race.currentMileStoneIndex >= kMilestoneCount) {
        if (MileStoneTube* tube = Tube(race.currentMileStoneIndex)) tube->ResetTimer();
        return;
    }
    // Has to run before the copy is taken in either branch below, because the handler judges the
    // bots by the copy. At milestone 2 it passes 3 and 2.
    source->RemoveBotDataFromList(race.currentMileStoneIndex + 1, race.currentMileStoneIndex);
    if (!gameObject()->activeSelf()) {
        HidePanels();
        // A hidden screen is built again only if it never had a copy or its copy is at another
        // milestone. Otherwise the avatars already stand on the right tube.
        if (!hasCopy_ || _poolPartyRaceData.currentMileStoneIndex != race.currentMileStoneIndex) isInitialized = false;
        SetRaceFromSource();
        InitializeView();
        UI::BaseView::ShowView();
        StartPoolAnimations();
    } else {
        // The shrunk bots decide who passes.
        SetRaceFromSource();
    }
    SetTouchBlocker(true);
    DisableAllTimer();
    if (PlayerViewHandler* handler = playerViewHandler.get())
        handler->OnPlayerOrderTimeUp(Engine::BindTo(this, [this] { OnTimedOutAnimationComplete(); }));
    else
        OnTimedOutAnimationComplete();
}

// The failure panel appears only after the player's fall, or at once when there is no handler to
// play it.
void PoolPartyMainView::OnTimedOutAnimationComplete() {
    SetTouchBlocker(false);
    if (Engine::GameObject* failed = mileStoneFailedView.get()) failed->SetActive(true);
}

// Called before each sequence, so that the tubes' countdowns are off while the avatars move.
void PoolPartyMainView::DisableAllTimer() {
    for (const auto& tube : mileStoneTubes)
        if (tube) tube->SetTimerActive(false);
}

void PoolPartyMainView::SetPlayerCount() {
    Engine::Text* text = playersText.get();
    const auto& remaining = _poolPartyRaceData.playerRemainingOnMilestone;
    if (!text || remaining.empty()) return;
    // Clamps the index into the list. With counts 100, 80, 55 an index of 5 reads the last entry,
    // 55, and a negative one reads the first. The check for an empty list above keeps size() - 1
    // from wrapping around.
    const auto at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, _poolPartyRaceData.currentMileStoneIndex)),
                                          remaining.size() - 1);
    text->SetText(std::to_string(remaining[at]) + "/" + std::to_string(kPlayerCount));
}

void PoolPartyMainView::SetMilestoneNumber() {
    if (Engine::Text* text = milestoneText.get())
        text->SetText(std::to_string(_poolPartyRaceData.currentMileStoneIndex) + "/" + std::to_string(kMilestoneCount));
}

void PoolPartyMainView::SetMilestones() {
    // Without a race there is no milestone to count down.
    if (_poolPartyRaceData.endTime == Engine::DateTime::MinValue()) return;
    if (MileStoneTube* tube = Tube(_poolPartyRaceData.currentMileStoneIndex))
        tube->SetMileStoneData(_poolPartyRaceData.endTime);
}

void PoolPartyMainView::UpdateGrandPrize() {
    const IPoolPartyViewSource* source = Source();
    if (Engine::Text* text = grandPrizeText.get(); text && source) text->SetText(std::to_string(source->GrandPrize()));
}

void PoolPartyMainView::HidePreviousMilestonesExceptFirst() {
    const std::int32_t last =
        std::min(_poolPartyRaceData.currentMileStoneIndex - 1, static_cast<std::int32_t>(mileStoneTubes.size()) - 1);
    // Starts at 1, so the first tube stays visible. At milestone 4 tubes 1, 2 and 3 are hidden; at
    // 0 or 1 none are. The upper limit also stops at the end of the tube list.
    for (std::int32_t i = 1; i <= last; ++i)
        if (MileStoneTube* tube = Tube(i); tube && tube->gameObject()->activeSelf()) tube->gameObject()->SetActive(false);
}

void PoolPartyMainView::ResetMileStoneTubes() {
    for (const auto& tube : mileStoneTubes)
        if (tube) tube->ResetMileStoneTube();
}

void PoolPartyMainView::StartPoolAnimations() {
    // Ends a float that is still running, as two of them would set the same positions with
    // different clocks.
    StopPoolAnimations();
    for (const auto& tube : mileStoneTubes)
        if (tube) tube->ResetMileStoneTubePosition();
    float_ = StartCoroutine(FloatTubes());
}

void PoolPartyMainView::StopPoolAnimations() {
    if (float_.IsRunning()) StopCoroutine(float_);
    float_ = {};
}

// Never ends by itself; StopPoolAnimations stops it. Each frame works out the position from the
// tube's rest position and not from the current one, so no error builds up over time.
Engine::Routine PoolPartyMainView::FloatTubes() {
    float t = 0;
    while (true) {
        t += Engine::Time::deltaTime();
        for (std::size_t i = 0; i < mileStoneTubes.size(); ++i) {
            MileStoneTube* tube = mileStoneTubes[i].get();
            auto* rect = tube ? dynamic_cast<Engine::RectTransform*>(tube->transform()) : nullptr;
            if (!rect) continue;
            const Engine::Vector2 rest = tube->defaultAnchoredPosition;
            rect->SetAnchoredPosition({rest.x, FloatY(rest.y, floatOffset, i, t)});
        }
        co_await Engine::NextFrame{};
    }
}

void PoolPartyMainView::ShowToolTip(Engine::Vector2 position) {
    UI::BaseToolTipUI* tip = baseToolTipUI.get();
    if (!tip) return;
    UI::ISpriteHandler* sprites = FindOne<UI::ISpriteHandler>();
    const auto& items = _poolPartyRaceData.itemIds;
    // Goes by the image slots, not the items. With three slots and two items the third slot is
    // hidden, and items beyond the last slot are not shown. Without a sprite handler a used slot
    // keeps the sprite it had.
    for (std::size_t i = 0; i < ordreItemImages.size(); ++i) {
        Engine::Image* image = ordreItemImages[i].get();
        if (!image) continue;
        const bool used = i < items.size();
        if (used && sprites) image->SetSprite(sprites->GetItemSprite(items[i]));
        image->gameObject()->SetActive(used);
    }
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(tip->transform())) rect->SetAnchoredPosition(position);
    tip->ShowToolTip(false);
}

void PoolPartyMainView::HideView() {
    // On the board the icon is refreshed as the screen closes, since the milestone or the order's
    // state may have changed while it was open.
    if (const IPoolPartyViewSource* source = Source(); source && source->IsInCoreGame())
        if (auto* icon = FindOne<PoolPartyCoreIcon>()) icon->UpdateIcon();
    StopPoolAnimations();
    UI::BaseView::HideView();
}

void PoolPartyMainView::AfterShowFxComplete() {
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>())
        tutorials->ActiveTutorial(CoreGame::TutorialType::PoolPartyInfo);
    UI::BaseView::AfterShowFxComplete();
}

Engine::Transform* PoolPartyMainView::TutorialTarget() const {
    // The path must match the screen's object tree. While the screen is inactive there is no
    // target.
    return gameObject()->activeInHierarchy() ? transform()->Find("Header/InfoButton") : nullptr;
}

void PoolPartyMainView::OnCloseButtonClicked() { HideView(); }

void PoolPartyMainView::OnInfoButtonClicked() {
    if (auto* info = FindOne<PoolPartyInfoView>()) info->ShowView();
}

void PoolPartyMainView::OnMergeButtonClicked() {
    const IPoolPartyViewSource* source = Source();
    // Read before the screen is hidden and used afterwards. On the board, closing the screen is
    // enough; elsewhere the merge game has to be started.
    const bool onBoard = source && source->IsInCoreGame();
    HideView();
    if (!onBoard)
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
}

void PoolPartyMainView::OnTapToContinueButtonClicked() {
    if (Engine::GameObject* failed = mileStoneFailedView.get()) failed->SetActive(false);
    // Passes the restart along as the hide's callback. An event that has expired by the time it
    // runs gets no new race.
    UI::BaseView::HideView(Engine::BindTo(this, [this] {
        IPoolPartyViewSource* source = Source();
        if (source && !source->IsEventExpired()) source->RestartAfterFailedRace();
    }));
}

}  // namespace Orvyn::Feature::PoolParty
