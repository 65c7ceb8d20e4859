/*
 * Builds the offer icon, the popup and the icons' column in code, and stores the widgets the
 * components later drive in those components' fields. RegisterTemplates files the icon and popup
 * builders under their template names, while a static initialiser enters the popup's builder and
 * its named fields in the view catalogue. BuildView adds the popup's parts to one vertical column,
 * so the order of its calls is the order on screen. Parts that are not needed at first are built
 * switched off, for the views to switch on.
 */
#include "features/iap_offer/views/iap_offer_prefabs.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/localisation/localisation_params.h"
#include "engine/scene/prefab.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::IAPOffer {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr float kPanelWidth = 1000;
constexpr Vector2 kIconSize{150, 170};
constexpr float kIconSpacing = 30;
constexpr float kSlotWidth = 920;
constexpr float kPaidSlotHeight = 250;
constexpr float kFreeSlotHeight = 210;
constexpr float kSlotGap = 20;
constexpr Vector2 kSlotButtonSize{280, 110};
// Measured from the slot's middle: a button 280 wide at 300 covers 160 to 440, which leaves 20
// before the slot's right edge at 460.
constexpr float kSlotButtonX = 300;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// Takes the object out of its parent's layout group, so it keeps its own place and adds no height
// to the column.
void StandAside(GameObject* object) { object->AddComponent<Engine::LayoutElement>()->SetIgnoreLayout(true); }

// The pack's rewards in a row on the slot's left: each its picture with the quantity under it.
RewardContainer* Rewards(Engine::Transform* slot, float slotHeight) {
    // The row covers 20 to 580 from the slot's left edge, and the button starts at 620 (460 +
    // 160), so the two do not meet. A paid slot's row is 220 high and a free one's 180.
    GameObject* row = Node("Rewards", slot, {0, 0.5f}, {300, 0}, {560, slotHeight - 30});
    auto* container = row->AddComponent<RewardContainer>();
    for (std::size_t i = 0; i < IAPOfferPrefabs::kRewardSlots; ++i) {
        // Entries are 170 wide with centres at 90, 280 and 470, so the third ends at 555 inside
        // the 560 row. Another reward slot would need a wider row or closer steps.
        GameObject* entry = Node("Reward" + std::to_string(i + 1), row->transform(), {0, 0.5f},
                                 {90 + static_cast<float>(i) * 190, 0}, {170, slotHeight - 30});
        auto* view = entry->AddComponent<RewardView>();
        view->_rewardImage = Picture(Node("Icon", entry->transform(), {0.5f, 0.5f}, {0, 24}, {110, 110}), {});
        view->_rewardText = Label(Node("Quantity", entry->transform(), {0.5f, 0}, {0, 30}, {170, 50}), "", 40);
        // Shown once a pack's reward fills it.
        entry->SetActive(false);
        container->_rewardViews.emplace_back(view);
    }
    return container;
}

IAPOfferPurchasePackView* PaidSlot(Engine::Transform* panel, std::size_t index) {
    // The zero position is a placeholder, since the panel's column decides where the slot stands.
    // The size does count, because the column leaves its children's sizes alone.
    GameObject* slot =
        Node("PurchasePack" + std::to_string(index + 1), panel, {0.5f, 1}, {0, 0}, {kSlotWidth, kPaidSlotHeight});
    Paint(slot, IAPOfferPrefabs::kPaidSlotColour)->SetRaycastTarget(false);
    auto* view = slot->AddComponent<IAPOfferPurchasePackView>();
    view->_rewardContainer = Rewards(slot->transform(), kPaidSlotHeight);
    // Under the store button, so a bought pack reads as bought once its button hides.
    GameObject* bought = Node("Purchased", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize);
    Picture(Node("Tick", bought->transform(), {0, 0.5f}, {40, 0}, {60, 60}), IAPOfferPrefabs::kTickSprite);
    Label(Node("Label", bought->transform(), {0.5f, 0.5f}, {30, 0}, {200, 60}), IAPOfferPrefabs::kPurchasedTerm, 36,
          IAPOfferPrefabs::kPurchasedTerm);
    // Shares the mark's place and size. Later siblings draw over earlier ones, so this must be
    // made after the mark to cover it while the pack is for sale.
    view->_purchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize,
        IAPOfferPrefabs::kBuyColour, 44);
    return view;
}

