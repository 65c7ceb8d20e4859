#include <string>

#include "board/animation/board_animation_prefabs.h"
#include "board/camera/core_game_camera_helper.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_prefabs.h"
#include "board/grid/item_handler.h"
#include "board/grid/item_templates.h"
#include "board/grid/items_factory.h"
#include "board/grid/servable_item_handler.h"
#include "board/grid/sprite_handler.h"
#include "board/guidance/gift_view_prefabs.h"
#include "board/guidance/info_bar_prefabs.h"
#include "board/guidance/merge_hint_prefabs.h"
#include "board/guidance/nudge_prefab.h"
#include "board/input/board_action_relays.h"
#include "board/input/board_input_prefabs.h"
#include "board/input/board_layers.h"
#include "board/input/rule_manager.h"
#include "board/items/data/all_sprite_data_so.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/category_data_so.h"
#include "board/items/data/collectable_item_config.h"
#include "content/orders/customers/customer_data_so.h"
#include "content/orders/game_order_handler.h"
#include "content/orders/long_order/long_order_handler.h"
#include "content/orders/normal_order_handler.h"
#include "content/orders/views/game_order_view.h"
#include "content/orders/views/order_strip_prefabs.h"
#include "content/orders/views/special_order_card_prefabs.h"
#include "content/orders/welcome_back/welcome_back_day_order_handler.h"
#include "content/orders/welcome_back/welcome_back_session_order_handler.h"
#include "economy/storage/storage_iap_pack_config.h"
#include "economy/storage/storage_prefabs.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/json/json_engine_profile.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/game/game_manager.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/top_view.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/gifts/item_id_replace_data_so.h"
#include "scenes/main_scene_content.h"
#include "ui/helpers/camera_ref_holder.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kStartingBoardAsset = "gameplay/starting_board";

template <class T>
Engine::Ref<T> LoadOrLog(const char* address, const char* what) {
    Engine::Ref<T> asset = Engine::DataAssets::Load<T>(address);
    if (!asset) Engine::Log::Error("GameScenes: no " + std::string(what) + " at \"" + address + "\"");
    return asset;
}

// The info bar's canvas stands in the board's world, so the camera fit can set it on the
// frame's upper edge and count its height in cells: one cell is this many canvas units.
constexpr float kInfoBarUnitsPerCell = CoreGameCameraHelper::kCellCanvasUnits;
constexpr Engine::Vector2 kInfoBarPanelSize{1080.0f, 300.0f};
// Above the frame and the tiles, below the items, so a dragged item passes over the bar.
constexpr int kInfoBarSortingOrder = ItemTemplates::kItemSortingOrder - 5;

// The panel that holds the info bar: a world-space canvas of its own, with its own raycaster
// for the bar's buttons.
Engine::Canvas* BuildInfoBarPanel(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>("InfoBarCanvas", parent);
    auto* panel = static_cast<Engine::RectTransform*>(object->transform());
    panel->SetSizeDelta(kInfoBarPanelSize);
    panel->SetPivot({0.5f, 0.0f});
    const float scale = 1.0f / kInfoBarUnitsPerCell;
    panel->SetLocalScale({scale, scale, scale});
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(kInfoBarSortingOrder);
    object->AddComponent<Engine::GraphicRaycaster>();
    InfoBarPrefabs::Build(object->transform());
    return canvas;
}

// The collectable assets of a currency's chain, in level order.
std::vector<Engine::Ref<CollectableItemDataSO>> CollectablesOf(const char* chainAddress) {
    std::vector<Engine::Ref<CollectableItemDataSO>> assets;
    if (auto chain = LoadOrLog<CategoryDataSO>(chainAddress, "collectable chain"))
        for (const auto& item : chain->ItemDatas())
            if (auto* collectable = dynamic_cast<CollectableItemDataSO*>(item.get())) assets.emplace_back(collectable);
    return assets;
}

// The strip of the level's customers above the board, the board's flight of served items
// into its cards, and the customers' figures.
void AddOrderStrip(Engine::GameObject* root, Engine::Transform* flyingLayer, Engine::Transform* infoBar) {
    CustomerDataSO::Register();
    auto* customers = root->AddComponent<CustomerDataHandler>();
    customers->customerDataSO = LoadOrLog<CustomerDataSO>(CustomerDataSO::kAddress, "customer asset");
    GameOrderView* strip = OrderStripPrefabs::Build(root->transform(), Engine::Camera::main());
    SpecialOrderCardPrefabs::AddToStrip(*strip);
    AddDogRescueBar(*strip);
    // The strip comes to rest on the info bar's upper edge once the camera has been fitted.
    Engine::GameObject* top = Engine::GameObject::CreateWith<Engine::RectTransform>("InfoTopPoint", infoBar);
    auto* topRect = static_cast<Engine::RectTransform*>(top->transform());
    topRect->SetAnchorMin({0.5f, 1.0f});
    topRect->SetAnchorMax({0.5f, 1.0f});
    topRect->SetAnchoredPosition({0, 0});
    strip->_infoTopPoint = top->transform();
    OrderStripPrefabs::BuildServeFlight(root->transform(), flyingLayer);
}

}  // namespace

