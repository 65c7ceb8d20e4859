#include "board/guidance/discovery_prefabs.h"

#include <algorithm>
#include <string>

#include "board/guidance/discovery_handler.h"
#include "board/guidance/discovery_view.h"
#include "board/guidance/info_popup.h"
#include "board/guidance/new_discoverd_source_popup.h"
#include "board/items/data/board_item_data_assets.h"
#include "board/items/data/board_items_data_so.h"
#include "contracts/neighbours/home_neighbours.h"
#include "engine/assets/data_assets.h"
#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/late_view.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::DiscoveryPrefabs {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;
using UI::ViewCatalogue;

constexpr Vector2 kBookPanel{1000, 1640};
constexpr Vector2 kViewportSize{940, 1360};
constexpr float kPageWidth = 900;
constexpr float kPageHeader = 100;
// A step of 172 leaves 22 between tiles of 150. Five in a row take 4 * 172 + 150 = 838 and fit the
// page width of 900; a sixth would need 1010.
constexpr float kTile = 150;
constexpr float kTileStep = 172;
constexpr int kTilesPerRow = 5;
constexpr float kPageSpacing = 40;
// The popups get a fixed number of tiles, each matched to its row. Eight chain tiles at a step of
// 118 take 7 * 118 + 110 = 936 of the 960 available, so a higher count needs a smaller step or a
// wider row.
constexpr int kChainTiles = 8;
constexpr int kBottomTiles = 6;
constexpr int kContainTiles = 6;
constexpr const char* kLockedName = "???";

const LabelLook kLight{.colour = {1, 1, 1, 1}};

using UI::RectOf;

// The close button in a panel's top right corner.
template <class T>
void CloseButton(GameObject* panel, Vector2 panelSize, T* view, void (T::*onClick)()) {
    // Works from the panel's centre. For the 1000 by 1640 book panel the button lands at (440,
    // 760), and with its size of 90 it ends 15 short of the top and right edges.
    GameObject* close = Node("CloseButton", panel->transform(), {0.5f, 0.5f},
                             {panelSize.x / 2 - 60, panelSize.y / 2 - 60}, {90, 90});
    Paint(close, UI::Palette::kCloseRed);
    Label(Stretch("Label", close->transform()), "X", 44, {}, kLight);
    Clickable(close, view, onClick);
}

// May come back empty; the callers then fall back to showing ids.
Engine::Ref<BoardItemsDataSO> Catalogue() {
    return Engine::DataAssets::Load<BoardItemsDataSO>(kCoreBoardItemsDataAddress);
}

// The name a tile shows once its item is unlocked: the item's own, as the catalogue gives it.
std::string ItemName(const CategoryDataSO* chain, const std::string& itemId) {
    // The id is the fallback in three cases: no chain for the category, no such item in the chain,
    // or an item whose name is empty.
    Engine::Ref<BaseItemDataSO> item = chain ? chain->GetBaseItemDataSO(itemId) : Engine::Ref<BaseItemDataSO>();
    if (item && !item->itemName.empty()) return item->itemName;
    Engine::Log::Warning("DiscoveryPrefabs: the catalogue names no item " + itemId + "; its tile shows the id");
    return itemId;
}

// The tile is made in its locked state: the lock covers it, while the picture and the name exist
// but are switched off. The name text is filled in already, so unlocking needs no catalogue
// lookup.
DiscoveryItemView* BuildTile(Engine::Transform* page, const DiscoveryItemDataSO& entry, const std::string& itemName,
                             Vector2 position) {
    GameObject* tile = Node("Tile " + entry.itemId.stringId, page, {0.5f, 1}, position, {kTile, kTile});
    Paint(tile, UI::Palette::kTileSand);
    auto* view = tile->AddComponent<DiscoveryItemView>();
    view->_discoveryItemDataSO = entry;
    GameObject* item = Node("Item", tile->transform(), {0.5f, 0.5f}, {0, 12}, {110, 110});
    view->_itemImage = Paint(item, {1, 1, 1, 1});
    // The picture takes no raycasts, and neither does the lock below, so they do not catch a touch
    // meant for something else.
    view->_itemImage->SetRaycastTarget(false);
    item->SetActive(false);
    GameObject* name = Node("Name", tile->transform(), {0.5f, 0}, {0, 18}, {kTile, 36});
    view->_itemNameText = Label(name, itemName, 20);
    name->SetActive(false);
    GameObject* lock = Stretch("Lock", tile->transform());
    Paint(lock, UI::Palette::kLockGrey)->SetRaycastTarget(false);
    Label(Stretch("Mark", lock->transform()), "?", 64, {}, kLight);
    view->_lockItemImage = lock;
    view->_giftboxParent = Stretch("GiftboxParent", tile->transform())->transform();
    // The template must be registered by now; BuildDiscoveryView sees to that with its call to
    // Register.
    view->_effect = Engine::Prefabs::Get(kClaimEffectTemplate);
    return view;
}

