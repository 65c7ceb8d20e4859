/*
 * Builds the storage's object trees in code and wires their components together: the bar, the
 * scrolling screen, the pack popup and the handler above them. Build runs the registrations, loads
 * the configuration, makes the popup before the screen that refers to it, and finally adds the
 * bar's layer to the board mover's release mask. The bar and the screen create no slots here; each
 * keeps a slotTemplate function that makes one through BuildSlotView. The catalogue entries at the
 * end build each view on its own and name the references to check in it.
 */
#include "economy/storage/storage_prefabs.h"

#include <string>

#include "board/input/board_item_mover.h"
#include "board/input/board_layers.h"
#include "economy/storage/game_storage_handler.h"
#include "economy/storage/main_storage_view_item_mover.h"
#include "economy/storage/mini_storage_item_mover.h"
#include "economy/storage/storage_layers.h"
#include "economy/storage/storage_main_view.h"
#include "economy/storage/storage_mini_view.h"
#include "economy/storage/storage_view.h"
#include "engine/core/log.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/scrollbar.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::StorageSystem {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// Positions and sizes below are in units of this reference. The canvas scalers and the bar's
// homeReferenceResolution share it, so a change here reaches them together.
constexpr Vector2 kReferenceSize{1080, 1920};
// The bar sits this far in front of the camera: within the movers' ray length.
constexpr float kBarPlaneDistance = 10.0f;
const UI::PopupParts::LabelLook kWhite{.colour = Engine::Color::white()};

using UI::RectOf;

// The item picture of a slot, with its order tick and its end-of-chain crown.
StorageSlotItemView* BuildItemView(Engine::Transform* slot) {
    // The tree is ItemView with Item, GreenTick and MaxTick under it. The ticks are created after
    // the picture, so as later siblings they draw over it.
    GameObject* root = Stretch("ItemView", slot);
    auto* view = root->AddComponent<StorageSlotItemView>();
    GameObject* picture = Stretch("Item", root->transform());
    view->imageItem = Paint(picture, Engine::Color::white());
    view->imageItem->SetPreserveAspect(true);
    // Raycasts pass through the picture, and through both ticks below, so a press lands on the
    // slot or grid behind them.
    view->imageItem->SetRaycastTarget(false);
    view->imageGreenTick =
        Paint(Node("GreenTick", root->transform(), {1, 1}, {-18, -18}, {32, 32}), UI::Palette::kTickGreen);
    view->imageMaxTick = Paint(Node("MaxTick", root->transform(), {0, 1}, {18, -18}, {32, 32}), UI::Palette::kMaxGold);
    for (Engine::Image* image : {view->imageGreenTick.get(), view->imageMaxTick.get()}) image->SetRaycastTarget(false);
    // Called once all three images are assigned, so the view has its references by the time it
    // runs.
    view->OnExitStorage();
    return view;
}

// SlotView is the bar's or the screen's slot component; it must have an UpdateReference that
// accepts the item view built here as the slot's child.
template <class SlotView>
SlotView* BuildSlotView(Engine::Transform* parent, bool withCollider) {
    const float size = StoragePrefabs::kSlotSize;
    GameObject* object = Node("Slot", parent, {0, 0.5f}, {0, 0}, {size, size});
    Paint(object, UI::Palette::kStorageSlotSand);
    // Only the bar's slots take this branch. The screen's slots go without a collider, because
    // their presses arrive through the picture of the grid they lie in.
    if (withCollider) {
        // The movers find the bar's slots with their ray; the collider covers the slot as drawn.
        object->SetLayer(StorageLayers::kStorageSlot);
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({size, size});
    }
    auto* view = object->AddComponent<SlotView>();
    view->UpdateReference(BuildItemView(object->transform()));
    return view;
}

// The sorting order decides which canvas lies on top: the pack popup at 47 draws over the storage
// screen at 45 that opens it. A match of 0.5 weighs screen width and height equally when scaling,
// and the raycaster is what lets the canvas's buttons receive presses.
GameObject* ScreenCanvas(const std::string& name, Engine::Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceSize);
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<Engine::GraphicRaycaster>();
    return object;
}

