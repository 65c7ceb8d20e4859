/*
 * Switches the map between normal taps and edit mode, and turns a long press into decoration. A
 * press starts a short delay, then the ring, whose callback runs EnterDecoration; an early release
 * stops both. Leaving by button or back key ends in AreaEditModeOff, which runs the stored exit
 * action. That single action is shared by AreaEditModeOn and EnterDecoration, so the later one
 * replaces the earlier without running it.
 */
#include "meta/areas/area_edit_mode.h"

#include <utility>

#include "contracts/seams/home_seams.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "meta/areas/area_seams.h"
#include "ui/gift_box/i_top_view.h"
#include "ui/guards/back_handler.h"
#include "ui/sound/click_sound.h"

namespace Orvyn::MetaGame {

void AreaEditMode::Awake() {
    if (_backButton) _backButton->onClick.AddListener(this, [this] { OnBackButtonClick(); });
}

void AreaEditMode::AreaEditModeOn(Action exitAction) {
    _exitAction = std::move(exitAction);
    DisableAreaCollider();
}

// The exit action runs last: if it switches edit mode on again, the collider it disables must not
// be enabled afterwards by this method.
void AreaEditMode::AreaEditModeOff() {
    EnableAreaCollider();
    HideIcons();
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->UnloadVisitedArea();
    // A copy: the action may switch edit mode on again with another one.
    if (Action exit = _exitAction) exit();
}

void AreaEditMode::ShowIcons() {
    // Registers for the back key; HideIcons takes the registration back. The collider is not
    // touched here, so callers disable it themselves.
    if (auto* back = FindOne<UI::BackHandler>()) back->Add(this);
    if (_decoreIconToggle) _decoreIconToggle->ShowIcon();
    if (_backButton) _backButton->gameObject()->SetActive(true);
}

void AreaEditMode::HideIcons() {
    if (auto* back = FindOne<UI::BackHandler>()) back->Remove(this);
    if (_decoreIconToggle) _decoreIconToggle->HideIcon();
    if (_backButton) _backButton->gameObject()->SetActive(false);
}

void AreaEditMode::EnableAreaCollider() {
    if (_boxCollider2d) _boxCollider2d->SetEnabled(true);
}

void AreaEditMode::DisableAreaCollider() {
    if (_boxCollider2d) _boxCollider2d->SetEnabled(false);
}

void AreaEditMode::OnBackButtonClick() {
    UI::PlayClickSound(*this);
    AreaEditModeOff();
}

void AreaEditMode::OnBack() {
    if (_backButton && _backButton->gameObject()->activeInHierarchy()) OnBackButtonClick();
}

void AreaEditMode::OnPointerDown(Engine::PointerEventData& eventData) {
    _clickTime = Engine::Time::time();
    StartCoroutine(StartLongPress(eventData.position));
}

void AreaEditMode::OnPointerUp(Engine::PointerEventData&) {
    // With the default wait of 1, a press at 10.0 released at 10.4 is cancelled, while a release
    // at 11.0 returns here and leaves the ring running.
    if (Engine::Time::time() - _clickTime >= _waitTime) return;
    if (_longPressAnimatipn) _longPressAnimatipn->StopArrowAnimation();
    // Also the press whose ring has not appeared yet.
    StopAllCoroutines();
}

// The position is taken by value because the routine resumes after the pointer event is over.
Engine::Routine AreaEditMode::StartLongPress(Engine::Vector2 pointerPosition) {
    Engine::Ref<AreaEditMode> alive(this);
    co_await Engine::WaitForSeconds(kLongPressStartDelay);
    // The component may be gone after the wait, so the reference is tested before any member is
    // read.
    if (!alive || !_longPressAnimatipn) co_return;
    _longPressAnimatipn->StartArrowAnimation(pointerPosition, Engine::BindTo(this, [this] { EnterDecoration(); }));
}

void AreaEditMode::EnterDecoration() {
    if (auto* home = FindOne<CoreGame::IHomeView>()) home->HideView();
    if (auto* top = FindOne<UI::ITopView>()) top->HideTopBar(nullptr);
    // The views are looked up again on exit instead of being captured, so no pointer to them is
    // kept while decorating.
    _exitAction = Engine::BindTo(this, [this] {
        if (auto* home = FindOne<CoreGame::IHomeView>()) home->ShowView();
        if (auto* top = FindOne<UI::ITopView>()) top->ShowTopBar(nullptr);
    });
    DisableAreaCollider();
    ShowIcons();
    if (IAreaDecorManager* decorManager = AreaDecorManager()) decorManager->RaiseShowIconsAction();
}

}  // namespace Orvyn::MetaGame