// One page: its title, its count, its tiles in rows; the height it takes.
DiscoveryCategoryView* BuildPage(Engine::Transform* holder, const DiscoveryCategoryDataSO& page,
                                 const std::string& displayName, const CategoryDataSO* chain, float top) {
    // Entries past the mask size get no tile, since their discovery could not be recorded. The
    // count label uses the same limit.
    const std::size_t count = std::min(page.discoveryItemDataSOs.size(), std::size_t{DiscoveryCategoryDataSO::kMaxItems});
    // Rounds up to whole rows: 12 tiles give (12 + 4) / 5 = 3 rows and a height of 100 + 3 * 172 =
    // 616. An empty page still gets one row.
    const int rows = std::max(1, static_cast<int>((count + kTilesPerRow - 1) / kTilesPerRow));
    const float height = kPageHeader + rows * kTileStep;
    // The top is measured down from the holder's upper edge, so it is zero or negative. A page of
    // height 616 with top 0 has its centre at -308.
    GameObject* object = Node("Page " + page.categoryId.stringId, holder, {0.5f, 1}, {0, top - height / 2},
                              {kPageWidth, height});
    Paint(object, UI::Palette::kPageCream);
    auto* view = object->AddComponent<DiscoveryCategoryView>();
    view->categoryId = page.categoryId;
    view->categoryName = displayName;
    view->_rectTransform = RectOf(object);
    // The label starts with the locked name while categoryName already holds the real one, ready
    // for when the category is discovered.
    view->nameText = Label(Node("Name", object->transform(), {0, 1}, {240, -50}, {440, 70}), kLockedName, 44);
    view->_discoverdItemCountText =
        Label(Node("Count", object->transform(), {1, 1}, {-170, -50}, {200, 70}), "0/" + std::to_string(count), 38);
    GameObject* arrow = Node("Completed", object->transform(), {1, 1}, {-40, -50}, {50, 50});
    Paint(arrow, UI::Palette::kNewGreen);
    arrow->SetActive(false);
    view->_rightArrowImage = arrow;
    for (std::size_t i = 0; i < count; ++i) {
        // Columns lie evenly around the page's middle: column 0 is at (0 - 2) * 172 = -344 and
        // column 4 at 344. Rows go down from the header, the first centred at -100 - 86 = -186 and
        // the second at -358.
        const float x = (static_cast<float>(i % kTilesPerRow) - (kTilesPerRow - 1) / 2.0f) * kTileStep;
        const float y = -kPageHeader - kTileStep * static_cast<float>(i / kTilesPerRow) - kTileStep / 2;
        const DiscoveryItemDataSO& entry = page.discoveryItemDataSOs[i];
        // Tiles are added in entry order, so a tile's place in the list is also its item's index
        // in the page and its bit in the masks.
        view->discoveryItemViewList.emplace_back(
            BuildTile(object->transform(), entry, ItemName(chain, entry.itemId.stringId), {x, y}));
    }
    return view;
}

