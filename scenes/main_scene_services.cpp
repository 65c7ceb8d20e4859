#include <string>

#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/world/camera.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/analytics_service_adapter.h"
#include "foundation/analytics/idfa_manager.h"
#include "foundation/animation/animation_handler.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/tasks/task_engine_data_so.h"
#include "foundation/time/time_handler.h"
#include "gameflow/loading/core_game_loader.h"
#include "gameflow/loading/scene_loader.h"
#include "gameflow/popups/auto_popup_handler.h"
#include "gameflow/popups/popup_last_open_tracker.h"
#include "gameflow/popups/popup_last_open_tracker_config.h"
#include "gameflow/popups/startup_iap_tracker.h"
#include "gameflow/update/application_update_config.h"
#include "gameflow/update/application_update_manager.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/data/main_data_manager.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/legacy/player_game_data_manager.h"
#include "persistence/levels/xp_data_handler.h"
#include "persistence/levels/xp_level_so.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "scenes/main_scene_content.h"
#include "scenes/network_error_popup.h"
#include "scenes/phone_notice_toasts.h"
#include "scenes/service_steps.h"
#include "scenes/ts_sdk_main_content_service.h"
#include "scenes/ts_sdk_runtimes_service.h"
#include "services/remote_config/crash_reporter_adapter.h"
#include "services/remote_config/key_value_analytics_adapter.h"
#include "services/sdk_bridge/clients/sdk_clients.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"
#include "ui/counters/counter_animation.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/touch_blocker.h"
#include "ui/helpers/camera_view_port_handler.h"
#include "ui/reward_fx/canvas_ref_holder.h"
#include "ui/sound/sound_handler.h"
#include "ui/sound/sound_list_so.h"
#include "ui/toasts/toast_message_manager.h"
#include "ui/xp/ui_reward_updater.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kXpLevelsAsset = "levels/xp_levels";
constexpr const char* kTaskEngineAsset = "tasks/task_engine";

}  // namespace

