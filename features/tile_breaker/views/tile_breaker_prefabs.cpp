/*
 * Builds the event's interface in code: trees of nodes with paint, pictures, labels and buttons,
 * wired into the fields of the views that use them. BuildUIRoot makes the whole group under one
 * stretched root, the screen first, because later popups are stored in its fields and one needs it
 * as an argument. The screen and its popups are built hidden and are layered by the sorting offset
 * given to PopupRoot. The two event icons are separate trees with their own builders. The
 * catalogue table registers the views by key, all through the same group builder.
 */
#include "features/tile_breaker/views/tile_breaker_prefabs.h"

#include <string>

#include "engine/assets/sprites.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/tile_breaker/views/cloche_add_view.h"
#include "features/tile_breaker/views/cloche_animation.h"
#include "features/tile_breaker/views/hammer_offer_button.h"
#include "features/tile_breaker/views/hammer_pack_offer_view.h"
#include "features/tile_breaker/views/hammer_pack_view.h"
#include "features/tile_breaker/views/tile_breaker_announcement_view.h"
#include "features/tile_breaker/views/tile_breaker_cloche_reward_view.h"
#include "features/tile_breaker/views/tile_breaker_core_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_end_view.h"
#include "features/tile_breaker/views/tile_breaker_event_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_intro_view.h"
#include "features/tile_breaker/views/tile_breaker_game_play_view.h"
#include "features/tile_breaker/views/tile_breaker_info_view.h"
#include "features/tile_breaker/views/tile_breaker_last_chance_confirm_view.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/effects/scale_with_curve.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// For text on dark or coloured plates. Labels that leave the look out, such as the sentences on
// the popup panels, take Label's default instead.
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
// Shared by the screen's background and the plates of both event icons, so a change here recolours
// all three.
constexpr Engine::Color kScreenColour{0.20f, 0.36f, 0.52f, 1};
constexpr Engine::Color kBarBack{0.10f, 0.16f, 0.26f, 1};
constexpr Engine::Color kBarFill{1.0f, 0.78f, 0.25f, 1};

constexpr const char* kTitleTerm = "Tile Breaker";
// Shown in two places, the intro's tooltip and the info popup, whose text boxes differ in size
// (780 by 340 and 780 by 170). A longer text has to fit both.
constexpr const char* kRulesTerm =
    "Spend energy on the board to earn hammers. Each hammer breaks one tile: uncover every hidden item to win the "
    "cloche!";
constexpr const char* kStartsInTerm = "Starts soon! Get ready to break tiles.";
constexpr const char* kIntroTerm = "Break the tiles to find what hides under them, and win a cloche gift for every board!";
constexpr const char* kAwesomeTerm = "Awesome";
constexpr const char* kLetsGoTerm = "Let's Go";
constexpr const char* kEndTerm = "The tile breaker is over. Thanks for playing!";
constexpr const char* kOkTerm = "OK";
constexpr const char* kLastChanceTitleTerm = "Last Chance";
constexpr const char* kLastChanceTerm = "Time is up! Leave now and your hammers are lost.";
constexpr const char* kLeaveTerm = "Leave";
constexpr const char* kBackTerm = "Back";
constexpr const char* kGiftTerm = "Cloche Gift";
constexpr const char* kClaimTerm = "Claim";
constexpr const char* kHammerOfferTerm = "Hammer Packs";
constexpr const char* kOfferTerm = "Offer";
constexpr const char* kAllPacksTerm = "All three packs";
// Indexed by the row number given to PackRow, so the order must stay small, medium, large to match
// the fields that BuildHammerOffer fills from rows 0, 1 and 2.
constexpr const char* kPackTerms[] = {"Small Pack", "Medium Pack", "Large Pack"};
constexpr int kPackRewardSlots = 3;


// The base of the screen and its popups: a stretched backdrop with a canvas that sorts by itself.
// Its order is the enclosing canvas's order plus `above`, or `above` alone when there is no parent
// or no canvas over it. Under a canvas of order 10, the screen (1) gets 11, the popups (3) get 13
// and the two cloche overlays (4) get 14, so the layers hold whatever order the siblings are built
// in.
GameObject* PopupRoot(const std::string& name, Transform* parent, Engine::Color backdrop, int above) {
    GameObject* root = Stretch(name, parent);
    Paint(root, backdrop);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + above);
    // The canvas sorts apart from its parent's, so it carries its own raycaster for the buttons
    // under it to receive touches.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Owner is deduced apart from T because a pointer to an inherited method has the base class's
