/*
 * Builds the pass window, the weekly milestone template and the map button from code, and stores
 * the created parts in the fields of the components that drive them. BuildAdPassView registers the
 * template, frames the panel and then has WeeklyRoad, CardList and Buttons each add one section
 * and fill the view's references. The window and the template are returned inactive; the map
 * button's holder stays active while its face starts hidden. The window's builder and field table
 * enter the view catalogue during static initialisation.
 */
#include "features/ad_pass/views/ad_pass_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "features/ad_pass/views/button_click_animation.h"
#include "features/ad_pass/views/info_button.h"
#include "features/ad_pass/views/rect_fill_bar.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::AdPass {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

// The sections are stacked by hand, so moving one means checking its neighbours. Measured down
// from the panel's top, the weekly road covers 195 to 525, the card list 560 to 1280 and the
// button row 1385 to 1515 of the 1580 units.
constexpr Vector2 kWindowSize{1000, 1580};
// Below the middle, so the title clears the top bar raised over the window.
constexpr float kWindowY = -80;
constexpr Vector2 kCardSize{210, 230};
// One step serves both columns and rows: cards of 210 by 230 leave gaps of 30 across and 10 down.
// A card taller than 240 would overlap the row below.
constexpr float kCardStep = 240;
constexpr float kCardsTop = 560;
constexpr float kCardsHeight = 720;
constexpr float kBarWidth = 700;
constexpr float kBarX = 60;
// Below the parent's order: the popups the window leads to and the raised top bar draw over it.
constexpr int kBelowParentCanvas = 2;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

Engine::Image* Picture(GameObject* object, const std::string& sprite) {
    Engine::Image* image = Paint(object, UI::Palette::kWhite, sprite);
    // Icons are fitted inside their box without being stretched, so a sprite that is not square
    // stays in proportion.
    image->SetPreserveAspect(true);
    // Pictures take no raycasts, so a tap on an icon is tested against the card or button beneath
    // it.
    image->SetRaycastTarget(false);
    return image;
}

GameObject* Dot(const std::string& name, Engine::Transform* parent) {
    // The centre lies 8 units inside the parent's top right corner, so the 34 unit dot sticks out
    // 9 units past both edges. It starts hidden until its owner switches it on.
    GameObject* dot = Node(name, parent, {1, 1}, {-8, -8}, {34, 34});
    Paint(dot, UI::Palette::kDotRed)->SetRaycastTarget(false);
    dot->SetActive(false);
    return dot;
}

GameObject* Strip(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                  Engine::Color colour) {
    GameObject* strip = Node(name, parent, anchor, position, size);
    Paint(strip, colour)->SetRaycastTarget(false);
    return strip;
}

