/*
 * Builds the wave rush interface in code: the event button, the race screen and its popups, each
 * as a tree of nodes whose component gets its reference fields filled as the nodes are made. Two
 * entries share the view builders: BuildUIRootSlots wraps each one in a lazy slot, while
 * BuildUIRoot runs them all at once and is what the catalogue entries name. Each view's root is
 * left inactive by its builder and waits for the view to be shown. Nodes made later lie above
 * earlier ones under the same parent, so the order of the calls matters as well as the positions.
 */
#include "features/wave_rush/views/wave_rush_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/canvas.h"
#include "features/wave_rush/views/wave_rush_end_view.h"
#include "features/wave_rush/views/wave_rush_heading.h"
#include "features/wave_rush/views/wave_rush_info_view.h"
#include "features/wave_rush/views/wave_rush_intro_view.h"
#include "features/wave_rush/views/wave_rush_next_race_view.h"
#include "features/wave_rush/views/wave_rush_reward_view.h"
#include "features/wave_rush/views/wave_rush_view.h"
#include "features/wave_rush/views/wave_rush_winner_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::WaveRush {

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

// For labels on dark or coloured grounds; labels given an empty look keep the default colour.
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The English texts are under assets/localisation/wave_rush/.
constexpr const char* kAnnouncementTerm = "A wave rush starts soon! Race a rival boat by serving orders on the board.";
// The 4 is part of the sentence and does not follow kStepCount. These strings are handed to Label
// both as the text and as the term, so a reworded sentence is also a different term.
constexpr const char* kJoinTextTerm = "Serve 4 orders before your rival does to win the race and its chest!";
constexpr const char* kJoinTerm = "Join";
constexpr const char* kOkTerm = "OK";
constexpr const char* kInfoTerm = "How to play";
constexpr const char* kRule1Term = "Serve the race's orders on the board, one at a time.";
constexpr const char* kRule2Term = "Your rival finishes its orders as the race time passes.";
constexpr const char* kRule3Term = "Finish all orders first to win the golden chest. Lose, and the race starts again.";
constexpr const char* kContinueTerm = "Continue";
constexpr const char* kClaimTerm = "Claim";
constexpr const char* kPlayTerm = "Play";
constexpr const char* kYouTerm = "You";
constexpr const char* kTimeUpTerm = "Time's up!";
constexpr const char* kRoundWonTerm = "You won the race!";
constexpr const char* kEndTerm = "The wave rush is over. Your races:";
constexpr const char* kFirstTerm = "1st";
constexpr const char* kSecondTerm = "2nd";

// The player's lane lies this far above the centre of the Lanes node and the bot's as far below
// it, at -170.
constexpr float kLaneY = 170;
// Where both boats start, to the left of the first step.
constexpr float kLaneStartX = -400;
constexpr float kStepGap = 200;

// Step 0 stands one gap past the start: -400 + 200 * 1 = -200. Steps 1 and 2 follow at 0 and 200,
// and step 3 at 400, short of the finish pictures at 470.
float StepX(int i) { return kLaneStartX + kStepGap * static_cast<float>(i + 1); }

// A view of the root: over the screen, on a canvas of its own just above the root's.
GameObject* PopupRoot(const std::string& name, Transform* parent) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // The sorting order set below counts only on a nested canvas that overrides sorting.
    canvas->SetOverrideSorting(true);
    // The search begins at the parent, not at the new root, which would find the canvas just added
    // to it. It passes true to take in inactive objects as well. The order found is used
    // unchanged, and without a parent or an enclosing canvas it is 0.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    // A canvas of its own needs its own raycaster, or the buttons under it would get no presses.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Owner is separate from T because a pointer to an inherited method has the base class's type;
