/*
 * Builds the race screen, the six popups, the home button and the board icon in code, and hands
 * each view the objects its fields refer to. The Build functions make a node tree from the
 * PopupParts helpers, add the view component, fill its fields and, for the screen and popups,
 * leave the root inactive until it is shown. BuildUIRootSlots wraps those builders in lazy slots,
 * while BuildUIRoot runs them all at once and serves the view catalogue. The catalogue entries
 * register themselves during static initialisation. Some fields are found by node name or by build
 * order, so names and the sequence of steps matter.
 */
#include "features/pool_party/views/pool_party_prefabs.h"

#include <array>
#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localisation_params.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/pool_party/views/pool_party_announcement_view.h"
#include "features/pool_party/views/pool_party_end_view.h"
#include "features/pool_party/views/pool_party_gathering_view.h"
#include "features/pool_party/views/pool_party_info_view.h"
#include "features/pool_party/views/pool_party_intro_view.h"
#include "features/pool_party/views/pool_party_main_view.h"
#include "features/pool_party/views/pool_party_race_completed_view.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::PoolParty {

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
// Shared by the announcement and the intro; the other popups pass a size of their own.
constexpr Vector2 kPanelSize{880, 900};

// The English texts are under assets/localisation/pool_party/.
constexpr const char* kTitleTerm = "Pool Party";
// The terms are handed to Label twice, as the text to show and as the localisation term, so
// rewording one here also changes the term it is looked up by.
constexpr const char* kAnnouncementTerm = "A pool party race starts soon! Be among the last players in the pool to share the prize.";
constexpr const char* kStartsInTerm = "Starts in";
// The 99 and the 7 are plain text. They stand for kPlayerCount less the player and for
// kMilestoneCount in PoolPartyMainView, and have to be changed by hand along with them; the
// seventh order in kRule3Term likewise.
constexpr const char* kIntroTerm = "Race 99 players through 7 timed orders. The last ones in the pool share the prize!";
constexpr const char* kJoinTerm = "Join";
constexpr const char* kGatheringTerm = "Gathering players";
constexpr const char* kContinueTerm = "Continue";
constexpr const char* kGrandPrizeTerm = "Grand prize";
constexpr const char* kInfoTerm = "How to play";
constexpr const char* kRule1Term = "Serve each order before its timer runs out to move on to the next tube.";
constexpr const char* kRule2Term = "Players drop out at every tube.";
constexpr const char* kRule3Term = "Everyone left after the seventh order shares the grand prize.";
constexpr const char* kRaceCompletedTitleTerm = "Race completed!";
constexpr const char* kYourShareTerm = "Your share";
constexpr const char* kPlayersTerm = "Players";
constexpr const char* kMilestoneTerm = "Milestone";
constexpr const char* kClaimTerm = "Claim";
constexpr const char* kEndTerm = "The pool party has ended. See you at the next one!";
constexpr const char* kOkTerm = "OK";
constexpr const char* kTimeUpTerm = "Time's up!";
constexpr const char* kOutTerm = "You're out of this race. Join again to try once more!";
constexpr const char* kTapToContinueTerm = "Tap to continue";
constexpr const char* kGoToBoardTerm = "Go to board";

// A popup of the root: over the screen, on a canvas of its own just above the root's.
GameObject* PopupRoot(const std::string& name, Transform* parent) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The search includes inactive parents, so a popup built under a hidden root still finds the
    // enclosing canvas. With no canvas above it the order is 0.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    // A canvas of its own needs its own raycaster, or the buttons on it would get no presses.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Owner is deduced apart from T because a handler inherited from a base view has the base's member
// pointer type; with a single parameter, deduction would fail for it.
template <class T, class Owner>
GameObject* Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& term, T* target, void (Owner::*onClick)(), Engine::Color colour) {
    GameObject* button = Node(name, parent, anchor, position, size);
    Paint(button, colour);
    Clickable(button, target, onClick);
    // The label is stretched over the whole button, so it follows whatever size the caller gives.
    Label(Stretch("Label", button->transform()), term, 44, term, kWhiteText);
    return button;
}

