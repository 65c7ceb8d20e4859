/*
 * Shows a race between the player's boat and the bot's as moves along a row of steps, driven by
 * the order counts held in WaveRushHandler. Opening the screen copies the race and its record,
 * draws the steps and boats at the counts already shown, and starts the missing moves after a
 * delay. A move is a pair of coroutines: one plays out the steps passed, the other waits for the
 * travel time. When neither boat is moving any more, input is released and the handler is told.
 * Bot scores arriving while the screen is open join the same path, and the running flags keep the
 * moves from overlapping.
 */
#include "features/wave_rush/views/wave_rush_view.h"

#include <algorithm>
#include <string>

#include "board/guidance/i_info_popup_handler.h"
#include "contracts/neighbours/home_neighbours.h"
#include "contracts/neighbours/tutorial_services.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/widgets/button.h"
#include "features/wave_rush/i_wave_rush_views.h"
#include "features/wave_rush/views/i_wave_rush_player_picture.h"
#include "features/wave_rush/views/wave_rush_heading.h"
#include "features/wave_rush/wave_rush_handler.h"
#include "ui/reward_fx/i_sprite_handler.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Feature::WaveRush {

// ---- A step ----

void RaceStepUI::SetStep(const std::string& itemId, int number) {
    // The id is kept for OnOrderItemClicked. An empty id leaves both pictures without a sprite and
    // makes that click do nothing.
    _orderItemId = itemId;
    auto* sprites = FindOne<UI::ISpriteHandler>();
    Engine::Sprite* sprite = sprites && !itemId.empty() ? sprites->GetItemSprite(itemId) : nullptr;
    if (playerOrderImage) playerOrderImage->SetSprite(sprite);
    if (botOrderImage) botOrderImage->SetSprite(sprite);
    if (numberText) numberText->SetText(std::to_string(number));
    // Both bubbles are switched on here, so a step that is already done has to be marked completed
    // after this call, as SetView does.
    if (playerOrderParentGO) playerOrderParentGO->SetActive(true);
    if (botOrderParentGO) botOrderParentGO->SetActive(true);
}

void RaceStepUI::SetPlayerOrderCompleted() {
    // Jumps straight to the state OutAnimation ends in, a full bar and a hidden bubble, for steps
    // whose move was shown before.
    SetPlayerFill(1);
    if (playerOrderParentGO) playerOrderParentGO->SetActive(false);
}

void RaceStepUI::SetBotOrderCompleted() {
    SetBotFill(1);
    if (botOrderParentGO) botOrderParentGO->SetActive(false);
}

void RaceStepUI::SetPlayerFill(float amount) {
    if (playerFillBar) playerFillBar->Fill(amount);
}

void RaceStepUI::SetBotFill(float amount) {
    if (botFillBar) botFillBar->Fill(amount);
}

void RaceStepUI::PlayPlayerOutAnimation() {
    // A step outside the active hierarchy starts no coroutine, so its bar and bubble stay as they
    // are.
    if (gameObject()->activeInHierarchy()) StartCoroutine(OutAnimation(playerFillBar, playerOrderParentGO));
}

void RaceStepUI::PlayBotOutAnimation() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(OutAnimation(botFillBar, botOrderParentGO));
}

// One clock drives both effects: the bar fills over 1.2 s while the bubble shrinks over the first
// 0.5 s. At 0.3 s the bar stands at 0.25 and the curve is read at 0.6. The references are taken by
// value so the coroutine keeps its own copies across frames.
Engine::Routine RaceStepUI::OutAnimation(Engine::Ref<UI::UIPerfectFill> bar, Engine::Ref<Engine::GameObject> bubble) {
    constexpr float kFillSeconds = 1.2f;
    constexpr float kShrinkSeconds = 0.5f;
    // Shrinking multiplies this starting scale instead of setting an absolute one, so the bot
    // bubble's mirrored x is kept all the way down.
    const Engine::Vector3 startScale = bubble ? bubble->transform()->localScale() : Engine::Vector3{1, 1, 1};
    float elapsed = 0;
    while (elapsed < kFillSeconds) {
        elapsed += Engine::Time::deltaTime();
        if (bar) bar->Fill(std::clamp(elapsed / kFillSeconds, 0.0f, 1.0f));
        if (bubble && bubble->activeSelf()) {
            const float shrink = 1 - playerOutAnimationCurve.Evaluate(std::clamp(elapsed / kShrinkSeconds, 0.0f, 1.0f));
            bubble->transform()->SetLocalScale(startScale * shrink);
            if (elapsed >= kShrinkSeconds) bubble->SetActive(false);
        }
        co_await Engine::NextFrame{};
    }
    if (bar) bar->Fill(1);
    if (bubble) bubble->SetActive(false);
}