// with one parameter for both, a handler that a view inherits could not be deduced.
template <class T, class Owner>
GameObject* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& term, T* target, void (Owner::*onClick)(), Engine::Color colour) {
    GameObject* button = Node(name, parent, anchor, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    Label(Stretch("Label", button->transform()), term, 44, term, kWhiteText);
    return button;
}

Engine::Text* Sentence(Transform* parent, const std::string& name, Vector2 position, const std::string& term,
                       float height = 160) {
    // The 780 width leaves a margin in the 880 wide frames that hold these sentences. A caller
    // with less room passes a smaller height.
    return Label(Node(name, parent, {0.5f, 0.5f}, position, {780, height}), term, 36, term);
}

// A localised heading with its parameter holder.
Engine::LocalisationParams* Heading(Transform* parent, Vector2 anchor, Vector2 position, const std::string& term,
                                    int size, const LabelLook& look, Engine::LocalisedText** text) {
    GameObject* node = Node("Title", parent, anchor, position, {820, 90});
    Label(node, term, size, term, look);
    // Read after Label has run, since Label is the step that dresses the node with its text. A
    // caller that has no use for the component can pass null.
    if (text) *text = node->GetComponent<Engine::LocalisedText>();
    return node->AddComponent<Engine::LocalisationParams>();
}

UI::RewardItemView* RewardItem(Transform* parent, const std::string& name, Vector2 position, bool light) {
    GameObject* object = Node(name, parent, {0.5f, 0.5f}, position, {180, 150});
    auto* item = object->AddComponent<UI::RewardItemView>();
    item->_rewardImage = Picture(Node("Icon", object->transform(), {0.5f, 0.5f}, {0, 20}, {96, 96}), {});
    item->_rewardText = Label(Node("Amount", object->transform(), {0.5f, 0.5f}, {0, -52}, {180, 44}), {}, 34, {},
                              light ? kWhiteText : LabelLook{});
    // Left inactive because several layouts are built side by side and the number of rewards
    // decides later which one is used.
    object->SetActive(false);
    return item;
}

// ---- Race screen ----

RaceStepUI* BuildStep(Transform* lanes, int i, WaveRushView* view) {
    const float x = StepX(i);
    // This node holds just the number and the RaceStepUI. The bars, bubbles and anchors below
    // become children of lanes instead, so their positions are in the same coordinates as the
    // boats'.
    GameObject* root = Node("Step" + std::to_string(i), lanes, {0.5f, 0.5f}, {x, 0}, {180, 80});
    auto* step = root->AddComponent<RaceStepUI>();
    step->botBubbleMirror = 1;
    // Steps are indexed from 0 but numbered from 1 on the screen.
    step->numberText = Label(Stretch("Number", root->transform()), std::to_string(i + 1), 44, {}, kWhiteText);
    // Builds one racer's half of the step and stores the parts through the reference parameters,
    // so one body serves both lanes. For step 0 and the player, x is -200 and y is 170: the bubble
    // goes to (-200, 265), the bar to (-300, 118) and the anchor to (-200, 170).
    const auto lane = [&](const char* name, float y, Engine::Ref<GameObject>& bubble, Engine::Ref<Engine::Image>& picture,
                          Engine::Ref<Transform>& item, Engine::Ref<UI::UIPerfectFill>& bar,
                          Engine::Ref<Transform>& anchor, void (RaceStepUI::*punch)()) {
        // The bar lies midway between the stop before and this one. At 192 wide it leaves 8 units
        // between neighbouring bars.
        GameObject* fill = Node(std::string(name) + "Fill", lanes, {0.5f, 0.5f}, {x - kStepGap / 2, y - 52}, {kStepGap - 8, 14});
        bar = UI::PopupParts::FillBar(fill, {.back = WaveRushPrefabs::kDeepSeaColour, .fill = UI::Palette::kFillGreen,
                                             .backTakesPresses = false});
        GameObject* b = Node(std::string(name) + "Order", lanes, {0.5f, 0.5f}, {x, y + 95}, {110, 110});
        Paint(b, UI::Palette::kWhite);
        // Two handlers share the bubble: the step's common one, the same in both lanes, and the
        // racer's own, passed in as punch.
        Clickable(b, step, &RaceStepUI::OnOrderItemClicked);
        Clickable(b, step, punch);
        bubble = b;
        GameObject* pic = Node("Item", b->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
        // Empty for now; the step keeps the picture and its transform so that the order's item can
        // be put in later.
        picture = Picture(pic, {});
        item = pic->transform();
        // The anchor sits at the lane's own height, which is also the height the boat starts at,
        // and not up at the bubble.
        anchor = Node(std::string(name) + "Anchor" + std::to_string(i), lanes, {0.5f, 0.5f}, {x, y}, {10, 10})->transform();
    };
    // The order of the arguments matters: the player's and the bot's fields have the same types,
    // so a mix-up would still compile.
    lane("Player", kLaneY, step->playerOrderParentGO, step->playerOrderImage, step->playerOrderItem, step->playerFillBar,
         step->playerTargetPosition, &RaceStepUI::OnPlayerOrderItemClickAnimation);
    lane("Bot", -kLaneY, step->botOrderParentGO, step->botOrderImage, step->botOrderItem, step->botFillBar,
         step->botTargetPosition, &RaceStepUI::OnBotOrderItemClickAnimation);
    (void)view;
    return step;
}

Boat* BuildBoat(Transform* lanes, const char* name, const char* sprite, Vector2 at) {
    GameObject* root = Node(name, lanes, {0.5f, 0.5f}, at, {130, 130});
    Picture(root, sprite);
    auto* boat = root->AddComponent<Boat>();
    boat->boatSpeed = 450;
    boat->boatIdleTime = 1.6f;
    boat->boatAnticipationTime = 0.35f;
    // The three movement curves join without a jump. The one before the dash goes from 0 to -0.03
    // and back to 0, where this one begins; this one ends at 1, where the one after the dash
    // begins, rises to 1.02 and settles at 1.
    boat->boatMoveCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A short pull back before the dash and a small overshoot that settles after it.
    boat->boatMovePreAnticipationCurve = Engine::AnimationCurve{{0, 0}, {0.5f, -0.03f}, {1, 0}};
    boat->boatMovePostAnticipationCurve = Engine::AnimationCurve{{0, 1}, {0.4f, 1.02f}, {1, 1}};
    // Halfway through the pull back the boat is 12 percent wider and 10 percent lower. Both curves
    // start and end at 1, so its size is unchanged when the dash begins.
    boat->boatMovePreAnticipationScaleCurveX = Engine::AnimationCurve{{0, 1}, {0.5f, 1.12f}, {1, 1}};
    boat->boatMovePreAnticipationScaleCurveY = Engine::AnimationCurve{{0, 1}, {0.5f, 0.9f}, {1, 1}};
    // Rocking between the lane start's side of the anchor and the anchor itself, barely.
    boat->boatIdleCurve = Engine::AnimationCurve{{0, 1}, {0.5f, 0.985f}, {1, 1}};
    // Like the idle movement, the scale ends on the value it began with, so one rocking can follow
    // another smoothly.
    boat->boatIdleScaleCurve = Engine::AnimationCurve{{0, 1}, {0.5f, 1.04f}, {1, 1}};
    return boat;
}

UI::RewardToolTipUI* Chest(Transform* parent, const char* name, float x, const char* sprite, const char* caption,
                           WaveRushView* view, void (WaveRushView::*onClick)()) {
    GameObject* chest = Node(name, parent, {0.5f, 0}, {x, 420}, {200, 200});
    // Invisible, but it gives the whole 200 by 200 node a surface to press, more than the 150 wide
    // icon would.
    Paint(chest, UI::Palette::kClear);
    Clickable(chest, view, onClick);
    Picture(Node("Icon", chest->transform(), {0.5f, 0.5f}, {0, 15}, {150, 150}), sprite);
    Label(Node("Caption", chest->transform(), {0.5f, 0}, {0, 0}, {200, 44}), caption, 32, caption, kWhiteText);
    GameObject* tipNode = Node("RewardToolTip", chest->transform(), {0.5f, 1}, {0, 90}, {560, 180});
    // The tip takes no presses itself, so it does not block what it covers while it is open.
    Paint(tipNode, UI::Palette::kPanelCream)->SetRaycastTarget(false);
    auto* tip = tipNode->AddComponent<UI::RewardToolTipUI>();
    // Three items 180 wide at -180, 0 and 180 stand edge to edge and take 540 of the tip's 560
    // units.
    for (int i = 0; i < 3; ++i)
        tip->_rewardItemViews.emplace_back(
            RewardItem(tipNode->transform(), "Reward" + std::to_string(i), {-180.0f + 180.0f * static_cast<float>(i), 0}, false));
    tipNode->SetActive(false);
    // The caller gets the tip and not the chest: the chest's press is already wired to the view,
    // which needs the tip to open it.
    return tip;
}

WaveRushView* BuildRaceView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushView", parent);
    Paint(root, WaveRushPrefabs::kSeaColour);
    auto* view = root->AddComponent<WaveRushView>();
    Transform* r = root->transform();

    GameObject* header = Node("Header", r, {0.5f, 1}, {0, -190}, {1080, 300});
    Paint(header, WaveRushPrefabs::kDeepSeaColour)->SetRaycastTarget(false);
    Transform* h = header->transform();
    Engine::LocalisedText* heading = nullptr;
    // Heading returns the parameter holder and hands the localised text back through the last
    // argument; the view needs both to fill in the race count.
    view->_headingParams = Heading(h, {0.5f, 1}, {0, -70}, WaveRushHeading::kCountTerm, 56, kWhiteText, &heading);
    view->_headingText = heading;
    view->_closeButton =
        UI::PopupParts::CloseButton(header, view, &WaveRushView::OnCloseButtonClicked, UI::Palette::kCloseRed, kWhiteText)
            ->gameObject();
    GameObject* info = Node("InfoButton", h, {0, 1}, {70, -60}, {90, 90});
    Paint(info, WaveRushPrefabs::kButtonColour);
    Clickable(info, view, &WaveRushView::OnInfoButtonClicked);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), WaveRushPrefabs::kInfoSprite);
    GameObject* timer = Node("RaceTimer", h, {0.5f, 0}, {0, 70}, {300, 60});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    // The dashes stand until the clock writes its first text.
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 36, {}, kWhiteText);
    view->_remainingTimerClock = clock;
    // Placed on the very spot of the race timer and hidden at first. The two would overlap if both
    // were active, so showing one goes with hiding the other.
    GameObject* timeUp = Node("TimeUp", h, {0.5f, 0}, {0, 70}, {400, 60});
    Label(timeUp, kTimeUpTerm, 40, kTimeUpTerm, {.colour = UI::Palette::kFrameYellow});
    timeUp->SetActive(false);
    view->_timeUpText = timeUp;

    // The racers above the lanes: the player on the left, the rival on the right.
    GameObject* racers = Node("Racers", r, {0.5f, 1}, {0, -440}, {1000, 170});
    Transform* rc = racers->transform();
    // The frame is made before the picture so that it lies beneath it. At 130 against 110 units it
    // shows as a rim of 10 on each side.
    Paint(Node("PlayerFrame", rc, {0.5f, 0.5f}, {-330, 15}, {130, 130}), UI::Palette::kFrameYellow)->SetRaycastTarget(false);
    view->playerPlayerProfileImage = Picture(Node("PlayerPicture", rc, {0.5f, 0.5f}, {-330, 15}, {110, 110}), {});
    Label(Node("PlayerName", rc, {0.5f, 0.5f}, {-330, -72}, {260, 40}), kYouTerm, 32, kYouTerm, kWhiteText);
    Label(Node("Versus", rc, {0.5f, 0.5f}, {0, 15}, {160, 80}), "VS", 56, {}, kWhiteText);
    Paint(Node("BotFrame", rc, {0.5f, 0.5f}, {330, 15}, {130, 130}), UI::Palette::kWhite)->SetRaycastTarget(false);
    view->botPlayerProfileImage = Picture(Node("BotPicture", rc, {0.5f, 0.5f}, {330, 15}, {110, 110}), {});
    // The rival's name is data and not a localised term, so the label starts empty and has none.
    view->botPlayerNameText = Label(Node("BotName", rc, {0.5f, 0.5f}, {330, -72}, {300, 40}), "", 32, {}, kWhiteText);

    GameObject* lanes = Node("Lanes", r, {0.5f, 0.5f}, {0, 60}, {1000, 700});
    Transform* l = lanes->transform();
    // The lane strips come first, then the finish pictures and the steps, and the boats last, so
    // that a boat passes over the bubbles and bars instead of under them.
    Paint(Node("PlayerLane", l, {0.5f, 0.5f}, {0, kLaneY}, {1000, 130}), WaveRushPrefabs::kLaneColour)->SetRaycastTarget(false);
    Paint(Node("BotLane", l, {0.5f, 0.5f}, {0, -kLaneY}, {1000, 130}), WaveRushPrefabs::kLaneColour)->SetRaycastTarget(false);
    Picture(Node("PlayerFinish", l, {0.5f, 0.5f}, {470, kLaneY}, {60, 60}), WaveRushPrefabs::kFinishSprite);
    Picture(Node("BotFinish", l, {0.5f, 0.5f}, {470, -kLaneY}, {60, 60}), WaveRushPrefabs::kFinishSprite);
    // Separate nodes mark the starts because the boats themselves move away. They share the boats'
    // first positions, so the view keeps a fixed point to send a boat back to.
    view->defaultPlayerBoatPosition = Node("PlayerStart", l, {0.5f, 0.5f}, {kLaneStartX, kLaneY}, {10, 10})->transform();
    view->defaultBotBoatPosition = Node("BotStart", l, {0.5f, 0.5f}, {kLaneStartX, -kLaneY}, {10, 10})->transform();
    // The list is filled from left to right, so an index in it is also the step's place in the
    // lane.
    for (int i = 0; i < WaveRushPrefabs::kStepCount; ++i) view->_raceStepUIList.emplace_back(BuildStep(l, i, view));
    view->playerBoatParentGO = BuildBoat(l, "PlayerBoat", WaveRushPrefabs::kPlayerBoatSprite, {kLaneStartX, kLaneY});
    view->botBoatParentGO = BuildBoat(l, "BotBoat", WaveRushPrefabs::kBotBoatSprite, {kLaneStartX, -kLaneY});

    GameObject* gradient = Node("Gradient", r, {0.5f, 0}, {0, 200}, {1080, 400});
    // The alpha is 0, so the gradient is not seen until the view raises it.
    view->gradientImage = Paint(gradient, {0.04f, 0.20f, 0.40f, 0.0f});
    view->gradientImage->SetRaycastTarget(false);
    // First place, in gold, stands on the left and second place, in silver, on the right, each
    // with its own press handler and tip.
    view->_rewardToolTipUIForChestGolden = Chest(r, "GoldenChest", -330, WaveRushPrefabs::kGoldChestSprite, kFirstTerm, view,
                                                 &WaveRushView::OnGoldenChestClick);
    view->_rewardToolTipUIForChestSilver = Chest(r, "SilverChest", 330, WaveRushPrefabs::kSilverChestSprite, kSecondTerm,
                                                 view, &WaveRushView::OnSilverChestClick);
    view->playButtonTransform = Button("PlayButton", r, {0.5f, 0}, {0, 140}, {460, 130}, kPlayTerm, view,
                                       &WaveRushView::OnPlayButtonClicked, UI::Palette::kPlayGreen)
                                    ->transform();
    // A scale of zero keeps the button out of sight and out of reach although its node is active;
    // it has to be scaled up before it can be pressed.
    view->playButtonTransform->SetLocalScale({0, 0, 0});

    // Made last so that it lies over everything else on the screen. The clear paint shows nothing
    // but catches presses while the node is active, and it starts inactive so that the screen can
    // be used.
    GameObject* blocker = Stretch("TouchBlocker", r);
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    view->touchBlocker = blocker;
    root->SetActive(false);
    return view;
}

