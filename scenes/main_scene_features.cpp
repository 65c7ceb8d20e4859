#include <string>

#include "contracts/neighbours/home_neighbours.h"
#include "contracts/seams/settings_seams.h"
#include "economy/energy/energy_purchase_view.h"
#include "economy/energy/energy_view.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "foundation/component/lazy_components.h"
#include "gameflow/cloud_sync/cloud_sync_game_bridge.h"
#include "gameflow/cloud_sync/cloud_sync_prefabs.h"
#include "gameflow/cloud_sync/data_sync_view.h"
#include "gameflow/cloud_sync/progress_override_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/login/game_login_manager.h"
#include "gameflow/login/login_fail_popup.h"
#include "gameflow/login/login_popup.h"
#include "gameflow/login/login_prefabs.h"
#include "gameflow/login/login_success_popup.h"
#include "gameflow/mail/mail_box_config.h"
#include "gameflow/mail/mail_box_manager.h"
#include "gameflow/mail/mail_box_prefabs.h"
#include "gameflow/mail/mail_box_view.h"
#include "gameflow/notifications/local_notifications_prefab.h"
#include "gameflow/settings/settings_prefabs.h"
#include "gameflow/shell/community_popup.h"
#include "gameflow/shell/privacy_policy_manager.h"
#include "gameflow/shell/privacy_policy_so.h"
#include "gameflow/shell/rate_us_popup.h"
#include "gameflow/shell/rate_us_popup_manager.h"
#include "gameflow/shell/shell_prefabs.h"
#include "gameflow/shell/terms_and_condition_popup.h"
#include "gameflow/shell/version_level_reward_handler.h"
#include "gameflow/shell/welcome_back_reward_config.h"
#include "gameflow/shell/welcome_back_rewards_manager.h"
#include "gameflow/tutorial/board_tutorial_builder.h"
#include "gameflow/tutorial/ftue_tutorial_builder.h"
#include "gameflow/tutorial/order_tutorial_builder.h"
#include "gameflow/tutorial/out_of_energy_tutorial_builder.h"
#include "gameflow/tutorial/tap_tutotial_step.h"
#include "gameflow/tutorial/tutorial_manager.h"
#include "gameflow/tutorial_visuals/chat_description_controller.h"
#include "gameflow/tutorial_visuals/tutorial_board_mover.h"
#include "gameflow/tutorial_visuals/tutorial_element_handler.h"
#include "gameflow/tutorial_visuals/tutorial_overlay_prefab.h"
#include "persistence/cloud/cloud_data_save_config.h"
#include "persistence/login/game_services_login.h"
#include "persistence/login/social_login.h"
#include "scenes/main_scene_content.h"
#include "ui/views/lazy_view.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

// Above the loading screen, below the update and connectivity gates.
constexpr int kLanguageCanvasOrder = 150;

// The chat of the main scene being built, shared by the tutorials built later: one description
// controller on the tutorial overlay, so no tutorial's chat is left shown by another's.
FtueTutorialBuilder::ChatHooks& SceneTutorialChat() {
    static FtueTutorialBuilder::ChatHooks hooks;
    return hooks;
}

// The first-time tutorial's chat: one description controller on the overlay, pointed at
// the overlay's bubble, that each step's hooks fill and switch.
FtueTutorialBuilder::ChatHooks ChatHooksOf(Engine::GameObject* overlay) {
    if (!overlay) return {};
    auto* handler = overlay->GetComponent<TutorialElementHandler>();
    auto* chat = overlay->AddComponent<ChatDescriptionController>();
    if (handler) chat->chatView = handler->tutorialChatView;
    const Engine::Ref<ChatDescriptionController> controller(chat);
    FtueTutorialBuilder::ChatHooks hooks;
    hooks.show = [controller](const std::string& term, Engine::Transform* target) {
        ChatDescriptionController* c = controller.get();
        if (!c) return;
        c->description = term;
        c->_dialogueLocation = target;
        c->ActivateChatView();
    };
    hooks.hide = [controller] {
        if (ChatDescriptionController* c = controller.get()) c->DeactivateChatView();
    };
    return hooks;
}