// A store product's button: its price, under a caption when one is given.
CommonPurchaseSystem::IAPBasedPurchaseButton* BuildStoreButton(const std::string& name, Engine::Transform* parent,
                                                               Vector2 position, Vector2 size,
                                                               const std::string& caption, Engine::Color colour) {
    return CommonPurchaseSystem::PurchaseButtonParts::StoreButton(name, parent, {0.5f, 0.5f}, position, size, colour,
                                                                  40, caption);
}

}  // namespace

// The bar's canvas is set up here rather than through ScreenCanvas because its render mode depends
// on the camera, which may be null. The drag layer may be null too and is simply passed on to the
// mover.
StorageMiniView* StoragePrefabs::BuildBar(Engine::Transform* root, Engine::Camera* camera, Engine::Transform* dragLayer) {
    GameObject* canvasObject = GameObject::CreateWith<Engine::RectTransform>("StorageBarCanvas", root);
    auto* canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(camera ? Engine::RenderMode::ScreenSpaceCamera : Engine::RenderMode::ScreenSpaceOverlay);
    if (camera) {
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(kBarPlaneDistance);
    }
    auto* scaler = canvasObject->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceSize);
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<Engine::GraphicRaycaster>();

    // The vertical position is 180 + 160 / 2 = 260, the middle of a bar that reaches from 180, the
    // top of the board bar, up to 340.
    GameObject* barObject = Node("StorageBar", canvasObject->transform(), {0.5f, 0},
                                 {0, StoragePrefabs::kBoardBarHeight + StoragePrefabs::kBarHeight / 2},
                                 {1080, StoragePrefabs::kBarHeight});
    Paint(barObject, UI::Palette::kBarBrown);
    // Layer and collider cover the whole bar, so a release between two slots or over a button
    // still counts as a release on the bar.
    barObject->SetLayer(StorageLayers::kStorageBar);
    barObject->AddComponent<Engine::BoxCollider2D>()->SetSize({1080, StoragePrefabs::kBarHeight});
    auto* bar = barObject->AddComponent<StorageMiniView>();
    // The view receives the same height and reference size the bar was laid out with; taking them
    // from the constants keeps the two in step.
    bar->homeBarHeight = StoragePrefabs::kBoardBarHeight;
    bar->homeReferenceResolution = kReferenceSize;
    auto* mover = barObject->AddComponent<MiniStorageItemMover>();
    mover->parentTransform = dragLayer;
    // The first mask is where a drag may start, the second where it may end: an item is lifted
    // from a bar slot and dropped on a board cell or back on the bar.
    mover->SetDragLayer(StorageLayers::SlotMask(), BoardLayers::CellMask() | StorageLayers::BarMask());

    // Six slots in the window between the two page arrows; the arrows show only while more
    // stored items lie on their side.
    const float window = 6 * StoragePrefabs::kSlotPitch;
    // The window is 6 * 130 = 780 wide. With its pivot in the middle and its centre at 80 + 390 =
    // 470, it spans 80 to 860 from the bar's left edge, which leaves room for an arrow on either
    // side.
    GameObject* viewport = Node("Slots", barObject->transform(), {0, 0.5f}, {80 + window / 2, 0},
                                {window, StoragePrefabs::kSlotSize + 20});
    RectOf(viewport)->SetPivot({0.5f, 0.5f});
    // Clips the slots that lie outside the window, so the content can be longer than six slots.
    viewport->AddComponent<Engine::RectMask2D>();
    GameObject* content = Node("Content", viewport->transform(), {0, 0.5f}, {0, 0}, {window, StoragePrefabs::kSlotSize});
    // With the pivot on the left edge, a wider content grows to the right and its first slot keeps
    // its place.
    RectOf(content)->SetPivot({0, 0.5f});
    bar->_viewport = viewport->transform();
    bar->_slotParent = content->transform();
    // Both arrows differ only in name, place, text and the bar method they call. They start
    // hidden, since a new bar has no stored items to page to.
    const auto arrow = [&](const char* name, float x, const char* text, void (StorageMiniView::*action)()) {
        GameObject* button = Node(name, barObject->transform(), {0, 0.5f}, {x, 0}, {64, 120});
        Paint(button, UI::Palette::kButtonBlue);
        Clickable(button, bar, action);
        Label(Stretch("Label", button->transform()), text, 44, {}, kWhite);
        button->SetActive(false);
        return button;
    };
    bar->pageLeftButton = arrow("PageLeftButton", 42, "<", &StorageMiniView::OnPageLeft);
    // The right arrow stands at 80 + 780 + 36 = 896, just past the window's right edge at 860, so
    // it moves along if the pitch changes.
    bar->pageRightButton = arrow("PageRightButton", 80 + window + 36, ">", &StorageMiniView::OnPageRight);
    bar->slotStart = 0;
    // A pitch of 130 with slots 120 wide leaves a gap of 10 between neighbours.
    bar->slotPitch = StoragePrefabs::kSlotPitch;
    // The function captures nothing, so it stays valid after BuildBar returns. Passing true gives
    // each slot the layer and collider that the bar's mover looks for.
    bar->slotTemplate = [](Engine::Transform* parent) { return BuildSlotView<MiniStorageSlotView>(parent, true); };

    GameObject* empty = Node("EmptyStorage", barObject->transform(), {0, 0.5f}, {460, 0}, {880, 100});
    Label(empty, "Drag items here to keep them off the board", 36, "Drag items here to keep them off the board", kWhite);
    bar->emptyStorageGO = empty;

    GameObject* search = Node("StorageButton", barObject->transform(), {1, 0.5f}, {-80, 0}, {140, 130});
    Paint(search, UI::Palette::kButtonBlue);
    Clickable(search, bar, &StorageMiniView::OnSearchClick);
    Label(Stretch("Label", search->transform()), "Storage", 30, "Storage", kWhite);

    // The board's lower edge rests on the bar's upper edge.
    GameObject* bottom = Node("BoardBottomPoint", barObject->transform(), {0.5f, 1}, {0, 0}, {10, 10});
    bar->_boardBottomPoint = bottom->transform();
    return bar;
}