// ---- Popups ----

WaveRushIntroView* BuildIntroView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushIntroView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 860}, WaveRushHeading::kTerm);
    auto* view = root->AddComponent<WaveRushIntroView>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {160, 160}), WaveRushPrefabs::kIconSprite);
    // This panel and the join panel below have the same place and size. Both are built hidden, and
    // SetView turns on one of them at most.
    GameObject* announcement = Node("Announcement", p, {0.5f, 0.5f}, {0, -60}, {880, 560});
    Sentence(announcement->transform(), "Text", {0, 60}, kAnnouncementTerm);
    Button("OkButton", announcement->transform(), {0.5f, 0}, {0, 100}, {360, 120}, kOkTerm, view,
           &WaveRushIntroView::OnOKButtonClick, UI::Palette::kClaimGreen);
    announcement->SetActive(false);
    view->_announcementGO = announcement;
    GameObject* join = Node("Join", p, {0.5f, 0.5f}, {0, -60}, {880, 560});
    Sentence(join->transform(), "Text", {0, 60}, kJoinTextTerm);
    Button("JoinButton", join->transform(), {0.5f, 0}, {0, 100}, {360, 120}, kJoinTerm, view,
           &WaveRushIntroView::OnJoinButtonClick, UI::Palette::kClaimGreen);
    join->SetActive(false);
    view->_joinGO = join;
    // Set on the frame and not in either panel, so the popup can be closed whichever of them is
    // shown, or with neither.
    UI::PopupParts::CloseButton(panel, view, &WaveRushIntroView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

WaveRushInfoView* BuildInfoView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushInfoView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 940}, kInfoTerm);
    auto* view = root->AddComponent<WaveRushInfoView>();
    Transform* p = panel->transform();
    // The heights keep the rules apart: the first covers 165 to 295, the second 15 to 145, and the
    // third, which has the longest text and gets 160 units, covers -160 to 0.
    Sentence(p, "Rule1", {0, 230}, kRule1Term, 130);
    Sentence(p, "Rule2", {0, 80}, kRule2Term, 130);
    Sentence(p, "Rule3", {0, -80}, kRule3Term, 160);
    // The confirm button runs the close handler; this popup has nothing else to decide.
    Button("OkButton", p, {0.5f, 0}, {0, 100}, {360, 120}, kOkTerm, view, &WaveRushInfoView::OnCloseButtonClick,
           UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

WaveRushNextRaceView* BuildNextRaceView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushNextRaceView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {820, 700}, WaveRushHeading::kTerm);
    auto* view = root->AddComponent<WaveRushNextRaceView>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {160, 160}), WaveRushPrefabs::kPlayerBoatSprite);
    GameObject* text = Node("RaceNumber", p, {0.5f, 0.5f}, {0, -20}, {700, 100});
    Label(text, WaveRushNextRaceView::kHeadingTerm, 52, WaveRushNextRaceView::kHeadingTerm);
    // On the same node as the label, whose text takes its number from here: ShowView sets Count1
    // on this holder.
    view->_headingParams = text->AddComponent<Engine::LocalisationParams>();
    Button("ContinueButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kContinueTerm, view,
           &WaveRushNextRaceView::OnContinueRaceButtonClicked, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

WaveRushWinnerView* BuildWinnerView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushWinnerView", parent);
    // The frame gets no title of its own, as the heading with the race count is made below.
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 900}, {});
    auto* view = root->AddComponent<WaveRushWinnerView>();
    Transform* p = panel->transform();
    Engine::LocalisedText* heading = nullptr;
    view->_headingParams = Heading(p, {0.5f, 1}, {0, -80}, WaveRushHeading::kCountTerm, 52, {}, &heading);
    view->_headingText = heading;
    // The places are fixed by rank: first on the left, with the higher podium and the larger
    // picture, second on the right, lower and smaller. ShowViewWinView decides whose picture goes
    // on which.
    Picture(Node("FirstPodium", p, {0.5f, 0.5f}, {-150, 10}, {240, 120}), WaveRushPrefabs::kGoldPodiumSprite);
    Picture(Node("SecondPodium", p, {0.5f, 0.5f}, {150, -20}, {240, 90}), WaveRushPrefabs::kSilverPodiumSprite);
    view->FirstRankImage = Picture(Node("FirstRank", p, {0.5f, 0.5f}, {-150, 160}, {170, 170}), {});
    view->SecondRankImage = Picture(Node("SecondRank", p, {0.5f, 0.5f}, {150, 110}, {140, 140}), {});
    GameObject* won = Node("RoundWon", p, {0.5f, 0.5f}, {0, -170}, {760, 80});
    Label(won, kRoundWonTerm, 44, kRoundWonTerm);
    // Hidden until ShowViewWinView finds that the player came first.
    won->SetActive(false);
    view->_roundWonGO = won;
    Button("ContinueButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kContinueTerm, view,
           &WaveRushWinnerView::OnContinueRaceButtonClicked, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

WaveRushRewardView* BuildRewardView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushRewardView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 960}, kClaimTerm);
    auto* view = root->AddComponent<WaveRushRewardView>();
    Transform* p = panel->transform();
    // The gold sprites given here are starting values; ShowViewReward sets all of these pictures
    // again by the player's rank.
    view->podiumImage = Picture(Node("Podium", p, {0.5f, 0.5f}, {0, 100}, {300, 110}), WaveRushPrefabs::kGoldPodiumSprite);
    view->baseImage = Picture(Node("Base", p, {0.5f, 0.5f}, {0, 170}, {200, 40}), {});
    // ShowViewReward sets this picture's sprite but does not touch the node's active state.
    view->baseImage->gameObject()->SetActive(false);
    view->closeImage = Picture(Node("Chest", p, {0.5f, 0.5f}, {0, 240}, {170, 170}), WaveRushPrefabs::kGoldChestSprite);
    view->openImage = Picture(Node("OpenChest", p, {0.5f, 0.5f}, {230, 240}, {110, 110}), WaveRushPrefabs::kGoldOpenSprite);
    // Sprite ids and not loaded sprites are stored; ShowViewReward looks up the ones for the rank
    // at hand.
    view->_firstRankOpenChestSprite = WaveRushPrefabs::kGoldOpenSprite;
    view->_firstRankCloseChestSprite = WaveRushPrefabs::kGoldChestSprite;
    view->_firstPodiumSprite = WaveRushPrefabs::kGoldPodiumSprite;
    view->_secondRankOpenChestSprite = WaveRushPrefabs::kSilverOpenSprite;
    view->_secondRankCloseChestSprite = WaveRushPrefabs::kSilverChestSprite;
    view->_secondPodiumSprite = WaveRushPrefabs::kSilverPodiumSprite;
    GameObject* rewards = Node("Rewards", p, {0.5f, 0.5f}, {0, -60}, {800, 200});
    Transform* rw = rewards->transform();
    // The three layouts share one parent and overlap, so no more than one may be visible. Each
    // list must hold as many items as the reward count it stands for: one item at 0, two at -120
    // and 120, three at -230, 0 and 230.
    view->_oneRewardItem.emplace_back(RewardItem(rw, "One0", {0, 0}, false));
    for (int i = 0; i < 2; ++i)
        view->_twoRewardItem.emplace_back(RewardItem(rw, "Two" + std::to_string(i), {-120.0f + 240.0f * static_cast<float>(i), 0}, false));
    for (int i = 0; i < 3; ++i)
        view->_threeRewardItem.emplace_back(
            RewardItem(rw, "Three" + std::to_string(i), {-230.0f + 230.0f * static_cast<float>(i), 0}, false));
    Button("ClaimButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kClaimTerm, view, &WaveRushRewardView::OnContinueRaceButtonClicked,
           UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

WaveRushEndView* BuildEndView(Transform* parent) {
    GameObject* root = PopupRoot("WaveRushEndView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 820}, {});
    auto* view = root->AddComponent<WaveRushEndView>();
    Transform* p = panel->transform();
    Engine::LocalisedText* heading = nullptr;
    // The end popup names its text field differently from the winner popup, but both are filled by
    // the same heading helper.
    view->_headingParams = Heading(p, {0.5f, 1}, {0, -80}, WaveRushHeading::kCountTerm, 52, {}, &heading);
    view->_headerText = heading;
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {140, 140}), WaveRushPrefabs::kIconSprite);
    Sentence(p, "Text", {0, 60}, kEndTerm, 100);
    GameObject* ranks = Node("Ranks", p, {0.5f, 0.5f}, {0, -80}, {800, 130});
    // Starts without children, and nothing but the rank pictures should be put under it, because
    // their places are worked out from its child count.
    view->rankParent = ranks->transform();
    view->rankOneSprite = WaveRushPrefabs::kGoldPodiumSprite;
    view->rankTwoSprite = WaveRushPrefabs::kSilverPodiumSprite;
    // One picture per race, side by side from the left, 120 units apart.
    view->rankImagePref = [](Transform* under) -> GameObject* {
        // The count is read before the new node joins the parent. With no children yet x is -340,
        // with one it is -220, and so on; pictures 110 wide then stand 10 units apart.
        const float x = -340.0f + 120.0f * static_cast<float>(under->childCount());
        GameObject* picture = Node("Rank" + std::to_string(under->childCount()), under, {0.5f, 0.5f}, {x, 0}, {110, 110});
        // Left without a sprite: ShowView picks one by the rank, switches the picture on and keeps
        // it, so that ClearPref can destroy it later.
        Picture(picture, {});
        return picture;
    };
    Button("ContinueButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kContinueTerm, view,
           &WaveRushEndView::OnContinueRaceButtonClicked, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

using UI::ViewCatalogue;
using BackKey = ViewCatalogue::BackKey;

// The registration runs while the program's static objects are initialised; the constant merely
// gives the call a place to stand, hence maybe_unused. BuildUIRoot makes seven views under one
// root, so the view's type says which of them this entry means. The pairs tie a field's name to
// its member and are written by hand, so a reference field added to the race screen needs its own
// pair here.
[[maybe_unused]] const bool kRaceCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kRaceView, &ViewCatalogue::InGroup<WaveRushView, &WaveRushPrefabs::BuildUIRoot>,
    {{"touchBlocker", &WaveRushView::touchBlocker},
     {"_closeButton", &WaveRushView::_closeButton},
     {"_headingParams", &WaveRushView::_headingParams},
     {"_headingText", &WaveRushView::_headingText},
     {"_raceStepUIList", &WaveRushView::_raceStepUIList},
     {"playerBoatParentGO", &WaveRushView::playerBoatParentGO},
     {"botBoatParentGO", &WaveRushView::botBoatParentGO},
     {"defaultPlayerBoatPosition", &WaveRushView::defaultPlayerBoatPosition},
     {"defaultBotBoatPosition", &WaveRushView::defaultBotBoatPosition},
     {"botPlayerNameText", &WaveRushView::botPlayerNameText},
     {"botPlayerProfileImage", &WaveRushView::botPlayerProfileImage},
     {"playerPlayerProfileImage", &WaveRushView::playerPlayerProfileImage},
     {"_rewardToolTipUIForChestGolden", &WaveRushView::_rewardToolTipUIForChestGolden},
     {"_rewardToolTipUIForChestSilver", &WaveRushView::_rewardToolTipUIForChestSilver},
     {"_remainingTimerClock", &WaveRushView::_remainingTimerClock},
     {"_timeUpText", &WaveRushView::_timeUpText},
     {"gradientImage", &WaveRushView::gradientImage},
     {"playButtonTransform", &WaveRushView::playButtonTransform}},
    BackKey::Ignored);
// Only the two panels are listed, as they are the nodes this view keeps; its buttons are wired
// when they are built.
[[maybe_unused]] const bool kIntroCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kIntroView, &ViewCatalogue::InGroup<WaveRushIntroView, &WaveRushPrefabs::BuildUIRoot>,
    {{"_announcementGO", &WaveRushIntroView::_announcementGO}, {"_joinGO", &WaveRushIntroView::_joinGO}},
    BackKey::Ignored);
