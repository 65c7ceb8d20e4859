/*
 * Builds the daily task popup, its premium offer, the map icon and the row templates entirely in
 * code, creating objects, placing them by hand and storing the parts in the fields that the view
 * classes read. Register puts the builders in the prefab registry under fixed names, and later
 * builders fetch templates from it by those names, so it has to run before a row, popup or offer
 * is built. The popup and offer builders call it themselves, while BuildTaskRow relies on its
 * caller having done so. What is built starts switched off, except the icon, where the face alone
 * is hidden.
 */
#include "features/daily_tasks/daily_task_view_prefabs.h"

#include <string>

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::DailyTask {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::CloseButton;
using UI::PopupParts::Dot;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// Sizes and offsets are in the panel's own units. The list covers 430 to 430 + 880 = 1310 below
// the panel's top, and the recurring row's top edge lies at 1640 - 250 = 1390, which leaves 80
// between them. Changing the panel's height, the list or the row's height shifts that gap.
constexpr Vector2 kPopupPanelSize{1000, 1640};
constexpr Vector2 kOfferPanelSize{860, 1000};
constexpr float kListTop = 430;
constexpr float kListHeight = 880;
constexpr float kBarWidth = 560;
constexpr float kBarHeight = 50;

const LabelLook kLeft{.alignment = Engine::TextAnchor::MiddleLeft};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// A bar whose fill grows from its left edge, with "current/total" over it.
UI::ProgressBarView* ProgressBar(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                 float width, float height) {
    GameObject* bar = Node(name, parent, anchor, position, {width, height});
    UI::UIPerfectFill* fill = UI::PopupParts::FillBar(bar, {.back = DailyTaskViewPrefabs::kBarBackColour,
                                                            .fill = DailyTaskViewPrefabs::kBarFillColour,
                                                            .backTakesPresses = false});
    // The view only holds references to the fill and the text. "0/0" is a placeholder until the
    // view is given a progress.
    auto* view = bar->AddComponent<UI::ProgressBarView>();
    view->_fill = fill;
    view->_progressText = Label(Stretch("ProgressText", bar->transform()), "0/0", 30, {}, kWhiteText);
    return view;
}

// What every face of a row shares: the icon, the title, the reward panels and the lock.
void FaceParts(BaseTaskView* face, bool premium) {
    Engine::Transform* f = face->transform();
    face->_taskIcon = Picture(Node("TaskIcon", f, {0, 0.5f}, {95, 0}, {130, 130}), {});
    face->_taskTitle = Label(Node("TaskTitle", f, {0, 0.5f}, {400, 45}, {440, 70}), {}, 36, {}, kLeft);
    GameObject* rewards = Node("Rewards", f, {0, 0.5f}, {400, -35}, {440, 70});
    auto* layout = rewards->AddComponent<Engine::HorizontalLayoutGroup>();
    // With child control and forced expansion off, each reward panel keeps its own width of 130.
    // Three panels need 3 * 130 + 2 * 12 = 414 of the 440 available, and a fourth would run past
    // the edge.
    layout->SetSpacing(12);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    face->_perent = rewards->transform();
    face->_dailyTaskPanelRewardView = Engine::Prefabs::Get(DailyTaskViewPrefabs::kRewardPanel);
    // Both star pictures go to normal and premium faces alike, because the choice between them
    // depends on owning the pass and not on the kind of row.
    face->starPassIcon = DailyTaskViewPrefabs::kStarPointIcon;
    face->starPassPremiumIcon = DailyTaskViewPrefabs::kPremiumStarPointIcon;
    // Normal faces leave lockObject unset, so code that uses it has to check it first. The lock
    // sits over the upper right corner of the task icon.
    if (premium) {
        GameObject* lock = Node("Lock", f, {0, 0.5f}, {150, 50}, {56, 56});
        Picture(lock, DailyTaskViewPrefabs::kLockIcon);
        face->lockObject = lock;
    }
}

// Faces of one row fill the same rectangle and would cover one another, so each starts hidden
// until the state that needs it is known. The caller adds the face's component to the returned
// object.
GameObject* Face(const std::string& name, Engine::Transform* row) {
    GameObject* face = Stretch(name, row);
    face->SetActive(false);
    return face;
}

// The constant exists for its initialiser, which adds the popup to the catalogue during static
// initialisation, before anyone asks for it. Each pair ties a text key to a member pointer:
// renaming the member fails to compile until the pointer is changed, but nothing checks that the
// key still agrees with it.
[[maybe_unused]] const bool kPopupCatalogued =
    UI::ViewCatalogue::Add(DailyTaskViewPrefabs::kDailyTaskPopup, &DailyTaskViewPrefabs::BuildDailyTaskPopup,
                           {{"recurringTaskView", &DailyTaskPopup::recurringTaskView},
                            {"_taskViewParent", &DailyTaskPopup::_taskViewParent},
                            {"_scrollRect", &DailyTaskPopup::_scrollRect},
                            {"_verticalLayout", &DailyTaskPopup::_verticalLayout},
                            {"_remainingTimerClock", &DailyTaskPopup::_remainingTimerClock},
                            {"startTransformForGiftboxAnimation", &DailyTaskPopup::startTransformForGiftboxAnimation},
                            {"_progressBarView", &DailyTaskPopup::_progressBarView},
                            {"passNotificationIcon", &DailyTaskPopup::passNotificationIcon},
                            {"taskNotificationIcon", &DailyTaskPopup::taskNotificationIcon},
                            {"toolTipObject", &DailyTaskPopup::toolTipObject},
                            {"toolTiprewardPerent", &DailyTaskPopup::toolTiprewardPerent},
                            {"closeGiftBox", &DailyTaskPopup::closeGiftBox},
                            {"openGiftBox", &DailyTaskPopup::openGiftBox}});

// Same scheme as for the popup. The fields named here are filled by BuildChefPassOffer.
[[maybe_unused]] const bool kOfferCatalogued =
    UI::ViewCatalogue::Add(DailyTaskViewPrefabs::kDailyTaskChefPassOffer, &DailyTaskViewPrefabs::BuildChefPassOffer,
                           {{"_chefPassPurchaseButton", &DailyTaskChefPassOffer::_chefPassPurchaseButton},
                            {"falsePriceText", &DailyTaskChefPassOffer::falsePriceText}});

}  // namespace

