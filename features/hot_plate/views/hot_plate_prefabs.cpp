/*
 * Builds the feature's objects in code: the home button, the plates screen and the popups over it.
 * Small helpers make one widget each, the Build functions arrange them and store the references
 * that the views use at run time, and each screen is left inactive until its view is shown.
 * BuildUIRoot puts the screens under one root, and the catalogue entries near the end register
 * each view under its own key, all through that same builder. Positions are offsets from an anchor
 * given as fractions of the parent, so {0.5f, 0} means bottom centre.
 */
#include "features/hot_plate/views/hot_plate_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "features/hot_plate/views/hot_plate.h"
#include "features/hot_plate/views/hot_plate_button.h"
#include "features/hot_plate/views/hot_plate_confirm_close_view.h"
#include "features/hot_plate/views/hot_plate_exit_and_claim_view.h"
#include "features/hot_plate/views/hot_plate_game_over_view.h"
#include "features/hot_plate/views/hot_plate_start_view.h"
#include "features/hot_plate/views/hot_plate_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::HotPlate {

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

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
constexpr Engine::Color kKitchen{0.45f, 0.20f, 0.14f, 1};
constexpr Engine::Color kTable{0.62f, 0.36f, 0.22f, 1};
constexpr Engine::Color kButtonColour{0.90f, 0.45f, 0.15f, 1};
constexpr Engine::Color kGemBlue{0.25f, 0.50f, 0.85f, 1};
constexpr Engine::Color kGiveUpGrey{0.50f, 0.48f, 0.46f, 1};

// The English texts are under assets/localisation/hot_plate/.
constexpr const char* kTitleTerm = "Hot Plate";
// Each phrase is handed to its label twice, as the text and as the term to look up, so changing
// its wording here also changes the key the localisation files must hold.
constexpr const char* kRulesTerm = "Lift one plate each round. Dodge the fish! From round 2 you may stop and take the pot home.";
constexpr const char* kGrandPrizeTerm = "Grand prize";
constexpr const char* kPlayFreeTerm = "Play free";
constexpr const char* kPlayTerm = "Play";
constexpr const char* kNextFreeTerm = "Next free run in";
constexpr const char* kPotTerm = "Pot";
constexpr const char* kClaimExitTerm = "Claim & exit";
constexpr const char* kFishTitleTerm = "The fish!";
constexpr const char* kFishTerm = "You found the fish. Revive to keep your pot!";
constexpr const char* kWatchAdTerm = "Watch ad";
constexpr const char* kReviveTerm = "Revive";
constexpr const char* kGiveUpTerm = "Give up";
constexpr const char* kGiveUpTitleTerm = "Give up?";
constexpr const char* kLoseTerm = "If you leave now, you lose everything in the pot.";
constexpr const char* kContinueTerm = "Continue";
constexpr const char* kExitTerm = "Exit";
constexpr const char* kClaimTitleTerm = "Take it home?";
constexpr const char* kClaimTerm = "Stop here and take the pot home.";
constexpr const char* kClaimButtonTerm = "Claim";
constexpr const char* kFreeTerm = "Free";