// The energy icon with the amount beside it; returns the amount's label.
Engine::Text* Prize(Transform* parent, const std::string& name, Vector2 position, const std::string& captionTerm) {
    // The child names matter: the race-completed popup looks up its "Energy" node by path.
    GameObject* prize = Node(name, parent, {0.5f, 0.5f}, position, {520, 170});
    Paint(prize, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    Label(Node("Caption", prize->transform(), {0.5f, 1}, {0, -28}, {500, 44}), captionTerm, 32, captionTerm);
    Picture(Node("Energy", prize->transform(), {0.5f, 0.5f}, {-80, -20}, {90, 90}), PoolPartyPrefabs::kEnergySprite);
    // The amount has no term, since the views write it as a number at each showing; "x0" only
    // stands there until then.
    return Label(Node("Amount", prize->transform(), {0.5f, 0.5f}, {60, -20}, {200, 80}), "x0", 50, {},
                 {.alignment = Engine::TextAnchor::MiddleLeft});
}

Engine::Text* Sentence(Transform* parent, const std::string& name, Vector2 position, const std::string& term,
                       float height = 160) {
    // The height is that of the text box around its centre, so callers stacking sentences have to
    // space them by it.
    return Label(Node(name, parent, {0.5f, 0.5f}, position, {780, height}), term, 36, term);
}

// ---- Race screen ----

ParticipantView* Avatar(Transform* parent, float size, Engine::Color ring, bool withFrame) {
    GameObject* root = Node("Participant", parent, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* view = root->AddComponent<ParticipantView>();
    // The root's own image is the coloured rim. The picture covers 0.8 of it, so a 90 avatar has a
    // 72 picture with a rim of 9, and a 60 one a 48 picture with a rim of 6.
    Engine::Image* back = Paint(root, ring);
    // Avatars lie over the tubes, so their rims must let presses through to the rings.
    back->SetRaycastTarget(false);
    // Only an avatar built with a frame exposes its rim to the view; otherwise the field stays
    // empty and the rim keeps the colour given here.
    if (withFrame) view->_participantFrameImage = back;
    view->_participantImage = Picture(Node("Picture", root->transform(), {0.5f, 0.5f}, {0, 0}, {size * 0.8f, size * 0.8f}), {});
    return view;
}

// Offsets from the tube's centre, in mirrored pairs around the player's anchor. If the constant
// grew without new entries, the extra ones would be zero and put bots on the centre.
constexpr std::array<Vector2, PoolPartyPrefabs::kBotAnchorsPerTube> kBotAnchors{
    {{-115, 45}, {115, 45}, {-130, -35}, {130, -35}, {-55, -75}, {55, -75}}};

// The tubes zigzag upwards, even ones on the left and odd ones on the right, 162 apart in height:
// tube 0 is at (-210, -600), tube 3 at (210, -114) and tube 6 at (-210, 372).
Vector2 TubePosition(int i) { return {i % 2 == 0 ? -210.0f : 210.0f, -600.0f + 162.0f * static_cast<float>(i)}; }

MileStoneTube* BuildTube(Transform* parent, int i) {
    // The last tube is the finish and differs only in its sprite.
    const bool finish = i == PoolPartyPrefabs::kTubeCount - 1;
    GameObject* root = Node("Tube" + std::to_string(i), parent, {0.5f, 0.5f}, TubePosition(i), {320, 200});
    auto* tube = root->AddComponent<MileStoneTube>();
    // The resting place has to equal the position the node is built at, so both come from
    // TubePosition.
    tube->defaultAnchoredPosition = TubePosition(i);
    GameObject* ring = Node("Ring", root->transform(), {0.5f, 0.5f}, {0, 0}, {260, 170});
    Engine::Image* ringImage = Picture(ring, finish ? PoolPartyPrefabs::kFinishSprite : PoolPartyPrefabs::kRingSprite);
    // The ring has to take raycasts, or OnMileStoneClick would not be reached.
    ringImage->SetRaycastTarget(true);
    Clickable(ring, tube, &MileStoneTube::OnMileStoneClick);
    tube->tubeGO = ring;
    // The effect sits on the tube's root but is given the ring's image, the same one that takes
    // the presses.
    auto* sink = root->AddComponent<TubeSinkEffect>();
    sink->tubeImage = ringImage;
    tube->tubeSinkEffect = sink;
    GameObject* splash = Node("Splash", root->transform(), {0.5f, 0.5f}, {0, -20}, {200, 200});
    Picture(splash, PoolPartyPrefabs::kSplashSprite);
    // The splash stays off until something plays it; left on, it would show on every tube from the
    // start.
    splash->SetActive(false);
    tube->waterParticle = splash;
    // The anchors are bare positions. The avatars are not built under them but under the screen's
    // own "Avatars" node.
    tube->playerPosTransform = Node("PlayerAnchor", root->transform(), {0.5f, 0.5f}, {0, 20}, {90, 90})->transform();
    for (std::size_t a = 0; a < kBotAnchors.size(); ++a)
        tube->botPosTransformList.push_back(
            Node("BotAnchor" + std::to_string(a), root->transform(), {0.5f, 0.5f}, kBotAnchors[a], {60, 60})->transform());
    // The bar hangs below the ring: the ring reaches down to -85 and the bar's top edge is at
    // -101, which leaves a gap of 16.
    GameObject* timer = Node("Timer", root->transform(), {0.5f, 0.5f}, {0, -125}, {240, 48});
    tube->timerFill = UI::PopupParts::FillBar(
        timer, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    tube->timerText = Label(Stretch("Text", timer->transform()), "00:00", 32, {}, kWhiteText);
    tube->timerParentGo = timer;
    // Hidden as built, so a tube shows no countdown until its timer is turned on.
    timer->SetActive(false);
    return tube;
}

// Siblings are drawn in the order they are added, so the sequence here is also the layering:
// header, tubes, avatars, board button, tooltip and, on top of them all, the failure panel.
PoolPartyMainView* BuildMainView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyMainView", parent);
    Paint(root, PoolPartyPrefabs::kWaterColour);
    auto* view = root->AddComponent<PoolPartyMainView>();
    Transform* r = root->transform();

    GameObject* header = Node("Header", r, {0.5f, 1}, {0, -190}, {1080, 300});
    // The header's background and the captions on it are display only; the close and info buttons
    // are separate nodes that take the presses.
    Paint(header, PoolPartyPrefabs::kDeepWaterColour)->SetRaycastTarget(false);
    Transform* h = header->transform();
    Label(Node("Title", h, {0.5f, 1}, {0, -60}, {700, 80}), kTitleTerm, 56, kTitleTerm, kWhiteText);
    // Makes one captioned figure of the header and returns its value label. The caption has a
    // term; the value has none, because the view writes it.
    const auto stat = [&](const char* name, float x, const char* caption) {
        GameObject* box = Node(name, h, {0.5f, 0}, {x, 80}, {300, 130});
        Label(Node("Caption", box->transform(), {0.5f, 1}, {0, -22}, {300, 40}), caption, 30, caption, kWhiteText);
        return Label(Node("Value", box->transform(), {0.5f, 0}, {0, 38}, {300, 64}), "0", 48, {}, kWhiteText);
    };
    view->milestoneText = stat("Milestones", -330, kMilestoneTerm);
    view->playersText = stat("Players", 0, kPlayersTerm);
    view->grandPrizeText = stat("GrandPrize", 330, kGrandPrizeTerm);
    // The icon lies inside the left part of the grand prize figure, whose box runs from 180 to
    // 480.
    Picture(Node("Energy", h, {0.5f, 0}, {255, 38}, {56, 56}), PoolPartyPrefabs::kEnergySprite);
    UI::PopupParts::CloseButton(header, view, &PoolPartyMainView::OnCloseButtonClicked, UI::Palette::kCloseRed, kWhiteText);
    GameObject* info = Node("InfoButton", h, {0, 1}, {70, -60}, {90, 90});
    Paint(info, PoolPartyPrefabs::kButtonColour);
    Clickable(info, view, &PoolPartyMainView::OnInfoButtonClicked);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), PoolPartyPrefabs::kInfoSprite);

    GameObject* pool = Stretch("Pool", r);
    // The position in the list is the milestone's index, so the tubes have to be added from the
    // first to the finish.
    for (int i = 0; i < PoolPartyPrefabs::kTubeCount; ++i) view->mileStoneTubes.push_back(BuildTube(pool->transform(), i));

    // The avatars share one layer above all the tubes, so a moving avatar is not covered by a tube
    // that was added after its own.
    GameObject* avatars = Stretch("Avatars", r);
    auto* handler = avatars->AddComponent<PlayerViewHandler>();
    handler->viewsRoot = avatars->transform();
    handler->playerSprite = PoolPartyPrefabs::kPlayerSprite;
    // The templates are functions, so each call makes a fresh avatar under the parent it is given.
    // The player's is larger with a yellow rim; the bots' are smaller and expose their white rim
    // as a frame.
    handler->playerTemplate = [](Transform* p) { return Avatar(p, 90, UI::Palette::kFrameYellow, false); };
    handler->botTemplate = [](Transform* p) { return Avatar(p, 60, UI::Palette::kWhite, true); };
    // Takes the finish tube, so the tubes have to be in the list by now; back() on an empty vector
    // is undefined.
    handler->rewardMileStone = view->mileStoneTubes.back();
    // The spots for avatars in the water hang from the bottom edge of the screen, not from a tube,
    // so they are the same whichever tube a player falls from.
    handler->sinkPlayerSpot = Node("PlayerSpot", r, {0.5f, 0}, {0, 330}, {90, 90})->transform();
    // The bots' spots form a row 160 apart: spot 0 is at -400, spot 1 at -240 and spot 2 at -80.
    for (int s = 0; s < PoolPartyPrefabs::kWaterSpots; ++s)
        handler->sinkBotSpots.push_back(
            Node("WaterSpot" + std::to_string(s), r, {0.5f, 0}, {-400.0f + 160.0f * static_cast<float>(s), 260}, {60, 60})
                ->transform());
    view->playerViewHandler = handler;

    Button("MergeButton", r, {0.5f, 0}, {0, 110}, {460, 130}, kGoToBoardTerm, view, &PoolPartyMainView::OnMergeButtonClicked,
           UI::Palette::kPlayGreen);

    GameObject* tip = Node("OrderToolTip", r, {0.5f, 0.5f}, {0, 0}, {460, 150});
    // It stands above the point it is shown at, clear of the tube and its avatars.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(tip->transform())) rect->SetPivot({0.5f, -0.75f});
    Paint(tip, UI::Palette::kPanelCream);
    auto* toolTip = tip->AddComponent<UI::BaseToolTipUI>();
    // Four slots at -165, -55, 55 and 165. Each is 100 wide, so they stand 10 apart and span 430
    // of the tooltip's 460.
    for (int i = 0; i < 4; ++i)
        view->ordreItemImages.push_back(
            Picture(Node("Item" + std::to_string(i), tip->transform(), {0.5f, 0.5f}, {-165.0f + 110.0f * static_cast<float>(i), 0},
                         {100, 100}),
                    {}));
    tip->SetActive(false);
    view->baseToolTipUI = toolTip;

    // Added last and stretched over the screen, so its shade covers the board button and the
    // tooltip as well.
    GameObject* failed = Stretch("MileStoneFailedView", r);
    Paint(failed, UI::PopupParts::kShadeColour);
    GameObject* panel = Node("Panel", failed->transform(), {0.5f, 0.5f}, {0, 0}, {820, 560});
    Paint(panel, UI::Palette::kPanelCream);
    Label(Node("Title", panel->transform(), {0.5f, 1}, {0, -90}, {760, 90}), kTimeUpTerm, 60, kTimeUpTerm);
    Sentence(panel->transform(), "Out", {0, 20}, kOutTerm);
    Button("TapToContinueButton", panel->transform(), {0.5f, 0}, {0, 100}, {480, 120}, kTapToContinueTerm, view,
           &PoolPartyMainView::OnTapToContinueButtonClicked, UI::Palette::kClaimGreen);
    failed->SetActive(false);
    // The screen keeps the whole overlay, shade included, so turning this one object on or off
    // shows or hides all of it.
    view->mileStoneFailedView = failed;
    root->SetActive(false);
    return view;
}

