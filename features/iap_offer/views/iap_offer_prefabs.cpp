#include "features/iap_offer/views/iap_offer_prefabs.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/localisation/localisation_params.h"
#include "engine/scene/prefab.h"
#include "engine/ui/content_size_fitter.h"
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
constexpr float kSlotGap = 24;
// From the panel's top: the title (120) and the time left under it.
constexpr float kSlotsTop = 250;
constexpr float kFreeHeadingHeight = 70;
constexpr float kBottomMargin = 50;
constexpr Vector2 kSlotButtonSize{280, 110};
constexpr float kSlotButtonX = 300;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

float PanelHeight(const IAPOfferPrefabs::OfferLayout& layout) {
    const auto paid = static_cast<float>(layout.paidSlots);
    const auto free = static_cast<float>(layout.freeSlots);
    float height = kSlotsTop + paid * (kPaidSlotHeight + kSlotGap);
    if (layout.freeSlots > 0) height += kFreeHeadingHeight + free * (kFreeSlotHeight + kSlotGap);
    return height + kBottomMargin;
}

// The pack's rewards in a row on the slot's left: each its picture with the quantity under it.
RewardContainer* Rewards(Engine::Transform* slot, float slotHeight) {
    GameObject* row = Node("Rewards", slot, {0, 0.5f}, {300, 0}, {560, slotHeight - 30});
    auto* container = row->AddComponent<RewardContainer>();
    for (std::size_t i = 0; i < IAPOfferPrefabs::kRewardSlots; ++i) {
        GameObject* entry = Node("Reward" + std::to_string(i + 1), row->transform(), {0, 0.5f},
                                 {90 + static_cast<float>(i) * 190, 0}, {170, slotHeight - 30});
        auto* view = entry->AddComponent<RewardView>();
        view->_rewardImage = Picture(Node("Icon", entry->transform(), {0.5f, 0.5f}, {0, 24}, {110, 110}), {});
        view->_rewardText = Label(Node("Quantity", entry->transform(), {0.5f, 0}, {0, 30}, {170, 50}), "", 40);
        container->_rewardViews.emplace_back(view);
    }
    return container;
}

IAPOfferPurchasePackView* PaidSlot(Engine::Transform* panel, std::size_t index, float top) {
    GameObject* slot = Node("PurchasePack" + std::to_string(index + 1), panel, {0.5f, 1},
                            {0, -top - kPaidSlotHeight / 2}, {kSlotWidth, kPaidSlotHeight});
    Paint(slot, IAPOfferPrefabs::kPaidSlotColour)->SetRaycastTarget(false);
    auto* view = slot->AddComponent<IAPOfferPurchasePackView>();
    view->_rewardContainer = Rewards(slot->transform(), kPaidSlotHeight);
    // Under the store button, so a bought pack reads as bought once its button hides.
    GameObject* bought = Node("Purchased", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize);
    Picture(Node("Tick", bought->transform(), {0, 0.5f}, {40, 0}, {60, 60}), IAPOfferPrefabs::kTickSprite);
    Label(Node("Label", bought->transform(), {0.5f, 0.5f}, {30, 0}, {200, 60}), IAPOfferPrefabs::kPurchasedTerm, 36,
          IAPOfferPrefabs::kPurchasedTerm);
    view->_purchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", slot->transform(), {0.5f, 0.5f}, {kSlotButtonX, 0}, kSlotButtonSize,
        IAPOfferPrefabs::kBuyColour, 44);
    return view;
}

IAPOfferFreePackView* FreeSlot(Engine::Transform* panel, std::size_t index, float top) {
    GameObject* slot = Node("FreePack" + std::to_string(index + 1), panel, {0.5f, 1}, {0, -top - kFreeSlotHeight / 2},
                            {kSlotWidth, kFreeSlotHeight});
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
    Paint(locked, UI::Palette::kLockGrey)->SetRaycastTarget(false);
    Picture(Node("Lock", locked->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), IAPOfferPrefabs::kLockSprite);
    view->_lockedOverlay = locked;
    view->_lockAnimator = claim->AddComponent<Engine::Animator>();
    view->_lockAnimator->SetController(IAPOfferPrefabs::kLockController);
    view->_idleAnimationId = IAPOfferPrefabs::kIdleState;
    view->_unlockAnimationId = IAPOfferPrefabs::kUnlockState;
    return view;
}