void RaceStepUI::Reset() {
    // Running animations are stopped first; otherwise an OutAnimation still under way would fill
    // the bar and hide the bubble again on its next frame. The scales are restored below because
    // that animation leaves a bubble shrunken.
    StopAllCoroutines();
    if (playerOrderParentGO) {
        playerOrderParentGO->SetActive(true);
        playerOrderParentGO->transform()->SetLocalScale({1, 1, 1});
    }
    if (botOrderParentGO) {
        botOrderParentGO->SetActive(true);
        // The bot's lane is the mirror of the player's.
        botOrderParentGO->transform()->SetLocalScale({botBubbleMirror, 1, 1});
    }
    SetPlayerFill(0);
    SetBotFill(0);
}

void RaceStepUI::OnOrderItemClicked() {
    if (auto* info = FindOne<CoreGame::IInfoPopupHandler>(); info && !_orderItemId.empty())
        info->ShowPopup(_orderItemId, kInfoLocation);
}

void RaceStepUI::OnPlayerOrderItemClickAnimation() {
    if (playerOrderItem && gameObject()->activeInHierarchy()) StartCoroutine(Punch(playerOrderItem));
}

void RaceStepUI::OnBotOrderItemClickAnimation() {
    if (botOrderItem && gameObject()->activeInHierarchy()) StartCoroutine(Punch(botOrderItem));
}

// Both callers check the picture before starting this, and the loop tests it again after each
// frame. Halfway through, the sine is 1 and the damping 0.75, so the picture stands at 1 + 0.15 *
// 0.75, about 1.11 times its resting scale.
Engine::Routine RaceStepUI::Punch(Engine::Ref<Engine::Transform> picture) {
    constexpr float kSeconds = 0.25f;
    const Engine::Vector3 rest = picture->localScale();
    float elapsed = 0;
    while (picture && elapsed < kSeconds) {
        elapsed += Engine::Time::deltaTime();
        const float u = std::clamp(elapsed / kSeconds, 0.0f, 1.0f);
        // One swing out and back, damped by half.
        const float swing = 0.15f * Engine::Mathf::Sin(u * Engine::Mathf::PI) * (1.0f - 0.5f * u);
        picture->SetLocalScale(rest * (1 + swing));
        co_await Engine::NextFrame{};
    }
    if (picture) picture->SetLocalScale(rest);
}

// ---- The screen ----

WaveRushHandler* WaveRushView::Handler() const { return FindOne<WaveRushHandler>(); }

// Takes copies, not pointers: the screen works on a steady picture between refreshes, and
// BotMoveContinuation can raise an index in its copy without touching the handler's record.
// Without a handler, or without a race or record, the matching copy is emptied.
void WaveRushView::RefreshRace() {
    const WaveRushHandler* handler = Handler();
    const WaveRushRaceData* race = handler ? handler->GetCurrentRaceData() : nullptr;
    const WaveRushRaceSavedData* record = handler ? handler->GetCurrentRaceSavedData() : nullptr;
    _currentRaceData = race ? std::optional<WaveRushRaceData>(*race) : std::nullopt;
    _currentRaceSavedData = record ? std::optional<WaveRushRaceSavedData>(*record) : std::nullopt;
}

std::int32_t WaveRushView::StepCount() const { return static_cast<std::int32_t>(_raceStepUIList.size()); }

// Turns a number of finished orders into a boat position. With four steps, a count of 3 gives the
// anchor of step index 2, and a count of 6 is held to index 3. Counts of 0 and -1 both give the
// starting position.
Engine::Vector3 WaveRushView::PlayerTarget(std::int32_t count) const {
    const std::int32_t step = std::min(count, StepCount()) - 1;
    if (step < 0) return defaultPlayerBoatPosition ? defaultPlayerBoatPosition->localPosition() : Engine::Vector3{};
    const RaceStepUI* ui = _raceStepUIList[static_cast<std::size_t>(step)].get();
    return ui && ui->playerTargetPosition ? ui->playerTargetPosition->localPosition() : Engine::Vector3{};
}

