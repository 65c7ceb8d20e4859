/*
 * Builds the shared interface of the main scene in code: reward popups, the gift box overlay, the
 * flights of icons, toasts, background strips and the start-up gates. Small helpers make, paint
 * and label rectangles, and the builders combine them and hand the parts to the view components
 * that drive them. AddPopups is the entry for the popups and registers the widget and flight
 * templates first, because the builders fetch them by name. Layering comes from the canvas orders
 * at the top, and within one canvas from the order in which children are made. Most overlays are
 * built inactive and wait to be shown.
 */
#include <array>
#include <string>

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/assets/sprites.h"
#include "engine/curves/gradient.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/localisation/localisation_params.h"
#include "engine/localisation/localised_text.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/world/sprite_renderer.h"
#include "gameflow/update/application_update_prefabs.h"
#include "persistence/gifts/gift_reward_data.h"
#include "scenes/main_scene_content.h"
#include "scenes/network_error_popup.h"
#include "ui/bars/ui_perfect_fill.h"
#include "ui/gift_box/gift_box_animation.h"
#include "ui/gift_box/giftbox_animation_manager.h"
#include "ui/gift_box/giftbox_reward.h"
#include "ui/gift_box/giftbox_reward_animation.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/purchase_fail_popup.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/rect_of.h"
#include "ui/layout/safe_area_bg_handler.h"
#include "ui/reward_fx/currency_animation_sets_so.h"
#include "ui/reward_fx/currency_collect_animation_handler.h"
#include "ui/reward_fx/currency_reduction_animation.h"
#include "ui/reward_fx/event_token_collect_animation.h"
#include "ui/reward_fx/event_token_toast_message_animation.h"
#include "ui/reward_fx/fx_item_factory.h"
#include "ui/reward_fx/reward_collection_animation.h"
#include "ui/reward_popup/level_update_reward_popup.h"
#include "ui/reward_popup/reward_collection_energy_cap_boost_reward_view.h"
#include "ui/reward_popup/reward_collection_popup.h"
#include "ui/reward_popup/reward_collection_puzzle_master_point2x_reward_view.h"
#include "ui/reward_popup/reward_item_view.h"
#include "ui/toasts/common_toast_message_animation.h"
#include "ui/views/view_catalogue.h"
#include "ui/xp/reputation_popup.h"