// type. With a single parameter the two deductions would clash for a handler that the view
// inherits.
template <class T, class Owner>
GameObject* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& term, T* target, void (Owner::*onClick)(), Engine::Color colour) {
    GameObject* button = Node(name, parent, anchor, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    // The wording goes in twice, as the text to show and as the term. Labels whose text is a
    // count, a time or a symbol pass an empty term or leave it out.
    Label(Stretch("Label", button->transform()), term, 42, term, kWhiteText);
    return button;
}

// Callers resize the returned clock's node when 300 by 56 is too wide for their plate. The text is
// stretched over the node, so it follows the new size.
CoreGame::RemainingTimerClock* Countdown(Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* timer = Node("RemainingTime", parent, anchor, position, {300, 56});
    // The plate ignores touches, so it does not take the taps meant for a button it lies on, as in
    // the event icons and the offer button.
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    // The dashes stand until the clock first writes its text.
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 30, {}, kWhiteText);
    return clock;
}

// A small popup: a title, a sentence, a picture and one button (or two), above the screen.
template <class TView, class Owner>
TView* Message(Transform* parent, const std::string& name, const char* title, const char* sentence,
               const char* buttonTerm, void (Owner::*onClick)(), bool countdown = false) {
    // Offset 3 puts these popups over the screen (1) and under the cloche overlays (4).
    GameObject* root = PopupRoot(name, parent, UI::Palette::kBackdrop, 3);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 820}, title);
    auto* view = root->AddComponent<TView>();
    Transform* p = panel->transform();
    Picture(Node("Picture", p, {0.5f, 0.5f}, {0, 150}, {180, 180}), TileBreakerPrefabs::kHammerSprite);
    Label(Node("Sentence", p, {0.5f, 0.5f}, {0, -40}, {780, 170}), sentence, 38, sentence);
    // This is a plain `if`, so the assignment is compiled for each TView even when `countdown` is
    // false. A view type used with Message must therefore have a _remainingTimerClock field, which
    // TileBreakerPopup supplies; without a countdown the field stays empty.
    if (countdown) view->_remainingTimerClock = Countdown(p, {0.5f, 0.5f}, {0, -160});
    Button("OkButton", p, {0.5f, 0}, {0, 110}, {360, 120}, buttonTerm, view, onClick, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

// The intro, with the rules behind its info button in a tooltip over the panel.
void BuildIntro(Transform* parent) {
    // Message returns the view and not its panel, so the panel is looked up by name below. That
    // ties this function to the name \"Panel\" and to the panel being found from the popup's root:
    // a rename in PopupFrame would break the lookup.
    auto* intro = Message<TileBreakerEventIntroView>(parent, "TileBreakerEventIntroView", kTitleTerm, kIntroTerm,
                                                     kLetsGoTerm, &TileBreakerEventIntroView::OnLetsGoButtonClick);
    Transform* panel = intro->transform()->Find("Panel");
    GameObject* info = Node("InfoButton", panel, {1, 1}, {-70, -60}, {90, 90});
    Paint(info, UI::Palette::kTitleBlue);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), TileBreakerPrefabs::kInfoSprite);
    Clickable(info, intro, &TileBreakerEventIntroView::OnInfoButtonClick);
    // Over the picture and the sentence, which it stands for while it shows.
    GameObject* tip = Node("RulesToolTip", panel, {0.5f, 0.5f}, {0, 60}, {840, 400});
    // Opaque, so nothing shows through. Around the panel's centre the tip spans -140 to 260 in
    // height, which covers the picture (60 to 240) and the sentence (-125 to 45). It is created
    // after them, so it is drawn on top. Its plate takes no touches.
    Paint(tip, Engine::Color{0.10f, 0.09f, 0.16f, 1})->SetRaycastTarget(false);
    Label(Node("Text", tip->transform(), {0.5f, 0.5f}, {0, 0}, {780, 340}), kRulesTerm, 40, kRulesTerm, kWhiteText);
    auto* toolTip = tip->AddComponent<UI::BaseToolTipUI>();
    // Until the next touch is released: a tooltip of rules is read, not glanced at.
    toolTip->_autoHideDelay = 0;
    auto* pop = tip->AddComponent<UI::ScaleWithCurve>();
    pop->time = 0.2f;
    // One curve on all three axes keeps the tip's proportions as it pops: it starts at a fifth of
    // its size, overshoots to 1.06 at 0.7 of the curve and settles at exactly 1. The last key must
    // stay at 1, or the tip would rest at the wrong size.
    for (Engine::AnimationCurve* curve : {&pop->scaleCurveX, &pop->scaleCurveY, &pop->scaleCurveZ})
        *curve = Engine::AnimationCurve{{0, 0.2f}, {0.7f, 1.06f}, {1, 1}};
    toolTip->_scaleWithCurve = pop;
    // Hidden only after the effect is attached and wired; the info button's view reaches the tip
    // through _infoViewParent.
    tip->SetActive(false);
    intro->_infoViewParent = toolTip;
}