StoragePackIapOfferView* StoragePrefabs::BuildPackPopup(Engine::Transform* root) {
    GameObject* canvas = ScreenCanvas("StoragePackCanvas", root, StoragePrefabs::kPackPopupSortingOrder);
    GameObject* object = Stretch("StoragePackIapOfferView", canvas->transform());
    GameObject* panel = UI::PopupParts::PopupFrame(object, {860, 760}, "Storage Pack");
    auto* popup = object->AddComponent<StoragePackIapOfferView>();
    GameObject* gems = Node("GemReward", panel->transform(), {0.5f, 0.5f}, {0, 120}, {600, 100});
    // The "0" here and the "+0" below are placeholders until SetPopup writes the offer's gems and
    // slots.
    popup->_gemRewardText = Label(gems, "0", 56);
    GameObject* slots = Node("SlotCount", panel->transform(), {0.5f, 0.5f}, {0, 0}, {600, 100});
    popup->_storageSlotCountText = Label(slots, "+0", 56);
    popup->_iAPBasedPurchaseButton =
        BuildStoreButton("BuyButton", panel->transform(), {0, -180}, {420, 120}, "", UI::Palette::kOfferPurple);
    GameObject* close = Node("CloseButton", panel->transform(), {1, 1}, {-50, -60}, {90, 90});
    Paint(close, UI::Palette::kRed);
    Clickable(close, popup, &StoragePackIapOfferView::OnCloseClick);
    Label(Stretch("Label", close->transform()), "X", 44, {}, kWhite);
    // Hidden only after every reference is set, so the popup is complete whenever it is first
    // shown.
    object->SetActive(false);
    return popup;
}

