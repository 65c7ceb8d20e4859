/*
 * Shows the player's settings and passes each change on to the service that keeps it. ShowView
 * reads the switches, name, id and picture anew at each opening, and the slider and name handlers
 * write them back one at a time. Services are looked up at the moment of use and may be absent, so
 * each caller handles null. Most buttons that lead elsewhere go through HideAndOpen, which
 * replaces the settings with the target; the credits and the profile editor open without hiding
 * them.
 */
#include "gameflow/settings/setting_popup.h"

#include "contracts/seams/settings_seams.h"
#include "engine/core/bind_to.h"
#include "engine/core/log.h"
#include "gameflow/settings/credits_popup.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_edit_view.h"
#include "gameflow/settings/support_mail.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "persistence/login/i_login_popups.h"
#include "platform/phone/link_policy.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {
constexpr const char* kTag = "[SettingPopup] ";
}  // namespace

// The version is written here once, as ShowView does not refresh it. Without a phone service the
// text is empty.
void SettingPopup::Awake() {
    if (_appVersionText) _appVersionText->SetText(AppVersion());
}

std::string SettingPopup::AppVersion() const {
    auto phone = Platform::Services::Phone();
    return phone ? phone->VersionText() : std::string();
}

PlayerProfileHandler* SettingPopup::Profile() const { return ml() ? FindOne<PlayerProfileHandler>() : nullptr; }