// The overlay that opens a cleared board's cloche, above the screen and its popups.
ClocheAnimation* BuildClocheOverlay(Transform* parent) {
    // Offset 4 keeps the overlay over popups that are still open at offset 3.
    GameObject* root = PopupRoot("ClocheRewardOverlay", parent, UI::Palette::kBackdrop, 4);
    auto* overlay = root->AddComponent<ClocheAnimation>();
    overlay->_canvas = root->GetComponent<Engine::Canvas>();
    Transform* r = root->transform();
    Label(Node("Title", r, {0.5f, 0.5f}, {0, 520}, {800, 100}), kGiftTerm, 64, kGiftTerm, kWhiteText);
    GameObject* cloche = Node("Cloche", r, {0.5f, 0.5f}, {0, 250}, {320, 320});
    // Silver is the colour the plate is built with; the cloche's node is stored below, so the
    // plate can be reached through it.
    Paint(cloche, TileBreakerPrefabs::ClocheColour(ClocheType::Silver))->SetRaycastTarget(false);
    Picture(Node("Icon", cloche->transform(), {0.5f, 0.5f}, {0, 0}, {260, 260}), TileBreakerPrefabs::kClocheSprite);
    overlay->_cloche = cloche;
    constexpr float kStep = 150;
    // Slots fill rows of four from the left. The columns stand at -225, -75, 75 and 225 and each
    // row is 170 lower than the last: slot 5 has i % 4 = 1 and i / 4 = 1, so it lands at (-75,
    // -210). The columns are fixed, so a partly used row is not centred. Slots are 136 by 150,
    // which leaves gaps of 14 across and 20 down.
    for (int i = 0; i < ClocheAnimation::kRewardSlots; ++i) {
        const float x = (static_cast<float>(i % 4) - 1.5f) * kStep;
        const float y = -40 - static_cast<float>(i / 4) * 170;
        GameObject* slot = Node("Reward" + std::to_string(i), r, {0.5f, 0.5f}, {x, y}, {136, 150});
        Paint(slot, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
        Picture(Node("Icon", slot->transform(), {0.5f, 1}, {0, -55}, {90, 90}), {});
        Label(Node("Amount", slot->transform(), {0.5f, 0}, {0, 24}, {136, 44}), "0", 34);
        // Slots start hidden, so one that is given no reward leaves no empty plate. Only the slot
        // is stored, and its icon and amount hang under it as children.
        slot->SetActive(false);
        overlay->_rewardSlots.emplace_back(slot);
    }
    overlay->_tapToClaimButton = Button("TapToClaim", r, {0.5f, 0.5f}, {0, -480}, {380, 130}, kClaimTerm, overlay,
                                        &ClocheAnimation::OnClaimClicked, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return overlay;
}

// One pack's row: its name, its reward slots and its store button.
HammerPackView* PackRow(Transform* panel, int index, float y) {
    // `index` picks both the node's name and the pack's label, so it must be 0 to 2. Call this
    // under an inactive parent: the store button must not wake before it is wired.
    GameObject* row = Node(std::string("HammerPack") + std::to_string(index), panel, {0.5f, 0.5f}, {0, y}, {880, 230});
    Paint(row, UI::Palette::kOfferPurple)->SetRaycastTarget(false);
    auto* view = row->AddComponent<HammerPackView>();
    Transform* r = row->transform();
    Label(Node("Name", r, {0, 1}, {170, -30}, {320, 44}), kPackTerms[index], 34, kPackTerms[index], kWhiteText);
    for (int i = 0; i < kPackRewardSlots; ++i) {
        // Slot centres stand at 90, 235 and 380 from the left edge, 15 apart for slots 130 wide.
        // The last one ends at 445, well short of the store button, whose left side is at 600 in a
        // row 880 wide.
        GameObject* slot = Node("Reward" + std::to_string(i), r, {0, 0.5f}, {90 + 145 * static_cast<float>(i), -20},
                                {130, 150});
        Paint(slot, UI::Palette::kCardWhite)->SetRaycastTarget(false);
        auto* reward = slot->AddComponent<UI::RewardItemView>();
        reward->_rewardImage = Paint(Node("Icon", slot->transform(), {0.5f, 1}, {0, -50}, {90, 90}), UI::Palette::kWhite);
        reward->_rewardImage->SetRaycastTarget(false);
        // Reward pictures can have any shape; keeping the aspect fits them into the square without
        // stretching.
        reward->_rewardImage->SetPreserveAspect(true);
        reward->_rewardText = Label(Node("Amount", slot->transform(), {0.5f, 0}, {0, 25}, {130, 44}), "", 32);
        slot->SetActive(false);
        // The order of the list is the order on screen, left to right.
        view->_rewardsView.emplace_back(reward);
    }
    view->_basePurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", r, {1, 0.5f}, {-150, 0}, {260, 120}, UI::Palette::kClaimGreen, 40);
    return view;
}

// The popup stays inactive when it is returned, so its store buttons wake no earlier than its
// first showing.
HammerPackOfferView* BuildHammerOffer(Transform* parent) {
    GameObject* root = PopupRoot("HammerPackOfferView", parent, UI::Palette::kBackdrop, 3);
    // The store buttons hook their taps when they wake, which must come after they are wired.
    root->SetActive(false);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {960, 1300}, kHammerOfferTerm);
    auto* view = root->AddComponent<HammerPackOfferView>();
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Transform* p = panel->transform();
    view->_remainingTimerClock = Countdown(p, {0.5f, 1}, {0, -150});
    // Rows are 250 apart and 230 high, which leaves 20 between them. The index and the field go
    // together: swapping one without the other would put a pack under another pack's name.
    view->_smallHammerPackView = PackRow(p, 0, 300);
    view->_mediumHammerPackView = PackRow(p, 1, 50);
    view->_largeHammerPackView = PackRow(p, 2, -200);
    view->_basePurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "AllPacksButton", p, {0.5f, 0}, {0, 130}, {520, 150}, UI::Palette::kClaimGreen, 40, kAllPacksTerm);
    UI::PopupParts::CloseButton(panel, view, &HammerPackOfferView::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    return view;
}

// The popup that places the next board's cloche in the row: the cloche drops in at the middle
// of the screen and flies to its place.
ClocheAddView* BuildClocheAdd(Transform* parent) {
    // The backdrop is a light dimming, 0.35 black, so the row of cloches stays visible behind the
    // flying cloche. There is no button here: nothing in this tree reacts to a tap.
    GameObject* root = PopupRoot("ClocheAddView", parent, {0, 0, 0, 0.35f}, 4);
    root->SetActive(false);
    auto* view = root->AddComponent<ClocheAddView>();
    GameObject* cloche = Node("Cloche", root->transform(), {0.5f, 0.5f}, {0, 150}, {240, 240});
    // The plate is stored as an image besides the node, so its colour can be set apart from the
    // movement of the cloche.
    view->clocheButtomImage = Paint(cloche, TileBreakerPrefabs::ClocheColour(ClocheType::Silver));
    view->clocheButtomImage->SetRaycastTarget(false);
    Picture(Node("Icon", cloche->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}), TileBreakerPrefabs::kClocheSprite);
    view->_clocheTransform = cloche;
    return view;
}