// A screen of the root on a canvas of its own `above` the root's: the plates screen one above,
// its popups two.
GameObject* PopupRoot(const std::string& name, Transform* parent, Engine::Color backdrop = UI::Palette::kBackdrop,
                      int above = 2) {
    GameObject* root = Stretch(name, parent);
    Paint(root, backdrop);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // Searched from the parent, not from the root, which by now carries a canvas of its own. With
    // the outer canvas at 10 the plates screen gets 11 and its popups 12; with no outer canvas the
    // count starts at 0.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + above);
    // A canvas of its own needs its own raycaster, or the buttons on it would get no taps.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// The target's type and the handler's class are separate parameters, so a handler inherited from a
// base class fits too.
template <class T, class Owner>
GameObject* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& term, T* target, void (Owner::*onClick)(), Engine::Color colour) {
    GameObject* button = Node(name, parent, anchor, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    Label(Stretch("Label", button->transform()), term, 42, term, kWhiteText);
    return button;
}

// A price button: the label on the left, the currency's icon and the price on the right.
template <class T, class Owner>
GameObject* PriceButton(const std::string& name, Transform* parent, Vector2 position, const std::string& term,
                        const std::string& icon, Engine::Text** price, T* target, void (Owner::*onClick)(),
                        Engine::Color colour) {
    // The size is fixed here; the game-over popup resizes the finished button. `price` receives
    // the label for the amount and must not be null; the label reads "0" until a view's SetView
    // writes the real price.
    GameObject* button = Node(name, parent, {0.5f, 0}, position, {460, 120});
    Paint(button, colour);
    Clickable(button, target, onClick);
    Label(Node("Label", button->transform(), {0, 0.5f}, {120, 0}, {220, 100}), term, 42, term, kWhiteText);
    // Icon and price hang from the right edge and the label from the left, so a change of width
    // moves the two groups without stretching them.
    Picture(Node("Icon", button->transform(), {1, 0.5f}, {-170, 0}, {70, 70}), icon);
    *price = Label(Node("Price", button->transform(), {1, 0.5f}, {-75, 0}, {120, 90}), "0", 44, {}, kWhiteText);
    return button;
}

UI::RewardItemView* RewardWidget(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                                 float size = 130) {
    GameObject* tile = Node(name, parent, anchor, position, {size, size});
    auto* view = tile->AddComponent<UI::RewardItemView>();
    // Not a raycast target, so a tap on the tile falls through to what lies behind, such as a
    // plate's button.
    Paint(tile, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    // The icon takes 60 percent of the tile, 78 at the default 130, and sits 12 above the middle,
    // which leaves room for the amount.
    view->_rewardImage = Picture(Node("Icon", tile->transform(), {0.5f, 0.5f}, {0, 12}, {size * 0.6f, size * 0.6f}), {});
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 22}, {size, 40}), "", 30);
    return view;
}

// A pot list: a row of widgets, two placed (the end position needs two), more copied as needed.
RewardsHolder* Pot(Transform* parent, Vector2 position, float width) {
    GameObject* root = Node("RewardsHolder", parent, {0.5f, 0.5f}, position, {width, 150});
    Paint(root, {0, 0, 0, 0.25f})->SetRaycastTarget(false);
    auto* holder = root->AddComponent<RewardsHolder>();
    GameObject* row = Node("Content", root->transform(), {0.5f, 0.5f}, {0, 0}, {width, 150});
    holder->rewardHolderTrasform = row->transform();
    // Centre to centre, which leaves 15 between tiles 130 wide. The first centre lies 80 in from
    // the left edge: with a width of 860 the row starts at -350 and the second tile belongs at
    // -205.
    holder->step = 145;
    holder->firstX = -width / 2 + 80;
    // Kept on the holder so that further widgets come from the same recipe as the two made below.
    holder->rewardItemTemplate = [](Transform* into) {
        return RewardWidget(into, "Reward", {0.5f, 0.5f}, {0, 0});
    };
    for (int i = 0; i < 2; ++i) {
        UI::RewardItemView* widget = holder->rewardItemTemplate(row->transform());
        // Empty tiles stay hidden until the pot has rewards to show.
        widget->gameObject()->SetActive(false);
        holder->rewardItemViewList.emplace_back(widget);
    }
    return holder;
}