void SettingPopup::PlayClick() const {
    if (UI::SoundHandler* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
}

void SettingPopup::ShowView() {
    auto* cloud = ml() ? FindOne<Persistence::ICloudSyncSignIn>() : nullptr;
    // Without a cloud service the sign-in section is hidden, just as when sync is off.
    if (_connectGO) _connectGO->SetActive(cloud && cloud->IsSyncEnable());
    if (communityNotificationDot) communityNotificationDot->SetActive(IsNotificationDotEnable());
    BaseView::ShowView();

    UI::SoundHandler* sound = GetSoundHandler();
    // A switch whose service is missing is shown as off.
    if (_musicSlider) _musicSlider->Init(sound && sound->IsMusicSwitchOn());
    if (_sfxSlider) _sfxSlider->Init(sound && sound->IsSfxSwitchOn());
    auto* notifications = ml() ? FindOne<INotificationSwitch>() : nullptr;
    if (_notificationSlider) _notificationSlider->Init(notifications && notifications->IsNotificationOn());

    PlayerProfileHandler* profile = Profile();
    if (_userIdText) _userIdText->SetText(profile ? profile->GetUserID() : std::string());
    // Set without notifying, because this refresh is not an edit by the player.
    if (_userNameText) _userNameText->SetTextWithoutNotify(profile ? profile->GetUserName() : std::string());
    // With no current profile the image keeps the sprite it already has.
    if (profile && profile->CurrentProfile()) SetProfileImage(profile->CurrentProfile()->Image());
}

bool SettingPopup::IsNotificationDotEnable() const {
    auto* community = ml() ? FindOne<ICommunityPopup>() : nullptr;
    return community && !community->IsAllRewardClaim();
}

void SettingPopup::SetProfileImage(Engine::Ref<Engine::Sprite> sprite) {
    if (_profileImage) _profileImage->SetSprite(sprite.get());
}

void SettingPopup::OnUserNameChange(const std::string& text) {
    // An empty text is dropped, so the handler keeps the name it had; the field gets that name
    // back at the next ShowView.
    if (text.empty()) return;
    if (PlayerProfileHandler* profile = Profile()) profile->SetUserName(text);
}

void SettingPopup::OnMusicSlider() {
    if (!_musicSlider) return;
    // Toggle runs first, because isOn is read afterwards as the new state. The bus takes the
    // opposite of the switch: false when it is on, true when it is off.
    _musicSlider->Toggle();
    if (UI::SoundHandler* sound = GetSoundHandler()) sound->SetMusicBus(!_musicSlider->isOn, true);
}

void SettingPopup::OnSFXSlider() {
    if (!_sfxSlider) return;
    _sfxSlider->Toggle();
    if (UI::SoundHandler* sound = GetSoundHandler()) sound->SetSFXBus(!_sfxSlider->isOn, true);
}

void SettingPopup::OnNotificationSlider() {
    if (!_notificationSlider) return;
    _notificationSlider->Toggle();
    // Unlike the two sound buses, this service takes the switch's state as it is, not inverted.
    if (auto* notifications = ml() ? FindOne<INotificationSwitch>() : nullptr)
        notifications->SetNotificationStatus(_notificationSlider->isOn);
    else
        Engine::Log::Warning(std::string(kTag) + "there is no notification manager; the switch is not kept");
}

void SettingPopup::OnCloseButtonClick() {
    PlayClick();
    HideView();
}

void SettingPopup::OnCreditsButtonClick() {
    PlayClick();
    if (auto* credits = ml() ? FindOne<CreditsPopup>() : nullptr) credits->ShowView();
}

void SettingPopup::OnHelpButtonClick() {
    PlayClick();
    PlayerProfileHandler* profile = Profile();
    // Built before the checks below, because the error log needs the link too.
    const std::string link =
        SupportMail::Link(supportMailAddress, AppVersion(), profile ? profile->GetUserID() : std::string());
    auto phone = Platform::Services::Phone();
    // An empty address, a missing phone service and a refused link all end in the same error log;
    // the toast needs the phone service as well.
    if (!supportMailAddress.empty() && phone && phone->OpenUrl(link)) return;
    Engine::Log::Error(std::string(kTag) + "the support mail could not be opened: " + Platform::LinkPolicy::ForLog(link));
    if (phone) phone->ShowToast(kSupportMailUnavailableToast, Platform::ToastLength::Long);
}

template <class T, class Open>
void SettingPopup::HideAndOpen(const char* what, Open open) {
    // The target is looked up before anything is hidden, so the player is not left without a
    // screen when it is missing. The text in what goes only into the warning, and the click is
    // played on both paths.
    T* target = ml() ? FindOne<T>() : nullptr;
    if (!target) {
        Engine::Log::Warning(std::string(kTag) + "there is no " + what + " to open");
        PlayClick();
        return;
    }
    HideView();
    PlayClick();
    open(*target);
}

void SettingPopup::OnRateUsButtonClick() {
    // Rate-us gets a callback that brings the settings back. It captures this and may run after
    // this method has returned, so it is tied to the popup through BindTo.
    auto reopen = Engine::BindTo(this, [this] { ShowView(); });
    HideAndOpen<IRateUsFromSettings>(
        "rate-us popup", [reopen](IRateUsFromSettings& rateUs) { rateUs.ShowRateUsPopUpFromSettings(reopen); });
}

void SettingPopup::OnLanguageButtonClick() {
    HideAndOpen<ILanguageSelectionFromSettings>("language picker",
                                                [](ILanguageSelectionFromSettings& view) { view.ShowPopUpFromSetting(); });
}

void SettingPopup::OnSaveProgressButtonClick() {
    HideAndOpen<Persistence::ILoginPopup>("sign-in popup", [](Persistence::ILoginPopup& popup) { popup.ShowView(); });
}

void SettingPopup::OnCommunityButtonClick() {
    HideAndOpen<ICommunityPopup>("community popup", [](ICommunityPopup& popup) { popup.ShowView(); });
}

void SettingPopup::OnPrivacyPolicyButtonClick() {
    HideAndOpen<IPrivacyPolicyManager>("privacy policy",
                                       [](IPrivacyPolicyManager& policy) { policy.OpenPrivacyPolicyURL(); });
}

void SettingPopup::OnProfileClick() {
    // The settings stay open under the editor, and no click is played here.
    if (auto* editor = ml() ? FindOne<ProfileEditView>() : nullptr) editor->ShowView();
}

void SettingPopup::OnUsedIdCopyButtonClick() {
    PlayClick();
    PlayerProfileHandler* profile = Profile();
    auto phone = Platform::Services::Phone();
    if (!phone) return;
    phone->SetClipboardText(profile ? profile->GetUserID() : std::string());
    phone->ShowToast(kIdCopiedToast, Platform::ToastLength::Short);
}

}  // namespace Orvyn::CoreGame
