/*
 * Registers the game's two scenes and builds their objects in code. Register first puts the
 * data-asset classes and templates in place, then stores two builder callbacks that share one copy
 * of the options. The main scene's builder places the camera and canvases, passes one
 * MainSceneParts record through a long chain of MainSceneContent steps, then creates the game
 * manager and lastly the library that scans the scene. The order counts, since later steps rely on
 * pointers and templates set up by earlier ones.
 */
#include "scenes/game_scenes.h"

#include <utility>

#include "board/guidance/discovery_prefabs.h"
#include "devtools/development/development_manager.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/input/event_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "foundation/assets/asset_address.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/tasks/task_engine_data_so.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/home_screen_prefab.h"
#include "gameflow/home/top_view.h"
#include "gameflow/loading/loading_prefabs.h"
#include "gameflow/loading/scene_names.h"
#include "gameflow/update/application_update_prefabs.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "persistence/levels/xp_level_so.h"
#include "persistence/rewards/reward_data_manager_builder.h"
#include "purchases/buy_one_get_one/buy_one_get_one_offer_data_so.h"
#include "scenes/loading_hand_over.h"
#include "scenes/main_scene_content.h"
#include "scenes/network_error_popup.h"
#include "scenes/start_up_reporter.h"
#include "ui/animations/pop_up_animation_data_so.h"
#include "ui/reward_fx/currency_animation_sets_so.h"
#include "ui/sound/sound_list_so.h"

