/*
 * Builds the hunt's home button, popup and end view as node trees in code, and enters the popup
 * and end view in the view catalogue by name. Each builder creates its root, adds the components,
 * fills their references and leaves the root inactive for others to show. BuildPopup makes one
 * Card per slot; Card in turn makes its reward tiles and four purchase buttons, each wrapped by
 * Front so that taps pass through the hunt's own face.
 */
#include "features/treasure_hunt/views/treasure_hunt_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::TreasureHunt {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Vector2 kPanelSize{1000, 1400};
// The height is tied to kCardPositions, whose steps of 330 are these 300 plus a gap of 30; change
// them together.
constexpr Vector2 kCardSize{860, 300};
constexpr Vector2 kButtonFace{270, 120};
constexpr Vector2 kHomeButtonSize{150, 170};
// Front card on top, the next two below it, each a card's height and a gap lower.
const std::vector<Vector2> kCardPositions{{0, 260}, {0, -70}, {0, -400}};
constexpr Engine::Color kYellow{0.99f, 0.85f, 0.35f, 1.0f};
constexpr Engine::Color kPink{0.96f, 0.70f, 0.78f, 1.0f};
constexpr Engine::Color kBlue{0.62f, 0.78f, 0.95f, 1.0f};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The constant exists for its initialiser, which runs Add during static initialisation without a
// call from elsewhere. The pairs tie names to members of TreasureHuntPopup, so a renamed member
// must be changed here too.
[[maybe_unused]] const bool kPopupCatalogued =
    UI::ViewCatalogue::Add(TreasureHuntPrefabs::kPopup, &TreasureHuntPrefabs::BuildPopup,
                           {{"_canvas", &TreasureHuntPopup::_canvas},
                            {"_remainingTimerText", &TreasureHuntPopup::_remainingTimerText},
                            {"_treasureHuntCardViewList", &TreasureHuntPopup::_treasureHuntCardViewList}});
[[maybe_unused]] const bool kEndCatalogued =
    UI::ViewCatalogue::Add(TreasureHuntPrefabs::kEndView, &TreasureHuntPrefabs::BuildEndView, {});

// The enclosing canvas is looked up from the parent, so the canvas added to the root is not the
// one found. The new canvas takes over its sorting order, or 0 when there is no parent or no
// canvas above.
Engine::Canvas* OwnCanvas(GameObject* root, Engine::Transform* parent) {
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    root->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

Engine::Image* Background(const std::string& name, Engine::Transform* card, Engine::Color colour) {
    Engine::Image* image = Paint(Stretch(name, card), colour);
    image->SetRaycastTarget(false);
    return image;
}

// Tiles run from the card's left edge at x = 100, 270, 440; a step of 170 with a width of 150
// leaves 20 between them. With centred pivots, index 2 ends at 515 and the purchase button starts
// at 860 - 170 - 135 = 555, so wider tiles or another one would run into it.
TreasureHuntRewardView* RewardWidget(Engine::Transform* card, int index) {
    GameObject* tile = Node("Reward" + std::to_string(index), card, {0, 0.5f}, {100.0f + 170.0f * index, 0}, {150, 200});
    auto* view = tile->AddComponent<TreasureHuntRewardView>();
    Paint(tile, {1, 1, 1, 0.45f})->SetRaycastTarget(false);
    view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -60}, {100, 100}), UI::Palette::kWhite);
    view->_rewardImage->SetPreserveAspect(true);
    view->_rewardImage->SetRaycastTarget(false);
    view->_rewardCountText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 35}, {150, 50}), "", 38);
    tile->SetActive(false);
    return view;
}

// The face in front of a purchase button: taps go to it, and its lock covers the button on a
// card behind the front one.
template <class T>
TreasureHuntPurchaseButton* Front(T* button) {
    GameObject* object = button->gameObject();
    auto* front = object->AddComponent<TreasureHuntPurchaseButton>();
    front->_purchaseButton = button;
    // The purchase button's own tap target is the face's: the face decides whether it may pay.
    Engine::Button* tap = button->_button.get();
    // Clears only the purchase button's reference; the tap component stays on the object and gets
    // the face's listener below.
    button->_button = {};
    if (!tap) tap = object->template AddComponent<Engine::Button>();
    // The listener holds a handle, not the raw pointer, so it can check that the face still exists
    // at the time of the tap.
    Engine::Ref<TreasureHuntPurchaseButton> handle(front);
    tap->onClick.AddListener(object, [handle] {
        if (TreasureHuntPurchaseButton* face = handle.get()) face->OnButtonClick();
    });
    // A light shade over the face, so the price under it stays readable, and the lock at its corner.
    GameObject* lock = Stretch("Lock", object->transform());
    Paint(lock, {0.15f, 0.15f, 0.2f, 0.35f});
    Paint(Node("LockIcon", lock->transform(), {0, 1}, {30, -30}, {48, 48}), UI::Palette::kWhite,
          TreasureHuntPrefabs::kLockSprite)
        ->SetRaycastTarget(false);
    front->_lockGO = lock;
    object->SetActive(false);
    return front;
}

