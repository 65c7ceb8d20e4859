/*
 * Builds the balloon rise views as game object trees in code and stores the finished children in
 * the view fields that will drive them. The two popups share one root made by BuildUIRoot, which
 * is registered with the view catalogue during static initialisation, while the map button and the
 * board widget have builders of their own. Helpers at the top make the repeated parts, such as
 * countdowns, reward pictures and road rows. Sibling order matters, since later siblings draw over
 * earlier ones. The popup, the button and the widget are returned inactive, once their fields are
 * wired.
 */
#include "features/balloon_rise/views/balloon_rise_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localised_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/slider.h"
#include "features/event_kit/views/event_info_popup.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/layout/scroll_rect_ensure_visible.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Events::BalloonRise {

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

constexpr Vector2 kPanelSize{960, 1560};
constexpr Vector2 kRowSize{760, 150};
// Shared by the bar in BuildRow and the Score node in BuildPopup, so the score keeps the size of
// the bar it is moved into.
constexpr Vector2 kRowBarSize{300, 46};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The English texts are under assets/localisation/balloon_rise/.
constexpr const char* kTitleTerm = "Balloon Flight";
constexpr const char* kEndsInTerm = "Ends in";
constexpr const char* kGoTerm = "Go!";
constexpr const char* kInfoTitleTerm = "How to play";
// Passed on by begin and end, so a line can be added or removed here without changing a count
// elsewhere.
constexpr const char* kInfoLines[] = {"Spend energy on the board to get balloons.",
                                      "Merge two equal balloons into a bigger one.",
                                      "Tap a balloon twice to collect its points.",
                                      "Points fill the road: every milestone reached gives its gifts."};

// A popup of the root: over the screen, on a canvas of its own just under the root's, so the
// common reward popup it opens over itself (a plain child of the popup canvas) draws over it.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The search starts at the parent, because the new root already holds a canvas and must not be
    // taken for the enclosing one.
    const Engine::Canvas* enclosing =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // One below the enclosing canvas: an order of 10 gives 9, and with no enclosing canvas the
    // result is -1.
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) - 1);
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Puts the clock on the holder and gives it a stretched child label to write to. The label shows
// "--" until the clock writes a time, and gets an empty term because its text comes from code
// rather than from localisation.
CoreGame::RemainingTimerClock* Countdown(GameObject* holder, int textSize, const LabelLook& look) {
    auto* clock = holder->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", holder->transform()), "--", textSize, {}, look);
    return clock;
}

// A reward widget: the reward's picture, its amount in a band at the foot.
UI::RewardItemView* RewardView(Engine::Transform* parent, const std::string& name, Vector2 anchor, Vector2 at,
                               float size, int textSize) {
    GameObject* root = Node(name, parent, anchor, at, {size, size});
    auto* view = root->AddComponent<UI::RewardItemView>();
    const float band = textSize * 1.1f;
    // The picture is centred, so a band is taken off at the top as well as at the foot to keep it
    // clear of the amount. A size of 90 with text 22 gives a band of 24.2 and a picture of 41.6;
    // size must stay above 2.2 times textSize or nothing is left for the picture.
    const float picture = size - 2 * band;
    view->_rewardImage = Picture(Node("Image", root->transform(), {0.5f, 0.5f}, {0, 0}, {picture, picture}), {});
    view->_rewardText = Label(Node("Amount", root->transform(), {0.5f, 0}, {0, band / 2}, {size, band}), "x0", textSize);
    // Hidden until the owning view has a reward for this slot; MileStoneView::SetMileStoneView and
    // BalloonRiseProgressView::UpdateView switch it on before they call Init.
    root->SetActive(false);
    return view;
}

