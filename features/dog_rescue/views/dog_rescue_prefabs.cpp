/*
 * Builds dog rescue's views in code, node by node: the order strip's bar, the map icon and the
 * root that holds the popups. Each view component is added first; the builder then creates its
 * child nodes, stores them in the view's public fields and binds buttons to its click methods. The
 * play and end popups share the helpers for the goal panel, goal row and info button, so a layout
 * change there reaches both. BuildUIRoot makes both popups before the information popup and then
 * hands them its pointer. During static initialisation the popups are also registered with the
 * view catalogue, with BuildUIRoot as their common builder.
 */
#include "features/dog_rescue/views/dog_rescue_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "features/dog_rescue/views/dog_rescue_event_end_popup.h"
#include "features/dog_rescue/views/dog_rescue_event_play_popup.h"
#include "features/event_kit/views/event_info_popup.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::MetaGame::DogRescue {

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

// Children sit at fixed offsets from the panel's top or bottom edge, so a new height moves the two
// groups against each other. In the 1280-high play panel the goal row is at 790 from the top and
// the hint at 1280 - 290 = 990, which leaves 200 between their positions.
constexpr Vector2 kPlayPanelSize{940, 1280};
constexpr Vector2 kEndPanelSize{940, 1160};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The English texts are under assets/localisation/dog_rescue/.
constexpr const char* kTitleTerm = "Dog Rescue";
// Fixed captions pass their constant to Label twice, as the text and again as the term. Texts that
// change while the game runs, such as "0/0" or "--", pass an empty term instead.
constexpr const char* kHintTerm = "Serve orders on the board to get dog tokens. Tap a token to collect it!";
constexpr const char* kGoalTerm = "Goal rewards";
constexpr const char* kPlayTerm = "Play";
constexpr const char* kGoTerm = "Go!";
constexpr const char* kOkTerm = "OK";
constexpr const char* kInfoTitleTerm = "How to play";
constexpr const char* kInfoLine1 = "Every order you serve on the board gives a dog token.";
constexpr const char* kInfoLine2 = "Merge two equal tokens into a bigger one.";
constexpr const char* kInfoLine3 = "Tap a token twice to collect it and fill the goals.";
constexpr const char* kInfoLine4 = "Each goal reached gives its gifts. Tokens left at the end turn into coins.";

// A popup of the root: over the screen, on a canvas of its own just above the root's.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // A null parent, or one with no canvas above it, is allowed and gives sorting order 0.
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// A reward widget: the reward's picture in the middle, its amount in a band at the foot that the
// picture leaves free.
UI::RewardItemView* RewardView(Engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 at,
                               float size, int textSize) {
    GameObject* root = Node(name, parent, anchor, at, {size, size});
    auto* view = root->AddComponent<UI::RewardItemView>();
    // The picture is centred, so the band is taken off twice to keep the foot free. With size 130
    // and text 32 the band is 35.2 and the picture 130 - 70.4 = 59.6. The text size must stay well
    // under size / 2.2, or nothing is left for the picture.
    const float band = textSize * 1.1f;
    const float picture = size - 2 * band;
    view->_rewardImage = Picture(Node("Image", root->transform(), {0.5f, 0.5f}, {0, 0}, {picture, picture}), {});
    view->_rewardText = Label(Node("Amount", root->transform(), {0.5f, 0}, {0, band / 2}, {size, band}), "x0", textSize);
    // Starts hidden, so a goal with fewer rewards than widgets shows no stray "x0"; whoever fills
    // the widget has to activate it.
    root->SetActive(false);
    return view;
}

