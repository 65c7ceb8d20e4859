// The discovery book and the item popups of the shipped game, used with a finger: items
// loaded or made on the merge board are recorded in the saved discovery file, the book opened
// from the home screen pays each gift box once, the first copy of a generator greets the
// player with the new-source popup, and the info bar's info button opens the item's chain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/grid/board_item_data_handler.h"
#include "board/guidance/discovery_handler.h"
#include "board/guidance/discovery_prefabs.h"
#include "board/guidance/discovery_view.h"
#include "board/guidance/info_popup.h"
#include "board/guidance/new_discoverd_source_popup.h"
#include "support/shipped_game/board_walk.h"
#include "contracts/neighbours/economy_services.h"
#include "economy/flash_sale/flash_sale_handler.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"
#include "gameflow/home/home_view.h"
#include "gameflow/tutorial_visuals/tutorial_target_finders.h"
#include "persistence/rewards/reward_data_manager.h"

using namespace BoardWalk;
using Orvyn::CoreGame::DiscoveryItemView;
using Orvyn::CoreGame::DiscoveryView;
using Orvyn::CoreGame::InfoPopup;
using Orvyn::CoreGame::NewDiscoverdSourcePopup;

namespace {

// A flash sale the test opens and ends; it records what it sold.
class ScriptedFlashSale : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::CoreGame::IFlashSaleHandler {
public:
    std::string offeredId;
    Orvyn::Foundation::RewardData price;
    std::vector<std::string> sold;
    void Init() override {}
    bool IsItemAvailableInSale(const std::string& itemId) const override {
        return !offeredId.empty() && itemId == offeredId;
    }
    std::optional<Orvyn::Foundation::RewardData> GetItemSalePrice(const std::string& itemId) const override {
        if (!IsItemAvailableInSale(itemId)) return std::nullopt;
        return price;
    }
    void PurchaseItem(const std::string& itemId) override { sold.push_back(itemId); }
};

struct Seed {
    std::int32_t row;
    std::int32_t column;
    const char* itemId;
    ItemType type;
};

class DiscoverySceneTest : public BoardWalkTest {
protected:
    static constexpr int kDragSteps = 8;

    static void SaveBoard(const std::vector<Seed>& seeds) {
        nlohmann::json cells = nlohmann::json::object();
        for (const Seed& seed : seeds)
            cells[std::to_string(seed.row * 10 + seed.column)] = {
                {"itemType", static_cast<int>(seed.type)}, {"data", nlohmann::json{{"itemId", seed.itemId}}.dump()}};
        SaveLevelAndBoard(2, cells);
        SavePurse();
    }
    // The category's masks in the saved discovery file; {-1, -1} without a record.
    static std::pair<long, long> SavedMasks(const std::string& categoryId) {
        const auto record = ReadGameData("DiscoveryHandler");
        if (!record || !record->contains("discoveryCategoryPlayerDatas")) return {-1, -1};
        const nlohmann::json& categories = (*record)["discoveryCategoryPlayerDatas"];
        if (!categories.contains(categoryId)) return {-1, -1};
        return {categories[categoryId]["dI"].get<long>(), categories[categoryId]["cI"].get<long>()};
    }
    Orvyn::CoreGame::HomeView* Home() const { return game->FindOne<Orvyn::CoreGame::HomeView>(); }
    bool DotOn() const {
        Engine::GameObject* dot = Home()->_discoveryNotificationDot.get();
        return dot && dot->activeInHierarchy();
    }
    DiscoveryView* Book() const { return game->FindOne<DiscoveryView>(); }
    DiscoveryItemView* Tile(const std::string& itemId) const {
        for (DiscoveryItemView* tile : Book()->GetComponentsInChildren<DiscoveryItemView>(true))
            if (tile->ItemID() == itemId) return tile;
        return nullptr;
    }