// A round strip: the slots in a masked window, the arrow over the current one, the last
// round's marker and the grand prize at its end.
RoundsNumberHolder* Strip(Transform* parent, Vector2 position) {
    constexpr float kSpace = 100;
    // The window stands 80 to the left of the strip's middle: the arrow's x of slot 0 is the
    // first slot's place in the window moved by that.
    constexpr float kWindowX = -80;
    constexpr float kFirstSlot = -350;
    // Comes to -430. The arrow is a child of the root, not of the window, so it needs the window's
    // shift added in.
    constexpr float kStart = kWindowX + kFirstSlot;
    GameObject* root = Node("RoundsNumberHolder", parent, {0.5f, 0.5f}, position, {1000, 170});
    auto* strip = root->AddComponent<RoundsNumberHolder>();
    strip->roundNumberSpace = kSpace;
    strip->roundNumberStartPos = kStart;
    strip->arrowHoldRoundNumber = 3;
    // Matches the window: 800 wide at 100 a slot shows 8 slots.
    strip->visibleRoundCount = 8;
    GameObject* window = Node("Window", root->transform(), {0.5f, 0.5f}, {kWindowX, -20}, {800, 110});
    Paint(window, {0, 0, 0, 0.3f})->SetRaycastTarget(false);
    // Clips the content to the window, using the image painted on the same object as its shape.
    // Slots beyond the eighth are cut off until the content slides left.
    window->AddComponent<Engine::Mask>();
    GameObject* content = Node("Content", window->transform(), {0.5f, 0.5f}, {0, 0}, {800, 110});
    strip->holderTransform = content->GetComponent<Engine::RectTransform>();
    for (int i = 0; i < HotPlatePrefabs::kRoundSlots; ++i) {
        // Slot 0 stands at -350 and slot 7 at 350, which fills the window from -400 to 400. Names
        // and numbers count from 1, the list from 0.
        GameObject* slot = Node("Round" + std::to_string(i + 1), content->transform(), {0.5f, 0.5f},
                                {kFirstSlot + kSpace * static_cast<float>(i), 0}, {88, 88});
        auto* holder = slot->AddComponent<RoundNumberHolder>();
        holder->outline = Paint(slot, strip->greyOutlineColor);
        holder->outline->SetRaycastTarget(false);
        // The 76 square on an 88 one leaves a rim of 6 showing, and that rim is the outline.
        GameObject* back = Node("BG", slot->transform(), {0.5f, 0.5f}, {0, 0}, {76, 76});
        holder->roundNumberBGImage = Paint(back, strip->greyBG);
        holder->roundNumberBGImage->SetRaycastTarget(false);
        holder->roundNumberText = Label(Stretch("Number", back->transform()), std::to_string(i + 1), 38, {}, kWhiteText);
        strip->roundNumberHolders.emplace_back(holder);
    }
    GameObject* arrow = Node("Arrow", root->transform(), {0.5f, 0.5f}, {kStart, 60}, {60, 50});
    Label(arrow, "▼", 44, {}, {.colour = {1, 0.9f, 0.3f, 1}});
    // The arrow moves in the window's frame: its x is the slot's in the content at offset 0.
    strip->arrowTransform = arrow->GetComponent<Engine::RectTransform>();
    // Outside the masked window, so it stays in view while the slots slide. The window ends at x
    // 320; this marker's centre is at 500 - 130 = 370, so its left edge at 326 clears it.
    GameObject* last = Node("LastRound", root->transform(), {1, 0.5f}, {-130, -20}, {88, 88});
    auto* marker = last->AddComponent<RoundNumberHolder>();
    marker->outline = Paint(last, strip->goldenOutlineColor);
    GameObject* lastBack = Node("BG", last->transform(), {0.5f, 0.5f}, {0, 0}, {76, 76});
    marker->roundNumberBGImage = Paint(lastBack, strip->goldenBG);
    marker->roundNumberText = Label(Stretch("Number", lastBack->transform()), "0", 38, {}, kWhiteText);
    strip->lastRoundNumberHolder = marker;
    // 84 wide with its centre at 455, so it ends at 497, just inside the strip's right edge at
    // 500.
    strip->_grandPrizeItemView = RewardWidget(root->transform(), "GrandPrize", {1, 0.5f}, {-45, -20}, 84);
    return strip;
}

