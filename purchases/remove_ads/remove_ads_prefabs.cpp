/*
 * Builds the offer and the confirmation popup in code and enters both builders in the view
 * catalogue. Each builder makes a root with a framed panel, adds the view component to the root,
 * connects the buttons to that component and returns it with the root switched off.
 */
#include "purchases/remove_ads/remove_ads_prefabs.h"

#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame::IAP {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::Node;
using UI::PopupParts::Stretch;

constexpr Engine::Vector2 kOfferPanelSize{820, 760};
constexpr Engine::Vector2 kSuccessPanelSize{820, 600};

// The constant exists for its initialiser, which makes the catalogue entry during static
// initialisation, with no call from scene code.
[[maybe_unused]] const bool kCatalogued =
    UI::ViewCatalogue::Add(RemoveAdsPrefabs::kRemoveAdPopup, &RemoveAdsPrefabs::BuildRemoveAdPopup,
                           {{"_purchaseButton", &RemoveAdPopup::_purchaseButton}});

// Ignoring the back key agrees with the popup's empty OnBack: the OK button is the way on, and it
// leads to the restart.
[[maybe_unused]] const bool kSuccessCatalogued =
    UI::ViewCatalogue::Add(RemoveAdsPrefabs::kRemoveAdSuccessPopup, &RemoveAdsPrefabs::BuildRemoveAdSuccessPopup, {},
                           UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

RemoveAdPopup* RemoveAdsPrefabs::BuildRemoveAdPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("RemoveAdPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kOfferPanelSize, "Remove Ads");
    auto* popup = root->AddComponent<RemoveAdPopup>();
    Engine::Transform* p = panel->transform();
    UI::PopupParts::Paint(Node("Icon", p, {0.5f, 0.5f}, {0, 170}, {150, 150}), UI::Palette::kWhite, kIconSprite);
    const std::string message =
        "No more banners and no more adverts between your games.\nRewarded videos stay, with their rewards.";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, -20}, {740, 200}), message, 36, message);
    // Kept on the popup because RemoveAdPopup::Open gives this button the product and the action
    // that follows a purchase.
    popup->_purchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", p, {0.5f, 0.5f}, {0, -250}, {360, 120}, kBuyColour, 40);
    // Half the panel less 50 gives {360, 330}; the button is 80 wide and high, so 10 units stay
    // free to the panel's right and upper edges.
    LabelledButton("CloseButton", p, {kOfferPanelSize.x / 2 - 50, kOfferPanelSize.y / 2 - 50}, {80, 80}, "X", popup,
                   &RemoveAdPopup::OnCloseButtonClick, kCloseColour);
    root->SetActive(false);
    return popup;
}

RemoveAdSuccessPopup* RemoveAdsPrefabs::BuildRemoveAdSuccessPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("RemoveAdSuccessPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kSuccessPanelSize, "Ads Removed");
    auto* popup = root->AddComponent<RemoveAdSuccessPopup>();
    Engine::Transform* p = panel->transform();
    const std::string message = "Thank you! Adverts are removed for good.\nThe game restarts to apply it.";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 60}, {740, 220}), message, 38, message);
    // The restart is not named here: OnOkButtonClick runs whatever action Open was given.
    LabelledButton("OkButton", p, {0, -190}, {320, 110}, "OK", popup, &RemoveAdSuccessPopup::OnOkButtonClick,
                   kBuyColour);
    root->SetActive(false);
    return popup;
}

}  // namespace Orvyn::CoreGame::IAP