// The list is empty because the builder stores no node in this view.
[[maybe_unused]] const bool kInfoCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kInfoView, &ViewCatalogue::InGroup<WaveRushInfoView, &WaveRushPrefabs::BuildUIRoot>, {},
    BackKey::Ignored);
[[maybe_unused]] const bool kNextRaceCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kNextRaceView, &ViewCatalogue::InGroup<WaveRushNextRaceView, &WaveRushPrefabs::BuildUIRoot>,
    {{"_headingParams", &WaveRushNextRaceView::_headingParams}}, BackKey::Ignored);
[[maybe_unused]] const bool kWinnerCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kWinnerView, &ViewCatalogue::InGroup<WaveRushWinnerView, &WaveRushPrefabs::BuildUIRoot>,
    {{"_headingParams", &WaveRushWinnerView::_headingParams},
     {"_headingText", &WaveRushWinnerView::_headingText},
     {"FirstRankImage", &WaveRushWinnerView::FirstRankImage},
     {"SecondRankImage", &WaveRushWinnerView::SecondRankImage},
     {"_roundWonGO", &WaveRushWinnerView::_roundWonGO}},
    BackKey::Ignored);
// The fields that point into the built tree are listed. The sprite ids are not among them; the
// builder fills them with constants.
[[maybe_unused]] const bool kRewardCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kRewardView, &ViewCatalogue::InGroup<WaveRushRewardView, &WaveRushPrefabs::BuildUIRoot>,
    {{"openImage", &WaveRushRewardView::openImage},
     {"closeImage", &WaveRushRewardView::closeImage},
     {"baseImage", &WaveRushRewardView::baseImage},
     {"podiumImage", &WaveRushRewardView::podiumImage},
     {"_oneRewardItem", &WaveRushRewardView::_oneRewardItem},
     {"_twoRewardItem", &WaveRushRewardView::_twoRewardItem},
     {"_threeRewardItem", &WaveRushRewardView::_threeRewardItem}},
    BackKey::Ignored);
