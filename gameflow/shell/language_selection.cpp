/*
 * Lets the player mark a language and applies it only on confirmation. A tap on a button hands the
 * picker an action and marks that button; Apply runs the action, records that a choice was made
 * and resumes the caller's continuation. The first-start check goes straight to the continuation
 * when a choice is on record, and otherwise applies the device's language before showing the
 * picker. Disabling the view drops the pending action and the mark, and enabling it marks the
 * current language afresh.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/time.h"
#include "engine/prefs/preferences.h"
#include "gameflow/shell/language_button.h"
#include "gameflow/shell/language_selection_view.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

// ---- LanguageButton ----

void LanguageButton::OnToggleClick() {
    LanguageSelectionView* picker = view.get();
    if (!picker) return;
    Engine::Ref<Engine::SetLanguage> setter = setLanguage;
    // The action holds a copy of the reference, not the button, and checks it again when it runs,
    // which is not until Apply.
    picker->OnLanguageSet([setter] {
        if (const Engine::SetLanguage* language = setter.get()) language->ApplyLanguage();
    });
    picker->SetCurrentButton(this);
}

void LanguageButton::SetToggle(bool isOn) {
    // Without notification: the toggle's own change handler is this button's tap.
    if (Engine::Toggle* widget = toggle.get()) widget->SetIsOnWithoutNotify(isOn);
}

std::string LanguageButton::Language() const {
    const Engine::SetLanguage* setter = setLanguage.get();
    return setter ? setter->language : std::string();
}

// ---- LanguageSelectionView ----

bool LanguageSelectionView::IsSelected() { return Engine::PlayerPrefs::HasKey(AcceptedKey); }

void LanguageSelectionView::MarkSelected() {
    // IsSelected looks only at whether the key exists, so the value 1 carries no meaning.
    Engine::PlayerPrefs::SetInt(AcceptedKey, 1);
    Engine::PlayerPrefs::Save();
}

void LanguageSelectionView::CheckForLanguagePopUp(NeighbourAction onCheckFinish) {
    if (IsSelected()) {
        if (onCheckFinish) onCheckFinish();
        return;
    }
    // Has to come before the popup shows, because ShowView records the current language and
    // OnEnable marks its button.
    ApplyDeviceLanguage();
    // Kept until Apply, so closing the view by other means does not resume the caller.
    _onCheckFinish = std::move(onCheckFinish);
    ShowPopUpOnGameStart();
}

void LanguageSelectionView::ApplyDeviceLanguage() {
    auto phone = Platform::Services::Phone();
    const std::string device = phone ? phone->SystemLanguage() : std::string();
    Engine::Localisation& localisation = Engine::Localisation::Main();
    localisation.EnsureInitialised();
    if (std::optional<std::string> offered = localisation.FindLanguage(device)) {
        Engine::Log::Info("LanguageSelectionView: applying the device language " + *offered);
        localisation.SetCurrentLanguage(*offered);
    } else {
        Engine::Log::Info("LanguageSelectionView: the device language '" + device +
                          "' is not offered; the current language stays");
    }
}

void LanguageSelectionView::ShowPopUpOnGameStart() {
    _gameStartForm = true;
    // A wait already running keeps its start, so showing the form again does not restart the
    // clock.
    if (_waitingSince < 0) _waitingSince = Engine::Time::realtimeSinceStartupAsDouble();
    if (Engine::GameObject* close = _closeButton.get()) close->SetActive(false);
    ShowView();
}

void LanguageSelectionView::ShowPopUpFromSetting() {
    _gameStartForm = false;
    if (Engine::GameObject* close = _closeButton.get()) close->SetActive(true);
    ShowView();
}

void LanguageSelectionView::ShowView() {
    BaseView::ShowView();
    const std::string& current = Engine::Localisation::Main().CurrentLanguage();
    previouslanguage = current.empty() ? std::string(kFallbackLanguage) : current;
    gameObject()->SetActive(true);
}

void LanguageSelectionView::OnEnable() { MarkCurrentLanguage(); }

void LanguageSelectionView::OnDisable() {
    // When the view is disabled without Apply, the tapped language is dropped here unapplied.
    OnLanguageSetAction = nullptr;
    if (LanguageButton* marked = _currentSelectedButton.get()) marked->SetToggle(false);
    _currentSelectedButton = Engine::Ref<LanguageButton>();
}

void LanguageSelectionView::MarkCurrentLanguage() {
    Engine::Localisation& localisation = Engine::Localisation::Main();
    const std::string current = localisation.CurrentLanguage();
    // The first match wins. If no button matches, none is marked and Apply just confirms the
    // current language.
    for (const Engine::Ref<LanguageButton>& entry : languageButtons) {
        LanguageButton* button = entry.get();
        if (!button) continue;
        // Compared by the name the localisation finds for the button, not by the button's raw
        // text.
        const std::optional<std::string> name = localisation.FindLanguage(button->Language(), true, false);
        if (name && *name == current) {
            SetCurrentButton(button);
            return;
        }
    }
}

double LanguageSelectionView::FirstStartWaitSeconds() const {
    if (_waitingSince < 0) return _waited;
    // Earlier waits plus the running one: with 4 seconds kept and the form shown at 10, a call at
    // 13 gives 7. The lower bound of 0 keeps the running part from reducing the total.
    return _waited + std::max(0.0, Engine::Time::realtimeSinceStartupAsDouble() - _waitingSince);
}

void LanguageSelectionView::OnApplyClick() {
    // The running wait is added to the total before its start is cleared; the other order would
    // lose it. With no wait running the total stays as it is.
    _waited = FirstStartWaitSeconds();
    _waitingSince = -1.0;
    // Emptied before the call, so the action runs once. With no tap there is nothing to run.
    if (Action apply = std::exchange(OnLanguageSetAction, {})) apply();
    MarkSelected();
    _gameStartForm = false;
    HideView();
    // Comes last, so the continuation finds the language applied and the choice saved.
    if (Action finish = std::exchange(_onCheckFinish, {})) finish();
}

void LanguageSelectionView::OnCloseClick() { HideView(); }

void LanguageSelectionView::OnBack() {
    if (!_gameStartForm) HideView();
}

void LanguageSelectionView::SetCurrentButton(LanguageButton* button) {
    LanguageButton* previous = _currentSelectedButton.get();
    // Tapping the marked button again skips this, and the call below sets its toggle back on, so a
    // tap cannot leave the picker without a mark.
    if (previous && previous != button) previous->SetToggle(false);
    _currentSelectedButton = Engine::Ref<LanguageButton>(button);
    if (button) button->SetToggle(true);
}

LanguageButton* LanguageSelectionView::CurrentSelectedButton() const { return _currentSelectedButton.get(); }

}  // namespace Orvyn::CoreGame