// Makes one road row with empty content. The index serves just for the object's name; the level,
// rewards and claim look come later through MileStoneView.
MileStoneView* BuildRow(Engine::Transform* content, int index) {
    GameObject* root = Node("MileStone" + std::to_string(index), content, {0.5f, 1}, {0, 0}, kRowSize);
    // Tells the list's layout how tall the row is. Twelve rows of 150 with eleven gaps of 12 come
    // to 1932, more than the road's 1060, which is why the road has to scroll.
    root->AddComponent<Engine::LayoutElement>()->SetPreferredHeight(kRowSize.y);
    Paint(root, BalloonRisePrefabs::kRowColour)->SetRaycastTarget(false);
    auto* row = root->AddComponent<MileStoneView>();
    Engine::Transform* r = root->transform();
    // The row keeps both sprite names because it swaps the mark itself; IsClaimedLook also
    // compares against the complete one and answers false while that name is empty.
    row->completeSprite = BalloonRisePrefabs::kCompleteSprite;
    row->incompleteSprite = BalloonRisePrefabs::kIncompleteSprite;
    // The level with its mark beside it.
    row->_mileStoneLevel = Label(Node("Level", r, {0, 0.5f}, {50, 0}, {80, 80}), "0", 44);
    row->mileStoneIdBg = Picture(Node("State", r, {0, 0.5f}, {120, 0}, {60, 60}), BalloonRisePrefabs::kIncompleteSprite);
    // The offset is to the bar's centre: 180 plus half of 300 is 330, which puts the left edge at
    // 180.
    GameObject* bar = Node("FillBar", r, {0, 0.5f}, {180 + kRowBarSize.x / 2, 0}, kRowBarSize);
    row->fillBar = UI::PopupParts::FillBar(
        bar, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    // Views run from right to left: offsets -60, -155 and -250 from the row's right edge.
    // SetMileStoneView relies on this order when it chooses which views to fill.
    for (int i = 0; i < BalloonRisePrefabs::kRowRewardViews; ++i)
        row->_rewardViewList.emplace_back(
            RewardView(r, "Reward" + std::to_string(i), {1, 0.5f}, {-60.0f - 95.0f * i, 0}, 90, 22));
    // Left active, unlike the two effects below, as it marks rewards still to be won; SetClaimFx
    // switches it off.
    GameObject* idle = Node("RewardsIdleFx", r, {1, 1}, {-30, -24}, {36, 36});
    Picture(idle, BalloonRisePrefabs::kSparkleSprite);
    row->rewardsIdleFx = idle;
    // Centred on the middle reward view, whose offset is also -155.
    GameObject* fx = Node("RewardsFx", r, {1, 0.5f}, {-155, 0}, {120, 120});
    Picture(fx, BalloonRisePrefabs::kSparkleSprite);
    fx->SetActive(false);
    row->rewardsFx = fx;
    // Shares its centre with the State mark and is 90 wide against 60, so it reaches 15 past the
    // mark on each side.
    GameObject* state = Node("StateFx", r, {0, 0.5f}, {120, 0}, {90, 90});
    Picture(state, BalloonRisePrefabs::kSparkleSprite);
    state->SetActive(false);
    row->stateFx = state;
    return row;
}

MetaGame::EventKit::EventInfoPopup* BuildInfo(Engine::Transform* parent) {
    return MetaGame::EventKit::EventInfoPopup::Build(
        parent, {.name = "BalloonRiseInfoPopup",
                 .titleTerm = kInfoTitleTerm,
                 .lineTerms = {std::begin(kInfoLines), std::end(kInfoLines)},
                 .picture = BalloonRisePrefabs::kBalloonSprite});
}

// Builds the road popup and wires its fields, apart from _balloonRiseEventInfoPopup, which
// BuildUIRoot fills once the information popup exists.
BalloonRisePopup* BuildPopup(Engine::Transform* parent) {
    GameObject* root = PopupRoot("BalloonRisePopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, kTitleTerm);
    auto* view = root->AddComponent<BalloonRisePopup>();
    Engine::Transform* p = panel->transform();

    GameObject* timer = Node("TimeLeft", p, {0.5f, 1}, {0, -160}, {480, 60});
    // Caption and clock are aligned towards each other: the caption covers -240 to 0 from the
    // centre and the clock 10 to 240, so the two texts meet in the middle whatever their lengths.
    LabelLook caption{.alignment = Engine::TextAnchor::MiddleRight};
    Label(Node("Caption", timer->transform(), {0.5f, 0.5f}, {-120, 0}, {240, 60}), kEndsInTerm, 36, kEndsInTerm, caption);
    view->_remainingTimerClock =
        Countdown(Node("Clock", timer->transform(), {0.5f, 0.5f}, {125, 0}, {230, 60}), 36,
                  {.alignment = Engine::TextAnchor::MiddleLeft});

    // The speech bubble over the road.
    GameObject* bubble = Node("Dialog", p, {0.5f, 1}, {60, -250}, {720, 100});
    Paint(bubble, UI::Palette::kCounterCream)->SetRaycastTarget(false);
    Label(Stretch("Text", bubble->transform()), BalloonRisePopup::kUseEnergyTerm, 34, BalloonRisePopup::kUseEnergyTerm);
    view->_dialogParent = bubble;
    // The field needs the localised component, so that the popup can change the term. The lookup
    // goes by name and must match the "Text" given to Stretch above.
    view->_dialogText = bubble->transform()->Find("Text")->gameObject()->GetComponent<Engine::LocalisedText>();
    // The bubble is active but flattened to nothing, so it stays unseen until its scale is raised.
    bubble->transform()->SetLocalScale({0, 0, 1});

    // The road: highest milestone first.
    UI::PopupParts::RowList list = UI::PopupParts::ScrollingRowList(
        "Road", p, {0.5f, 0.5f}, {40, -90}, {820, 1060}, {.spacing = 12, .background = BalloonRisePrefabs::kSkyColour});
    // Rows are added from the top down, so the list index is also the position on the road, with 0
    // at the top.
    for (int i = 0; i < BalloonRisePrefabs::kRowCount; ++i) view->_mileStoneViewList.emplace_back(BuildRow(list.content->transform(), i));
    view->scrollRectEnsureVisible = UI::PopupParts::EnsureVisible(list);
    view->_animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // The score, moved into the bar of the milestone being filled.
    GameObject* score = Node("Score", p, {0.5f, 0.5f}, {0, 0}, {kRowBarSize.x, kRowBarSize.y});
    view->scoreText = Label(Stretch("Text", score->transform()), "0/0", 30, {}, kWhiteText);
    view->scoreTextParent = score->transform();

    // The character rides at the road's left edge, at the score's height.
    GameObject* character = Node("Character", p, {0, 0.5f}, {60, 0}, {100, 100});
    auto* animal = character->AddComponent<BalloonRiseCharacter>();
    animal->graphic = Picture(Node("Graphic", character->transform(), {0.5f, 0.5f}, {0, 0}, {96, 96}),
                              BalloonRisePrefabs::kCharacterSprite);
    // Despite the field's name this is the transform of the object that carries
    // BalloonRiseCharacter, so moving it moves the character with its graphic.
    view->animalObjectParent = character->transform();
    view->animalObject = animal;

    GameObject* go = Node("GoButton", p, {0.5f, 0}, {0, 90}, {420, 120});
    Paint(go, BalloonRisePrefabs::kGoColour);
    Clickable(go, view, &BalloonRisePopup::OnGoButtonClick);
    Label(Stretch("Label", go->transform()), kGoTerm, 50, kGoTerm, kWhiteText);
    view->_goButton = go;

    GameObject* info = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(info, UI::Palette::kTitleBlue);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), BalloonRisePrefabs::kInfoSprite);
    Clickable(info, view, &BalloonRisePopup::OnInfoButtonClick);
    UI::PopupParts::CloseButton(panel, view, &BalloonRisePopup::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

// The constant exists so that Add runs during static initialisation; its value is not read. Each
// entry pairs a field's name with its member pointer, so a renamed field has to be changed in both
// places.
[[maybe_unused]] const bool kPopupCatalogued = UI::ViewCatalogue::Add(
    BalloonRisePrefabs::kPopup, &UI::ViewCatalogue::InGroup<BalloonRisePopup, &BalloonRisePrefabs::BuildUIRoot>,
    {{"_dialogText", &BalloonRisePopup::_dialogText},
     {"_dialogParent", &BalloonRisePopup::_dialogParent},
     {"scoreTextParent", &BalloonRisePopup::scoreTextParent},
     {"scoreText", &BalloonRisePopup::scoreText},
     {"_remainingTimerClock", &BalloonRisePopup::_remainingTimerClock},
     {"_mileStoneViewList", &BalloonRisePopup::_mileStoneViewList},
     {"_balloonRiseEventInfoPopup", &BalloonRisePopup::_balloonRiseEventInfoPopup},
     {"animalObjectParent", &BalloonRisePopup::animalObjectParent},
     {"animalObject", &BalloonRisePopup::animalObject},
     {"scrollRectEnsureVisible", &BalloonRisePopup::scrollRectEnsureVisible},
     {"_goButton", &BalloonRisePopup::_goButton}});
// Uses the same builder as the road popup, since both live under one root, and publishes no
// fields.
[[maybe_unused]] const bool kInfoCatalogued = UI::ViewCatalogue::Add(
    BalloonRisePrefabs::kInfoPopup,
    &UI::ViewCatalogue::InGroup<MetaGame::EventKit::EventInfoPopup, &BalloonRisePrefabs::BuildUIRoot>, {});

}  // namespace

// Must list the same view types that BuildUIRoot creates; a popup added to the root belongs here
// too.
std::vector<const std::type_info*> BalloonRisePrefabs::UIRootViews() {
    return {&typeid(BalloonRisePopup), &typeid(MetaGame::EventKit::EventInfoPopup)};
}

GameObject* BalloonRisePrefabs::BuildUIRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("BalloonRiseUIRoot", parent);
    BalloonRisePopup* popup = BuildPopup(root->transform());
    // Built after the popup's root, so it draws over it.
    popup->_balloonRiseEventInfoPopup = BuildInfo(root->transform());
    return root;
}

