#include "ui/views/base_view.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/scene/game_object.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/sound_handler.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/views/i_nudge_handler.h"

namespace Orvyn::UI {

void BaseView::OnDestroy() {
    // Scenes tear down in any order: without a library there is nothing left to tell.
    if (!ml()) return;
    if (IAutoPopupHandler* queue = GetAutoPopupHandler()) queue->OnPopupDestroy(this);
    if (BackHandler* backHandler = GetBackHandler()) backHandler->Remove(this);
}

void BaseView::BeforeShowFX() {}

void BaseView::AfterShowFxComplete() { Invoke(_onShowView); }

void BaseView::BeforeHideFX() {}

void BaseView::AfterHideFxComplete() {
    gameObject()->SetActive(false);
    if (BaseUiAnimation* animation = uiAnimation.get()) animation->BlockInput(false);
    if (BackHandler* backHandler = GetBackHandler()) backHandler->Remove(this);
    Invoke(_onHideView);
    if (IAutoPopupHandler* queue = GetAutoPopupHandler()) queue->OnPopupClose(this);
    if (INudgeHandler* nudge = GetNudgeHandler()) nudge->SetCanNudgeStart(true);
}

void BaseView::ShowWithoutFx() { RunShowSequence(false); }

void BaseView::HideWithoutFx() { AfterHideFxComplete(); }

void BaseView::ShowView(Action onShowView) {
    RegisterAfterShowFXAction(std::move(onShowView));
    ShowView();
}

void BaseView::ShowView() { RunShowSequence(true); }

void BaseView::HideView(Action onHideView) {
    RegisterAfterHideFXAction(std::move(onHideView));
    HideView();
}

void BaseView::HideView() {
    BaseUiAnimation* animation = uiAnimation.get();
    if (animation && gameObject()->activeSelf()) {
        // Blocked before the effect starts, so an effect that completes inside the start
        // call leaves input unblocked again.
        animation->BlockInput(true);
        animation->StartHideAnimation(Engine::BindTo(this, &BaseView::AfterHideFxComplete));
    } else {
        AfterHideFxComplete();
    }
    PlayPopupSound();
}

void BaseView::OnBack() { HideView(); }

void BaseView::OnCloseButtonClick() { HideView(); }

void BaseView::RegisterAfterShowFXAction(Action onShowView) {
    if (onShowView) _onShowView.push_back(std::move(onShowView));
}

void BaseView::RegisterAfterHideFXAction(Action onHideView) {
    if (onHideView) _onHideView.push_back(std::move(onHideView));
}

bool BaseView::CanShowPopup() const {
    for (const auto& condition : popupOpenConditions) {
        BasePopupOpenCondition* c = condition.get();
        if (!c || !c->IsConditionTrue()) return false;
    }
    return true;
}

bool BaseView::IsActive() const { return gameObject()->activeSelf(); }

void BaseView::RunShowSequence(bool withEffect) {
    if (IAutoPopupHandler* queue = GetAutoPopupHandler()) queue->AddInCurrentOpenPopupList(this);
    gameObject()->SetActive(true);
    BaseUiAnimation* animation = withEffect ? uiAnimation.get() : nullptr;
    if (animation) {
        animation->StartShowAnimation(Engine::BindTo(this, &BaseView::AfterShowFxComplete));
    } else {
        AfterShowFxComplete();
    }
    // Without an effect the completion above has already run, and a view it hid again (the
    // transition curtain, an animator runner) is not open: on the stack it would swallow the
    // back key for good, with nothing on the screen.
    if (BackHandler* backHandler = GetBackHandler(); backHandler && gameObject()->activeSelf()) backHandler->Add(this);
    BeforeShowFX();
    PlayPopupSound();
    if (INudgeHandler* nudge = GetNudgeHandler()) {
        nudge->DeActivateNudgeForceFully();
        nudge->SetCanNudgeStart(false);
    }
}

void BaseView::Invoke(std::vector<Action>& pending) {
    // One-shot: taken before it runs, so a callback added meanwhile waits for the next time.
    std::vector<Action> callbacks = std::exchange(pending, {});
    for (Action& callback : callbacks) callback();
}

void BaseView::PlayPopupSound() const {
    if (SoundHandler* sound = GetSoundHandler()) sound->PlaySound(SoundType::Popup);
}

BackHandler* BaseView::GetBackHandler() const { return FindOne<BackHandler>(); }

SoundHandler* BaseView::GetSoundHandler() const { return FindOne<SoundHandler>(); }

IAutoPopupHandler* BaseView::GetAutoPopupHandler() const { return FindOne<IAutoPopupHandler>(); }

INudgeHandler* BaseView::GetNudgeHandler() const { return FindOne<INudgeHandler>(); }

}  // namespace Orvyn::UI