namespace Orvyn::CoreGame::MainSceneContent {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Names under which the Register functions below store their templates. Prefabs::Get is called
// with the same names while popups and flights are built, so registration has to run first.
constexpr const char* kRewardWidgetTemplate = "Boot/RewardItemView";
constexpr const char* kFlightIconTemplate = "Boot/FlightIcon";
// An event's points flying from the screen to the event's bar or icon ("x5" on the point).
constexpr const char* kEventTokenFlightTemplate = "Boot/EventTokenFlight";
// There is no art for a close button: the cross is the glyph of the home screen's close.
constexpr const char* kCloseGlyph = "home/buttons/close";
// Above the loading screen: the update and connectivity gates stop the start behind it.
constexpr int kGateCanvasOrder = 200;
// Above the gift box and the top bar it raises over itself, below the curtain.
constexpr int kGiftBoxCanvasOrder = kPopupCanvasOrder + 5;
// With the popup canvas at P, the gift box is at P+5, the flights at P+10 and the toasts at P+11.
constexpr int kFlightCanvasOrder = kPopupCanvasOrder + 10;
// The +1 keeps an order free for the top bar that is raised over the gift box. Moving one of these
// constants so that the layers would swap stops the build.
static_assert(kFlightCanvasOrder > kGiftBoxCanvasOrder + 1 && kFlightCanvasOrder < kCurtainCanvasOrder);
// Toasts explain a refusal over whatever is open, the flights included.
constexpr int kToastCanvasOrder = kFlightCanvasOrder + 1;
static_assert(kToastCanvasOrder < kCurtainCanvasOrder);
const Vector2 kToastSize{820, 120};
// Kept free at both sides of the text: a toast 820 wide leaves 760 for the words.
constexpr float kToastPadding = 30;

using UI::RectOf;

// Leaves the anchors and the pivot at their defaults, so the position counts from there. A node
// that hangs on an edge of its parent has to set its anchors itself.
RectTransform* Node(const std::string& name, Engine::Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rect = RectOf(GameObject::CreateWith<RectTransform>(name, parent));
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The anchors sit on the parent's corners and the size delta is what is added to the parent's
// size, so zero means exactly as large as the parent, also after the parent is resized. The parent
// may be null for the root of a template.
RectTransform* Stretch(const std::string& name, Engine::Transform* parent) {
    RectTransform* rect = RectOf(GameObject::CreateWith<RectTransform>(name, parent));
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// Adds a new image at each call, so paint a rectangle once and change the returned image
// afterwards. With no sprite set it is a flat colour. It is also what a press hits: clear tap
// areas rely on that, and callers whose image must let presses through turn its raycast target
// off.
Engine::Image* Paint(RectTransform* rect, const Engine::Color& colour) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(colour);
    return image;
}

// The raycast target is off so that a caption on a button does not take the press meant for the
// button's image behind it.
Engine::Text* Label(RectTransform* rect, const std::string& text, int size) {
    auto* label = rect->gameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(Engine::Color::white());
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// The term serves twice, as the label's first text and as the key given to the localisation
// component. That component sits on the same object, which is where BuildRewardCollectionPopup
// fetches it from.
Engine::Text* Term(RectTransform* rect, const std::string& term, int size) {
    Engine::Text* label = Label(rect, term, size);
    rect->gameObject()->AddComponent<Engine::LocalisedText>()->SetTerm(term);
    return label;
}

// Turns a rectangle into a button that calls a method of the target. The rectangle needs an image
// to receive presses, so callers paint it first. T is deduced from the target and from the method,
// and the two must agree: for a method declared in a base class, cast the target to that base.
template <class T>
Engine::Button* Clickable(RectTransform* rect, T* target, void (T::*onClick)()) {
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    Engine::Ref<T> handle(target);
    // The listener keeps a reference and checks it at each press, instead of using the raw
    // pointer, so a press after the target is gone does nothing.
    button->onClick.AddListener(target, [handle, onClick] {
        if (T* t = handle.get()) (t->*onClick)();
    });
    return button;
}

// A popup's root: full screen, dimmed, inactive until shown.
template <class TView>
TView* PopupRoot(const std::string& name, Engine::Transform* parent) {
    RectTransform* root = Stretch(name, parent);
    // The dimmed image covers the whole screen and takes the presses beside the panel, so the
    // screen beneath cannot be used while the popup is up.
    Paint(root, UI::Palette::kBackdrop);
    auto* view = root->gameObject()->AddComponent<TView>();
    // The callers add the panel and its contents under the root once it is hidden, so a half-built
    // popup is never drawn.
    root->gameObject()->SetActive(false);
    return view;
}

// Used for widgets placed directly in a popup and, with a null parent, as the body of the
// template. With centred pivots the icon spans -40 to 60 and the amount -75 to -35, so the number
// just touches the icon's lower edge.
GameObject* BuildRewardWidget(Engine::Transform* parent) {
    RectTransform* root = Node("RewardItemView", parent, {0, 0}, {140, 140});
    auto* view = root->gameObject()->AddComponent<UI::RewardItemView>();
    view->_rewardImage = Paint(Node("Icon", root, {0, 10}, {100, 100}), Engine::Color::white());
    view->_rewardText = Label(Node("Amount", root, {0, -55}, {140, 40}), "", 30);
    return root->gameObject();
}

// The widget grid of a reward popup, with one placed widget; more are copied as needed.
void AddRewardGrid(UI::BaseRewardPopup* popup, RectTransform* panel) {
    // Four cells fit in a row (4 x 150 + 3 x 12 = 636 of 700; a fifth would need 798) and two rows
    // in the height (2 x 150 + 12 = 312 of 320). More than eight widgets run out of the grid.
    RectTransform* grid = Node("Rewards", panel, {0, -10}, {700, 320});
    auto* layout = grid->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({150, 150});
    layout->SetSpacing({12, 12});
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    popup->gridLayout = layout;
    popup->_rewardViewParent = grid->gameObject();
    // Fetched when the popup is built, not when it is shown, so the widget template must be
    // registered by then.
    popup->_rewardViewTemplate = Engine::Prefabs::Get(kRewardWidgetTemplate);
    popup->_rewardViews.emplace_back(BuildRewardWidget(grid)->GetComponent<UI::RewardItemView>());
}

// Shared body of the popups that are claimed with a tap. The panel is made first and so is child 0
// of the root, which BuildRewardCollectionPopup relies on; the tap area is made last and so lies
// over it.
template <class TPopup>
TPopup* BuildRewardPopup(const std::string& name, Engine::Transform* parent, const char* claimTerm) {
    auto* popup = PopupRoot<TPopup>(name, parent);
    RectTransform* panel = Node("Panel", popup->transform(), {0, 0}, {820, 700});
    Paint(panel, UI::Palette::kDuskBlue);
    AddRewardGrid(popup, panel);
    Term(Node("Claim", panel, {0, -290}, {700, 70}), claimTerm, 36);
    // Above the panel and clear, so that a tap anywhere on the screen claims: the popup has
    // no other way out.
    RectTransform* tapArea = Stretch("TapToClaim", popup->transform());
    Paint(tapArea, UI::Palette::kClear);
    // The cast makes both arguments name BaseRewardPopup, where the handler is declared; with the
    // derived pointer the template could not deduce one type.
    Clickable(tapArea, static_cast<UI::BaseRewardPopup*>(popup), &UI::BaseRewardPopup::OnTapToClaimClick);
    return popup;
}

UI::RewardCollectionPopup* BuildRewardCollectionPopup(Engine::Transform* parent) {
    auto* popup = BuildRewardPopup<UI::RewardCollectionPopup>("RewardCollectionPopup", parent, "Tap to claim");
    // The panel, as the first child BuildRewardPopup makes. What is added inside it here still
    // lies below the tap area, so a tap on the title or the special views claims too.
    Engine::Transform* panel = popup->transform()->GetChild(0);
    // Term returns the text, but the popup keeps the localisation component beside it, so that a
    // title is changed by term and not by finished text.
    popup->_titleText = Term(Node("Title", panel, {0, 280}, {760, 80}), "Rewards", 48)
                            ->gameObject()
                            ->GetComponent<Engine::LocalisedText>();
    // The energy and puzzle master views share the middle of the panel with each other and with
    // the grid. Both start hidden, and their texts stay empty until a reward fills them.
    RectTransform* energy = Node("EnergyCapBoostView", panel, {0, 0}, {200, 120});
    auto* energyView = energy->gameObject()->AddComponent<UI::RewardCollectionEnergyCapBoostRewardView>();
    energyView->_energyCapPlusText = Label(Node("Plus", energy, {0, 20}, {200, 40}), "", 30);
    energyView->_durationText = Label(Node("Duration", energy, {0, -30}, {200, 40}), "", 26);
    energy->gameObject()->SetActive(false);
    popup->_energyCapBoostRewardView = energyView;
    RectTransform* puzzle = Node("PuzzleMasterView", panel, {0, 0}, {200, 120});
    auto* puzzleView = puzzle->gameObject()->AddComponent<UI::RewardCollectionPuzzleMasterPoint2xRewardView>();
    puzzleView->_multiplierText = Label(Node("Multiplier", puzzle, {0, 20}, {200, 40}), "", 30);
    puzzleView->_durationText = Label(Node("Duration", puzzle, {0, -30}, {200, 40}), "", 26);
    puzzle->gameObject()->SetActive(false);
    popup->_puzzleMasterPoint2xRewardView = puzzleView;
    return popup;
}

// Builds the level-up popup with its progress bar, three reward places and two ways out, the
// collect button and the cross. Unlike the reward popups it has no tap area over the whole screen.
UI::ReputationPopup* BuildReputationPopup(Engine::Transform* parent) {
    auto* popup = PopupRoot<UI::ReputationPopup>("ReputationPopup", parent);
    RectTransform* panel = Node("Panel", popup->transform(), {0, 0}, {820, 760});
    Paint(panel, UI::Palette::kDuskBlue);
    Term(Node("Title", panel, {0, 300}, {760, 80}), "Level Up!", 52);
    popup->_levelNumber = Label(Node("LevelNumber", panel, {0, 200}, {200, 90}), "1", 64);
    RectTransform* track = Node("Progress", panel, {0, 100}, {600, 48});
    Paint(track, UI::Palette::kTrackNavy);
    // Anchored to the track's left edge over its full height, with the pivot on that edge too, so
    // a wider fill grows to the right only: 300 wide covers the left half of the track.
    RectTransform* fill = RectOf(GameObject::CreateWith<RectTransform>("Fill", track));
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({0, 1});
    fill->SetPivot({0, 0.5f});
    fill->SetSizeDelta({0, 0});  // the track's height; the fill sets its own width
    Paint(fill, UI::Palette::kFillGreen);
    auto* fillBar = fill->gameObject()->AddComponent<UI::UIPerfectFill>();
    fillBar->zero = 0;
    // The same 600 as the track's width above; change both together, or a full bar ends short of
    // the track or beyond it.
    fillBar->totalWidth = 600;
    fillBar->minusOne = 0;
    fillBar->_rect = fill;
    popup->_xpProgressImage = fillBar;
    // Made after the fill under the same track, so the numbers are drawn over the bar.
    popup->_xpPogressText = Label(Node("ProgressText", track, {0, 0}, {600, 48}), "", 30);
    RectTransform* rewards = Node("Rewards", panel, {0, -60}, {700, 160});
    // The three widgets stand at x = -220, 0 and 220. At 140 wide each they leave gaps of 80 and
    // take 580 of the row's 700.
    for (int i = 0; i < 3; ++i) {
        GameObject* widget = BuildRewardWidget(rewards);
        RectOf(widget)->SetAnchoredPosition({-220.0f + 220.0f * static_cast<float>(i), 0});
        popup->_rewards.emplace_back(widget->GetComponent<UI::RewardItemView>());
    }
    RectTransform* collect = Node("CollectButton", panel, {0, -260}, {380, 110});
    Paint(collect, UI::Palette::kConfirmGreen);
    popup->_collectButton = Clickable(collect, popup, &UI::ReputationPopup::OnCollectButtonClick);
    Term(Stretch("Label", collect), "Collect", 44);
    // Flush with the panel's top right corner: 370 + 40 = 410 is half of 820, and 340 + 40 = 380
    // is half of 760. Move it when the panel's size changes.
    RectTransform* close = Node("CloseButton", panel, {370, 340}, {80, 80});
    Paint(close, UI::Palette::kButtonAmber);
    Engine::Image* cross = Paint(Node("Icon", close, {0, 0}, {60, 60}), Engine::Color::white());
    cross->SetSprite(Engine::Sprites::Get(kCloseGlyph).get());
    cross->SetPreserveAspect(true);
    // The press has to reach the amber square behind the cross, since the button is on that one.
    cross->SetRaycastTarget(false);
    Clickable(close, popup, &UI::ReputationPopup::OnCloseClicked);
    return popup;
}

using UI::ViewCatalogue;

// The array exists for the calls in its initialisers, which enter the builders in the catalogue
// during static initialisation; its values are not read. Each name is paired with the field it
// stands for, so a field renamed or added in a view has to be changed here as well. The two
// tap-to-claim popups ignore the back key, and the reputation popup keeps the catalogue's default.
[[maybe_unused]] const bool kCatalogued[] = {
    ViewCatalogue::Add("Boot/ReputationPopup", &BuildReputationPopup,
                       {{"_levelNumber", &UI::ReputationPopup::_levelNumber},
                        {"_xpPogressText", &UI::ReputationPopup::_xpPogressText},
                        {"_xpProgressImage", &UI::ReputationPopup::_xpProgressImage},
                        {"_collectButton", &UI::ReputationPopup::_collectButton},
                        {"_rewards", &UI::ReputationPopup::_rewards}}),
    ViewCatalogue::Add("Boot/RewardCollectionPopup", &BuildRewardCollectionPopup,
                       {{"gridLayout", &UI::RewardCollectionPopup::gridLayout},
                        {"_rewardViewParent", &UI::RewardCollectionPopup::_rewardViewParent},
                        {"_rewardViewTemplate", &UI::RewardCollectionPopup::_rewardViewTemplate},
                        {"_rewardViews", &UI::RewardCollectionPopup::_rewardViews},
                        {"_titleText", &UI::RewardCollectionPopup::_titleText},
                        {"_energyCapBoostRewardView", &UI::RewardCollectionPopup::_energyCapBoostRewardView},
                        {"_puzzleMasterPoint2xRewardView", &UI::RewardCollectionPopup::_puzzleMasterPoint2xRewardView}},
                       ViewCatalogue::BackKey::Ignored),
    ViewCatalogue::Add(
        "Boot/LevelUpdateRewardPopup",
        [](Engine::Transform* parent) {
            // Wrapped because BuildRewardPopup also needs a name and a claim term, while a builder
            // here is given just the parent. AddPopups passes the same name and term.
            return BuildRewardPopup<UI::LevelUpdateRewardPopup>("LevelUpdateRewardPopup", parent, "Tap to claim");
        },
        {{"gridLayout", &UI::LevelUpdateRewardPopup::gridLayout},
         {"_rewardViewParent", &UI::LevelUpdateRewardPopup::_rewardViewParent},
         {"_rewardViewTemplate", &UI::LevelUpdateRewardPopup::_rewardViewTemplate},
         {"_rewardViews", &UI::LevelUpdateRewardPopup::_rewardViews}},
        ViewCatalogue::BackKey::Ignored),
};

// Builds two things in two places: the overlay goes on the popup canvas and stays inactive, while
// its manager goes under the services and therefore stays active to open the overlay.
UI::GiftboxAnimationManager* BuildGiftBox(Engine::Transform* parent, Engine::Transform* services) {
    RectTransform* overlay = Stretch("GiftBox", parent);
    // Dims the screen it opens over, so its rewards and their white counts read on any popup.
    Paint(overlay, UI::Palette::kBackdrop);
    auto* overlayCanvas = overlay->gameObject()->AddComponent<Engine::Canvas>();
    // Without the override this nested canvas would be drawn at its parent's order and the next
    // line would have no effect. A canvas of its own also needs its own raycaster, or the claim
    // button would get no presses.
    overlayCanvas->SetOverrideSorting(true);
    overlayCanvas->SetSortingOrder(kGiftBoxCanvasOrder);
    overlay->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    auto* box = overlay->gameObject()->AddComponent<UI::GiftBoxAnimation>();
    box->_canvas = overlayCanvas;
    RectTransform* flying = Node("Box", overlay, {0, 0}, {320, 320});
    box->objectToAnimate = flying;
    box->_giftBoxButtom = Paint(Node("Bottom", flying, {0, -30}, {260, 260}), Engine::Color::white());
    box->_giftBoxTop = Paint(Node("Top", flying, {0, 120}, {160, 110}), Engine::Color::white());
    // Mid and End have no image and are never drawn; the animation gets them for their positions.
    box->midTransform = Node("Mid", overlay, {-100, 100}, {10, 10});
    box->endTransform = Node("End", overlay, {0, 0}, {10, 10});
    // At the foot of the screen, under the panels the box opens over (the daily tasks' rows
    // reach 140 units above it), so it never lies on a row of the screen beneath.
    RectTransform* tapToContinue = Node("TapToContinue", overlay, {0, -870}, {700, 80});
    Term(tapToContinue, "Tap to continue", 40);
    box->_tapToContinueGO = tapToContinue->gameObject();
    RectTransform* rewardsRect = Node("Rewards", overlay, {0, 420}, {900, 400});
    auto* layout = rewardsRect->gameObject()->AddComponent<UI::GiftboxRewardAnimation>();
    box->_giftboxRewardAnimation = layout;
    // Two rows, four slots above three: a box's rewards take slots of one row (see
    // GiftboxRewardAnimation::SlotsFor), side by side.
    static constexpr std::array<Engine::Vector2, UI::GiftboxRewardAnimation::SlotCount> kSlotPositions{
        {{-240, 90}, {-80, 90}, {80, 90}, {240, 90}, {-160, -90}, {0, -90}, {160, -90}}};
    // Neighbours are 160 apart and 140 wide, so 20 is free between them; the rows at 90 and -90
    // leave 40 between them. When SlotCount grows, add positions too: an array with too few
    // entries still compiles.
    for (std::size_t i = 0; i < UI::GiftboxRewardAnimation::SlotCount; ++i) {
        RectTransform* slot = Node("Slot" + std::to_string(i), rewardsRect, kSlotPositions[i], {140, 140});
        auto* reward = slot->gameObject()->AddComponent<UI::GiftboxReward>();
        reward->rewardImage = Paint(Node("Icon", slot, {0, 10}, {100, 100}), Engine::Color::white());
        // The count, the multiplier and the plus text lie on the same spot under the icon. All
        // start empty, so a slot stays readable as long as its reward fills only one of them.
        reward->rewardCount = Label(Node("Count", slot, {0, -55}, {140, 40}), "", 30);
        reward->puzzleMasterMultiplierText = Label(Node("Multiplier", slot, {0, -55}, {140, 40}), "", 30);
        reward->energyCapPlusText = Label(Node("Plus", slot, {0, -55}, {140, 40}), "", 30);
        layout->_giftboxRewards[i] = reward;
    }
    // Last and clear, so that a tap anywhere on the overlay (the box and its rewards too)
    // claims once the button is interactable.
    RectTransform* claim = Stretch("Claim", overlay);
    Paint(claim, UI::Palette::kClear);
    box->_tapToClaimButton = Clickable(claim, box, &UI::GiftBoxAnimation::OnClaimClicked);
    overlay->gameObject()->SetActive(false);

    auto* manager =
        GameObject::Create("GiftboxAnimationManager", services)->AddComponent<UI::GiftboxAnimationManager>();
    manager->id = KestrunFramework::ComponentId("GiftboxAnimationManager");
    manager->giftboxView = box;
    // Each entry gives the type, then the top, then the bottom. The box's two images are built
    // above without a sprite, so this table has to hold an entry for each type that can be opened.
    manager->giftBoxSpriteDatas = {{Persistence::GiftBoxType::Small, Engine::Sprites::Get("gift_box/small_top"),
                                    Engine::Sprites::Get("gift_box/small_bottom")},
                                   {Persistence::GiftBoxType::Medium, Engine::Sprites::Get("gift_box/medium_top"),
                                    Engine::Sprites::Get("gift_box/medium_bottom")},
                                   {Persistence::GiftBoxType::Large, Engine::Sprites::Get("gift_box/large_top"),
                                    Engine::Sprites::Get("gift_box/large_bottom")}};
    return manager;
}

// The reward flights: currency icons to their counters, a spend from a counter, reward
// icons to the play button, which slides in at the bottom while they fly.
UI::FxItemFactory* BuildRewardFlights(Engine::Transform* parent) {
    RectTransform* fx = Stretch("Fx", parent);
    // Flights leave the popups and the gift box and land on counters raised above them, so
    // they are drawn over all of these; the raycaster lets their tap blocker block.
    auto* fxCanvas = fx->gameObject()->AddComponent<Engine::Canvas>();
    fxCanvas->SetOverrideSorting(true);
    fxCanvas->SetSortingOrder(kFlightCanvasOrder);
    fx->gameObject()->AddComponent<Engine::GraphicRaycaster>();
    auto* factory = fx->gameObject()->AddComponent<UI::FxItemFactory>();
    factory->id = KestrunFramework::ComponentId("FxItemFactory");
    // An unchecked cast: the parent has to be a RectTransform, as the root that MakeCanvas makes
    // is.
    factory->_canvasRect = static_cast<RectTransform*>(parent);

    auto* handler = Stretch("CurrencyFx", fx)->gameObject()->AddComponent<UI::CurrencyCollectAnimationHandler>();
    factory->currencyCollectAnimationHandler = handler;
    UI::CurrencyAnimationSetsSO::RegisterType();
    // Missing sets are a warning and not an error, because the start goes on without them: the
    // handler just receives no sets.
    if (auto sets = Engine::DataAssets::Load<UI::CurrencyAnimationSetsSO>(UI::CurrencyAnimationSetsSO::kDefaultAddress))
        sets->AddTo(*handler, handler->transform());
    else
        Engine::Log::Warning("GameScenes: no currency icon sets; currency flights land at once");

    auto* reduction = Stretch("Reduction", fx)->gameObject()->AddComponent<UI::CurrencyReductionAnimation>();
    // The flight icon template must be registered by now; AddPopups sees to it through
    // RegisterRewardWidgetTemplate.
    reduction->iconTemplate = Engine::Prefabs::Get(kFlightIconTemplate);
    factory->currencyReductionAnimation = reduction;

    auto* rewards = Stretch("RewardFx", fx)->gameObject()->AddComponent<UI::RewardCollectionAnimation>();
    rewards->_rewardImage = Engine::Prefabs::Get(kFlightIconTemplate);
    RectTransform* buttonParent =
        RectOf(GameObject::CreateWith<RectTransform>("PlayButtonParent", rewards->transform()));
    // Hung on the middle of the screen's lower edge, so the button keeps its distance from the
    // foot on any screen height. With the centre 120 up and a height of 190, its lower edge is 25
    // above the foot.
    buttonParent->SetAnchorMin({0.5f, 0});
    buttonParent->SetAnchorMax({0.5f, 0});
    buttonParent->SetAnchoredPosition({0, 120});
    RectTransform* playButton = Node("PlayButton", buttonParent, {0, 0}, {240, 190});
    rewards->_playButton = Paint(playButton, Engine::Color(0.20f, 0.65f, 0.25f, 1.0f));
    rewards->_levelNumberText = Label(Node("Level", playButton, {0, -40}, {220, 60}), "1", 44);
    playButton->gameObject()->SetActive(false);
    RectTransform* blocker = Stretch("TapBlocker", rewards->transform());
    Paint(blocker, Engine::Color(0, 0, 0, 0));
    // Fully transparent but still a raycast target, so it would swallow all presses under it if it
    // were left active.
    blocker->gameObject()->SetActive(false);
    rewards->_tapBlockingGO = blocker->gameObject();
    factory->rewardCollectionAnimation = rewards;
    // The tile breaker's earned hammers fly to its board icon.
    auto* hammers = Stretch("TileBreakerRewardFx", fx)->gameObject()->AddComponent<UI::RewardCollectionAnimation>();
    // Only the icon template is set for the hammers. This animation has no play button, level
    // number or tap blocker, so code shared with the one above has to allow for those being
    // absent.
    hammers->_rewardImage = Engine::Prefabs::Get(kFlightIconTemplate);
    factory->tileBreakerRewardCollectionAnimation = hammers;
    // The template itself is handed over and not an instance, so nothing of this flight exists in
    // the scene yet.
    factory->eventTokenCollectAnimation = Engine::Prefabs::Get(kEventTokenFlightTemplate);
    return factory;
}

// Returns early when the name is taken, so it can be called again and the first registration
// stays.
void RegisterEventTokenFlightTemplate() {
    if (Engine::Prefabs::Contains(kEventTokenFlightTemplate)) return;
    Engine::Prefabs::Register(kEventTokenFlightTemplate, [] {
        // Over the whole screen, under the flights' canvas.
        GameObject* root = Stretch("Event Token Flight", nullptr)->gameObject();
        auto* fx = root->AddComponent<UI::EventTokenCollectAnimation>();
        // The screen dims a little while the points fly; the dim takes no presses.
        RectTransform* dim = Stretch("Backdrop", RectOf(root));
        fx->_imageBG = Paint(dim, UI::Palette::kDim);
        fx->_imageBG->SetRaycastTarget(false);
        RectTransform* token = Node("Token", RectOf(root), {0, 0}, {110, 110});
        fx->_image = token->gameObject()->AddComponent<Engine::Image>();
        fx->_image->SetRaycastTarget(false);
        fx->_image->SetPreserveAspect(true);
        // The count hangs under the token as its child and so moves along with it; "x0" stands
        // there until the real number is set.
        fx->_tokenCount = Label(Node("Count", token, {0, -70}, {160, 50}), "x0", 40);
        fx->_tokenCount->SetColor(UI::Palette::kWhite);
        // The path bends up from the start and comes in from the side.
        fx->_mid1 = Node("Mid1", RectOf(root), {-250, 250}, {1, 1});
        fx->_mid2 = Node("Mid2", RectOf(root), {250, 650}, {1, 1});
        // Last, so that it covers the rest when switched on. The dim lets presses through, and
        // this one takes them, but only while it is active.
        RectTransform* blocker = Stretch("TapBlocker", RectOf(root));
        Paint(blocker, UI::Palette::kClear);
        blocker->gameObject()->SetActive(false);
        fx->tapBlockingObj = blocker->gameObject();
        return root;
    });
}

// The event token template is registered before the check, so it is not skipped when the icon
// template is already there. Its own check handles repeats.
void RegisterFlightIconTemplate() {
    RegisterEventTokenFlightTemplate();
    if (Engine::Prefabs::Contains(kFlightIconTemplate)) return;
    Engine::Prefabs::Register(kFlightIconTemplate, [] {
        GameObject* root = GameObject::CreateWith<RectTransform>("Flight Icon");
        RectOf(root)->SetSizeDelta({96, 96});
        // Icons fly over buttons that must stay tappable while they pass.
        root->AddComponent<Engine::Image>()->SetRaycastTarget(false);
        return root;
    });
}

}  // namespace

// Reads the file behind the address and stores its text as the configuration's default. If it
// cannot be read, the default string is left as it was and an error names the configuration and
// the address. The optional last argument tells the reader of the log what happens then and is
// added after a semicolon; null leaves it out.
void SetShippedDefault(Foundation::BaseConfig& config, const std::string& address, const char* without) {
    if (auto text = Engine::Files::ReadAllText(Engine::DataAssets::PathOf(address)))
        config.defaultConfigString = std::move(*text);
    else
        Engine::Log::Error("GameScenes: no default value of " + config.remoteConfingID + " at \"" + address + "\"" +
                           (without ? std::string("; ") + without : std::string()));
}

// Makes a root canvas without a parent; the caller attaches it or leaves it at the top. Sizes in
// this code are units of the reference resolution, which the scaler fits to the screen, giving
// width and height equal weight (0.5). The raycaster is needed for anything on the canvas to be
// pressed.
Engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* scaler = object->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(kReferenceWidth, kReferenceHeight));
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<Engine::GraphicRaycaster>();
    return object;
}

