/*
 * Keeps the player's picture and name in one saved record and resolves the record's profile id
 * against the profile asset. Awake loads the record and then looks up its profile. Later choices
 * go through SelectProfile and SetUserName, which change the record in memory and then save it
 * whole.
 */
#include "gameflow/settings/player_profile_handler.h"

#include "engine/assets/pseudonymous_id.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "gameflow/settings/setting_popup.h"
#include "persistence/login/i_cloud_sync_sign_in.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

void PlayerProfileHandler::Awake() {
    // The lookup uses the id that LoadData settles, so the order matters.
    LoadData();
    SetCurrentProfile();
}

const ProfileDataSO* PlayerProfileHandler::Profiles() const {
    if (_profileDataSO) return _profileDataSO.get();
    ProfileDataSO::RegisterType();
    Engine::Ref<ProfileDataSO> loaded = Engine::DataAssets::Load<ProfileDataSO>(ProfileDataSO::kAddress);
    return loaded.get();
}

void PlayerProfileHandler::LoadData() {
    const ProfileDataSO* profiles = Profiles();
    // The first listed profile is the default, so reordering the asset changes what new players
    // get. LoadData itself does not save that default.
    const std::string firstId =
        profiles && !profiles->profileDataList.empty() ? profiles->profileDataList.front().ProfileID() : std::string();
    if (Engine::PlayerPrefs::HasKey(kPrefsKey)) {
        _playerData = _stored.Value();
        // A record that could not be read comes back empty: start as a new player would.
        if (_playerData.profileID.empty()) _playerData.profileID = firstId;
        return;
    }
    _playerData = ProfilePlayerData{};
    _playerData.profileID = firstId;
}

void PlayerProfileHandler::SetCurrentProfile() {
    const ProfileDataSO* profiles = Profiles();
    if (!profiles) return;
    // An id the asset does not know leaves the current profile as it was, and the saved id is
    // kept.
    if (const ProfileData* found = profiles->Find(_playerData.profileID)) _currentProfile = *found;
}

void PlayerProfileHandler::SelectProfile(const ProfileData& selectedProfile) {
    _currentProfile = selectedProfile;
    _playerData.profileID = selectedProfile.ProfileID();
    if (ml())
        if (auto* settings = FindOne<SettingPopup>()) settings->SetProfileImage(selectedProfile.Image());
    SaveData();
}

void PlayerProfileHandler::SetUserName(const std::string& userName) {
    _playerData.userName = userName;
    // This saves the picture id as well, so a new player's default profile becomes fixed with the
    // first typed name.
    SaveData();
}

std::string PlayerProfileHandler::GetUserID() const {
    auto* cloud = ml() ? FindOne<Persistence::ICloudSaveAccount>() : nullptr;
    if (cloud && cloud->IsLogin()) return cloud->GetUserId();
    return Engine::PseudonymousId(GetDeviceID());
}

std::string PlayerProfileHandler::GetDeviceID() const {
    auto phone = Platform::Services::Phone();
    return phone ? phone->DeviceUniqueId() : std::string();
}

std::vector<ProfileData> PlayerProfileHandler::GetProfiles() const {
    const ProfileDataSO* profiles = Profiles();
    return profiles ? profiles->profileDataList : std::vector<ProfileData>{};
}

Engine::Ref<Engine::Sprite> PlayerProfileHandler::GetPlayerProfileById(const std::string& profileId) const {
    const ProfileDataSO* profiles = Profiles();
    const ProfileData* found = profiles ? profiles->Find(profileId) : nullptr;
    // An unknown id or a missing asset gives a null reference rather than a default picture, so
    // callers must be ready for none.
    return found ? found->Image() : Engine::Ref<Engine::Sprite>();
}

void PlayerProfileHandler::SaveData() const { _stored.SetValue(_playerData); }

}  // namespace Orvyn::CoreGame