namespace Orvyn::CoreGame {

namespace {

// Becomes the scene library's _sceneId in BuildMainScene. It is separate from
// SceneNames::kMainScene, the name under which the scene is registered and loaded.
constexpr const char* kLibrarySceneId = "Main";

// Makes the main scene the active one once it has loaded, so that objects made at run time
// without a parent join it rather than the loading scene, which is about to go.
class MainSceneActivation : public KestrunFramework::CustomBehaviour {
public:
    // An object that belongs to no scene gives null here, and the active scene then stays as it
    // was.
    void Start() override {
        if (Engine::Scene* own = gameObject()->scene()) Engine::SceneManager::SetActiveScene(own);
    }
};

// The z of -10 sets the camera back from the plane z = 0. The main-camera tag lets code that holds
// no pointer reach it through Camera::main(), as BoardScreenReport does.
Engine::Camera* MakeCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->transform()->SetPosition(Engine::Vector3(0, 0, -10));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetTaggedMainCamera(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(Engine::Color(0.55f, 0.74f, 0.52f, 1.0f));
    return camera;
}

}  // namespace

// The static string is built on the first call and lives until the program ends, so the returned
// pointer stays valid; c_str() on a temporary would dangle. Registration and BuildMainScene both
// take the address from here, which keeps them in step.
const char* GameScenes::BoardTemplateAddress() {
    static const std::string address = Foundation::AssetAddress::GenerateCoreGamePlayAddress().assetKey;
    return address.c_str();
}

// Has to run before the main scene is built, because BuildMainScene fetches the home screen and
// the board template by address. Register therefore calls it first.
void GameScenes::RegisterTypesAndTemplates() {
    Engine::DataAssets::Register<Persistence::XpLevelSO>();
    Engine::DataAssets::Register<Persistence::StartingBoardDataSO>();
    Engine::DataAssets::Register<Persistence::ItemIdReplaceDataSO>();
    Engine::DataAssets::Register<Foundation::TaskEngineDataSO>();
    Engine::DataAssets::Register<UI::SoundListSO>();
    Engine::DataAssets::Register<Events::IAPOffer::BuyOneGetOneOffer::BuyOneGetOneOfferDataSO>();
    UI::PopUpAnimationDataSO::RegisterType();
    UI::CurrencyAnimationSetsSO::RegisterType();
    Persistence::RewardDataManagerBuilder::RegisterDataAssetTypes();
    Persistence::CharacterDataHandler::RegisterHandlerClass();
    MainSceneContent::RegisterCollectionTypes();
    MainSceneContent::RegisterTileBreakerTypes();
    MainSceneContent::RegisterAnalyticsTypes();
    MainSceneContent::RegisterMetaTypes();

    LoadingPrefabs::Register();
    ApplicationUpdatePrefabs::Register();
    // The Contains checks leave a template that is already registered in place, so a repeated call
    // does not replace it, and one put under the same address beforehand is kept.
    if (!Engine::Prefabs::Contains(HomeScreenPrefab::kAddress)) HomeScreenPrefab::Register();
    if (!Engine::Prefabs::Contains(BoardTemplateAddress()))
        Engine::Prefabs::Register(BoardTemplateAddress(), &MainSceneContent::BuildBoardRoot);
    // The popup is built with a null parent, since a template belongs to no canvas, and the lambda
    // hands on its game object rather than the component.
    if (!Engine::Prefabs::Contains(NetworkErrorPopup::kPrefab))
        Engine::Prefabs::Register(NetworkErrorPopup::kPrefab,
                                  [] { return NetworkErrorPopup::Build(nullptr)->gameObject(); });
    MainSceneContent::RegisterToastTemplates();
    MainSceneContent::RegisterRewardWidgetTemplate();
    MainSceneContent::RegisterFeatureTemplates();
}

void GameScenes::Register(Options options) {
    RegisterTypesAndTemplates();
    // The callbacks run after this function has returned, so they hold the options through a
    // shared pointer. Loading a scene again reads the same values; a later Register makes a fresh
    // copy for its own callbacks.
    auto shared = std::make_shared<const Options>(std::move(options));
    Engine::SceneManager::RegisterScene(SceneNames::kLoadingScene,
                                        [shared](Engine::Scene& scene) { BuildLoadingScene(scene, *shared); });
    Engine::SceneManager::RegisterScene(SceneNames::kMainScene,
                                        [shared](Engine::Scene& scene) { BuildMainScene(scene, *shared); });
}

void GameScenes::BuildLoadingScene(Engine::Scene&, const Options& options) {
    Engine::GameObject* canvas = MainSceneContent::MakeCanvas("Canvas", MainSceneContent::kLoadingCanvasOrder);
    LoadingView* view = LoadingPrefabs::BuildLoadingView(canvas->transform());
    // This must be the name Register gave to the scene that BuildMainScene fills, or the view
    // would ask for a scene that is not registered.
    view->mainSceneName = SceneNames::kMainScene;

    auto* development = Engine::GameObject::Create("DevelopmentManager")->AddComponent<DevTools::DevelopmentManager>();
    development->id = KestrunFramework::ComponentId("DevelopmentManager");
    development->applicationVersion = options.applicationVersion;
}

void GameScenes::BuildMainScene(Engine::Scene& scene, const Options& options) {
    Engine::GameObject::Create("Root Library")->AddComponent<KestrunFramework::RootLibrary>();
    Engine::GameObject::Create("Scene Activation")->AddComponent<MainSceneActivation>();
    Engine::Camera* camera = MakeCamera();
    auto* eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // The map screen at the bottom, the popups above it, the curtain above both.
    // Off until the bar is full (see LoadingHandOver).
    Engine::GameObject* homeCanvas = MainSceneContent::MakeCanvas("HomeCanvas", 0);
    // Switched off before the home screen is placed beneath it, so that the components there do
    // not wake during the build.
    homeCanvas->SetActive(false);
    Engine::GameObject* home =
        Engine::Instantiate(Engine::Prefabs::Get(HomeScreenPrefab::kAddress), homeCanvas->transform(), false);
    if (home) {
        // The template is a screen of its own; here it fills the scaled canvas.
        auto* rect = static_cast<Engine::RectTransform*>(home->transform());
        // With anchors stretched to the parent's corners, a zero size delta makes the rect as
        // large as its parent: in a canvas of 1080 by 1920 it is 1080 by 1920. A delta of -20 in x
        // would leave it 1060 wide.
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    } else {
        Engine::Log::Error("GameScenes: the home screen template did not build; the map screen has no face");
    }
    Engine::GameObject* canvas = MainSceneContent::MakeCanvas("Canvas", MainSceneContent::kPopupCanvasOrder);
    Engine::GameObject* curtain =
        MainSceneContent::MakeCanvas("TransitionCanvas", MainSceneContent::kCurtainCanvasOrder);
    LoadingPrefabs::BuildTransitionView(curtain->transform());

    Engine::GameObject* services = Engine::GameObject::Create("Services");
    // The second field, gameManager, starts as null and reporter keeps its null default; both are
    // set only after the chain of Add calls below. A step that needs either has to run after they
    // are filled in, as extraMainSceneContent and AddRemoteServices do.
    MainSceneParts parts{&scene, nullptr, services, canvas->transform()};
    // The home canvas is inactive at this point, so the lookups pass true to include inactive
    // objects. Without a home screen the four pointers stay null and the build goes on, so steps
    // that use them, and those that take home itself, must cope with null.
    if (home) {
        parts.homeView = home->GetComponentInChildren<HomeView>(true);
        parts.boardBar = home->GetComponentInChildren<GameplayView>(true);
        parts.bottomBar = home->GetComponentInChildren<BottomBarView>(true);
        parts.topBar = home->GetComponentInChildren<TopView>(true);
    }
    // The popups come before the services because AddServices takes the network popup made here.
    NetworkErrorPopup* networkPopup = MainSceneContent::AddPopups(parts);
    MainSceneContent::AddServices(parts, options, camera, eventSystem, networkPopup);
    MainSceneContent::AddAnalyticsServices(parts);
    MainSceneContent::AddBoardServices(parts);
    DiscoveryPrefabs::AddToMainScene(parts.services, parts.canvas);
    MainSceneContent::AddBubbleServices(parts);
    MainSceneContent::AddContentServices(parts);
    MainSceneContent::AddBoardCamera(parts, camera, home);
    MainSceneContent::AddFeatureServices(parts);
    MainSceneContent::AddPurchases(parts);
    MainSceneContent::AddEconomy(parts);
    MainSceneContent::AddEconomyHomeButtons(parts);
    MainSceneContent::AddPurchaseHomeButtons(parts);
    MainSceneContent::AddFeatureViews(parts, home);
    MainSceneContent::AddStarPassViews(parts);
    MainSceneContent::AddMergeManiaViews(parts);
    MainSceneContent::AddDogRescueViews(parts);
    MainSceneContent::AddPoolPartyViews(parts);
    MainSceneContent::AddHotPlateViews(parts);
    MainSceneContent::AddWaveRushViews(parts);
    MainSceneContent::AddFoodTruckViews(parts);
    MainSceneContent::AddTreasureHuntViews(parts);
    MainSceneContent::AddBalloonRiseViews(parts);
    MainSceneContent::AddLeaderboardViews(parts);
    MainSceneContent::AddPuzzleMasterViews(parts);
    MainSceneContent::AddSlotMachineViews(parts);
    MainSceneContent::AddDiceRollViews(parts);
    MainSceneContent::AddLongOrders(parts);
    MainSceneContent::AddDialogue(parts);
    MainSceneContent::AddMeta(parts, camera);
    MainSceneContent::AddAreaName(parts);
    // The tutorials from the board to the first paid task, over the bars and the to-do list.
    MainSceneContent::AddMetaTutorials(parts);
    MainSceneContent::AddStarPass(parts);
    MainSceneContent::AddDailyTasks(parts);
    MainSceneContent::AddDailyTaskViews(parts);
    MainSceneContent::AddBonusBank(parts);
    MainSceneContent::AddDailyReward(parts);
    MainSceneContent::AddAdPass(parts);
    MainSceneContent::AddAdPassViews(parts);
    MainSceneContent::AddSuperChargeOffer(parts);
    MainSceneContent::AddDiamondDashOffer(parts);
    MainSceneContent::AddIAPOffers(parts);
    MainSceneContent::AddIAPOfferViews(parts);
    MainSceneContent::AddCollection(parts);
    MainSceneContent::AddCollectionViews(parts);
    MainSceneContent::AddRaveReviews(parts);
    MainSceneContent::AddRaveReviewViews(parts);
    MainSceneContent::AddMergeMania(parts);
    MainSceneContent::AddPoolParty(parts);
    MainSceneContent::AddWaveRush(parts);
    MainSceneContent::AddHotPlate(parts);
    MainSceneContent::AddDogRescue(parts);
    MainSceneContent::AddFoodTruck(parts);
    MainSceneContent::AddTreasureHunt(parts);
    MainSceneContent::AddBalloonRise(parts);
    MainSceneContent::AddTileBreaker(parts);
    MainSceneContent::AddTileBreakerViews(parts);
    MainSceneContent::AddDiceRoll(parts);
    MainSceneContent::AddSlotMachine(parts);
    MainSceneContent::AddEventServeExtras(parts);
    MainSceneContent::AddSdkFeatureGate(parts);
    MainSceneContent::AddLeaderboard(parts);
    MainSceneContent::AddPuzzleMaster(parts);

    Engine::GameObject* boardParent = Engine::GameObject::Create("Board Parent");
    auto* game = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->id = KestrunFramework::ComponentId("GameManager");
    // The manager receives the template itself, not an instance, together with the parent
    // transform. These fields are filled while it is not yet awake, so its start finds them set.
    game->_normalCoreGamePlayManager = Engine::Prefabs::Get(BoardTemplateAddress());
    game->_boardManagerParentTransform = boardParent->transform();
    // The lambda's shared pointer keeps the hand-over alive after this function returns. Each call
    // of loadingViewSource yields the same object, so Init and the later percentages go through
    // one hand-over.
    auto handOver = std::make_shared<LoadingHandOver>();
    handOver->revealOnComplete = homeCanvas;
    game->loadingViewSource = [handOver]() -> ILoadingView* { return handOver.get(); };
    parts.gameManager = game;
    parts.reporter = Engine::GameObject::Create("StartUpReporter")->AddComponent<StartUpReporter>();
    parts.reporter->gameManager = game;

    // An empty std::function tests false, and calling it would throw. By now the record is
    // complete, so the addition can use the game manager and the reporter.
    if (options.extraMainSceneContent) options.extraMainSceneContent(parts);
    // The returned manager is dereferenced below without a check, so this step must not yield
    // null.
    RemoteServices::RemoteConfigManager* remoteConfig = MainSceneContent::AddRemoteServices(parts);

    auto* library =
        Engine::GameObject::Create("Scene Library")->AddComponent<KestrunFramework::StandardBehaviourLibrary>();
    library->_sceneId.id = kLibrarySceneId;
    // Components added to the scene after this call are not in the scan's result, so a new Add
    // step belongs above it.
    library->ScanScene();
    // Works on the list of behaviours that the scan has just filled, and so has to follow it.
    MainSceneContent::ListRemoteConfigs(*remoteConfig, library->behaviours);
    // The developer settings live in the loading scene and stay across loads; the main
    // scene's components reach them through this library all the same.
    if (DevTools::DevelopmentManager* development = DevTools::DevelopmentManager::Instance())
        library->behaviours.emplace_back(development);
}

}  // namespace Orvyn::CoreGame
