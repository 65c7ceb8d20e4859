/*
 * Builds the leaderboard's interface in code, as trees of nodes whose components get their
 * references on the spot. BuildUIRoot makes the three small popups, the info popup, the main
 * screen and the rank view, each switched off and on a sorting canvas of its own. BuildBar,
 * BuildButton and BuildFeedback make the pieces that sit in the list, on other screens and on
 * order cards. Each catalogue entry builds the whole root and picks one view from it by object
 * name, so a view must be built under the name it is looked up by.
 */
#include "features/leaderboard/views/leaderboard_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/leaderboard/views/leaderboard_event_popup.h"
#include "features/leaderboard/views/leaderboard_feedback.h"
#include "features/leaderboard/views/leaderboard_meta_icon.h"
#include "features/leaderboard/views/leaderboard_rank_view.h"
#include "features/leaderboard/views/leaderboard_reward_tool_tip_ui.h"
#include "features/leaderboard/views/leaderboard_view.h"
#include "features/leaderboard/views/player_bar.h"
#include "ui/effects/scale_with_curve.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::NewLeaderBoard {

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
using UI::RectOf;

const LabelLook kWhite{.colour = UI::Palette::kWhite};
const LabelLook kLeft{.alignment = Engine::TextAnchor::MiddleLeft};

// The English texts are under assets/localisation/leaderboard/.
constexpr const char* kTitleTerm = "Leaderboard";
// From here to kInfoTerm, each string goes to Label twice, as the text and as the term, so
// changing one changes both. The button terms also name their nodes, as in "JoinButton".
constexpr const char* kEndsInTerm = "Ends in";
constexpr const char* kStartsInTerm = "Starts in";
constexpr const char* kJoinTerm = "Join";
constexpr const char* kOkayTerm = "Okay";
constexpr const char* kTapToClaimTerm = "Tap to claim";
constexpr const char* kAnnouncementTerm = "A leaderboard is coming! Serve orders to climb the ranks.";
constexpr const char* kJoinTextTerm = "Serve orders to score a point each. Reach the top ranks to win rewards!";
constexpr const char* kEndTerm = "The leaderboard has ended. See you at the next one!";
constexpr const char* kInfoTerm = "Every order you serve scores a point. The higher your rank at the end, the bigger the reward.";
constexpr const char* kButtonSprite = "leaderboard/button";
constexpr const char* kTrophySprite = "leaderboard/trophy";
// Ordered by rank, with index 0 for the first place. BuildRankView loops over exactly these three,
// and BuildBar starts each bar with the first.
const char* const kMedalSprites[3] = {"leaderboard/medal_1", "leaderboard/medal_2", "leaderboard/medal_3"};

// Makes the full-size root of a view with its own canvas, sorted relative to the canvas around it.
// With an enclosing order of 10, the screen (0) sorts at 10, the small popups (1) at 11, the info
// popup (2) at 12 and the rank view (3) at 13. A new view needs its step chosen against these.
GameObject* PopupRoot(const std::string& name, Engine::Transform* parent, int above = 0) {
    GameObject* root = Stretch(name, parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // The search starts at the parent, so it cannot find the canvas just added to the root. With
    // no parent or no enclosing canvas, the order counts from 0.
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + above);
    root->AddComponent<Engine::GraphicRaycaster>();
    return root;
}

// Puts the clock on the holder and its text in a child that fills it. The dashes stand there until
// the clock writes its own text.
CoreGame::RemainingTimerClock* Countdown(GameObject* holder, int size, const LabelLook& look = {}) {
    auto* clock = holder->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", holder->transform()), "--", size, {}, look);
    return clock;
}