// ---- Popups ----

PoolPartyAnnoucementView* BuildAnnouncementView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyAnnoucementView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, kTitleTerm);
    auto* view = root->AddComponent<PoolPartyAnnoucementView>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {150, 150}), PoolPartyPrefabs::kIconSprite);
    Sentence(p, "Text", {0, 110}, kAnnouncementTerm);
    // The caption is right-aligned and the time left-aligned, so the two meet around the middle:
    // the caption's box ends at -10 and the time's begins at 10, whatever the length of the
    // translated text.
    Label(Node("StartsIn", p, {0.5f, 0.5f}, {-130, 0}, {240, 60}), kStartsInTerm, 36, kStartsInTerm,
          {.alignment = Engine::TextAnchor::MiddleRight});
    GameObject* timer = Node("TimeLeft", p, {0.5f, 0.5f}, {130, 0}, {240, 60});
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    // The dashes stand until the clock writes a time, which needs an end time first; ShowView sets
    // one only while an announcement is due.
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 36, {}, {.alignment = Engine::TextAnchor::MiddleLeft});
    view->_remainingTimerClock = clock;
    view->_grandPriceText = Prize(p, "GrandPrize", {0, -150}, kGrandPrizeTerm);
    Button("OkButton", p, {0.5f, 0}, {0, 100}, {360, 120}, kOkTerm, view, &PoolPartyAnnoucementView::OnOKButtonClick,
           UI::Palette::kClaimGreen);
    UI::PopupParts::CloseButton(panel, view, &PoolPartyAnnoucementView::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return view;
}

