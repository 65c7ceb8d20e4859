/*
 * Carries the policy and terms addresses for both platforms, while the two getters settle which
 * pair is used, so callers need not choose a platform.
 */
#pragma once

#include <string>

#include "engine/assets/data_assets.h"

namespace Orvyn::CoreGame {

// The privacy-policy and terms-of-service pages of both stores; this build opens the
// Android pair.
class PrivacyPolicySO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "shell/PrivacyPolicy";

    std::string privacyPolicyURLAndroid;
    std::string termsOfServiceURLAndroid;
    std::string privacyPolicyURLIOS;
    std::string termsOfServiceURLIOS;

    // Returns a reference into the asset, valid only as long as the asset lives. The text is empty
    // until data fills it.
    const std::string& GetPrivacyPolicyURL() const { return privacyPolicyURLAndroid; }
    const std::string& GetTermsOfServiceURL() const { return termsOfServiceURLAndroid; }

    MZ_JSON_RECORD_INTRUSIVE(PrivacyPolicySO, privacyPolicyURLAndroid, termsOfServiceURLAndroid, privacyPolicyURLIOS,
                             termsOfServiceURLIOS)

    static void RegisterType() { Engine::DataAssets::Register<PrivacyPolicySO>(); }
};

}  // namespace Orvyn::CoreGame