// Serves both rows of the info popup. A chain tile is built with a sale button and has no tap of
// its own; a bottom tile is itself the button and leaves the two sale fields empty.
InfoHolder* BuildInfoTile(const std::string& name, Engine::Transform* parent, Vector2 position, bool withSale) {
    GameObject* tile = Node(name, parent, {0.5f, 0.5f}, position, {110, 110});
    Paint(tile, UI::Palette::kTileSand);
    auto* holder = tile->AddComponent<InfoHolder>();
    GameObject* image = Node("Item", tile->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
    holder->_itemImage = Paint(image, {1, 1, 1, 1});
    holder->_itemImage->SetRaycastTarget(false);
    GameObject* arrow = Node("Next", tile->transform(), {1, 0.5f}, {8, 0}, {16, 30});
    Paint(arrow, UI::Palette::kLockGrey)->SetRaycastTarget(false);
    holder->_nextArrowGO = arrow;
    GameObject* countBase = Node("Count", tile->transform(), {1, 1}, {-14, -14}, {40, 40});
    Paint(countBase, UI::Palette::kLockGrey)->SetRaycastTarget(false);
    holder->_countText = Label(Stretch("Text", countBase->transform()), "", 24, {}, kLight);
    holder->_countBaseObject = countBase;
    // The count badge starts hidden with an empty text, so a tile without a count shows none.
    countBase->SetActive(false);
    if (withSale) {
        // The button wires its own tap when it wakes: a second listener here would take the
        // price twice.
        auto* purchase = CommonPurchaseSystem::PurchaseButtonParts::CurrencyButton(
            "FlashSale", tile->transform(), {0.5f, 0}, {0, -40}, {110, 56}, UI::Palette::kSaleOrange, 28);
        GameObject* sale = purchase->gameObject();
        // Hidden until there is something to sell. The holder keeps both the object, to switch it
        // on and off, and the purchase button, to give it a cost.
        sale->SetActive(false);
        holder->_flashSellGO = sale;
        holder->_currencyBasedPurchaseButton = purchase;
    } else {
        Clickable(tile, holder, &InfoHolder::OnInfoButtonClick);
    }
    return holder;
}

// Tiles are centred on the row: index 0 is at (0 - 2.5) * 130 = -325 and index 5 at 325.
UI::RewardItemView* BuildContainTile(Engine::Transform* parent, int index) {
    GameObject* tile = Node("Contains " + std::to_string(index), parent, {0.5f, 0.5f},
                            {(static_cast<float>(index) - (kContainTiles - 1) / 2.0f) * 130.0f, 0}, {116, 116});
    auto* view = tile->AddComponent<UI::RewardItemView>();
    GameObject* oldBg = Stretch("OldBG", tile->transform());
    Paint(oldBg, UI::Palette::kTileSand);
    GameObject* newBg = Stretch("NewBG", tile->transform());
    Paint(newBg, UI::Palette::kNewGreen);
    // Of the two backgrounds the old-item one is on at first. Code that marks an item as new has
    // to switch both, or the two show together.
    newBg->SetActive(false);
    view->oldItemBG = oldBg;
    view->newItemBG = newBg;
    GameObject* image = Node("Item", tile->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96});
    view->_rewardImage = Paint(image, {1, 1, 1, 1});
    // Off until the popup has an item for it, so a source with fewer items leaves no blank tiles.
    tile->SetActive(false);
    return view;
}

// The builders are entered in the catalogue as a side effect of initialising this array, during
// static initialisation. Nothing reads the values, hence the maybe_unused. Each builder must keep
// returning the view type whose fields are listed with it.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(kDiscoveryView, &BuildDiscoveryView,
                       {{"_discoveryCategoryHolders", &DiscoveryView::_discoveryCategoryHolders},
                        {"_scrollRect", &DiscoveryView::_scrollRect},
                        {"_contentTransform", &DiscoveryView::_contentTransform}}),
    ViewCatalogue::Add(kNewSourcePopup, &BuildNewSourcePopup,
                       {{"_discoverdSourceImage", &NewDiscoverdSourcePopup::_discoverdSourceImage},
                        {"_discoverdSourceNameText", &NewDiscoverdSourcePopup::_discoverdSourceNameText},
                        {"_containItemImage", &NewDiscoverdSourcePopup::_containItemImage}}),
    ViewCatalogue::Add(kInfoPopup, &BuildInfoPopup,
                       {{"_headerText", &InfoPopup::_headerText},
                        {"_itemInfoHolders", &InfoPopup::_itemInfoHolders},
                        {"_squareImageTransform", &InfoPopup::_squareImageTransform},
                        {"_obtainInfoHolders", &InfoPopup::_obtainInfoHolders},
                        {"_obtainFromText", &InfoPopup::_obtainFromText},
                        {"_generateByText", &InfoPopup::_generateByText},
                        {"bottomPart", &InfoPopup::bottomPart}}),
};

}  // namespace