// A caption and a clock side by side. In the 520 wide row the caption spans -240 to 0 and the
// clock 5 to 255; the caption is aligned right and the clock left, so the two texts meet near the
// middle whatever their lengths.
CoreGame::RemainingTimerClock* TimeLeft(Engine::Transform* parent, Vector2 anchor, Vector2 position, const char* term) {
    GameObject* row = Node("TimeLeft", parent, anchor, position, {520, 60});
    Label(Node("Caption", row->transform(), {0.5f, 0.5f}, {-120, 0}, {240, 60}), term, 36, term,
          {.alignment = Engine::TextAnchor::MiddleRight});
    return Countdown(Node("Clock", row->transform(), {0.5f, 0.5f}, {130, 0}, {250, 60}), 36, kLeft);
}

// The common build of the announcement, join and end popups, which differ in kind, texts and
// countdown. Both buttons call methods of the view, and kind decides there what the main button
// does.
LeaderBoardEventPopup* SmallPopup(Engine::Transform* parent, const char* name, LeaderBoardEventPopup::Kind kind,
                                  const char* text, const char* buttonTerm, const char* countdownTerm) {
    GameObject* root = PopupRoot(name, parent, 1);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 820}, kTitleTerm);
    auto* view = root->AddComponent<LeaderBoardEventPopup>();
    view->kind = kind;
    Engine::Transform* p = panel->transform();
    Picture(Node("Trophy", p, {0.5f, 1}, {0, -240}, {180, 180}), kTrophySprite);
    Label(Node("Description", p, {0.5f, 0.5f}, {0, -20}, {760, 200}), text, 38, text);
    // A null countdownTerm leaves the clock reference empty. ShowView checks for that, and it sets
    // the clock for the announcement only.
    if (countdownTerm) view->_remainingTimerClock = TimeLeft(p, {0.5f, 0}, {0, 260}, countdownTerm);
    GameObject* button = Node(std::string(buttonTerm) + "Button", p, {0.5f, 0}, {0, 120}, {420, 130});
    Paint(button, UI::Palette::kPlayGreen);
    Clickable(button, view, &LeaderBoardEventPopup::OnButtonClick);
    Label(Stretch("Label", button->transform()), buttonTerm, 48, buttonTerm, kWhite);
    // Built for all three kinds; ShowView then switches it on for the join and off for the other
    // two.
    view->_CloseButtonGO = UI::PopupParts::CloseButton(panel, view, &LeaderBoardEventPopup::HideView, UI::Palette::kCloseRed, kWhite)
                               ->gameObject();
    root->SetActive(false);
    return view;
}

// One reward slot of the rank view, with an empty amount and switched off until it is needed. The
// icon takes no raycasts, so it does not catch the tap meant for the rank view's root behind it.
UI::RewardItemView* RewardTile(Engine::Transform* parent, const std::string& name) {
    GameObject* tile = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {180, 220});
    auto* view = tile->AddComponent<UI::RewardItemView>();
    view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -80}, {140, 140}), UI::Palette::kWhite);
    view->_rewardImage->SetRaycastTarget(false);
    view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 26}, {200, 48}), "", 36, {}, kWhite);
    tile->SetActive(false);
    return view;
}

// The full-screen view of the final rank and its rewards. Medals and reward slots are made ahead
// and switched off, so showing a result means choosing among them and not building new ones.
LeaderBoardRankView* BuildRankView(Engine::Transform* parent) {
    GameObject* root = PopupRoot(LeaderboardPrefabs::kRankName, parent, 3);
    Paint(root, UI::Palette::kNightBlue);
    auto* view = root->AddComponent<LeaderBoardRankView>();
    view->_canvas = root->GetComponent<Engine::Canvas>();
    Engine::Transform* r = root->transform();
    // All three medals stand on the same spot, so only one should be active at a time. They enter
    // _rankList in rank order: index 0 is the first place.
    for (int rank = 0; rank < 3; ++rank) {
        GameObject* medal = Node("Rank" + std::to_string(rank + 1), r, {0.5f, 0.5f}, {0, 430}, {260, 260});
        Picture(medal, kMedalSprites[rank]);
        medal->SetActive(false);
        view->_rankList.emplace_back(medal);
    }
    GameObject* rewards = Node("Rewards", r, {0.5f, 0.5f}, {0, 60}, {1000, 480});
    for (int i = 0; i < 6; ++i) view->_rewardItemViews.emplace_back(RewardTile(rewards->transform(), "Reward" + std::to_string(i + 1)));
    Label(Node("TapToClaim", r, {0.5f, 0.5f}, {0, -400}, {700, 90}), kTapToClaimTerm, 52, kTapToClaimTerm, kWhite);
    // The root itself is the button, so a tap on the background anywhere claims; the painted
    // colour above gives it a graphic to be hit.
    Clickable(root, view, &LeaderBoardRankView::OnTapToClaim);
    root->SetActive(false);
    return view;
}