// The popup's title with the offer's trigger value in its "Count".
void Title(IAPOfferView* view, Engine::Transform* panel, const std::string& term) {
    GameObject* title = Node("Title", panel, {0.5f, 1}, {0, -60}, {kPanelWidth, 120});
    Paint(title, UI::PopupParts::kTitleColour);
    GameObject* text = Stretch("Text", title->transform());
    view->_offerNameParams = text->AddComponent<Engine::LocalisationParams>();
    Label(text, term, 52, term, kWhiteText);
}

void TimeLeft(IAPOfferView* view, Engine::Transform* panel) {
    GameObject* row = Node("TimeLeft", panel, {0.5f, 1}, {0, -175}, {600, 70});
    Picture(Node("Clock", row->transform(), {0, 0.5f}, {30, 0}, {56, 56}), IAPOfferPrefabs::kClockSprite);
    Label(Node("EndsIn", row->transform(), {0.5f, 0.5f}, {-70, 0}, {240, 60}), IAPOfferPrefabs::kEndsInTerm, 38,
          IAPOfferPrefabs::kEndsInTerm, {.alignment = Engine::TextAnchor::MiddleRight});
    view->_timerText = Label(Node("Time", row->transform(), {0.5f, 0.5f}, {130, 0}, {240, 60}), "", 38, {},
                             {.alignment = Engine::TextAnchor::MiddleLeft});
}

// The undiscounted price over the first paid pack's store button, struck through.
void FakePrice(IAPOfferView* view, Engine::Transform* panel) {
    GameObject* price = Node("FakePrice", panel, {0.5f, 1}, {kSlotButtonX, -kSlotsTop - 30}, {240, 50});
    view->_fakePriceText = Label(price, "", 36, {}, {.colour = UI::Palette::kSignOutRed});
    GameObject* strike = Node("Strike", price->transform(), {0.5f, 0.5f}, {0, 0}, {150, 5});
    Paint(strike, IAPOfferPrefabs::kStrikeColour)->SetRaycastTarget(false);
    price->SetActive(false);
}

void FreePacks(IAPOfferView* view, Engine::Transform* panel, const IAPOfferPrefabs::OfferLayout& layout, float top) {
    GameObject* heading =
        Node("FreeHeading", panel, {0.5f, 1}, {0, -top - kFreeHeadingHeight / 2}, {kSlotWidth, kFreeHeadingHeight});
    Label(Stretch("Label", heading->transform()), IAPOfferPrefabs::kFreeHeadingTerm, 38,
          IAPOfferPrefabs::kFreeHeadingTerm);
    // Over the heading while the free packs wait for the full purchase.
    GameObject* banner = Stretch("LockedBanner", heading->transform());
    Paint(banner, UI::Palette::kLockGrey)->SetRaycastTarget(false);
    Picture(Node("Lock", banner->transform(), {0, 0.5f}, {50, 0}, {50, 50}), IAPOfferPrefabs::kLockSprite);
    Label(Stretch("Label", banner->transform()), IAPOfferPrefabs::kLockedBannerTerm, 36,
          IAPOfferPrefabs::kLockedBannerTerm, kWhiteText);
    view->_freePacksLockedOverlays.emplace_back(banner);
    top += kFreeHeadingHeight;
    for (std::size_t i = 0; i < layout.freeSlots; ++i) {
        view->_freePackViews.emplace_back(FreeSlot(panel, i, top));
        top += kFreeSlotHeight + kSlotGap;
    }
}

const IAPOfferPrefabs::OfferLayout* LayoutOf(const std::string& offerId) {
    for (const auto& layout : IAPOfferPrefabs::ShippedOffers())
        if (layout.offerId == offerId) return &layout;
    return nullptr;
}

std::vector<UI::ViewCatalogue::Field> Fields(const IAPOfferPrefabs::OfferLayout& layout) {
    std::vector<UI::ViewCatalogue::Field> fields{{"_purchasePackViews", &IAPOfferView::_purchasePackViews},
                                                 {"_closeButtonObject", &IAPOfferView::_closeButtonObject},
                                                 {"_offerNameParams", &IAPOfferView::_offerNameParams},
                                                 {"_timerText", &IAPOfferView::_timerText},
                                                 {"_fakePriceText", &IAPOfferView::_fakePriceText}};
    if (layout.freeSlots > 0) {
        fields.emplace_back("_freePackViews", &IAPOfferView::_freePackViews);
        fields.emplace_back("_freePacksLockedOverlays", &IAPOfferView::_freePacksLockedOverlays);
    }
    return fields;
}