void AddBoardServices(MainSceneParts& parts) {
    RegisterBoardItemDataAssets();
    // The catalogue is a service of the whole scene: the gift queue checks its ids against it
    // when the saved data loads, long before any board opens.
    auto* catalogue = Service<BoardItemDataHandler>(parts.services, "BoardItemDataHandler");
    if (auto items = LoadOrLog<BoardItemsDataSO>(kCoreBoardItemsDataAddress, "item catalogue"))
        catalogue->boardItemsDataSOs.push_back(items);
    auto* sprites = Service<SpriteHandler>(parts.services, "SpriteHandler");
    if (auto table = LoadOrLog<AllSpriteDataSO>(kCoreSpriteDataAddress, "item sprite catalogue"))
        sprites->_allItemSpriteDataSO.push_back(table);
    // The game has no coin or energy piles; its default is the quantities the assets ship with.
    auto* collectables = Service<CollectableItemConfig>(parts.services, "CollectableItemConfig");
    collectables->gemsItemDataSOs = CollectablesOf("board/chains/gem");
    collectables->xpItemDataSOs = CollectablesOf("board/chains/xp_point");
    collectables->defaultConfigString = Engine::EngineJson::ToJson(collectables->AuthoredData());
    // Handed its remote value at start-up with the other configurations; the storage reads it
    // whenever the board is set up.
    Service<StorageSystem::StorageIapIAPPackConfig>(parts.services, "StorageIapIAPPackConfig");
}

void AddBoardCamera(MainSceneParts& parts, Engine::Camera* camera, Engine::GameObject* homeScreen) {
    // One camera draws the map screen and the board: the map screen is drawn on overlay
    // canvases only, which no camera size moves, so a second camera would only draw nothing.
    auto* cameras = Service<UI::CameraRefHolder>(parts.services, "CameraRefHolder");
    cameras->_gameplayCamera = camera;
    cameras->_metaCamera = camera;
    auto* fit = Service<CoreGameCameraHelper>(parts.services, "CoreGameCameraHelper");
    fit->myCam = camera;
    // The order strip bounds the board from above once the board is open; the top bar is what a
    // board without a strip falls back to. Until the storage bar lands, the board bar bounds it below.
    if (homeScreen) {
        if (TopView* top = parts.topBar) fit->topBar = static_cast<Engine::RectTransform*>(top->transform());
        if (GameplayView* bottom = parts.boardBar)
            fit->bottomBar = static_cast<Engine::RectTransform*>(bottom->transform());
    }
    if (!fit->topBar || !fit->bottomBar)
        Engine::Log::Warning(
            "GameScenes: the home screen has no top bar or board bar; the board keeps a fixed band free");
    // Touches on the board go to the movers' touch area only: were items or cells seen here, a
    // press on an item would go to the item and never reach the mover.
    if (camera) {
        BoardLayers::Register();
        auto* raycaster = camera->gameObject()->GetComponent<Engine::Physics2DRaycaster>();
        if (!raycaster) raycaster = camera->gameObject()->AddComponent<Engine::Physics2DRaycaster>();
        raycaster->SetEventMask(BoardLayers::BoardInputMask());
    }
}

namespace {

// The board's notices (no free cell, full storage, a recharging source, a bubble the storage
// refuses) rise from where the player tapped, slowly enough to be read.
void BuildBoardToasts(Engine::Transform* parent) {
    auto* toasts =
        Engine::GameObject::Create("ToastMessageAnimation", parent)->AddComponent<UI::ToastMessageAnimation>();
    toasts->_speed = 1.0f / kBoardToastSeconds;
    // Fully there for most of the rise, then gone over the last quarter.
    toasts->_alphaCurve = Engine::AnimationCurve({{0, 1}, {0.75f, 1}, {1, 0}});
    toasts->UseToastSprites();
}

}  // namespace