// Builds a free pack's slot with the claimed mark and the claim button in the same rectangle. The
// mark starts switched off, and the view is given both, together with the lock, to change between
// the pack's states.
IAPOfferFreePackView* FreeSlot(Engine::Transform* panel, std::size_t index) {
    GameObject* slot =
        Node("FreePack" + std::to_string(index + 1), panel, {0.5f, 1}, {0, 0}, {kSlotWidth, kFreeSlotHeight});
    Paint(slot, IAPOfferPrefabs::kFreeSlotColour)->SetRaycastTarget(false);
    auto* view = slot->AddComponent<IAPOfferFreePackView>();
    view->_rewardContainer = Rewards(slot->transform(), kFreeSlotHeight);

    GameObject* claimed = Node("Claimed", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize);
    Picture(Node("Tick", claimed->transform(), {0, 0.5f}, {40, 0}, {60, 60}), IAPOfferPrefabs::kTickSprite);
    Label(Node("Label", claimed->transform(), {0.5f, 0.5f}, {30, 0}, {200, 60}), IAPOfferPrefabs::kClaimedTerm, 36,
          IAPOfferPrefabs::kClaimedTerm);
    claimed->SetActive(false);
    view->_claimedOverlay = claimed;

    // The claim button's listener is the slot's own, set with each pack it shows.
    GameObject* claim = Node("ClaimButton", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize);
    Paint(claim, IAPOfferPrefabs::kClaimColour);
    view->_claimButton = claim->AddComponent<Engine::Button>();
    Label(Stretch("Label", claim->transform()), IAPOfferPrefabs::kClaimTerm, 44, IAPOfferPrefabs::kClaimTerm,
          kWhiteText);
    // The lock sits on the button, dimming it, so the rewards beside it stay readable.
    GameObject* locked = Stretch("Locked", claim->transform());
    // The dimming sheet takes no presses itself, so a press on a locked pack still reaches the
    // claim button, where the view answers it with the toast.
    Paint(locked, IAPOfferPrefabs::kLockColour)->SetRaycastTarget(false);
    Picture(Node("Lock", locked->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), IAPOfferPrefabs::kLockSprite);
    view->_lockedOverlay = locked;
    // The animator sits on the claim button and not on the lock, so switching the lock overlay off
    // leaves the animator's own object active.
    view->_lockAnimator = claim->AddComponent<Engine::Animator>();
    view->_lockAnimator->SetController(IAPOfferPrefabs::kLockController);
    view->_idleAnimationId = IAPOfferPrefabs::kIdleState;
    view->_unlockAnimationId = IAPOfferPrefabs::kUnlockState;
    return view;
}

// The popup's title: its term follows the offer's trigger, its "Count" the trigger's value.
void Title(IAPOfferView* view, Engine::Transform* panel) {
    GameObject* title = Node("Title", panel, {0.5f, 1}, {0, 0}, {kPanelWidth, 120});
    Paint(title, UI::PopupParts::kTitleColour);
    GameObject* text = Stretch("Text", title->transform());
    view->_offerNameParams = text->AddComponent<Engine::LocalisationParams>();
    Label(text, IAPOfferPrefabs::kLevelTitleTerm, 52, IAPOfferPrefabs::kLevelTitleTerm, kWhiteText);
    // Label is given a term and so provides the LocalisedText; looking for it before that call
    // would find nothing.
    view->_offerNameText = text->GetComponent<Engine::LocalisedText>();
    // ShowView picks from this list with the trigger type's numeric value as the index: 0 gives
    // the day title, 1 the level title and 2 the area title. The order here must therefore follow
    // the order of the trigger types.
    view->_offerNameTerms = {IAPOfferPrefabs::kLevelDayTitleTerm, IAPOfferPrefabs::kLevelTitleTerm,
                             IAPOfferPrefabs::kAreaTitleTerm};
}

void TimeLeft(IAPOfferView* view, Engine::Transform* panel) {
    GameObject* row = Node("TimeLeft", panel, {0.5f, 1}, {0, 0}, {600, 70});
    Picture(Node("Clock", row->transform(), {0, 0.5f}, {30, 0}, {56, 56}), IAPOfferPrefabs::kClockSprite);
    // "Ends in" right of the clock and the time after it, each on its own side of the middle.
    Label(Node("EndsIn", row->transform(), {0.5f, 0.5f}, {-130, 0}, {240, 60}), IAPOfferPrefabs::kEndsInTerm, 38,
          IAPOfferPrefabs::kEndsInTerm, {.alignment = Engine::TextAnchor::MiddleRight});
    // In the 600 wide row "Ends in" covers 50 to 290 and the time 310 to 550. The inward
    // alignments keep the two texts 20 apart whatever their lengths, as long as they fit.
    view->_timerText = Label(Node("Time", row->transform(), {0.5f, 0.5f}, {130, 0}, {240, 60}), "", 38, {},
                             {.alignment = Engine::TextAnchor::MiddleLeft});
    // The view gets the whole row besides the text, so that hiding the time also hides the clock
    // and "Ends in".
    view->_timerRow = row;
}