bool CatalogueShippedOffers() {
    for (const auto& layout : IAPOfferPrefabs::ShippedOffers())
        UI::ViewCatalogue::Add(
            IAPOfferPrefabs::ViewAddress(layout.offerId),
            [offerId = layout.offerId](Engine::Transform* parent) -> IAPOfferView* {
                const IAPOfferPrefabs::OfferLayout* shipped = LayoutOf(offerId);
                return shipped ? IAPOfferPrefabs::BuildView(parent, *shipped) : nullptr;
            },
            Fields(layout), UI::ViewCatalogue::BackKey::Ignored);
    return true;
}

[[maybe_unused]] const bool kViewsCatalogued = CatalogueShippedOffers();

}  // namespace

const std::vector<IAPOfferPrefabs::OfferLayout>& IAPOfferPrefabs::ShippedOffers() {
    static const std::vector<OfferLayout> offers{
        {.offerId = "LevelOffer", .titleTerm = "Level {[Count]} Offer", .paidSlots = 1, .freeSlots = 1},
        {.offerId = "AreaOffer", .titleTerm = "Area {[Count]} Offer", .paidSlots = 2, .freeSlots = 0},
    };
    return offers;
}

std::string IAPOfferPrefabs::IconAddress(const std::string& offerId) { return kTemplateFolder + offerId + "Icon"; }

std::string IAPOfferPrefabs::ViewAddress(const std::string& offerId) { return kTemplateFolder + offerId + "View"; }

void IAPOfferPrefabs::RegisterTemplates() {
    for (const OfferLayout& layout : ShippedOffers()) {
        const std::string offerId = layout.offerId;
        Engine::Prefabs::Register(IconAddress(offerId), [offerId]() -> GameObject* {
            const OfferLayout* shipped = LayoutOf(offerId);
            IAPOfferIcon* icon = shipped ? BuildIcon(nullptr, *shipped) : nullptr;
            return icon ? icon->gameObject() : nullptr;
        });
        Engine::Prefabs::Register(ViewAddress(offerId), [offerId]() -> GameObject* {
            const OfferLayout* shipped = LayoutOf(offerId);
            IAPOfferView* view = shipped ? BuildView(nullptr, *shipped) : nullptr;
            return view ? view->gameObject() : nullptr;
        });
    }
}

IAPOfferIcon* IAPOfferPrefabs::BuildIcon(Engine::Transform* parent, const OfferLayout& layout) {
    GameObject* root = Node(layout.offerId + "Icon", parent, {0.5f, 1}, {0, -kIconSize.y / 2}, kIconSize);
    auto* icon = root->AddComponent<IAPOfferIcon>();
    icon->id = KestrunFramework::ComponentId(layout.offerId);
    GameObject* face = Node("Face", root->transform(), {0.5f, 0.5f}, {0, 15}, {130, 130});
    Paint(face, kIconColour);
    Clickable(face, icon, &IAPOfferIcon::OnButtonClick);
    Picture(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 14}, {90, 90}), kIconSprite);
    GameObject* timer = Node("TimeLeft", face->transform(), {0.5f, 0}, {0, -20}, {160, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    icon->_timerText = Label(Stretch("Text", timer->transform()), "", 28, {}, kWhiteText);
    icon->_timerContainer = timer;
    icon->_button = face;
    // Hidden until the offer's window starts.
    root->SetActive(false);
    return icon;
}

IAPOfferView* IAPOfferPrefabs::BuildView(Engine::Transform* parent, const OfferLayout& layout) {
    GameObject* root = Stretch(layout.offerId + "View", parent);
    Paint(root, UI::PopupParts::kShadeColour);
    auto* view = root->AddComponent<IAPOfferView>();
    view->id = KestrunFramework::ComponentId(layout.offerId);
    const float height = PanelHeight(layout);
    GameObject* panel = Node("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});
    Paint(panel, UI::PopupParts::kPanelColour);
    Engine::Transform* p = panel->transform();
    Title(view, p, layout.titleTerm);
    TimeLeft(view, p);

    float top = kSlotsTop;
    for (std::size_t i = 0; i < layout.paidSlots; ++i) {
        view->_purchasePackViews.emplace_back(PaidSlot(p, i, top));
        top += kPaidSlotHeight + kSlotGap;
    }
    FakePrice(view, p);
    if (layout.freeSlots > 0) FreePacks(view, p, layout, top);

    view->_closeButtonObject =
        UI::PopupParts::CloseButton(panel, view, &IAPOfferView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText)
            ->gameObject();
    root->SetActive(false);
    return view;
}

GameObject* IAPOfferPrefabs::BuildIconColumn(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* column = Node("IAPOfferIcons", parent, anchor, position, {kIconSize.x, kIconSize.y});
    Engine::RectTransform* rect = RectOf(column);
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition(position);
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
