#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame {

// One picture the player can choose. Its identifier's text is the profile id that saved
// records and other players' entries refer to.
struct ProfileData {
    KestrunFramework::ComponentId _profileID;
    // The sprite id of the picture.
    std::string profileImage;

    const std::string& ProfileID() const { return _profileID.stringId; }
    Engine::Ref<Engine::Sprite> Image() const;
};
MZ_JSON_RECORD(ProfileData, _profileID, profileImage)

class ProfileDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "settings/ProfileData";

    std::vector<ProfileData> profileDataList;

    MZ_JSON_RECORD_INTRUSIVE(ProfileDataSO, profileDataList)

    // The first profile with that id.
    const ProfileData* Find(const std::string& profileId) const;

    static void RegisterType() { Engine::DataAssets::Register<ProfileDataSO>(); }
};

// What the settings show that is not the player's: the support mailbox, the credits and
// how long their scroll takes.
class SettingsContentSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "settings/SettingsContent";

    std::string supportMailAddress;
    std::vector<std::string> creditsLines;
    float timeForFullScroll = 20;

    MZ_JSON_RECORD_INTRUSIVE(SettingsContentSO, supportMailAddress, creditsLines, timeForFullScroll)

    static void RegisterType() { Engine::DataAssets::Register<SettingsContentSO>(); }
};

}  // namespace Orvyn::CoreGame