// The row of goal slots, each with up to three reward pictures and its state.
std::vector<Engine::Ref<RewardSlotView>> GoalRow(Engine::Transform* parent, float y) {
    std::vector<Engine::Ref<RewardSlotView>> slots;
    constexpr float kSlotWidth = 160;
    constexpr float kGap = 12;
    // Centres the row on the parent's middle. Five slots with a step of 160 + 12 = 172 start at -4
    // * 172 / 2 = -344 and stand at -344, -172, 0, 172 and 344. Together they span 848, which fits
    // the 940-wide panels; a sixth slot would make 1020 and run over.
    const float start = -(DogRescuePrefabs::kGoalSlotCount - 1) * (kSlotWidth + kGap) / 2;
    for (int i = 0; i < DogRescuePrefabs::kGoalSlotCount; ++i) {
        GameObject* root =
            Node("GoalSlot" + std::to_string(i), parent, {0.5f, 1}, {start + i * (kSlotWidth + kGap), y}, {kSlotWidth, 190});
        Paint(root, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
        auto* slot = root->AddComponent<RewardSlotView>();
        Label(Node("Number", root->transform(), {0.5f, 1}, {0, -22}, {kSlotWidth, 36}), std::to_string(i + 1), 30);
        // Three pictures at -48, 0 and 48, each 46 wide, leave a gap of 2. The offsets assume
        // kRewardViewCount is 3; another count would no longer be centred. The sprites are empty
        // until SetRewardsSprite sets them.
        for (int r = 0; r < DogRescuePrefabs::kRewardViewCount; ++r)
            slot->rewardImages.emplace_back(
                Picture(Node("Reward" + std::to_string(r), root->transform(), {0.5f, 0.5f}, {-48.0f + 48.0f * r, 0}, {46, 46}), {}));
        GameObject* running = Node("Running", root->transform(), {0.5f, 0}, {0, 26}, {kSlotWidth - 20, 14});
        Paint(running, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
        slot->runningState = running;
        GameObject* done = Node("Completed", root->transform(), {0.5f, 0}, {0, 30}, {44, 44});
        Picture(done, DogRescuePrefabs::kDoneSprite);
        slot->completedState = done;
        // Has to follow the two assignments above, because SetBarSprite skips a state object that
        // is not set. Called earlier, it would leave both the running and the completed mark
        // visible.
        slot->SetBarSprite(false);
        slots.emplace_back(slot);
    }
    return slots;
}

// The goal being filled: the token, the bar with its count, and the goal's rewards under it.
template <class TView>
void GoalPanel(TView* view, Engine::Transform* parent, float y) {
    // A template because the two popup classes are filled the same way through fields of the same
    // names: goalImage, fillBar, progressText and rewardViews. Another view type needs these four
    // to compile.
    GameObject* goal = Node("Goal", parent, {0.5f, 1}, {0, y}, {840, 300});
    Paint(goal, UI::Palette::kWidgetSand)->SetRaycastTarget(false);
    view->goalImage = Picture(Node("GoalImage", goal->transform(), {0, 1}, {80, -80}, {110, 110}), DogRescuePrefabs::kTokenSprite);
    // Shifted 50 to the right of the middle to clear the token. In the 840-wide panel the bar
    // covers 170 to 770, while the token, 110 wide around 80, ends at 135.
    GameObject* bar = Node("FillBar", goal->transform(), {0.5f, 1}, {50, -80}, {600, 64});
    view->fillBar = UI::PopupParts::FillBar(
        bar, {.back = UI::Palette::kTrackNavy, .fill = DogRescuePrefabs::kFillColour, .backTakesPresses = false});
    // A child of the bar created after its fill, so the count is drawn over the fill.
    view->progressText = Label(Stretch("Progress", bar->transform()), "0/0", 38, {}, kWhiteText);
    Label(Node("RewardsCaption", goal->transform(), {0, 0}, {150, 90}, {240, 50}), kGoalTerm, 30, kGoalTerm);
    // The widgets stand at 20, 170 and 320 from the middle, a step of 150 for a width of 130, so
    // the left side stays free for the caption.
    for (int i = 0; i < DogRescuePrefabs::kRewardViewCount; ++i)
        view->rewardViews.emplace_back(
            RewardView(goal->transform(), "Reward" + std::to_string(i), {0.5f, 0}, {20.0f + 150.0f * i, 90}, 130, 32));
}

// Hands the button out twice: as the return value, so the call can sit inside Clickable, and
// through the reference, so the caller can store it in the view's infoObject in the next
// statement.
GameObject* InfoButton(Engine::Transform* panel, Engine::GameObject*& object) {
    GameObject* info = Node("InfoButton", panel, {0, 1}, {60, -60}, {90, 90});
    Paint(info, UI::Palette::kTitleBlue);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), DogRescuePrefabs::kInfoSprite);
    object = info;
    return info;
}

// Built once per UI root and shared by both popups, so the help lines exist in one place.
EventKit::EventInfoPopup* BuildInfo(Engine::Transform* parent) {
    return EventKit::EventInfoPopup::Build(parent, {.name = "DogRescueInfoPopup",
                                                    .titleTerm = kInfoTitleTerm,
                                                    .lineTerms = {kInfoLine1, kInfoLine2, kInfoLine3, kInfoLine4},
                                                    .picture = DogRescuePrefabs::kDogSprite});
}