void Register() {
    Engine::DataAssets::Register<DiscoveryDataSO>();
    // Register is called from several places, so a template that is already there is kept,
    // including one put under the same key by other code.
    if (!Engine::Prefabs::Contains(kGiftBoxTemplate))
        Engine::Prefabs::Register(kGiftBoxTemplate, [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("DiscoveryGiftBox");
            RectOf(root)->SetSizeDelta({120, 120});
            auto* box = root->AddComponent<GiftboxAnimation>();
            box->blastAnimationID = "Blast";
            // The box itself is what the player taps.
            GameObject* button = Stretch("Button", root->transform());
            Paint(button, UI::Palette::kGiftRed);
            button->AddComponent<Engine::Button>();
            // The ribbon lies over the button and takes no raycasts, so a tap on it still reaches
            // the box.
            Paint(Node("Ribbon", button->transform(), {0.5f, 0.5f}, {0, 0}, {24, 120}), UI::Palette::kRibbonGold)
                ->SetRaycastTarget(false);
            return root;
        });
    if (!Engine::Prefabs::Contains(kClaimEffectTemplate))
        Engine::Prefabs::Register(kClaimEffectTemplate, [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("DiscoveryClaimEffect");
            root->AddComponent<Engine::ParticleSystem>();
            return root;
        });
}

// Works in two passes over the pages: the first adds up their heights, because the scroll content
// must have its size before anything is placed in it, and the second builds them from the top
// down. Without a book the screen is still built, with an empty holder.
DiscoveryView* BuildDiscoveryView(Engine::Transform* parent) {
    Register();
    GameObject* root = Stretch("DiscoveryView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kBookPanel, "Discovery");
    auto* view = root->AddComponent<DiscoveryView>();
    view->_giftBoxes.push_back(Engine::Prefabs::Get(kGiftBoxTemplate));
    CloseButton(panel, kBookPanel, view, &DiscoveryView::OnCloseClick);

    GameObject* viewport = Node("Viewport", panel->transform(), {0.5f, 0.5f}, {0, -60}, kViewportSize);
    Paint(viewport, UI::Palette::kClear);
    viewport->AddComponent<Engine::Mask>();

    Engine::Ref<DiscoveryDataSO> book = Engine::DataAssets::Load<DiscoveryDataSO>(DiscoveryDataSO::kMainBookAddress);
    if (!book) Engine::Log::Error("DiscoveryPrefabs: no discovery book at \"" + std::string(DiscoveryDataSO::kMainBookAddress) + "\"; the book is empty");
    Engine::Ref<BoardItemsDataSO> catalogue = Catalogue();
    float height = 0;
    // The pointers lead into the loaded book, which the local reference holds until the function
    // ends. The name falls back to the category id when the catalogue has none.
    std::vector<std::pair<const DiscoveryCategoryDataSO*, std::string>> pages;
    if (book)
        for (const DiscoveryCategoryDataSO& page : book->discoveryCategoryDataSOs) {
            std::optional<std::string> name = catalogue ? catalogue->GetCategoryName(page.categoryId.stringId) : std::nullopt;
            pages.emplace_back(&page, name.value_or(page.categoryId.stringId));
        }
    for (const auto& [page, name] : pages) {
        // The same count, row and height sums as in BuildPage; change both together, or the
        // content ends too early or too late for its pages.
        const std::size_t count = std::min(page->discoveryItemDataSOs.size(), std::size_t{DiscoveryCategoryDataSO::kMaxItems});
        const int rows = std::max(1, static_cast<int>((count + kTilesPerRow - 1) / kTilesPerRow));
        height += kPageHeader + rows * kTileStep + kPageSpacing;
    }
    // Short books are stretched to the viewport. Pages of 12 and 5 tiles need 616 + 40 + 272 + 40
    // = 968, which becomes 1360.
    height = std::max(height, kViewportSize.y);
    // Hung from the viewport's upper edge with the centre half its height below, so the screen
    // opens at the first page.
    GameObject* content = Node("Content", viewport->transform(), {0.5f, 1}, {0, -height / 2}, {kPageWidth, height});
    view->_contentTransform = content->transform();
    GameObject* holderObject = Node("MainBook", content->transform(), {0.5f, 1}, {0, -height / 2}, {kPageWidth, height});
    auto* holder = holderObject->AddComponent<DiscoveryCategoryHolder>();
    holder->_rectTransform = RectOf(holderObject);
    holder->_spacing = kPageSpacing;
    float top = 0;
    for (const auto& [page, name] : pages) {
        // The chain is needed only while this page is built, to look up item names, so the
        // reference may go at the end of each round.
        Engine::Ref<CategoryDataSO> chain =
            catalogue ? catalogue->GetCategorySOByCategoryId(page->categoryId.stringId) : Engine::Ref<CategoryDataSO>();
        DiscoveryCategoryView* pageView = BuildPage(holderObject->transform(), *page, name, chain.get(), top);
        holder->discoveryCategoryViewList.emplace_back(pageView);
        // The next page starts below this one and the spacing: after a first page of 616 the top
        // is -656.
        top -= pageView->RectHeight() + kPageSpacing;
    }
    view->_discoveryCategoryHolders.emplace_back(holder);

    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(viewport));
    // The content is 900 wide in a viewport of 940, so there is nothing to scroll sideways.
    scroll->SetHorizontal(false);
    view->_scrollRect = scroll;
    root->SetActive(false);
    return view;
}

