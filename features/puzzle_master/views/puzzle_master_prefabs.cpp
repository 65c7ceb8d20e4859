/*
 * Builds the event's screens in code: the goals popup with its cards and arrows, the explanation
 * popup, and the button that stands on the map or the board. Each builder creates nodes under a
 * parent, adds the view component and stores the parts in that view's public fields, which the
 * view later fills and toggles. BuildUIRoot puts both popups under one root and links them, while
 * BuildButton works alone. The two catalogue entries are added during static initialisation, and
 * both name BuildUIRoot as their builder.
 */
#include "features/puzzle_master/views/puzzle_master_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "features/event_kit/views/event_info_popup.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::PuzzleMaster {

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

constexpr Vector2 kPanelSize{960, 1640};
constexpr Vector2 kCardSize{820, 250};
// A card is 250 high, so a step of 300 leaves a gap of 50, which the arrows fill. Centres fall at
// -400, -700, -1000 and -1300; the card at -1300 ends at -1425, and the action button's top edge
// is at -1505. Changing the step, the card height or the panel height means checking these
// together.
constexpr float kCardStep = 300;
// The first card's centre below the panel's top, under the timer and the description.
constexpr float kFirstCardY = -400;
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

// The English texts are under assets/localisation/puzzle_master/.
constexpr const char* kTitleTerm = "Merge master";
constexpr const char* kEndsInTerm = "Ends in";
constexpr const char* kClaimTerm = "Claim";
constexpr const char* kGoTerm = "Go!";
constexpr const char* kInfoTitleTerm = "How to play";
// BuildInfo takes the whole array, so a line added here appears without other changes. The strings
// are passed as terms, so a new wording is also a new term to translate.
constexpr const char* kInfoLines[] = {"Merge items on the board to fill the goals of the day.",
                                      "Every goal reached gives its rewards: claim them here.",
                                      "The rocket booster counts every merge more than once.",
                                      "New goals come every day at midnight."};

GameObject* PopupRoot(const std::string& name, Engine::Transform* parent) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The search starts at the parent because the root already has a canvas of its own by now.
    // Inactive objects are included, so a hidden parent still counts.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // One below the enclosing canvas: 10 gives 9, and no enclosing canvas gives -1.
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) - 1);
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// The text shows dashes until the owning view gives the clock an end time.
CoreGame::RemainingTimerClock* Countdown(GameObject* holder, int textSize, const LabelLook& look) {
    auto* clock = holder->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", holder->transform()), "--", textSize, {}, look);
    return clock;
}

