/*
 * Builds the offer popup and its leave confirmation in code and enters both builders in the view
 * catalogue. The two catalogue constants do this from their initialisers, with no call from
 * elsewhere in the code here. BuildView lays out the frame, the two cards, the benefit badge and
 * the close button, and stores the parts the view needs in its reference fields. The numbers start
 * as placeholders, which the view's ShowView replaces.
 */
#include "features/diamond_dash_offer/diamond_dash_offer_prefabs.h"

#include <string>

#include "engine/scene/game_object.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/re_confirmation_prefabs.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Events::IAPOffer::DiamondDashOffer {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// The cards sit at x -215 and 215, 430 apart; at 400 wide that leaves a gap of 30 between them. A
// wider card needs new offsets in BuildView.
constexpr Vector2 kPopupSize{960, 920};
constexpr Vector2 kCardSize{400, 600};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// A pack's card: the gem over its count, the store button at its foot.
GameObject* Card(Engine::Transform* panel, const char* name, float x, Engine::Text** gemText,
                 CommonPurchaseSystem::IAPBasedPurchaseButton** button) {
    GameObject* card = Node(name, panel, {0.5f, 0.5f}, {x, -70}, kCardSize);
    // The background takes no pointer hits; the store button on the card is the part to tap.
    Paint(card, DiamondDashOfferPrefabs::kPackColour)->SetRaycastTarget(false);
    Picture(Node("GemIcon", card->transform(), {0.5f, 1}, {0, -150}, {200, 200}), DiamondDashOfferPrefabs::kGemSprite);
    *gemText = Label(Node("GemText", card->transform(), {0.5f, 0.5f}, {0, -20}, {360, 90}), "0", 68, {}, kWhiteText);
    Label(Node("Caption", card->transform(), {0.5f, 0.5f}, {0, -90}, {360, 50}), "Gems", 36, "Gems", kWhiteText);
    *button = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", card->transform(), {0.5f, 0}, {0, 85}, {340, 120}, DiamondDashOfferPrefabs::kPriceColour, 44);
    return card;
}

// The constant exists for the side effect of its initialiser and its value is not read, hence
// maybe_unused. The list pairs each of the view's six reference fields with its name, so a renamed
// field has to change here in both places.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(DiamondDashOfferPrefabs::kView, &DiamondDashOfferPrefabs::BuildView,
                           {{"_packOneGemText", &DiamondDashOfferView::_packOneGemText},
                            {"_packOnePurchaseButton", &DiamondDashOfferView::_packOnePurchaseButton},
                            {"_packTwoBenefitPercentageText", &DiamondDashOfferView::_packTwoBenefitPercentageText},
                            {"_packTwoGemText", &DiamondDashOfferView::_packTwoGemText},
                            {"_packTwoPurchaseButton", &DiamondDashOfferView::_packTwoPurchaseButton},
                            {"_leaveConfirmationPopup", &DiamondDashOfferView::_leaveConfirmationPopup}},
                           // The back key asks before the offer is given up, so the view stays.
                           UI::ViewCatalogue::BackKey::Ignored);
// The confirmation is catalogued under its own key as well, so it can be built without the offer
// view.
[[maybe_unused]] const bool kLeaveCatalogued = UI::ViewCatalogue::Add(
    DiamondDashOfferPrefabs::kLeaveConfirmation, &DiamondDashOfferPrefabs::BuildLeaveConfirmation,
    {{"messageText", &UI::ReConfirmationPopup::messageText}});

}  // namespace

DiamondDashOfferView* DiamondDashOfferPrefabs::BuildView(Engine::Transform* parent) {
    GameObject* root = Stretch("DiamondDashOfferView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupSize, kTitle);
    auto* view = root->AddComponent<DiamondDashOfferView>();
    Engine::Transform* p = panel->transform();

    Label(Node("Tagline", p, {0.5f, 0.5f}, {0, 290}, {860, 100}), kTagline, 38, kTagline);
    // Card writes both of these before it returns, so the same two variables serve both cards.
    // Each pair has to be copied into the view before the next Card call overwrites it.
    Engine::Text* gems = nullptr;
    CommonPurchaseSystem::IAPBasedPurchaseButton* button = nullptr;
    Card(p, "PackOne", -215, &gems, &button);
    view->_packOneGemText = gems;
    view->_packOnePurchaseButton = button;
    GameObject* two = Card(p, "PackTwo", 215, &gems, &button);
    view->_packTwoGemText = gems;
    view->_packTwoPurchaseButton = button;
    // Pack two's benefit over its top right corner: "30%" over "more".
    GameObject* badge = Node("Benefit", two->transform(), {1, 1}, {-30, -10}, {170, 120});
    // The badge is a child of the second card, so it moves with it, and like the card it takes no
    // pointer hits.
    Paint(badge, kBenefitColour)->SetRaycastTarget(false);
    view->_packTwoBenefitPercentageText =
        Label(Node("Percentage", badge->transform(), {0.5f, 0.5f}, {0, 18}, {160, 64}), "0%", 50, {}, kWhiteText);
    // Measured from the badge's middle, the percentage (64 high at 18) reaches down to -14, and
    // this label (40 high at -34) reaches up to -14. They meet without overlapping, inside the
    // badge's height of 120.
    Label(Node("More", badge->transform(), {0.5f, 0.5f}, {0, -34}, {160, 40}), kMoreTerm, 30, kMoreTerm, kWhiteText);

    UI::PopupParts::CloseButton(panel, view, &DiamondDashOfferView::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    // Built under parent, beside root and not inside it, so switching root off on the next line
    // does not touch the confirmation.
    view->_leaveConfirmationPopup = BuildLeaveConfirmation(parent);
    // The popup is returned inactive, so the placeholder "0" and "0%" are not seen before ShowView
    // has filled them in.
    root->SetActive(false);
    return view;
}

UI::ReConfirmationPopup* DiamondDashOfferPrefabs::BuildLeaveConfirmation(Engine::Transform* parent) {
    return UI::ReConfirmationPrefabs::BuildGiveUp(parent, "DiamondDashOfferLeaveConfirmation");
}

}  // namespace Orvyn::Events::IAPOffer::DiamondDashOffer