// Needs the finished screen, since the Leave button hides it through gamePlayView. The popup is
// the screen's sibling and not its child, so the reference is its link to the screen.
TileBreakerLastChanceConfirmView* BuildLastChance(Transform* parent, TileBreakerGamePlayView* screen) {
    GameObject* root = PopupRoot("TileBreakerLastChanceConfirmView", parent, UI::Palette::kBackdrop, 3);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 720}, kLastChanceTitleTerm);
    auto* view = root->AddComponent<TileBreakerLastChanceConfirmView>();
    view->gamePlayView = screen;
    Transform* p = panel->transform();
    Label(Node("Sentence", p, {0.5f, 0.5f}, {0, 60}, {780, 170}), kLastChanceTerm, 38, kLastChanceTerm);
    // Staying is the green choice on the left and leaving the red one on the right. With centres
    // at -200 and 200 and widths of 340, the buttons are 60 apart, which keeps a careless tap off
    // the wrong one.
    Button("BackButton", p, {0.5f, 0}, {-200, 110}, {340, 120}, kBackTerm, view,
           &TileBreakerLastChanceConfirmView::OnBackButtonClick, UI::Palette::kClaimGreen);
    Button("LeaveButton", p, {0.5f, 0}, {200, 110}, {340, 120}, kLeaveTerm, view,
           &TileBreakerLastChanceConfirmView::OnLeaveButtonClick, UI::Palette::kCloseRed);
    root->SetActive(false);
    return view;
}