    Engine::Vector2 ScreenOf(std::int32_t row, std::int32_t column) const {
        const Engine::Vector3 at =
            Engine::Camera::main()->WorldToScreenPoint(Board()->GetSellByRowAndColumn(row, column)->WorldPosition());
        return {at.x, at.y};
    }
    void TapCell(std::int32_t row, std::int32_t column) {
        Engine::InputInjector::Tap(ScreenOf(row, column));
        Engine::Step(kDt);
        Engine::Step(kDt);
    }
    void DragCell(std::int32_t fromRow, std::int32_t fromColumn, std::int32_t toRow, std::int32_t toColumn) {
        const Engine::Vector2 from = ScreenOf(fromRow, fromColumn);
        const Engine::Vector2 to = ScreenOf(toRow, toColumn);
        Engine::InputInjector::PointerDown(from);
        Engine::Step(kDt);
        for (int step = 1; step <= kDragSteps; ++step) {
            Engine::InputInjector::PointerMove(from + (to - from) * (static_cast<float>(step) / kDragSteps));
            Engine::Step(kDt);
        }
        Engine::InputInjector::PointerUp(to);
        Engine::Step(kDt);
        Seconds(1);
    }
};

// Items 0 and 2 of the pizza page on the saved board: discovered when the board loads them,
// the book's gift box of item 0 pays once however often it is tapped, and the saved masks
// are dI 5, cI 1. The home dot stays while item 2's gift waits and goes once it is opened.
TEST_F(DiscoverySceneTest, TheBookRecordsWhatTheBoardShowedAndPaysEachGiftOnce) {
    SaveBoard({{1, 3, "1_Pizza", ItemType::Simple}, {1, 4, "3_Pizza", ItemType::Simple}});
    BootToTheMap();
    EXPECT_FALSE(DotOn()) << "nothing was discovered yet";
    OpenTheBoard();
    EXPECT_EQ(SavedMasks("Pizza"), std::make_pair(5L, 0L));
    EXPECT_EQ(SavedMasks("Honey"), std::make_pair(0L, 0L)) << "every page of the book has a record";
    LeaveTheBoard();
    EXPECT_TRUE(DotOn());

    Click(ButtonUnder(Home(), "DiscoveryButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Book()->gameObject()->activeInHierarchy()) << "the discovery button opened no book";
    ASSERT_NE(Tile("1_Pizza"), nullptr);
    ASSERT_NE(Tile("1_Pizza")->GiftboxButton(), nullptr) << "a discovered item shows no gift box";
    EXPECT_EQ(Tile("2_Pizza")->GiftboxButton(), nullptr) << "an undiscovered item shows a gift box";

    const long coins = Purse("Coin");
    // A second tap lands while the box still blasts.
    Click(Tile("1_Pizza")->GiftboxButton(), kDt);
    Click(Tile("1_Pizza")->GiftboxButton(), kDt);
    Seconds(1);
    EXPECT_FALSE(Tile("1_Pizza")->Giftbox()->gameObject()->activeSelf()) << "the opened box stays";
    EXPECT_EQ(Purse("Coin"), coins + 5) << "the gift paid other than once";
    EXPECT_EQ(StoredValue("Coin"), coins + 5);
    EXPECT_EQ(SavedMasks("Pizza"), std::make_pair(5L, 1L));
    EXPECT_TRUE(Tile("1_Pizza")->IsItemUnlocked());

    Click(ButtonUnder(Book(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(Book()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(DotOn()) << "item 2's gift still waits";

    Click(ButtonUnder(Home(), "DiscoveryButton"), kDt);
    Seconds(1);
    Click(Tile("3_Pizza")->GiftboxButton(), kDt);
    Seconds(1);
    EXPECT_EQ(SavedMasks("Pizza"), std::make_pair(5L, 5L));
    Click(ButtonUnder(Book(), "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(DotOn()) << "the last gift was opened";

    // A new start reads the record back: collected tiles show their items once the book opens
    // (the scene builds it then).
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    Seconds(2);
    EXPECT_FALSE(DotOn());
    Click(ButtonUnder(Home(), "DiscoveryButton"), kDt);
    Seconds(1);
    ASSERT_NE(Book(), nullptr);
    EXPECT_TRUE(Tile("3_Pizza")->IsItemUnlocked());
}

// A claimed tile shows its item's own name and picture, a generator's as a chain item's, and
// no claim misses its sprite.
TEST_F(DiscoverySceneTest, AClaimedTileShowsItsItemsNameAndPicture) {
    SaveBoard({{1, 3, "1_FoodTruck", ItemType::Source}, {1, 4, "1_Pizza", ItemType::Simple}});
    Engine::LogCapture log;
    BootToTheMap();
    OpenTheBoard();
    LeaveTheBoard();
    Click(ButtonUnder(Home(), "DiscoveryButton"), kDt);
    Seconds(1);
    ASSERT_TRUE(Book()->gameObject()->activeInHierarchy());
    const std::vector<std::pair<std::string, std::string>> claims{{"1_FoodTruck", "Pizza Cart"},
                                                                  {"1_Pizza", "Pizza Slice"}};
    for (const auto& [itemId, name] : claims) {
        SCOPED_TRACE(itemId);
        DiscoveryItemView* tile = Tile(itemId);
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(tile->GiftboxButton(), nullptr);
        Click(tile->GiftboxButton(), kDt);
        Seconds(1);
        ASSERT_TRUE(tile->IsItemUnlocked());
        EXPECT_TRUE(tile->_itemNameText->gameObject()->activeInHierarchy());
        EXPECT_EQ(tile->_itemNameText->text(), name);
        ASSERT_TRUE(tile->_itemImage->gameObject()->activeInHierarchy());
        EXPECT_EQ(tile->_itemImage->sprite(), Engine::Sprites::Get("items/" + itemId).get());
    }
    EXPECT_FALSE(log.Contains("SpriteHandler: no sprite")) << "a claim showed a stand-in picture";
}

// Two merges each make a second-level truck: the first opens the new-source popup, which
// greets the truck and marks what it makes that the first level did not; the second does not.
TEST_F(DiscoverySceneTest, TheFirstCopyOfAGeneratorOpensTheNewSourcePopupOnce) {
    SaveBoard({{1, 3, "1_FoodTruck", ItemType::Source},
               {1, 4, "1_FoodTruck", ItemType::Source},
               {2, 3, "1_FoodTruck", ItemType::Source},
               {2, 4, "1_FoodTruck", ItemType::Source}});
    BootToTheMap();
    OpenTheBoard();
    auto* popup = game->FindOne<NewDiscoverdSourcePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "generators loaded from the save are not new";

    DragCell(1, 3, 1, 4);
    ASSERT_EQ(IdAt(1, 4), "2_FoodTruck") << "the trucks did not merge";
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "the new truck opened no popup";
    EXPECT_EQ(popup->ShownSourceId(), "2_FoodTruck");
    EXPECT_EQ(popup->_discoverdSourceNameText->text(), "Pizza Van");
    EXPECT_EQ(SavedMasks("Food Truck").first, 3L);

    // What lists the drawn objects lists the popup's button as one, with its own place and
    // size, its label inside it.
    Seconds(1);
    const Engine::DrawList frame = Engine::DrawListBuilder::Build();
    const Engine::DrawCommand* button = frame.Find(Orvyn::CoreGame::DiscoveryPrefabs::kContinueButton);
    ASSERT_NE(button, nullptr) << "the Continue button is not drawn as a button";
    EXPECT_GT(button->rect.width, 100.0f);
    EXPECT_GT(button->rect.height, 20.0f);
    bool labelInside = false;
    for (const Engine::DrawCommand& command : frame.commands)
        labelInside = labelInside || (command.text == "Continue" && button->rect.Contains(command.rect.center()));
    EXPECT_TRUE(labelInside) << "the Continue label is not on its button";

    Click(ButtonUnder(popup, Orvyn::CoreGame::DiscoveryPrefabs::kContinueButton), kDt);
    Seconds(1);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());

    DragCell(2, 3, 2, 4);
    ASSERT_EQ(IdAt(2, 4), "2_FoodTruck");
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "the second truck greeted the player again";
}

// The info bar's info button opens the selected item's chain: its name, its levels (the
// undiscovered ones as question marks) and the trucks that make it; a truck's tile opens the
// truck's own chain with what it generates.
TEST_F(DiscoverySceneTest, TheInfoButtonOpensTheSelectedItemsChain) {
    SaveBoard({{1, 3, "1_Pizza", ItemType::Simple}, {1, 4, "3_Pizza", ItemType::Simple}});
    BootToTheMap();
    OpenTheBoard();
    TapCell(1, 3);
    auto* bar = game->FindOne<Orvyn::CoreGame::ItemInfoView>();
    Click(ButtonUnder(bar, "InfoButton"), kDt);
    Seconds(1);
    auto* popup = game->FindOne<InfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "the info button opened nothing";
    EXPECT_EQ(popup->_headerText->text(), "Pizza Slice");

    std::vector<std::string> chain;
    for (const auto& tile : popup->_itemInfoHolders)
        if (tile->gameObject()->activeSelf()) chain.push_back(tile->ItemId());
    EXPECT_EQ(chain, (std::vector<std::string>{"1_Pizza", "2_Pizza", "3_Pizza", "4_Pizza", "5_Pizza"}));
    const Engine::Sprite* question = popup->_questionMarkSprite.get();
    EXPECT_NE(popup->_itemInfoHolders[0]->_itemImage->sprite(), question);
    EXPECT_EQ(popup->_itemInfoHolders[1]->_itemImage->sprite(), question) << "an undiscovered level shows itself";
    EXPECT_NE(popup->_itemInfoHolders[2]->_itemImage->sprite(), question) << "a discovered level is hidden";
    EXPECT_EQ(popup->_squareImageTransform->parent(), popup->_itemInfoHolders[0]->transform());
    EXPECT_TRUE(popup->_obtainFromText->activeSelf());
    EXPECT_FALSE(popup->_generateByText->activeSelf());
    ASSERT_TRUE(popup->_obtainInfoHolders[0]->gameObject()->activeSelf());
    EXPECT_EQ(popup->_obtainInfoHolders[0]->ItemId(), "1_FoodTruck");

    TapOn(popup->_obtainInfoHolders[0].get(), kDt);
    Seconds(1);
    EXPECT_EQ(popup->_headerText->text(), "Pizza Cart");
    EXPECT_TRUE(popup->_generateByText->activeSelf());
    EXPECT_FALSE(popup->_obtainFromText->activeSelf());

    // The tutorial's finder points at the cart's first product tile, and its action opens that
    // product's chain as a tap does.
    auto* finder = MainRoot("HomeCanvas")->AddComponent<Orvyn::CoreGame::InfoPopupSlotFinderByIndex>();
    std::vector<Engine::Transform*> pointedAt;
    std::vector<Orvyn::CoreGame::TutorialAction> actions;
    const Engine::ScopedConnection pointing =
        finder->onAssignTransform.Connect([&](Engine::Transform* target) { pointedAt.push_back(target); });
    const Engine::ScopedConnection acting = finder->onAssignButtonClickActionAction.Connect(
        [&](Orvyn::CoreGame::TutorialAction a) { actions.push_back(std::move(a)); });
    const std::string productName = game->FindOne<Orvyn::CoreGame::BoardItemDataHandler>()
                                        ->GetBaseItemDataSO(popup->_obtainInfoHolders[0]->ItemId())
                                        ->itemName;
    finder->_index = 0;
    finder->SetOrderItemButton();
    ASSERT_EQ(pointedAt, std::vector<Engine::Transform*>{popup->_obtainInfoHolders[0]->transform()});
    ASSERT_EQ(actions.size(), 1u);
    actions[0]();
    Seconds(1);
    EXPECT_EQ(popup->_headerText->text(), productName) << "the finder's action opened no chain";

    Click(ButtonUnder(popup, "CloseButton"), kDt);
    Seconds(1);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

// The sale ends between the price shown on a chain tile and the tap on it: nothing is paid
// and the tile drops its offer. While the sale runs, the same tap pays once and buys.
TEST_F(DiscoverySceneTest, AFlashSaleThatEndedBeforeTheTapTakesNoMoney) {
    SaveBoard({{1, 3, "1_Pizza", ItemType::Simple}});
    BootToTheMap();
    OpenTheBoard();
    // The scripted sale stands in for the scene's own, which leaves the library.
    for (const auto& real : game->FindAll<Orvyn::CoreGame::DailyDeals::FlashSaleHandler>())
        if (real) game->DeCacheReference(real.get(), false);
    auto* sale = MainRoot("HomeCanvas")->AddComponent<ScriptedFlashSale>();
    sale->offeredId = "1_Pizza";
    sale->price = Orvyn::Foundation::RewardData{Orvyn::KestrunFramework::ComponentId("Coin"), 10};
    game->CacheReference(sale, false);

    TapCell(1, 3);
    Click(ButtonUnder(game->FindOne<Orvyn::CoreGame::ItemInfoView>(), "InfoButton"), kDt);
    Seconds(1);
    auto* popup = game->FindOne<InfoPopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    Orvyn::CoreGame::InfoHolder* tile = popup->_itemInfoHolders[0].get();
    ASSERT_EQ(tile->ItemId(), "1_Pizza");
    ASSERT_TRUE(tile->_flashSellGO->activeSelf()) << "the tile shows no offer";
    EXPECT_EQ(tile->_currencyBasedPurchaseButton->_costText->text(), "10");

    const long coins = Purse("Coin");
    sale->offeredId.clear();
    Click(tile->_currencyBasedPurchaseButton->_button.get(), kDt);
    Seconds(1);
    EXPECT_EQ(Purse("Coin"), coins) << "the ended sale took the price";
    EXPECT_TRUE(sale->sold.empty());
    EXPECT_FALSE(tile->_flashSellGO->activeSelf()) << "the tile still offers the ended sale";

    sale->offeredId = "1_Pizza";
    tile->CheckForFlashSaleAvalblity();
    ASSERT_TRUE(tile->_flashSellGO->activeSelf());
    Click(tile->_currencyBasedPurchaseButton->_button.get(), kDt);
    Seconds(1);
    EXPECT_EQ(Purse("Coin"), coins - 10) << "the running sale was not paid once";
    EXPECT_EQ(StoredValue("Coin"), coins - 10);
    EXPECT_EQ(sale->sold, std::vector<std::string>{"1_Pizza"});
}

}  // namespace