AdPassRewardCard* Card(Engine::Transform* content, std::size_t index) {
    // The index fills a row from left to right before starting the next, and the columns are
    // centred on the content's middle. With four columns, for example, x would run -360, -120,
    // 120, 360. Heights count down from the content's top edge, hence the minus sign: half the top
    // padding, 240 for each full row above, and 115 to reach the card's own centre.
    const auto column = static_cast<float>(index % AdPassPrefabs::kColumns);
    const auto row = static_cast<float>(index / AdPassPrefabs::kColumns);
    const float x = (column - (AdPassPrefabs::kColumns - 1) / 2.0f) * kCardStep;
    const float y = -(AdPassView::kContentTopPadding / 2 + row * kCardStep + kCardSize.y / 2);
    GameObject* object = Node("RewardCard" + std::to_string(index + 1), content, {0.5f, 1}, {x, y}, kCardSize);
    Paint(object, AdPassPrefabs::kCardColour);
    auto* card = object->AddComponent<AdPassRewardCard>();
    Engine::Transform* t = object->transform();
    card->_cardButton = Clickable(object, card, &AdPassRewardCard::OnCardClicked);
    card->_animator = object->AddComponent<Engine::Animator>();
    card->_animator->SetController(AdPassPrefabs::kCardController);
    card->_claimedAnimation = "Claimed";
    // The position on the road, in the corner.
    Label(Node("Position", t, {0, 1}, {30, -26}, {50, 40}), std::to_string(index + 1), 28);

    GameObject* highlight = Strip("Highlight", t, {0.5f, 1}, {0, -4}, {kCardSize.x, 8}, UI::Palette::kFrameYellow);
    // The card's looks are kept as lists of objects, one list per state, so a state can own
    // several parts. This one holds both the highlight and the Ready strip, which have to be
    // switched together.
    card->_currentCardObjects.emplace_back(highlight);

    GameObject* content_ = Stretch("Content", t);
    card->_content = content_;
    card->_rewardImage = Picture(Node("Icon", content_->transform(), {0.5f, 0.5f}, {0, 20}, {110, 110}), {});
    card->_rewardAmount = Label(Node("Amount", content_->transform(), {0.5f, 0.5f}, {0, -55}, {200, 44}), {}, 36);

    GameObject* ready = Strip("Ready", t, {0.5f, 0}, {0, 24}, {190, 44}, AdPassPrefabs::kReadyColour);
    Picture(Node("Advert", ready->transform(), {0, 0.5f}, {26, 0}, {38, 38}), AdPassPrefabs::kAdTokenSprite);
    Label(Node("Label", ready->transform(), {0.5f, 0.5f}, {18, 0}, {140, 40}), "Watch", 28, "Watch", kWhiteText);
    card->_currentCardObjects.emplace_back(ready);

    // It has the same place and size as the Ready strip, so the two must not show at once: the
    // cooldown would cover the call to watch.
    GameObject* cooldown = Strip("Cooldown", t, {0.5f, 0}, {0, 24}, {190, 44}, AdPassPrefabs::kCooldownColour);
    Picture(Node("Clock", cooldown->transform(), {0, 0.5f}, {26, 0}, {36, 36}), "ad_pass/clock");
    card->_cooldownText =
        Label(Node("Time", cooldown->transform(), {0.5f, 0.5f}, {18, 0}, {140, 40}), "", 28, {}, kWhiteText);
    card->_cooldownCardObjects.emplace_back(cooldown);

    // Dimmed with the lock in the corner, so the reward waiting there stays readable.
    GameObject* shade = Stretch("LockShade", t);
    Paint(shade, UI::Palette::kVignette)->SetRaycastTarget(false);
    Picture(Node("Lock", shade->transform(), {1, 1}, {-30, -30}, {48, 48}), "ad_pass/lock");
    card->_lockedCardObjects.emplace_back(shade);

    // The tick and its label are centred where the icon and the amount are, at heights 20 and -55.
    // Moving one pair means moving the other.
    GameObject* collected = Stretch("Collected", t);
    Picture(Node("Tick", collected->transform(), {0.5f, 0.5f}, {0, 20}, {90, 90}), "ad_pass/tick");
    Label(Node("Label", collected->transform(), {0.5f, 0.5f}, {0, -55}, {200, 44}), "Claimed", 30, "Claimed");
    card->_collectedCardObjects.emplace_back(collected);

    // Called last, once the button, the texts and the four state lists are filled, so the reset
    // finds the complete card.
    card->ResetButton();
    return card;
}