// The gift boxes' tooltip, over the list: up to six reward views in two rows, hidden.
LeaderBoardRewardToolTipUI* BuildToolTip(Engine::Transform* parent, Engine::RectTransform* area) {
    GameObject* root = Node("RewardToolTip", parent, {0.5f, 0.5f}, {0, 0}, {640, 200});
    auto* tip = root->AddComponent<LeaderBoardRewardToolTipUI>();
    // It stays until the next touch, popping out of its box and back.
    tip->_autoHideDelay = 0;
    auto* pop = root->AddComponent<UI::ScaleWithCurve>();
    pop->time = 0.2f;
    // One curve for all three axes keeps the proportions: the tooltip grows from a fifth of its
    // size, overshoots to 1.06 and settles at 1.
    for (Engine::AnimationCurve* curve : {&pop->scaleCurveX, &pop->scaleCurveY, &pop->scaleCurveZ})
        *curve = Engine::AnimationCurve{{0, 0.2f}, {0.7f, 1.06f}, {1, 1}};
    tip->_scaleWithCurve = pop;
    tip->area = area;
    tip->background = Paint(Node("Back", root->transform(), {0.5f, 0.5f}, {0, 0}, {640, 200}), UI::Palette::kToastNavy);
    tip->background->SetRaycastTarget(false);
    // The pool's object is off, so tiles parented to it stay hidden whatever their own state. The
    // tiles start here, not in the rows, and have to be moved into a row to be seen.
    tip->rewardPool = Node("Pool", root->transform(), {0.5f, 0.5f}, {0, 0}, {10, 10})->transform();
    tip->rewardPool->gameObject()->SetActive(false);
    tip->rowOne = Node("RowOne", root->transform(), {0.5f, 0.5f}, {0, 0}, {600, LeaderBoardRewardToolTipUI::kTileHeight})->transform();
    tip->rowTwo = Node("RowTwo", root->transform(), {0.5f, 0.5f}, {0, 0}, {600, LeaderBoardRewardToolTipUI::kTileHeight})->transform();
    for (int i = 0; i < 6; ++i) {
        GameObject* tile = Node("Reward" + std::to_string(i + 1), tip->rewardPool.get(), {0.5f, 0.5f}, {0, 0},
                                {LeaderBoardRewardToolTipUI::kTileWidth, LeaderBoardRewardToolTipUI::kTileHeight});
        auto* view = tile->AddComponent<UI::RewardItemView>();
        view->_rewardImage = Paint(Node("Icon", tile->transform(), {0.5f, 1}, {0, -56}, {100, 100}), UI::Palette::kWhite);
        view->_rewardImage->SetRaycastTarget(false);
        view->_rewardText = Label(Node("Amount", tile->transform(), {0.5f, 0}, {0, 24}, {150, 44}), "", 32, {}, kWhite);
        // Off in its own right too: a tile moved to a row must also be activated.
        tile->SetActive(false);
        tip->_rewardItemViews.emplace_back(view);
    }
    root->SetActive(false);
    return tip;
}