// Laid out as the announcement but without the row for the time, so the sentence and the prize sit
// closer to the middle.
PoolPartyIntroView* BuildIntroView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyIntroView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, kTitleTerm);
    auto* view = root->AddComponent<PoolPartyIntroView>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -230}, {150, 150}), PoolPartyPrefabs::kIconSprite);
    Sentence(p, "Text", {0, 80}, kIntroTerm);
    view->_grandPriceText = Prize(p, "GrandPrize", {0, -130}, kGrandPrizeTerm);
    Button("JoinButton", p, {0.5f, 0}, {0, 100}, {360, 120}, kJoinTerm, view, &PoolPartyIntroView::OnJoinButtonClick,
           UI::Palette::kClaimGreen);
    UI::PopupParts::CloseButton(panel, view, &PoolPartyIntroView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

PoolPartyGatheringView* BuildGatheringView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyGatheringView", parent);
    // No close button is added here: the way on is Continue, which starts the event and then opens
    // the race.
    GameObject* panel = UI::PopupParts::PopupFrame(root, {900, 1050}, kGatheringTerm);
    auto* view = root->AddComponent<PoolPartyGatheringView>();
    Transform* p = panel->transform();
    GameObject* pool = Node("Pool", p, {0.5f, 0.5f}, {0, 150}, {780, 420});
    Paint(pool, PoolPartyPrefabs::kWaterColour)->SetRaycastTarget(false);
    // The settings' profile pictures, which the bots wear too.
    for (int i = 0; i < 12; ++i) {
        // Two rows of six, 120 apart: avatar 0 is at (-300, 90), avatar 5 at (300, 90), avatar 6
        // at (-300, -90) and avatar 11 at (300, -90).
        const Vector2 at{-300.0f + 120.0f * static_cast<float>(i % 6), i < 6 ? 90.0f : -90.0f};
        GameObject* avatar = Node("Player" + std::to_string(i), pool->transform(), {0.5f, 0.5f}, at, {100, 100});
        Paint(avatar, UI::Palette::kWhite)->SetRaycastTarget(false);
        // Five pictures are shared by twelve avatars: index 4 gets picture 5, index 5 starts again
        // at picture 1 and index 11 gets picture 2.
        Picture(Node("Picture", avatar->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}),
                "settings/profiles/profile_" + std::to_string(i % 5 + 1));
        // The order in the list is the order in which they pop in, so the upper row fills from the
        // left before the lower one. They are built at full size; the view shrinks them when it is
        // enabled.
        view->playerViews.push_back(avatar);
    }
    // Written in the shape that CountText gives, so the label does not change its look when the
    // count begins.
    view->playerRank = Label(Node("PlayerRank", p, {0.5f, 0.5f}, {0, -120}, {400, 80}), "01/100", 60);
    view->rewardQuantity = Prize(p, "GrandPrize", {0, -280}, kGrandPrizeTerm);
    Button("ContinueButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kContinueTerm, view,
           &PoolPartyGatheringView::OnButton_ContinueClick, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

PoolPartyInfoView* BuildInfoView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyInfoView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 1000}, kInfoTerm);
    auto* view = root->AddComponent<PoolPartyInfoView>();
    Transform* p = panel->transform();
    // The three boxes are stacked without overlapping: they cover 195 to 325, 80 to 180 and -55 to
    // 75. The prize below begins at -85, so a taller rule means moving the rest.
    Sentence(p, "Rule1", {0, 260}, kRule1Term, 130);
    Sentence(p, "Rule2", {0, 130}, kRule2Term, 100);
    Sentence(p, "Rule3", {0, 10}, kRule3Term, 130);
    view->_grandPriceText = Prize(p, "GrandPrize", {0, -170}, kGrandPrizeTerm);
    Button("ContinueButton", p, {0.5f, 0}, {0, 100}, {380, 120}, kContinueTerm, view,
           &PoolPartyInfoView::OnButton_ContinueClick, UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

PoolPartyRaceCompletedView* BuildRaceCompletedView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyRaceCompletedView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 1050}, kRaceCompletedTitleTerm);
    auto* view = root->AddComponent<PoolPartyRaceCompletedView>();
    // The canvas PopupRoot added. The view raises the top bar's energy counter against it, so it
    // has to be set before the popup is shown.
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -220}, {130, 130}), PoolPartyPrefabs::kFinishSprite);
    GameObject* sentence = Node("Sentence", p, {0.5f, 0.5f}, {0, 170}, {780, 130});
    Label(sentence, PoolPartyRaceCompletedView::kSentenceTerm, 36, PoolPartyRaceCompletedView::kSentenceTerm);
    // The parameters sit on the same node as the label, whose sentence takes the "Count" value
    // that SetView fills in.
    view->sentenceParams = sentence->AddComponent<Engine::LocalisationParams>();
    GameObject* players = Node("PlayersLeft", p, {0.5f, 0.5f}, {0, 50}, {520, 80});
    Label(Node("Caption", players->transform(), {0, 0.5f}, {130, 0}, {260, 70}), kPlayersTerm, 36, kPlayersTerm);
    view->remainingPlayerCount = Label(Node("Count", players->transform(), {1, 0.5f}, {-130, 0}, {260, 70}), "0/100", 44);
    view->grandPriceRewardQuantity = Prize(p, "GrandPrize", {0, -90}, kGrandPrizeTerm);
    // A second prize box with the same inner nodes, told apart from the first by its name,
    // "YourShare".
    view->playerRewardAmount = Prize(p, "YourShare", {0, -280}, kYourShareTerm);
    // Found by path, so it has to come after the box is made and depends on the names "YourShare"
    // and "Energy". If the icon isn't there, the claim's flight starts from the view's own
    // transform.
    view->energyObjectTransform = p->Find("YourShare/Energy");
    Button("ClaimButton", p, {0.5f, 0}, {0, 90}, {380, 120}, kClaimTerm, view, &PoolPartyRaceCompletedView::OnButton_ClaimClick,
           UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

PoolPartyEndView* BuildEndView(Transform* parent) {
    GameObject* root = PopupRoot("PoolPartyEndView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 800}, kTitleTerm);
    auto* view = root->AddComponent<PoolPartyEndView>();
    Transform* p = panel->transform();
    Picture(Node("Icon", p, {0.5f, 1}, {0, -220}, {140, 140}), PoolPartyPrefabs::kIconSprite);
    Sentence(p, "Text", {0, 40}, kEndTerm);
    // Shows the whole grand prize, as the intro does; the player's own share appears only in the
    // race-completed popup.
    view->_grandPriceText = Prize(p, "GrandPrize", {0, -130}, kGrandPrizeTerm);
    Button("EndButton", p, {0.5f, 0}, {0, 90}, {360, 120}, kOkTerm, view, &PoolPartyEndView::OnEndButtonClick,
           UI::Palette::kClaimGreen);
    UI::PopupParts::CloseButton(panel, view, &PoolPartyEndView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

using UI::ViewCatalogue;
using BackKey = ViewCatalogue::BackKey;

// The flag's value is not used: its initialiser is there to register the view at start-up. The
// list pairs each field's name with its member and covers the references that BuildMainView fills;
// floatOffset and isInitialized are not in it. The view is made by building the whole root, the
// same as for the other entries.
[[maybe_unused]] const bool kMainCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kMainView, &ViewCatalogue::InGroup<PoolPartyMainView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"milestoneText", &PoolPartyMainView::milestoneText},
     {"playersText", &PoolPartyMainView::playersText},
     {"mileStoneTubes", &PoolPartyMainView::mileStoneTubes},
     {"playerViewHandler", &PoolPartyMainView::playerViewHandler},
     {"mileStoneFailedView", &PoolPartyMainView::mileStoneFailedView},
     {"baseToolTipUI", &PoolPartyMainView::baseToolTipUI},
     {"ordreItemImages", &PoolPartyMainView::ordreItemImages},
     {"grandPrizeText", &PoolPartyMainView::grandPrizeText}},
    BackKey::Ignored);
[[maybe_unused]] const bool kAnnouncementCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kAnnouncementView,
    &ViewCatalogue::InGroup<PoolPartyAnnoucementView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"_remainingTimerClock", &PoolPartyAnnoucementView::_remainingTimerClock},
     {"_grandPriceText", &PoolPartyAnnoucementView::_grandPriceText}},
    BackKey::Ignored);