PuzzleMasterRewardView* BuildSlot(Engine::Transform* parent, int index) {
    // Centres are at 70, 200 and 330, so slots 120 wide stand 10 apart and the third ends at 390
    // of the container's 420.
    GameObject* root = Node("Reward" + std::to_string(index), parent, {0, 0.5f}, {70.0f + 130.0f * index, 0}, {120, 150});
    auto* slot = root->AddComponent<PuzzleMasterRewardView>();
    Engine::Transform* r = root->transform();
    GameObject* shine = Node("Shine", r, {1, 1}, {-14, -14}, {40, 40});
    Picture(shine, PuzzleMasterPrefabs::kSparkleSprite);
    shine->SetActive(false);
    slot->_claimablePS = shine;
    // No sprite yet: the picture depends on the reward the slot is given.
    slot->_rewardImage = Picture(Node("Image", r, {0.5f, 0.5f}, {0, 15}, {90, 90}), {});
    slot->_rewardText = Label(Node("Amount", r, {0.5f, 0}, {0, 18}, {120, 36}), "x0", 28);
    // Lies on the same spot as the amount, so the two would overlap if both had text. The
    // multiplier and the energy cap text share the top right corner in the same way.
    slot->_rewardDurationText = Label(Node("Duration", r, {0.5f, 0}, {0, 18}, {130, 36}), "", 22);
    slot->_rewardMultiplierText = Label(Node("Multiplier", r, {1, 1}, {-22, -18}, {50, 36}), "x2", 26);
    slot->_energyCapPlusText = Label(Node("EnergyCapPlus", r, {1, 1}, {-26, -18}, {70, 36}), "+100%", 22);
    GameObject* info = Node("InfoButton", r, {0, 1}, {16, -16}, {36, 36});
    Paint(info, UI::Palette::kTitleBlue);
    Label(Stretch("I", info->transform()), "i", 26, {}, kWhiteText);
    Clickable(info, slot, &PuzzleMasterRewardView::OnInfoButtonClick);
    info->SetActive(false);
    slot->_infoButton = info;
    // Centred 50 above the slot's top edge and 90 high, so it floats from 5 to 95 above the slot
    // and leaves the picture visible.
    GameObject* tip = Node("RewardInfoPanel", r, {0.5f, 1}, {0, 50}, {300, 90});
    Paint(tip, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    slot->_rewardInfoText = Label(Stretch("Text", tip->transform()), "", 22, {}, kWhiteText);
    tip->SetActive(false);
    slot->_rewardInfoPanel = tip;
    root->SetActive(false);
    return slot;
}

// A full-card background for one look. It starts hidden and lets presses through, so the card
// decides which one shows and none of them blocks a button.
GameObject* Group(const std::string& name, Engine::Transform* card, Engine::Color colour) {
    GameObject* group = Stretch(name, card);
    Paint(group, colour)->SetRaycastTarget(false);
    group->SetActive(false);
    return group;
}

PuzzleMasterGoalView* BuildCard(Engine::Transform* panel, int index) {
    GameObject* root = Node("Goal" + std::to_string(index), panel, {0.5f, 1}, {0, kFirstCardY - kCardStep * index}, kCardSize);
    auto* card = root->AddComponent<PuzzleMasterGoalView>();
    Engine::Transform* r = root->transform();
    // The four backgrounds come before the rest of the card, because later siblings draw over
    // earlier ones.
    card->_upcomingStateGroup = Group("Upcoming", r, UI::Palette::kBackGrey);
    card->_activeStateGroup = Group("Active", r, UI::Palette::kCardWhite);
    card->_claimableStateGroup = Group("Claimable", r, UI::Palette::kCloudOrange);
    card->_claimedStateGroup = Group("Claimed", r, UI::Palette::kFillGreen);
    // The player counts from 1 while indices start at 0, so card 0 reads 1.
    Label(Node("Number", r, {0, 1}, {50, -40}, {70, 60}), std::to_string(index + 1), 44);
    card->_goalText = Label(Node("GoalText", r, {1, 1}, {-140, -40}, {240, 56}), "0/0", 38);
    GameObject* bar = Node("ProgressBar", r, {1, 0.5f}, {-140, 0}, {240, 36});
    card->_progressFillBar =
        UI::PopupParts::FillBar(bar, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    card->_progressBarGO = bar;
    // Spans 40 to 460 from the left of an 820 wide card; the column with the text, bar and button
    // starts at 560.
    GameObject* rewards = Node("Rewards", r, {0, 0.5f}, {250, -10}, {420, 160});
    card->_rewardsContainer = rewards;
    for (int k = 0; k < PuzzleMasterPrefabs::kSlotsPerCard; ++k)
        card->_rewardItemViewList.emplace_back(BuildSlot(rewards->transform(), k));
    // Centred on the same point as the rewards, since it stands in for them while they are not
    // revealed.
    GameObject* gift = Node("CloseGiftBox", r, {0, 0.5f}, {250, -10}, {140, 140});
    Picture(gift, PuzzleMasterPrefabs::kGiftSprite);
    gift->SetActive(false);
    card->_closeGiftBoxGO = gift;
    // The claim button and the tick below share the lower right of the card, as they belong to
    // different looks.
    GameObject* claim = Node("ClaimButton", r, {1, 0}, {-140, 50}, {240, 76});
    Paint(claim, UI::Palette::kPlayGreen);
    card->_claimableButton = Clickable(claim, card, &PuzzleMasterGoalView::OnClaimButtonClick);
    Label(Stretch("Label", claim->transform()), kClaimTerm, 36, kClaimTerm, kWhiteText);
    claim->SetActive(false);
    card->_claimButton = claim;
    card->_rightImage = Picture(Node("Tick", r, {1, 0}, {-140, 60}, {80, 80}), PuzzleMasterPrefabs::kTickSprite);
    return card;
}

GameObject* BuildArrows(Engine::Transform* panel, int index) {
    // Half a step below the card's centre: arrow 0 is at -550, exactly between card 0's bottom at
    // -525 and card 1's top at -575.
    GameObject* holder = Node("Arrow" + std::to_string(index), panel, {0, 1},
                              {70, kFirstCardY - kCardStep * index - kCardStep / 2}, {60, 50});
    const Engine::Color looks[] = {UI::Palette::kCloudOrange, UI::Palette::kGrey, UI::Palette::kFillGreen};
    // The order is a contract with UpdateArrows, which picks a child by index: 0 into the current
    // goal, 1 ahead, 2 passed. Reordering the names or colours here changes what the arrows tell
    // the player.
    const char* names[] = {"IntoCurrent", "Ahead", "Passed"};
    for (int c = 0; c < 3; ++c) {
        GameObject* child = Stretch(names[c], holder->transform());
        Paint(child, looks[c], PuzzleMasterPrefabs::kArrowSprite)->SetRaycastTarget(false);
        // Ahead is the look until the first UpdateArrows.
        child->SetActive(c == 1);
    }
    return holder;
}

PuzzleMasterInfoView* BuildInfo(Engine::Transform* parent) {
    auto* info = MetaGame::EventKit::EventInfoPopup::Build(
        parent, {.name = "PuzzleMasterInfoView",
                 .titleTerm = kInfoTitleTerm,
                 .lineTerms = {std::begin(kInfoLines), std::end(kInfoLines)},
                 .picture = PuzzleMasterPrefabs::kIconSprite});
    // The kit's popup with the marker that keeps the experience tutorial waiting.
    GameObject* root = info->gameObject();
    return root->AddComponent<PuzzleMasterInfoView>();
}

PuzzleMasterMainView* BuildPopup(Engine::Transform* parent) {
    GameObject* root = PopupRoot("PuzzleMasterMainView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kPanelSize, kTitleTerm);
    auto* view = root->AddComponent<PuzzleMasterMainView>();
    Engine::Transform* p = panel->transform();
    // TutorialTarget searches under this transform, so the info button has to stay inside the
    // panel.
    view->_panelTransform = p;

    GameObject* timer = Node("TimeLeft", p, {0.5f, 1}, {0, -160}, {480, 60});
    // Caption and clock are aligned towards each other: the caption ends at the row's middle and
    // the clock starts 10 to its right, so they read as one phrase.
    Label(Node("Caption", timer->transform(), {0.5f, 0.5f}, {-120, 0}, {240, 60}), kEndsInTerm, 36, kEndsInTerm,
          {.alignment = Engine::TextAnchor::MiddleRight});
    view->_timerText = Countdown(Node("Clock", timer->transform(), {0.5f, 0.5f}, {125, 0}, {230, 60}), 36,
                                 {.alignment = Engine::TextAnchor::MiddleLeft});
    // Starts empty and without a term, because UpdateDescriptionText writes text that is already
    // translated.
    view->_descriptionText = Label(Node("Description", p, {0.5f, 1}, {0, -230}, {860, 56}), "", 32);

    GameObject* booster = Node("Booster", p, {0, 1}, {110, -170}, {170, 80});
    Paint(booster, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    Picture(Node("Icon", booster->transform(), {0, 0.5f}, {35, 0}, {60, 60}), PuzzleMasterPrefabs::kBoosterSprite);
    view->_boosterMultiplierText = Label(Node("Multiplier", booster->transform(), {1, 1}, {-45, -20}, {80, 36}), "x2", 28,
                                         {}, kWhiteText);
    view->_boosterRemainingTimeText =
        Countdown(Node("Time", booster->transform(), {1, 0}, {-45, 20}, {100, 32}), 22, kWhiteText);
    booster->SetActive(false);
    // The field holds the whole badge, not just its picture, so switching it also hides the
    // multiplier and the remaining time.
    view->_2xBoosterIcon = booster;

    for (int i = 0; i < PuzzleMasterPrefabs::kCardCount; ++i) view->_goalViewList.emplace_back(BuildCard(p, i));
    // One arrow fewer than cards, as none follows the last card: 4 cards get arrows 0 to 2.
    for (int i = 0; i + 1 < PuzzleMasterPrefabs::kCardCount; ++i) view->_arrowParentList.emplace_back(BuildArrows(p, i));

    GameObject* go = Node("ActionButton", p, {0.5f, 0}, {0, 80}, {420, 110});
    Paint(go, UI::Palette::kPlayGreen);
    Clickable(go, view, &PuzzleMasterMainView::OnActionButtonClick);
    Label(Stretch("Label", go->transform()), kGoTerm, 50, kGoTerm, kWhiteText);

    // TutorialTarget finds this node by its name; renaming it here alone would leave the tutorial
    // without a target.
    GameObject* info = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(info, UI::Palette::kTitleBlue);
    Picture(Node("Icon", info->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}), PuzzleMasterPrefabs::kInfoSprite);
    Clickable(info, view, &PuzzleMasterMainView::OnInfoButtonClick);
    UI::PopupParts::CloseButton(panel, view, &PuzzleMasterMainView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    // IsShowing reads this flag, so a freshly built popup counts as closed.
    root->SetActive(false);
    return view;
}

// The constant exists for its initialiser, which registers the popup before it is asked for by
// name. The list ties field names to members; the names are plain strings, so the compiler does
// not catch a misspelt one.
[[maybe_unused]] const bool kPopupCatalogued = UI::ViewCatalogue::Add(
    PuzzleMasterPrefabs::kPopup, &UI::ViewCatalogue::InGroup<PuzzleMasterMainView, &PuzzleMasterPrefabs::BuildUIRoot>,
    {{"_timerText", &PuzzleMasterMainView::_timerText},
     {"_descriptionText", &PuzzleMasterMainView::_descriptionText},
     {"_panelTransform", &PuzzleMasterMainView::_panelTransform},
     {"_2xBoosterIcon", &PuzzleMasterMainView::_2xBoosterIcon},
     {"_boosterMultiplierText", &PuzzleMasterMainView::_boosterMultiplierText},
     {"_boosterRemainingTimeText", &PuzzleMasterMainView::_boosterRemainingTimeText},
     {"_goalViewList", &PuzzleMasterMainView::_goalViewList},
     {"_arrowParentList", &PuzzleMasterMainView::_arrowParentList},
     {"_infoView", &PuzzleMasterMainView::_infoView}});
// Registered with no fields to bind, and with the same builder as the goals popup, so that both
// come from one root.
[[maybe_unused]] const bool kInfoCatalogued = UI::ViewCatalogue::Add(
    PuzzleMasterPrefabs::kInfoPopup,
    &UI::ViewCatalogue::InGroup<MetaGame::EventKit::EventInfoPopup, &PuzzleMasterPrefabs::BuildUIRoot>, {});

}  // namespace

// The types found under the root BuildUIRoot makes. The last two sit on the same object: the kit's
// popup and the marker added to it. A view added to the root belongs in this list too.
std::vector<const std::type_info*> PuzzleMasterPrefabs::UIRootViews() {
    return {&typeid(PuzzleMasterMainView), &typeid(PuzzleMasterInfoView), &typeid(MetaGame::EventKit::EventInfoPopup)};
}

GameObject* PuzzleMasterPrefabs::BuildUIRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("PuzzleMasterUIRoot", parent);
    PuzzleMasterMainView* popup = BuildPopup(root->transform());
    // Built after the popup's root, so it draws over it.
    PuzzleMasterInfoView* info = BuildInfo(root->transform());
    // The field takes a BaseView, which the marker is not, so the kit's popup is fetched from the
    // object they share.
    popup->_infoView = info->gameObject()->GetComponent<MetaGame::EventKit::EventInfoPopup>();
    return root;
}

// One builder for both places: onBoard chooses the name and the offset, and is kept on the button
// for its own use. Everything else is the same on the map and the board.
PuzzleMasterButton* PuzzleMasterPrefabs::BuildButton(Engine::Transform* parent, bool onBoard) {
    GameObject* root = Node(onBoard ? "PuzzleMasterCoreButton" : "PuzzleMasterMetaButton", parent, {1, 1},
                            onBoard ? kBoardButtonOffset : kMapButtonOffset, kButtonSize);
    Paint(root, UI::PopupParts::kButtonColour);
    auto* button = root->AddComponent<PuzzleMasterButton>();
    button->onBoard = onBoard;
    Clickable(root, button, &PuzzleMasterButton::OnButtonClick);
    Engine::Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 1}, {0, -50}, {90, 90}), kIconSprite);
    GameObject* bar = Node("ProgressBar", r, {0.5f, 0}, {0, 58}, {136, 34});
    // The bar lets presses through, as do the timer and the booster badge, so a tap on them still
    // reaches the button underneath.
    button->_progressFillBar =
        UI::PopupParts::FillBar(bar, {.back = UI::Palette::kTrackNavy, .fill = UI::Palette::kFillGreen, .backTakesPresses = false});
    button->_currentGoalProgressText = Label(Stretch("Progress", bar->transform()), "0/0", 24, {}, kWhiteText);
    GameObject* timer = Node("TimeLeft", r, {0.5f, 0}, {0, 18}, {160, 36});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    button->_remainingTimerClock = Countdown(timer, 24, kWhiteText);
    button->_timerGraphics = timer;
    // Covers the timer's spot and is built after it, so it draws on top when shown. It has its own
    // click handler, which separates claiming from pressing the rest of the button.
    GameObject* claim = Node("ClaimBadge", r, {0.5f, 0}, {0, 18}, {140, 40});
    Paint(claim, UI::Palette::kPlayGreen);
    Clickable(claim, button, &PuzzleMasterButton::OnClaimButtonClick);
    Label(Stretch("Label", claim->transform()), kClaimTerm, 26, kClaimTerm, kWhiteText);
    claim->SetActive(false);
    button->_claimButton = claim;
    GameObject* booster = Node("Booster", r, {1, 1}, {-10, -14}, {64, 44});
    Paint(booster, UI::Palette::kCloseRed)->SetRaycastTarget(false);
    button->_2xBoosterCountText = Label(Stretch("Count", booster->transform()), "x2", 26, {}, kWhiteText);
    booster->SetActive(false);
    button->_2xBoosterIcon = booster;
    // Hidden until its view or owner decides that the event should be offered.
    root->SetActive(false);
    return button;
}

}  // namespace Orvyn::Feature::PuzzleMaster