// The pack popup must exist already, as the screen only stores the reference. The grid's mover is
// wired in stages: its screen and drag layer at once, its scroll rect after the scrollbar, and its
// drag picture near the end, so new early returns in between would leave it incomplete.
StorageMainView* StoragePrefabs::BuildScreen(Engine::Transform* root, StoragePackIapOfferView* pack,
                                             Engine::Transform* dragLayer) {
    GameObject* canvasObject = ScreenCanvas("StorageScreenCanvas", root, StoragePrefabs::kScreenSortingOrder);
    GameObject* object = Stretch("StorageMainView", canvasObject->transform());
    GameObject* panel = UI::PopupParts::PopupFrame(object, {1000, 1400}, "Storage");
    auto* screen = object->AddComponent<StorageMainView>();
    screen->_canvas = canvasObject->GetComponent<Engine::Canvas>();
    screen->_storagePackIapOfferView = pack;

    // The grid scrolls in its window once the slots outgrow it: a drag that lifts no item, the
    // wheel or the scrollbar move it.
    GameObject* window = Node("GridViewport", panel->transform(), {0.5f, 1}, {0, -560}, {900, 760});
    // The mask takes its shape from the clear picture on the same object, so the grid shows only
    // inside the 900 x 760 window.
    window->AddComponent<Engine::Mask>();
    Paint(window, Engine::Color(0, 0, 0, 0));
    GameObject* grid = Node("Grid", window->transform(), {0.5f, 1}, {0, 0}, {900, 760});
    // Anchored and pivoted at the top, the grid grows downward as rows are added, while the fitter
    // below sets its height from the layout.
    RectOf(grid)->SetPivot({0.5f, 1});
    grid->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({140, 140});
    layout->SetSpacing({12, 12});
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Six columns fill the window exactly: 6 * 140 + 5 * 12 = 900. Five rows take 5 * 140 + 4 * 12
    // = 748 and fit its height of 760; a sixth makes 900, so scrolling starts with the 31st cell.
    // Changing the cell size, spacing or column count means redoing this sum.
    layout->SetConstraintCount(6);
    // The grid's own (clear) picture takes the presses between and on the slots for its mover.
    Paint(grid, Engine::Color(0, 0, 0, 0));
    auto* mover = grid->AddComponent<MainStorageViewItemMover>();
    mover->screen = screen;
    mover->parentTransform = dragLayer;
    GameObject* bar = Node("GridScrollbar", panel->transform(), {0.5f, 1}, {465, -560}, {16, 760});
    auto* scrollbar = bar->AddComponent<Engine::Scrollbar>();
    // A vertical scroll position of 1 means the top, so the bar has to run upward for its handle
    // to stand at the top while the first row shows.
    scrollbar->SetDirection(Engine::Scrollbar::Direction::BottomToTop);
    GameObject* handle = Stretch("Handle", bar->transform());
    Paint(handle, UI::Palette::kButtonBlue);
    scrollbar->SetHandleRect(RectOf(handle));
    auto* scroll = window->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(grid));
    scroll->SetViewport(RectOf(window));
    // The grid is exactly as wide as its window, so there is nothing to scroll sideways.
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(scrollbar);
    mover->scrollRect = scroll;
    // Like the bar's template this captures nothing and can outlive the call. It adds an unlock
    // effect over the slot, which starts hidden and takes no raycasts, so it cannot block a press
    // on the slot.
    screen->slotTemplate = [](Engine::Transform* parent) {
        auto* view = BuildSlotView<MainStorageSlotView>(parent, false);
        GameObject* particle = Stretch("UnlockParticle", view->transform());
        Paint(particle, Engine::Color(1, 1, 0.6f, 0.5f))->SetRaycastTarget(false);
        particle->SetActive(false);
        view->unlockParticle = particle;
        return view;
    };

    // As a child of the grid the button is laid out as one more cell, and it counts toward the
    // rows. The layout goes by sibling order, so slots added later come after it unless the order
    // is changed.
    GameObject* buy = Node("SlotPurchaseButton", grid->transform(), {0, 1}, {0, 0}, {140, 140});
    Paint(buy, UI::Palette::kButtonBlue);
    auto* purchase = buy->AddComponent<SlotPurchaseView>();
    auto* button = buy->AddComponent<CommonPurchaseSystem::CurrencyBasedPurchaseButton>();
    button->_button = buy->AddComponent<Engine::Button>();
    // The currency's picture over the amount, so the player sees what the slot costs.
    button->_currencyImage =
        Paint(Node("PriceIcon", buy->transform(), {0.5f, 0.5f}, {0, 24}, {64, 64}), Engine::Color::white());
    button->_currencyImage->SetPreserveAspect(true);
    button->_currencyImage->SetRaycastTarget(false);
    button->_costText = Label(Node("Price", buy->transform(), {0.5f, 0.5f}, {0, -38}, {130, 50}), "0", 36, {}, kWhite);
    // The chain runs from the screen to the purchase view to the currency button; the last two sit
    // on the same object as the engine button.
    purchase->_button = button;
    screen->_slotPurchaseView = purchase;

    // The offers share one position and start hidden, because the packs are offered one after
    // another. They are stored in the order they are made, and each entry holds the button
    // together with its own object, which is what gets shown or hidden.
    for (int i = 0; i < StoragePrefabs::kSlotOfferViews; ++i) {
        CommonPurchaseSystem::IAPBasedPurchaseButton* offer =
            BuildStoreButton("SlotOffer-" + std::to_string(i), panel->transform(), {-200, -560}, {420, 120},
                             "More slots", UI::Palette::kOfferPurple);
        offer->gameObject()->SetActive(false);
        screen->_slotOfferViews.push_back({offer->gameObject(), offer});
    }

    GameObject* icon = Node("StoragePackIcon", panel->transform(), {0.5f, 0.5f}, {250, -560}, {220, 120});
    Paint(icon, UI::Palette::kOfferPurple);
    Clickable(icon, screen, &StorageMainView::OnOfferPackClick);
    Label(Stretch("Label", icon->transform()), "Pack", 36, {}, kWhite);
    screen->_storagePackIcon = icon;

    GameObject* close = Node("CloseButton", panel->transform(), {1, 1}, {-50, -60}, {90, 90});
    Paint(close, UI::Palette::kRed);
    Clickable(close, screen, &StorageMainView::OnClose);
    Label(Stretch("Label", close->transform()), "X", 44, {}, kWhite);
    // Created after the panel under the same parent, so the dragged item's picture draws over the
    // grid and, not being inside the window, is not clipped by its mask.
    GameObject* picture = Node("DragPicture", object->transform(), {0.5f, 0.5f}, {0, 0},
                               {StoragePrefabs::kSlotSize, StoragePrefabs::kSlotSize});
    mover->dragPicture = Paint(picture, Engine::Color::white());
    mover->dragPicture->SetPreserveAspect(true);
    // The picture follows the drag, so it must not catch raycasts itself and hide what lies under
    // the pointer.
    mover->dragPicture->SetRaycastTarget(false);
    picture->SetActive(false);
    object->SetActive(false);
    return screen;
}