// The offer's own button, beside the balance: a pack of hammers over its countdown.
HammerOfferButton* BuildOfferButton(Transform* parent) {
    // The name comes from the view's constant, so code that looks the button up by kOfferButton
    // finds it.
    GameObject* root = Node(TileBreakerGamePlayView::kOfferButton, parent, {0, 0}, {150, 190}, {220, 170});
    Paint(root, UI::Palette::kOfferPurple);
    auto* button = root->AddComponent<HammerOfferButton>();
    Clickable(root, button, &HammerOfferButton::OnButtonClick);
    Transform* b = root->transform();
    Picture(Node("Icon", b, {0.5f, 1}, {-40, -50}, {80, 80}), TileBreakerPrefabs::kHammerSprite);
    Label(Node("Label", b, {0.5f, 1}, {40, -50}, {120, 70}), kOfferTerm, 34, kOfferTerm, kWhiteText);
    button->_remainingTimerClock = Countdown(b, {0.5f, 0}, {0, 35});
    // The default countdown is 300 wide and would stick out of this button, which is 220 wide.
    button->_remainingTimerClock->GetComponent<Engine::RectTransform>()->SetSizeDelta({200, 50});
    root->SetActive(false);
    return button;
}

// Returns the screen without its popups: _infoView, _lastChanceConfirmView, _hammerOfferView,
// _clocheAnimation and _clocheAddView are still empty here, and BuildUIRoot fills them. Nodes
// created later are drawn over earlier ones, so the order of the blocks below matters where they
// overlap.
TileBreakerGamePlayView* BuildScreen(Transform* parent) {
    GameObject* root = PopupRoot("TileBreakerGamePlayView", parent, kScreenColour, 1);
    auto* view = root->AddComponent<TileBreakerGamePlayView>();
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Transform* r = root->transform();
    Label(Node("Title", r, {0.5f, 1}, {0, -150}, {700, 90}), kTitleTerm, 64, kTitleTerm, kWhiteText);
    view->_remainingTimerClock = Countdown(r, {0.5f, 1}, {0, -225});

    GameObject* info = Node("InfoButton", r, {0, 1}, {80, -150}, {100, 100});
    Paint(info, UI::Palette::kTitleBlue);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {76, 76}), TileBreakerPrefabs::kInfoSprite);
    Clickable(info, view, &TileBreakerGamePlayView::OnInfoButtonClick);
    GameObject* close = Node(TileBreakerGamePlayView::kCloseButton, r, {1, 1}, {-80, -150}, {100, 100});
    Paint(close, UI::Palette::kCloseRed);
    Clickable(close, view, &TileBreakerGamePlayView::OnCloseButtonClick);
    Label(Stretch("Label", close->transform()), "X", 56, {}, kWhiteText);
    view->_closeButton = close;

    // The row of cloches over its progress bar.
    GameObject* bar = Node("ClocheProgressBar", r, {0.5f, 1}, {0, -340}, {800, 24});
    Paint(bar, kBarBack)->SetRaycastTarget(false);
    // Starts with no width, anchored and pivoted at the bar's left edge. Setting the width alone
    // then grows it to the right: 400 is half of the bar and 800 all of it. With a centred pivot
    // it would spread both ways.
    GameObject* fill = Node("Fill", bar->transform(), {0, 0.5f}, {0, 0}, {0, 24});
    fill->GetComponent<Engine::RectTransform>()->SetPivot({0, 0.5f});
    Paint(fill, kBarFill)->SetRaycastTarget(false);
    view->_clochProgressFill = fill->GetComponent<Engine::RectTransform>();
    // Same place and width as the bar, and created after it, so the cloches stand on the bar and
    // share its horizontal range.
    view->_clocheRow = Node("ClocheRow", r, {0.5f, 1}, {0, -340}, {800, 110});

    // The plates, and how many of them are found.
    GameObject* plates = Node("PlateRow", r, {0.5f, 1}, {0, -500}, {1000, 130});
    Paint(plates, {0, 0, 0, 0.2f})->SetRaycastTarget(false);
    // The view is given this inner node and not the dim backing, so replacing the plates under it
    // leaves the backing alone.
    view->_plateRow = Node("Plates", plates->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 130});
    GameObject* progress = Node("BoardProgress", r, {0.5f, 1}, {0, -600}, {200, 56});
    view->_progressText = Label(progress, "0/0", 36, {}, kWhiteText);

    // An empty square for now; the view lays the tiles and items out under it. Its centre, 120
    // below the screen's, is the board's place as built.
    view->_boardRoot = Node("Board", r, {0.5f, 0.5f}, {0, -120}, {TileBreakerGamePlayView::kBoardSide,
                                                                   TileBreakerGamePlayView::kBoardSide});

    // The balance, whose tap opens the offer, its "+" saying so; the developers' free hammers.
    GameObject* hammers = Node(TileBreakerGamePlayView::kHammerButton, r, {0.5f, 0}, {0, 190}, {300, 120});
    Paint(hammers, kBarBack);
    Clickable(hammers, view, &TileBreakerGamePlayView::OnHammerButtonClick);
    Picture(Node("Icon", hammers->transform(), {0, 0.5f}, {70, 0}, {96, 96}), TileBreakerPrefabs::kHammerSprite);
    view->_hammerCountText = Label(Node("Count", hammers->transform(), {1, 0.5f}, {-100, 0}, {140, 100}), "0", 56, {},
                                   kWhiteText);
    GameObject* plus = Node("Plus", hammers->transform(), {1, 0.5f}, {-10, 0}, {64, 64});
    // The plate of the plus ignores touches, so a tap on it falls through to the balance button
    // beneath.
    Paint(plus, UI::Palette::kClaimGreen)->SetRaycastTarget(false);
    Label(Stretch("Label", plus->transform()), "+", 52, {}, kWhiteText);
    view->_hammerOfferButton = BuildOfferButton(r);
    // Built in all cases but hidden, so it has to be switched on explicitly where it is wanted.
    view->_addHammerButton = Button("AddHammerButton", r, {1, 0}, {-90, 190}, {140, 90}, "+10", view,
                                    &TileBreakerGamePlayView::OnAddHammerButtonClick, UI::Palette::kTitleBlue);
    view->_addHammerButton->SetActive(false);

    // The current cloche's rewards, under the row of cloches, over the plates.
    GameObject* list = Node("ClocheRewardView", r, {0.5f, 1}, {0, -500}, {760, 190});
    Paint(list, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    auto* rewards = list->AddComponent<TileBreakerClocheRewardView>();
    constexpr int kListSlots = 5;
    // Subtracting 2 centres the five slots: they stand at -2, -1, 0, 1 and 2 steps from the
    // middle. The 2 is half of kListSlots - 1 and must change along with it.
    for (int i = 0; i < kListSlots; ++i) {
        GameObject* slot = Node("Reward" + std::to_string(i), list->transform(), {0.5f, 0.5f},
                                {(static_cast<float>(i) - 2) * TileBreakerClocheRewardView::kSlotStep, 0}, {130, 160});
        auto* reward = slot->AddComponent<UI::RewardItemView>();
        reward->_rewardImage = Paint(Node("Icon", slot->transform(), {0.5f, 1}, {0, -55}, {90, 90}), UI::Palette::kWhite);
        reward->_rewardImage->SetRaycastTarget(false);
        reward->_rewardImage->SetPreserveAspect(true);
        reward->_rewardText = Label(Node("Amount", slot->transform(), {0.5f, 0}, {0, 25}, {130, 44}), "", 32);
        slot->SetActive(false);
        rewards->rewardItemViews.emplace_back(reward);
    }
    list->SetActive(false);
    view->_clocheRewardView = rewards;
    root->SetActive(false);
    return view;
}

