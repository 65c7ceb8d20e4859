/*
 * Builds the slot machine event's screen, popups, home button and board widget as object trees in
 * code. A builder creates nodes under the given parent, adds the view component, stores in its
 * fields the texts, images and overlays it works on, binds the buttons to its methods, and returns
 * the view with its root switched off. The five full-screen views also give their root a canvas of
 * its own and are entered in the view catalogue during static initialisation, while the button and
 * the widget are not. The screen is put together from the local helpers for reels, jackpot
 * overlays, multiplier selector and road bar; the reels share one point icon template, registered
 * when the first of them is built.
 */
#include "features/slot_machine/views/slot_machine_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets/event_trigger.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "engine/ui/widgets/slider.h"
#include "features/slot_machine/views/slot_machine_announcement_popup.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_end_confirm_view.h"
#include "features/slot_machine/views/slot_machine_event_info_view.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
#include "features/slot_machine/views/slot_machine_reward_road_popup.h"
#include "features/slot_machine/views/slot_machine_spin_button.h"
#include "features/slot_machine/views/slot_machine_view.h"
#include "ui/effects/move_with_curve.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::SlotMachine {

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

constexpr Vector2 kReelSize{230, 420};
// Distance between the centres of neighbouring reels, not the empty space between them: with reels
// 230 wide, 20 units stay free. Three reels span 2 * 250 + 230 = 730 units, which must fit the 860
// of the machine tile.
constexpr float kReelGap = 250;
constexpr float kSymbolSize = 150;
constexpr float kSymbolSpacing = 20;
constexpr Engine::Color kMachineRed{0.78f, 0.16f, 0.20f, 1};
constexpr Engine::Color kGold{0.99f, 0.80f, 0.25f, 1};
constexpr Engine::Color kReelBack{0.98f, 0.97f, 0.93f, 1};
// Sets the colour and leaves the rest of the look at its defaults. Used for labels that sit on
// dark or coloured tiles.
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

using Catalogue = UI::ViewCatalogue;
// The flag exists so that its initialiser runs Add before the view is asked for; nothing reads it,
// hence maybe_unused. The list pairs a string with a member of the view, and BuildScreen fills all
// of these members. Renaming a member stops the pointer from compiling but leaves the string as it
// was, so the two have to be changed together.
[[maybe_unused]] const bool kScreenCatalogued = Catalogue::Add(
    SlotMachinePrefabs::kScreen, &SlotMachinePrefabs::BuildScreen,
    {{"_canvas", &SlotMachineView::_canvas},
     {"spinPointText", &SlotMachineView::spinPointText},
     {"timerText", &SlotMachineView::timerText},
     {"spinButtonImage", &SlotMachineView::spinButtonImage},
     {"spinPointMultiplier", &SlotMachineView::spinPointMultiplier},
     {"jackpotView", &SlotMachineView::jackpotView},
     {"progressFillBar", &SlotMachineView::progressFillBar},
     {"pointAnimationEndpos", &SlotMachineView::pointAnimationEndpos},
     {"allStageCompleteAnimator", &SlotMachineView::allStageCompleteAnimator},
     {"autoSpinFillImage", &SlotMachineView::autoSpinFillImage},
     {"autoSpinFillGo", &SlotMachineView::autoSpinFillGo}},
    Catalogue::BackKey::Ignored);
// Names rowsParent alone, although BuildRoadPopup fills the scroll field as well: setting a field
// in a builder does not require an entry here.
[[maybe_unused]] const bool kRoadCatalogued =
    Catalogue::Add(SlotMachinePrefabs::kRoadPopup, &SlotMachinePrefabs::BuildRoadPopup,
                   {{"rowsParent", &SlotMachineRewardRoadPopUp::rowsParent}}, Catalogue::BackKey::Ignored);
// Leaves out the back key argument, so Add's default applies, unlike the screen and the road
// popup, which ask for Ignored.
[[maybe_unused]] const bool kAnnouncementCatalogued =
    Catalogue::Add(SlotMachinePrefabs::kAnnouncementPopup, &SlotMachinePrefabs::BuildAnnouncementPopup,
                   {{"timerText", &SlotMachineAnnouncementPopup::timerText},
                    {"announcementGO", &SlotMachineAnnouncementPopup::announcementGO},
                    {"runningEventGO", &SlotMachineAnnouncementPopup::runningEventGO},
                    {"allRewardClaimedGO", &SlotMachineAnnouncementPopup::allRewardClaimedGO},
                    {"rewardRemainClaimGO", &SlotMachineAnnouncementPopup::rewardRemainClaimGO},
                    {"eventEndedGO", &SlotMachineAnnouncementPopup::eventEndedGO},
                    {"_eventEndText", &SlotMachineAnnouncementPopup::_eventEndText}});
