/*
 * Builds the vault's popup, its give-up question and the home button as object trees in code, and
 * fills the references that the views later read. BuildPopup and BuildButton add the view's
 * component before its children, because the click bindings need it as their target, and leave the
 * parts for a full vault switched off. Two static initialisers enter the popup and the question in
 * the view catalogue.
 */
#include "features/bonus_bank/bonus_bank_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/re_confirmation_prefabs.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::BonusBank {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

constexpr Vector2 kPopupSize{900, 1100};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// Keeps the sprite's proportions inside its rectangle and lets taps through, so an icon on a
// clickable tile does not swallow the tile's tap.
Engine::Image* Picture(GameObject* object, const std::string& sprite) {
    Engine::Image* image = Paint(object, UI::Palette::kWhite, sprite);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A bar filled from its left edge by the image's fill amount.
Engine::Image* FillBar(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size) {
    GameObject* back = Node(name, parent, anchor, position, size);
    Paint(back, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    Engine::Image* fill = Paint(Stretch("Fill", back->transform()), BonusBankPrefabs::kFillColour);
    // The fill amount acts on a Filled image only; without this type the bar would be drawn whole
    // at every count.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(Engine::Image::OriginHorizontal::Left));
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);
    return fill;
}

GameObject* CloseButton(Engine::Transform* panel) {
    GameObject* close = Node("CloseButton", panel, {1, 1}, {-60, -60}, {90, 90});
    Paint(close, UI::Palette::kCloseRed);
    Label(Stretch("Label", close->transform()), "X", 52, {}, kWhiteText);
    return close;
}

// Registration happens during static initialisation, and the bool exists just to trigger it. Each
// row pairs a part's name with the field that holds it, and the rows cover the references
// BuildPopup sets. _leaveConfirmationPopup has no row, since BuildPopup does not create it.
[[maybe_unused]] const bool kPopupCatalogued =
    UI::ViewCatalogue::Add(BonusBankPrefabs::kPopup, &BonusBankPrefabs::BuildPopup,
                           {{"_suggestionText", &BonusBankPopup::_suggestionText},
                            {"_progressBar", &BonusBankPopup::_progressBar},
                            {"_collectedGemsCount", &BonusBankPopup::_collectedGemsCount},
                            {"_totalGemsCount", &BonusBankPopup::_totalGemsCount},
                            {"_targetGemsCount", &BonusBankPopup::_targetGemsCount},
                            {"_timer", &BonusBankPopup::_timer},
                            {"_okButton", &BonusBankPopup::_okButton},
                            {"_freeClaimButton", &BonusBankPopup::_freeClaimButton},
                            {"_closeButton", &BonusBankPopup::_closeButton},
                            {"_IapClaimButton", &BonusBankPopup::_IapClaimButton},
                            {"EventInfoPopup", &BonusBankPopup::EventInfoPopup},
                            {"claimableFx", &BonusBankPopup::claimableFx},
                            {"BonusBankAnim", &BonusBankPopup::BonusBankAnim}});
[[maybe_unused]] const bool kLeaveCatalogued =
    UI::ViewCatalogue::Add(BonusBankPrefabs::kLeaveConfirmation, &BonusBankPrefabs::BuildLeaveConfirmation,
                           {{"messageText", &UI::ReConfirmationPopup::messageText}});

}  // namespace