// Builds the main screen: the frame, the countdown, the info and close buttons, the scrolling
// list, the tooltip and the tap blocker. Order matters, because later siblings are drawn over
// earlier ones. The info view is made by the caller and only linked here.
LeaderBoardView* BuildScreen(Engine::Transform* parent, UI::BaseView* info) {
    GameObject* root = PopupRoot(LeaderboardPrefabs::kScreenName, parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 1640}, kTitleTerm);
    auto* view = root->AddComponent<LeaderBoardView>();
    Engine::Transform* p = panel->transform();
    view->remainingTimerClock = TimeLeft(p, {0.5f, 1}, {0, -150}, kEndsInTerm);
    GameObject* infoButton = Node("InfoButton", p, {0, 1}, {60, -60}, {90, 90});
    Paint(infoButton, UI::Palette::kInfoBlue);
    Label(Stretch("Label", infoButton->transform()), "i", 56, {}, kWhite);
    Clickable(infoButton, view, &LeaderBoardView::OnInfoButtonClick);
    view->infoButton = infoButton->transform();
    UI::PopupParts::CloseButton(panel, view, &LeaderBoardView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhite);
    // The viewport, placed by its centre: its top edge stands under the countdown. The content
    // hangs from the viewport's top edge and scrolls up inside it.
    GameObject* port = Node("Viewport", p, {0.5f, 1}, {0, -910}, {940, 1400});
    // The mask clips the bars at the viewport's edges. The viewport's top lies at -910 + 700 =
    // -210, which is 30 below the countdown's row, whose lower edge is at -180.
    port->AddComponent<Engine::RectMask2D>();
    // Invisible, but a graphic all the same, so that drags starting between the bars can reach the
    // scroll rect.
    Paint(port, UI::Palette::kClear);
    GameObject* list = Node("Container", port->transform(), {0.5f, 1}, {0, 0}, {940, 1400});
    // The pivot moves to the top edge before the position is set, so that position 0 puts the
    // list's top on the viewport's top and a taller list grows downwards.
    RectOf(list)->SetPivot({0.5f, 1});
    RectOf(list)->SetAnchoredPosition({0, 0});
    auto* scroll = port->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(list));
    scroll->SetViewport(RectOf(port));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    view->viewPort = RectOf(port);
    view->scrollRect = scroll;
    view->container = list->transform();
    // Over the viewport's bars and fixed copies, within the viewport.
    LeaderBoardRewardToolTipUI* tip = BuildToolTip(p, RectOf(port));
    view->rewardToolTip = tip;
    // Bars made later get the same tooltip as the fixed copies below. The lambda holds a plain
    // pointer, so it must not be called after the tooltip is destroyed.
    view->barTemplate = [tip](Engine::Transform* container) { return LeaderboardPrefabs::BuildBar(container, tip); };
    // A gap one bar step high, kept switched off inside the list and handed to the view as
    // spaceObject.
    GameObject* space = Node("Space", list->transform(), {0.5f, 1}, {0, 0}, {940, LeaderBoardView::kBarStep});
    space->SetActive(false);
    view->spaceObject = space;
    // The fixed copies of the player's bar over the list, at the viewport's top and bottom edges.
    const float half = LeaderBoardView::kBarHeight / 2;
    // Centres for the two copies: half a bar below the top edge and half a bar above the bottom
    // edge of the 1400 high viewport. Being children of the viewport and not of the list, they
    // stay put while the list scrolls. The later tests against -700, the middle, tell top from
    // bottom, so a new viewport height must change 1400 and -700 together.
    for (const float y : {-half, -1400.0f + half}) {
        PlayerBar* copy = LeaderboardPrefabs::BuildBar(port->transform(), tip);
        RectOf(copy->gameObject())->SetAnchoredPosition({0, y});
        copy->gameObject()->SetName(y > -700 ? "TopPlayerBar" : "BottomPlayerBar");
        copy->gameObject()->SetActive(false);
        (y > -700 ? view->topPlayerBar : view->bottomPlayerBar) = copy;
    }
    view->infoView = info;
    // Made last, so that it lies over the whole panel. While active, its clear graphic catches the
    // taps meant for what is beneath; it starts inactive.
    GameObject* blocker = Stretch("TapBlocker", root->transform());
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    view->tapBlocker = blocker;
    root->SetActive(false);
    return view;
}