void WeeklyRoad(AdPassView* view, Engine::Transform* panel) {
    GameObject* box = Node("WeeklyRoad", panel, {0.5f, 1}, {0, -360}, {920, 330});
    Paint(box, UI::Palette::kPageCream)->SetRaycastTarget(false);
    auto* road = box->AddComponent<AdPassWeeklyRewardRoadView>();
    Engine::Transform* b = box->transform();
    Label(Node("Heading", b, {0, 1}, {220, -36}, {400, 50}), "Weekly Rewards", 36, "Weekly Rewards",
          {.alignment = Engine::TextAnchor::MiddleLeft});
    Label(Node("EndsIn", b, {1, 1}, {-250, -36}, {180, 50}), "Ends in", 30, "Ends in",
          {.alignment = Engine::TextAnchor::MiddleRight});
    road->_timerText = Label(Node("TimeLeft", b, {1, 1}, {-80, -36}, {140, 50}), "", 30, {},
                             {.alignment = Engine::TextAnchor::MiddleLeft});

    // The advert tokens land on this icon, with the adverts watched this week under it.
    GameObject* token = Node("AdToken", b, {0, 0}, {70, 90}, {80, 80});
    Picture(token, AdPassPrefabs::kAdTokenSprite);
    // The view keeps this transform as the target of the token flight, while the count below it
    // belongs to the road; both must stay children of the same box to move together.
    view->_weeklyRewardAdIconTransform = token->transform();
    road->_watchedAdCount = Label(Node("Watched", b, {0, 0}, {70, 30}, {110, 40}), "0", 30);

    // Anchored at the box's left bottom corner, the centre is 60 + 70 + 350 = 480, so the bar runs
    // from 130 to 830 in a box 920 wide. The token icon ends at 110, which leaves 20 units between
    // them.
    GameObject* bar = Node("Bar", b, {0, 0}, {kBarX + 70 + kBarWidth / 2, 90}, {kBarWidth, 40});
    Paint(bar, UI::Palette::kTrackNavy)->SetRaycastTarget(false);
    GameObject* fill = Node("Fill", bar->transform(), {0, 0.5f}, {0, 0}, {kBarWidth, 40});
    Engine::RectTransform* fillRect = RectOf(fill);
    // With the pivot on the left edge, a change of width moves the right end alone; a centred
    // pivot would let the fill grow both ways out of the bar's start.
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    Paint(fill, UI::Palette::kFillGreen)->SetRaycastTarget(false);
    auto* fillBar = fill->AddComponent<RectFillBar>();
    fillBar->rectTransform = fillRect;
    fillBar->width = kBarWidth;
    fillBar->height = 40;
    // The rectangle and the full size are set before this call, which empties the bar until real
    // progress is known.
    fillBar->Fill(0);
    road->_progressBar = fillBar;
    road->_progressText =
        Label(Node("Progress", bar->transform(), {0.5f, 0.5f}, {0, 0}, {kBarWidth, 40}), "0/0", 30, {}, kWhiteText);

    // The milestones stand over the bar, placed along it from its left edge.
    GameObject* milestones = Node("Milestones", bar->transform(), {0, 0.5f}, {0, 95}, {kBarWidth, 150});
    RectOf(milestones)->SetPivot({0, 0.5f});
    RectOf(milestones)->SetAnchoredPosition({0, 95});
    // The template must be registered by now, which BuildAdPassView sees to before it calls this
    // function. One entry is created here and the template is kept on the road for more. If no
    // instance comes back, or it lacks its view component, the list stays empty.
    road->_weeklyRewardTemplate = Engine::Prefabs::Get(AdPassPrefabs::kWeeklyRewardTemplate);
    GameObject* first = Engine::Instantiate(road->_weeklyRewardTemplate, milestones->transform(), false);
    if (auto* entry = first ? first->GetComponent<AdPassWeeklyRewardView>() : nullptr)
        road->_weeklyRewardUis.emplace_back(entry);
    view->_adPassWeeklyRewardRoadView = road;
}

void CardList(AdPassView* view, Engine::Transform* panel) {
    GameObject* window = Node("Cards", panel, {0.5f, 1}, {0, -kCardsTop - kCardsHeight / 2}, {960, kCardsHeight});
    window->AddComponent<Engine::RectMask2D>();
    // The image is invisible but keeps its raycast target, unlike the decorations, so a drag that
    // starts in the gap between two cards still lands on the scrolling window.
    Paint(window, UI::Palette::kClear);
    GameObject* content = Node("Content", window->transform(), {0.5f, 1}, {0, 0}, {960, kCardsHeight});
    // The pivot is on the top edge, so content made taller than the window extends downwards and
    // the rows, which are measured from the top, keep their places.
    RectOf(content)->SetPivot({0.5f, 1});
    RectOf(content)->SetAnchoredPosition({0, 0});
    auto* scroll = window->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetViewport(RectOf(window));
    scroll->SetHorizontal(false);
    view->scrollReactTransform = RectOf(content);
    // Cards are appended in road order, so a card's place in the list is its zero-based position
    // on the road; the number drawn on it is one higher.
    for (std::size_t i = 0; i < AdPassPrefabs::kCardCount; ++i)
        view->_rewardCards.emplace_back(Card(content->transform(), i));
}

