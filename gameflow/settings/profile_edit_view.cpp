/*
 * Fills a list with one item per profile and lets the player mark one before anything is saved. A
 * tap goes from the item through its owner reference to the view, which stores the choice in
 * _selectedProfile and moves the one select frame under that item. The choice reaches
 * PlayerProfileHandler only through the save button; the close button drops it. The list is filled
 * in Awake alone, so the handler and the template have to be there by then.
 */
#include "gameflow/settings/profile_edit_view.h"

#include "engine/core/log.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/profile_item_ui.h"

namespace Orvyn::CoreGame {

void ProfileItemUI::Initialize(const ProfileData& profileData) {
    _profileData = profileData;
    if (_profileImage) _profileImage->SetSprite(profileData.Image().get());
}

void ProfileItemUI::OnProfileSelected() {
    if (ProfileEditView* view = owner.get()) view->OnProfileSelected(_profileData);
}

void ProfileEditView::Awake() { PopulateProfileList(); }

void ProfileEditView::PopulateProfileList() {
    auto* profiles = ml() ? FindOne<PlayerProfileHandler>() : nullptr;
    if (!profiles) {
        Engine::Log::Warning("[ProfileEditView] there is no player profile; no pictures to choose from");
        return;
    }
    if (!_profileItemTemplate) {
        Engine::Log::Warning("[ProfileEditView] no picture template; no pictures to choose from");
        return;
    }
    for (const ProfileData& profile : profiles->GetProfiles()) {
        auto* item = PlainInstantiate<ProfileItemUI>(_profileItemTemplate, _profileItemListParent.get(), false);
        if (!item) continue;
        // The owner is where OnProfileSelected reports a tap; an item without one ignores it.
        item->owner = Engine::Ref<ProfileEditView>(this);
        item->Initialize(profile);
        _profileItems.emplace_back(item);
    }
}

std::vector<ProfileItemUI*> ProfileEditView::ProfileItems() const {
    std::vector<ProfileItemUI*> items;
    for (const auto& item : _profileItems)
        if (item) items.push_back(item.get());
    return items;
}

// Starts from the handler's current profile, or else from the first item. With neither, the
// earlier selection is left as it was.
void ProfileEditView::ShowView() {
    BaseView::ShowView();
    auto* profiles = ml() ? FindOne<PlayerProfileHandler>() : nullptr;
    if (profiles && profiles->CurrentProfile())
        SelectProfileItem(*profiles->CurrentProfile());
    else if (!_profileItems.empty() && _profileItems.front())
        SelectProfileItem(_profileItems.front()->GetProfileData());
}

// When no id matches, the first live item is returned, so null means that the list has no live
// item at all.
ProfileItemUI* ProfileEditView::GetProfileItemByProfileId(const std::string& profileId) const {
    for (const auto& item : _profileItems)
        if (item && item->GetProfileData().ProfileID() == profileId) return item.get();
    for (const auto& item : _profileItems)
        if (item) return item.get();
    return nullptr;
}

void ProfileEditView::SelectProfileItem(const ProfileData& profile) {
    // Stored before the item is looked up, so the choice can be saved even when there is no item
    // or frame to show it.
    _selectedProfile = profile;
    ProfileItemUI* item = GetProfileItemByProfileId(profile.ProfileID());
    if (!item || !_profileSelectFrame) return;
    _profileSelectFrame->SetParent(item->transform(), false);
    // First under the item, so it is drawn behind the picture and shows as its border.
    _profileSelectFrame->SetAsFirstSibling();
    _profileSelectFrame->SetLocalPosition({0, 0, 0});
}

void ProfileEditView::OnSaveButtonClicked() {
    auto* profiles = ml() ? FindOne<PlayerProfileHandler>() : nullptr;
    if (profiles && _selectedProfile) profiles->SelectProfile(*_selectedProfile);
    HideView();
}

void ProfileEditView::OnCloseClick() {
    _selectedProfile.reset();
    HideView();
}

}  // namespace Orvyn::CoreGame
