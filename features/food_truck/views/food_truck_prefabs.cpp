/*
 * Builds the food truck's views in code: each view gets a root object, its component, and child
 * nodes whose texts, clocks and buttons are stored in the component's fields or bound to its
 * methods. Small helpers make the repeated parts, such as countdowns, wide buttons, lanes and
 * badges. The popups can be built in two ways from the same builders: all at once under one root,
 * or each in a lazy slot. The map button and the board widget are built apart, under a parent the
 * caller gives. Sibling order and canvas order decide what covers what, so the order of the
 * building steps matters.
 */
#include "features/food_truck/views/food_truck_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "features/event_kit/views/event_info_popup.h"
#include "features/food_truck/views/food_truck_announcement_popup.h"
#include "features/food_truck/views/food_truck_end_popup.h"
#include "features/food_truck/views/food_truck_participate_popup.h"
#include "features/food_truck/views/food_truck_race_view.h"
#include "features/food_truck/views/food_truck_rank_view.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Events::FoodTruckEvent {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// The height is shared out from both ends: title, goal, gifts and lanes hang from the top, hint
// and button stand on the bottom. The fifth lane ends 1315 below the top and the hint starts at
// 1410, so a sixth lane would run into it.
constexpr Vector2 kRacePanelSize{1020, 1700};
constexpr Vector2 kPopupPanelSize{880, 900};
constexpr Vector2 kEndPanelSize{860, 720};
constexpr Vector2 kLaneSize{960, 170};
constexpr float kFirstLaneY = -470;
// Distance between lane centres: the lanes are 170 high, which leaves a gap of 20. Lane index 2
// sits at -470 - 2 * 190 = -850.
constexpr float kLaneStep = 190;
// The road inside a lane, from the left edge: the trucks drive between its two markers.
constexpr float kRoadLeft = 150;
// With the left edge at 150 the road is 650 wide and centred on 475.
constexpr float kRoadRight = 800;
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
const LabelLook kLeftText{.alignment = Engine::TextAnchor::MiddleLeft};

// The English texts are under assets/localisation/food_truck/.
constexpr const char* kEventTerm = "Food Truck";
// The participate popup fills Count1 through the LocalisationParams that TitleParams puts on the
// title; the name has to stay the same in both places.
constexpr const char* kRaceTitleTerm = "Race {[Count1]}";
// The terms here are handed to Label both as the first text and as the localisation term, so
// rewording one also changes the key it is looked up by.
constexpr const char* kGoalTerm = "Goal";
constexpr const char* kEndsInTerm = "Ends in";
constexpr const char* kStartsInTerm = "Starts in";
constexpr const char* kLetsGoTerm = "Let's Go!";
constexpr const char* kAwesomeTerm = "Awesome!";
constexpr const char* kOkTerm = "OK";
constexpr const char* kRaceHintTerm = "Spend energy on the board to drive your truck!";
constexpr const char* kAnnouncementTerm = "The food truck race is coming! Spend energy to race against other trucks.";
constexpr const char* kParticipateTerm = "Spend energy on the board to drive your truck. Finish in the top 3 to win rewards!";
constexpr const char* kTapToClaimTerm = "Tap to claim";
// Indexed by place from 0. If kRewardedPlaces grows, terms must be added here, since the entries
// left out would be null pointers.
constexpr const char* kPlaceTerms[FoodTruckPrefabs::kRewardedPlaces] = {"1st Place!", "2nd Place!", "3rd Place!"};
// Read only for places from kRewardedPlaces on; the places before them are drawn as medal
// pictures, but their entries keep the index equal to the place.
constexpr const char* kBadgeTexts[FoodTruckPrefabs::kLanes] = {"", "", "", "4th", "5th"};
constexpr const char* kInfoLines[] = {"Spend energy on the board to move your truck.",
                                      "Race against four other trucks to the finish line.",
                                      "Finish in the top 3 to win rewards.",
                                      "Win a race to enter the next one!"};
constexpr const char* kTruckController = "food_truck/Truck";
constexpr const char* kTruckDriveState = "Drive";
constexpr const char* kWidgetController = "food_truck/ProgressWidget";


