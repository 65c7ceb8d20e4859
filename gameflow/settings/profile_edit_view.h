#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "gameflow/settings/profile_data_so.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class ProfileItemUI;

// Where the player picks a picture. Nothing is kept until the save button.
class ProfileEditView : public UI::BaseView {
public:
    // The frame that marks the selected picture.
    Engine::Ref<Engine::Transform> _profileSelectFrame;
    // The template of one picture; its root carries a ProfileItemUI.
    Engine::Prefab _profileItemTemplate;
    Engine::Ref<Engine::Transform> _profileItemListParent;

    void Awake() override;

    using BaseView::ShowView;
    void ShowView() override;
    void SelectProfileItem(const ProfileData& profile);
    void OnProfileSelected(const ProfileData& profile) { SelectProfileItem(profile); }
    void OnSaveButtonClicked();
    void OnCloseClick();

    const std::optional<ProfileData>& SelectedProfile() const { return _selectedProfile; }
    std::vector<ProfileItemUI*> ProfileItems() const;

private:
    void PopulateProfileList();
    ProfileItemUI* GetProfileItemByProfileId(const std::string& profileId) const;

    std::vector<Engine::Ref<ProfileItemUI>> _profileItems;
    std::optional<ProfileData> _selectedProfile;
};

}  // namespace Orvyn::CoreGame