Engine::GameObject* BuildBoardRoot() {
    Engine::GameObject* root = Engine::GameObject::Create("CoreGamePlay");
    auto* board = root->AddComponent<CoreGamePlayManager>();
    board->CoreGameId = KestrunFramework::ComponentId(GameManager::CORE_ID);
    auto* cells = root->AddComponent<Persistence::BoardDataHandler>();
    Engine::DataAssets::Register<Persistence::StartingBoardDataSO>();
    if (auto boards = Engine::DataAssets::Load<Persistence::StartingBoardDataSO>(kStartingBoardAsset))
        cells->SetEditorBoards(*boards);
    else
        Engine::Log::Warning("GameScenes: no starting board at \"" + std::string(kStartingBoardAsset) + "\"");
    ConfigureBubbles(*root->AddComponent<ItemHandler>());
    root->AddComponent<ServableItemHandler>();
    // Every order of the level at once, then the welcome-back and long orders. The day
    // handler comes before the session handler, so a running day batch holds the session
    // batch back in the same board session.
    auto* orders = root->AddComponent<OrderSystem::GameOrderHandler>();
    orders->_orderHandlers.emplace_back(root->AddComponent<OrderSystem::NormalOrderHandler>());
    OrderSystem::WelcomeBackOrderDataSO::RegisterType();
    const auto welcomeBack = LoadOrLog<OrderSystem::WelcomeBackOrderDataSO>(
        OrderSystem::WelcomeBackOrderDataSO::kAddress, "welcome-back order tuning");
    auto* day = root->AddComponent<OrderSystem::WelcomeBackDayOrderHandler>();
    day->orderDataSO = welcomeBack;
    auto* session = root->AddComponent<OrderSystem::WelcomeBackSessionOrderHandler>();
    session->orderDataSO = welcomeBack;
    orders->_orderHandlers.emplace_back(day);
    orders->_orderHandlers.emplace_back(session);
    orders->_orderHandlers.emplace_back(root->AddComponent<OrderSystem::LongOrderHandler>());
    // Pool party's milestone order, while the player races.
    AddPoolPartyOrders(*root, *orders);
    // Wave rush's race order, while a race runs.
    AddWaveRushOrders(*root, *orders);

    // The grid and the factory's items share one placed parent, so the items stand on their cells.
    // The camera fit sizes the view to the grid's cells of one world unit and then places the
    // grid, so the parent stays unscaled.
    Engine::GameObject* placed = Engine::GameObject::Create("Board", root->transform());
    BoardManager* grid = BoardPrefabs::BuildMainBoard(placed->transform());
    auto* factory = Engine::GameObject::Create("ItemsFactory", placed->transform())->AddComponent<ItemsFactory>();
    ItemTemplates::Fill(*factory);
    Engine::DataAssets::Register<Persistence::ItemIdReplaceDataSO>();
    factory->_itemIdReplaceDataSO = LoadOrLog<Persistence::ItemIdReplaceDataSO>(
        Persistence::CharacterDataHandler::DefaultReplacementsAddress, "retired-id table");
    // Under the same parent as the items, so a flying item keeps its size and place when it
    // changes layer. The board is built behind the curtain: the animations only run for moves
    // made on it, never for the load, so nothing waits on them.
    BoardAnimationPrefabs::Build(placed->transform());
    root->AddComponent<RuleManager>();
    // After the item registry, so a merge's bubble check comes before the merge task, as the
    // bubble roll's log line always has.
    root->AddComponent<BoardActionRelays>();
    BuildBoardToasts(placed->transform());
    MergeHintPrefabs::Build(root->transform());
    // The movers are woken by the board session after the factory (CoreGamePlayManager).
    if (grid) {
        const BoardInputPrefabs::Parts input =
            BoardInputPrefabs::Build(*grid, placed->transform(), factory->transform());
        StorageSystem::StoragePrefabs::Build(root->transform(), Engine::Camera::main(), input.mover,
                                             input.mover ? input.mover->parentTransform.get() : nullptr);
        Engine::Canvas* infoBar = BuildInfoBarPanel(root->transform());
        grid->infoBarParentPanel = static_cast<Engine::RectTransform*>(infoBar->transform());
        board->_canvas.push_back(infoBar);
        AddOrderStrip(root, placed->transform(), infoBar->transform());
        AddPoolPartyToBoard(*root);
        AddWaveRushToBoard(*root);
        AddTileBreakerToBoard(*root);
    }
    NudgePrefab::Build(root->transform());
    // Over the board and its bars, under the popups and the reward flights: the board bar has
    // room for the gift stack beside the board.
    GiftViewPrefabs::BuildCharacterGiftView(root->transform(), kPopupCanvasOrder - 1);
    GiftViewPrefabs::BuildRewardSelectionView(root->transform(), kPopupCanvasOrder + 1);
    return root;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