// The info argument may be null: BuildUIRoot passes null here and sets infoPopup once the
// information popup exists.
DogRescueEventPlayPopup* BuildPlayPopup(Engine::Transform* parent, EventKit::EventInfoPopup* info) {
    GameObject* root = PopupRoot("DogRescueEventPlayPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPlayPanelSize, kTitleTerm);
    // Added before the buttons, since each Clickable below binds to this component.
    auto* view = root->AddComponent<DogRescueEventPlayPopup>();
    view->infoPopup = info;
    Engine::Transform* p = panel->transform();

    // The dog, whose picture pops in when the popup opens, and the time left beside it.
    GameObject* dog = Node("Dog", p, {0.5f, 1}, {-220, -230}, {180, 180});
    // The picture is a child of the dog node, so whatever is done to dogAnimation as a whole
    // carries the picture with it.
    Picture(Node("Picture", dog->transform(), {0.5f, 0.5f}, {0, 0}, {170, 170}), DogRescuePrefabs::kDogSprite);
    view->dogAnimation = dog;
    GameObject* timer = Node("TimeLeft", p, {0.5f, 1}, {130, -230}, {420, 80});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    view->remainingTimeText = Label(Stretch("Text", timer->transform()), "--", 40, {}, kWhiteText);

    GoalPanel(view, p, -500);
    view->goalSlots = GoalRow(p, -790);

    Label(Node("Hint", p, {0.5f, 0}, {0, 290}, {840, 110}), kHintTerm, 34, kHintTerm);
    GameObject* play = Node("PlayButton", p, {0.5f, 0}, {0, 150}, {420, 130});
    Paint(play, DogRescuePrefabs::kGoColour);
    Clickable(play, view, &DogRescueEventPlayPopup::OnMergeButtonClick);
    view->mergeButton = play;
    Label(Stretch("Label", play->transform()), kPlayTerm, 52, kPlayTerm, kWhiteText);
    GameObject* infoObject = nullptr;
    Clickable(InfoButton(p, infoObject), view, &DogRescueEventPlayPopup::OnEventInfoClick);
    view->infoObject = infoObject;
    UI::PopupParts::CloseButton(panel, view, &DogRescueEventPlayPopup::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    // Hidden only after everything is wired; the popup stays inactive until something opens it.
    root->SetActive(false);
    return view;
}

// Laid out like the play popup, but with a result message in place of the timer and hint, and an
// OK button in place of the play button. As there, info may be null and is set later.
DogRescueEventEndPopup* BuildEndPopup(Engine::Transform* parent, EventKit::EventInfoPopup* info) {
    GameObject* root = PopupRoot("DogRescueEventEndPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kEndPanelSize, kTitleTerm);
    auto* view = root->AddComponent<DogRescueEventEndPopup>();
    view->infoPopup = info;
    Engine::Transform* p = panel->transform();

    GameObject* dog = Node("Dog", p, {0.5f, 1}, {0, -230}, {170, 170});
    Picture(dog, DogRescuePrefabs::kDogSprite);
    view->dogAnimation = dog;
    GameObject* message = Node("Message", p, {0.5f, 1}, {0, -380}, {840, 100});
    Label(message, DogRescueEventEndPopup::kIncompleteTerm, 40, DogRescueEventEndPopup::kIncompleteTerm);
    // Must come after Label, which is what gives the node its localised text. The view keeps that
    // component rather than the plain label, so the message can be switched to another term.
    view->messageText = message->GetComponent<Engine::LocalisedText>();

    GoalPanel(view, p, -600);
    view->goalSlots = GoalRow(p, -890);

    GameObject* ok = Node("OkButton", p, {0.5f, 0}, {0, 100}, {360, 120});
    Paint(ok, UI::Palette::kClaimGreen);
    // OK and the close button run the same method, so the popup has one way out and closing work
    // belongs there.
    Clickable(ok, view, &DogRescueEventEndPopup::OnCloseButtonClick);
    Label(Stretch("Label", ok->transform()), kOkTerm, 46, kOkTerm, kWhiteText);
    GameObject* infoObject = nullptr;
    Clickable(InfoButton(p, infoObject), view, &DogRescueEventEndPopup::OnEventInfoClick);
    view->infoObject = infoObject;
    UI::PopupParts::CloseButton(panel, view, &DogRescueEventEndPopup::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return view;
}

// The constant exists for its initialiser, which registers the popup before it can be looked up;
// nobody reads the value. The list pairs a field's name with its member pointer, so a field added
// to the popup needs its entry here too.
[[maybe_unused]] const bool kPlayCatalogued = UI::ViewCatalogue::Add(
    DogRescuePrefabs::kPlayPopup,
    &UI::ViewCatalogue::InGroup<DogRescueEventPlayPopup, &DogRescuePrefabs::BuildUIRoot>,
    {{"goalImage", &DogRescueEventPlayPopup::goalImage},
     {"progressText", &DogRescueEventPlayPopup::progressText},
     {"fillBar", &DogRescueEventPlayPopup::fillBar},
     {"remainingTimeText", &DogRescueEventPlayPopup::remainingTimeText},
     {"rewardViews", &DogRescueEventPlayPopup::rewardViews},
     {"goalSlots", &DogRescueEventPlayPopup::goalSlots},
     {"dogAnimation", &DogRescueEventPlayPopup::dogAnimation},
     {"infoObject", &DogRescueEventPlayPopup::infoObject},
     {"infoPopup", &DogRescueEventPlayPopup::infoPopup},
     {"mergeButton", &DogRescueEventPlayPopup::mergeButton}});
// Uses the same builder as the play popup, because one BuildUIRoot call makes the whole group. The
// fields differ: messageText is listed here, while remainingTimeText and mergeButton belong to the
// play popup alone.
[[maybe_unused]] const bool kEndCatalogued = UI::ViewCatalogue::Add(
    DogRescuePrefabs::kEndPopup, &UI::ViewCatalogue::InGroup<DogRescueEventEndPopup, &DogRescuePrefabs::BuildUIRoot>,
    {{"goalImage", &DogRescueEventEndPopup::goalImage},
     {"messageText", &DogRescueEventEndPopup::messageText},
     {"progressText", &DogRescueEventEndPopup::progressText},
     {"rewardViews", &DogRescueEventEndPopup::rewardViews},
     {"fillBar", &DogRescueEventEndPopup::fillBar},
     {"goalSlots", &DogRescueEventEndPopup::goalSlots},
     {"infoPopup", &DogRescueEventEndPopup::infoPopup},
     {"dogAnimation", &DogRescueEventEndPopup::dogAnimation},
     {"infoObject", &DogRescueEventEndPopup::infoObject}});
// No fields are listed, as EventInfoPopup::Build puts that popup together itself.
[[maybe_unused]] const bool kInfoCatalogued = UI::ViewCatalogue::Add(
    DogRescuePrefabs::kInfoPopup, &UI::ViewCatalogue::InGroup<EventKit::EventInfoPopup, &DogRescuePrefabs::BuildUIRoot>,
    {});

}  // namespace

DogRescueEventProgressView* DogRescuePrefabs::BuildBar(Engine::Transform* content, const char* tokenTargetId) {
    GameObject* root = GameObject::CreateWith<Engine::RectTransform>("DogRescueEventProgressView", content);
    auto* rect = static_cast<Engine::RectTransform*>(root->transform());
    rect->SetSizeDelta(kBarSize);
    // Pivot and both anchors share the point (0, 0.5), which pins the bar's left edge to the left
    // middle of the content and keeps its size at kBarSize whatever the content's width.
    rect->SetPivot({0, 0.5f});
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    auto* bar = root->AddComponent<DogRescueEventProgressView>();
    // The face takes the tap; the Go button over it takes its own.
    GameObject* face = Stretch("BarButton", root->transform());
    Paint(face, kBarColour);
    Clickable(face, bar, &DogRescueEventProgressView::OnProgressBarClick);
    Engine::Transform* f = face->transform();

    Label(Node("Title", f, {0.5f, 1}, {0, -24}, {310, 40}), kTitleTerm, 30, kTitleTerm);
    bar->dogAnimation = Node("Dog", f, {0, 1}, {50, -80}, {70, 70});
    Picture(bar->dogAnimation.get(), kDogSprite);
    GameObject* token = Node("Token", f, {0, 0.5f}, {45, -10}, {64, 64});
    Picture(token, kTokenSprite);
    auto* target = token->AddComponent<UI::RewardTargetLocation>();
    // The id comes from the caller and must match the one the token items use, or flying tokens
    // will not find this target.
    target->id = KestrunFramework::ComponentId(tokenTargetId);
    bar->tokenTarget = target;

    GameObject* fill = Node("FillBar", f, {0.5f, 0.5f}, {35, -10}, {220, 44});
    // The track and the fill ignore presses, so a tap on them reaches the face underneath and
    // still counts as a tap on the bar.
    Paint(fill, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* area = Stretch("FillArea", fill->transform());
    GameObject* inner = Stretch("Fill", area->transform());
    Paint(inner, kFillColour)->SetRaycastTarget(false);
    auto* slider = fill->AddComponent<Engine::Slider>();
    slider->SetFillRect(static_cast<Engine::RectTransform*>(inner->transform()));
    // Display only: the player cannot drag it. The range is 0 to 1, so the value is the filled
    // share of the goal; 0.5 fills half.
    slider->SetInteractable(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
    bar->fillBar = fill->AddComponent<UI::FillBar>();
    bar->fillBar->slider = slider;
    bar->progressText = Label(Stretch("Progress", fill->transform()), "0/0", 28, {}, kWhiteText);

    // The bar has room for two rewards, not the popups' kRewardViewCount. They stand at -125 and
    // -45 from the right edge; the 84-wide boxes overlap by 4, but the pictures inside are only 84
    // - 2 * 24.2 = 35.6 wide and stay apart.
    for (int i = 0; i < 2; ++i)
        bar->rewardViews.emplace_back(
            RewardView(f, "Reward" + std::to_string(i), {1, 1}, {-125.0f + 80.0f * i, -78}, 84, 22));
    bar->remainingTimeText = Label(Node("TimeLeft", f, {0.5f, 0}, {0, 30}, {300, 40}), "--", 28);

    // 16 larger than the bar each way, so a rim of 8 shows around the face.
    GameObject* glow = Node("Glow", root->transform(), {0.5f, 0.5f}, {0, 0}, {kBarSize.x + 16, kBarSize.y + 16});
    Paint(glow, UI::Palette::kCloudOrange)->SetRaycastTarget(false);
    // The glow is created after the face and would cover it; as first sibling it is drawn behind.
    glow->transform()->SetAsFirstSibling();
    bar->glow = glow;
    // A child of the root and not of the face, created last so it lies on top and gets its own
    // presses.
    GameObject* go = Node("GoButton", root->transform(), {1, 0}, {-60, 32}, {110, 56});
    Paint(go, kGoColour);
    Clickable(go, bar, &DogRescueEventProgressView::OnGoButtonClick);
    Label(Stretch("Label", go->transform()), kGoTerm, 30, kGoTerm, kWhiteText);
    bar->goButton = go;
    bar->ActiveGoButton(false);
    // Left active: its start decides whether the board's record shows it.
    return bar;
}

// The whole card is the button, and the timer strip lets presses through to it. The icon is
// returned inactive, so the caller has to show it.
DogRescueEventIcon* DogRescuePrefabs::BuildIcon(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* root = Node("DogRescueEventIcon", parent, anchor, position, {150, 170});
    auto* icon = root->AddComponent<DogRescueEventIcon>();
    Paint(root, UI::Palette::kCardWhite);
    Clickable(root, icon, &DogRescueEventIcon::OnIconClick);
    Picture(Node("Dog", root->transform(), {0.5f, 1}, {0, -60}, {100, 100}), kDogSprite);
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 25}, {150, 44});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    icon->remainingTimeText = Label(Stretch("Text", timer->transform()), "--", 26, {}, kWhiteText);
    root->SetActive(false);
    return icon;
}

// Must name the same classes that BuildUIRoot makes; a popup added there needs its entry here. The
// type_info objects live as long as the program, so the pointers stay valid.
std::vector<const std::type_info*> DogRescuePrefabs::UIRootViews() {
    return {&typeid(DogRescueEventPlayPopup), &typeid(DogRescueEventEndPopup), &typeid(EventKit::EventInfoPopup)};
}

GameObject* DogRescuePrefabs::BuildUIRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("DogRescueUIRoot", parent);
    // Built after both popups' roots, so it draws over them; both share it.
    GameObject* holder = Stretch("Popups", root->transform());
    EventKit::EventInfoPopup* info = nullptr;
    // Null for now: building the information popup first would put it behind the popups' holder.
    // The pointers are set below, before the root is returned.
    DogRescueEventPlayPopup* play = BuildPlayPopup(holder->transform(), nullptr);
    DogRescueEventEndPopup* end = BuildEndPopup(holder->transform(), nullptr);
    info = BuildInfo(root->transform());
    play->infoPopup = info;
    end->infoPopup = info;
    return root;
}

}  // namespace Orvyn::MetaGame::DogRescue