// Registration comes before the load, which needs the asset type to be known. A null boardMover is
// accepted and skips the mask change; otherwise the bar's layer is added to the end mask the mover
// already has, and its start mask stays as it was.
GameStorageHandler* StoragePrefabs::Build(Engine::Transform* boardRoot, Engine::Camera* camera,
                                          BoardItemMover* boardMover, Engine::Transform* dragLayer) {
    StorageLayers::Register();
    StoragePurchaseDataSO::Register();
    GameObject* object = GameObject::Create("StorageSystem", boardRoot);
    auto* storage = object->AddComponent<GameStorageHandler>();
    storage->storagePurchaseDataSO = Engine::DataAssets::Load<StoragePurchaseDataSO>(StoragePurchaseDataSO::kAddress);
    // A missing asset is logged and building goes on, so the returned handler can hold an empty
    // storagePurchaseDataSO.
    if (!storage->storagePurchaseDataSO)
        Engine::Log::Error("GameScenes: no storage purchase asset at \"" + std::string(StoragePurchaseDataSO::kAddress) +
                           "\"");
    object->AddComponent<StorageView>();
    BuildBar(boardRoot, camera, dragLayer);
    // The popup is built as an argument, so it exists before the screen that takes it.
    BuildScreen(boardRoot, BuildPackPopup(boardRoot), dragLayer);
    // A release over the bar reaches the board's mover's ray.
    if (boardMover)
        boardMover->SetDragLayer(boardMover->dragStartLayerMask, boardMover->dragEndLayerMask | StorageLayers::BarMask());
    return storage;
}