// The settings button's dot while the settings screens wait in their slot: the settings popup's
// answer (the community's rewards not all claimed) from the community popup if it is made, else
// from its saved marks, so a start that draws the dot makes neither popup.
class SettingsNotification : public KestrunFramework::CustomBehaviour, public ISettingsNotification {
public:
    bool IsNotificationDotEnable() const override {
        if (!KestrunFramework::StandInWaitingFor(typeid(ISettingPopup))) {
            const auto* settings = FindOne<ISettingPopup>();
            return settings && settings->IsNotificationDotEnable();
        }
        if (KestrunFramework::StandInWaitingFor(typeid(ICommunityPopup))) return !CommunityPopup::AllRewardsClaimedSaved();
        const auto* community = FindOne<ICommunityPopup>();
        return community && !community->IsAllRewardClaim();
    }
};

}  // namespace

FtueTutorialBuilder::ChatHooks TutorialChatHooks() { return SceneTutorialChat(); }

void RegisterFeatureTemplates() {
    MailBoxPrefabs::Register();
    ShellPrefabs::RegisterDataAssetTypes();
    ShellPrefabs::Register();
    TutorialOverlayPrefab::Register();
}

void AddFeatureServices(MainSceneParts& parts) {
    Engine::GameObject* services = parts.services;

    // Sign-in and the cloud copy of the player's data.
    Service<GameLoginManager>(services, "LoginManager");
    Service<Persistence::GameServicesLogin>(services, LoginPrefabs::kGameServicesId);
    Service<Persistence::SocialLogin>(services, LoginPrefabs::kSocialId);
    Service<GameCloudSaveService>(services, "CloudSaveService");
    Service<GameCloudSyncManager>(services, "CloudSyncManager");
    Service<Persistence::CloudDataSaveConfig>(services, "CloudDataSaveConfig");
    Service<CloudSyncSceneRestarter>(services, "CloudSyncSceneRestarter");

    // The mail box.
    Service<MailBoxManager>(services, "MailBoxManager");
    Service<MailBoxConfig>(services, "MailBoxConfig");

    // The tutorials' registry and records, and their way to the board's mover.
    Service<TutorialManager>(services, TutorialManager::DataId);
    TutorialBoardMovers::AddTo(services, "TutorialBoardMover");

    // The shell around the game.
    Service<RateUsPopupManager>(services, "RateUsPopupManager");
    auto* policy = Service<PrivacyPolicyManager>(services, "PrivacyPolicyManager");
    policy->_privacyPolicySO = Engine::DataAssets::Load<PrivacyPolicySO>(PrivacyPolicySO::kAddress);
    if (!policy->_privacyPolicySO)
        Engine::Log::Warning("GameScenes: no privacy policy links at \"" + std::string(PrivacyPolicySO::kAddress) +
                             "\"");
    Service<WelcomeBackRewardsManager>(services, "WelcomeBackRewardsManager");
    Service<WelcomeBackRewardConfig>(services, "WelcomeBackRewardConfig");
    // Its saved record keeps the name the data had before the handler took it over.
    Service<VersionLevelRewardHandler>(services, "VersionLevelRewardHandler", "VersionDataManager");

    LocalNotificationsPrefab::Build(services->transform());
}