[[maybe_unused]] const bool kIntroCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kIntroView, &ViewCatalogue::InGroup<PoolPartyIntroView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"_grandPriceText", &PoolPartyIntroView::_grandPriceText}}, BackKey::Ignored);
[[maybe_unused]] const bool kGatheringCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kGatheringView, &ViewCatalogue::InGroup<PoolPartyGatheringView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"playerRank", &PoolPartyGatheringView::playerRank},
     {"rewardQuantity", &PoolPartyGatheringView::rewardQuantity},
     {"playerViews", &PoolPartyGatheringView::playerViews}},
    BackKey::Ignored);
// The only entry without a back key setting, so it takes the default of Add; the other six pass
// Ignored.
[[maybe_unused]] const bool kInfoCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kInfoView, &ViewCatalogue::InGroup<PoolPartyInfoView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"_grandPriceText", &PoolPartyInfoView::_grandPriceText}});
// Two of these, the canvas and the icon's transform, are not labels or texts but are needed for
// the top bar and the claim's flight.
[[maybe_unused]] const bool kRaceCompletedCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kRaceCompletedView,
    &ViewCatalogue::InGroup<PoolPartyRaceCompletedView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"_canvas", &PoolPartyRaceCompletedView::_canvas},
     {"energyObjectTransform", &PoolPartyRaceCompletedView::energyObjectTransform},
     {"sentenceParams", &PoolPartyRaceCompletedView::sentenceParams},
     {"grandPriceRewardQuantity", &PoolPartyRaceCompletedView::grandPriceRewardQuantity},
     {"playerRewardAmount", &PoolPartyRaceCompletedView::playerRewardAmount},
     {"remainingPlayerCount", &PoolPartyRaceCompletedView::remainingPlayerCount}},
    BackKey::Ignored);