// A free function, so that its address can be a template argument of InGroup below. It returns the
// root of the whole group and not a single view.
GameObject* BuildGroup(Transform* parent) { return TileBreakerPrefabs::BuildUIRoot(parent); }

using UI::ViewCatalogue;
using BackKey = ViewCatalogue::BackKey;

// The array exists for its initialisers: each Add runs during static initialisation, and
// maybe_unused quiets the warning about the unread result. The order between translation units is
// not fixed, so nothing here may count on another file's globals. The quoted field names are
// written by hand and do not follow when a member is renamed. The hammer offer alone passes no
// BackKey and so takes Add's default; the other entries ask for Ignored.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(TileBreakerPrefabs::kGamePlayView, &ViewCatalogue::InGroup<TileBreakerGamePlayView, &BuildGroup>,
                       {{"_hammerCountText", &TileBreakerGamePlayView::_hammerCountText},
                        {"_remainingTimerClock", &TileBreakerGamePlayView::_remainingTimerClock},
                        {"_closeButton", &TileBreakerGamePlayView::_closeButton},
                        {"_boardRoot", &TileBreakerGamePlayView::_boardRoot},
                        {"_plateRow", &TileBreakerGamePlayView::_plateRow},
                        {"_clocheRow", &TileBreakerGamePlayView::_clocheRow},
                        {"_infoView", &TileBreakerGamePlayView::_infoView},
                        {"_lastChanceConfirmView", &TileBreakerGamePlayView::_lastChanceConfirmView},
                        {"_hammerOfferView", &TileBreakerGamePlayView::_hammerOfferView},
                        {"_hammerOfferButton", &TileBreakerGamePlayView::_hammerOfferButton}},
                       BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kAnnouncementView,
                       &ViewCatalogue::InGroup<TileBreakerAnnouncementView, &BuildGroup>,
                       {{"_remainingTimerClock", &TileBreakerAnnouncementView::_remainingTimerClock}}, BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kIntroView, &ViewCatalogue::InGroup<TileBreakerEventIntroView, &BuildGroup>,
                       {}, BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kEndView, &ViewCatalogue::InGroup<TileBreakerEventEndView, &BuildGroup>, {},
                       BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kInfoView, &ViewCatalogue::InGroup<TileBreakerInfoView, &BuildGroup>, {},
                       BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kLastChanceView,
                       &ViewCatalogue::InGroup<TileBreakerLastChanceConfirmView, &BuildGroup>,
                       {{"gamePlayView", &TileBreakerLastChanceConfirmView::gamePlayView}}, BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kClocheAddView, &ViewCatalogue::InGroup<ClocheAddView, &BuildGroup>,
                       {{"_clocheTransform", &ClocheAddView::_clocheTransform},
                        {"clocheButtomImage", &ClocheAddView::clocheButtomImage}},
                       BackKey::Ignored),
    ViewCatalogue::Add(TileBreakerPrefabs::kHammerOfferView, &ViewCatalogue::InGroup<HammerPackOfferView, &BuildGroup>,
                       {{"_remainingTimerClock", &HammerPackOfferView::_remainingTimerClock},
                        {"_smallHammerPackView", &HammerPackOfferView::_smallHammerPackView},
                        {"_mediumHammerPackView", &HammerPackOfferView::_mediumHammerPackView},
                        {"_largeHammerPackView", &HammerPackOfferView::_largeHammerPackView},
                        {"_basePurchaseButton", &HammerPackOfferView::_basePurchaseButton}}),
};

}  // namespace

