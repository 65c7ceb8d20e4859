/*
 * Finds a profile by its id text and its picture by sprite id; an unknown profile or an empty
 * sprite id gives a null result.
 */
#include "gameflow/settings/profile_data_so.h"

#include "engine/assets/sprites.h"

namespace Orvyn::CoreGame {

Engine::Ref<Engine::Sprite> ProfileData::Image() const {
    if (profileImage.empty()) return {};
    return Engine::Sprites::Get(profileImage);
}

const ProfileData* ProfileDataSO::Find(const std::string& profileId) const {
    for (const ProfileData& profile : profileDataList)
        if (profile.ProfileID() == profileId) return &profile;
    return nullptr;
}

}  // namespace Orvyn::CoreGame