BalloonRiseEventButton* BalloonRisePrefabs::BuildEventButton(Engine::Transform* parent) {
    GameObject* root = Node("BalloonRiseEventButton", parent, {1, 1}, kButtonOffset, kButtonSize);
    Paint(root, UI::PopupParts::kButtonColour);
    auto* button = root->AddComponent<BalloonRiseEventButton>();
    Clickable(root, button, &BalloonRiseEventButton::OnButtonClick);
    Engine::Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 0.5f}, {0, 10}, {110, 100}), kBalloonSprite);
    // A plate 44 high centred 22 below the bottom edge hangs just under the button, and at 190 it
    // is wider than the button's 150.
    GameObject* timer = Node("TimeLeft", r, {0.5f, 0}, {0, -22}, {190, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    button->_remainingTimerClock = Countdown(timer, 28, kWhiteText);
    root->SetActive(false);
    return button;
}

BalloonRiseProgressView* BalloonRisePrefabs::BuildProgressView(Engine::Transform* parent, const char* balloonTargetId) {
    GameObject* root = Node("BalloonRiseProgressView", parent, {1, 1}, kWidgetOffset, kWidgetSize);
    auto* widget = root->AddComponent<BalloonRiseProgressView>();
    Engine::Transform* r = root->transform();
    // The glow rims the face, drawn under it; the face takes the tap.
    GameObject* glow = Node("Glow", r, {0.5f, 0.5f}, {0, 0}, {kWidgetSize.x + 16, kWidgetSize.y + 16});
    Paint(glow, UI::Palette::kCloudOrange)->SetRaycastTarget(false);
    glow->SetActive(false);
    widget->_glowImageGO = glow;
    // The face is a child and not paint on the root, because a parent's graphic draws beneath its
    // children and the glow would then cover it.
    GameObject* face = Stretch("BalloonRiseWidgetFace", r);
    Paint(face, kWidgetColour);
    Clickable(face, widget, &BalloonRiseProgressView::OnProgressBarClick);

    // The parts stack without overlapping in the 300 of height. Measured from the bottom: time 4
    // to 40, go button 47 to 93, bar 108 to 148, rewards 156 to 220, balloon 223 to 293.
    GameObject* balloon = Node("Balloon", r, {0.5f, 1}, {0, -42}, {70, 70});
    Picture(balloon, kBalloonSprite);
    auto* target = balloon->AddComponent<UI::RewardTargetLocation>();
    target->id = KestrunFramework::ComponentId(balloonTargetId);
    widget->balloonTarget = target;

    // Two views of 64 centred at -36 and 36 leave a gap of 8 between them.
    for (int i = 0; i < kWidgetRewardViews; ++i)
        widget->rewardViews.emplace_back(
            RewardView(r, "Reward" + std::to_string(i), {0.5f, 0.5f}, {-36.0f + 72.0f * i, 38}, 64, 18));

    GameObject* fill = Node("FillBar", r, {0.5f, 0.5f}, {0, -22}, {134, 40});
    Paint(fill, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* area = Stretch("FillArea", fill->transform());
    GameObject* inner = Stretch("Fill", area->transform());
    Paint(inner, UI::Palette::kFillGreen)->SetRaycastTarget(false);
    auto* slider = fill->AddComponent<Engine::Slider>();
    // The cast is unchecked and relies on Stretch making nodes that have a RectTransform.
    slider->SetFillRect(static_cast<Engine::RectTransform*>(inner->transform()));
    // The slider serves as a display, so a touch must not drag it.
    slider->SetInteractable(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
    widget->_progressFillBar = fill->AddComponent<UI::FillBar>();
    widget->_progressFillBar->slider = slider;
    widget->_progressText = Label(Stretch("Progress", fill->transform()), "0/0", 24, {}, kWhiteText);

    GameObject* go = Node("GoButton", r, {0.5f, 0}, {0, 70}, {110, 46});
    Paint(go, kGoColour);
    Clickable(go, widget, &BalloonRiseProgressView::OnProgressBarClick);
    Label(Stretch("Label", go->transform()), kGoTerm, 28, kGoTerm, kWhiteText);
    // Hidden until UpdateView finds enough points for the next milestone. The face leads to the
    // same handler, so the popup can be opened before that as well.
    go->SetActive(false);
    widget->_goButton = go;

    widget->_remainingTimerClock = Countdown(Node("TimeLeft", r, {0.5f, 0}, {0, 22}, {146, 36}), 24, kWhiteText);
    root->SetActive(false);
    return widget;
}

}  // namespace Orvyn::Events::BalloonRise