HotPlate* BuildPlate(Transform* parent, int index, Vector2 position) {
    // Children are drawn in the order they are made, so glow, dish, reward and cover stack from
    // back to front and the cover, made last, hides the reward.
    GameObject* root = Node("Plate" + std::to_string(index), parent, {0.5f, 0.5f}, position, {330, 330});
    auto* plate = root->AddComponent<HotPlate>();
    GameObject* glow = Node("GoldenGlow", root->transform(), {0.5f, 0.5f}, {0, 0}, {350, 350});
    Paint(glow, {1, 0.85f, 0.3f, 0.45f})->SetRaycastTarget(false);
    glow->SetActive(false);
    plate->_goldenGlowGO = glow;
    GameObject* dish = Node("Plate", root->transform(), {0.5f, 0.5f}, {0, -40}, {310, 200});
    plate->_plateImage = Paint(dish, {0.85f, 0.87f, 0.90f, 1});
    plate->_plateImage->SetRaycastTarget(false);
    UI::RewardItemView* reward = RewardWidget(root->transform(), "Reward", {0.5f, 0.5f}, {0, -30}, 160);
    plate->_reward = reward;
    GameObject* cap = Node("Cover", root->transform(), {0.5f, 0.5f}, {0, 0}, {300, 280});
    plate->_plateCapImage = Paint(cap, {0.72f, 0.75f, 0.80f, 1});
    plate->_plateCapImage->SetRaycastTarget(false);
    // A child of the cover, so it rises and disappears with it.
    Picture(Node("Dome", cap->transform(), {0.5f, 0.5f}, {0, 10}, {190, 190}), HotPlatePrefabs::kCoverSprite);
    // The button belongs to the whole plate, while the glow, dish, reward tile and cover do not
    // take taps, so the tap area does not shrink when the cover is hidden.
    plate->_plateButton = Clickable(root, plate, &HotPlate::OnClickPlateButton);
    // Fully transparent, yet still the surface that catches taps for the button.
    Paint(root, {0, 0, 0, 0})->SetRaycastTarget(true);
    return plate;
}