[[maybe_unused]] const bool kEndCatalogued = ViewCatalogue::Add(
    PoolPartyPrefabs::kEndView, &ViewCatalogue::InGroup<PoolPartyEndView, &PoolPartyPrefabs::BuildUIRoot>,
    {{"_grandPriceText", &PoolPartyEndView::_grandPriceText}}, BackKey::Ignored);

}  // namespace

// Anchored to the parent's top left corner, so the position counts from there, with a negative y
// going down. The button is returned inactive and stays unseen until it is shown.
PoolPartyButton* PoolPartyPrefabs::BuildButton(Transform* parent, Vector2 position) {
    GameObject* root = Node("PoolPartyButton", parent, {0, 1}, position, {150, 150});
    Paint(root, kButtonColour);
    auto* button = root->AddComponent<PoolPartyButton>();
    Clickable(root, button, &PoolPartyButton::OnButtonClick);
    Picture(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 15}, {100, 100}), kIconSprite);
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 0}, {170, 44});
    // The strip for the time lies partly over the button, so it lets presses through to it.
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 26, {}, kWhiteText);
    button->_remainingTimerClock = clock;
    // Added after the picture and the time, so the dot is drawn over both.
    button->_redDotGO = UI::PopupParts::Dot(root->transform(), UI::Palette::kDotRed);
    root->SetActive(false);
    return button;
}

