/*
 * Runs the terms popup and the privacy policy manager together in one built scene. A check opens
 * the popup and holds back the caller's continuation; back and the two link buttons leave it
 * waiting. Agreement closes the popup, runs the continuation and stores the accepted key, which
 * lets a later Init continue at once.
 */
#include <string>
#include <vector>

#include "gameflow/shell/privacy_policy_manager.h"
#include "gameflow/shell/shell_prefabs.h"
#include "gameflow/shell/terms_and_condition_popup.h"
#include "shell_scene.h"

namespace {

using Orvyn::CoreGame::PrivacyPolicyManager;
using Orvyn::CoreGame::PrivacyPolicySO;
using Orvyn::CoreGame::TermsAndConditionPopup;

using TermsAndPrivacyTest = ShellScene::ShellSceneTest;

TEST_F(TermsAndPrivacyTest, TermsConsentWaitsForAgreementOnlyOnceAndIgnoresTheBackKey) {
    PrivacyPolicyManager* manager = nullptr;
    TermsAndConditionPopup* popup = nullptr;
    BuildScene([&] {
        manager = Engine::GameObject::Create("PrivacyPolicyManager")->AddComponent<PrivacyPolicyManager>();
        popup = Orvyn::CoreGame::ShellPrefabs::BuildTermsPopup(nullptr);
    });
    PrivacyPolicySO::RegisterType();
    manager->_privacyPolicySO = Engine::DataAssets::Load<PrivacyPolicySO>(PrivacyPolicySO::kAddress);
    ASSERT_TRUE(manager->_privacyPolicySO);

    // A counter rather than a flag, so a continuation run twice would show: 0 while the popup
    // waits, 1 after agreement, 2 after Init.
    int continued = 0;
    manager->CheckForPrivacyPolicy([&continued] { ++continued; });
    ASSERT_TRUE(popup->IsActive());
    popup->OnBack();
    popup->OnTermsClick();
    popup->OnPrivacyButtonClick();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(continued, 0);
    // Comparing the whole list also fixes the order and shows that the back key opened no link.
    EXPECT_EQ(phone->OpenedLinks(), (std::vector<std::string>{manager->_privacyPolicySO->termsOfServiceURLAndroid,
                                                               manager->_privacyPolicySO->privacyPolicyURLAndroid}));
    popup->OnAgreeButtonClick();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(PrivacyPolicyManager::AcceptedKey));

    manager->Init([&continued] { ++continued; });  // accepted for good: at once, no popup
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(popup->IsActive());
}

}  // namespace