// Follows the same count rule as PlayerTarget, on the bot's own anchors.
Engine::Vector3 WaveRushView::BotTarget(std::int32_t count) const {
    const std::int32_t step = std::min(count, StepCount()) - 1;
    if (step < 0) return defaultBotBoatPosition ? defaultBotBoatPosition->localPosition() : Engine::Vector3{};
    const RaceStepUI* ui = _raceStepUIList[static_cast<std::size_t>(step)].get();
    return ui && ui->botTargetPosition ? ui->botTargetPosition->localPosition() : Engine::Vector3{};
}

void WaveRushView::SetTouchBlocker(bool blocked) {
    if (touchBlocker) touchBlocker->SetActive(blocked);
}

void WaveRushView::SetCloseInteractable(bool interactable) {
    if (Engine::GameObject* close = _closeButton.get())
        if (auto* button = close->GetComponent<Engine::Button>()) button->SetInteractable(interactable);
}

void WaveRushView::SetHeading() {
    const WaveRushHandler* handler = Handler();
    WaveRushHeading::Apply(_headingParams.get(), _headingText.get(), handler ? handler->MaxRacePerEvent() : 1,
                           handler ? handler->CurrentRaceCount() : 0);
}

void WaveRushView::ShowView() {
    if (auto* counter = FindOne<IWaveRushSnapshotSink>()) counter->OnWaveRushPopupViewNsec();
    // Input is closed before anything else. It opens again at the end of this method if nothing
    // has to move, and otherwise once the moves are dealt with.
    SetTouchBlocker(true);
    SetCloseInteractable(false);
    _isPlayerAnimationRunning = _isBotAnimationRunning = _needsBotAnimationRetrigger = false;
    botMovedTo_ = 0;
    WaveRushHandler* handler = Handler();
    // The flag keeps a repeated ShowView from adding a second listener. HideView removes the
    // listener by the same key and lowers the flag, so each opening registers afresh.
    if (handler && !hearsBot_) {
        hearsBot_ = true;
        handler->AddOnBotScoreUpdated(this, [this](std::int32_t current, std::int32_t total) {
            OnBotScoreUpdated(current, total);
        });
    }
    const WaveRushRaceSavedData* record = handler ? handler->GetCurrentRaceSavedData() : nullptr;
    // A missing record, a race not joined and an expired race all count as over. When this is
    // false the handler is known to exist, which is why the clock below uses it without another
    // test.
    const bool over = !record || !record->HasJoinedTime() || !handler || handler->IsRaceTimeExpired();
    if (_timeUpText) _timeUpText->SetActive(over);
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) {
        clock->gameObject()->SetActive(!over);
        if (!over) clock->SetEndTime(handler->RaceEndTime(), [this] { OnRaceTimeExpired(); });
    }
    SetHeading();
    // The copies must be fresh before SetView and HasCountsToShow, since both read them and not
    // the handler.
    RefreshRace();
    UI::BaseView::ShowView();
    SetView();
    if (HasCountsToShow()) {
        // The blocker stays up and the close button stays locked through this delay;
        // UpdateWaveRushView takes over from there.
        StartCoroutine(UpdateAfterDelay(animationDelay));
        return;
    }
    SetTouchBlocker(false);
    SetCloseInteractable(true);
    DoGradientAnimation();
    if (Boat* boat = playerBoatParentGO.get()) boat->PlayBoatIdleAnimation();
    if (Boat* boat = botBoatParentGO.get()) boat->PlayBoatIdleAnimation();
}

Engine::Routine WaveRushView::UpdateAfterDelay(float seconds) {
    co_await Engine::WaitForSecondsRealtime(seconds);
    UpdateWaveRushView();
}