PoolPartyCoreIcon* PoolPartyPrefabs::BuildCoreIcon(Transform* parent, Vector2 position) {
    GameObject* root = Node("PoolPartyCoreIcon", parent, {0, 1}, position, {180, 230});
    Paint(root, kButtonColour);
    auto* icon = root->AddComponent<PoolPartyCoreIcon>();
    Clickable(root, icon, &PoolPartyCoreIcon::OnButtonClick);
    Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 1}, {-25, -50}, {90, 90}), kIconSprite);
    Picture(Node("Energy", r, {1, 1}, {-40, -35}, {40, 40}), kEnergySprite);
    icon->_rewardAmountText = Label(Node("Reward", r, {1, 1}, {-40, -75}, {80, 36}), "0", 26, {}, kWhiteText);
    // The progress bar and the description share the same place above the timer, both centred at a
    // height of 85, so they would overlap if shown together. The icon holds a reference to each.
    GameObject* progress = Node("Progress", r, {0.5f, 0}, {0, 85}, {160, 40});
    icon->_progressFillBar = UI::PopupParts::FillBar(
        progress, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    icon->_progressText = Label(Stretch("Text", progress->transform()), "0/7", 26, {}, kWhiteText);
    icon->_progressFillBarParent = progress;
    GameObject* description = Node("Description", r, {0.5f, 0}, {0, 85}, {176, 56});
    Label(description, PoolPartyCoreIcon::kEnterRaceTerm, 24, PoolPartyCoreIcon::kEnterRaceTerm, kWhiteText);
    // Taken from the node just labelled: Label was given a term there, and this relies on it
    // having put the LocalisedText on that same node.
    icon->_disCriptionText = description->GetComponent<Engine::LocalisedText>();
    GameObject* timer = Node("TimeLeft", r, {0.5f, 0}, {0, 28}, {176, 40});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 24, {}, kWhiteText);
    icon->_remainingTimerClock = clock;
    icon->_redDotGO = UI::PopupParts::Dot(r, UI::Palette::kDotRed);
    // Left active: its start shows or hides it as the event stands.
    return icon;
}

