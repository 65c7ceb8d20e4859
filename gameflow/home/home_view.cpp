/*
 * Runs the home overlay: showing and hiding with animation, its notification dots and two of its
 * buttons. Awake registers Init as a fan-out step, and Init shows the overlay, the bottom bar and
 * the remove-ads icon. ShowView and HideView each play a state and start WaitForClip, whose handle
 * they share, so a new request has to stop the pending wait first. The dots are set from handlers
 * found at the moment of the call, and a missing handler turns its dot off.
 */
#include "gameflow/home/home_view.h"

#include "contracts/fan_out/fan_out.h"
#include "contracts/neighbours/home_neighbours.h"
#include "engine/core/log.h"
#include "foundation/animation/animation_handler.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/vignette_view.h"
#include "purchases/remove_ads/remove_ad_purchase_button.h"

namespace Orvyn::CoreGame {

namespace {

// Does nothing for an unset reference, so a screen built without some dot still works. The touch
// blocker is switched through it too.
void SetDot(const Engine::Ref<Engine::GameObject>& dot, bool on) {
    if (Engine::GameObject* d = dot.get()) d->SetActive(on);
}

}  // namespace

void HomeView::Awake() {
    CoreGame::RegisterFanOutStep(*this, CoreGame::FanOutOrder::kHomeViewInit,
                                 [this](const CoreGame::FanOutContext&) { Init(); });
}

void HomeView::Init() {
    ShowView();
    if (auto* bottomBar = FindOne<BottomBarView>()) bottomBar->ShowView();
    if (auto* removeAds = FindOne<IAP::RemoveAdPurchaseButton>()) removeAds->CheckShowIcon();
}

void HomeView::ShowView() {
    // Comes first because a finished hide leaves this object inactive, and the state and the
    // coroutine below run on it.
    gameObject()->SetActive(true);
    if (auto* vignette = FindOne<VignetteView>()) vignette->ShowView();
    SetDiscoveryNotificationDotState();
    SetSettingsNotificationDotState();
    SetTodoTaskDiscoveryNotificationDotState();
    SetShopNotificationDotState();
    SetCollectionNotificationIcon();
    // Drops a hide that is still waiting. If a hide of 0.5 seconds is followed by a show after
    // 0.2, its end would otherwise switch the overlay off 0.3 seconds into the show.
    StopPendingWait();
    PlayState(inAnimationName);
    _waitForAnimationCO =
        StartCoroutine(WaitForClip(Foundation::AnimationHandler::GetAnimatorClipLength(animator.get(), inAnimationName), false));
}

void HomeView::HideView() {
    // An overlay that is already hidden, by itself or through a parent, has nothing to animate. A
    // second call during a running hide passes this test and starts the out state and its wait
    // again.
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* vignette = FindOne<VignetteView>()) vignette->HideView();
    PlayState(outAnimationName);
    StopPendingWait();
    SetTouchBlockerState(true);
    _waitForAnimationCO =
        StartCoroutine(WaitForClip(Foundation::AnimationHandler::GetAnimatorClipLength(animator.get(), outAnimationName), true));
}

Engine::Routine HomeView::WaitForClip(float seconds, bool hiding) {
    co_await Engine::WaitForSeconds(seconds);
    // Cleared before the end step, so IsWaitingForAnimation is false by then and a later
    // StopPendingWait does not try to stop this finished wait.
    _waitForAnimationCO = {};
    if (hiding)
        gameObject()->SetActive(false);
    else
        SetTouchBlockerState(false);
}

void HomeView::StopPendingWait() {
    if (_waitForAnimationCO) StopCoroutine(_waitForAnimationCO);
    _waitForAnimationCO = {};
}

void HomeView::PlayState(const std::string& state) {
    if (Engine::Animator* a = animator.get()) a->Play(state);
}

void HomeView::SetTouchBlockerState(bool state) { SetDot(_touchBlocker, state); }

void HomeView::SetDiscoveryNotificationDotState() {
    auto* source = FindOne<IDiscoveryHandler>();
    SetDot(_discoveryNotificationDot, source && source->IsAnyItemDiscoverd());
}

void HomeView::SetTodoTaskDiscoveryNotificationDotState() {
    auto* source = FindOne<ITaskManager>();
    SetDot(_todoTaskNotificationDot, source && source->IsEnoughLeafForTask());
}

void HomeView::SetShopNotificationDotState() {
    auto* source = FindOne<IDailyDealsDataHandler>();
    SetDot(_shopNotificationDot, source && source->IsFreeDealAvailable());
}

void HomeView::SetSettingsNotificationDotState() {
    // A separate notification source takes precedence: when one exists its answer is final, even
    // if it is false, and the popup is asked only without one.
    if (const auto* dot = FindOne<ISettingsNotification>()) {
        SetDot(_settingsNotificationDot, dot->IsNotificationDotEnable());
        return;
    }
    auto* source = FindOne<ISettingPopup>();
    SetDot(_settingsNotificationDot, source && source->IsNotificationDotEnable());
}

void HomeView::SetMailNotificationIcon() {
    auto* source = FindOne<IMailBoxManager>();
    SetDot(_mailNotificationDot, source && source->IsNotificationDotEnable());
}

void HomeView::SetCollectionNotificationIcon() {
    auto* source = FindOne<ICollectionNotification>();
    SetDot(_collectionNotificationDot, source && source->IsNotificationDotEnable());
}

void HomeView::OnSettingButtonClick() {
    if (auto* settings = FindOne<ISettingPopup>())
        settings->ShowView();
    else
        Engine::Log::Warning("HomeView: no settings popup");
}

void HomeView::OnMailButtonClick() {
    if (auto* mail = FindOne<IMailBoxView>())
        mail->ShowView();
    else
        Engine::Log::Warning("HomeView: no mail box");
}

}  // namespace Orvyn::CoreGame