// The index must be 0 to 2, as kCardPositions is read without a bounds check; BuildPopup keeps to
// this by looping up to kSlots.
TreasureHuntCardView* Card(Engine::Transform* parent, int index) {
    GameObject* root = Node("Card" + std::to_string(index), parent, {0.5f, 0.5f}, kCardPositions[index], kCardSize);
    auto* card = root->AddComponent<TreasureHuntCardView>();
    Engine::Transform* r = root->transform();
    card->blueBaseImage = Background("BlueBase", r, kBlue);
    card->pinkBaseImage = Background("PinkBase", r, kPink);
    card->yellowBaseImage = Background("YellowBase", r, kYellow);
    for (int i = 0; i < TreasureHuntPrefabs::kRewardsPerCard; ++i)
        card->_rewardViews.emplace_back(RewardWidget(r, i));
    const Vector2 anchor{1, 0.5f};
    const Vector2 place{-170, 0};
    namespace Parts = CommonPurchaseSystem::PurchaseButtonParts;
    // The four buttons share one anchor and place, so only one may be active at a time. Front
    // leaves each inactive, to be switched on according to the card's price.
    auto* free = Parts::LabelledButton<CommonPurchaseSystem::FreePurchaseButton>("FreeButton", r, anchor, place,
                                                                                 kButtonFace, "Free",
                                                                                 UI::Palette::kClaimGreen, 40);
    card->_freePurchaseButton = free;
    Front(free);
    auto* advert = Parts::LabelledButton<CommonPurchaseSystem::AdBasedPurchaseButton>(
        "AdButton", r, anchor, place, kButtonFace, "Watch", UI::Palette::kInfoBlue, 40);
    // Added before Front, so the lock's shade comes later among the children and lies over this
    // icon as well.
    Paint(Node("AdvertIcon", advert->transform(), {0, 0.5f}, {40, 0}, {56, 56}), UI::Palette::kWhite,
          TreasureHuntPrefabs::kAdvertSprite)
        ->SetRaycastTarget(false);
    card->_AdBasedPurchaseButton = advert;
    Front(advert);
    auto* currency = Parts::CurrencyButton("CurrencyButton", r, anchor, place, kButtonFace, UI::Palette::kClaimGreen, 40);
    card->_currencyBasedPurchaseButton = currency;
    Front(currency);
    auto* store = Parts::StoreButton("StoreButton", r, anchor, place, kButtonFace, UI::Palette::kClaimGreen, 40);
    card->_iAPBasedPurchaseButton = store;
    Front(store);
    root->SetActive(false);
    return card;
}

}  // namespace

// Only the icon tile takes taps; the component that answers them sits on the holder, which also
// carries the timer. The timer text starts empty and is filled through _remainingTimeText.
TreasureHuntButton* TreasureHuntPrefabs::BuildButton(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* holder = Node("TreasureHuntButton", parent, anchor, position, kHomeButtonSize);
    auto* button = holder->AddComponent<TreasureHuntButton>();
    GameObject* tile = Node("Icon", holder->transform(), {0.5f, 1}, {0, -60}, {120, 120});
    Paint(tile, UI::Palette::kWhite, kIconSprite)->SetPreserveAspect(true);
    Clickable(tile, button, &TreasureHuntButton::OnButtonClick);
    GameObject* timer = Node("TreasureHuntTimer", holder->transform(), {0.5f, 0}, {0, 22}, {160, 44});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    button->_remainingTimeText = Label(Stretch("Text", timer->transform()), "", 28, {}, kWhiteText);
    button->_notificationGO = UI::PopupParts::Dot(tile->transform(), UI::Palette::kDotRed);
    holder->SetActive(false);
    return button;
}

TreasureHuntPopup* TreasureHuntPrefabs::BuildPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("TreasureHuntPopup", parent);
    Engine::Canvas* canvas = OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, kTitleTerm);
    auto* popup = root->AddComponent<TreasureHuntPopup>();
    popup->_canvas = canvas;
    // The popup gets its own copy of the positions the cards are built at, so its slots match
    // their starting places.
    popup->cardPositions = kCardPositions;
    Engine::Transform* p = panel->transform();
    const std::string line = "Take the cards one by one for their treasures!";
    Label(Node("Message", p, {0.5f, 1}, {0, -170}, {920, 60}), line, 34, line);
    GameObject* ends = Node("EndsIn", p, {0.5f, 1}, {-90, -240}, {220, 56});
    Label(ends, "Ends in", 34, "Ends in");
    GameObject* timer = Node("Timer", p, {0.5f, 1}, {110, -240}, {200, 56});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    popup->_remainingTimerText = Label(Stretch("Text", timer->transform()), "", 34, {}, kWhiteText);
    // Card positions count from this node's centre, 80 below the panel's. The front card at 260 is
    // thus 180 above the panel's centre, and with centred pivots the last card's lower edge is at
    // -400 - 80 - 150 = -630, inside the panel's -700.
    GameObject* cards = Node("Cards", p, {0.5f, 0.5f}, {0, -80}, {kPanelSize.x, 1000});
    // The order matters: the popup treats a view's index in this list as its slot.
    for (int i = 0; i < TreasureHuntPopup::kSlots; ++i) popup->_treasureHuntCardViewList.emplace_back(Card(cards->transform(), i));
    UI::PopupParts::CloseButton(panel, popup, &TreasureHuntPopup::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return popup;
}

// The canvas OwnCanvas returns is not kept, as this view has no field for it; that is also why its
// catalogue entry lists no members.
TreasureHuntEndView* TreasureHuntPrefabs::BuildEndView(Engine::Transform* parent) {
    GameObject* root = Stretch("TreasureHuntEndView", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 760}, kTitleTerm);
    auto* view = root->AddComponent<TreasureHuntEndView>();
    Engine::Transform* p = panel->transform();
    Paint(Node("Icon", p, {0.5f, 0.5f}, {0, 90}, {160, 160}), UI::Palette::kWhite, kIconSprite)->SetRaycastTarget(false);
    const std::string line = "Every treasure is yours! A new hunt starts tomorrow.";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, -60}, {820, 110}), line, 36, line);
    UI::PopupParts::LabelledButton("GreatButton", p, {0, -240}, {320, 120}, "Great!", view,
                                   &TreasureHuntEndView::OnClickGreatButton, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Feature::TreasureHunt
