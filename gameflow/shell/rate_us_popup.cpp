/*
 * Handles the rating popup's buttons: each tap is reported with the current level, plays the click
 * and hides the view. Five stars also tells RateUsPopupManager, which then stops prompting, and
 * opens the store page, while a complaint opens the link built by SupportMail. The manager
 * registers its close action before showing the popup, and that action waits for the hide effect
 * whichever button was used.
 */
#include "gameflow/shell/rate_us_popup.h"

#include <utility>

#include "contracts/analytics/i_pop_up_analytics_handler.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "gameflow/settings/player_profile_handler.h"
#include "gameflow/settings/support_mail.h"
#include "gameflow/shell/rate_us_popup_manager.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

void RateUsPopup::ShowView() {
    BaseView::ShowView();
    if (auto* analytics = Analytics()) analytics->RateUs_Show(CurrentLevel());
}

// The action is taken out before it runs, so if it opens the popup again with a new action, that
// one is not wiped.
void RateUsPopup::AfterHideFxComplete() {
    BaseView::AfterHideFxComplete();
    // One-shot: the next opening brings its own action (or none).
    if (Action close = std::exchange(_popupCloseAction, {})) close();
}

void RateUsPopup::OnFiveStarButtonClick() {
    if (auto* analytics = Analytics()) analytics->RateUs_FiveStar_Click(CurrentLevel());
    HideView();
    PlayClickSound();
    // Told before the store opens, so the flag is set even when there is no phone service to open
    // the page.
    if (auto* manager = FindOne<RateUsPopupManager>()) manager->FiveStarClicked();
    if (auto phone = Platform::Services::Phone()) phone->OpenUrl(GetURL());
}

void RateUsPopup::OnComplainbuttonClick() {
    if (auto* analytics = Analytics()) analytics->RateUs_Complain_Click(CurrentLevel());
    HideView();
    PlayClickSound();
    if (auto phone = Platform::Services::Phone()) phone->OpenUrl(ComplaintLink());
}

void RateUsPopup::OnCloseButtonClick() {
    PlayClickSound();
    if (auto* analytics = Analytics()) analytics->RateUs_Close(CurrentLevel());
    HideView();
}

std::string RateUsPopup::ComplaintLink() const {
    auto phone = Platform::Services::Phone();
    // Missing parts become empty text and the link still works: with neither, the subject reads
    // "Merge Zelkin v(ID - )".
    const std::string version = phone ? phone->VersionText() : std::string();
    const auto* profile = FindOne<PlayerProfileHandler>();
    return SupportMail::Link(supportAddress, version, profile ? profile->GetUserID() : std::string());
}

std::int32_t RateUsPopup::CurrentLevel() const {
    const auto* level = FindOne<Foundation::ICoreGameLevelSource>();
    // Analytics gets level 0 when there is no level source.
    return level ? level->CurrentCoreGameLevel() : 0;
}

IPopUpAnalyticsHandler* RateUsPopup::Analytics() const { return FindOne<IPopUpAnalyticsHandler>(); }

void RateUsPopup::PlayClickSound() const {
    if (auto* sound = GetSoundHandler()) sound->PlaySound(UI::SoundType::ButtonClick);
}

}  // namespace Orvyn::CoreGame