// A plain base view with one text and a close button; it needs no class of its own. Its sorting
// step of 2 keeps it above the screen, although it is built first in the same slot.
UI::BaseView* BuildInfo(Engine::Transform* parent) {
    GameObject* root = PopupRoot(LeaderboardPrefabs::kInfoName, parent, 2);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 700}, kTitleTerm);
    auto* view = root->AddComponent<UI::BaseView>();
    Label(Node("Description", panel->transform(), {0.5f, 0.5f}, {0, 0}, {760, 300}), kInfoTerm, 38, kInfoTerm);
    UI::PopupParts::CloseButton(panel, view, &UI::BaseView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhite);
    root->SetActive(false);
    return view;
}

// One view of the group, by its object's name (the three small popups share a class).
template <class TView>
TView* Named(GameObject* root, const char* name) {
    // A missing root or an unmatched name gives null.
    if (!root) return nullptr;
    // The true argument includes inactive objects, which is essential here, as every view leaves
    // its builder switched off.
    for (TView* view : root->GetComponentsInChildren<TView>(true))
        if (view->gameObject()->name() == name) return view;
    return nullptr;
}

using Catalogue = UI::ViewCatalogue;

// These constants exist for their initialisers: each registers its view when the program's static
// objects are initialised, and nothing reads the bool. The names in braces pair a field's name
// with its member pointer, so renaming a field means changing both.
[[maybe_unused]] const bool kScreenCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kScreenName,
    [](Engine::Transform* parent) { return Named<LeaderBoardView>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kScreenName); },
    {{"container", &LeaderBoardView::container}, {"remainingTimerClock", &LeaderBoardView::remainingTimerClock}},
    Catalogue::BackKey::Ignored);
[[maybe_unused]] const bool kJoinCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kJoinName,
    [](Engine::Transform* parent) {
        return Named<LeaderBoardEventPopup>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kJoinName);
    },
    {{"_CloseButtonGO", &LeaderBoardEventPopup::_CloseButtonGO}}, Catalogue::BackKey::Ignored);
// Lists the clock where the join and end entries list the close button: the announcement is the
// only small popup built with a countdown.
[[maybe_unused]] const bool kAnnouncementCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kAnnouncementName,
    [](Engine::Transform* parent) {
        return Named<LeaderBoardEventPopup>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kAnnouncementName);
    },
    {{"_remainingTimerClock", &LeaderBoardEventPopup::_remainingTimerClock}}, Catalogue::BackKey::Ignored);
[[maybe_unused]] const bool kEndCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kEndName,
    [](Engine::Transform* parent) {
        return Named<LeaderBoardEventPopup>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kEndName);
    },
    {{"_CloseButtonGO", &LeaderBoardEventPopup::_CloseButtonGO}}, Catalogue::BackKey::Ignored);
// The one entry that does not pass BackKey::Ignored; it leaves the catalogue's default in place.
[[maybe_unused]] const bool kInfoCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kInfoName,
    [](Engine::Transform* parent) { return Named<UI::BaseView>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kInfoName); },
    {});
[[maybe_unused]] const bool kRankCatalogued = Catalogue::Add(
    std::string("leaderboard/") + LeaderboardPrefabs::kRankName,
    [](Engine::Transform* parent) {
        return Named<LeaderBoardRankView>(LeaderboardPrefabs::BuildUIRoot(parent), LeaderboardPrefabs::kRankName);
    },
    {}, Catalogue::BackKey::Ignored);

}  // namespace

