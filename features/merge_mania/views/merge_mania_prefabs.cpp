/*
 * Builds the event bar and the two popups in code, as trees of nodes with their components, and
 * hands each view the references it fills later. Pictures and texts start as placeholders that the
 * views replace when they are shown. The popup root comes in two forms: one builds both popups at
 * once, the other puts each in a lazy slot, and both go through the same two build functions. The
 * bar and the popups are left inactive. The catalogue entries at namespace scope tie each popup's
 * address to its fields by name.
 */
#include "features/merge_mania/views/merge_mania_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/time/remaining_timer_clock.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/lazy_view.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame::MergeMania {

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

// Panel sizes in the layout's units. The offsets in the build functions below are chosen for these
// sizes, so a change here means checking them too.
constexpr Vector2 kPlayPanelSize{900, 1150};
constexpr Vector2 kEndPanelSize{860, 700};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The English texts are under assets/localisation/merge_mania/.
constexpr const char* kTitleTerm = "Merge Mania";
// Each term is passed to Label twice, as the first text and as the localisation term. Labels whose
// text is set by code, such as counts and times, pass an empty term or none.
constexpr const char* kHintTerm = "Merge items on the board to fill the bar!";
constexpr const char* kNextRewardTerm = "Next reward";
constexpr const char* kFinalRewardTerm = "Final reward";
constexpr const char* kMergeTerm = "Merge";
constexpr const char* kEndsInTerm = "Ends in";
constexpr const char* kOkTerm = "OK";