HotPlateStartView* BuildStartView(Transform* parent) {
    GameObject* root = PopupRoot("HotPlateStartView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 1000}, kTitleTerm);
    auto* view = root->AddComponent<HotPlateStartView>();
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {160, 160}), HotPlatePrefabs::kIconSprite);
    Label(Node("Rules", p, {0.5f, 0.5f}, {0, 150}, {780, 170}), kRulesTerm, 36, kRulesTerm);
    GameObject* prize = Node("GrandPrize", p, {0.5f, 0.5f}, {0, -20}, {520, 150});
    Paint(prize, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    Label(Node("Caption", prize->transform(), {0, 0.5f}, {150, 0}, {260, 60}), kGrandPrizeTerm, 34, kGrandPrizeTerm);
    view->_rewardItemView = RewardWidget(prize->transform(), "Reward", {1, 0.5f}, {-110, 0}, 130);
    GameObject* timer = Node("Timer", p, {0.5f, 0.5f}, {0, -150}, {600, 60});
    Label(Node("Caption", timer->transform(), {0, 0.5f}, {170, 0}, {340, 60}), kNextFreeTerm, 32, kNextFreeTerm);
    view->timerText = Label(Node("Time", timer->transform(), {1, 0.5f}, {-110, 0}, {220, 60}), "", 36);
    view->timerContainer = timer;
    // The three play buttons share one place at the bottom of the panel; SetView leaves just one
    // of them active.
    view->freeButtonGo = Button("FreeButton", p, {0.5f, 0}, {0, 110}, {460, 120}, kPlayFreeTerm, view,
                                &HotPlateStartView::OnPlayButtonClick, UI::Palette::kClaimGreen);
    // PriceButton writes a plain pointer, so a local takes it before it goes into the view's
    // field.
    Engine::Text* ticketPrice = nullptr;
    view->ticketButtonGo = PriceButton("TicketButton", p, {0, 110}, kPlayTerm, "items/HotPlateTicket", &ticketPrice,
                                       view, &HotPlateStartView::OnTicketPlayButtonClick, kButtonColour);
    view->ticketPriceText = ticketPrice;
    Engine::Text* gemPrice = nullptr;
    view->gemButtonGo = PriceButton("GemButton", p, {0, 110}, kPlayTerm, "items/Gem", &gemPrice, view,
                                    &HotPlateStartView::OnGemPlayButtonClick, kGemBlue);
    view->gemPriceText = gemPrice;
    UI::PopupParts::CloseButton(panel, view, &HotPlateStartView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    // Done last, as in the other screen builders: the screen waits hidden until something shows
    // its view.
    root->SetActive(false);
    return view;
}

// The popups over the plates: a sentence, the pot's and the strip's copies, two buttons.
template <class TView>
TView* Decision(Transform* parent, const std::string& name, const char* title, const char* sentence) {
    // The view type must have roundsNumberHolder and rewardsHolder, which are filled here. The
    // root is still active on return; each caller adds its own buttons and then switches it off.
    GameObject* root = PopupRoot(name, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {960, 1150}, title);
    auto* view = root->AddComponent<TView>();
    Transform* p = panel->transform();
    Label(Node("Sentence", p, {0.5f, 0.5f}, {0, 280}, {800, 120}), sentence, 38, sentence);
    view->roundsNumberHolder = Strip(p, {0, 130});
    view->rewardsHolder = Pot(p, {0, -60}, 860);
    return view;
}

HotPlateGameOverView* BuildGameOverView(Transform* parent) {
    auto* view = Decision<HotPlateGameOverView>(parent, "HotPlateGameOverView", kFishTitleTerm, kFishTerm);
    view->_canvas = view->gameObject()->GetComponent<Engine::Canvas>();
    // Decision returns the view and not the panel, so the panel is found by the name PopupFrame
    // gives it; the name here must follow any change there.
    Transform* p = view->transform()->Find("Panel");
    Picture(Node("Fish", p, {0.5f, 1}, {0, -180}, {100, 100}), HotPlateView::kFishSprite);
    view->adReviveButtonGO = Button("AdReviveButton", p, {0.5f, 0}, {-230, 250}, {400, 120}, kWatchAdTerm, view,
                                    &HotPlateGameOverView::OnAdReviveButtonClick, UI::Palette::kClaimGreen);
    Engine::Text* price = nullptr;
    // Built 460 wide and then cut to 400, the width of the advert button. With centres at -230 and
    // 230 the two span -430 to -30 and 30 to 430, inside a panel that is 960 wide.
    PriceButton("PlayOnButton", p, {230, 250}, kReviveTerm, "items/Gem", &price, view,
                &HotPlateGameOverView::OnPlayOnButtonClick, kGemBlue)
        ->GetComponent<Engine::RectTransform>()
        ->SetSizeDelta({400, 120});
    view->gemPriceText = price;
    Button("GiveUpButton", p, {0.5f, 0}, {0, 100}, {360, 110}, kGiveUpTerm, view,
           &HotPlateGameOverView::OnGiveUpButtonClick, kGiveUpGrey);
    view->gameObject()->SetActive(false);
    return view;
}

HotPlateConfirmCloseView* BuildConfirmCloseView(Transform* parent) {
    auto* view = Decision<HotPlateConfirmCloseView>(parent, "HotPlateConfirmCloseView", kGiveUpTitleTerm, kLoseTerm);
    Transform* p = view->transform()->Find("Panel");
    Button("ContinueButton", p, {0.5f, 0}, {-200, 130}, {340, 120}, kContinueTerm, view,
           &HotPlateConfirmCloseView::OnContinueButtonClick, UI::Palette::kClaimGreen);
    // Red marks the losing way out, green the way back. In the exit-and-claim popup below green
    // goes to the claim instead, as that one keeps the pot.
    Button("ExitButton", p, {0.5f, 0}, {200, 130}, {340, 120}, kExitTerm, view,
           &HotPlateConfirmCloseView::OnExitButtonClick, UI::Palette::kCloseRed);
    view->gameObject()->SetActive(false);
    return view;
}

HotPlateExitAndClaimView* BuildExitAndClaimView(Transform* parent) {
    auto* view = Decision<HotPlateExitAndClaimView>(parent, "HotPlateExitAndClaimView", kClaimTitleTerm, kClaimTerm);
    Transform* p = view->transform()->Find("Panel");
    Button("ContinueButton", p, {0.5f, 0}, {-200, 130}, {340, 120}, kContinueTerm, view,
           &HotPlateExitAndClaimView::OnContinueButtonClick, kButtonColour);
    Button("ClaimButton", p, {0.5f, 0}, {200, 130}, {340, 120}, kClaimButtonTerm, view,
           &HotPlateExitAndClaimView::OnClaimButtonClick, UI::Palette::kClaimGreen);
    view->gameObject()->SetActive(false);
    return view;
}

HotPlateView* BuildPlatesView(Transform* parent) {
    // One above the root, and so one below the popups, which are built under the same root and add
    // 2.
    GameObject* root = PopupRoot("HotPlateView", parent, kKitchen, 1);
    auto* view = root->AddComponent<HotPlateView>();
    Transform* r = root->transform();
    GameObject* header = Node("Header", r, {0.5f, 1}, {0, -240}, {700, 110});
    Picture(Node("Icon", header->transform(), {0, 0.5f}, {60, 0}, {100, 100}), HotPlatePrefabs::kIconSprite);
    Label(Node("Title", header->transform(), {0.5f, 0.5f}, {40, 0}, {560, 100}), kTitleTerm, 64, kTitleTerm, kWhiteText);
    view->roundsNumberHolder = Strip(r, {0, 560});
    GameObject* table = Node("Table", r, {0.5f, 0.5f}, {0, -10}, {1000, 820});
    Paint(table, kTable)->SetRaycastTarget(false);
    // Same place and size as the table but a sibling of it, so moving the rows through
    // _platesAnimator leaves the table still.
    GameObject* rows = Node("Plates", r, {0.5f, 0.5f}, {0, -10}, {1000, 820});
    view->_platesAnimator = rows->GetComponent<Engine::RectTransform>();
    GameObject* top = Node("TopPlates", rows->transform(), {0.5f, 0.5f}, {0, 200}, {1000, 360});
    GameObject* bottom = Node("BottomPlates", rows->transform(), {0.5f, 0.5f}, {0, -200}, {1000, 360});
    view->topPlateContainer = top;
    view->bottomPlateContainer = bottom;
    // The first two plates go to the top row and the rest to the bottom, even indexes left and odd
    // ones right: index 3 lands bottom right, at x 240. The index just names the object here;
    // plateId is set by Init.
    for (int i = 0; i < HotPlatePrefabs::kPlateCount; ++i) {
        Transform* row = (i < 2 ? top : bottom)->transform();
        view->allHotPlateList.emplace_back(BuildPlate(row, i, {i % 2 == 0 ? -240.0f : 240.0f, 0}));
    }
    Label(Node("PotCaption", r, {0.5f, 0}, {0, 520}, {300, 50}), kPotTerm, 38, kPotTerm, kWhiteText);
    view->rewardsHolder = Pot(r, {0, -610}, 1000);
    GameObject* claim = Button("ExitAndClaimButton", r, {0.5f, 0}, {0, 150}, {460, 120}, kClaimExitTerm, view,
                               &HotPlateView::OnClickClaimAndExitButton, UI::Palette::kClaimGreen);
    view->exitAndClaimButton = claim->GetComponent<Engine::Button>();
    // Made after the other parts, so the flying reward is drawn over plates, pot and button. Both
    // the layer and its widget start switched off.
    GameObject* flight = Stretch("RewardFlight", r);
    auto* animation = flight->AddComponent<RewardAnimationView>();
    animation->rewardItemView = RewardWidget(flight->transform(), "Flying", {0.5f, 0.5f}, {0, 0});
    animation->rewardItemView->gameObject()->SetActive(false);
    flight->SetActive(false);
    view->rewardAnimationView = animation;
    root->SetActive(false);
    return view;
}

using UI::ViewCatalogue;
using BackKey = ViewCatalogue::BackKey;

// All five catalogue entries name this one builder, because the views are made together under one
// root and work with each other.
GameObject* BuildGroup(Transform* parent) { return HotPlatePrefabs::BuildUIRoot(parent); }

// Filled while the program starts, so the Add calls register the views without anyone calling
// them; the array itself is never read, hence maybe_unused. Each string is the name of the member
// beside it, which ties the name to the field. The start view is the one entry without
// BackKey::Ignored and takes Add's default.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add(HotPlatePrefabs::kPlatesView, &ViewCatalogue::InGroup<HotPlateView, &BuildGroup>,
                       {{"rewardsHolder", &HotPlateView::rewardsHolder},
                        {"roundsNumberHolder", &HotPlateView::roundsNumberHolder},
                        {"hotPlateStartPopup", &HotPlateView::hotPlateStartPopup},
                        {"hotPlateExitAndClaim", &HotPlateView::hotPlateExitAndClaim},
                        {"rewardAnimationView", &HotPlateView::rewardAnimationView},
                        {"exitAndClaimButton", &HotPlateView::exitAndClaimButton},
                        {"topPlateContainer", &HotPlateView::topPlateContainer},
                        {"bottomPlateContainer", &HotPlateView::bottomPlateContainer}},
                       BackKey::Ignored),
    ViewCatalogue::Add(HotPlatePrefabs::kStartView, &ViewCatalogue::InGroup<HotPlateStartView, &BuildGroup>,
                       {{"_canvas", &HotPlateStartView::_canvas},
                        {"timerContainer", &HotPlateStartView::timerContainer},
                        {"timerText", &HotPlateStartView::timerText},
                        {"freeButtonGo", &HotPlateStartView::freeButtonGo},
                        {"ticketButtonGo", &HotPlateStartView::ticketButtonGo},
                        {"gemButtonGo", &HotPlateStartView::gemButtonGo},
                        {"ticketPriceText", &HotPlateStartView::ticketPriceText},
                        {"gemPriceText", &HotPlateStartView::gemPriceText},
                        {"_rewardItemView", &HotPlateStartView::_rewardItemView}}),
    ViewCatalogue::Add(HotPlatePrefabs::kGameOverView, &ViewCatalogue::InGroup<HotPlateGameOverView, &BuildGroup>,
                       {{"_canvas", &HotPlateGameOverView::_canvas},
                        {"rewardsHolder", &HotPlateGameOverView::rewardsHolder},
                        {"adReviveButtonGO", &HotPlateGameOverView::adReviveButtonGO},
                        {"gemPriceText", &HotPlateGameOverView::gemPriceText},
                        {"roundsNumberHolder", &HotPlateGameOverView::roundsNumberHolder}},
                       BackKey::Ignored),
    ViewCatalogue::Add(HotPlatePrefabs::kConfirmCloseView,
                       &ViewCatalogue::InGroup<HotPlateConfirmCloseView, &BuildGroup>,
                       {{"rewardsHolder", &HotPlateConfirmCloseView::rewardsHolder},
                        {"roundsNumberHolder", &HotPlateConfirmCloseView::roundsNumberHolder}},
                       BackKey::Ignored),
    ViewCatalogue::Add(HotPlatePrefabs::kExitAndClaimView,
                       &ViewCatalogue::InGroup<HotPlateExitAndClaimView, &BuildGroup>,
                       {{"rewardsHolder", &HotPlateExitAndClaimView::rewardsHolder},
                        {"roundsNumberHolder", &HotPlateExitAndClaimView::roundsNumberHolder}},
                       BackKey::Ignored),
};

}  // namespace