// Silver and None share the light grey after the switch, so a plate has a colour before its cloche
// is known. Leaving out `default` lets the compiler warn when a new type has no case; until it
// gets one, it also comes out grey.
Engine::Color TileBreakerPrefabs::ClocheColour(ClocheType type) {
    switch (type) {
        case ClocheType::Blue: return {0.35f, 0.60f, 0.95f, 1};
        case ClocheType::Pink: return {0.95f, 0.55f, 0.75f, 1};
        case ClocheType::Purple: return {0.62f, 0.42f, 0.85f, 1};
        case ClocheType::Gold: return {0.98f, 0.80f, 0.25f, 1};
        case ClocheType::Silver:
        case ClocheType::None: break;
    }
    return {0.78f, 0.80f, 0.84f, 1};
}

// The id is the file name under items/, so \"coin\" asks for \"items/coin\". The result is a bare
// pointer taken from the handle, so the caller does not own the sprite.
Engine::Sprite* TileBreakerPrefabs::RewardSprite(const std::string& rewardId) {
    return Engine::Sprites::Get("items/" + rewardId).get();
}

// Hangs from the parent's top right corner, so `position` is normally negative in both axes to
// bring it inside.
TileBreakerEventIcon* TileBreakerPrefabs::BuildIcon(Transform* parent, Vector2 position) {
    GameObject* root = Node("TileBreakerEventIcon", parent, {1, 1}, position, {150, 150});
    Paint(root, kScreenColour);
    auto* icon = root->AddComponent<TileBreakerEventIcon>();
    Clickable(root, icon, &TileBreakerEventIcon::OnButtonClick);
    Picture(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 15}, {100, 100}), kHammerSprite);
    icon->_remainingTimerClock = Countdown(root->transform(), {0.5f, 0}, {0, 0});
    // Cut to the icon's own width of 150, since the default countdown is twice as wide.
    icon->_remainingTimerClock->GetComponent<Engine::RectTransform>()->SetSizeDelta({150, 44});
    GameObject* badge = Node("HammerBadge", root->transform(), {1, 1}, {-10, -10}, {64, 48});
    Paint(badge, UI::Palette::kCloseRed)->SetRaycastTarget(false);
    icon->_hammerCountText = Label(Stretch("Count", badge->transform()), "0", 30, {}, kWhiteText);
    // The badge is stored besides its text, so the plate and the number under it can be hidden
    // together.
    icon->_hammerBadge = badge;
    root->SetActive(false);
    return icon;
}