// A popup of the root: over the screen, on a canvas of its own `above` the root's.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent, int above = 0) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // With its own sorting the popup is ordered by the number below and not by its position in the
    // hierarchy.
    canvas->SetOverrideSorting(true);
    // The search also takes in inactive objects, so a popup built under a hidden parent still
    // finds the canvas around it.
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // Worked out once, while building: with an enclosing canvas at 10 and `above` at 2 the popup
    // gets 12, and with no enclosing canvas it gets 2. A later change to the enclosing order is
    // not followed.
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + above);
    // A nested canvas needs a raycaster of its own, or the buttons on it receive no taps.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

CoreGame::RemainingTimerClock* Countdown(GameObject* holder, int textSize, const LabelLook& look) {
    auto* clock = holder->AddComponent<CoreGame::RemainingTimerClock>();
    // No term is given because the clock writes this text; the dashes stand there until it does.
    clock->_timerText = Label(Stretch("Text", holder->transform()), "--", textSize, {}, look);
    return clock;
}

// "Ends in" (or "Starts in") and the countdown beside it.
CoreGame::RemainingTimerClock* TimeLeft(Engine::Transform* parent, Vector2 anchor, Vector2 position, const char* term,
                                        const LabelLook& look = {}) {
    // The caption covers -240 to 0 around the row's centre and the clock 10 to 240. One is aligned
    // right and the other left, so both texts keep close to the gap of 10 whatever their length.
    GameObject* row = Node("TimeLeft", parent, anchor, position, {480, 60});
    // Both looks are copies of the caller's, so its colour stays and only the alignment is
    // replaced.
    LabelLook caption = look;
    caption.alignment = Engine::TextAnchor::MiddleRight;
    Label(Node("Caption", row->transform(), {0.5f, 0.5f}, {-120, 0}, {240, 60}), term, 36, term, caption);
    LabelLook value = look;
    value.alignment = Engine::TextAnchor::MiddleLeft;
    return Countdown(Node("Clock", row->transform(), {0.5f, 0.5f}, {125, 0}, {230, 60}), 36, value);
}

// The title's text with a parameter holder for the race number.
Engine::LocalisationParams* TitleParams(GameObject* panel) {
    // The path names nodes inside the popup's frame, so the frame has to be built first. If it is
    // not found the result is null, and the participate popup then shows without setting a number.
    Engine::Transform* title = panel->transform()->Find("Title/Text");
    return title ? title->gameObject()->AddComponent<Engine::LocalisationParams>() : nullptr;
}

// The view and the handler's class are separate parameters because a pointer to an inherited
// method has the type of the base class that declares it; a single parameter would then fail to
// deduce.
template <class T, class Owner>
GameObject* WideButton(const std::string& name, Engine::Transform* panel, float fromBottom, const char* term, T* view,
                       void (Owner::*onClick)()) {
    GameObject* button = Node(name, panel, {0.5f, 0}, {0, fromBottom}, {460, 140});
    Paint(button, FoodTruckPrefabs::kGoColour);
    Clickable(button, view, onClick);
    Label(Stretch("Label", button->transform()), term, 48, term, kWhiteText);
    return button;
}

UI::RewardItemView* RewardTile(Engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* tile = Node(name, parent, {0.5f, 0.5f}, position, size);
    auto* view = tile->AddComponent<UI::RewardItemView>();
    // Sized from the width alone, so the icon stays square: a tile 110 wide gets an icon of 88,
    // its centre 49.5 below the top edge.
    view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -size.x * 0.45f}, {size.x * 0.8f, size.x * 0.8f}),
                               UI::Palette::kWhite);
    // Leaves the tap to whatever lies behind the icon.
    view->_rewardImage->SetRaycastTarget(false);
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 24}, {size.x + 20, 44}), "", 32);
    return view;
}

