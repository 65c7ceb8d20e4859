/*
 * Builds the popup that sells dice packs through store buttons and registers its builder with the
 * view catalogue. The builder creates an inactive root with its own canvas, then three pack panels
 * from one helper, then the button for all packs. Each panel carries its own view component with
 * hidden reward slots and a store button, and the popup's view keeps pointers to the panels.
 * Reward icons and amounts are left blank here.
 */
#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/views/dice_roll_iap_offer_view.h"
#include "features/dice_roll/views/dice_roll_iap_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using Engine::GameObject;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
constexpr const char* kPackTerms[] = {"Small Pack", "Medium Pack", "Large Pack"};
constexpr const char* kAllPacksTerm = "All three packs";

using Catalogue = UI::ViewCatalogue;
// Runs during static initialisation for its side effect; the flag itself is not read. Each name is
// paired with the member it stands for, so a renamed field has to be changed here as well.
[[maybe_unused]] const bool kIapOfferCatalogued =
    Catalogue::Add(DiceRollPrefabs::kIapOffer, &DiceRollPrefabs::BuildIapOffer,
                   {{"canvas", &DiceRollIAPOfferView::canvas},
                    {"timerText", &DiceRollIAPOfferView::timerText},
                    {"smallOfferView", &DiceRollIAPOfferView::smallOfferView},
                    {"mediumOfferView", &DiceRollIAPOfferView::mediumOfferView},
                    {"largeOfferView", &DiceRollIAPOfferView::largeOfferView},
                    {"allPurchaseButton", &DiceRollIAPOfferView::allPurchaseButton}});

// One pack's panel: its name, its reward slots and its store button.
DiceRollIAPView* PackPanel(Engine::Transform* parent, int index, float y) {
    // index picks the pack's name and must be 0 to 2, the bounds of kPackTerms; y is the offset
    // from the middle of the parent.
    GameObject* row = Node(std::string("DicePack") + std::to_string(index), parent, {0.5f, 0.5f}, {0, y}, {880, 230});
    Paint(row, UI::Palette::kOfferPurple)->SetRaycastTarget(false);
    auto* view = row->AddComponent<DiceRollIAPView>();
    Engine::Transform* r = row->transform();
    Label(Node("Name", r, {0, 1}, {170, -30}, {320, 44}), kPackTerms[index], 34, kPackTerms[index], kWhiteText);
    // Slots run left to right 145 apart at a width of 130, which leaves gaps of 15: x is 90, 235,
    // 380 and so on. They start hidden and join the view's list in this order.
    for (int i = 0; i < DiceRollPrefabs::kPackRewardSlots; ++i) {
        GameObject* slot =
            Node("Reward" + std::to_string(i), r, {0, 0.5f}, {90 + 145 * static_cast<float>(i), -20}, {130, 150});
        Paint(slot, UI::Palette::kCardWhite)->SetRaycastTarget(false);
        auto* reward = slot->AddComponent<UI::RewardItemView>();
        reward->_rewardImage = Paint(Node("Icon", slot->transform(), {0.5f, 1}, {0, -50}, {90, 90}), UI::Palette::kWhite);
        reward->_rewardImage->SetRaycastTarget(false);
        reward->_rewardImage->SetPreserveAspect(true);
        reward->_rewardText = Label(Node("Amount", slot->transform(), {0.5f, 0}, {0, 25}, {130, 44}), "", 32);
        slot->SetActive(false);
        view->_rewardsView.emplace_back(reward);
    }
    view->allPurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", r, {1, 0.5f}, {-150, 0}, {260, 120}, UI::Palette::kClaimGreen, 40);
    return view;
}

}  // namespace

DiceRollIAPOfferView* DiceRollPrefabs::BuildIapOffer(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollIAPOfferView", parent);
    // The store buttons hook their taps when they wake, which must come after they are wired.
    root->SetActive(false);
    // Looked up from the parent before the root gets a canvas of its own. An enclosing order of 10
    // gives 11 here, and with no enclosing canvas the order is 1.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + 1);
    root->AddComponent<Engine::GraphicRaycaster>();
    Paint(root, UI::Palette::kBackdrop);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {960, 1300}, "More Dice!");
    auto* view = root->AddComponent<DiceRollIAPOfferView>();
    view->canvas = canvas;
    Engine::Transform* p = panel->transform();
    view->timerText = Label(Node("Timer", p, {0.5f, 1}, {0, -150}, {500, 56}), "", 36);
    // Rows sit 250 apart and are 230 high, so 20 stays free between them.
    view->smallOfferView = PackPanel(p, 0, 300);
    view->mediumOfferView = PackPanel(p, 1, 50);
    view->largeOfferView = PackPanel(p, 2, -200);
    view->allPurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "AllPacksButton", p, {0.5f, 0}, {0, 130}, {520, 150}, UI::Palette::kClaimGreen, 40, kAllPacksTerm);
    UI::PopupParts::CloseButton(panel, view, &DiceRollIAPOfferView::OnCloseButtonClick, UI::Palette::kDotRed,
                                kWhiteText);
    return view;
}

}  // namespace Orvyn::Feature::DiceRollEvent