// Serves both the rows and the gift box tooltip, so a change of its size affects two layouts. It
// has no parent and stays inactive because it is a template to copy; "x0" is replaced when a
// reward is shown.
Engine::GameObject* DailyTaskViewPrefabs::BuildRewardPanel() {
    GameObject* root = Node("DailyTaskRewardPanel", nullptr, {0, 0.5f}, {0, 0}, {130, 64});
    auto* panel = root->AddComponent<DailyTaskPanelRewardView>();
    panel->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    panel->_rewardImage = Picture(Node("RewardIcon", root->transform(), {0, 0.5f}, {30, 0}, {56, 56}), {});
    panel->_rewardAmount =
        Label(Node("RewardAmount", root->transform(), {0, 0.5f}, {95, 0}, {70, 56}), "x0", 30, {}, kLeft);
    root->SetActive(false);
    return root;
}

// A bare picture with no sprite yet. The canvas group lets the whole object be faded through one
// alpha value.
Engine::GameObject* DailyTaskViewPrefabs::BuildOfferFlight() {
    GameObject* root = Node("OfferFlight", nullptr, {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(root, {});
    root->AddComponent<Engine::CanvasGroup>();
    root->SetActive(false);
    return root;
}

// Fills just one of _premiumRuningTask and _runningTaskView, depending on the flag, so users of a
// row must go by its type or check for null. The unclaimed and claimed faces exist on both kinds.
Engine::GameObject* DailyTaskViewPrefabs::BuildTaskRow(bool premium) {
    GameObject* root =
        Node(premium ? "DailyTaskPremiumRow" : "DailyTaskRow", nullptr, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
    // The background takes no presses itself; those belong to the buttons on the faces.
    Paint(root, premium ? kPremiumRowColour : kRowColour)->SetRaycastTarget(false);
    auto* row = root->AddComponent<TaskView>();
    row->dailyTaskType = premium ? DailyTaskType::PremiumTask : DailyTaskType::NormalTask;
    row->_cg = root->AddComponent<Engine::CanvasGroup>();
    row->_rectTransform = RectOf(root);
    Engine::Transform* r = root->transform();

    if (premium) {
        auto* running = Face("PremiumRunningTask", r)->AddComponent<PremiumRuningTask>();
        FaceParts(running, true);
        running->_progressBarView =
            ProgressBar("TaskProgress", running->transform(), {1, 0.5f}, {-130, 0}, 200, kBarHeight);
        // Over the progress while the premium pass is not owned.
        running->ActivateButton = LabelledButton("UnlockButton", running->transform(), {320, 0}, {200, 90}, kUnlockText,
                                                 row, &TaskView::OnActivateButtonClick, kUnlockColour);
        row->_premiumRuningTask = running;
    } else {
        auto* running = Face("RunningTask", r)->AddComponent<RunningTaskView>();
        FaceParts(running, false);
        running->_progressBarView =
            ProgressBar("TaskProgress", running->transform(), {1, 0.5f}, {-130, 0}, 200, kBarHeight);
        row->_runningTaskView = running;
    }

    auto* unclaimed = Face("UnClaimTask", r)->AddComponent<UnClaimTaskView>();
    FaceParts(unclaimed, premium);
    // The press goes to the face's ClaimPremiumTask on normal rows too, despite the name. The face
    // then raises one of its two events, so a row that has not bound them would not react to the
    // button.
    GameObject* claim = Node("ClaimButton", unclaimed->transform(), {1, 0.5f}, {-130, 0}, {200, 100});
    Paint(claim, kClaimColour);
    unclaimed->_button = Clickable(claim, unclaimed, &UnClaimTaskView::ClaimPremiumTask);
    Label(Stretch("Label", claim->transform()), kClaimText, 40, kClaimText, kWhiteText);

    auto* claimed = Face("ClaimedTask", r)->AddComponent<ClaimedTaskView>();
    FaceParts(claimed, premium);
    Picture(Node("Tick", claimed->transform(), {1, 0.5f}, {-190, 0}, {70, 70}), kTickIcon);
    Label(Node("ClaimedText", claimed->transform(), {1, 0.5f}, {-95, 0}, {130, 60}), kClaimedText, 30, kClaimedText);

    row->_unClaimTaskView = unclaimed;
    row->_claimedTaskView = claimed;
    // The flying rewards rise above the row, over its neighbours.
    row->_animationPerent = Node("Flights", r, {0.5f, 0.5f}, {0, 0}, {kRowWidth, kRowHeight})->transform();
    // Switched off last, once all the references are in place.
    root->SetActive(false);
    return root;
}

DailyTaskPopup* DailyTaskViewPrefabs::BuildDailyTaskPopup(Engine::Transform* parent) {
    // Must come first: the Get calls below, and FaceParts within BuildTaskRow, look templates up
    // by name.
    Register();
    GameObject* root = Stretch("DailyTaskPopup", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPopupPanelSize, "Daily Tasks");
    auto* popup = root->AddComponent<DailyTaskPopup>();
    Engine::Transform* p = panel->transform();
    CloseButton(panel, popup, &DailyTaskPopup::OnClickClose);
    popup->normalTaskTemplate = Engine::Prefabs::Get(kNormalTaskRow);
    popup->premiumTaskTemplate = Engine::Prefabs::Get(kPremiumTaskRow);

    // The day's countdown under the title.
    Label(Node("EndsIn", p, {0.5f, 1}, {-90, -150}, {200, 50}), kEndsInText, 32, kEndsInText);
    GameObject* clock = Node("DayCountdown", p, {0.5f, 1}, {90, -150}, {220, 50});
    // The countdown component and its text share one object, and the zeros stand until the timer
    // is started.
    auto* timer = clock->AddComponent<CoreGame::RemainingTimerClock>();
    timer->_timerText = Label(clock, "00:00:00", 34);
    popup->_remainingTimerClock = timer;

    // The star pass button with its dot, and the tab with the tasks' dot.
    GameObject* passButton = Node("StarPassButton", p, {0, 1}, {90, -90}, {120, 120});
    Paint(passButton, UI::Palette::kTitleBlue, kStarPassIcon);
    Clickable(passButton, popup, &DailyTaskPopup::OnStarPassButtonClick);
    popup->starPassButtonIcon = passButton->transform();
    popup->passNotificationIcon = Dot(passButton->transform(), kDotColour);
    GameObject* tab = Node("DailyTaskTab", p, {0, 1}, {230, -90}, {110, 110});
    Picture(tab, kTabIcon);
    popup->dailytaskdTabIcon = tab->transform();
    popup->taskNotificationIcon = Dot(tab->transform(), kDotColour);

    // The set's progress toward the grand reward, and its gift box with the tooltip.
    popup->_progressBarView = ProgressBar("SetProgress", p, {0.5f, 1}, {-80, -250}, kBarWidth, kBarHeight);
    GameObject* box = Node("GiftBox", p, {0.5f, 1}, {290, -250}, {120, 120});
    // A clear image gives the box an area that takes presses, while the visible pictures are its
    // children and can be swapped freely.
    Paint(box, UI::Palette::kClear);
    Clickable(box, popup, &DailyTaskPopup::OnGiftBoxClick);
    popup->startTransformForGiftboxAnimation = RectOf(box);
    popup->closeGiftBox = Node("ClosedGiftBox", box->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(popup->closeGiftBox.get(), kClosedGiftBox);
    popup->openGiftBox = Node("OpenGiftBox", box->transform(), {0.5f, 0.5f}, {0, 0}, {110, 110});
    Picture(popup->openGiftBox.get(), kOpenGiftBox);
    // Both gift boxes lie in the same place, so exactly one should be active. The popup starts
    // with the closed one.
    popup->openGiftBox->SetActive(false);
    GameObject* tip = Node("GrandRewardToolTip", p, {0.5f, 1}, {160, -355}, {440, 90});
    Paint(tip, UI::Palette::kCardWhite)->SetRaycastTarget(false);
    GameObject* tipRewards = Node("Rewards", tip->transform(), {0.5f, 0.5f}, {0, 0}, {420, 70});
    auto* tipLayout = tipRewards->AddComponent<Engine::HorizontalLayoutGroup>();
    // The tooltip's row is 420 wide, so three panels fit with 3 * 130 + 2 * 10 = 410.
    tipLayout->SetSpacing(10);
    tipLayout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    tipLayout->SetChildControlWidth(false);
    tipLayout->SetChildControlHeight(false);
    tipLayout->SetChildForceExpandWidth(false);
    tipLayout->SetChildForceExpandHeight(false);
    popup->toolTipObject = tip;
    popup->toolTiprewardPerent = tipRewards->transform();
    popup->toolTiprewardItemView = Engine::Prefabs::Get(kRewardPanel);
    // Hidden until the tooltip is asked for. The code that fills it adds copies of the reward
    // panel under toolTiprewardPerent.
    tip->SetActive(false);

    // The list of rows.
    const UI::PopupParts::RowList list =
        UI::PopupParts::ScrollingRowList("TaskList", p, {0.5f, 1}, {0, -kListTop - kListHeight * 0.5f},
                                         {kRowWidth + 40, kListHeight}, {.spacing = kRowSpacing});
    popup->_scrollRect = list.scroll;
    popup->_verticalLayout = list.layout;
    popup->_taskViewParent = list.content->transform();

    // The recurring task's own row, under the list.
    GameObject* recurring = BuildTaskRow(false);
    recurring->transform()->SetParent(p, false);
    RectOf(recurring)->SetAnchorMin({0.5f, 0});
    RectOf(recurring)->SetAnchorMax({0.5f, 0});
    RectOf(recurring)->SetAnchoredPosition({0, 60 + kRowHeight * 0.5f});
    recurring->SetName("RecurringTaskRow");
    auto* recurringRow = recurring->GetComponent<TaskView>();
    // Replaces the NormalTask type that BuildTaskRow(false) has set; without this the row would
    // pass for a normal one. It needs its popup set here because it belongs to the popup itself
    // and is no copy made for the list.
    recurringRow->dailyTaskType = DailyTaskType::ReccuringTask;
    recurringRow->popup = popup;
    popup->recurringTaskView = recurringRow;

    root->SetActive(false);
    return popup;
}

DailyTaskIcon* DailyTaskViewPrefabs::BuildIcon(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    // The holder carries the component and stays active, while only the face inside is switched.
    // Hiding the holder instead would also switch off the component that has to show the face
    // again.
    GameObject* holder = Node("DailyTaskIcon", parent, anchor, position, {150, 170});
    auto* icon = holder->AddComponent<DailyTaskIcon>();
    GameObject* face = Node("Face", holder->transform(), {0.5f, 0.5f}, {0, 15}, {130, 130});
    Paint(face, kIconColour);
    Clickable(face, icon, &DailyTaskIcon::OnButtonClick);
    Picture(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 14}, {90, 90}), kTabIcon);
    GameObject* caption = Node("Caption", face->transform(), {0.5f, 0}, {0, -20}, {184, 44});
    Paint(caption, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    Label(Stretch("Text", caption->transform()), kIconText, 26, kIconText, kWhiteText);
    icon->notificationIcon = Dot(face->transform(), kDotColour);
    icon->notificationIcon->SetActive(false);
    icon->_button = face;
    face->SetActive(false);
    return icon;
}

DailyTaskChefPassOffer* DailyTaskViewPrefabs::BuildChefPassOffer(Engine::Transform* parent) {
    // Needed before the flight template is fetched below.
    Register();
    GameObject* root = Stretch("DailyTaskChefPassOffer", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kOfferPanelSize, "Premium Tasks");
    auto* offer = root->AddComponent<DailyTaskChefPassOffer>();
    Engine::Transform* p = panel->transform();
    CloseButton(panel, offer, &DailyTaskChefPassOffer::OnCloseButtonClick);
    const std::string message = "Unlock the premium daily tasks:\nmore tasks, more stars every day.";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 230}, {760, 160}), message, 36, message);

    // What the pass brings: the pictures that fly up after the purchase.
    const char* pictures[] = {kPremiumIcon, kPremiumStarPointIcon, kTabIcon};
    // Places the pictures at x = -200, 0 and 200. With a width of 130 they stand 70 apart. The
    // bound repeats the array's length, so adding a picture means changing it and the starting
    // offset too.
    for (int i = 0; i < 3; ++i) {
        GameObject* picture = Node(std::string("Reward") + std::to_string(i), p, {0.5f, 0.5f},
                                   {-200.0f + 200.0f * static_cast<float>(i), 40}, {130, 130});
        Picture(picture, pictures[i]);
        picture->AddComponent<Engine::CanvasGroup>();
        offer->superPassAnimationObjct.emplace_back(picture);
    }
    offer->animationCopyTemplate = Engine::Prefabs::Get(kOfferFlight);

    // The reference price, struck through, above the store price.
    GameObject* reference = Node("ReferencePrice", p, {0.5f, 0.5f}, {0, -130}, {300, 60});
    // A placeholder price. The strike is a thin red child of the label's object, so it moves and
    // hides together with the price, but its width of 200 is fixed and does not follow the text.
    offer->falsePriceText = Label(reference, "$ 0.00", 36, {}, LabelLook{.colour = UI::Palette::kGrey});
    Paint(Node("Strike", reference->transform(), {0.5f, 0.5f}, {0, 0}, {200, 5}), UI::Palette::kRed)
        ->SetRaycastTarget(false);
    offer->_chefPassPurchaseButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", p, {0.5f, 0.5f}, {0, -260}, {360, 120}, kBuyColour, 40);
    root->SetActive(false);
    return offer;
}

// The registry has to keep these builders and run them later: the popup's and the offer's builders
// call Register themselves, and running them at once would never end. Registered views are built
// without a parent, so whoever creates one attaches it to a canvas.
void DailyTaskViewPrefabs::Register() {
    Engine::Prefabs::Register(kRewardPanel, [] { return BuildRewardPanel(); });
    Engine::Prefabs::Register(kOfferFlight, [] { return BuildOfferFlight(); });
    Engine::Prefabs::Register(kNormalTaskRow, [] { return BuildTaskRow(false); });
    Engine::Prefabs::Register(kPremiumTaskRow, [] { return BuildTaskRow(true); });
    Engine::Prefabs::Register(kDailyTaskPopup, [] { return BuildDailyTaskPopup(nullptr)->gameObject(); });
    Engine::Prefabs::Register(kDailyTaskChefPassOffer, [] { return BuildChefPassOffer(nullptr)->gameObject(); });
}

}  // namespace Orvyn::Feature::DailyTask