// A popup of the root: over the screen, on a canvas of its own just above the root's.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent) {
    // The root is stretched over its parent, so the parent decides how much of the screen the
    // popup covers.
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // Takes the sorting order of the nearest canvas at or above the parent, or 0 without a parent
    // or such a canvas. A parent on order 5 gives a popup on order 5.
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    // The popup has a canvas of its own, so it gets its own raycaster to receive presses.
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// The goal bar: a slider whose fill covers its left part, taking no presses, with the count
// over it.
UI::FillBar* GoalFillBar(GameObject* bar, Engine::Ref<Engine::Text>& text, int textSize) {
    // Neither the track nor the fill is a raycast target, so a tap on the bar goes to the face it
    // lies on.
    Paint(bar, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* area = Stretch("FillArea", bar->transform());
    GameObject* fill = Stretch("Fill", area->transform());
    Paint(fill, MergeManiaPrefabs::kFillColour)->SetRaycastTarget(false);
    auto* slider = bar->AddComponent<Engine::Slider>();
    // The slider moves the fill's rectangle, so the fill has to exist before this step.
    slider->SetFillRect(dynamic_cast<Engine::RectTransform*>(fill->transform()));
    slider->SetInteractable(false);
    // The slider runs from 0 to 1, so its value is the filled fraction: a goal of 50 at 30 would
    // stand at 0.6.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
    auto* fillBar = bar->AddComponent<UI::FillBar>();
    fillBar->slider = slider;
    // Added after the fill area so that the count is drawn over the fill. The label goes out
    // through the reference parameter, straight into the view's field.
    text = Label(Stretch("Progress", bar->transform()), "0/0", textSize, {}, kWhiteText);
    return fillBar;
}

// Makes the clock and its text together; the text reads "--" until the view gives the clock an end
// time.
CoreGame::RemainingTimerClock* Countdown(GameObject* holder, int textSize, const LabelLook& look) {
    auto* clock = holder->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", holder->transform()), "--", textSize, {}, look);
    return clock;
}

// The view component is added before the content, so that each part can be stored in its field and
// the buttons can be bound to it as they are made.
MergeManiaEventPlayView* BuildPlayView(Engine::Transform* parent) {
    GameObject* root = PopupRoot("MergeManiaEventPlayView", parent);
    auto* canvas = root->GetComponent<Engine::Canvas>();
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPlayPanelSize, kTitleTerm);
    auto* view = root->AddComponent<MergeManiaEventPlayView>();
    // ShowView raises the top bar in relation to this canvas, so it must be the popup's own and
    // not the enclosing one.
    view->_canvas = canvas;
    Engine::Transform* p = panel->transform();

    // The time left.
    Label(Node("EndsIn", p, {0.5f, 1}, {-135, -160}, {240, 60}), kEndsInTerm, 36, kEndsInTerm,
          {.alignment = Engine::TextAnchor::MiddleRight});
    // Caption and time sit at -135 and 135, 270 apart and 240 wide each, which leaves a gap of 30.
    // The caption is aligned right and the time left, so they meet at that gap.
    GameObject* timer = Node("TimeLeft", p, {0.5f, 1}, {135, -160}, {240, 60});
    view->remainingTimerClock = Countdown(timer, 36, {.alignment = Engine::TextAnchor::MiddleLeft});

    // The final reward of the list, as its quantity beside its picture.
    GameObject* final = Node("FinalReward", p, {0.5f, 1}, {0, -330}, {420, 220});
    Paint(final, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    Label(Node("Caption", final->transform(), {0.5f, 1}, {0, -30}, {400, 50}), kFinalRewardTerm, 34, kFinalRewardTerm);
    // No sprite yet: SetView sets it, together with the quantity, from the last reward of the
    // list.
    view->finalRewardImage = Picture(Node("Image", final->transform(), {0.5f, 0.5f}, {-60, -25}, {130, 130}), {});
    view->finalRewardText = Label(Node("Quantity", final->transform(), {0.5f, 0.5f}, {90, -25}, {150, 80}), "0", 52, {},
                                  {.alignment = Engine::TextAnchor::MiddleLeft});

    // The goal being filled: the event point, the bar with its count, and the goal's reward.
    GameObject* goal = Node("Goal", p, {0.5f, 0.5f}, {0, -20}, {800, 200});
    // Stays without a sprite until SetView finds a goal and the source has a goal sprite.
    view->goalImage = Picture(Node("GoalImage", goal->transform(), {0, 0.5f}, {70, 0}, {120, 120}), {});
    GameObject* bar = Node("FillBar", goal->transform(), {0.5f, 0.5f}, {-20, 0}, {440, 64});
    Paint(bar, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    view->fillBar = UI::PopupParts::FillBar(
        bar, {.back = UI::Palette::kTrackNavy, .fill = MergeManiaPrefabs::kFillColour, .backTakesPresses = false});
    // A child of the bar added after its fill, so the count is drawn on top. SetView passes this
    // same text to the fill along with the progress.
    view->progressText = Label(Stretch("Progress", bar->transform()), "0/0", 36, {}, kWhiteText);
    GameObject* reward = Node("CurrentReward", goal->transform(), {1, 0.5f}, {-80, 0}, {140, 190});
    Paint(reward, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    Label(Node("Caption", reward->transform(), {0.5f, 1}, {0, -20}, {200, 40}), kNextRewardTerm, 26, kNextRewardTerm);
    view->currentRewardImage = Picture(Node("Image", reward->transform(), {0.5f, 0.5f}, {0, -5}, {90, 90}), {});
    // "x0" is a placeholder in the form SetView writes: a reward of 3 reads "x3".
    view->currentRewardCountText = Label(Node("Count", reward->transform(), {0.5f, 0}, {0, 25}, {140, 44}), "x0", 34);

    Label(Node("Hint", p, {0.5f, 0}, {0, 330}, {800, 100}), kHintTerm, 36, kHintTerm);
    GameObject* merge = Node("MergeButton", p, {0.5f, 0}, {0, 170}, {420, 140});
    Paint(merge, MergeManiaPrefabs::kMergeButtonColour);
    Clickable(merge, view, &MergeManiaEventPlayView::OnMergeButtonClick);
    Label(Stretch("Label", merge->transform()), kMergeTerm, 50, kMergeTerm, kWhiteText);
    UI::PopupParts::CloseButton(panel, view, &MergeManiaEventPlayView::OnCloseClick, UI::Palette::kCloseRed,
                                kWhiteText);
    // Switched off once all the references are set, so the popup is complete before it can be
    // shown.
    root->SetActive(false);
    return view;
}

// A picture, one text and two ways to close. The OK button and the close button call the same
// handler, so both also ask for the reset.
MergeManiaEventEndView* BuildEndView(Engine::Transform* parent) {
    GameObject* root = PopupRoot("MergeManiaEventEndView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kEndPanelSize, kTitleTerm);
    auto* view = root->AddComponent<MergeManiaEventEndView>();
    Engine::Transform* p = panel->transform();
    Picture(Node("Point", p, {0.5f, 1}, {0, -220}, {160, 160}), MergeManiaPrefabs::kPointSprite);
    GameObject* description = Node("Description", p, {0.5f, 0.5f}, {0, -40}, {760, 200});
    // Starts with the missed text; SetView changes the term each time the popup is shown.
    Label(description, MergeManiaEventEndView::kMissedTerm, 38, MergeManiaEventEndView::kMissedTerm);
    // The node is new, so this component can only come from the Label call above; the order and
    // the term passed there matter. Without it the view's text would never change.
    view->descriptionText = description->GetComponent<Engine::LocalisedText>();
    GameObject* ok = Node("OkButton", p, {0.5f, 0}, {0, 110}, {360, 120});
    Paint(ok, UI::Palette::kClaimGreen);
    Clickable(ok, view, &MergeManiaEventEndView::OnCloseClick);
    Label(Stretch("Label", ok->transform()), kOkTerm, 46, kOkTerm, kWhiteText);
    UI::PopupParts::CloseButton(panel, view, &MergeManiaEventEndView::OnCloseClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

// The initialiser runs the registration when the program loads; the constant itself is not read.
// Each string names the field beside it, so a renamed or added field needs its pair changed here
// too. The popup is reached through BuildUIRoot, which builds it as part of the whole root.
[[maybe_unused]] const bool kPlayCatalogued = UI::ViewCatalogue::Add(
    MergeManiaPrefabs::kPlayView, &UI::ViewCatalogue::InGroup<MergeManiaEventPlayView, &MergeManiaPrefabs::BuildUIRoot>,
    {{"_canvas", &MergeManiaEventPlayView::_canvas},
     {"goalImage", &MergeManiaEventPlayView::goalImage},
     {"progressText", &MergeManiaEventPlayView::progressText},
     {"finalRewardImage", &MergeManiaEventPlayView::finalRewardImage},
     {"finalRewardText", &MergeManiaEventPlayView::finalRewardText},
     {"currentRewardImage", &MergeManiaEventPlayView::currentRewardImage},
     {"currentRewardCountText", &MergeManiaEventPlayView::currentRewardCountText},
     {"fillBar", &MergeManiaEventPlayView::fillBar},
     {"remainingTimerClock", &MergeManiaEventPlayView::remainingTimerClock}});
// The back key is marked as ignored here to match the view's empty OnBack.
[[maybe_unused]] const bool kEndCatalogued = UI::ViewCatalogue::Add(
    MergeManiaPrefabs::kEndView, &UI::ViewCatalogue::InGroup<MergeManiaEventEndView, &MergeManiaPrefabs::BuildUIRoot>,
    {{"descriptionText", &MergeManiaEventEndView::descriptionText}}, UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

// Everything hangs under the face rather than the root, which keeps the face as the root's first
// child and makes the whole bar one button.
MergeManiaEventBarView* MergeManiaPrefabs::BuildBar(Engine::Transform* parent) {
    GameObject* root = Node("MergeManiaEventBarView", parent, {0.5f, 0.5f}, kBarOffset, kBarSize);
    auto* bar = root->AddComponent<MergeManiaEventBarView>();
    // The face is the root's first child: what the tutorial points at, and what a tap opens.
    GameObject* face = Stretch("BarButton", root->transform());
    Paint(face, kBarColour);
    Clickable(face, bar, &MergeManiaEventBarView::OnMergeBarClick);
    Engine::Transform* f = face->transform();

    // Anchors are fractions of the parent: {0, 0.5} is the middle of the left edge, so 55 moves
    // the picture inwards, as -62 does for the reward at the right edge.
    bar->goalImage = Picture(Node("GoalImage", f, {0, 0.5f}, {55, 0}, {90, 90}), kPointSprite);
    Label(Node("Title", f, {0.5f, 1}, {-15, -24}, {300, 40}), kTitleTerm, 28, kTitleTerm, kWhiteText);
    GameObject* fill = Node("FillBar", f, {0.5f, 0.5f}, {-15, 2}, {280, 46});
    // Also fills bar->progressText through its reference parameter.
    bar->fillBar = GoalFillBar(fill, bar->progressText, 28);
    GameObject* timer = Node("TimeLeft", f, {0.5f, 0}, {-15, 26}, {280, 40});
    bar->remainingTimerClock = Countdown(timer, 26, kWhiteText);

    GameObject* reward = Node("Reward", f, {1, 0.5f}, {-62, 0}, {108, 130});
    // Takes no presses, which leaves taps on the reward to the face below.
    Paint(reward, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    bar->rewardImage = Picture(Node("RewardImage", reward->transform(), {0.5f, 0.5f}, {0, 14}, {80, 80}), {});
    bar->rewardCountText = Label(Node("Count", reward->transform(), {0.5f, 0}, {0, 20}, {108, 36}), "x0", 28);
    root->SetActive(false);
    return bar;
}

// Each slot is registered under its view's name with a function that builds that popup alone
// beneath the transform it is given. RootOf turns the returned view into the object the slot
// needs.
GameObject* MergeManiaPrefabs::BuildUIRootSlots(Engine::Transform* parent) {
    GameObject* root = Stretch("MergeManiaUIRoot", parent);
    UI::LazyView::Add<MergeManiaEventPlayView>(root->transform(), "MergeManiaEventPlayView", [](Engine::Transform* p) {
        return UI::LazyView::RootOf(BuildPlayView(p));
    });
    UI::LazyView::Add<MergeManiaEventEndView>(root->transform(), "MergeManiaEventEndView", [](Engine::Transform* p) {
        return UI::LazyView::RootOf(BuildEndView(p));
    });
    return root;
}

// The returned views are not kept, since they stay reachable as children of the root. The order,
// play view then end view, has to match BuildUIRootSlots.
GameObject* MergeManiaPrefabs::BuildUIRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("MergeManiaUIRoot", parent);
    BuildPlayView(root->transform());
    BuildEndView(root->transform());
    return root;
}

}  // namespace Orvyn::MetaGame::MergeMania