void Buttons(AdPassView* view, Engine::Transform* panel) {
    // The row's centre is 130 above the panel's bottom edge: -790 + 130 = -660 from the middle.
    // The two buttons, 400 wide at -230 and 230, leave a gap of 60 between them.
    const float y = -kWindowSize.y / 2 + 130;
    GameObject* advert = Node("AdButton", panel, {0.5f, 0.5f}, {-230, y}, {400, 130});
    Paint(advert, AdPassPrefabs::kAdButtonColour);
    view->_adButton = Clickable(advert, view, &AdPassView::OnAdButtonClick);
    advert->AddComponent<ButtonClickAnimation>();
    GameObject* icon = Node("AdIcon", advert->transform(), {0, 0.5f}, {70, 12}, {80, 80});
    // The same icon is stored twice: as an image in the list for greying, and as an object for the
    // view to handle whole.
    view->requireGrayScaleObjectList.emplace_back(Picture(icon, AdPassPrefabs::kAdTokenSprite));
    view->_adIconGO = icon;
    Label(Node("Label", advert->transform(), {0.5f, 0.5f}, {40, 22}, {280, 56}), "Watch Ad", 38, "Watch Ad",
          kWhiteText);
    view->_adCooldownTimerText =
        Label(Node("Cooldown", advert->transform(), {0.5f, 0.5f}, {40, -34}, {280, 44}), "", 30, {}, kWhiteText);
    GameObject* tip = Node("ToolTip", advert->transform(), {0.5f, 1}, {0, 40}, {300, 56});
    Paint(tip, UI::Palette::kRibbonGold)->SetRaycastTarget(false);
    Label(Stretch("Label", tip->transform()), "Free reward!", 30, "Free reward!");
    tip->SetActive(false);
    view->_adToolTip = tip;

    // The caption above the store's price, so a player reads what the money buys.
    GameObject* purchaseObject = Node("PurchaseButton", panel, {0.5f, 0.5f}, {230, y}, {400, 130});
    Paint(purchaseObject, AdPassPrefabs::kPurchaseButtonColour);
    auto* pass = purchaseObject->AddComponent<IapPurchaseButton>();
    // Unlike the advert button, this one gets no click handler here. The one Button is shared by
    // the purchase component and the view, so a change made through either field affects both.
    pass->_button = purchaseObject->AddComponent<Engine::Button>();
    Label(Node("Caption", purchaseObject->transform(), {0.5f, 0.5f}, {0, 28}, {380, 56}), "Claim All", 36, "Claim All",
          kWhiteText);
    pass->_iapPriceText =
        Label(Node("Price", purchaseObject->transform(), {0.5f, 0.5f}, {0, -32}, {380, 50}), "", 40, {}, kWhiteText);
    purchaseObject->AddComponent<ButtonClickAnimation>();
    view->_iapPurchaseButton = pass;
    view->_iapButton = pass->_button;

    // At 900 wide it spans both buttons, from -450 to 450, and has their height, so it can stand
    // in for the whole row.
    GameObject* done = Node("AllClaimed", panel, {0.5f, 0.5f}, {0, y}, {900, 130});
    Paint(done, UI::Palette::kSkyBlue)->SetRaycastTarget(false);
    Label(Stretch("Label", done->transform()), "All rewards claimed!\nCome back tomorrow.", 36,
          "All rewards claimed!\nCome back tomorrow.");
    done->SetActive(false);
    view->_allRewardsClaimedGo.emplace_back(done);

    // The first two repeat the colours the buttons were painted with above, so the view can return
    // from grey to the built look. Change them together.
    view->_adButtonColour = AdPassPrefabs::kAdButtonColour;
    view->_iapButtonColour = AdPassPrefabs::kPurchaseButtonColour;
    view->_grayButtonColour = AdPassPrefabs::kGreyButtonColour;
    view->_grayScaleColour = AdPassPrefabs::kGreyedColour;
}

