/*
 * Runs the panel shown for a recharging generator: its buttons, its skip price and its countdown.
 * The owner fills it through SetView and the button setters, which store callbacks; Awake has
 * wired each button to a handler that runs the stored callback at the time of the click. The
 * countdown is a coroutine that only writes text, so the end of the wait is not announced from
 * here.
 */
#include "board/guidance/recharge_panel_view.h"

#include <utility>

#include "board/grid/board_manager.h"
#include "board/grid/sprite_handler.h"
#include "board/guidance/i_info_popup_handler.h"
#include "board/guidance/item_info_view.h"
#include "contracts/ads/i_ad_availability.h"
#include "foundation/time/time_handler.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void RechargePanelView::Awake() {
    const auto bind = [this](const Engine::Ref<Engine::Button>& button, void (RechargePanelView::*handler)()) {
        // The listener calls a member function that reads the stored action on each click, so a
        // setter can replace the action without wiring the button again. Buttons that are not set
        // are skipped.
        if (button) button->onClick.AddListener(this, [this, handler] { (this->*handler)(); });
    };
    bind(_infoButton, &RechargePanelView::OnInfoButtonClick);
    bind(_skipButton, &RechargePanelView::OnSkipButtonClick);
    bind(_adButton, &RechargePanelView::OnAdButtonClick);
    bind(_tutorialFreeButton, &RechargePanelView::OnTutorialSkipButtonClick);
}

void RechargePanelView::PlayClickSound() const {
    if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ButtonClick);
}

void RechargePanelView::SetView(const KestrunFramework::ComponentId& rewardId,
                                const KestrunFramework::ComponentId& itemId) {
    _itemId = itemId;
    // The info bar is hidden first, so the panel takes its place instead of showing along with it.
    if (auto* bar = FindOne<ItemInfoView>()) bar->HideView();
    if (auto* sprites = FindOne<SpriteHandler>(); sprites && _skipCostImage)
        _skipCostImage->SetSprite(sprites->GetItemSprite(rewardId));
    if (auto* board = FindOne<BoardManager>()) board->DestroySoldItem();
    ShowView();
}

void RechargePanelView::SetSkipButton(const Foundation::RewardData& skipCost, Action action) {
    SetSkipCostText(skipCost.quantity);
    _onSkipButtonClick = std::move(action);
}

void RechargePanelView::SetSkipCostText(std::int32_t skipCost) {
    if (_skipCostText) _skipCostText->SetText(std::to_string(skipCost));
    const auto* ads = FindOne<IAdAvailability>();
    // The ad button follows the price only while an ad is available: a cost of 5 shows it and a
    // cost of 0 hides it. Without an ad its state is left as it was.
    if (ads && ads->IsAdAvailable(AdLocation::SourceCooldown)) ActiveAdButtton(skipCost > 0);
}

void RechargePanelView::SetAdButton(Action action) {
    // Shows the button without asking for availability, so a later SetSkipCostText can still hide
    // it when the cost is 0.
    ActiveAdButtton(true);
    _onAdButtonClick = std::move(action);
}

void RechargePanelView::ActiveAdButtton(bool state) {
    if (_adButton) _adButton->gameObject()->SetActive(state);
}

void RechargePanelView::SetTutorialFreeButton(Action action) {
    // The free tutorial skip and the ad are not offered together.
    ActiveAdButtton(false);
    _onTutorialFreeButtonClick = std::move(action);
}

void RechargePanelView::StartTimerForActionText(std::int32_t seconds) {
    // The old countdown stops first, or two routines would write different times into the same
    // text.
    ResetActionTextTimer();
    countdown_ = StartCoroutine(Countdown(seconds));
}

void RechargePanelView::ResetActionTextTimer() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
}

void RechargePanelView::ShowView() {
    if (_panel) _panel->SetActive(true);
}

void RechargePanelView::HideView() {
    // Only the panel object is switched off here; the stored callbacks and the countdown's handle
    // are left as they are.
    if (_panel) _panel->SetActive(false);
}

void RechargePanelView::OnInfoButtonClick() {
    if (auto* popups = FindOne<IInfoPopupHandler>()) popups->ShowPopup(_itemId.stringId, kInfoPopupLocation);
    PlayClickSound();
}

void RechargePanelView::OnSkipButtonClick() {
    // The action is copied before the call, so it can store a new callback in the panel without
    // destroying the function that is running. The other two action buttons do the same.
    const Action action = _onSkipButtonClick;
    if (action) action();
    PlayClickSound();
}

void RechargePanelView::OnAdButtonClick() {
    const Action action = _onAdButtonClick;
    if (action) action();
    PlayClickSound();
}

void RechargePanelView::OnTutorialSkipButtonClick() {
    const Action action = _onTutorialFreeButtonClick;
    if (action) action();
    if (_tutorialMarker) _tutorialMarker->SetActive(false);
    PlayClickSound();
}

Engine::Routine RechargePanelView::Countdown(std::int32_t seconds) {
    // For 3 seconds the text shows 3, 2 and 1 for a second each and then the zero. A start value
    // of 0 or less goes straight to the zero.
    while (seconds >= 1) {
        if (_timerText) _timerText->SetText(Foundation::TimeHandler::FormatRemainingTimeString(seconds));
        co_await Engine::WaitForSeconds(1.0);
        --seconds;
    }
    // The panel keeps the zero on show; the generator hides it when it is ready.
    if (_timerText) _timerText->SetText("00 : 00");
    countdown_ = {};
}

}  // namespace Orvyn::CoreGame