// Builds one player row, used for the bars in the list and for the two fixed copies. The texts and
// pictures set here are placeholders for PlayerBar to fill. All bars of a screen share the one
// tooltip passed in, and the bar does not create it.
PlayerBar* LeaderboardPrefabs::BuildBar(Engine::Transform* container, LeaderBoardRewardToolTipUI* toolTip) {
    GameObject* root = Node("PlayerBar", container, {0.5f, 1}, {0, LeaderBoardView::kFirstBarY}, {920, 108});
    auto* bar = root->AddComponent<PlayerBar>();
    bar->_backgroundImage = Paint(root, UI::Palette::kCardWhite);
    bar->_backgroundImage->SetRaycastTarget(false);
    Engine::Transform* r = root->transform();
    // Larger than the 920 by 108 bar by 10 at each side and 8 at top and bottom, so it shows as a
    // rim. As first sibling it stays beneath the bar's other children.
    GameObject* glow = Node("Glow", r, {0.5f, 0.5f}, {0, 0}, {940, 124});
    Paint(glow, UI::Palette::kGlowYellow)->SetRaycastTarget(false);
    glow->transform()->SetAsFirstSibling();
    glow->SetActive(false);
    bar->GlowEffectGO = glow;
    GameObject* rank = Node("Rank", r, {0, 0.5f}, {60, 0}, {90, 90});
    bar->_rankBackgroundImage = Paint(rank, UI::Palette::kCardSilver);
    bar->_rankBackgroundImage->SetRaycastTarget(false);
    // Medal, rank background and rank text share one centre. They are added in the order
    // background, medal, text, so the number ends up on top.
    bar->_rankBase = Picture(Node("Medal", r, {0, 0.5f}, {60, 0}, {96, 96}), kMedalSprites[0]);
    bar->_playerRankText = Label(Node("RankText", r, {0, 0.5f}, {60, 0}, {90, 90}), "1", 40);
    GameObject* avatar = Node("Avatar", r, {0, 0.5f}, {170, 0}, {90, 90});
    bar->_profileBGImage = Paint(avatar, UI::Palette::kSkyBlue);
    bar->_profileBGImage->SetRaycastTarget(false);
    bar->_avatarImage = Picture(Node("Picture", avatar->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), "leaderboard/avatar");
    bar->_playerNameText = Label(Node("Name", r, {0, 0.5f}, {400, 0}, {360, 70}), "", 38, {}, kLeft);
    GameObject* score = Node("Score", r, {1, 0.5f}, {-270, 0}, {200, 76});
    bar->_scoreBackgroundImage = Paint(score, UI::Palette::kWidgetSand);
    bar->_scoreBackgroundImage->SetRaycastTarget(false);
    bar->_eventScoreImage = Picture(Node("ScoreIcon", score->transform(), {0, 0.5f}, {36, 0}, {56, 56}), "leaderboard/score");
    bar->_statisticValueText = Label(Node("Value", score->transform(), {0.5f, 0.5f}, {28, 0}, {130, 70}), "0", 38);
    GameObject* gift = Node("GiftBox", r, {1, 0.5f}, {-80, 0}, {96, 96});
    bar->_rewardGiftBoxImage = Picture(gift, "leaderboard/gift");
    // The box must take raycasts for its click to arrive, while the backgrounds around it are set
    // not to.
    bar->_rewardGiftBoxImage->SetRaycastTarget(true);
    Clickable(gift, bar, &PlayerBar::OnGiftBoxClick);
    bar->_rewardToolTipUI = toolTip;
    return bar;
}