// The initialiser runs for its side effect and nothing reads the result, hence the attribute. Each
// entry pairs a field's name as text with its member pointer; the compiler checks the pointer but
// not the text, so a renamed field needs both edited.
[[maybe_unused]] const bool kViewCatalogued =
    UI::ViewCatalogue::Add(AdPassPrefabs::kAdPassView, &AdPassPrefabs::BuildAdPassView,
                           {{"_rewardCards", &AdPassView::_rewardCards},
                            {"_canvas", &AdPassView::_canvas},
                            {"_timerText", &AdPassView::_timerText},
                            {"_adCooldownTimerText", &AdPassView::_adCooldownTimerText},
                            {"_iapPurchaseButton", &AdPassView::_iapPurchaseButton},
                            {"_adButton", &AdPassView::_adButton},
                            {"_iapButton", &AdPassView::_iapButton},
                            {"scrollReactTransform", &AdPassView::scrollReactTransform},
                            {"_weeklyRewardAdIconTransform", &AdPassView::_weeklyRewardAdIconTransform},
                            {"_adIconGO", &AdPassView::_adIconGO},
                            {"_adToolTip", &AdPassView::_adToolTip},
                            {"_allRewardsClaimedGo", &AdPassView::_allRewardsClaimedGo},
                            {"_adPassWeeklyRewardRoadView", &AdPassView::_adPassWeeklyRewardRoadView}},
                           UI::ViewCatalogue::BackKey::Ignored);

}  // namespace

void AdPassPrefabs::RegisterTemplates() {
    // The window can be built more than once, and the check keeps a later build from registering
    // the name again. The builder function is handed over, so no template object is created here.
    if (!Engine::Prefabs::Contains(kWeeklyRewardTemplate))
        Engine::Prefabs::Register(kWeeklyRewardTemplate, &BuildWeeklyReward);
}

GameObject* AdPassPrefabs::BuildWeeklyReward() {
    // Built without a parent and anchored to the left middle, so under the Milestones holder its x
    // is the distance along the bar: 350 would be halfway along the 700 units.
    GameObject* root = Node("AdPassWeeklyReward", nullptr, {0, 0.5f}, {0, 0}, {120, 150});
    auto* entry = root->AddComponent<AdPassWeeklyRewardView>();
    Engine::Transform* t = root->transform();
    entry->_rectTransform = RectOf(root);
    entry->_rewardCg = root->AddComponent<Engine::CanvasGroup>();
    GameObject* tile = Stretch("Tile", t);
    Paint(tile, kCardColour)->SetRaycastTarget(false);
    entry->_rewardImage = Picture(Node("Icon", t, {0.5f, 0.5f}, {0, 28}, {80, 80}), {});
    entry->_quantityText = Label(Node("Quantity", t, {0.5f, 0.5f}, {0, -28}, {120, 36}), "", 28);
    GameObject* count = Strip("Milestone", t, {0.5f, 0}, {0, 18}, {80, 34}, kCooldownColour);
    entry->_watchedAdCountText = Label(Stretch("Count", count->transform()), "", 26, {}, kWhiteText);
    GameObject* collected = Node("Collected", t, {1, 1}, {-18, -18}, {44, 44});
    Picture(collected, "ad_pass/tick");
    collected->SetActive(false);
    entry->_collectedGo = collected;
    // The component sits on the root while the tappable face is a child, so the face can stay
    // hidden without disabling the component. It starts hidden, as does the collected tick.
    auto* info = root->AddComponent<InfoButton>();
    GameObject* infoFace = Node("InfoButton", t, {0, 1}, {18, -18}, {36, 36});
    Paint(infoFace, UI::Palette::kInfoBlue);
    info->_infoButton = Clickable(infoFace, info, &InfoButton::OnInfoButtonClick);
    Label(Stretch("Label", infoFace->transform()), "i", 26, {}, kWhiteText);
    infoFace->SetActive(false);
    entry->_infoButton = info;
    root->SetActive(false);
    return root;
}