void WaveRushView::HideView() {
    // The pending completion of a move runs on the screen: the counts stay unshown and are
    // animated again at the next opening.
    StopAllCoroutines();
    // The continuations that would lower these flags have just been stopped, so they are lowered
    // by hand.
    _isPlayerAnimationRunning = _isBotAnimationRunning = _needsBotAnimationRetrigger = false;
    if (WaveRushHandler* handler = Handler(); handler && hearsBot_) handler->RemoveOnBotScoreUpdated(this);
    hearsBot_ = false;
    // Leaves the gradient transparent and the play button at scale zero, which is where GradientIn
    // starts at the next opening.
    ResetGradientAnimation();
    SetTouchBlocker(false);
    UI::BaseView::HideView();
}

void WaveRushView::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    // Asked at each opening once the show effect has ended, until the tutorial counts as
    // completed.
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>();
        tutorials && !tutorials->IsTutorialCompleted(CoreGame::TutorialType::WaveRushInfo))
        tutorials->ActiveTutorial(CoreGame::TutorialType::WaveRushInfo);
}

// Draws what the player has already been shown, not the newest counts, so the difference is left
// to animate. With 1 order shown and 3 completed, step index 0 is full, indices 1 and 2 are empty,
// and the boat waits at the anchor of index 0.
void WaveRushView::SetView() {
    const WaveRushHandler* handler = Handler();
    if (handler) {
        const BotProfileData bot = handler->GetBotPlayerProfile();
        if (botPlayerNameText) botPlayerNameText->SetText(bot.name);
        if (botPlayerProfileImage) botPlayerProfileImage->SetSprite(Engine::Sprites::Get(bot.profileSprite).get());
        const auto* picture = FindOne<IWaveRushPlayerPicture>();
        if (playerPlayerProfileImage) playerPlayerProfileImage->SetSprite(picture ? picture->PlayerPicture() : nullptr);
    }
    // Without a record, -1 marks no step as completed and puts the boat at its starting position.
    const std::int32_t playerShown = _currentRaceSavedData ? _currentRaceSavedData->playerLastOrderAnimationCompletedIndex : -1;
    const std::int32_t botShown = _currentRaceSavedData ? _currentRaceSavedData->botLastOrderAnimationCompletedIndex : -1;
    for (std::int32_t i = 0; i < StepCount(); ++i) {
        RaceStepUI* step = _raceStepUIList[static_cast<std::size_t>(i)].get();
        if (!step) continue;
        std::string itemId;
        // Only the first item of an order is pictured. A step beyond the race's orders, or an
        // order without items, keeps the empty id.
        if (_currentRaceData && i < _currentRaceData->OrderCount()) {
            const auto& items = _currentRaceData->orderDataList[static_cast<std::size_t>(i)].itemIds;
            if (!items.empty()) itemId = items.front().stringId;
        }
        // The order matters: Reset stops old animations and empties both bars, SetStep switches
        // the bubbles on, and only then can the completed state be applied without being undone.
        step->Reset();
        step->SetStep(itemId, i + 1);
        if (i < playerShown)
            step->SetPlayerOrderCompleted();
        else
            step->SetPlayerFill(0);
        if (i < botShown)
            step->SetBotOrderCompleted();
        else
            step->SetBotFill(0);
    }
    const Engine::Vector3 playerStart = defaultPlayerBoatPosition ? defaultPlayerBoatPosition->localPosition() : Engine::Vector3{};
    const Engine::Vector3 botStart = defaultBotBoatPosition ? defaultBotBoatPosition->localPosition() : Engine::Vector3{};
    if (Boat* boat = playerBoatParentGO.get()) boat->SetBoatPosition(PlayerTarget(playerShown), playerStart);
    if (Boat* boat = botBoatParentGO.get()) boat->SetBoatPosition(BotTarget(botShown), botStart);
}

void WaveRushView::UpdateWaveRushView() {
    // The blocker is lifted here, and each of the two handlers below raises it again if its boat
    // has to move.
    SetTouchBlocker(false);
    // The counts may have changed during the delay, so the copies are taken again before the moves
    // are worked out.
    RefreshRace();
    // With no record there is nothing to move, so this goes straight to the common ending, which
    // unlocks the screen.
    if (!_currentRaceSavedData) {
        OnBoatAnimationCompleted();
        return;
    }
    Engine::Log::Info("playerOrderCompletedCount: " + std::to_string(_currentRaceSavedData->playerOrderCompletedCount) +
                      " playerLastOrderAnimationCompletedIndex: " +
                      std::to_string(_currentRaceSavedData->playerLastOrderAnimationCompletedIndex));
    HandlePlayerAnimation();
    HandleBotAnimation();
    // Nothing moved (the counts were shown already): the screen goes idle without a report.
    if (!_isPlayerAnimationRunning && !_isBotAnimationRunning) {
        SetCloseInteractable(true);
        DoGradientAnimation();
    }
}

