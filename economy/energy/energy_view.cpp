/*
 * Draws the energy counter of the top bar and opens the purchase popup from its button. The stored
 * amount reaches the label through a reward listener and the boost look through a static signal;
 * both are hooked up in OnEnable and released in OnDisable. The countdown is driven by
 * GameEnergyHandler, which shows the timer, feeds it seconds and hides it. The boost flag and the
 * timer's visibility together decide the timer's outline, so a change of either updates it.
 */
#include "economy/energy/energy_view.h"

#include "economy/energy/energy_offer.h"
#include "economy/energy/energy_purchase_view.h"
#include "engine/assets/sprites.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "foundation/time/time_handler.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/counters/counter_animation.h"
#include "ui/sound/click_sound.h"
#include "ui/xp/ui_reward_updater.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::CoreGame::Economy {

namespace {
// Together with the view's pointer this forms the listener's key, so registering and removing must
// use the same value.
constexpr uintptr_t kEnergyTag = 7;
}

void EnergyView::ShowStoredValue() {
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    if (Engine::Text* text = energyCountText.get())
        text->SetText(Engine::Culture::FormatInteger(rewards ? rewards->GetRewardValue(id.stringId) : 0));
}

// The amount is written first without animation, so a later change counts from the right number.
// The boost state is applied by hand after subscribing because the signal tells only of changes.
void EnergyView::OnEnable() {
    ShowStoredValue();
    if (auto* updater = FindOne<UI::UIRewardUpdater>())
        updater->RegisterOnRewardChangeAction(
            id.stringId, this, [this](std::int32_t newValue) { OnChangeValue(newValue); },
            Engine::SignalKey{this, kEnergyTag});
    _boostToken = Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Add(
        this, [this](Persistence::BoosterType type, bool isActive) { SetEnergyView(type, isActive); });
    auto* rewards = FindOne<Persistence::RewardDataManager>();
    auto* boosters = rewards ? rewards->HandlerOfType<Persistence::TimeBoostersDataHandler>() : nullptr;
    SetEnergyView(Persistence::BoosterType::EnergyCapBoost,
                  boosters && boosters->IsBoosterActive(Persistence::BoosterType::EnergyCapBoost));
}

void EnergyView::OnDisable() {
    // Disabled as its scene unloads, a view may outlive the scene's library: nothing to undo then.
    if (auto* updater = ml() ? FindOne<UI::UIRewardUpdater>() : nullptr)
        updater->DeregisterOnRewardChangeAction(id.stringId, Engine::SignalKey{this, kEnergyTag});
    // The signal is static and needs no scene library, so it is released even when the updater
    // cannot be looked up.
    if (_boostToken) Persistence::TimeBoostersDataHandler::OnBoosterStatusChanged.Remove(_boostToken);
    _boostToken = 0;
}

void EnergyView::OnChangeValue(std::int32_t newValue) {
    Engine::Text* text = energyCountText.get();
    if (!text) return;
    // The count starts from the number on the label: with 100 on screen, a new value of 85 runs
    // from 100 down to 85. Text that is not a number counts from 0.
    const std::int32_t shown = Engine::Culture::ParseInt32(text->text()).value_or(0);
    if (auto* counter = FindOne<UI::CounterAnimation>())
        counter->PlayCounterAnimationBasedOnTimeNew(text, shown, newValue, nullptr);
    else
        text->SetText(Engine::Culture::FormatInteger(newValue));
}

void EnergyView::SetEnergyView(Persistence::BoosterType type, bool isActive) {
    if (type != Persistence::BoosterType::EnergyCapBoost) return;
    isBoosterActive = isActive;
    if (Engine::GameObject* outline = boosterBgOutlineGO.get()) outline->SetActive(isActive);
    // The timer's outline needs both a boost and a visible timer; when the timer appears later,
    // ActivateTimerText applies the flag stored here.
    const bool timerShown = timerBG.get() && timerBG->activeSelf();
    if (Engine::GameObject* outline = boosterTimerBgOutlineGO.get()) outline->SetActive(isActive && timerShown);
    if (Engine::Image* bg = energyBGImage.get()) bg->SetSprite(Engine::Sprites::Get(isActive ? boosterBGSprite : commonBGSprite).get());
    if (Engine::Image* bg = energyTimerBgImage.get()) bg->SetSprite(Engine::Sprites::Get(isActive ? boosterTimerBGSprite : commonTimerBGSprite).get());
}

