/*
 * Builds the gift stack's button and the reward choice popup in code. Each builder makes a screen
 * canvas, hangs a root object with the view component under it, then creates the children and
 * stores them in the view's fields while wiring the presses to the view's methods. The root is
 * switched off last and the view returned; the canvas above it stays active, so activating the
 * root is what brings the surface up. The popup is also registered with the view catalogue, which
 * can build it alone through the same builder.
 */
#include "board/guidance/gift_view_prefabs.h"

#include <string>

#include "board/guidance/character_gift_view.h"
#include "board/guidance/reward_selection_view.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::kButtonColour;
using UI::PopupParts::kPanelColour;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// Portrait layout units. The positions and sizes given to the nodes are in this scale, and the
// canvas scaler converts them to the real screen.
constexpr Vector2 kReferenceSize{1080, 1920};
constexpr Vector2 kGiftSize{160, 160};
// Between the board bar's map and shop buttons, from the lower left corner.
constexpr Vector2 kGiftPlace{330, 90};
constexpr Vector2 kEntrySize{220, 220};

GameObject* ScreenCanvas(const std::string& name, Engine::Transform* parent, int sortingOrder) {
    GameObject* object = GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceSize);
    // 0.5 gives width and height equal weight, so a screen of another shape than 1080 by 1920 is
    // scaled by a compromise between the two.
    scaler->SetMatchWidthOrHeight(0.5f);
    // Without a raycaster on this canvas the buttons below it would receive no presses.
    object->AddComponent<Engine::GraphicRaycaster>();
    return object;
}

RewardView* BuildRewardEntry(Engine::Transform* parent, int index) {
    // Spreads the entries evenly around the panel's centre. With three entries the middle index is
    // 1, so x is -260, 0 and 260; entries 220 wide then leave gaps of 40. Dividing by 2.0f keeps
    // the half for an even count: four entries would start at -390.
    const float x = (static_cast<float>(index) - (GiftViewPrefabs::kRewardSelectionEntries - 1) / 2.0f) * 260.0f;
    GameObject* root = Node("RewardView" + std::to_string(index), parent, {0.5f, 0.5f}, {x, -20}, kEntrySize);
    auto* entry = root->AddComponent<RewardView>();
    // Created before the button so that it lies behind it. The button is 190 wide in an entry of
    // 220, which leaves a green rim of 15 on each side when this is switched on.
    GameObject* green = Stretch("GreenBG", root->transform());
    Paint(green, UI::Palette::kGiftGreen)->SetRaycastTarget(false);
    green->SetActive(false);
    entry->_greenBG = green;
    GameObject* tap = Node("RewardButton", root->transform(), {0.5f, 0.5f}, {0, 0}, {190, 190});
    Paint(tap, kPanelColour);
    Clickable(tap, entry, &RewardView::OnRewardClick);
    entry->_rewardImage = Paint(Node("Icon", tap->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}), Engine::Color::white());
    entry->_rewardImage->SetRaycastTarget(false);
    // Created after the reward button, whose corner it overlaps, so it lies on top and a press
    // there opens the information instead of picking the reward.
    GameObject* info = Node("InfoButton", root->transform(), {1, 1}, {-25, -25}, {50, 50});
    Paint(info, UI::Palette::kInfoBlue);
    Clickable(info, entry, &RewardView::OnInfoClick);
    Label(Stretch("Label", info->transform()), "i", 30);
    // An entry starts hidden, apart from the popup's own state: activating the popup's root does
    // not reveal it, so the entry has to be activated too.
    root->SetActive(false);
    return entry;
}

}  // namespace

