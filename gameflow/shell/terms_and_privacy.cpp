/*
 * Asks for consent to the terms before the start goes on, and remembers the answer in the player
 * preferences. The manager keeps the caller's continuation, binds its own methods to the popup's
 * buttons and shows it; accepting stores the flag and then runs the continuation. The popup itself
 * knows nothing of storage or pages and only forwards taps.
 */
#include <string>
#include <utility>

#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "gameflow/shell/privacy_policy_manager.h"
#include "gameflow/shell/terms_and_condition_popup.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

// ---- TermsAndConditionPopup ----

void TermsAndConditionPopup::OnAgreeButtonClick() {
    // The action is copied before the call, so a handler that registers another one does not
    // replace the function being run. The popup has to outlive the call, since it is hidden only
    // afterwards.
    if (Action accept = onAcceptClick) accept();
    HideView();
    PlayClickSound();
}

void TermsAndConditionPopup::OnTermsClick() {
    if (Action terms = onTermsClick) terms();
    PlayClickSound();
}

void TermsAndConditionPopup::OnPrivacyButtonClick() {
    if (Action privacy = onPrivacyClick) privacy();
    PlayClickSound();
}

void TermsAndConditionPopup::PlayClickSound() const {
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
}

// ---- PrivacyPolicyManager ----

bool PrivacyPolicyManager::HasAccepted() const { return Engine::PlayerPrefs::HasKey(AcceptedKey); }

// HasAccepted tests only whether the key exists, so storing 0 would count as accepted too. Saving
// at once keeps the answer if the game stops soon after.
void PrivacyPolicyManager::SetHasAccepted() {
    Engine::PlayerPrefs::SetInt(AcceptedKey, 1);
    Engine::PlayerPrefs::Save();
}

void PrivacyPolicyManager::CheckForPrivacyPolicy(Action onCheckFinish) {
    if (HasAccepted()) {
        if (onCheckFinish) onCheckFinish();
        return;
    }
    // Only one continuation is kept; it waits here until the popup is accepted or found missing.
    _onCheckFinish = std::move(onCheckFinish);
    ShowTermsPopup();
}

void PrivacyPolicyManager::AcceptTermsAndPolicy() {
    SetHasAccepted();
    // The member is emptied before the call, so a second accept finds nothing to run and the
    // continuation may itself start a new check.
    if (Action finish = std::exchange(_onCheckFinish, {})) finish();
}

void PrivacyPolicyManager::OpenPrivacyPolicyURL() {
    // A missing asset becomes an empty address, which Open reports and skips.
    const PrivacyPolicySO* urls = _privacyPolicySO.get();
    Open(urls ? urls->GetPrivacyPolicyURL() : std::string(), "privacy policy");
}

void PrivacyPolicyManager::OpenTermsOfServiceURL() {
    const PrivacyPolicySO* urls = _privacyPolicySO.get();
    Open(urls ? urls->GetTermsOfServiceURL() : std::string(), "terms of service");
}

void PrivacyPolicyManager::ShowTermsPopup() {
    // The assigned popup wins; the scene is searched only without one.
    TermsAndConditionPopup* popup = termsPopup.get();
    if (!popup) popup = FindOne<TermsAndConditionPopup>();
    if (!popup) {
        // Without a way to agree the start would wait for good; the consent is asked again
        // at the next check.
        Engine::Log::Error("PrivacyPolicyManager: no terms popup in the scene; continuing without consent");
        if (Action finish = std::exchange(_onCheckFinish, {})) finish();
        return;
    }
    // Bound before the popup is shown, so no tap can come without a handler. Registering replaces
    // the earlier action, so showing the popup again does not stack calls.
    popup->RegisterOnAccept(Engine::BindTo(this, &PrivacyPolicyManager::AcceptTermsAndPolicy));
    popup->RegisterOnPrivacyPolicy(Engine::BindTo(this, &PrivacyPolicyManager::OpenPrivacyPolicyURL));
    popup->RegisterOnTermsAndService(Engine::BindTo(this, &PrivacyPolicyManager::OpenTermsOfServiceURL));
    popup->ShowView();
}

void PrivacyPolicyManager::Open(const std::string& url, const char* what) {
    if (url.empty()) {
        Engine::Log::Warning(std::string("PrivacyPolicyManager: the ") + what + " page is not set");
        return;
    }
    if (auto phone = Platform::Services::Phone()) phone->OpenUrl(url);
}

}  // namespace Orvyn::CoreGame
