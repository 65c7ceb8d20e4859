#include <string>

#include "board/grid/board_item_data_handler.h"
#include "board/grid/board_prefabs.h"
#include "board/grid/item_handler.h"
#include "board/grid/item_templates.h"
#include "board/grid/items_factory.h"
#include "board/grid/servable_item_handler.h"
#include "board/grid/sprite_handler.h"
#include "board/items/data/all_sprite_data_so.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "gameflow/boot/main_scene_content.h"
#include "gameflow/game/core_game_play_manager.h"
#include "gameflow/game/game_manager.h"
#include "persistence/gameplay/board_data_handler.h"
#include "persistence/gameplay/starting_board_data_so.h"
#include "persistence/gifts/character_data_handler.h"
#include "persistence/gifts/item_id_replace_data_so.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

constexpr const char* kStartingBoardAsset = "gameplay/starting_board";

// Places the board on the screen until the board camera's fit lands: the grid is built in
// cells of one world unit and this scale and centre make the whole frame (columns + 1 by
// rows + 1 cells) fit the merge-board camera's view of 1080 × 1920 (10 units tall at
// orthographic size 5, so 5.625 wide) between the 180-pixel top bar and the 180-pixel board
// bar: 8 × 0.68 = 5.44 units wide and 10 × 0.68 = 6.8 of the 8.125 units between the bars.
// The later fit sizes the camera to the board instead and replaces this.
struct BoardPlacementUntilCameraFit {
    static constexpr float kScale = 0.68f;
    static constexpr float kCentreY = 0.0f;

    static void Apply(Engine::Transform* board) {
        board->SetLocalScale({kScale, kScale, 1.0f});
        board->SetLocalPosition({0.0f, kCentreY, 0.0f});
    }
};

template <class T>
Engine::Ref<T> LoadOrLog(const char* address, const char* what) {
    Engine::Ref<T> asset = Engine::DataAssets::Load<T>(address);
    if (!asset) Engine::Log::Error("GameScenes: no " + std::string(what) + " at \"" + address + "\"");
    return asset;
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
}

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
    root->AddComponent<ItemHandler>();
    root->AddComponent<ServableItemHandler>();

    // The grid and the factory's items share one placed parent, so the items stand on their cells.
    Engine::GameObject* placed = Engine::GameObject::Create("Board", root->transform());
    BoardPlacementUntilCameraFit::Apply(placed->transform());
    BoardPrefabs::BuildMainBoard(placed->transform());
    auto* factory = Engine::GameObject::Create("ItemsFactory", placed->transform())->AddComponent<ItemsFactory>();
    ItemTemplates::Fill(*factory);
    Engine::DataAssets::Register<Persistence::ItemIdReplaceDataSO>();
    factory->_itemIdReplaceDataSO = LoadOrLog<Persistence::ItemIdReplaceDataSO>(
        Persistence::CharacterDataHandler::DefaultReplacementsAddress, "retired-id table");
    return root;
}

}  // namespace Orvyn::CoreGame::MainSceneContent