// The list is empty because BuildEndConfirmView stores nothing in its view; it just binds buttons
// to the view's methods. The info view below is entered the same way for the same reason.
[[maybe_unused]] const bool kEndConfirmCatalogued =
    Catalogue::Add(SlotMachinePrefabs::kEndConfirmView, &SlotMachinePrefabs::BuildEndConfirmView, {});
[[maybe_unused]] const bool kInfoCatalogued =
    Catalogue::Add(SlotMachinePrefabs::kInfoView, &SlotMachinePrefabs::BuildInfoView, {});

// Gives a view root its own canvas, sorted at the order of the nearest canvas above it: under a
// canvas of order 30 the new one gets 30, and with a null parent or no canvas above it gets 0. The
// search starts at the parent and not at the root, so the canvas added here cannot be the one
// found.
Engine::Canvas* OwnCanvas(GameObject* root, Engine::Transform* parent) {
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(enclosing ? enclosing->sortingOrder() : 0);
    root->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// A picture for show only. With raycasts off it does not catch a press meant for the tile it lies
// on, as with the widget's icon on its pressable face. Art that must be pressed itself has to go
// through Paint instead.
Engine::Image* Glyph(GameObject* object, const std::string& sprite) {
    Engine::Image* image = Picture(object, sprite);
    image->SetRaycastTarget(false);
    return image;
}

// A badge in the parent's top right corner: the token count on a red disc, hidden until set.
Engine::Text* CountBadge(Engine::Transform* parent) {
    GameObject* badge = Node("SpinPointBadge", parent, {1, 1}, {-14, -14}, {64, 44});
    Paint(badge, UI::Palette::kDotRed)->SetRaycastTarget(false);
    Engine::Text* text = Label(Stretch("Count", badge->transform()), "", 28, {}, kWhiteText);
    // The object switched off is the badge, while the function returns the text on its child.
    // Whoever shows the count has to activate the text's parent; activating the text's own object
    // leaves the badge hidden.
    badge->SetActive(false);
    return text;
}

// One point flying from a reel to the road bar.
GameObject* BuildPointIcon() {
    // Made without a parent, because it is built through the prefab registry as a template to copy
    // and does not belong to a particular screen.
    GameObject* root = Node("SlotMachinePointIcon", nullptr, {0.5f, 0.5f}, {0, 0}, {72, 72});
    Glyph(root, SlotMachinePrefabs::kPointSprite);
    return root;
}

// The reel's flight of point icons: from the reel's middle, bent up through a point beside it,
// to the end each spin gives (the road bar). The copies fly under `above`, the screen's panel,
// so the reel's mask does not cut them and they draw over the machine.
UI::MoveWithCurve* PointFlight(GameObject* reel, Engine::Transform* above) {
    // Runs once per reel, so three times for one screen and again for a later one. The check lets
    // the first call register the template and the others reuse it; it has to come before the Get
    // below, which looks up the same key.
    if (!Engine::Prefabs::Contains(SlotMachinePrefabs::kPointIconTemplate))
        Engine::Prefabs::Register(SlotMachinePrefabs::kPointIconTemplate, &BuildPointIcon);
    GameObject* start = Node("PointStart", reel->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Measured from the reel's centre: 420 up is 210 above the top edge of a reel 420 tall, and
    // 160 to the left is 45 past its side edge. The node carries no graphic, so lying outside the
    // mask does not matter.
    GameObject* mid = Node("PointMid", reel->transform(), {0.5f, 0.5f}, {-160, 420}, {10, 10});
    auto* flight = start->AddComponent<UI::MoveWithCurve>();
    flight->objToAnimate = Engine::Prefabs::Get(SlotMachinePrefabs::kPointIconTemplate);
    flight->startPoss = start->transform();
    flight->midPos = mid->transform();
    flight->parentTransform = above;
    flight->time = 0.5f;
    flight->interval = 0.06f;
    flight->startSize = {1.0f, 1.0f, 1.0f};
    flight->endSize = {0.6f, 0.6f, 0.6f};
    return flight;
}

// Makes one reel: a masked window, a stack of hidden symbol views, two hidden label samples and
// the point flight. The index counts from 0 while the node names count from 1, so index 0 is
// "Reel1".
SlotMachineSpinUISlot* Reel(Engine::Transform* parent, int index) {
    // Centres the row on the middle reel: indices 0, 1 and 2 land at -250, 0 and 250. The "- 1"
    // holds for three reels; with four they would reach from -250 to 500 and sit off centre, so a
    // change of kReels needs a change here.
    GameObject* root = Node("Reel" + std::to_string(index + 1), parent, {0.5f, 0.5f},
                           {kReelGap * static_cast<float>(index - 1), 0}, kReelSize);
    Paint(root, kReelBack)->SetRaycastTarget(false);
    // Clips the symbols to the window. Eight views of 150 units need 1200 units even without
    // spacing, against a window height of 420.
    root->AddComponent<Engine::Mask>();
    auto* reel = root->AddComponent<SlotMachineSpinUISlot>();
    reel->layoutSpacing = kSymbolSpacing;
    GameObject* container = Node("Items", root->transform(), {0.5f, 0.5f}, {0, 0}, {kReelSize.x, kReelSize.y});
    // The views are created on one spot, hidden and without a symbol. Placing them is left to the
    // reel component, which gets the spacing above and the views in creation order through
    // spinItems. Eight views cover the six symbols that Jackpot lists.
    for (int i = 0; i < SlotMachinePrefabs::kReelViews; ++i) {
        GameObject* view = Node("Symbol" + std::to_string(i + 1), container->transform(), {0.5f, 0.5f}, {0, 0},
                                {kSymbolSize, kSymbolSize});
        auto* item = view->AddComponent<SlotMachineSpinItemUISlot>();
        item->itemImage = Paint(view, UI::Palette::kWhite);
        // Keeps a sprite that is not square from being stretched to the 150 by 150 view.
        item->itemImage->SetPreserveAspect(true);
        item->itemImage->SetRaycastTarget(false);
        GameObject* caption = Node("Caption", view->transform(), {0.5f, 0}, {0, 12}, {200, 40});
        Paint(caption, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
        // The fixed wording goes into the call twice, so a change of the text has to touch both
        // places.
        item->itemNameText = Label(Stretch("Text", caption->transform()), "FREE SPIN", 26, "FREE SPIN", kWhiteText);
        caption->SetActive(false);
        view->SetActive(false);
        reel->spinItems.emplace_back(item);
    }
    // The rising labels' looks (the labels themselves are made when they rise).
    GameObject* points = Node("PointsLabel", root->transform(), {0.5f, 0.5f}, {0, 100}, {300, 90});
    reel->poinAnimationText = Label(Stretch("Text", points->transform()), "", 64, {}, {.colour = kMachineRed});
    points->SetActive(false);
    GameObject* coins = Node("CoinsLabel", root->transform(), {0.5f, 0.5f}, {0, 100}, {300, 90});
    reel->coinRewardText = Label(Stretch("Text", coins->transform()), "", 64, {}, {.colour = kGold});
    coins->SetActive(false);
    // The parent passed in is the machine tile, so its own parent is the screen's panel, and the
    // icons fly there, outside the reel's mask. This counts on the machine being a direct child of
    // the panel. Without a grandparent the icons go under the machine itself.
    reel->pointAnimation = PointFlight(root, parent->parent() ? parent->parent() : parent);
    // The flight component sits on the "PointStart" node, so its transform is the centre of the
    // reel and not the reel's root.
    reel->startPos = reel->pointAnimation->transform();
    return reel;
}

// The root stays active but has no graphic of its own, so it covers nothing. What gets shown and
// hidden is the pair of nodes made for each symbol.
SlotMachineJackpotView* Jackpot(Engine::Transform* parent) {
    GameObject* root = Stretch("JackpotView", parent);
    auto* view = root->AddComponent<SlotMachineJackpotView>();
    // Every symbol of the shipped reels has its overlay; a symbol without one completes at once.
    for (const char* id : {"SlotMachine_FreeSpin", "Coin", "SlotMachine_Cherry", "SlotMachine_Bell", "SlotMachine_Star",
                           "SlotMachine_Diamond"}) {
        // The id serves three purposes: it names the nodes, picks the sprite and is the key stored
        // in the config. "Coin" gives "Jackpot_Coin", "Burst_Coin" and the sprite "items/Coin", so
        // a new id also needs a sprite of that name under items/.
        GameObject* overlay = Node(std::string("Jackpot_") + id, root->transform(), {0.5f, 0.5f}, {0, 60}, {860, 520});
        Paint(overlay, {0.10f, 0.05f, 0.25f, 0.92f})->SetRaycastTarget(false);
        Label(Node("Title", overlay->transform(), {0.5f, 1}, {0, -70}, {800, 100}), "JACKPOT!", 80, "JACKPOT!",
              {.colour = kGold});
        Glyph(Node("Symbol", overlay->transform(), {0.5f, 0.5f}, {0, -40}, {240, 240}), std::string("items/") + id);
        overlay->SetActive(false);
        // A sibling of the overlay and not its child, so the two can be switched on and off
        // independently.
        GameObject* burst = Node(std::string("Burst_") + id, root->transform(), {0.5f, 0.5f}, {0, 60}, {300, 300});
        Glyph(burst, "slot_machine/burst");
        burst->SetActive(false);
        // Overlay and burst have the same pointer type, so their order in the braces is the one
        // thing that tells them apart.
        view->jackpotConfigs.push_back({id, overlay, burst});
    }
    return view;
}

// The component lives on the strip, which is hidden at the end, while the button is a separate
// child of the panel. That keeps the button visible and pressable while the strip is closed.
SlotMachineMultiplierSelector* Selector(Engine::Transform* panel) {
    GameObject* button = Node("MultiplierButton", panel, {0.5f, 0}, {-330, 300}, {180, 130});
    // This tile is the outline: the 180 by 130 button shows as a rim 8 units wide around the 164
    // by 114 face laid over it. Recolouring it through the outline field changes the rim and
    // leaves the face alone.
    Engine::Image* outline = Paint(button, SlotMachineMultiplierSelector::kEnabledOutline);
    GameObject* face = Node("Face", button->transform(), {0.5f, 0.5f}, {0, 0}, {164, 114});
    Paint(face, kGold)->SetRaycastTarget(false);
    GameObject* strip = Node("MultiplierStrip", panel, {0.5f, 0}, {-170, 440}, {500, 100});
    Paint(strip, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* viewport = Stretch("Viewport", strip->transform());
    viewport->AddComponent<Engine::Mask>();
    Paint(viewport, {1, 1, 1, 0.05f})->SetRaycastTarget(false);
    // Starts empty, with no choices created here. It hangs from the middle of the viewport's left
    // edge, and the viewport's mask cuts whatever runs past the strip.
    GameObject* content = Node("Content", viewport->transform(), {0, 0.5f}, {0, 0}, {500, 100});
    auto* selector = strip->AddComponent<SlotMachineMultiplierSelector>();
    selector->multiplierButton = Clickable(button, selector, &SlotMachineMultiplierSelector::OnMultiPlierButtonClick);
    selector->multiplierText = Label(Stretch("Label", button->transform()), "x1", 52, {}, {});
    selector->outline = outline;
    selector->strip = strip;
    // An unchecked downcast that relies on objects made by Node having a RectTransform. The road
    // bar's fill and the reward road's rows rely on the same.
    selector->content = static_cast<Engine::RectTransform*>(content->transform());
    // A dimming layer with raycasts off: presses pass through it to the button, so showing it does
    // not by itself stop a click.
    GameObject* cover = Stretch("Disabled", button->transform());
    Paint(cover, {0.2f, 0.2f, 0.2f, 0.45f})->SetRaycastTarget(false);
    cover->SetActive(false);
    selector->disableButton = cover;
    strip->SetActive(false);
    return selector;
}

SlotMachineRewardProgressFillbar* RoadBar(Engine::Transform* panel) {
    GameObject* root = Node("RewardRoadBar", panel, {0.5f, 1}, {0, -430}, {900, 200});
    Paint(root, {1, 1, 1, 0.25f})->SetRaycastTarget(false);
    auto* bar = root->AddComponent<SlotMachineRewardProgressFillbar>();
    GameObject* index = Node("Milestone", root->transform(), {0, 0.5f}, {80, 0}, {130, 100});
    Paint(index, UI::Palette::kTitleBlue)->SetRaycastTarget(false);
    bar->indexTextParam = Label(Stretch("Text", index->transform()), "", 36, {}, kWhiteText);
    GameObject* fill = Node("Bar", root->transform(), {0, 0.5f}, {400, 0}, {440, 56});
    Paint(fill, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* area = Stretch("FillArea", fill->transform());
    GameObject* inner = Stretch("Fill", area->transform());
    Paint(inner, UI::Palette::kFillGreen)->SetRaycastTarget(false);
    // Used as a display, not a control: it is not interactable, so the player cannot drag it. Its
    // value is a fraction from 0 to 1, so 30 points out of 120 would be 0.25 and fill a quarter of
    // the bar.
    auto* slider = fill->AddComponent<Engine::Slider>();
    slider->SetFillRect(static_cast<Engine::RectTransform*>(inner->transform()));
    slider->SetInteractable(false);
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetValue(0);
    // Sits on the same node as the slider but is handed the slider explicitly, so the slider must
    // be created first.
    bar->pointFillBar = fill->AddComponent<UI::FillBar>();
    bar->pointFillBar->slider = slider;
    bar->pointText = Label(Stretch("Points", fill->transform()), "0/0", 30, {}, kWhiteText);
    GameObject* back = Node("RewardBg", root->transform(), {1, 0.5f}, {-150, 0}, {280, 170});
    Paint(back, {1, 1, 1, 0.55f})->SetRaycastTarget(false);
    bar->rewardBg = back;
    // Covers the same rectangle as the background but is a separate sibling, as is the tick. The
    // children of rewardSlotsParent can therefore be replaced without touching either of them.
    GameObject* rewards = Node("Rewards", root->transform(), {1, 0.5f}, {-150, 0}, {280, 170});
    bar->rewardSlotsParent = rewards->transform();
    GameObject* tick = Node("Tick", root->transform(), {1, 0.5f}, {-150, 0}, {120, 120});
    Glyph(tick, "slot_machine/tick");
    tick->SetActive(false);
    bar->rightTickImage = tick;
    return bar;
}

}  // namespace

SlotMachineEventButton* SlotMachinePrefabs::BuildButton(Engine::Transform* parent) {
    GameObject* root = Node("SlotMachineEventButton", parent, kButtonAnchor, kButtonOffset, {160, 190});
    auto* button = root->AddComponent<SlotMachineEventButton>();
    // Makes one of three faces that fill the same rectangle. They start hidden and would overlap
    // if more than one were shown. The flag chooses the click handler: the announcement face has
    // its own, the running and finished faces share OnEventButtonClick.
    auto face = [&](const std::string& name, bool announcement) {
        GameObject* f = Stretch(name, root->transform());
        GameObject* icon = Node("SlotMachineIcon", f->transform(), {0.5f, 1}, {0, -65}, {130, 130});
        // Uses Paint and not Glyph, since Glyph turns raycasts off and the icon is the part the
        // player presses.
        Paint(icon, UI::Palette::kWhite, kIconSprite)->SetPreserveAspect(true);
        if (announcement) Clickable(icon, button, &SlotMachineEventButton::OnAnnouncementButtonClick);
        else Clickable(icon, button, &SlotMachineEventButton::OnEventButtonClick);
        f->SetActive(false);
        return std::pair{f, icon};
    };
    auto [announce, announceIcon] = face("AnnouncementFace", true);
    auto [running, runningIcon] = face("RunningFace", false);
    auto [finished, finishedIcon] = face("FinishedFace", false);
    button->eventAnnouncementButton = announce;
    button->eventRunningButton = running;
    button->eventFinishedButton = finished;
    // Belongs to the announcement face, so it disappears together with it. The running and
    // finished faces have a strip of their own at the same place.
    GameObject* soon = Node("AnnounceTimer", announce->transform(), {0.5f, 0}, {0, 22}, {170, 44});
    Paint(soon, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    button->announceTimerText = Label(Stretch("Text", soon->transform()), "", 28, {}, kWhiteText);
    GameObject* left = Node("EndTimer", running->transform(), {0.5f, 0}, {0, 22}, {170, 44});
    Paint(left, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    button->endTimerText = Label(Stretch("Text", left->transform()), "", 28, {}, kWhiteText);
    GameObject* over = Node("FinishedLabel", finished->transform(), {0.5f, 0}, {0, 22}, {170, 44});
    Paint(over, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    Label(Stretch("Text", over->transform()), "Finished", 28, "Finished", kWhiteText);
    // The badge and the dot hang from the root and not from a face, so they can be shown over
    // whichever face is active.
    button->spinPointText = CountBadge(root->transform());
    button->redNotification = UI::PopupParts::Dot(root->transform(), UI::Palette::kDotRed);
    root->SetActive(false);
    return button;
}

SlotMachineEventProgressView* SlotMachinePrefabs::BuildWidget(Engine::Transform* parent) {
    GameObject* root = Node("SlotMachineEventProgressView", parent, kWidgetAnchor, kWidgetOffset, kWidgetSize);
    auto* widget = root->AddComponent<SlotMachineEventProgressView>();
    GameObject* face = Node("Face", root->transform(), {0.5f, 1}, {0, -65}, {130, 130});
    // Raycasts stay on here, unlike on the timer tile below, because this face takes the press.
    Paint(face, {1, 1, 1, 0.6f});
    Clickable(face, widget, &SlotMachineEventProgressView::OnButtonClick);
    GameObject* icon = Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    Glyph(icon, kIconSprite);
    // The icon and not the face it lies on, so that animating it leaves the pressable area where
    // it is.
    widget->animated = icon->transform();
    GameObject* timer = Node("TimeLeft", root->transform(), {0.5f, 0}, {0, 24}, {160, 44});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    widget->timerText = Label(Stretch("Text", timer->transform()), "", 26, {}, kWhiteText);
    widget->spinPointText = CountBadge(face->transform());
    widget->redNotification = UI::PopupParts::Dot(face->transform(), UI::Palette::kDotRed);
    root->SetActive(false);
    return widget;
}

// The order of steps matters in places: the view has to exist before the buttons that name it as
// their target, and the road bar before the point flights' end is taken from it.
SlotMachineView* SlotMachinePrefabs::BuildScreen(Engine::Transform* parent) {
    GameObject* root = Stretch("SlotMachineView", parent);
    Engine::Canvas* canvas = OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 1640}, kTitleTerm);
    auto* view = root->AddComponent<SlotMachineView>();
    view->_canvas = canvas;
    Engine::Transform* p = panel->transform();
    // A press anywhere on the screen puts the multiplier strip away.
    auto* trigger = panel->AddComponent<Engine::EventTrigger>();
    // The input callbacks capture this handle by value instead of the raw pointer and test get()
    // at each press. When it yields null, the press is dropped.
    Engine::Ref<SlotMachineView> handle(view);
    trigger->AddEntry(Engine::EventTriggerType::PointerDown, root, [handle](Engine::BaseEventData&) {
        if (SlotMachineView* v = handle.get()) v->OnScreenPressed();
    });

    GameObject* timer = Node("Timer", p, {0.5f, 1}, {0, -190}, {320, 56});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    view->timerText = Label(Stretch("Text", timer->transform()), "", 32, {}, kWhiteText);
    GameObject* tokens = Node("Tokens", p, {0, 1}, {170, -190}, {230, 80});
    Paint(tokens, {1, 1, 1, 0.7f})->SetRaycastTarget(false);
    Glyph(Node("Icon", tokens->transform(), {0, 0.5f}, {45, 0}, {64, 64}), kTokenSprite);
    view->spinPointText = Label(Node("Count", tokens->transform(), {0, 0.5f}, {140, 0}, {130, 70}), "0", 44);

    view->progressFillBar = RoadBar(p);
    // The bar's root is the place the flying points head for.
    view->pointAnimationEndpos = view->progressFillBar->transform();

    // Has to stay a direct child of the panel, because Reel takes this node's parent as the layer
    // for the flying points. Its 860 by 560 leave 65 units beside the row of reels and 70 above
    // and below it.
    GameObject* machine = Node("Machine", p, {0.5f, 0.5f}, {0, -40}, {860, 560});
    Paint(machine, kMachineRed)->SetRaycastTarget(false);
    // Appended in index order, so spinSlots[0] is the left reel and spinSlots[2] the right one.
    for (int i = 0; i < kReels; ++i) view->spinSlots.emplace_back(Reel(machine->transform(), i));
    // The middle row the symbols stop on.
    Paint(Node("PayLine", machine->transform(), {0.5f, 0.5f}, {0, 0}, {840, 6}), kGold)->SetRaycastTarget(false);

    GameObject* spin = Node("SpinButton", p, {0.5f, 0}, {60, 300}, {380, 170});
    view->spinButton = spin->transform();
    view->spinButtonImage = Paint(spin, SlotMachineView::kPaidFace);
    spin->AddComponent<Engine::Button>();
    // Presses arrive through this component as separate down and up events, and the Button added
    // above is given no click handler here. A single click event could not tell a tap from a hold,
    // which the info view describes as automatic spinning.
    auto* presses = spin->AddComponent<SlotMachineSpinButton>();
    presses->onDown = [handle] {
        if (SlotMachineView* v = handle.get()) v->OnSpinButtonPointerDown();
    };
    presses->onUp = [handle] {
        if (SlotMachineView* v = handle.get()) v->OnSpinButtonPointerUp();
    };
    GameObject* outline = Node("Outline", spin->transform(), {0.5f, 0.5f}, {0, 0}, {300, 80});
    view->spinButtonTextOutLine = Paint(outline, SlotMachineView::kPaidOutline);
    view->spinButtonTextOutLine->SetRaycastTarget(false);
    view->normalSpinText = Label(Stretch("SpinLabel", spin->transform()), "Spin", 56, {}, kWhiteText);
    // Fills the same rectangle as the normal label, so the two would overprint each other if both
    // were active; the normal one is the one shown at first.
    view->freeSpinButtonTextParams = Label(Stretch("FreeSpinLabel", spin->transform()), "", 40, {}, kWhiteText);
    view->freeSpinButtonTextParams->gameObject()->SetActive(false);
    GameObject* ring = Node("AutoSpinRing", spin->transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    Glyph(ring, "slot_machine/auto_spin");
    ring->SetActive(false);
    // Both fields point to the same ring: one as the object to switch on and off, the other as its
    // transform.
    view->autoSpinFillGo = ring;
    view->autoSpinFillImage = ring->transform();

    view->spinPointMultiplier = Selector(p);

    UI::PopupParts::LabelledButton("RewardRoadButton", p, {-250, -700}, {300, 110}, "Rewards", view,
                                   &SlotMachineView::OnRewardRoadClick, UI::Palette::kInfoBlue);
    view->infoButton = UI::PopupParts::LabelledButton("InfoButton", p, {250, -700}, {300, 110}, "Info", view,
                                                      &SlotMachineView::OnInfoButtonClick, UI::Palette::kInfoBlue)
                           ->transform();
    UI::PopupParts::CloseButton(panel, view, &SlotMachineView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);

    view->jackpotView = Jackpot(p);

    GameObject* allStages = Stretch("AllStageComplete", p);
    // Raycasts are left on, unlike on the jackpot overlays, so while this layer is shown it takes
    // the presses that land on it, and its own button is the way out.
    Paint(allStages, {0.05f, 0.05f, 0.15f, 0.85f});
    Glyph(Node("Trophy", allStages->transform(), {0.5f, 0.5f}, {0, 180}, {260, 260}), "slot_machine/trophy");
    // Label takes the wording twice; one constant keeps the two the same.
    const std::string line = "You claimed every gift of the road!";
    Label(Node("Message", allStages->transform(), {0.5f, 0.5f}, {0, -20}, {860, 100}), line, 44, line, kWhiteText);
    GameObject* great = UI::PopupParts::LabelledButton("AllStageCompleteButton", allStages->transform(), {0, -220},
                                                      {320, 120}, "Great!", view,
                                                      &SlotMachineView::OnAllStageCompleteCloseButtonClick,
                                                      UI::Palette::kClaimGreen);
    view->allStageCompleteButton = great->GetComponent<Engine::Button>();
    allStages->SetActive(false);
    // Holds the whole overlay object, the one switched off just above, not a component that plays
    // an animation.
    view->allStageCompleteAnimator = allStages;
    root->SetActive(false);
    return view;
}

SlotMachineRewardRoadPopUp* SlotMachinePrefabs::BuildRoadPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("SlotMachineRewardRoadPopUp", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {980, 1500}, "Reward Road");
    auto* popup = root->AddComponent<SlotMachineRewardRoadPopUp>();
    GameObject* viewport = Node("Viewport", panel->transform(), {0.5f, 0.5f}, {0, -60}, {940, 1260});
    // Keeps raycasts on, so that a drag starting between the rows still lands on the viewport,
    // where the ScrollRect sits.
    Paint(viewport, {1, 1, 1, 0.08f});
    viewport->AddComponent<Engine::Mask>();
    // Starts with no height, since the rows are not created here. Anchor and pivot are both at the
    // top middle, so added height extends downwards: at a height of 600 the top edge stays at the
    // viewport's top and the rows hang 600 below it, while a centred pivot would push 300 of them
    // above it.
    GameObject* content = Node("Rows", viewport->transform(), {0.5f, 1}, {0, 0}, {940, 0});
    auto* rect = static_cast<Engine::RectTransform*>(content->transform());
    rect->SetPivot({0.5f, 1});
    popup->rowsParent = rect;
    auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(rect);
    scroll->SetViewport(static_cast<Engine::RectTransform*>(viewport->transform()));
    scroll->SetHorizontal(false);
    popup->scroll = scroll;
    UI::PopupParts::CloseButton(panel, popup, &SlotMachineRewardRoadPopUp::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return popup;
}

SlotMachineAnnouncementPopup* SlotMachinePrefabs::BuildAnnouncementPopup(Engine::Transform* parent) {
    GameObject* root = Stretch("SlotMachineAnnouncementPopup", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {920, 1000}, kTitleTerm);
    auto* popup = root->AddComponent<SlotMachineAnnouncementPopup>();
    Engine::Transform* p = panel->transform();
    Glyph(Node("Icon", p, {0.5f, 0.5f}, {0, 210}, {220, 220}), kIconSprite);
    GameObject* timer = Node("TimerGroup", p, {0.5f, 0.5f}, {0, 60}, {360, 60});
    Paint(timer, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    popup->timerText = Label(Stretch("Text", timer->transform()), "", 34, {}, kWhiteText);
    // Makes one message layout, hidden, with a fixed text. The layouts share one place and size,
    // so they are meant to be shown one at a time.
    auto group = [&](const std::string& name, const std::string& line) {
        GameObject* g = Node(name, p, {0.5f, 0.5f}, {0, -110}, {840, 200});
        Label(Stretch("Text", g->transform()), line, 38, line);
        g->SetActive(false);
        return g;
    };
    popup->announcementGO = group("Announcement", "Lucky Slots opens soon! Serve orders for fortune tokens.");
    popup->runningEventGO = group("Running", "Serve orders for fortune tokens and spin for gifts!");
    popup->allRewardClaimedGO = group("AllRewardsClaimed", SlotMachineAnnouncementPopup::ALL_REWARDS_CLAIMED);
    popup->rewardRemainClaimGO = group("RewardsMissed", SlotMachineAnnouncementPopup::REWARDS_MISSED);
    // Repeats the steps of the group helper by hand, because the popup needs the text component to
    // fill in later and the helper returns just the node. Place and size must be kept equal to the
    // helper's.
    GameObject* ended = Node("Ended", p, {0.5f, 0.5f}, {0, -110}, {840, 200});
    popup->_eventEndText = Label(Stretch("Text", ended->transform()), "", 38);
    ended->SetActive(false);
    popup->eventEndedGO = ended;
    // The popup's own button, which leaves every layout.
    UI::PopupParts::LabelledButton("OkButton", p, {0, -360}, {320, 120}, "Let's go!", popup,
                                   &SlotMachineAnnouncementPopup::Hide, UI::Palette::kClaimGreen);
    // One button serves two fields: backButton keeps the component and closeButton the object that
    // carries it, so hiding the latter also hides the former.
    Engine::Button* close =
        UI::PopupParts::CloseButton(panel, popup, &SlotMachineAnnouncementPopup::OnCloseButtonClick,
                                    UI::Palette::kCloseRed, kWhiteText);
    popup->backButton = close;
    popup->closeButton = close->gameObject();
    root->SetActive(false);
    return popup;
}

// Closing counts as staying: the Stay button and the close button share OnCloseButtonClick, and
// Leave alone has a handler of its own.
SlotMachineEventEndConfirmView* SlotMachinePrefabs::BuildEndConfirmView(Engine::Transform* parent) {
    GameObject* root = Stretch("SlotMachineEventEndConfirmView", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {880, 700}, kTitleTerm);
    auto* view = root->AddComponent<SlotMachineEventEndConfirmView>();
    const std::string line = "You still have spins left! Leave the machine for good?";
    Label(Node("Message", panel->transform(), {0.5f, 0.5f}, {0, 60}, {800, 160}), line, 38, line);
    UI::PopupParts::LabelledButton("LeaveButton", panel->transform(), {-180, -200}, {300, 120}, "Leave", view,
                                   &SlotMachineEventEndConfirmView::OnLeaveButtonClick, UI::Palette::kCloseRed);
    UI::PopupParts::LabelledButton("StayButton", panel->transform(), {180, -200}, {300, 120}, "Stay", view,
                                   &SlotMachineEventEndConfirmView::OnCloseButtonClick, UI::Palette::kClaimGreen);
    UI::PopupParts::CloseButton(panel, view, &SlotMachineEventEndConfirmView::OnCloseButtonClick,
                                UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

SlotMachineEventInfoView* SlotMachinePrefabs::BuildInfoView(Engine::Transform* parent) {
    GameObject* root = Stretch("SlotMachineEventInfoView", parent);
    OwnCanvas(root, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {920, 1100}, kTitleTerm);
    auto* view = root->AddComponent<SlotMachineEventInfoView>();
    const char* lines[] = {"Serve orders to earn fortune tokens.", "Tap Spin to spin the reels; hold it for automatic spins.",
                           "Three of a kind is a jackpot!", "Fill the road to claim its gifts."};
    // The count is written out separately from the array, so a fifth line needs both changed. Rows
    // go down from the panel's top edge in steps of 170, at -220, -390, -560 and -730, which
    // leaves 30 units between boxes 140 tall.
    for (int i = 0; i < 4; ++i)
        Label(Node("Rule" + std::to_string(i + 1), panel->transform(), {0.5f, 1}, {0, -220.0f - 170.0f * i}, {840, 140}),
              lines[i], 38, lines[i]);
    UI::PopupParts::CloseButton(panel, view, &SlotMachineEventInfoView::OnCloseButtonClick, UI::Palette::kCloseRed,
                                kWhiteText);
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Feature::SlotMachine