void AddFeatureViews(MainSceneParts& parts, Engine::GameObject* homeScreen) {
    Engine::Transform* canvas = parts.canvas;
    // The energy purchase popup waits in its slot (the economy's part), found without making it.
    UI::LazyView* energyPurchase = LastSlotOnCanvas(parts, "EnergyPurchaseView");

    // Made when first looked up (see UI::LazyView): a session opens few of them.
    UI::LazyView::Add<DataSyncView, ProgressOverrideView>(
        canvas, "DataSyncView", [](Engine::Transform* c) { return UI::LazyView::RootOf(CloudSyncPrefabs::BuildDataSyncView(c)); });
    UI::LazyView::Add<LoginPopup, LoginFailPopUp, LoginSuccessPopUp>(canvas, "LoginScreens", &LoginPrefabs::Build);
    // The player's profile at once (the events' makers and the leaderboard ask it at the start),
    // the screens when first looked up; the map's dot asks the scene's answer for them.
    SettingsPrefabs::BuildProfile(parts.services->transform());
    UI::LazyView::Add(canvas, "SettingsScreens", SettingsPrefabs::ScreensViews(), &SettingsPrefabs::BuildScreens);
    Service<SettingsNotification>(parts.services, "SettingsNotification");
    UI::LazyView::Add<MailBoxView>(canvas, "MailBoxView",
                                   [](Engine::Transform* c) { return UI::LazyView::RootOf(MailBoxPrefabs::BuildMailBoxView(c)); });

    UI::LazyView* rateUs = UI::LazyView::Add<RateUsPopup>(
        canvas, "RateUsPopup", [](Engine::Transform* c) { return UI::LazyView::RootOf(ShellPrefabs::BuildRateUsPopup(c)); });
    if (auto* manager = parts.services->GetComponentInChildren<RateUsPopupManager>(true))
        rateUs->WhenMade([manager = Engine::Ref<RateUsPopupManager>(manager)](Engine::GameObject& made) {
            if (RateUsPopupManager* m = manager.get()) m->rateUsPopup = made.GetComponent<RateUsPopup>();
        });
    UI::LazyView::Add<CommunityPopup>(canvas, "CommunityPopup",
                                      [](Engine::Transform* c) { return UI::LazyView::RootOf(ShellPrefabs::BuildCommunityPopup(c)); });
    UI::LazyView* terms = UI::LazyView::Add<TermsAndConditionPopup>(
        canvas, "TermsAndConditionPopup", [](Engine::Transform* c) { return UI::LazyView::RootOf(ShellPrefabs::BuildTermsPopup(c)); });
    if (auto* policy = parts.services->GetComponentInChildren<PrivacyPolicyManager>(true))
        terms->WhenMade([policy = Engine::Ref<PrivacyPolicyManager>(policy)](Engine::GameObject& made) {
            if (PrivacyPolicyManager* p = policy.get()) p->termsPopup = made.GetComponent<TermsAndConditionPopup>();
        });
    // The start asks for the language before anything loads, over the loading screen.
    Engine::GameObject* languageCanvas = MakeCanvas("LanguageCanvas", kLanguageCanvasOrder);
    ShellPrefabs::BuildLanguageSelectionView(languageCanvas->transform());

    // The tutorial overlay draws on a canvas of its own above the game's popups.
    Engine::GameObject* overlay =
        Engine::Instantiate(Engine::Prefabs::Get(TutorialOverlayPrefab::kAddress), nullptr, false);
    if (!overlay) Engine::Log::Error("GameScenes: the tutorial overlay template did not build; tutorials show nothing");
    GameplayView* gameplay = parts.boardBar;
    if (!gameplay) Engine::Log::Error("GameScenes: no merge-board bar; the first-time tutorial points at nothing");
    Engine::GameObject* tutorials = Engine::GameObject::Create("Tutorials");
    SceneTutorialChat() = ChatHooksOf(overlay);
    const FtueTutorialBuilder::ChatHooks& chat = SceneTutorialChat();
    FtueTutorialBuilder::Build(tutorials->transform(), gameplay, chat);
    // The economy is built first: the out-of-energy tutorial points at its counter and popup.
    Economy::EnergyView* counter = homeScreen ? homeScreen->GetComponentInChildren<Economy::EnergyView>(true) : nullptr;
    if (!energyPurchase) {
        OutOfEnergyTutorialBuilder::Build(tutorials->transform(), counter,
                                          LastBuiltOnCanvas<Economy::EnergyPurchaseView>(parts), chat);
    } else {
        const Engine::Ref<TapTutotialStep> take(OutOfEnergyTutorialBuilder::BuildForLatePopup(tutorials->transform(), counter, chat));
        energyPurchase->WhenMade([take, chat](Engine::GameObject& made) {
            OutOfEnergyTutorialBuilder::AimAtFreePack(take.get(), made.GetComponent<Economy::EnergyPurchaseView>(), chat);
        });
    }

    // The board's and the orders' tutorials: their targets are found as each step shows.
    BoardTutorialBuilder::Build(tutorials->transform(), chat);
    OrderTutorialBuilder::Build(tutorials->transform(), gameplay, chat);
}

}  // namespace Orvyn::CoreGame::MainSceneContent