// The picture factory and the two rank sprites are left out as well, since BuildEndView sets them
// itself.
[[maybe_unused]] const bool kEndCatalogued = ViewCatalogue::Add(
    WaveRushPrefabs::kEndView, &ViewCatalogue::InGroup<WaveRushEndView, &WaveRushPrefabs::BuildUIRoot>,
    {{"_headingParams", &WaveRushEndView::_headingParams},
     {"_headerText", &WaveRushEndView::_headerText},
     {"rankParent", &WaveRushEndView::rankParent}},
    BackKey::Ignored);

}  // namespace

WaveRushEventButton* WaveRushPrefabs::BuildButton(Transform* parent, Vector2 position) {
    // Anchored to the parent's top left corner, so the caller's position is measured from there.
    GameObject* root = Node("WaveRushButton", parent, {0, 1}, position, {150, 150});
    Paint(root, kButtonColour);
    auto* button = root->AddComponent<WaveRushEventButton>();
    Clickable(root, button, &WaveRushEventButton::OnButtonClick);
    Picture(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 15}, {100, 100}), kIconSprite);
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 0}, {190, 44});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    // The clock is kept by the button, which sets it to the race's end or the event's start in
    // SetButtonTimer.
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 26, {}, kWhiteText);
    button->_remainingTimerClock = clock;
    // Hidden until ShowButton, which also sets the clock.
    root->SetActive(false);
    return button;
}