bool WaveRushView::HasCountsToShow() const {
    // A record's -1 ("nothing shown yet") over a count of 0 has nothing to show: a race just
    // started opens idle, its info tutorial's tap not blocked by a move of no length.
    const WaveRushRaceSavedData* r = _currentRaceSavedData ? &*_currentRaceSavedData : nullptr;
    // One lane being behind is enough. Shown 2 against completed 3 gives a move; shown 3 against
    // completed 3 gives none.
    return r && (std::max(r->playerLastOrderAnimationCompletedIndex, 0) < r->playerOrderCompletedCount ||
                 std::max(r->botLastOrderAnimationCompletedIndex, 0) < r->botOrderCompletedCount);
}

// However many orders are outstanding, the boat makes a single move to the last anchor while
// RewardOut plays the steps it passes. Going from 1 shown to 3 completed, it heads for the anchor
// of step index 2, and step indices 1 and 2 play out.
void WaveRushView::HandlePlayerAnimation() {
    if (_isPlayerAnimationRunning || !_currentRaceSavedData) return;
    Boat* boat = playerBoatParentGO.get();
    const std::int32_t shown = std::max(_currentRaceSavedData->playerLastOrderAnimationCompletedIndex, 0);
    // Held to the number of steps, so a record with more completed orders than the screen has
    // steps ends at the last anchor.
    const std::int32_t count = std::min(_currentRaceSavedData->playerOrderCompletedCount, StepCount());
    if (shown >= count || !boat) {
        if (boat) boat->PlayBoatIdleAnimation();
        return;
    }
    SetTouchBlocker(true);
    _isPlayerAnimationRunning = true;
    for (std::int32_t i = shown; i < count; ++i) Engine::Log::Info("player i: " + std::to_string(i));
    playerTargetPosition = PlayerTarget(count);
    StartCoroutine(RewardOut(true, shown, count));
    // The travel time depends on the distance from where the boat stands now, so it is worked out
    // before the move starts. The continuation then waits for exactly that time.
    const float seconds = boat->MoveSeconds(Engine::Vector3::Distance(boat->transform()->localPosition(), playerTargetPosition));
    boat->PlayBoatMoveAnimation(playerTargetPosition);
    StartCoroutine(PlayerMoveContinuation(seconds));
}

Engine::Routine WaveRushView::PlayerMoveContinuation(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The flag has to drop before the call below, which returns at once while either boat is
    // marked as moving.
    _isPlayerAnimationRunning = false;
    OnBoatAnimationCompleted();
}

// Unlike the player's lane, this one can be called again in the middle of a move, because bot
// scores arrive while the screen is open.
void WaveRushView::HandleBotAnimation() {
    if (_isBotAnimationRunning) {
        // The running move is not interrupted. The request is only noted, and BotMoveContinuation
        // acts on it when the boat arrives.
        _needsBotAnimationRetrigger = true;
        return;
    }
    if (!_currentRaceSavedData) return;
    Boat* boat = botBoatParentGO.get();
    const std::int32_t shown = std::max(_currentRaceSavedData->botLastOrderAnimationCompletedIndex, 0);
    const std::int32_t count = std::min(_currentRaceSavedData->botOrderCompletedCount, StepCount());
    if (shown >= count || !boat) {
        // Reached when a noted request turns out to add nothing new. BotMoveContinuation returned
        // without finishing in that case, so the common ending is called here; without it the
        // blocker would stay up.
        if (_needsBotAnimationRetrigger) {
            _needsBotAnimationRetrigger = false;
            OnBoatAnimationCompleted();
        }
        if (boat) boat->PlayBoatIdleAnimation();
        return;
    }
    SetTouchBlocker(true);
    _isBotAnimationRunning = true;
    _needsBotAnimationRetrigger = false;
    botTargetPosition = BotTarget(count);
    StartCoroutine(RewardOut(false, shown, count));
    const float seconds = boat->MoveSeconds(Engine::Vector3::Distance(boat->transform()->localPosition(), botTargetPosition));
    boat->PlayBoatMoveAnimation(botTargetPosition);
    StartCoroutine(BotMoveContinuation(seconds));
}