void EnergyView::RemainingTimeForNextEnergy(std::int32_t seconds) {
    if (Engine::Text* text = timerText.get()) text->SetText(Foundation::TimeHandler::FormatRemainingTimeString(seconds));
}

void EnergyView::ActivateTimerText() {
    Engine::GameObject* bg = timerBG.get();
    // A timer already shown is left alone, so repeated starts do not replay the entry clip.
    if (!bg || bg->activeSelf()) return;
    bg->SetActive(true);
    if (Engine::GameObject* outline = boosterTimerBgOutlineGO.get()) outline->SetActive(isBoosterActive);
    if (bg->activeInHierarchy())
        if (Engine::Animator* animator = timerAnimator.get()) animator->Play(timerInAnimationID);
}

void EnergyView::DeactivateTimerText() {
    Engine::GameObject* bg = timerBG.get();
    if (!gameObject()->activeSelf() || !bg || !bg->activeInHierarchy()) return;
    if (Engine::Animator* animator = timerAnimator.get()) animator->Play(timerOutAnimationID);
    // The timer is switched off only after the exit clip has had its length to play; with no
    // handler to do the waiting, it is hidden at once.
    auto hide = Engine::BindTo(this, [this] {
        if (Engine::GameObject* timer = timerBG.get()) timer->SetActive(false);
        if (Engine::GameObject* outline = boosterTimerBgOutlineGO.get()) outline->SetActive(false);
    });
    auto* delayed = FindOne<Foundation::AnimationHandler>();
    if (!delayed) {
        hide();
        return;
    }
    delayed->WaitAndCall(Foundation::AnimationHandler::GetAnimatorClipLength(timerAnimator.get(), timerOutAnimationID),
                         std::move(hide));
}

void EnergyView::SetPlusButtonState(bool isActive) {
    if (Engine::Button* button = baseButton.get()) button->SetInteractable(isActive);
    if (Engine::GameObject* plus = plusGO.get()) plus->SetActive(isActive);
}

void EnergyView::SetNormalEnergyVisibility(bool visible) {
    ShowStoredValue();
    if (Engine::Button* button = baseButton.get()) button->gameObject()->SetActive(visible);
}

void EnergyView::HideView() { gameObject()->SetActive(false); }

void EnergyView::OnEnergyPlusButtonClick() {
    if (auto* sdk = FindOne<Foundation::ITessaraSdkAnalyticsHandler>()) sdk->OnPopupOpenInCoreGame(false);
    if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) clicks->OnButtonClick(UI::ButtonName::Energy);
    auto* popup = FindOne<EnergyPurchaseView>();
    if (!popup) {
        Engine::Log::Warning("EnergyView: no energy purchase popup in the scene");
        return;
    }
    auto* playMode = FindOne<UI::IGameManagerPlayMode>();
    if (playMode && playMode->IsInCoreGame()) {
        // The offer is looked up when the popup has hidden, not now, since it may be made late or
        // be absent. A purchase clears this action, so the offer meets only a player who leaves
        // without energy.
        popup->OnHideAction(Engine::BindTo(this, [this] {
            if (auto* offer = FindOne<EnergyOffer>()) offer->ShowView();
        }));
    }
    popup->ShowView();
    UI::PlayClickSound(*this);
}

// Unlike the plus button, this sets no hide action, so it chains no offer. In the core game the
// popup is first put away, which also gives back the top bar before ShowView raises it again.
void EnergyView::OnTutorialClick() {
    if (auto* clicks = FindOne<UI::IButtonClickAnalytics>()) clicks->OnButtonClick(UI::ButtonName::Energy);
    auto* popup = FindOne<EnergyPurchaseView>();
    if (!popup) return;
    auto* playMode = FindOne<UI::IGameManagerPlayMode>();
    if (playMode && playMode->IsInCoreGame()) popup->HideWithoutFx();
    popup->ShowView();
    UI::PlayClickSound(*this);
}

}  // namespace Orvyn::CoreGame::Economy