AdPassView* AdPassPrefabs::BuildAdPassView(Engine::Transform* parent) {
    // This has to precede WeeklyRoad, which fetches the template by name.
    RegisterTemplates();
    GameObject* root = Stretch("AdPassView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kWindowSize, "Ad Pass");
    RectOf(panel)->SetAnchoredPosition({0, kWindowY});
    // The search starts at the parent, so the canvas added to the root below can never be taken
    // for the surrounding one.
    const Engine::Canvas* parentCanvas =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>() : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // Override sorting lets this nested canvas use its own order. A parent at 10 gives 8; with no
    // parent, or no canvas above it, the order is -2.
    canvas->SetSortingOrder((parentCanvas ? parentCanvas->sortingOrder() : 0) - kBelowParentCanvas);
    root->AddComponent<Engine::GraphicRaycaster>();
    auto* view = root->AddComponent<AdPassView>();
    view->_canvas = canvas;
    Engine::Transform* p = panel->transform();

    Label(Node("ResetsIn", p, {0.5f, 1}, {-130, -160}, {240, 56}), "Resets in", 34, "Resets in",
          {.alignment = Engine::TextAnchor::MiddleRight});
    view->_timerText = Label(Node("TimeLeft", p, {0.5f, 1}, {130, -160}, {240, 56}), "", 34, {},
                             {.alignment = Engine::TextAnchor::MiddleLeft});

    WeeklyRoad(view, p);
    CardList(view, p);
    Buttons(view, p);

    GameObject* close = Node("CloseButton", p, {1, 1}, {-60, -60}, {90, 90});
    Paint(close, UI::Palette::kCloseRed);
    // The handler is a member of BaseView, so the view is cast to that base for the target and the
    // member pointer to name the same class.
    Clickable(close, static_cast<UI::BaseView*>(view), &UI::BaseView::OnCloseButtonClick);
    Label(Stretch("Label", close->transform()), "X", 52, {}, kWhiteText);
    root->SetActive(false);
    return view;
}

AdPassButton* AdPassPrefabs::BuildButton(Engine::Transform* parent, Vector2 anchor, Vector2 position,
                                         UI::AutoScrollView* sideColumn) {
    // The component lives on the holder and not on the face, because hiding its own object would
    // run OnDisable and drop the countdown listener. The side column may be null; the button
    // checks it before use.
    GameObject* holder = Node("AdPassButton", parent, anchor, position, {150, 170});
    auto* button = holder->AddComponent<AdPassButton>();
    button->_sideColumn = sideColumn;
    GameObject* face = Node("Face", holder->transform(), {0.5f, 0.5f}, {0, 15}, {130, 130});
    Paint(face, kFaceColour);
    Clickable(face, button, &AdPassButton::OnButtonClicked);
    face->AddComponent<ButtonClickAnimation>();
    Picture(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 14}, {90, 90}), kButtonSprite);
    GameObject* timer = Strip("TimeLeft", face->transform(), {0.5f, 0}, {0, -20}, {160, 44}, UI::Palette::kNightBlue);
    button->_timerText = Label(Stretch("Text", timer->transform()), "", 28, {}, kWhiteText);
    button->_notificationGo = Dot("Dot", face->transform());
    button->_button = face;
    // The face stays hidden until SetButton finds the pass initialised.
    face->SetActive(false);
    return button;
}

}  // namespace Orvyn::Feature::AdPass
