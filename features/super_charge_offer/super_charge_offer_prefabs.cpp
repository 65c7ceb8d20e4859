/*
 * Lays out the two energy pack popups and their leave confirmations in code and lists all four in
 * the view catalogue. Both packs go through BuildPopup, which creates the objects, stores the
 * parts needed later in the popup's fields and returns it hidden. The catalogue entries are
 * namespace-scope constants, so registering happens during static initialization and no caller has
 * to trigger it.
 */
#include "features/super_charge_offer/super_charge_offer_prefabs.h"

#include <string>

#include "engine/scene/game_object.h"
#include "foundation/component/component_id.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/re_confirmation_prefabs.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Events::IAPOffer::SuperChargeOffer {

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

constexpr Vector2 kPopupSize{900, 960};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// Both packs share this layout and differ in name, id, title and colour. The name is also the stem
// of the confirmation's name, so changing it renames two objects.
SuperChargeOfferPopup* BuildPopup(Engine::Transform* parent, const char* name, const char* id, const char* title,
                                  Engine::Color colour) {
    GameObject* root = Stretch(name, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupSize, title);
    auto* popup = root->AddComponent<SuperChargeOfferPopup>();
    popup->id = KestrunFramework::ComponentId(id);
    Engine::Transform* p = panel->transform();

    Label(Node("Tagline", p, {0.5f, 0.5f}, {0, 320}, {840, 90}), SuperChargeOfferPrefabs::kTagline, 34,
          SuperChargeOfferPrefabs::kTagline);
    // The pack: the energy bolt on the pack's colour, its amount under it.
    GameObject* pack = Node("Pack", p, {0.5f, 0.5f}, {0, 40}, {420, 420});
    Paint(pack, colour)->SetRaycastTarget(false);
    GameObject* icon = Node("EnergyIcon", pack->transform(), {0.5f, 0.5f}, {0, 50}, {260, 260});
    Picture(icon, SuperChargeOfferPrefabs::kEnergySprite);
    popup->_energyIcon = icon;
    // Anchored to the pack's bottom edge, so its centre sits 70 above that edge and 140 below the
    // pack's middle. At a height of 100 the box ends 90 below the middle; the icon, 260 high and
    // centred 50 above the middle, starts 80 below it, which leaves a gap of 10.
    GameObject* amount = Node("Amount", pack->transform(), {0.5f, 0}, {0, 70}, {380, 100});
    // The builder is given no amount, so the text starts at "0" and the real value has to be
    // written through _energyText.
    popup->_energyText = Label(Stretch("EnergyText", amount->transform()), "0", 72, {}, kWhiteText);
    Label(Node("Caption", p, {0.5f, 0.5f}, {0, -215}, {600, 60}), "Energy", 40, "Energy");

    popup->_purchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", p, {0.5f, 0.5f}, {0, -360}, {440, 130}, SuperChargeOfferPrefabs::kPriceColour, 48);
    UI::PopupParts::CloseButton(panel, popup, &SuperChargeOfferPopup::OnCloseClick, UI::Palette::kCloseRed, kWhiteText);

    // Built under parent and not under root, so it is a sibling that the SetActive call below does
    // not touch. For the super pack the name becomes SuperChargeOfferPopupLeaveConfirmation.
    popup->_leaveConfirmationPopup =
        UI::ReConfirmationPrefabs::BuildGiveUp(parent, std::string(name) + "LeaveConfirmation");
    root->SetActive(false);
    return popup;
}

// Must stay above the catalogue constants: within one source file these initialize from top to
// bottom, and a registration placed earlier would read a vector not yet constructed. One list
// serves both packs because they share the popup class.
const std::vector<UI::ViewCatalogue::Field> kFields{
    {"_purchaseButton", &SuperChargeOfferPopup::_purchaseButton},
    {"_energyText", &SuperChargeOfferPopup::_energyText},
    {"_energyIcon", &SuperChargeOfferPopup::_energyIcon},
    {"_leaveConfirmationPopup", &SuperChargeOfferPopup::_leaveConfirmationPopup}};

// The back key asks before the offer is given up, so the popup stays.
[[maybe_unused]] const bool kSuperCatalogued =
    UI::ViewCatalogue::Add(SuperChargeOfferPrefabs::kSuperChargePopup, &SuperChargeOfferPrefabs::BuildSuperChargePopup,
                           kFields, UI::ViewCatalogue::BackKey::Ignored);
[[maybe_unused]] const bool kUltraCatalogued =
    UI::ViewCatalogue::Add(SuperChargeOfferPrefabs::kUltraChargePopup, &SuperChargeOfferPrefabs::BuildUltraChargePopup,
                           kFields, UI::ViewCatalogue::BackKey::Ignored);
// The confirmation class differs from the popup's, so it cannot use kFields and names its one
// field here.
[[maybe_unused]] const bool kSuperLeaveCatalogued = UI::ViewCatalogue::Add(
    SuperChargeOfferPrefabs::kSuperChargeLeaveConfirmation, &SuperChargeOfferPrefabs::BuildSuperChargeLeaveConfirmation,
    {{"messageText", &UI::ReConfirmationPopup::messageText}});
[[maybe_unused]] const bool kUltraLeaveCatalogued = UI::ViewCatalogue::Add(
    SuperChargeOfferPrefabs::kUltraChargeLeaveConfirmation, &SuperChargeOfferPrefabs::BuildUltraChargeLeaveConfirmation,
    {{"messageText", &UI::ReConfirmationPopup::messageText}});

}  // namespace

SuperChargeOfferPopup* SuperChargeOfferPrefabs::BuildSuperChargePopup(Engine::Transform* parent) {
    return BuildPopup(parent, "SuperChargeOfferPopup", kSuperChargeId, kSuperChargeTitle, kSuperChargeColour);
}

SuperChargeOfferPopup* SuperChargeOfferPrefabs::BuildUltraChargePopup(Engine::Transform* parent) {
    return BuildPopup(parent, "UltraChargeOfferPopup", kUltraChargeId, kUltraChargeTitle, kUltraChargeColour);
}

// The name literal repeats what BuildPopup composes for the same pack, so the two have to change
// together.
UI::ReConfirmationPopup* SuperChargeOfferPrefabs::BuildSuperChargeLeaveConfirmation(Engine::Transform* parent) {
    return UI::ReConfirmationPrefabs::BuildGiveUp(parent, "SuperChargeOfferPopupLeaveConfirmation");
}

UI::ReConfirmationPopup* SuperChargeOfferPrefabs::BuildUltraChargeLeaveConfirmation(Engine::Transform* parent) {
    return UI::ReConfirmationPrefabs::BuildGiveUp(parent, "UltraChargeOfferPopupLeaveConfirmation");
}

}  // namespace Orvyn::Events::IAPOffer::SuperChargeOffer