Engine::Routine WaveRushView::BotMoveContinuation(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    _isBotAnimationRunning = false;
    if (_needsBotAnimationRetrigger) {
        // The request may be newer than the copy in use, so the record is read again before the
        // second move.
        RefreshRace();
        // The steps the first move covered count as shown for the second: it goes on from
        // where the boat is to the newest destination.
        if (_currentRaceSavedData) {
            // If the first move went from 1 to 2 and the count is now 3, the copy's index is
            // raised to 2, so the next move plays only step index 2. Taking the larger value keeps
            // the index from going back.
            _currentRaceSavedData->botLastOrderAnimationCompletedIndex = std::max(
                _currentRaceSavedData->botLastOrderAnimationCompletedIndex, botMovedTo_);
        }
        HandleBotAnimation();
        co_return;
    }
    OnBoatAnimationCompleted();
}

// Plays the out animations of the steps from index from up to, but not including, to, spaced so
// that they go along with the boat's travel.
Engine::Routine WaveRushView::RewardOut(bool player, std::int32_t from, std::int32_t to) {
    Boat* boat = player ? playerBoatParentGO.get() : botBoatParentGO.get();
    if (!boat) co_return;
    // Notes how far this move goes, for BotMoveContinuation. It is set ahead of any wait, so it is
    // in place before the move ends.
    if (!player) botMovedTo_ = to;
    // The first step starts 0.3 s before the boat's anticipation is over. An anticipation of 0.5 s
    // gives a wait of 0.2 s, and one of 0.3 s or less gives none.
    const float lead = boat->BoatAnticipationTime() - 0.3f;
    if (lead > 0) co_await Engine::WaitForSeconds(lead);
    for (std::int32_t i = from; i < to && i < StepCount(); ++i) {
        RaceStepUI* step = _raceStepUIList[static_cast<std::size_t>(i)].get();
        if (!step) continue;
        if (player)
            step->PlayPlayerOutAnimation();
        else
            step->PlayBotOutAnimation();
        // The anchor of step index i is the target for a count of i + 1. The wait is the remaining
        // distance divided by the speed: 300 units at 600 per second holds the next step back for
        // 0.5 s. A speed of zero skips the wait and avoids the division.
        const Engine::Vector3 anchor = player ? PlayerTarget(i + 1) : BotTarget(i + 1);
        const float speed = boat->BoatSpeed();
        const float wait = speed > 0 ? Engine::Vector3::Distance(boat->transform()->localPosition(), anchor) / speed : 0.0f;
        if (wait > 0) co_await Engine::WaitForSeconds(wait);
    }
}

void WaveRushView::OnBoatAnimationCompleted() {
    // When both boats move, the first to stop returns here and the second does the rest, so the
    // pair unlocks the screen and reports to the handler once.
    if (_isPlayerAnimationRunning || _isBotAnimationRunning) return;
    SetCloseInteractable(true);
    DoGradientAnimation();
    SetTouchBlocker(false);
    if (WaveRushHandler* handler = Handler()) handler->OnRaceScreenBoatsStopped();
}

// Puts both boats and all steps back to the start of a race without looking at the record. The bot
// score listener, the touch blocker and the close button are left as they are.
void WaveRushView::ResetView() {
    StopAllCoroutines();
    _isPlayerAnimationRunning = _isBotAnimationRunning = _needsBotAnimationRetrigger = false;
    botMovedTo_ = 0;
    const Engine::Vector3 playerStart = defaultPlayerBoatPosition ? defaultPlayerBoatPosition->localPosition() : Engine::Vector3{};
    const Engine::Vector3 botStart = defaultBotBoatPosition ? defaultBotBoatPosition->localPosition() : Engine::Vector3{};
    if (Boat* boat = playerBoatParentGO.get()) boat->SetBoatPosition(playerStart, playerStart);
    if (Boat* boat = botBoatParentGO.get()) boat->SetBoatPosition(botStart, botStart);
    for (const auto& step : _raceStepUIList)
        if (step) step->Reset();
}