// The undiscounted price over the first paid pack's store button, struck through.
void FakePrice(IAPOfferView* view, Engine::Transform* firstSlot) {
    // Stands 55 + 32 = 87 above the slot's middle. At 50 high it covers 62 to 112, clear of the
    // button's top at 55 and inside the slot's top at 125. As a child of the slot it takes no row
    // in the panel's column.
    GameObject* price =
        Node("FakePrice", firstSlot, {0.5f, 0.5f}, {kSlotButtonX, kSlotButtonSize.y / 2 + 32}, {240, 50});
    view->_fakePriceText = Label(price, "", 38, {}, {.colour = UI::Palette::kSignOutRed});
    GameObject* strike = Node("Strike", price->transform(), {0.5f, 0.5f}, {0, 0}, {140, 5});
    Paint(strike, IAPOfferPrefabs::kStrikeColour)->SetRaycastTarget(false);
    // Stays hidden until UpdateDiscountRateUI has a price to put in it.
    price->SetActive(false);
}

// The free packs' heading, under a lock while they wait for the full purchase.
void FreeHeading(IAPOfferView* view, Engine::Transform* panel) {
    GameObject* heading = Node("FreePacks", panel, {0.5f, 1}, {0, 0}, {kSlotWidth, 70});
    Label(Stretch("Label", heading->transform()), IAPOfferPrefabs::kFreeHeadingTerm, 38,
          IAPOfferPrefabs::kFreeHeadingTerm);
    // Made after the heading's label and stretched over the same area, so while it is on it covers
    // the heading with its own text.
    GameObject* banner = Stretch("LockedBanner", heading->transform());
    Paint(banner, IAPOfferPrefabs::kLockColour)->SetRaycastTarget(false);
    Picture(Node("Lock", banner->transform(), {0, 0.5f}, {50, 0}, {50, 50}), IAPOfferPrefabs::kLockSprite);
    Label(Stretch("Label", banner->transform()), IAPOfferPrefabs::kLockedBannerTerm, 36,
          IAPOfferPrefabs::kLockedBannerTerm, kWhiteText);
    view->_freePacksLockedOverlays.emplace_back(banner);
    // The section is the heading alone. The free slots are siblings of it in the column, so hiding
    // the section does not hide them and UpdateFreePacksUI switches them one by one.
    view->_freePacksSection = heading;
}

// The panel's parts stand one under another and the panel takes their height, so the slots an
// offer does not use leave no gap.
void Column(GameObject* panel) {
    // With the title (120), the time (70), one paid slot (250), the heading (70) and one free slot
    // (210) shown, the parts come to 720 and their four gaps of 20 make it 800, before the
    // padding. Switched-off slots add neither height nor a gap.
    panel->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* layout = panel->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(kSlotGap);
    layout->SetPadding({0, 0, 0, 40});
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // Control and expansion are both off, so the layout only places the children and the sizes
    // given by the builders above hold.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
}