// Hangs from the parent's top left corner, unlike the other icon. The whole card is the button,
// not only the progress bar that the handler is named after.
TileBreakerCoreIcon* TileBreakerPrefabs::BuildCoreIcon(Transform* parent, Vector2 position) {
    GameObject* root = Node("TileBreakerCoreIcon", parent, {0, 1}, position, {180, 230});
    Paint(root, kScreenColour);
    auto* icon = root->AddComponent<TileBreakerCoreIcon>();
    Clickable(root, icon, &TileBreakerCoreIcon::OnProgressBarClick);
    Transform* r = root->transform();
    GameObject* cloche = Node("Cloche", r, {0.5f, 1}, {-30, -55}, {90, 90});
    // None gives the neutral grey, the starting colour until the image is painted for a board's
    // cloche.
    icon->_clocheImage = Paint(cloche, ClocheColour(ClocheType::None));
    icon->_clocheImage->SetRaycastTarget(false);
    Picture(Node("Icon", cloche->transform(), {0.5f, 0.5f}, {0, 0}, {76, 76}), kClocheSprite);
    GameObject* hammer = Node("Hammer", r, {1, 1}, {-42, -55}, {64, 64});
    Picture(hammer, kHammerSprite);
    // Only the transform is kept: it is enough to move or scale the hammer, or to aim at its
    // place.
    icon->_hammerImageTransForm = hammer->transform();
    GameObject* badge = Node("HammerBadge", r, {1, 1}, {-30, -105}, {64, 40});
    Paint(badge, UI::Palette::kCloseRed)->SetRaycastTarget(false);
    icon->_hammerCountText = Label(Stretch("Count", badge->transform()), "0", 26, {}, kWhiteText);
    icon->_hammerBadge = badge;
    GameObject* progress = Node("Progress", r, {0.5f, 0}, {0, 85}, {160, 40});
    // The bar's back lets presses through, so a tap on the bar still reaches the card's button.
    icon->_progressFillBar = UI::PopupParts::FillBar(
        progress, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    icon->_progressText = Label(Stretch("Text", progress->transform()), "0/0", 26, {}, kWhiteText);
    icon->_remainingTimerClock = Countdown(r, {0.5f, 0}, {0, 28});
    icon->_remainingTimerClock->GetComponent<Engine::RectTransform>()->SetSizeDelta({176, 40});
    // Left active: its start shows or hides it as the event stands.
    return icon;
}

// One call makes one complete, separate group; calling it twice gives two screens, each wired to
// its own popups.
GameObject* TileBreakerPrefabs::BuildUIRoot(Transform* parent) {
    GameObject* root = Stretch("TileBreakerUIRoot", parent);
    Transform* r = root->transform();
    TileBreakerGamePlayView* screen = BuildScreen(r);
    // The announcement, the intro and the end popup are not stored on the screen: they are reached
    // through the tree under this root.
    Message<TileBreakerAnnouncementView>(r, "TileBreakerAnnouncementView", kTitleTerm, kStartsInTerm, kAwesomeTerm,
                                         &TileBreakerAnnouncementView::OnAwsomeButtonClick, true);
    BuildIntro(r);
    Message<TileBreakerEventEndView>(r, "TileBreakerEventEndView", kTitleTerm, kEndTerm, kOkTerm,
                                     &TileBreakerEventEndView::OnOkButtonClick);
    screen->_infoView = Message<TileBreakerInfoView>(r, "TileBreakerInfoView", kTitleTerm, kRulesTerm, kOkTerm,
                                                     &TileBreakerInfoView::OnOkButtonClick);
    screen->_lastChanceConfirmView = BuildLastChance(r, screen);
    screen->_hammerOfferView = BuildHammerOffer(r);
    // Must follow the line above, since it copies the screen's reference: done earlier, the offer
    // button would be left with an empty one. Both then open the same popup.
    screen->_hammerOfferButton->_hammerPackOfferView = screen->_hammerOfferView;
    screen->_clocheAnimation = BuildClocheOverlay(r);
    screen->_clocheAddView = BuildClocheAdd(r);
    return root;
}

}  // namespace Orvyn::Feature::TileBreaker