void AddServices(MainSceneParts& parts, const GameScenes::Options& options, Engine::Camera* camera,
                 Engine::EventSystem* eventSystem, NetworkErrorPopup* networkPopup) {
    Engine::GameObject* services = parts.services;

    // The start-up's first steps and the analytics entry point.
    Service<Foundation::IDFAManager>(services, "IDFAManager");
    auto* adapter = Service<Foundation::AnalyticsServiceAdapter>(services, "AnalyticsServiceAdapter");
    auto* analytics = Service<Foundation::AnalyticsManager>(services, "AnalyticsManager");
    analytics->analyticsServiceAdapter = adapter;
    // Key-value events go through the remote services' adapter, which they start.
    analytics->keyValueAnalyticsAdapter = Engine::Ref<Foundation::IKeyValueAnalyticsAdapter>(
        Service<RemoteServices::KeyValueAnalyticsAdapter>(services, "KeyValueAnalyticsAdapter"));
    Service<RemoteServices::CrashReporterAdapter>(services, "CrashReporterAdapter");
    // The in-house SDK's runtime values, which the content source reads.
    Service<TsSdkRuntimesService>(services, "TsSdkRuntimes");
    // The in-house SDK starts with its analytics handler and nothing waits for it.
    TessaraSdk::Track::TsSdkTracker::SetEndpoint(options.trackingUrl);
    // The SDK's leaderboard, puzzle master and main content messages reach their clients.
    TessaraSdk::SdkClients::Install();
    auto* sdkAnalytics = Service<Analytics::TessaraSdkAnalyticsHandler>(services, "TessaraSdkAnalyticsHandler");
    // The content handler's remote levels.
    Service<TsSdkMainContentService>(services, "TsSdkMainContent");

    // The connectivity gate nothing loads before.
    auto* checker = Service<Persistence::InternetChecker>(services, "InternetChecker");
    checker->_URL = options.connectivityUrl;
    checker->_networkErrorPopup = networkPopup;
    checker->_sdkAnalyticsHandler = Engine::Ref<Foundation::ITessaraSdkAnalyticsHandler>(sdkAnalytics);
    if (options.connectivityUrl.empty())
        Engine::Log::Warning("GameScenes: no connectivity address; the start waits behind the network popup");

    // Player data: the reward store from its set-up asset, the data managers, experience.
    if (Persistence::RewardDataManager* rewards = Persistence::RewardDataManagerBuilder::BuildFromAsset())
        rewards->transform()->SetParent(services->transform(), false);
    Service<Persistence::MainDataManager>(services, "MainDataManager");
    // Holds an upgrading player's boards of the older save layout until their owners take them;
    // without it the import finds no keeper and the board and level start from the defaults.
    Service<Persistence::PlayerGameDataManager>(services, "PlayerGameDataManager");
    Engine::GameObject::Create("CoreGamePlayDataManager", services->transform())
        ->AddComponent<Persistence::CoreGamePlayDataManager>();
    auto* xp = Service<Persistence::XpDataHandler>(services, "XpDataHandler");
    xp->xpLevelSO = Engine::DataAssets::Load<Persistence::XpLevelSO>(kXpLevelsAsset);
    if (!xp->xpLevelSO)
        Engine::Log::Error("GameScenes: no experience table at \"" + std::string(kXpLevelsAsset) + "\"");

    // Time and the game-wide event bus.
    Service<Foundation::TimeHandler>(services, "TimeHandler");
    auto* taskEngine = Service<Foundation::TaskEngine>(services, "TaskEngine");
    // The tasks' icons and titles, which the task lists and toasts show.
    taskEngine->_taskEngineDataSO = Engine::DataAssets::Load<Foundation::TaskEngineDataSO>(kTaskEngineAsset);
    if (!taskEngine->_taskEngineDataSO)
        Engine::Log::Error("GameScenes: no task texts at \"" + std::string(kTaskEngineAsset) + "\"");

    // What the views look up: counters, delayed calls, sound, the back key, touch blocking.
    Service<UI::UIRewardUpdater>(services, "UIRewardUpdater");
    Service<UI::CounterAnimation>(services, "CounterAnimation");
    Service<Foundation::AnimationHandler>(services, "AnimationHandler");
    auto* sound = Service<UI::SoundHandler>(services, "SoundHandler");
    if (!sound->UseSoundList(UI::SoundListSO::kDefaultAddress))
        Engine::Log::Warning("GameScenes: no sound list; the game runs silent");
    Service<UI::BackHandler>(services, "BackHandler");
    Service<UI::TouchBlocker>(services, "TouchBlocker")->eventSystem = eventSystem;
    Service<UI::CameraViewPortHandler>(services, "CameraViewPortHandler")->camera = camera;
    auto* canvasHolder = Service<UI::CanvasRefHolder>(services, "CanvasRefHolder");
    canvasHolder->_mainCanvas = parts.canvas->gameObject()->GetComponent<Engine::Canvas>();
    auto* toasts = Service<UI::ToastMessageManager>(services, "ToastMessageManager");
    RegisterToastTemplates();
    toasts->commonToastMessageAnimation = Engine::Prefabs::Get(kCommonToastTemplate);
    toasts->eventTokenToastMessageAnimation = Engine::Prefabs::Get(kTokenToastTemplate);
    Service<PhoneNoticeToasts>(services, "PhoneNoticeToasts")->toasts = toasts;

    // The popups that open by themselves and their rotation.
    Service<AutoPopupHandler>(services, "AutoPopupHandler");
    Service<StartupIAPTracker>(services, "StartupIAPTracker");
    Service<PopupLastOpenTracker>(services, "PopupLastOpenTracker");
    Service<PopupLastOpenTrackerConfig>(services, "PopupLastOpenTrackerConfig");

    // The update gate, the restart and the board loader.
    Service<ApplicationUpdateConfig>(services, "ApplicationUpdateConfig");
    Service<ApplicationUpdateManager>(services, "ApplicationUpdateManager");
    Service<SceneLoader>(services, "SceneLoader");
    Service<CoreGameLoader>(services, "CoreGameLoader");

    // The start-up steps of the services above, for the game manager's fan-out.
    Service<ServiceSteps>(services, "ServiceSteps");
}

}  // namespace Orvyn::CoreGame::MainSceneContent