// Lane 0 is the player's, with its own colour and truck picture; the others share the bots' look.
// The lane's parts are placed from its left edge, so kRoadLeft and kRoadRight can be used directly
// as positions.
FoodTruckRacePlayerView* Lane(Engine::Transform* panel, int index) {
    GameObject* root = Node("Lane" + std::to_string(index + 1), panel, {0.5f, 1},
                            {0, kFirstLaneY - kLaneStep * static_cast<float>(index)}, kLaneSize);
    Paint(root, index == 0 ? FoodTruckPrefabs::kPlayerLaneColour : FoodTruckPrefabs::kLaneColour)->SetRaycastTarget(false);
    auto* lane = root->AddComponent<FoodTruckRacePlayerView>();
    Engine::Transform* r = root->transform();
    lane->_avatar = Picture(Node("Avatar", r, {0, 0.5f}, {75, 0}, {120, 120}), {});
    // Nodes are placed by their centre, so half the width of 320 is added to start the name
    // exactly above the road's left end.
    lane->playerName = Label(Node("Name", r, {0, 1}, {kRoadLeft + 160, -30}, {320, 50}), "", 32, {}, kLeftText);
    lane->playerScore = Label(Node("Score", r, {0, 1}, {kRoadRight - 90, -30}, {200, 50}), "0", 32, {},
                              {.alignment = Engine::TextAnchor::MiddleRight});
    GameObject* road = Node("Road", r, {0, 0}, {(kRoadLeft + kRoadRight) / 2, 55}, {kRoadRight - kRoadLeft, 70});
    Paint(road, FoodTruckPrefabs::kRoadColour)->SetRaycastTarget(false);
    // The markers stand where the truck's centre is at score 0 and at the goal.
    lane->startPosition = Node("Start", road->transform(), {0, 0.5f}, {50, 0}, {10, 10})->transform();
    // From the road's left edge the markers stand at 50 and 560, which gives the truck 510 to
    // drive. At the goal the truck, 100 wide, reaches 610 and just overlaps the flag, which starts
    // at 590.
    lane->endPosition = Node("End", road->transform(), {1, 0.5f}, {-90, 0}, {10, 10})->transform();
    Picture(Node("Finish", road->transform(), {1, 0.5f}, {-30, 0}, {60, 60}), FoodTruckPrefabs::kFinishSprite);
    // The x of 50 is the Start marker's, so a truck nobody has moved yet stands at score 0. Change
    // the two together.
    GameObject* truck = Node("Truck", road->transform(), {0, 0.5f}, {50, 8}, {100, 90});
    Picture(truck, index == 0 ? FoodTruckPrefabs::kPlayerTruckSprite : FoodTruckPrefabs::kBotTruckSprite);
    lane->Truck = truck->transform();
    lane->animator = truck->AddComponent<Engine::Animator>();
    lane->animator->SetController(kTruckController);
    // Has to name a state of the controller set just above.
    lane->_animationName = kTruckDriveState;
    return lane;
}

// A place's badge: a medal for the rewarded places, a plain tile for the others.
GameObject* Badge(Engine::Transform* panel, int place) {
    // Uses the lanes' height formula, so the badge of place index 1 lies level with lane index 1,
    // at -660. Across the panel it covers 885 to 995, clear of the road, which ends at 830.
    GameObject* badge = Node("Badge" + std::to_string(place + 1), panel, {1, 1},
                             {-80, kFirstLaneY - kLaneStep * static_cast<float>(place)}, {110, 110});
    if (place < FoodTruckPrefabs::kRewardedPlaces) {
        Picture(badge, FoodTruckPrefabs::kMedalSprites[place]);
    } else {
        // Neither the tile nor its text is a button, so the tile is kept from taking taps.
        Paint(badge, UI::Palette::kCardSilver)->SetRaycastTarget(false);
        Label(Stretch("Text", badge->transform()), kBadgeTexts[place], 34, kBadgeTexts[place]);
    }
    badge->SetActive(false);
    return badge;
}

