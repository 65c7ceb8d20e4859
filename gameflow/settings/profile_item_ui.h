#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/settings/profile_data_so.h"

namespace Orvyn::CoreGame {

class ProfileEditView;

// One picture of the profile editor.
class ProfileItemUI : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Image> _profileImage;
    // The editor that made the item.
    Engine::Ref<ProfileEditView> owner;

    void Initialize(const ProfileData& profileData);
    // Tapped: the editor selects this item's picture.
    void OnProfileSelected();
    const ProfileData& GetProfileData() const { return _profileData; }

private:
    ProfileData _profileData;
};

}  // namespace Orvyn::CoreGame