// The free label and the countdown lie on the same spot at the bottom edge, so one of them must be
// off. The free label starts on; HotPlateButton::Init picks the right one later.
HotPlateButton* HotPlatePrefabs::BuildButton(Transform* parent, Vector2 position) {
    GameObject* root = Node("HotPlateButton", parent, {0, 1}, position, {150, 150});
    Paint(root, kButtonColour);
    auto* button = root->AddComponent<HotPlateButton>();
    Clickable(root, button, &HotPlateButton::OnClick);
    Picture(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 15}, {100, 100}), kIconSprite);
    GameObject* free = Node("Free", root->transform(), {0.5f, 0}, {0, 0}, {150, 44});
    Paint(free, UI::Palette::kClaimGreen)->SetRaycastTarget(false);
    Label(Stretch("Text", free->transform()), kFreeTerm, 28, kFreeTerm, kWhiteText);
    button->_freeTextContainer = free;
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 0}, {150, 44});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    // On the timer object itself, so the clock is switched on and off with it.
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 24, {}, kWhiteText);
    button->_remainingTimerClock = clock;
    button->_timerContainer = timer;
    timer->SetActive(false);
    root->SetActive(false);
    return button;
}

GameObject* HotPlatePrefabs::BuildUIRoot(Transform* parent) {
    // The root stays active and paints nothing; each screen under it is shown and hidden by
    // itself.
    GameObject* root = Stretch("HotPlateUIRoot", parent);
    HotPlateView* plates = BuildPlatesView(root->transform());
    // The popups over the plates, beside the screen on canvases above its own.
    Transform* over = root->transform();
    // The plates screen keeps references to these two. The other two are not stored, and the
    // popups reach them through FindOne.
    plates->hotPlateStartPopup = BuildStartView(over);
    plates->hotPlateExitAndClaim = BuildExitAndClaimView(over);
    BuildGameOverView(over);
    BuildConfirmCloseView(over);
    return root;
}

}  // namespace Orvyn::Feature::HotPlate
