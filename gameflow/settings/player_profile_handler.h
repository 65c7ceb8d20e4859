#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "gameflow/settings/profile_data_so.h"

namespace Orvyn::CoreGame {

// The player's chosen picture and typed name, kept on the device under "ProfileData".
struct ProfilePlayerData {
    std::string profileID;
    std::string userName;
};
MZ_JSON_RECORD(ProfilePlayerData, profileID, userName)

// The player's profile: picture and name on this device, and the id that support and
// leaderboards show.
class PlayerProfileHandler : public KestrunFramework::CustomBehaviour {
public:
    static constexpr const char* kPrefsKey = "ProfileData";

    // Set by the scene; when none, the asset at ProfileDataSO::kAddress is used.
    Engine::Ref<ProfileDataSO> _profileDataSO;

    void Awake() override;

    void LoadData();
    void SetCurrentProfile();
    void SelectProfile(const ProfileData& selectedProfile);
    void SetUserName(const std::string& userName);
    std::string GetUserName() const { return _playerData.userName; }
    // What the settings show, copy and mail to support as the player's id: the cloud account's
    // id while signed in to the cloud save; otherwise this install's pseudonym
    // (Engine::PseudonymousId), the id the crash reports carry, never the install id itself,
    // which signs the player in.
    std::string GetUserID() const;
    // The install's random id (never a hardware id): the cloud sign-in's credential.
    std::string GetDeviceID() const;
    std::vector<ProfileData> GetProfiles() const;
    Engine::Ref<Engine::Sprite> GetPlayerProfileById(const std::string& profileId) const;
    void SaveData() const;
    const ProfilePlayerData& GetPlayerData() const { return _playerData; }
    // Unset when the saved id names no profile of the asset.
    const std::optional<ProfileData>& CurrentProfile() const { return _currentProfile; }

private:
    const ProfileDataSO* Profiles() const;

    std::optional<ProfileData> _currentProfile;
    ProfilePlayerData _playerData;
    Foundation::PersistantVariable<ProfilePlayerData> _stored{kPrefsKey, ProfilePlayerData{}};
};

}  // namespace Orvyn::CoreGame