// The constant exists for its initialiser, which enters the popup in the catalogue during static
// initialisation, without a call from elsewhere. The compiler checks the member pointers but not
// the strings beside them, so a renamed field needs both changed. The back key is ignored, in
// keeping with a close button that is hidden while a bought offer still has a free pack to claim.
[[maybe_unused]] const bool kViewCatalogued =
    UI::ViewCatalogue::Add(IAPOfferPrefabs::kViewTemplate, &IAPOfferPrefabs::BuildView,
                           {{"_purchasePackViews", &IAPOfferView::_purchasePackViews},
                            {"_freePackViews", &IAPOfferView::_freePackViews},
                            {"_freePacksLockedOverlays", &IAPOfferView::_freePacksLockedOverlays},
                            {"_freePacksSection", &IAPOfferView::_freePacksSection},
                            {"_closeButtonObject", &IAPOfferView::_closeButtonObject},
                            {"_offerNameParams", &IAPOfferView::_offerNameParams},
                            {"_offerNameText", &IAPOfferView::_offerNameText},
                            {"_timerText", &IAPOfferView::_timerText},
                            {"_timerRow", &IAPOfferView::_timerRow},
                            {"_fakePriceText", &IAPOfferView::_fakePriceText}},
                           UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void IAPOfferPrefabs::RegisterTemplates() {
    // The lambdas turn the typed builders into the plain GameObject form that is registered, and
    // pass no parent, as a template stands under none.
    Engine::Prefabs::Register(kIconTemplate, []() -> GameObject* { return BuildIcon(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kViewTemplate, []() -> GameObject* { return BuildView(nullptr)->gameObject(); });
}

std::vector<const std::type_info*> IAPOfferPrefabs::LatePopupClasses(const std::string& address) {
    if (address == kViewTemplate) return {&typeid(IAPOfferView)};
    return {};
}

IAPOfferIcon* IAPOfferPrefabs::BuildIcon(Engine::Transform* parent) {
    // The offset of -85 is half the holder's height, which puts its top edge on the parent's top
    // edge.
    GameObject* root = Node("IAPOfferIcon", parent, {0.5f, 1}, {0, -kIconSize.y / 2}, kIconSize);
    auto* icon = root->AddComponent<IAPOfferIcon>();
    // The face takes the tap and the holder is what hides. In the 170 high holder the face covers
    // -50 to 80 around the middle, which leaves room below for the time.
    GameObject* face = Node("Face", root->transform(), {0.5f, 0.5f}, {0, 15}, {130, 130});
    Paint(face, kIconColour);
    Clickable(face, icon, &IAPOfferIcon::OnButtonClick);
    Picture(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 14}, {90, 90}), kIconSprite);
    // Hung on the face's bottom edge: centred 20 below it and 44 high, it reaches 2 up into the
    // face and 42 under it.
    GameObject* timer = Node("TimeLeft", face->transform(), {0.5f, 0}, {0, -20}, {160, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    icon->_timerText = Label(Stretch("Text", timer->transform()), "", 28, {}, kWhiteText);
    icon->_timerContainer = timer;
    icon->_button = face;
    root->SetActive(false);
    return icon;
}

IAPOfferView* IAPOfferPrefabs::BuildView(Engine::Transform* parent) {
    GameObject* root = Stretch("IAPOfferView", parent);
    // The shade fills the parent and, unlike the slots' backgrounds, stays a raycast target, so
    // presses beside the panel stop here.
    Paint(root, UI::PopupParts::kShadeColour);
    auto* view = root->AddComponent<IAPOfferView>();
    view->priorityToShow = kPriorityToShow;
    // The height of 1200 is just a start, as the fitter that Column adds replaces it with the
    // height of the shown parts.
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {kPanelWidth, 1200});
    Paint(panel, UI::PopupParts::kPanelColour);
    Column(panel);
    Engine::Transform* p = panel->transform();
    Title(view, p);
    TimeLeft(view, p);
    for (std::size_t i = 0; i < kPaidSlots; ++i) view->_purchasePackViews.emplace_back(PaidSlot(p, i));
    // Needs the first paid slot to exist, so it comes after the loop and relies on kPaidSlots
    // being at least one.
    FakePrice(view, view->_purchasePackViews.front()->transform());
    FreeHeading(view, p);
    for (std::size_t i = 0; i < kFreeSlots; ++i) view->_freePackViews.emplace_back(FreeSlot(p, i));
    Engine::Button* close =
        UI::PopupParts::CloseButton(panel, view, &IAPOfferView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    // The close button is a child of the panel, so without this the column would place it as one
    // more row under the slots.
    StandAside(close->gameObject());
    view->_closeButtonObject = close->gameObject();
    root->SetActive(false);
    return view;
}

GameObject* IAPOfferPrefabs::BuildIconColumn(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* column = Node("IAPOfferIcons", parent, anchor, position, {kIconSize.x, kIconSize.y});
    Engine::RectTransform* rect = RectOf(column);
    // With the pivot at the top middle, added height goes downwards and the top edge stays put.
    // The position is written again after the pivot, so that it is the top middle that lands on
    // it.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition(position);
    // Two shown icons make the column 170 + 30 + 170 = 370 high. A hidden icon takes no room, and
    // the next one moves up.
    column->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* layout = column->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(kIconSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return column;
}

}  // namespace Orvyn::Feature::IAPOffer