BonusBankPopup* BonusBankPrefabs::BuildPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("BonusBankPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupSize, "Bonus Vault");
    auto* popup = root->AddComponent<BonusBankPopup>();
    Engine::Transform* p = panel->transform();

    // The vault, with its glow while it can be claimed; the reward flies from the glow.
    GameObject* vault = Node("Vault", p, {0.5f, 0.5f}, {0, 230}, {300, 300});
    Paint(vault, kVaultColour)->SetRaycastTarget(false);
    Picture(Node("Icon", vault->transform(), {0.5f, 0.5f}, {0, 0}, {240, 240}), kVaultSprite);
    GameObject* glow = Node("ClaimableFx", vault->transform(), {0.5f, 0.5f}, {0, 0}, {340, 340});
    Paint(glow, UI::Palette::kGlowYellow)->SetRaycastTarget(false);
    // Siblings draw in order, so the glow goes behind the icon. At 340 against the vault's 300 it
    // shows 20 beyond each side.
    glow->transform()->SetAsFirstSibling();
    // ShowView switches it on for a full vault. ClaimAnimation also takes its position as the
    // start of the flight, so without this object a claim would close with no flight.
    glow->SetActive(false);
    popup->claimableFx = glow;
    popup->BonusBankAnim = vault->AddComponent<Engine::Animator>();
    // The controller has to hold the states that BonusBankPopup plays by name: kLockerInState,
    // kIdleClaimableState and kClaimState.
    popup->BonusBankAnim->SetController(kAnimator);

    // "23/50" over the bar with the gem beside it, and the vault's size as the target.
    GameObject* counts = Node("Counts", p, {0.5f, 0.5f}, {0, 30}, {700, 70});
    // The three labels meet without a gap: the collected count is 150 wide around -95 and ends at
    // -20, the slash covers -20 to 20, and the total starts at 20. Aligning the counts towards the
    // slash keeps them close to it whatever their number of digits.
    popup->_collectedGemsCount = Label(Node("Collected", counts->transform(), {0.5f, 0.5f}, {-95, 0}, {150, 70}), "0",
                                       52, {}, {.alignment = Engine::TextAnchor::MiddleRight});
    Label(Node("Slash", counts->transform(), {0.5f, 0.5f}, {0, 0}, {40, 70}), "/", 52);
    popup->_totalGemsCount = Label(Node("Total", counts->transform(), {0.5f, 0.5f}, {95, 0}, {150, 70}), "0", 52, {},
                                   {.alignment = Engine::TextAnchor::MiddleLeft});
    Picture(Node("Gem", counts->transform(), {0.5f, 0.5f}, {220, 0}, {70, 70}), kGemSprite);
    popup->_progressBar = FillBar("ProgressBar", p, {0.5f, 0.5f}, {0, -40}, {640, 44});
    GameObject* target = Node("Target", p, {0.5f, 0.5f}, {0, -100}, {640, 50});
    Label(Node("Caption", target->transform(), {0.5f, 0.5f}, {-90, 0}, {380, 50}), "Vault holds", 34, "Vault holds",
          {.alignment = Engine::TextAnchor::MiddleRight});
    popup->_targetGemsCount = Label(Node("Count", target->transform(), {0.5f, 0.5f}, {150, 0}, {100, 50}), "0", 38);
    Picture(Node("Gem", target->transform(), {0.5f, 0.5f}, {230, 0}, {50, 50}), kGemSprite);

    GameObject* suggestion = Node("Suggestion", p, {0.5f, 0.5f}, {0, -190}, {800, 110});
    // The term passed here, unlike for the counts, gives the label its LocalisedText, which is
    // then fetched for SetSuggestion to switch.
    Label(suggestion, BonusBankPopup::kFillingTerm, 36, BonusBankPopup::kFillingTerm);
    popup->_suggestionText = suggestion->GetComponent<Engine::LocalisedText>();

    // The claim window's countdown.
    GameObject* timer = Node("Timer", p, {0.5f, 0.5f}, {0, -280}, {360, 56});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 34, {}, kWhiteText);
    popup->_timer = clock;
    timer->SetActive(false);

    // The OK, free claim and store buttons share this one spot, since SetView shows one of them at
    // a time. Showing two would lay them on top of each other.
    const Vector2 claimPosition{0, -410};
    const Vector2 claimSize{380, 120};
    GameObject* ok =
        LabelledButton("OkButton", p, claimPosition, claimSize, "OK", popup, &BonusBankPopup::OnOkButtonClicked);
    popup->_okButton = ok->GetComponent<Engine::Button>();
    GameObject* free = LabelledButton("FreeClaimButton", p, claimPosition, claimSize, "Claim for free", popup,
                                      &BonusBankPopup::OnFreeClaimButtonClicked, UI::Palette::kClaimGreen);
    popup->_freeClaimButton = free->GetComponent<Engine::Button>();
    free->SetActive(false);
    popup->_IapClaimButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "IapClaimButton", p, {0.5f, 0.5f}, claimPosition, claimSize, UI::Palette::kClaimGreen, 40);
    // It has no product or action yet; SetView supplies both through SetData when a paid vault is
    // full.
    popup->_IapClaimButton->gameObject()->SetActive(false);

    GameObject* close = CloseButton(p);
    popup->_closeButton = Clickable(close, popup, &BonusBankPopup::OnCloseButtonClicked);
    GameObject* infoButton = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(infoButton, UI::Palette::kButtonBlue);
    Clickable(infoButton, popup, &BonusBankPopup::OnInfoButtonClick);
    Label(Stretch("Label", infoButton->transform()), "i", 52, {}, kWhiteText);

    // How the vault works, over the panel until closed.
    GameObject* info = Node("EventInfoPopup", p, {0.5f, 0.5f}, {0, -40}, {820, 900});
    // Created last so that it draws over the rest of the panel. Its height of 900 around -40
    // reaches from -490 to 410, which covers the claim spot down to -470 but leaves the close and
    // info buttons free, whose lower edge is at 550 - 60 - 45 = 445.
    Paint(info, UI::Palette::kPanelCream);
    // Used both as the text and as its localisation term, so a change of wording also changes the
    // term that is looked up.
    const std::string rules =
        "Spend energy to fill the vault with gems.\nThe first full vault is free.\nLater vaults are yours to buy "
        "before their time runs out.";
    Label(Node("Rules", info->transform(), {0.5f, 0.5f}, {0, 80}, {760, 500}), rules, 36, rules);
    GameObject* gotIt = LabelledButton("GotItButton", info->transform(), {0, -320}, {300, 110}, "OK", popup,
                                       &BonusBankPopup::OnInfoCloseClick);
    (void)gotIt;
    info->SetActive(false);
    popup->EventInfoPopup = info;

    root->SetActive(false);
    return popup;
}