// Registers two kinds of toast, each behind its own check so that one being present does not hold
// back the other. The common toast is interface on its own canvas; the token toast is made of
// world sprites, has no canvas and is not governed by the canvas orders above.
void RegisterToastTemplates() {
    if (!Engine::Prefabs::Contains(kCommonToastTemplate))
        Engine::Prefabs::Register(kCommonToastTemplate, [] {
            GameObject* root = GameObject::CreateWith<RectTransform>("Toast");
            RectOf(root)->SetSizeDelta(kToastSize);
            // Over the popups that refuse what the toast explains (the shop it opens, too).
            auto* canvas = root->AddComponent<Engine::Canvas>();
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(kToastCanvasOrder);
            // A dark panel behind light text reads over the board, the map and any popup.
            Paint(Stretch("ToastPanel", root->transform()), UI::Palette::kToastNavy)->SetRaycastTarget(false);
            RectTransform* message = Stretch("ToastMessage", root->transform());
            // The message is stretched over the panel, so the offsets move its edges: 30 in from
            // the left, and -30 from the right edge, which is also inwards.
            message->SetOffsetMin({kToastPadding, 0});
            message->SetOffsetMax({-kToastPadding, 0});
            Engine::Text* text = Label(message, "", 40);
            // Wrapping keeps a long sentence inside the 760 units instead of letting it run out of
            // the panel.
            text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
            auto* toast = root->AddComponent<UI::CommonToastMessageAnimation>();
            toast->objectToAnimate = root->transform();
            toast->messageText = message->gameObject()->AddComponent<Engine::LocalisedText>();
            toast->localizationParams = message->gameObject()->AddComponent<Engine::LocalisationParams>();
            // On the root, so one alpha value fades the panel and the text together.
            toast->canvasGroup = root->AddComponent<Engine::CanvasGroup>();
            // Long enough to read a short sentence; it fades only over its last fifth.
            toast->animationTime = kToastSeconds;
            toast->offsetVector = {0, 120, 0};
            // The colour stays white throughout and only the alpha changes. Each key is a value,
            // then a time from 0 to 1: opaque until 0.8, half faded at 0.9, gone at 1.
            toast->colorGradient = Engine::Gradient({{Engine::Color::white(), 0}, {Engine::Color::white(), 1}},
                                                    {{1, 0}, {1, 0.8f}, {0, 1}});
            return root;
        });
    if (!Engine::Prefabs::Contains(kTokenToastTemplate))
        Engine::Prefabs::Register(kTokenToastTemplate, [] {
            GameObject* root = GameObject::Create("Token Toast");
            auto* toast = root->AddComponent<UI::EventTokenToastMessageAnimation>();
            toast->eventTokenImage =
                GameObject::Create("Token", root->transform())->AddComponent<Engine::SpriteRenderer>();
            toast->textImage = GameObject::Create("Text", root->transform())->AddComponent<Engine::SpriteRenderer>();
            // Fades earlier than the common toast: from 0.7 of its time, so it is half gone at
            // 0.85.
            toast->colorGradient = Engine::Gradient({{Engine::Color::white(), 0}, {Engine::Color::white(), 1}},
                                                    {{1, 0}, {1, 0.7f}, {0, 1}});
            return root;
        });
}

