#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "foundation/component/component_id.h"
#include "foundation/remote_config/base_config.h"
#include "gameflow/tutorial/ftue_tutorial_builder.h"
#include "scenes/game_scenes.h"
#include "ui/views/lazy_view.h"

namespace Engine {
class Camera;
class EventSystem;
}  // namespace Engine

namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}  // namespace Orvyn::KestrunFramework

namespace Orvyn::RemoteServices {
class RemoteConfigManager;
}  // namespace Orvyn::RemoteServices

namespace Orvyn::CoreGame {

class GameOrderView;
class ItemHandler;
namespace OrderSystem {
class GameOrderHandler;
}  // namespace OrderSystem
class NetworkErrorPopup;

// What the main scene holds, one function per group, in the order the scene builder
// places them. Internal to the boot folder.
namespace MainSceneContent {

// Canvas sorting orders of the screens that overlap: the map screen below, the game's
// popups, the curtain, the loading screen (in its own scene) and the gates above all.
inline constexpr int kPopupCanvasOrder = 40;
inline constexpr int kCurtainCanvasOrder = 60;
inline constexpr int kLoadingCanvasOrder = 100;

// The reference resolution of every screen-space canvas.
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

// A component on its own object under the services, with the identifier the editor gives it:
// its class name, unless the saved data knows it by another.
template <class T>
T* Service(Engine::GameObject* services, const char* name, const char* componentId = nullptr) {
    auto* component = Engine::GameObject::Create(name, services->transform())->AddComponent<T>();
    component->id = KestrunFramework::ComponentId(componentId ? componentId : name);
    return component;
}

// The view of type T (inactive ones too) on the popup canvas, looked for from the view built
// last backwards: a builder asks for a view built a few groups before it, and a walk from the
// front went through every popup of the scene each time. For views the scene holds once.
template <class T>
T* LastBuiltOnCanvas(const MainSceneParts& parts) {
    if (!parts.canvas) return nullptr;
    for (int i = parts.canvas->childCount() - 1; i >= 0; --i)
        if (T* found = parts.canvas->GetChild(i)->gameObject()->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The slot of that view name among the popup canvas's children (see UI::LazyView), the last
// placed first, looking at each child's own components only: a builder that aims something at
// a view another group makes late finds its slot without making the view.
inline UI::LazyView* LastSlotOnCanvas(const MainSceneParts& parts, const std::string& viewName) {
    if (!parts.canvas) return nullptr;
    for (int i = parts.canvas->childCount() - 1; i >= 0; --i)
        if (auto* slot = parts.canvas->GetChild(i)->gameObject()->GetComponent<UI::LazyView>();
            slot && slot->ViewName() == viewName)
            return slot;
    return nullptr;
}

// A root canvas scaled from the reference resolution, with a raycaster for its buttons.
Engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);

// A remote configuration's default value: the shipped file at the data asset address, exactly
// the value the remote configuration would hand over. Without the file an error line names
// the configuration and the address, followed by what that leaves the player with, if given.
void SetShippedDefault(Foundation::BaseConfig& config, const std::string& address, const char* without = nullptr);

// The managers without a face: data, rewards, time, tasks, analytics, sound, guards, the
// popup queue and rotation, the update gate, loaders. The connectivity gate's popup is
// handed in (it lives on the popup canvas).
void AddServices(MainSceneParts& parts, const GameScenes::Options& options, Engine::Camera* camera,
                 Engine::EventSystem* eventSystem, NetworkErrorPopup* networkPopup);

// The views on the popup canvas: the update and network popups, the level-up and reward
// popups, the gift box, the reward flights, the buffering screen and purchase failure.
// Returns the network popup, which the connectivity gate needs.
NetworkErrorPopup* AddPopups(MainSceneParts& parts);

// The features' managers without a face: sign-in, the cloud copy, the mail box, the
// tutorials, the shell's managers and the local notifications.
void AddFeatureServices(MainSceneParts& parts);
// The features' views: the cloud choice, sign-in, settings, mail box and shell popups on the
// popup canvas, the tutorial overlay on its own canvas and the first-time tutorial, whose
// steps point at the merge-board bar of the home screen.
void AddFeatureViews(MainSceneParts& parts, Engine::GameObject* homeScreen);
// The features' templates and data-asset classes; harmless to repeat.
void RegisterFeatureTemplates();

// The toast templates the toast manager copies.
inline constexpr const char* kCommonToastTemplate = "Boot/CommonToast";
inline constexpr const char* kTokenToastTemplate = "Boot/EventTokenToast";
// A text toast's life on screen, in seconds.
inline constexpr float kToastSeconds = 2.5f;
// A board toast's rise, in seconds.
inline constexpr float kBoardToastSeconds = 2.0f;
void RegisterToastTemplates();
// The reward widget template the reward popups copy.
void RegisterRewardWidgetTemplate();

// The analytics event handlers, the currency buckets, the level reports and the analytics'
// remote configurations (main_scene_analytics.cpp); and their data-asset classes.
void AddAnalyticsServices(MainSceneParts& parts);
void RegisterAnalyticsTypes();

// The store road: the store purchase service with the catalogue of store product assets, the
// game purchase handler and the record of the orders it still owes (main_scene_purchases.cpp).
void AddPurchases(MainSceneParts& parts);
// The purchases' buttons on the map screen (the remove-ads offer's).
void AddPurchaseHomeButtons(MainSceneParts& parts);
// The advert quotas: the advert controller and its remote configurations with their shipped
// defaults (main_scene_ad_quotas.cpp).
void AddAdvertQuotas(MainSceneParts& parts);

// The economy around the board: energy and its refill, the energy multiplier, the shortage
// road, the shop and the energy offers with their configurations, and their popups on the
// popup canvas (main_scene_economy.cpp).
void AddEconomy(MainSceneParts& parts);
// The economy's buttons on the map screen (the one-time offer's).
void AddEconomyHomeButtons(MainSceneParts& parts);

// The remote services: the A/B handler, the remote configuration and the services' start
// (main_scene_remote_config.cpp). Called after every other group; once the library has scanned
// the scene, ListRemoteConfigs gives the remote configuration every configuration component
// of the scan in its list.
RemoteServices::RemoteConfigManager* AddRemoteServices(MainSceneParts& parts);
void ListRemoteConfigs(RemoteServices::RemoteConfigManager& config,
                       const std::vector<Engine::Ref<KestrunFramework::CustomBehaviour>>& scanned);

// The board's services of the whole scene: the item catalogue and the sprite table.
void AddBoardServices(MainSceneParts& parts);
// The bubbles' tuning assets, their remote configurations and the advert cap
// (main_scene_bubbles.cpp); and the item registry's share of the same assets.
void AddBubbleServices(MainSceneParts& parts);
void ConfigureBubbles(ItemHandler& registry);
// The long orders: their manager (saved as "LongOrderManager") with the shipped chain, their
// popups on the popup canvas and the invite icon on the map screen.
void AddLongOrders(MainSceneParts& parts);
// The dialogue system: its handler with the shipped characters and bubbles, and the
// conversation player on the popup canvas, above the long orders' popups
// (main_scene_dialogue.cpp).
void AddDialogue(MainSceneParts& parts);
// The map screen's areas: the bundle layer's asset components, the area downloads with their
// popups, the area pictures, the area manager (saved as "GameAreaDataManager") with the map's
// world behind the home screen (the area on the map, a visited one, area edit mode) and the
// home camera's fit to the placed area (main_scene_meta.cpp); and their data-asset classes.
void AddMeta(MainSceneParts& parts, Engine::Camera* camera);
// The name of the area on the map, over the home view (main_scene_meta.cpp).
void AddAreaName(MainSceneParts& parts);
// The daily tasks of the star pass: their manager with the shipped set asset, and the task
// progress toast at the left edge of the home screen's board bar (main_scene_daily_tasks.cpp);
// and their data-asset classes.
void AddDailyTasks(MainSceneParts& parts);
// The task system's screens: the to-do popup with its rows, the area unlock view and the
// coming-soon popup on the popup canvas (main_scene_task_views.cpp), called by AddMeta.
void AddTaskViews(MainSceneParts& parts);
// The area list with its cards, the decor option chooser (on the popup canvas) and the long
// orders' story pictures.
void AddAreaViews(MainSceneParts& parts);
void RegisterMetaTypes();
// The meta tasks: the task manager (saved as "TaskManager") with the chests of the areas'
// milestones (main_scene_tasks.cpp); called by AddMeta.
void AddTasks(MainSceneParts& parts);

// The advert pass's window on the popup canvas and its button on the map screen's overlay
// (main_scene_ad_pass_views.cpp).
void AddAdPassViews(MainSceneParts& parts);
// The in-app offers' templates (icons and popups, made by the offer manager at start-up) and,
// where the home view has no scrolling left column, a column of the map screen's overlay below
// the vault's button for the icons (main_scene_iap_offer_views.cpp). After AddIAPOffers.
void AddIAPOfferViews(MainSceneParts& parts);

// The star pass: its record's data handler, the handler, the data asset and its remote
// configuration.
void AddStarPass(MainSceneParts& parts);
// The bonus bank: its handler with the shipped data asset, its remote configuration with its
// default value, its popup and give-up confirmation on the popup canvas and its button on the
// map screen (main_scene_bonus_bank.cpp).
void AddBonusBank(MainSceneParts& parts);
// The out-of-energy and gem-shortage offers, each with its remote configuration and its shipped
// default value: the super charge's handler with its two store products and its two popups
// (main_scene_super_charge_offer.cpp), the diamond dash's handler with its two gem packs and its
// popup (main_scene_diamond_dash_offer.cpp), on the popup canvas.
void AddSuperChargeOffer(MainSceneParts& parts);
void AddDiamondDashOffer(MainSceneParts& parts);
// The daily reward: its manager with the data asset, its remote configuration with the shipped
// default value, and the calendar popup on the popup canvas (main_scene_daily_reward.cpp).
void AddDailyReward(MainSceneParts& parts);
// The advert pass: its manager with the data asset and, on the same object, its runtime
// configuration from the SDK's experiment (main_scene_ad_pass.cpp).
void AddAdPass(MainSceneParts& parts);
// The in-app offers: the manager with its bundle loader and timers on its object, which makes
// each loaded offer's popup on the popup canvas and its icon in the home screen's left column,
// and its remote configuration with the shipped default value (main_scene_iap_offer.cpp).
void AddIAPOffers(MainSceneParts& parts);
// The area completion popup on the popup canvas and the meta camera's size by area on the map
// camera (main_scene_completion.cpp); called by AddMeta.
void AddCompletion(MainSceneParts& parts, Engine::Camera* camera);
// The daily task popup with its rows and the daily-task premium offer on the popup canvas, and
// the tasks' icon in the home screen's left column (main_scene_daily_tasks_views.cpp).
void AddDailyTaskViews(MainSceneParts& parts);
// The level content: the content handler with the shipped level texts and content-source
// payloads, the content-source parser, the level manager and, on the popup canvas, the level
// complete popup (main_scene_content_services.cpp).
void AddContentServices(MainSceneParts& parts);
// The serve's share of the live events not built yet; after the built features, which hear a
// serve first.
void AddEventServeExtras(MainSceneParts& parts);
// The cameras' holder (the one main camera is the board's and the map screen's) and the
// board camera's fit, bounded by the home screen's top bar and board bar.
void AddBoardCamera(MainSceneParts& parts, Engine::Camera* camera, Engine::GameObject* homeScreen);
// The merge-board root: the board's visit manager, its working cells, the item registry and
// servable items, the grid, the item factory, the item animations and the drop rules
// (board_root_prefab.cpp); the orders land with their own subsystem.
Engine::GameObject* BuildBoardRoot();

// The collection (main_scene_collection.cpp): the manager (saved as "CollectionManager") with
// the shipped albums, its pack drawer with the shipped packs (both checked at load), and the
// collection's analytics; and its data-asset classes with the pack counts' reward handler
// class, registered before the reward store is built.
void AddCollection(MainSceneParts& parts);
void RegisterCollectionTypes();

// The rave reviews: the handler with the shipped data asset, its analytics events, its entry in
// the SDK's running events and its remote configuration with the shipped default value
// (main_scene_rave_reviews.cpp); and their views: the round popup and the flying smileys'
// overlay on the popup canvas and the button on the merge-board bar
// (main_scene_rave_reviews_views.cpp).
void AddRaveReviews(MainSceneParts& parts);
// Merge mania's handler, record and configuration.
void AddMergeMania(MainSceneParts& parts);
// Pool party's manager, record, configuration with the shipped default value, and its entry in
// the SDK's running events and race snapshot (main_scene_pool_party.cpp).
void AddPoolParty(MainSceneParts& parts);
// Wave rush's handler, state, data asset with its race tables read from their CSV texts,
// configuration with the shipped default value, and its entry in the SDK's running events and
// snapshot (main_scene_wave_rush.cpp).
void AddWaveRush(MainSceneParts& parts);
// Hot plate's manager, record, shared-tracker bridge and configuration with the shipped default
// value (main_scene_hot_plate.cpp); its faces: the plates screen with its popups on the popup
// canvas, the home button, and what the manager reaches them through
// (main_scene_hot_plate_views.cpp).
void AddHotPlate(MainSceneParts& parts);
void AddHotPlateViews(MainSceneParts& parts);
// Dog rescue's handler, record, configuration and token flights (main_scene_dog_rescue.cpp); its
// faces: the popups on the popup canvas, the map icon, what they read of the handler and its
// tutorial (main_scene_dog_rescue_views.cpp), and its bar at the front of each board's order
// strip.
void AddDogRescue(MainSceneParts& parts);
void AddDogRescueViews(MainSceneParts& parts);
void AddDogRescueBar(GameOrderView& strip);
// The food truck race's handler, record, bot profiles, entry in the SDK's running events and
// remote configuration with the shipped default value (main_scene_food_truck.cpp).
void AddFoodTruck(MainSceneParts& parts);
// The treasure hunt's handler, record and remote configuration with the shipped default value
// (main_scene_treasure_hunt.cpp); its faces: the home button, the popup and the end view, made
// when the scene starts and driven by the handler (main_scene_treasure_hunt_views.cpp).
void AddTreasureHunt(MainSceneParts& parts);
void AddTreasureHuntViews(MainSceneParts& parts);
// Balloon rise's manager, record, entry in the SDK's running events and remote configuration
// with the shipped default value (main_scene_balloon_rise.cpp).
void AddBalloonRise(MainSceneParts& parts);
// The tile breaker's data asset types and its hammer handler's class, before the reward store
// is built (main_scene_tile_breaker.cpp).
void RegisterTileBreakerTypes();
// The tile breaker's manager, record, analytics bridge and remote configuration with the
// shipped default value (main_scene_tile_breaker.cpp).
void AddTileBreaker(MainSceneParts& parts);
// Its icons, screen and popups (main_scene_tile_breaker_views.cpp).
void AddTileBreakerViews(MainSceneParts& parts);
// What the SDK-driven features (puzzle master, the leaderboard) ask before they apply the SDK's
// messages: whether the game manager has initialised every manager (main_scene_sdk_features.cpp).
void AddSdkFeatureGate(MainSceneParts& parts);
// The leaderboard's manager, its scene bridge, its entry in the SDK's running events and the
// order cards' "+score" (main_scene_leaderboard.cpp); its screen, popups and buttons
// (main_scene_leaderboard_views.cpp).
void AddLeaderboard(MainSceneParts& parts);
void AddLeaderboardViews(MainSceneParts& parts);
// Puzzle master's manager, its entry in the SDK's running events and its analytics event
// (main_scene_puzzle_master.cpp); its faces: the goals popup with its explanation on the popup
// canvas, the map's button and the board's (main_scene_puzzle_master_views.cpp).
void AddPuzzleMaster(MainSceneParts& parts);
void AddPuzzleMasterViews(MainSceneParts& parts);
// The dice roll's manager, its record and the record's writer, its data asset, its entry in the
// SDK's running events and snapshot and its remote configuration with the shipped default value
// (main_scene_dice_roll.cpp).
void AddDiceRoll(MainSceneParts& parts);
// The slot machine's manager, record, analytics and snapshot sources, and remote configuration
// with the shipped default value (main_scene_slot_machine.cpp).
void AddSlotMachine(MainSceneParts& parts);
void AddRaveReviewViews(MainSceneParts& parts);

// The star pass's faces (main_scene_star_pass_views.cpp): the window, its purchase offer and
// the two end popups on the popup canvas, the map's button in the home overlay's left column
// and the board's on the merge-board bar.
void AddStarPassViews(MainSceneParts& parts);
// Merge mania's faces: the maker of its bar and popups (made when the event loads), what they
// read of the handler, and its tutorial (main_scene_merge_mania_views.cpp).
void AddMergeManiaViews(MainSceneParts& parts);
// Pool party's faces: the maker of its map button, race screen and popups (made when the
// scene starts), what they read of the manager, and its tutorial
// (main_scene_pool_party_views.cpp).
void AddPoolPartyViews(MainSceneParts& parts);
// Pool party's part of the board: its order card and the board icon.
void AddPoolPartyToBoard(Engine::GameObject& root);
// Pool party's milestone order handler among the board's order handlers (main_scene_pool_party.cpp).
void AddPoolPartyOrders(Engine::GameObject& root, OrderSystem::GameOrderHandler& orders);
// Wave rush's race order handler among the board's order handlers (main_scene_wave_rush.cpp).
void AddWaveRushOrders(Engine::GameObject& root, OrderSystem::GameOrderHandler& orders);
// Wave rush's faces: the maker of its map button, race screen and popups (made when the scene
// starts), the player's picture they show, and tutorials 43 and 47
// (main_scene_wave_rush_views.cpp).
void AddWaveRushViews(MainSceneParts& parts);
// Wave rush's part of the board: its race order's card.
void AddWaveRushToBoard(Engine::GameObject& root);
// The tile breaker's part of the board: its icon, where earned hammers land.
void AddTileBreakerToBoard(Engine::GameObject& root);
// The food truck race's faces: the maker of its popups, map button and board widget (made when
// the event initialises), what they read of the manager, and tutorial 23
// (main_scene_food_truck_views.cpp).
void AddFoodTruckViews(MainSceneParts& parts);
// Balloon rise's faces: its milestone road popup and information popup on the popup canvas, the
// map's button and the board's widget (placed with the scene), what they read of the manager,
// and tutorial 24 (main_scene_balloon_rise_views.cpp).
void AddBalloonRiseViews(MainSceneParts& parts);
// The slot machine's faces: its machine screen, road, announcement, end-confirm and information
// popups on the popup canvas, the map's button and the board's widget, placed with the scene
// (main_scene_slot_machine_views.cpp).
void AddSlotMachineViews(MainSceneParts& parts);
// The dice roll's faces: the maker of its board screen and map button (made inside each run's
// interface) and of the merge board's widget (made when the board first shows it)
// (main_scene_dice_roll_views.cpp).
void AddDiceRollViews(MainSceneParts& parts);

// The collection's screens, album page, focus view, set-complete popup, information pager and
// pack opening view on the popup canvas, and its two tutorials, which point at the pack and at
// the bottom bar's collection button (main_scene_collection_views.cpp).
void AddCollectionViews(MainSceneParts& parts);
// The chat hooks of the tutorial overlay AddFeatureViews placed (none before it).
FtueTutorialBuilder::ChatHooks TutorialChatHooks();

// The tutorials from the board to the first paid task: the board bar's to-do button, the map's
// tasks button and the to-do list's pay button (main_scene_meta_tutorials.cpp); after AddMeta,
// which builds the list.
void AddMetaTutorials(MainSceneParts& parts);

}  // namespace MainSceneContent

}  // namespace Orvyn::CoreGame