CharacterGiftView* GiftViewPrefabs::BuildCharacterGiftView(Engine::Transform* parent, int sortingOrder) {
    GameObject* canvas = ScreenCanvas("CharacterGiftCanvas", parent, sortingOrder);
    GameObject* root = Node("CharacterGiftView", canvas->transform(), {0, 0}, kGiftPlace, kGiftSize);
    auto* view = root->AddComponent<CharacterGiftView>();
    // The image, badge and arrow are all children of this object, so they travel with it when it
    // is moved, while the root keeps its place on the screen.
    GameObject* moving = Stretch("GiftButton", root->transform());
    view->_moveObject = moving;
    Paint(moving, kPanelColour);
    view->_giftButton = Clickable(moving, view, &CharacterGiftView::OnGiftButtonClick);
    view->_giftImage =
        Paint(Node("GiftImage", moving->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}), Engine::Color::white());
    view->_giftImage->SetRaycastTarget(false);
    // Wide enough for three digits at full size; longer counts shrink to fit rather than lose
    // their last digits.
    GameObject* badge = Node("CountBadge", moving->transform(), {1, 1}, {-36, -20}, {96, 64});
    Paint(badge, UI::Palette::kBadgeRed)->SetRaycastTarget(false);
    view->_countBadge = badge;
    view->_giftCountText = Label(Stretch("Count", badge->transform()), "0", 36, {},
                                 {Engine::Color::white(), Engine::TextAnchor::MiddleCenter, false});
    view->_giftCountText->SetResizeTextForBestFit(true);
    // Shrinking stops at 18, half of the full size of 36.
    view->_giftCountText->SetResizeTextMinSize(18);
    view->_giftCountText->SetResizeTextMaxSize(36);
    // Hangs from the button's lower edge: centred 20 below it and 40 high, its top just touches
    // the edge.
    GameObject* arrow = Node("Arrow", moving->transform(), {0.5f, 0}, {0, -20}, {40, 40});
    Paint(arrow, kButtonColour)->SetRaycastTarget(false);
    view->_arrowObject = arrow;
    root->SetActive(false);
    return view;
}

RewardSelectionView* GiftViewPrefabs::BuildRewardSelectionView(Engine::Transform* parent, int sortingOrder) {
    GameObject* canvasObject = ScreenCanvas("RewardSelectionCanvas", parent, sortingOrder);

    GameObject* root = Stretch("RewardSelectionView", canvasObject->transform());
    // The shade is the root's own graphic and, unlike the pictures, keeps its raycasts, so it
    // catches presses that would otherwise reach what lies beneath the popup.
    Paint(root, UI::PopupParts::kShadeColour);
    auto* view = root->AddComponent<RewardSelectionView>();
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {900, 760});
    Paint(panel, kPanelColour);
    Label(Node("Title", panel->transform(), {0.5f, 1}, {0, -60}, {700, 70}), "Pick a reward", 48, "Pick a reward");
    view->_mysteryBoxImage =
        Paint(Node("MysteryBox", panel->transform(), {0.5f, 1}, {0, -190}, {160, 160}), Engine::Color::white());
    view->_mysteryBoxImage->SetRaycastTarget(false);
    // Entries are appended in index order, so a position in _rewardViews is also the place from
    // left to right.
    for (int i = 0; i < kRewardSelectionEntries; ++i)
        view->_rewardViews.emplace_back(BuildRewardEntry(panel->transform(), i));
    GameObject* confirm = Node("ConfirmButton", panel->transform(), {0.5f, 0}, {0, 100}, {320, 110});
    Paint(confirm, UI::Palette::kGiftGreen);
    view->_confirmButton = Clickable(confirm, view, &RewardSelectionView::OnConfirmClick);
    Label(Stretch("Label", confirm->transform()), "Confirm", 40, "Confirm");
    // Hidden separately from the root, so opening the popup does not by itself offer the
    // confirmation.
    confirm->SetActive(false);
    GameObject* close = Node("CloseButton", panel->transform(), {1, 1}, {-50, -50}, {80, 80});
    Paint(close, UI::Palette::kRed);
    Clickable(close, view, &RewardSelectionView::OnCloseClick);
    Label(Stretch("Label", close->transform()), "X", 40);
    root->SetActive(false);
    return view;
}

namespace {

// Where the catalogue builds the popup alone: the order of the scene's popup canvas.
constexpr int kCatalogueCanvasOrder = 41;

// Registration happens while namespace-scope variables are initialised; the bool exists only to
// make the call run, hence maybe_unused. Nothing is built at that point, as the catalogue just
// receives the builder. The field names are plain strings paired with member pointers, so renaming
// a field means changing both halves of its pair.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add(
    "Board/RewardSelectionView",
    [](Engine::Transform* parent) { return GiftViewPrefabs::BuildRewardSelectionView(parent, kCatalogueCanvasOrder); },
    {{"_mysteryBoxImage", &RewardSelectionView::_mysteryBoxImage},
     {"_rewardViews", &RewardSelectionView::_rewardViews},
     {"_confirmButton", &RewardSelectionView::_confirmButton}},
    UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

}  // namespace Orvyn::CoreGame