namespace {
// A slot for the view the builder makes, named as the view.
template <class View, View* (*Build)(Transform*)>
UI::LazyView* Slot(Transform* parent, const char* name) {
    // The builder is a template argument, so the lambda needs no captures. It passes on the root
    // of the built view, as the slot holds an object and not the view's own type.
    return UI::LazyView::Add<View>(parent, name, [](Transform* p) { return UI::LazyView::RootOf(Build(p)); });
}
}  // namespace

WaveRushPrefabs::UIRootSlots WaveRushPrefabs::BuildUIRootSlots(Transform* parent) {
    // The slots follow the same order as the calls in BuildUIRoot, with the race screen first and
    // the popups after it. A view added to one of the two functions belongs in the other too.
    UIRootSlots slots;
    slots.root = Stretch("WaveRushUIRoot", parent);
    Transform* root = slots.root->transform();
    slots.screen = Slot<WaveRushView, &BuildRaceView>(root, "WaveRushView");
    slots.intro = Slot<WaveRushIntroView, &BuildIntroView>(root, "WaveRushIntroView");
    slots.info = Slot<WaveRushInfoView, &BuildInfoView>(root, "WaveRushInfoView");
    slots.nextRace = Slot<WaveRushNextRaceView, &BuildNextRaceView>(root, "WaveRushNextRaceView");
    slots.winner = Slot<WaveRushWinnerView, &BuildWinnerView>(root, "WaveRushWinnerView");
    slots.reward = Slot<WaveRushRewardView, &BuildRewardView>(root, "WaveRushRewardView");
    slots.end = Slot<WaveRushEndView, &BuildEndView>(root, "WaveRushEndView");
    return slots;
}

GameObject* WaveRushPrefabs::BuildUIRoot(Transform* parent) {
    // The shared root stays active while the views under it are built inactive, so that one of
    // them can be shown without the rest. The pointers the builders return are dropped here, since
    // the views can be reached through the root.
    GameObject* root = Stretch("WaveRushUIRoot", parent);
    BuildRaceView(root->transform());
    BuildIntroView(root->transform());
    BuildInfoView(root->transform());
    BuildNextRaceView(root->transform());
    BuildWinnerView(root->transform());
    BuildRewardView(root->transform());
    BuildEndView(root->transform());
    return root;
}

}  // namespace Orvyn::Feature::WaveRush