// The question is returned without being linked to the popup. Until _leaveConfirmationPopup is
// set, BonusBankPopup closes an overdue vault without asking.
UI::ReConfirmationPopup* BonusBankPrefabs::BuildLeaveConfirmation(Engine::Transform* parent) {
    return UI::ReConfirmationPrefabs::BuildGiveUp(parent, "BonusBankLeaveConfirmation");
}

// The holder keeps the component and its place in the layout, while everything visible hangs under
// Face, so the button can be hidden without switching off its component.
BonusBankButton* BonusBankPrefabs::BuildButton(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* holder = Node("BonusBankButton", parent, anchor, position, kButtonSize);
    auto* button = holder->AddComponent<BonusBankButton>();
    GameObject* face = Stretch("Face", holder->transform());
    GameObject* tile = Node("VaultTile", face->transform(), {0.5f, 1}, {0, -65}, {130, 130});
    Paint(tile, kVaultColour);
    Clickable(tile, button, &BonusBankButton::OnButtonClick);
    Picture(Node("Icon", tile->transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}), kVaultSprite);

    // Filling: the bar with "collected/size" and the gem.
    GameObject* fill = Node("FillBar", face->transform(), {0.5f, 0}, {0, 28}, {150, 46});
    button->_fillBar = FillBar("Bar", fill->transform(), {0.5f, 0.5f}, {0, 0}, {150, 46});
    button->_progressText =
        Label(Node("Text", fill->transform(), {0.5f, 0.5f}, {-12, 0}, {120, 46}), "0/0", 28, {}, kWhiteText);
    Picture(Node("Gem", fill->transform(), {1, 0.5f}, {-14, 0}, {34, 34}), kGemSprite);
    // Holds the bar, text and gem together, so one switch hides them all and frees the spot the
    // countdown shares with them.
    button->_fillBarHolder = fill;

    // Full: the countdown of the claim window, and the claimable mark.
    GameObject* timer = Node("TimeLeft", face->transform(), {0.5f, 0}, {0, 28}, {160, 46});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 28, {}, kWhiteText);
    button->_timer = clock;
    timer->SetActive(false);
    // The mark's centre is 8 inside the tile's corner and it is 40 across, so it juts out 12 above
    // and to the right.
    GameObject* mark = Node("Claimable", tile->transform(), {1, 1}, {-8, -8}, {40, 40});
    Paint(mark, UI::Palette::kDotRed)->SetRaycastTarget(false);
    Label(Stretch("Text", mark->transform()), "!", 30, {}, kWhiteText);
    mark->SetActive(false);
    button->_indication = mark;

    button->_button = face;
    face->SetActive(false);
    return button;
}

}  // namespace Orvyn::Feature::BonusBank