void WaveRushView::OnBotScoreUpdated(std::int32_t current, std::int32_t total) {
    // A score heard while the screen is inactive is dropped; the next opening reads the record
    // anyway.
    if (!gameObject()->activeInHierarchy()) return;
    Engine::Log::Info("Bot score updated: " + std::to_string(current) + "/" + std::to_string(total));
    // The move is worked out from the refreshed record. The two arguments serve only the log line.
    RefreshRace();
    HandleBotAnimation();
}

void WaveRushView::OnRaceTimeExpired() {
    // Makes the same swap of clock for text that ShowView makes for a race that is already over.
    // Moves under way carry on.
    if (_timeUpText) _timeUpText->SetActive(true);
    if (CoreGame::RemainingTimerClock* clock = _remainingTimerClock.get()) clock->gameObject()->SetActive(false);
}

void WaveRushView::DoGradientAnimation() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(GradientIn());
}

Engine::Routine WaveRushView::GradientIn() {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kScaleSeconds = 0.3f;
    float elapsed = 0;
    // One loop serves both lengths: the button is at full size after 0.3 s and the gradient is
    // opaque after 0.5 s. At 0.15 s the alpha is 0.3 and the button is at half scale. Only the
    // alpha is changed, so the gradient keeps its tint.
    while (elapsed < kFadeSeconds) {
        elapsed += Engine::Time::deltaTime();
        if (Engine::Image* gradient = gradientImage.get()) {
            Engine::Color colour = gradient->color();
            colour.a = std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
            gradient->SetColor(colour);
        }
        if (Engine::Transform* play = playButtonTransform.get()) {
            const float u = std::clamp(elapsed / kScaleSeconds, 0.0f, 1.0f);
            // In-out sine.
            const float s = -(Engine::Mathf::Cos(Engine::Mathf::PI * u) - 1) / 2;
            play->SetLocalScale({s, s, s});
        }
        co_await Engine::NextFrame{};
    }
}

void WaveRushView::ResetGradientAnimation() {
    if (Engine::Image* gradient = gradientImage.get()) {
        Engine::Color colour = gradient->color();
        colour.a = 0;
        gradient->SetColor(colour);
    }
    if (Engine::Transform* play = playButtonTransform.get()) play->SetLocalScale({0, 0, 0});
}

void WaveRushView::OnInfoButtonClicked() {
    if (auto* views = FindOne<IWaveRushViews>()) views->ShowPopup(WaveRushPopup::Info);
}

void WaveRushView::OnGoldenChestClick() {
    const WaveRushHandler* handler = Handler();
    if (UI::RewardToolTipUI* tip = _rewardToolTipUIForChestGolden.get(); tip && handler) {
        // Ranks count from 1 here: the golden chest shows the reward of rank 1 and the silver
        // chest that of rank 2.
        tip->SetReward(handler->GetCurrentRaceRankReward(1));
        tip->ShowToolTip(false);
    }
}

void WaveRushView::OnSilverChestClick() {
    const WaveRushHandler* handler = Handler();
    if (UI::RewardToolTipUI* tip = _rewardToolTipUIForChestSilver.get(); tip && handler) {
        tip->SetReward(handler->GetCurrentRaceRankReward(2));
        tip->ShowToolTip(false);
    }
}

void WaveRushView::OnPlayButtonClicked() {
    const auto* mode = FindOne<UI::IGameManagerPlayMode>();
    // Read before the screen is hidden, so hiding it cannot affect the answer. On the board the
    // button only closes the screen; elsewhere it also starts the merge game.
    const bool onBoard = mode && mode->IsInCoreGame();
    HideView();
    if (!onBoard)
        if (auto* flow = FindOne<CoreGame::IGameManagerFlow>()) flow->StartMergeGamePlay(nullptr);
}

Engine::Transform* WaveRushView::TutorialTarget() const {
    // Looked up by path, so renaming or moving the button in the hierarchy breaks this. While the
    // screen is inactive there is no target and the result is null.
    return gameObject()->activeInHierarchy() ? transform()->Find("Header/InfoButton") : nullptr;
}

}  // namespace Orvyn::Feature::WaveRush
