#pragma once

#include <functional>

#include "contracts/seams/settings_seams.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "gameflow/shell/privacy_policy_so.h"

namespace Orvyn::CoreGame {

class TermsAndConditionPopup;

// The terms-and-privacy consent: accepted for good once the player agrees, kept in the
// preferences under the key "$" (accepted exactly when the key exists). Until then the
// check shows the consent popup and keeps its continuation for the agreement.
class PrivacyPolicyManager : public KestrunFramework::CustomBehaviour, public IPrivacyPolicyManager {
public:
    using Action = std::function<void()>;

    static constexpr const char* AcceptedKey = "$";

    // Set in the editor.
    Engine::Ref<PrivacyPolicySO> _privacyPolicySO;
    Engine::Ref<TermsAndConditionPopup> termsPopup;

    bool HasAccepted() const;
    void SetHasAccepted();

    // Runs the continuation at once once accepted; otherwise shows the consent popup and
    // runs it when the player agrees. Init does the same.
    void CheckForPrivacyPolicy(Action onCheckFinish);
    void Init(Action onAcceptTerms) { CheckForPrivacyPolicy(std::move(onAcceptTerms)); }
    void AcceptTermsAndPolicy();
    void OpenPrivacyPolicyURL() override;
    void OpenTermsOfServiceURL();

private:
    void ShowTermsPopup();
    static void Open(const std::string& url, const char* what);

    Action _onCheckFinish;
};

}  // namespace Orvyn::CoreGame