namespace {

using UI::ViewCatalogue;

// Where the catalogue builds the bar alone it has no camera and no board: an overlay canvas, no
// drag layer. The screen is built with the pack popup its icon opens, as the board builds them.
StorageMiniView* BuildBarAlone(Engine::Transform* parent) { return StoragePrefabs::BuildBar(parent, nullptr, nullptr); }
// Building the popup too gives the screen the _storagePackIapOfferView reference that its
// catalogue entry lists.
StorageMainView* BuildScreenAlone(Engine::Transform* parent) {
    return StoragePrefabs::BuildScreen(parent, StoragePrefabs::BuildPackPopup(parent), nullptr);
}

// Initialising this array makes the Add calls during static initialisation; its values are not
// read afterwards, hence maybe_unused. Each entry pairs a view's path and builder with named
// checks: a member pointer for a plain reference, a function where more has to be tested.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add("StorageSystem/StorageBar", &BuildBarAlone,
                       {{"slotTemplate",
                         [](const UI::BaseView& view, const ViewCatalogue::Built&) {
                             // The check receives the base view, so it casts first; a view of
                             // another type fails the check instead of being read as a bar.
                             const auto* bar = dynamic_cast<const StorageMiniView*>(&view);
                             return bar && static_cast<bool>(bar->slotTemplate);
                         }},
                        {"emptyStorageGO", &StorageMiniView::emptyStorageGO},
                        {"_slotParent", &StorageMiniView::_slotParent},
                        {"_boardBottomPoint", &StorageMiniView::_boardBottomPoint},
                        {"_viewport", &StorageMiniView::_viewport},
                        {"pageLeftButton", &StorageMiniView::pageLeftButton},
                        {"pageRightButton", &StorageMiniView::pageRightButton}},
                       ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add("StorageSystem/StorageScreen", &BuildScreenAlone,
                       {{"slotTemplate",
                         [](const UI::BaseView& view, const ViewCatalogue::Built&) {
                             const auto* screen = dynamic_cast<const StorageMainView*>(&view);
                             return screen && static_cast<bool>(screen->slotTemplate);
                         }},
                        {"_storagePackIcon", &StorageMainView::_storagePackIcon},
                        {"_slotOfferViews",
                         [](const UI::BaseView& view, const ViewCatalogue::Built& built) {
                             const auto* screen = dynamic_cast<const StorageMainView*>(&view);
                             // The count must match kSlotOfferViews exactly, and each offer needs
                             // both its references and an object that belongs to this build, so
                             // one missing or foreign button fails the whole check.
                             if (!screen || screen->_slotOfferViews.size() != StoragePrefabs::kSlotOfferViews) return false;
                             for (const SlotOfferView& offer : screen->_slotOfferViews)
                                 if (!offer.offerView || !offer.iapBasedPurchaseButton ||
                                     !built.Owns(offer.offerView->transform()))
                                     return false;
                             return true;
                         }},
                        {"_slotPurchaseView", &StorageMainView::_slotPurchaseView},
                        {"_storagePackIapOfferView", &StorageMainView::_storagePackIapOfferView},
                        {"_canvas", &StorageMainView::_canvas}}),
    ViewCatalogue::Add("StorageSystem/StoragePackPopup", &StoragePrefabs::BuildPackPopup,
                       {{"_gemRewardText", &StoragePackIapOfferView::_gemRewardText},
                        {"_storageSlotCountText", &StoragePackIapOfferView::_storageSlotCountText},
                        {"_iAPBasedPurchaseButton", &StoragePackIapOfferView::_iAPBasedPurchaseButton}}),
};

}  // namespace

}  // namespace Orvyn::CoreGame::StorageSystem