// The flight icons are registered outside the check, so they are ensured even when the widget
// template is already there.
void RegisterRewardWidgetTemplate() {
    if (!Engine::Prefabs::Contains(kRewardWidgetTemplate))
        Engine::Prefabs::Register(kRewardWidgetTemplate, [] { return BuildRewardWidget(nullptr); });
    RegisterFlightIconTemplate();
}

// Builds the popup layer and returns the network error popup, the one view the caller is handed;
// the results of the other builders are dropped. The templates come first because the grids and
// the flights fetch them while being built. Views without a canvas of their own are drawn in the
// order made here, so the purchase failure popup covers the reward popups and the buffering
// screen.
NetworkErrorPopup* AddPopups(MainSceneParts& parts) {
    RegisterRewardWidgetTemplate();
    Engine::Transform* canvas = parts.canvas;

    // Background strips behind the banner and the notch.
    auto* safeArea =
        GameObject::Create("SafeAreaBGHandler", parts.services->transform())->AddComponent<UI::SafeAreaBGHandler>();
    // Each strip is tied to its screen edge over the full width, with the pivot on that edge, so
    // it grows inwards. No height is set here; the handler gets both rectangles. Made before the
    // popups, they lie under them, and they let presses through.
    RectTransform* bottom = RectOf(GameObject::CreateWith<RectTransform>("BannerBgBottom", canvas));
    bottom->SetAnchorMin({0, 0});
    bottom->SetAnchorMax({1, 0});
    bottom->SetPivot({0.5f, 0});
    Paint(bottom, Engine::Color::black())->SetRaycastTarget(false);
    RectTransform* top = RectOf(GameObject::CreateWith<RectTransform>("BannerBgTop", canvas));
    top->SetAnchorMin({0, 1});
    top->SetAnchorMax({1, 1});
    top->SetPivot({0.5f, 1});
    Paint(top, Engine::Color::black())->SetRaycastTarget(false);
    safeArea->bannerAdBgPanelBottom = bottom;
    safeArea->bannerAdBgPanelTop = top;

    BuildRewardFlights(canvas);
    BuildReputationPopup(canvas);
    BuildRewardCollectionPopup(canvas);
    BuildRewardPopup<UI::LevelUpdateRewardPopup>("LevelUpdateRewardPopup", canvas, "Tap to claim");
    BuildGiftBox(canvas, parts.services->transform());

    // The backdrop blocks the screen while the buffering lasts, and there is no button on it: only
    // code can take it down.
    RectTransform* buffering = Stretch("BufferingScreen", canvas);
    Paint(buffering, UI::Palette::kBackdrop);
    Label(Node("Label", buffering, {0, 0}, {600, 80}), "...", 60);
    buffering->gameObject()->AddComponent<UI::BufferingScreen>();
    buffering->gameObject()->SetActive(false);
    RectTransform* purchaseFail = Stretch("PurchaseFailPopUp", canvas);
    Paint(purchaseFail, UI::Palette::kBackdrop);
    auto* failPopup = purchaseFail->gameObject()->AddComponent<UI::PurchaseFailPopUp>();
    // The backdrop takes every press while it is up: without its button nothing would close it.
    RectTransform* failPanel = Node("Panel", purchaseFail, {0, 0}, {760, 420});
    Paint(failPanel, UI::Palette::kPanelCream);
    Label(Node("Message", failPanel, {0, 70}, {680, 120}), "Purchase failed", 56)->SetColor(UI::Palette::kText);
    RectTransform* failOk = Node("OkButton", failPanel, {0, -110}, {320, 120});
    Paint(failOk, UI::Palette::kButtonAmber);
    Label(Stretch("Label", failOk), "OK", 48);
    Clickable(failOk, failPopup, &UI::PurchaseFailPopUp::OnOkButtonClick);
    purchaseFail->gameObject()->SetActive(false);

    // The two gates of the start-up stop it while the loading screen is still up.
    GameObject* gates = MakeCanvas("GateCanvas", kGateCanvasOrder);
    ApplicationUpdatePrefabs::BuildApplicationUpdatePopup(gates->transform());
    return NetworkErrorPopup::Build(gates->transform());
}

}  // namespace Orvyn::CoreGame::MainSceneContent
