#pragma once

#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "engine/assets/sprite.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "ui/layout/ui_toggle_smooth.h"
#include "ui/views/base_view.h"

namespace Orvyn::CoreGame {

class PlayerProfileHandler;

// The settings opened from the home screen: music, sound and notification switches, the
// player's picture, name and id, the version, and the ways to credits, help, rate-us,
// language, cloud-save sign-in, community and privacy policy.
class SettingPopup : public UI::BaseView, public ISettingPopup {
public:
    static constexpr const char* kIdCopiedToast = "ID copied";
    // Shown when the help button has no mail to open, so that the tap is not lost in silence.
    static constexpr const char* kSupportMailUnavailableToast = "The support mail cannot be opened";

    Engine::Ref<Engine::Image> _profileImage;
    Engine::Ref<UIToggleSmooth> _musicSlider;
    Engine::Ref<UIToggleSmooth> _sfxSlider;
    Engine::Ref<UIToggleSmooth> _notificationSlider;
    Engine::Ref<Engine::Text> _appVersionText;
    // The sign-in section, shown while cloud sync is on.
    Engine::Ref<Engine::GameObject> _connectGO;
    Engine::Ref<Engine::GameObject> _communityGO;
    Engine::Ref<Engine::GameObject> communityNotificationDot;
    Engine::Ref<Engine::Text> _userIdText;
    Engine::Ref<Engine::InputField> _userNameText;
    // The product's support mailbox.
    std::string supportMailAddress;

    void Awake() override;

    using BaseView::ShowView;
    void ShowView() override;
    // The home screen's settings dot: some community reward is still to claim.
    bool IsNotificationDotEnable() const override;
    void SetProfileImage(Engine::Ref<Engine::Sprite> sprite);

    void OnUserNameChange(const std::string& text);
    void OnMusicSlider();
    void OnSFXSlider();
    void OnNotificationSlider();
    void OnCloseButtonClick() override;
    void OnCreditsButtonClick();
    void OnHelpButtonClick();
    void OnRateUsButtonClick();
    void OnLanguageButtonClick();
    void OnSaveProgressButtonClick();
    void OnCommunityButtonClick();
    void OnPrivacyPolicyButtonClick();
    void OnProfileClick();
    void OnUsedIdCopyButtonClick();

    std::string AppVersion() const;

private:
    void PlayClick() const;
    PlayerProfileHandler* Profile() const;
    // Hides the settings, plays the click and runs the action when what it opens is there;
    // otherwise logs and leaves the settings open.
    template <class T, class Open>
    void HideAndOpen(const char* what, Open open);
};

}  // namespace Orvyn::CoreGame