// One builder for the map's and the board's button; onBoard picks the name and the offset, decides
// on the shine and is stored for the status rules in LeaderBoardMetaIcon. The button is returned
// switched off, and ShowButton brings it up.
LeaderBoardMetaIcon* LeaderboardPrefabs::BuildButton(Engine::Transform* parent, bool onBoard) {
    GameObject* root = Node(onBoard ? "LeaderBoardCoreIcon" : "LeaderBoardMetaIcon", parent, {1, 1},
                            onBoard ? kBoardButtonOffset : kMetaButtonOffset, kButtonSize);
    Paint(root, UI::PopupParts::kButtonColour);
    auto* icon = root->AddComponent<LeaderBoardMetaIcon>();
    icon->onBoard = onBoard;
    // The icon's own object serves as the button, so hiding the button also disables the
    // component, and showing it again runs OnEnable, which restarts the shine's wait.
    icon->button = root;
    Clickable(root, icon, &LeaderBoardMetaIcon::OnClick);
    Engine::Transform* r = root->transform();
    Picture(Node("Icon", r, {0.5f, 0.5f}, {0, 10}, {110, 100}), kButtonSprite);
    GameObject* rank = Node("Rank", r, {1, 1}, {-10, -10}, {70, 50});
    Paint(rank, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    icon->_playerRankText = Label(Stretch("Text", rank->transform()), "1", 30, {}, kWhite);
    // On the board shineEffect stays empty, and the icon's Update returns at once.
    if (!onBoard) {
        // The shine: a pale stripe, leaning, clipped to the button.
        GameObject* clip = Stretch("Shine", r);
        clip->AddComponent<Engine::RectMask2D>();
        GameObject* stripe = Node("Stripe", clip->transform(), {0.5f, 0.5f}, {0, 0}, {44, 220});
        Paint(stripe, Engine::Color(1, 1, 1, 0.45f))->SetRaycastTarget(false);
        stripe->transform()->SetLocalEulerAngles({0, 0, -20});
        stripe->SetActive(false);
        icon->shineEffect = RectOf(stripe);
    }
    // Centred 22 below the button's lower edge and 44 high, so its top just touches the button.
    GameObject* timer = Node("TimeLeft", r, {0.5f, 0}, {0, -22}, {190, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    icon->_remainingTimerClock = Countdown(timer, 28, kWhite);
    root->SetActive(false);
    return icon;
}

// Adds the marker to an order card, switched off until PlayFeedbackAnimation activates it. The
// canvas group lets one alpha fade the background, icon and text together.
LeaderBoardFeedback* LeaderboardPrefabs::BuildFeedback(Engine::Transform* card) {
    GameObject* root = Node("LeaderBoardFeedback", card, {0.5f, 0.5f}, {0, 0}, {160, 70});
    auto* feedback = root->AddComponent<LeaderBoardFeedback>();
    feedback->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
    Paint(root, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    Picture(Node("Icon", root->transform(), {0, 0.5f}, {36, 0}, {52, 52}), "leaderboard/score");
    Label(Node("Text", root->transform(), {0.5f, 0.5f}, {24, 0}, {100, 60}), "+1", 36, {}, kWhite);
    // A sibling of the marker and not its child: as a child it would move along with the marker
    // and never be reached. It stands 80 above the card's top edge.
    feedback->targetTransform = Node("LeaderBoardFeedbackTarget", card, {0.5f, 1}, {0, 80}, {10, 10})->transform();
    root->SetActive(false);
    return feedback;
}

// The view classes found under the root, each once: the three small popups share a class, and the
// info popup, a plain base view, is not listed. Keep it in step with BuildUIRoot.
std::vector<const std::type_info*> LeaderboardPrefabs::UIRootViews() {
    return {&typeid(LeaderBoardEventPopup), &typeid(LeaderBoardView), &typeid(LeaderBoardRankView)};
}

// Builds a complete new set of views on each call and does not look for an existing one. All the
// views come back inactive; the root and the screen's slot are not switched off here.
GameObject* LeaderboardPrefabs::BuildUIRoot(Engine::Transform* parent) {
    GameObject* root = Stretch("LeaderboardUIRoot", parent);
    Engine::Transform* t = root->transform();
    SmallPopup(t, kAnnouncementName, LeaderBoardEventPopup::Kind::Announcement, kAnnouncementTerm, kOkayTerm, kStartsInTerm);
    SmallPopup(t, kJoinName, LeaderBoardEventPopup::Kind::Join, kJoinTextTerm, kJoinTerm, nullptr);
    SmallPopup(t, kEndName, LeaderBoardEventPopup::Kind::End, kEndTerm, kOkayTerm, nullptr);
    GameObject* screenSlot = Stretch("ScreenSlot", t);
    // The info popup is built as an argument, hence before the screen that keeps a reference to
    // it. Both share the slot.
    BuildScreen(screenSlot->transform(), BuildInfo(screenSlot->transform()));
    BuildRankView(t);
    return root;
}

}  // namespace Orvyn::Feature::NewLeaderBoard