NewDiscoverdSourcePopup* BuildNewSourcePopup(Engine::Transform* parent) {
    constexpr Vector2 kPanel{900, 760};
    GameObject* root = Stretch("NewDiscoverdSourcePopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanel, "New Source Discovered!");
    auto* popup = root->AddComponent<NewDiscoverdSourcePopup>();
    GameObject* image = Node("Source", panel->transform(), {0.5f, 0.5f}, {0, 150}, {200, 200});
    popup->_discoverdSourceImage = Paint(image, {1, 1, 1, 1});
    popup->_discoverdSourceNameText = Label(Node("Name", panel->transform(), {0.5f, 0.5f}, {0, 10}, {760, 70}), "", 46);
    Label(Node("Produces", panel->transform(), {0.5f, 0.5f}, {0, -60}, {760, 50}), "Produces", 34, "Produces");
    GameObject* row = Node("Contains", panel->transform(), {0.5f, 0.5f}, {0, -160}, {820, 130});
    // The tiles are made once, hidden, and kept from left to right. The popup therefore has six
    // places at most for what a source produces.
    for (int i = 0; i < kContainTiles; ++i) popup->_containItemImage.emplace_back(BuildContainTile(row->transform(), i));
    // Named as the game's other buttons are, so that what lists the drawn objects (and the
    // button walks) meet it as a button, not only as its label.
    GameObject* next = Node(kContinueButton, panel->transform(), {0.5f, 0.5f}, {0, -300}, {400, 90});
    Paint(next, UI::PopupParts::kButtonColour);
    Label(Stretch("Label", next->transform()), "Continue", 40, "Continue", kLight);
    Clickable(next, popup, &NewDiscoverdSourcePopup::OnTapToCloseClick);
    root->SetActive(false);
    return popup;
}

InfoPopup* BuildInfoPopup(Engine::Transform* parent) {
    constexpr Vector2 kPanel{1000, 820};
    GameObject* root = Stretch("InfoPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanel, "");
    auto* popup = root->AddComponent<InfoPopup>();
    CloseButton(panel, kPanel, popup, &InfoPopup::OnClose);
    popup->_headerText = Label(Node("Header", panel->transform(), {0.5f, 0.5f}, {0, 330}, {760, 80}), "", 50);
    popup->_questionMarkSprite = Engine::Sprites::Get("ui/question_mark");
    GameObject* chain = Node("Chain", panel->transform(), {0.5f, 0.5f}, {0, 170}, {960, 160});
    // The tiles run from -413 to 413, in the order in which they are added to the list. Passing
    // true gives each one its sale button.
    for (int i = 0; i < kChainTiles; ++i)
        popup->_itemInfoHolders.emplace_back(BuildInfoTile(
            "Level " + std::to_string(i + 1), chain->transform(),
            {(static_cast<float>(i) - (kChainTiles - 1) / 2.0f) * 118.0f, 0}, true));
    // Five larger than a tile on every side, and without raycasts, so the sale button of the
    // framed tile can still be tapped.
    GameObject* frame = Node("Frame", chain->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120});
    Paint(frame, {1.0f, 0.85f, 0.2f, 0.45f})->SetRaycastTarget(false);
    popup->_squareImageTransform = frame->transform();
    GameObject* bottom = Node("Bottom", panel->transform(), {0.5f, 0.5f}, {0, -150}, {960, 320});
    popup->bottomPart = bottom;
    // This heading and the next stand on the same spot and both start switched on, so whoever
    // shows the lower part has to leave only one of them visible.
    popup->_obtainFromText = Node("ObtainFrom", bottom->transform(), {0.5f, 1}, {0, -40}, {760, 60});
    Label(popup->_obtainFromText.get(), "Obtained from", 38, "Obtained from");
    popup->_generateByText = Node("GenerateBy", bottom->transform(), {0.5f, 1}, {0, -40}, {760, 60});
    Label(popup->_generateByText.get(), "Generates", 38, "Generates");
    // False makes these tiles tappable as a whole. They are centred at a step of 140, from -350 to
    // 350.
    for (int i = 0; i < kBottomTiles; ++i)
        popup->_obtainInfoHolders.emplace_back(BuildInfoTile(
            "Obtain " + std::to_string(i + 1), bottom->transform(),
            {(static_cast<float>(i) - (kBottomTiles - 1) / 2.0f) * 140.0f, -40}, false));
    root->SetActive(false);
    return popup;
}

DiscoveryHandler* AddToMainScene(Engine::GameObject* services, Engine::Transform* canvas) {
    // Comes before the book is loaded below, since this is where its asset type is registered.
    Register();
    auto* handler = Engine::GameObject::Create("DiscoveryHandler", services->transform())->AddComponent<DiscoveryHandler>();
    // The save file and the cloud key take their name from this id, so changing it would part
    // players from their saved discoveries.
    handler->id = KestrunFramework::ComponentId(kDiscoveryHandlerId);
    // Filed at once: the saved record loads (and the book's tiles ask for their bits) before
    // the start-up initialises the handler.
    if (auto book = Engine::DataAssets::Load<DiscoveryDataSO>(DiscoveryDataSO::kMainBookAddress)) {
        book->Init();
        handler->discoveryDataSOs.push_back(book);
    }
    auto* popups = Engine::GameObject::Create("InfoPopupHandler", services->transform())->AddComponent<InfoPopupHandler>();
    popups->id = KestrunFramework::ComponentId("InfoPopupHandler");
    // The result is not kept: the handler finds the popup by its type when a new source appears,
    // and BuildLateBook looks for it among the canvas's children.
    BuildNewSourcePopup(canvas);
    popups->infoPopup = BuildInfoPopup(canvas);
    // The book screen when the player first opens it (its pages load every item's asset).
    auto* late = Engine::GameObject::Create("LateDiscoveryView", services->transform())
                     ->AddComponent<UI::LateShownView<IDiscoveryView>>();
    // The build runs long after this function has returned, so it holds references and checks them
    // at that time. If the handler or the canvas is gone, it builds nothing.
    const Engine::Ref<DiscoveryHandler> record(handler);
    const Engine::Ref<Engine::Transform> popupCanvas(canvas);
    late->build = [record, popupCanvas]() -> KestrunFramework::CustomBehaviour* {
        DiscoveryHandler* h = record.get();
        Engine::Transform* c = popupCanvas.get();
        return h && c ? BuildLateBook(*h, c) : nullptr;
    };
    handler->buildView = [late = Engine::Ref<UI::LateShownView<IDiscoveryView>>(late)] {
        if (auto* stand = late.get()) stand->BuildNow();
    };
    return handler;
}

DiscoveryView* BuildLateBook(DiscoveryHandler& handler, Engine::Transform* canvas) {
    if (!canvas) return nullptr;
    // Where the scene used to build it: just before the new-source popup.
    int place = -1;
    // The place is looked up before the build, which adds a child to the same canvas. With the
    // popup at 4, the book takes 4 and the popup moves to 5. If there is no popup the book stays
    // where it was added.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->GetChild(i)->gameObject()->GetComponent<NewDiscoverdSourcePopup>()) {
            place = i;
            break;
        }
    DiscoveryView* view = BuildDiscoveryView(canvas);
    if (!view) return nullptr;
    if (place >= 0) view->transform()->SetSiblingIndex(place);
    // Filed before its tiles are brought up to date: a tile with a gift waiting asks the book
    // for its gift box. The stand-in files it again, which changes nothing.
    handler.CacheReference(view, true);
    // Also sets the handler's discoveryView, so a later AddDiscovery finds this screen and does
    // not ask for another.
    handler.AdoptView(view);
    return view;
}

}  // namespace Orvyn::CoreGame::DiscoveryPrefabs