namespace {
// A slot for the view the builder makes, named as the view.
template <class View, View* (*Build)(Transform*)>
UI::LazyView* Slot(Transform* parent, const char* name) {
    // Build is a template argument, so the lambda captures nothing. The builder runs when the slot
    // makes its view, and RootOf turns the view it returns into the object the slot needs.
    return UI::LazyView::Add<View>(parent, name, [](Transform* p) { return UI::LazyView::RootOf(Build(p)); });
}
}  // namespace

// Makes the same seven children under the same names as BuildUIRoot, but as slots. The caller gets
// the root and the slots of the screen, the announcement, the intro and the end popup; the
// gathering, info and race-completed slots are added without being returned. A popup added here
// needs a line in BuildUIRoot too, or its catalogue entry would not find it.
PoolPartyPrefabs::UIRootSlots PoolPartyPrefabs::BuildUIRootSlots(Transform* parent) {
    UIRootSlots slots;
    slots.root = Stretch("PoolPartyUIRoot", parent);
    Transform* root = slots.root->transform();
    slots.screen = Slot<PoolPartyMainView, &BuildMainView>(root, "PoolPartyMainView");
    slots.announcement = Slot<PoolPartyAnnoucementView, &BuildAnnouncementView>(root, "PoolPartyAnnoucementView");
    slots.intro = Slot<PoolPartyIntroView, &BuildIntroView>(root, "PoolPartyIntroView");
    Slot<PoolPartyGatheringView, &BuildGatheringView>(root, "PoolPartyGatheringView");
    Slot<PoolPartyInfoView, &BuildInfoView>(root, "PoolPartyInfoView");
    Slot<PoolPartyRaceCompletedView, &BuildRaceCompletedView>(root, "PoolPartyRaceCompletedView");
    slots.end = Slot<PoolPartyEndView, &BuildEndView>(root, "PoolPartyEndView");
    return slots;
}

// Builds each view straight away, all inactive. The views returned by the builders are dropped,
// since each is a child of the root and can be found from there.
GameObject* PoolPartyPrefabs::BuildUIRoot(Transform* parent) {
    GameObject* root = Stretch("PoolPartyUIRoot", parent);
    BuildMainView(root->transform());
    BuildAnnouncementView(root->transform());
    BuildIntroView(root->transform());
    BuildGatheringView(root->transform());
    BuildInfoView(root->transform());
    BuildRaceCompletedView(root->transform());
    BuildEndView(root->transform());
    return root;
}

}  // namespace Orvyn::Feature::PoolParty