// The rewards of one place, hung under the gift with the same x. The box starts 345 below the
// panel's top and ends at 535, so it lies across the first lane, which begins at 385; it must be
// built after the lanes to be drawn over them.
FoodTruckRewardView* Tooltip(Engine::Transform* panel, int place, float x) {
    GameObject* root = Node("Rewards" + std::to_string(place + 1), panel, {0.5f, 1}, {x, -440}, {420, 190});
    Paint(root, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    auto* view = root->AddComponent<FoodTruckRewardView>();
    // Room for three rewards: tiles 110 wide at -130, 0 and 130 leave gaps of 20 and span 370 of
    // the box's 420.
    for (int i = 0; i < 3; ++i)
        view->rewardItemViews.emplace_back(RewardTile(root->transform(), "Reward" + std::to_string(i + 1),
                                                      {-130.0f + 130.0f * static_cast<float>(i), 0}, {110, 160}));
    root->SetActive(false);
    return view;
}

// `info` may be null when the information popup does not exist yet; the caller then sets
// _eventInfoPopup itself afterwards.
FoodTruckRaceView* BuildRaceView(Engine::Transform* parent, UI::BaseView* info) {
    GameObject* root = PopupRoot("FoodTruckRaceView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kRacePanelSize, kRaceTitleTerm);
    auto* view = root->AddComponent<FoodTruckRaceView>();
    view->_titleLoc = TitleParams(panel);
    view->_eventInfoPopup = info;
    Engine::Transform* p = panel->transform();

    GameObject* infoButton = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(infoButton, UI::PopupParts::kButtonColour);
    Picture(Node("Icon", infoButton->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), FoodTruckPrefabs::kInfoSprite);
    Clickable(infoButton, view, &FoodTruckRaceView::OnInfoButtonClick);
    UI::PopupParts::CloseButton(panel, view, &FoodTruckRaceView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);

    // Inside the row the caption covers 0 to 140, the flag 150 to 200 and the value 210 to 370, so
    // a longer goal has to fit in 160.
    GameObject* goal = Node("Goal", p, {0, 1}, {230, -175}, {380, 60});
    Label(Node("Caption", goal->transform(), {0, 0.5f}, {70, 0}, {140, 60}), kGoalTerm, 36, kGoalTerm, kLeftText);
    Picture(Node("Flag", goal->transform(), {0, 0.5f}, {175, 0}, {50, 50}), FoodTruckPrefabs::kFinishSprite);
    view->_finalGoalText = Label(Node("Value", goal->transform(), {0, 0.5f}, {290, 0}, {160, 60}), "0", 38, {}, kLeftText);
    view->_remainingTimerClock = TimeLeft(p, {1, 1}, {-270, -175}, kEndsInTerm);

    // The places' gifts: a tap shows the place's rewards.
    for (int place = 0; place < FoodTruckPrefabs::kRewardedPlaces; ++place) {
        // Gives -320, 0 and 320, the same sums as for the tooltips further down; keep both alike,
        // or a tooltip opens under the wrong gift.
        const float x = -320.0f + 320.0f * static_cast<float>(place);
        GameObject* gift = Node("Gift" + std::to_string(place + 1), p, {0.5f, 1}, {x, -290}, {230, 120});
        Paint(gift, UI::Palette::kWidgetSand);
        Picture(Node("Medal", gift->transform(), {0.5f, 0.5f}, {-50, 0}, {90, 90}), FoodTruckPrefabs::kMedalSprites[place]);
        Picture(Node("Gift", gift->transform(), {0.5f, 0.5f}, {50, 0}, {90, 90}), FoodTruckPrefabs::kGiftSprite);
        // Wired by hand because OnGiftClick takes the rank, while the handlers passed to Clickable
        // here take no argument.
        auto* button = gift->AddComponent<Engine::Button>();
        // The listener keeps a handle and asks it at each click, so a click that finds no view
        // does nothing.
        const Engine::Ref<FoodTruckRaceView> handle(view);
        // Captured by value, since the listener outlives this pass of the loop. It counts from 1:
        // the first gift calls OnGiftClick(1).
        const int rank = place + 1;
        button->onClick.AddListener(view->gameObject(), [handle, rank] {
            if (FoodTruckRaceView* v = handle.get()) v->OnGiftClick(rank);
        });
    }

    // Lanes first, then badges: later siblings are drawn over earlier ones, so the badges show on
    // top of the lanes. Both lists are filled in index order, so entry n is lane or place n + 1.
    for (int lane = 0; lane < FoodTruckPrefabs::kLanes; ++lane) view->_foodTruckRacePlayerViewList.emplace_back(Lane(p, lane));
    for (int place = 0; place < FoodTruckPrefabs::kLanes; ++place) view->rankSpriteList.emplace_back(Badge(p, place));

    Label(Node("Hint", p, {0.5f, 0}, {0, 250}, {900, 80}), kRaceHintTerm, 34, kRaceHintTerm);
    view->_letsGoButton = WideButton("LetsGoButton", p, 120, kLetsGoTerm, view, &FoodTruckRaceView::OnLetsGoButtonClick);
    // Over the lanes, the tooltips; over everything, the blocker while the trucks move.
    for (int place = 0; place < FoodTruckPrefabs::kRewardedPlaces; ++place)
        view->_foodTruckRewardViewList.emplace_back(Tooltip(p, place, -320.0f + 320.0f * static_cast<float>(place)));
    // A child of the root and not of the panel, and the last one, so it also covers the close and
    // information buttons. Its clear colour shows nothing, yet the graphic still catches taps.
    GameObject* blocker = Stretch("TapBlocker", root->transform());
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    view->_tapBlocker = blocker;
    root->SetActive(false);
    return view;
}

// Both of its buttons do nothing but hide the popup; the countdown runs to the start of the event,
// hence the other caption.
FoodTruckAnnouncementPopup* BuildAnnouncementPopup(Engine::Transform* parent) {
    GameObject* root = PopupRoot("FoodTruckAnnouncementPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupPanelSize, kEventTerm);
    auto* view = root->AddComponent<FoodTruckAnnouncementPopup>();
    Engine::Transform* p = panel->transform();
    Picture(Node("Truck", p, {0.5f, 1}, {0, -270}, {220, 200}), FoodTruckPrefabs::kPlayerTruckSprite);
    Label(Node("Description", p, {0.5f, 0.5f}, {0, -30}, {780, 200}), kAnnouncementTerm, 38, kAnnouncementTerm);
    view->_remainingTimerClock = TimeLeft(p, {0.5f, 0}, {0, 280}, kStartsInTerm);
    WideButton("AwesomeButton", p, 120, kAwesomeTerm, view, &FoodTruckAnnouncementPopup::OnAwesomeButtonClicked);
    UI::PopupParts::CloseButton(panel, view, &FoodTruckAnnouncementPopup::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return view;
}

FoodTruckParticipatePopup* BuildParticipatePopup(Engine::Transform* parent) {
    GameObject* root = PopupRoot("FoodTruckParticipatePopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupPanelSize, kRaceTitleTerm);
    auto* view = root->AddComponent<FoodTruckParticipatePopup>();
    // Has to follow PopupFrame, which makes the title this looks for. ShowView writes the race
    // number through it.
    view->_titleLoc = TitleParams(panel);
    Engine::Transform* p = panel->transform();
    Picture(Node("Player", p, {0.5f, 1}, {-110, -270}, {200, 180}), FoodTruckPrefabs::kPlayerTruckSprite);
    Picture(Node("Bot", p, {0.5f, 1}, {110, -270}, {200, 180}), FoodTruckPrefabs::kBotTruckSprite);
    Label(Node("Description", p, {0.5f, 0.5f}, {0, -30}, {780, 200}), kParticipateTerm, 38, kParticipateTerm);
    view->_remainingTimerClock = TimeLeft(p, {0.5f, 0}, {0, 280}, kEndsInTerm);
    WideButton("LetsGoButton", p, 120, kLetsGoTerm, view, &FoodTruckParticipatePopup::OnLetsGoButtonClick);
    // Not now: the map's button offers the race again.
    UI::PopupParts::CloseButton(panel, view, &FoodTruckParticipatePopup::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return view;
}

FoodTruckEndPopup* BuildEndPopup(Engine::Transform* parent) {
    GameObject* root = PopupRoot("FoodTruckEndPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kEndPanelSize, kEventTerm);
    auto* view = root->AddComponent<FoodTruckEndPopup>();
    Engine::Transform* p = panel->transform();
    Picture(Node("Trophy", p, {0.5f, 1}, {0, -230}, {170, 170}), "food_truck/trophy");
    GameObject* description = Node("Description", p, {0.5f, 0.5f}, {0, -40}, {760, 200});
    Label(description, FoodTruckEndPopup::kBackAgainTerm, 38, FoodTruckEndPopup::kBackAgainTerm);
    // Read back from the node once Label has set it up with a term. ShowPopup changes the text
    // through this component, so the term given above is just the starting one.
    view->descriptionText = description->GetComponent<Engine::LocalisedText>();
    // Bound to the same handler as the cross below, so both reset the event.
    WideButton("OkButton", p, 110, kOkTerm, view, &FoodTruckEndPopup::OnCloseButtonClick);
    UI::PopupParts::CloseButton(panel, view, &FoodTruckEndPopup::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

FoodTruckRankView* BuildRankView(Engine::Transform* parent) {
    // Over the race view (and its information), which stays open under it until the claim.
    GameObject* root = PopupRoot("FoodTruckRankView", parent, 2);
    // The whole screen is the claim's button, opaque: the race under it stays out of sight until
    // the claim closes it.
    Paint(root, UI::Palette::kNightBlue);
    auto* view = root->AddComponent<FoodTruckRankView>();
    // PopupRoot has already put the canvas on the root, so it is fetched here and not added a
    // second time.
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Engine::Transform* r = root->transform();
    // The banners share one spot in the middle of the screen and all start hidden, so just the one
    // for the place reached should be switched on. Entry 0 is the first place.
    for (int place = 0; place < FoodTruckPrefabs::kRewardedPlaces; ++place) {
        GameObject* banner = Node("Place" + std::to_string(place + 1), r, {0.5f, 0.5f}, {0, 420}, {800, 300});
        Picture(Node("Medal", banner->transform(), {0.5f, 1}, {0, -90}, {180, 180}), FoodTruckPrefabs::kMedalSprites[place]);
        Label(Node("Text", banner->transform(), {0.5f, 0}, {0, 45}, {800, 90}), kPlaceTerms[place], 64, kPlaceTerms[place],
              kWhiteText);
        banner->SetActive(false);
        view->_rankList.emplace_back(banner);
    }
    // One centred row: four tiles take 4 * 180 + 3 * 30 = 810 of the 840, while a fifth would
    // bring it to 1020 and stick out on both sides.
    GameObject* grid = Node("Rewards", r, {0.5f, 0.5f}, {0, 0}, {840, 240});
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({180, 220});
    layout->SetSpacing({30, 0});
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
    layout->SetConstraintCount(1);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    view->_gridLayout = layout;
    for (int i = 0; i < FoodTruckPrefabs::kRankRewardViews; ++i) {
        // The position of zero has no effect, as the grid places its children. The tiles are made
        // in advance and hidden; the layout passes over inactive ones, so two shown tiles stand
        // centred as a pair.
        UI::RewardItemView* tile = RewardTile(grid->transform(), "Reward" + std::to_string(i + 1), {0, 0}, {180, 220});
        // The tile's text is made in the default look; here it stands on the dark full-screen
        // background.
        tile->_rewardText->SetColor(UI::Palette::kWhite);
        tile->gameObject()->SetActive(false);
        view->_rewardViews.emplace_back(tile);
    }
    Label(Node("TapToClaim", r, {0.5f, 0.5f}, {0, -330}, {700, 90}), kTapToClaimTerm, 50, kTapToClaimTerm, kWhiteText);
    // Bound to the root itself, whose painted background covers the screen, so a tap anywhere
    // claims.
    Clickable(root, view, &FoodTruckRankView::OnTapToClaim);
    root->SetActive(false);
    return view;
}

GameObject* BuildRaceWithInfo(Engine::Transform* parent) {
    // The information opens over the race view: built after it, on a canvas above it.
    GameObject* raceSlot = Stretch("RaceSlot", parent);
    std::vector<std::string> lines(std::begin(kInfoLines), std::end(kInfoLines));
    // The race view has to come first to lie below the information, so it is built with no popup
    // and given it in the next step.
    FoodTruckRaceView* race = BuildRaceView(raceSlot->transform(), nullptr);
    race->_eventInfoPopup = MetaGame::EventKit::EventInfoPopup::Build(
        raceSlot->transform(),
        {.name = "FoodTruckInfoPopup", .titleTerm = kEventTerm, .lineTerms = lines, .picture = FoodTruckPrefabs::kPlayerTruckSprite});
    // Returns the slot and not the race view, because the slot holds both views and they have to
    // be created and kept together.
    return raceSlot;
}

// Makes every popup at once. BuildUIRootSlots repeats the same names and order, so a view added
// here needs its slot there as well.
GameObject* BuildRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("FoodTruckUIRoot", parent);
    Engine::Transform* t = root->transform();
    BuildAnnouncementPopup(t);
    BuildParticipatePopup(t);
    BuildEndPopup(t);
    BuildRaceWithInfo(t);
    BuildRankView(t);
    return root;
}

// A slot for the view the builder makes, named as the view.
template <class View, View* (*Build)(Engine::Transform*)>
UI::LazyView* Slot(Engine::Transform* parent, const char* name) {
    // The builder is a template argument, so the lambda captures nothing. It turns the view the
    // builder returns into its root object, the kind of result BuildRaceWithInfo gives directly.
    return UI::LazyView::Add<View>(parent, name, [](Engine::Transform* p) { return UI::LazyView::RootOf(Build(p)); });
}

// Add runs while the program's static objects are initialised; the constant exists to trigger that
// call and its value is not read. Each string repeats the name of the field it is paired with, so
// renaming a field means changing both.
[[maybe_unused]] const bool kRaceCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kRaceView, &UI::ViewCatalogue::InGroup<FoodTruckRaceView, &FoodTruckPrefabs::BuildUIRoot>,
    {{"_titleLoc", &FoodTruckRaceView::_titleLoc},
     {"_finalGoalText", &FoodTruckRaceView::_finalGoalText},
     {"_remainingTimerClock", &FoodTruckRaceView::_remainingTimerClock},
     {"_eventInfoPopup", &FoodTruckRaceView::_eventInfoPopup},
     {"_tapBlocker", &FoodTruckRaceView::_tapBlocker},
     {"_letsGoButton", &FoodTruckRaceView::_letsGoButton}},
    UI::ViewCatalogue::BackKey::Ignored);
// Built through the same root, where the information popup sits in the race's slot; no fields are
// listed for it.
[[maybe_unused]] const bool kInfoCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kInfoPopup,
    &UI::ViewCatalogue::InGroup<MetaGame::EventKit::EventInfoPopup, &FoodTruckPrefabs::BuildUIRoot>, {});
[[maybe_unused]] const bool kAnnouncementCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kAnnouncementPopup,
    &UI::ViewCatalogue::InGroup<FoodTruckAnnouncementPopup, &FoodTruckPrefabs::BuildUIRoot>,
    {{"_remainingTimerClock", &FoodTruckAnnouncementPopup::_remainingTimerClock}});
// The back key is ignored here in keeping with the popup's own OnBack, which does nothing.
[[maybe_unused]] const bool kParticipateCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kParticipatePopup,
    &UI::ViewCatalogue::InGroup<FoodTruckParticipatePopup, &FoodTruckPrefabs::BuildUIRoot>,
    {{"_titleLoc", &FoodTruckParticipatePopup::_titleLoc},
     {"_remainingTimerClock", &FoodTruckParticipatePopup::_remainingTimerClock}},
    UI::ViewCatalogue::BackKey::Ignored);
// No back key setting is passed, here or for the announcement and the information popup, so those
// three keep the catalogue's default.
[[maybe_unused]] const bool kEndCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kEndPopup, &UI::ViewCatalogue::InGroup<FoodTruckEndPopup, &FoodTruckPrefabs::BuildUIRoot>,
    {{"descriptionText", &FoodTruckEndPopup::descriptionText}});
[[maybe_unused]] const bool kRankCatalogued = UI::ViewCatalogue::Add(
    FoodTruckPrefabs::kRankView, &UI::ViewCatalogue::InGroup<FoodTruckRankView, &FoodTruckPrefabs::BuildUIRoot>,
    {{"_canvas", &FoodTruckRankView::_canvas}, {"_gridLayout", &FoodTruckRankView::_gridLayout}},
    UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

GameObject* FoodTruckPrefabs::BuildUIRoot(Engine::Transform* parent) { return BuildRoot(parent); }

// The lazy counterpart of BuildUIRoot. The announcement, participate and race slots are handed
// back to the caller; the end and rank slots are just added to the tree.
FoodTruckPrefabs::UIRootSlots FoodTruckPrefabs::BuildUIRootSlots(Engine::Transform* parent) {
    UIRootSlots slots;
    slots.root = Stretch("FoodTruckUIRoot", parent);
    Engine::Transform* t = slots.root->transform();
    slots.announcement = Slot<FoodTruckAnnouncementPopup, &BuildAnnouncementPopup>(t, "FoodTruckAnnouncementPopup");
    slots.participate = Slot<FoodTruckParticipatePopup, &BuildParticipatePopup>(t, "FoodTruckParticipatePopup");
    Slot<FoodTruckEndPopup, &BuildEndPopup>(t, "FoodTruckEndPopup");
    // One slot for two view types, since its builder makes the race view together with its
    // information popup. Slot handles a single view, so Add is called directly.
    slots.race = UI::LazyView::Add<FoodTruckRaceView, MetaGame::EventKit::EventInfoPopup>(t, "RaceSlot", &BuildRaceWithInfo);
    Slot<FoodTruckRankView, &BuildRankView>(t, "FoodTruckRankView");
    return slots;
}

// Starts hidden, and ShowButton brings it up. The icon, rank and timer are children of the root,
// which carries the click.
FoodTruckEventButton* FoodTruckPrefabs::BuildEventButton(Engine::Transform* parent) {
    GameObject* root = Node("FoodTruckEventButton", parent, {0, 1}, kButtonOffset, kButtonSize);
    Paint(root, UI::PopupParts::kButtonColour);
    auto* button = root->AddComponent<FoodTruckEventButton>();
    Clickable(root, button, &FoodTruckEventButton::OnFoodTruckEventButtonClick);
    Engine::Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 0.5f}, {0, 10}, {110, 100}), kPlayerTruckSprite);
    GameObject* rank = Node("Rank", r, {1, 1}, {-10, -10}, {70, 50});
    Paint(rank, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    // Stands in until ShowButton writes the real place.
    button->_rankText = Label(Stretch("Text", rank->transform()), "#1", 30, {}, kWhiteText);
    // Centred 22 below the button's bottom edge and 44 high, so the strip hangs entirely under the
    // button.
    GameObject* timer = Node("TimeLeft", r, {0.5f, 0}, {0, -22}, {190, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    button->_remainingTimerClock = Countdown(timer, 28, kWhiteText);
    root->SetActive(false);
    return button;
}

FoodTruckEventProgressView* FoodTruckPrefabs::BuildProgressView(Engine::Transform* parent) {
    GameObject* root = Node("FoodTruckEventProgressView", parent, {0, 1}, kWidgetOffset, kWidgetSize);
    Paint(root, kWidgetColour);
    auto* widget = root->AddComponent<FoodTruckEventProgressView>();
    Clickable(root, widget, &FoodTruckEventProgressView::OnProgressViewClick);
    Engine::Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 1}, {0, -60}, {110, 100}), kPlayerTruckSprite);
    GameObject* bar = Node("FillBar", r, {0.5f, 0.5f}, {0, -10}, {134, 46});
    // The bar's background lets presses through, so a tap on it still counts as a tap on the
    // widget.
    widget->_progressFillBar = UI::PopupParts::FillBar(
        bar, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    // Made after the bar's own parts so that the numbers are drawn over the fill. SetProgress
    // passes this text to the bar.
    widget->_progressText = Label(Stretch("Progress", bar->transform()), "0/0", 28, {}, kWhiteText);
    widget->_remainingTimerClock = Countdown(Node("TimeLeft", r, {0.5f, 0}, {0, 45}, {146, 44}), 26, kWhiteText);
    // All badges lie in the same corner, and SetProgress lights one at most. The list is filled in
    // order of place because SetProgress takes entry rank - 1; with kLanes entries, each lane's
    // rank has a badge.
    for (int place = 0; place < kLanes; ++place) {
        GameObject* badge = Node("Badge" + std::to_string(place + 1), r, {1, 1}, {-4, -4}, {64, 64});
        if (place < kRewardedPlaces) {
            Picture(badge, kMedalSprites[place]);
        } else {
            Paint(badge, UI::Palette::kCardSilver)->SetRaycastTarget(false);
            Label(Stretch("Text", badge->transform()), kBadgeTexts[place], 24, kBadgeTexts[place]);
        }
        badge->SetActive(false);
        widget->rankSpriteList.emplace_back(badge);
    }
    widget->_animator = root->AddComponent<Engine::Animator>();
    widget->_animator->SetController(kWidgetController);
    // Both names have to be states of the controller set above. SetProgress plays the first below
    // the goal and the second once it is reached.
    widget->_defaultAnimationName = "Default";
    widget->_fullAnimationName = "Full";
    root->SetActive(false);
    return widget;
}

}  // namespace Orvyn::Events::FoodTruckEvent
