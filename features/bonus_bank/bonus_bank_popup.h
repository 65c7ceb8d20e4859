#pragma once

#include <functional>
#include <string>

#include "contracts/popups/i_bonus_bank_popup.h"
#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/localisation/localised_text.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/time/remaining_timer_clock.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/helpers/re_confirmation_popup.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::BonusBank {

// The vault's popup: the collected and target amounts with the fill bar, a line saying what to
// do, and by the vault's state the OK button (filling), the free claim (the first full vault,
// which cannot be closed unclaimed), or the store button with the claim window's countdown (a
// full paid vault; once the window has passed, closing asks whether to give the vault up).
// A claim closes the popup after the reward's flight, and it reopens on the next vault. The
// popup rotation tracks it as "BonusBankPopup".
class BonusBankPopup : public UI::BaseView, public CoreGame::IBonusBankPopup {
public:
    using UI::BaseView::HideView;
    using UI::BaseView::ShowView;

    static constexpr const char* kPopupId = "BonusBankPopup";
    static constexpr const char* kFillingTerm = "Spend energy to save Gems in Vault";
    static constexpr const char* kFullTerm = "Your Vault is full! Claim it before it goes away!";
    static constexpr const char* kLastChanceTerm = "This is your last chance to claim the gems you collected!";
    static constexpr const char* kLockerInState = "LockerInAnimation";
    static constexpr const char* kIdleClaimableState = "IdleClaimableAnimation";
    static constexpr const char* kClaimState = "ClaimAnimation";
    // The reward's flight: icons from the vault to the counter.
    static constexpr int kFlightIcons = 5;

    Engine::Ref<Engine::LocalisedText> _suggestionText;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Text> _collectedGemsCount;
    Engine::Ref<Engine::Text> _totalGemsCount;
    Engine::Ref<Engine::Text> _targetGemsCount;
    Engine::Ref<CoreGame::RemainingTimerClock> _timer;
    Engine::Ref<Engine::Button> _okButton;
    Engine::Ref<Engine::Button> _freeClaimButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _IapClaimButton;
    Engine::Ref<Engine::GameObject> EventInfoPopup;
    Engine::Ref<Engine::GameObject> claimableFx;
    Engine::Ref<Engine::Animator> BonusBankAnim;
    // The vault's own give-up question, which the scene places beside the popup: a look-up of
    // the class would find whichever screen's question came first.
    Engine::Ref<UI::ReConfirmationPopup> _leaveConfirmationPopup;

    // Prepares the content for the vault as it is now (the handler calls it).
    void SetView();
    void ShowView() override;
    // The close, OK and back actions: ignored during the claim's flight and while the free
    // vault is full; a full paid vault whose window has passed asks first.
    void HideView() override;
    void AfterHideFxComplete() override;

    void OnCloseButtonClicked() { HideView(); }
    void OnOkButtonClicked() { HideView(); }
    void OnFreeClaimButtonClicked();
    void OnInfoButtonClick();
    void OnInfoCloseClick();
    // The store button's success action.
    void ClaimIapReward();

    bool IsClaimAnimationRunning() const { return _isClaimeAnimationRunning; }
    // The term the suggestion line shows.
    const std::string& SuggestionTerm() const { return suggestionTerm_; }

private:
    void SetSuggestion(const char* term);
    void SetFill();
    void OnTimerEnd();
    // After a claim: reopen on the next vault, start it once this one has closed, fly the
    // reward and close.
    void AfterClaim(const std::string& rewardId);
    Engine::Routine ClaimAnimation(std::string rewardId);

    bool _isClaimeAnimationRunning = false;
    std::function<void()> afterHideFxComplete;
    std::string suggestionTerm_;
};

}  // namespace Orvyn::Feature::BonusBank
