/*
 * Builds the home screen as a tree of scene objects in code and registers that builder as a
 * prefab. Build creates the root and then its layers from back to front: vignette, home overlay
 * with the bottom bar inside it, gameplay bar, top bar and leaf popup. Each helper creates nodes,
 * adds the view component and stores the new objects in that component's fields, which is how the
 * views reach their texts, dots and blockers. Some wiring crosses layers: the bottom bar's builder
 * also fills dots and the play button of HomeView. Parts that wait for a feature or a state start
 * inactive.
 */
#include "gameflow/home/home_screen_prefab.h"

#include <functional>
#include <string>

#include "economy/energy/energy_view.h"
#include "economy/energy/source_energy_multiplier_event_handler.h"
#include "engine/anim/animator.h"
#include "engine/assets/data_assets.h"
#include "engine/input/graphic_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "gameflow/home/bottom_bar_view.h"
#include "gameflow/home/gameplay_view.h"
#include "gameflow/home/home_icon_sets_so.h"
#include "gameflow/home/home_view.h"
#include "gameflow/home/not_enough_leaf_popup.h"
#include "gameflow/home/top_view.h"
#include "gameflow/home/vignette_view.h"
#include "persistence/rewards/currency_constants.h"
#include "ui/helpers/event_button_view.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/reward_fx/reward_target_location.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::CoreGame {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Persistence::CurrencyConstants;
using UI::PopupParts::Clickable;
using UI::PopupParts::kButtonColour;
using UI::PopupParts::kPanelColour;
using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Stretch;

using UI::RectOf;

// Size and inset are fixed here so that the dots match on side buttons and bar buttons. Callers
// store the returned object, because the views switch a dot by reference and not by its name.
GameObject* Dot(const std::string& name, Engine::Transform* parent) {
    return UI::PopupParts::Dot(parent, HomeScreenPrefab::kDotColour, {.name = name, .size = 36, .inset = 12});
}

// The state names that the builders write next to this call, such as "HomeIn", are played on the
// animator made here, so a controller and its state names have to change together.
Engine::Animator* Animated(GameObject* object, const char* controller) {
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// The picture of a button, over its plain background: a glyph drawn on the button's own
// sprite would take the button's tint.
Engine::Image* Icon(GameObject* button, const std::string& sprite, Vector2 position, Vector2 size) {
    Engine::Image* icon = Paint(Node("Icon", button->transform(), {0.5f, 0.5f}, position, size), Engine::Color::white(), sprite);
    // The picture takes no pointer hits, so a tap on it is tested against the tile behind, which
    // carries the button.
    icon->SetRaycastTarget(false);
    return icon;
}

// Picks one sprite path of a reward, with `which` choosing the field, for example the icon or the
// plus icon. Without loaded icon sets both fields give the same path, "home/icons/" plus the id.
// With sets that lack the id the result is an empty path. The string is returned by value, so it
// does not depend on how long the sets stay loaded.
std::string IconOf(const HomeIconSetsSO* icons, const std::string& rewardId, std::string HomeIconSet::*which) {
    if (!icons) return "home/icons/" + rewardId;
    const HomeIconSet* set = icons->Find(rewardId);
    return set ? (*set).*which : std::string();
}

// Where the flights of the reward land: without one they go to the play button instead.
void Target(GameObject* object, const std::string& rewardId, Engine::Transform* target) {
    // The component sits on the whole element while the landing point is a separate transform, so
    // a flight can end on the icon instead of the middle of the counter.
    auto* location = object->AddComponent<UI::RewardTargetLocation>();
    location->id.stringId = rewardId;
    location->target = target;
}

// A counter of the top bar: background, icon, amount and (with a plus icon) the plus button.
// The icon and the amount stand side by side, so a long amount never runs over the icon.
template <class TElement>
TElement* Counter(Engine::Transform* bar, const std::string& rewardId, float x, const HomeIconSetsSO* icons,
                  bool withPlus) {
    // Measured from the left edge of the 190 wide counter, the icon covers 6 to 60, the amount 66
    // to 140 and the plus 154 to 186. Changing one width or offset means checking these gaps
    // again.
    GameObject* object = Node(rewardId + "View", bar, {0.5f, 0.5f}, {x, -10}, {190, 90});
    Paint(object, HomeScreenPrefab::kCounterColour);
    auto* element = object->AddComponent<TElement>();
    element->id.stringId = rewardId;
    element->animator = Animated(object, "home/Counter");
    element->wobbleAnimationID = "Wobble";
    Engine::Image* icon = Paint(Node("Icon", object->transform(), {0, 0.5f}, {33, 0}, {54, 54}), Engine::Color::white(),
                                IconOf(icons, rewardId, &HomeIconSet::icon));
    icon->SetRaycastTarget(false);
    Target(object, rewardId, icon->transform());
    // Narrower than the room between the icon and the plus: the fit measures digits narrower
    // than the font draws them, and the amount must keep clear of both.
    Engine::Text* amount = Label(Node("Amount", object->transform(), {0.5f, 0.5f}, {8, 0}, {74, 70}), "0", 34);
    // A balance stays on one line, its digits smaller as it grows, instead of breaking in two.
    amount->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    amount->SetResizeTextForBestFit(true);
    amount->SetResizeTextMinSize(14);
    amount->SetResizeTextMaxSize(34);
    // EnergyView keeps its amount in a field of its own and also needs the timer and the boost
    // bands; the other element types take the amount in _amountText. The choice is made at compile
    // time, so a type needs only the fields of its own branch.
    if constexpr (std::is_same_v<TElement, Economy::EnergyView>) {
        element->energyCountText = amount;
        // A running cap boost shows as a band along the counter's lower edge and the timer's.
        GameObject* boost = Node("BoostOutline", object->transform(), {0.5f, 0}, {0, 4}, {190, 8});
        Paint(boost, HomeScreenPrefab::kBoostColour)->SetRaycastTarget(false);
        // The bands and the timer start hidden but are already wired, so the energy element can
        // switch them without creating or searching for anything.
        boost->SetActive(false);
        element->boosterBgOutlineGO = boost;
        // The countdown to the next refilled unit hangs under the counter while energy refills.
        GameObject* timer = Node("Timer", object->transform(), {0.5f, 0}, {0, -22}, {150, 40});
        Paint(timer, HomeScreenPrefab::kCounterColour)->SetRaycastTarget(false);
        element->timerText = Label(Stretch("Time", timer->transform()), "", 26);
        GameObject* timerBoost = Node("BoostOutline", timer->transform(), {0.5f, 0}, {0, 3}, {150, 6});
        Paint(timerBoost, HomeScreenPrefab::kBoostColour)->SetRaycastTarget(false);
        timerBoost->SetActive(false);
        element->boosterTimerBgOutlineGO = timerBoost;
        element->timerBG = timer;
        timer->SetActive(false);
    } else {
        element->_amountText = amount;
    }
    // The test is for the exact type: a class derived from CurrencyView would get no button here.
    // For LeafView the block is dropped at compile time, so its withPlus argument has no effect.
    if constexpr (std::is_same_v<TElement, CurrencyView> || std::is_same_v<TElement, Economy::EnergyView>) {
        // The handlers are members of different classes, so the lambda picks the matching one at
        // compile time and gives both cases a single button variable. The whole counter is the
        // click area, not just the plus.
        Engine::Button* button = [&] {
            if constexpr (std::is_same_v<TElement, CurrencyView>)
                return Clickable(object, static_cast<CurrencyView*>(element), &CurrencyView::OnPlusButtonClick);
            else
                return Clickable(object, element, &Economy::EnergyView::OnEnergyPlusButtonClick);
        }();
        // Popups switch the plus buttons off; the counter itself must still read as normal.
        Engine::ColorBlock colours = button->colors();
        colours.disabledColor = colours.normalColor;
        button->SetColors(colours);
        element->baseButton = button;
        GameObject* plus = Node("Plus", object->transform(), {1, 0.5f}, {-20, 0}, {32, 32});
        Paint(plus, Engine::Color::white(), IconOf(icons, rewardId, &HomeIconSet::plusIcon))->SetRaycastTarget(false);
        element->plusGO = plus;
        // The plus is created and stored even when it is not wanted, so plusGO refers to an object
        // either way and only its active state differs.
        plus->SetActive(withPlus);
    }
    return element;
}

// Creates the bar with its own canvas, then the five elements from left to right, and stores each
// in TopView. The icon sets may be null; IconOf then falls back to plain paths.
void BuildTopBar(Engine::Transform* root, const HomeIconSetsSO* icons) {
    GameObject* bar = Node("TopBar", root, {0.5f, 1}, {0, -90}, {1080, 180});
    Paint(bar, HomeScreenPrefab::kTopBarColour);
    auto* canvas = bar->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // With sorting overridden, the bar is ordered by this number and not by its place in the tree:
    // 10 puts it under the leaf popup, which has 30. The raycaster added next serves this separate
    // canvas.
    canvas->SetSortingOrder(10);
    auto* raycaster = bar->AddComponent<Engine::GraphicRaycaster>();
    auto* top = bar->AddComponent<TopView>();
    top->_canvas = canvas;
    top->_graphicRaycaster = raycaster;
    top->animator = Animated(bar, "home/TopBar");
    top->inAnimationName = "TopBarIn";
    top->outAnimationName = "TopBarOut";

    // The experience element: a star with the level over a bar of points.
    GameObject* xp = Node("XpView", bar->transform(), {0.5f, 0.5f}, {-425, -10}, {210, 90});
    auto* xpView = xp->AddComponent<UI::XpView>();
    xpView->_graphicRaycaster = raycaster;
    xpView->animator = Animated(xp, "home/XpBar");
    xpView->animationID = "XpBarFull";
    xpView->resetAnimationID = "XpBarIdle";
    // Inside the 210 wide element the star covers 0 to 64, the level 64 to 110 and the track 112
    // to 208, so a wider level text would run into the track.
    GameObject* track = Node("Track", xp->transform(), {0.5f, 0.5f}, {55, 0}, {96, 40});
    Paint(track, HomeScreenPrefab::kCounterColour);
    GameObject* fillObject = Stretch("Fill", track->transform());
    Engine::Image* fill = Paint(fillObject, HomeScreenPrefab::kXpFillColour);
    // The fill object stays as wide as the track and the visible part is cut by the fill amount,
    // from 0 for empty to 1 for full, so progress never resizes the rectangle.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    xpView->_xpFillImage = fill;
    // The level stands beside the star, not on it: the star is a picture of its own (a
    // labelled tile where no glyph can be drawn).
    GameObject* star = Node("Star", xp->transform(), {0, 0.5f}, {32, 0}, {64, 64});
    Paint(star, Engine::Color::white(), IconOf(icons, CurrencyConstants::XP_POINT, &HomeIconSet::icon));
    // Only the star is clickable, while the handler belongs to the view on the parent object.
    Clickable(star, xpView, &UI::XpView::OnClick);
    Target(xp, CurrencyConstants::XP_POINT, star->transform());
    xpView->_xpLevelNumberText = Label(Node("Level", xp->transform(), {0, 0.5f}, {87, 0}, {46, 60}), "1", 32);
    top->xpView = xpView;

    // The counters are 190 wide and stand 200 apart, which leaves gaps of 10. The last one ends at
    // 385 + 95 = 480, inside the bar's half width of 540.
    top->leafView = Counter<LeafView>(bar->transform(), CurrencyConstants::LEAF, -215, icons, false);
    top->energyView = Counter<Economy::EnergyView>(bar->transform(), CurrencyConstants::ENERGY, -15, icons, true);
    top->coinView = Counter<CurrencyView>(bar->transform(), CurrencyConstants::COIN, 185, icons, true);
    top->gemView = Counter<CurrencyView>(bar->transform(), CurrencyConstants::GEM, 385, icons, true);

    // Added last so that it lies over every element of the bar. It is clear but keeps its raycast
    // target, unlike the icons, so while active it catches the taps meant for the counters.
    GameObject* blocker = Stretch("TouchBlocker", bar->transform());
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    top->_touchBlocker = blocker;
}

// Makes only the look of a bar button; the caller adds the click handler, because the buttons call
// methods of different views. The term serves both as the label's first text and as its last
// argument.
GameObject* BarButton(const std::string& name, Engine::Transform* bar, float x, const std::string& term,
                      const std::string& sprite) {
    GameObject* button = Node(name, bar, {0.5f, 0.5f}, {x, 0}, {160, 160});
    Paint(button, kButtonColour);
    Icon(button, sprite, {0, 20}, {100, 100});
    Label(Node("Label", button->transform(), {0.5f, 0}, {0, 22}, {160, 40}), term, 26, term);
    return button;
}

// Fills two views at once: click handlers and level texts go to BottomBarView, while the
// notification dots and the play button's transform go to HomeView, which sets the dots when it is
// shown. The bar must therefore be built after the HomeView component exists.
BottomBarView* BuildBottomBar(Engine::Transform* root, HomeView* home) {
    GameObject* bar = Node("BottomBar", root, {0.5f, 0}, {0, 110}, {1080, 220});
    Paint(bar, HomeScreenPrefab::kBottomBarColour);
    auto* bottom = bar->AddComponent<BottomBarView>();

    // The side buttons are 160 wide at -440, -260, 260 and 440, and the play button takes -120 to
    // 120. The outermost edges are at 520, so 20 units stay free at each end of the 1080 wide bar.
    GameObject* shop = BarButton("ShopButton", bar->transform(), -440, "Shop", "home/buttons/shop");
    Clickable(shop, bottom, &BottomBarView::OnShopButtonClicked);
    home->_shopNotificationDot = Dot("Dot", shop->transform());
    GameObject* discovery = BarButton("DiscoveryButton", bar->transform(), -260, "Discovery", "home/buttons/discovery");
    Clickable(discovery, bottom, &BottomBarView::OnDiscoveryButtonClicked);
    home->_discoveryNotificationDot = Dot("Dot", discovery->transform());

    GameObject* play = Node("PlayButton", bar->transform(), {0.5f, 0.5f}, {0, 10}, {240, 190});
    Paint(play, HomeScreenPrefab::kPlayButtonColour);
    Clickable(play, bottom, &BottomBarView::OnPlayButtonClick);
    Label(Node("Label", play->transform(), {0.5f, 1}, {0, -45}, {220, 60}), "Play", 40, "Play");
    bottom->_levelNumberText = Label(Node("Level", play->transform(), {0.5f, 0}, {0, 50}, {220, 60}), "1", 44);
    // The same transform is given to both views, so replacing the play button means updating both
    // fields.
    bottom->_levelButtonTransform = play->transform();
    home->_playButton = play->transform();

    GameObject* tasks = BarButton("TasksButton", bar->transform(), 260, "Tasks", "home/buttons/tasks");
    Clickable(tasks, bottom, &BottomBarView::OnTaskButtonClicked);
    home->_todoTaskNotificationDot = Dot("Dot", tasks->transform());

    GameObject* areas = BarButton("AreasButton", bar->transform(), 440, "Areas", "home/buttons/areas");
    Clickable(areas, bottom, &BottomBarView::OnAreaButtonClicked);
    // The lock is stretched over the areas button and added after its icon and label, so while it
    // is active it covers them and a tap reaches the lock's handler instead of the areas handler.
    GameObject* lock = Stretch("AreaLock", areas->transform());
    Paint(lock, Engine::Color(0.2f, 0.2f, 0.2f, 0.7f));
    Icon(lock, "home/buttons/lock", {0, 20}, {90, 90});
    Clickable(lock, bottom, &BottomBarView::OnAreaLockButtonClicked);
    bottom->areaLockButton = lock;

    // Above the bar, hidden until the collection feature starts.
    GameObject* collection = Node("CollectionButton", bar->transform(), {0.5f, 1}, {440, 100}, {140, 140});
    Paint(collection, kButtonColour);
    Icon(collection, "home/buttons/collection", {0, 0}, {110, 110});
    Clickable(collection, bottom, &BottomBarView::OnCollectionButtonClick);
    home->_collectionNotificationDot = Dot("Dot", collection->transform());
    collection->SetActive(false);
    bottom->collectionIcon = collection;
    return bottom;
}

// Fills the HomeView object itself with the side buttons, the event columns and the blocker.
// HomeView later plays the two state names set here and waits for the length of their clips.
void BuildHomeOverlay(HomeView* home) {
    Engine::Transform* overlay = home->transform();
    home->animator = Animated(home->gameObject(), "home/HomeView");
    home->inAnimationName = "HomeIn";
    home->outAnimationName = "HomeOut";

    GameObject* settings = HomeScreenPrefab::BuildSideButton(
        "SettingsButton", overlay, HomeScreenPrefab::SideButtonY(0), "Settings", "home/buttons/settings");
    Clickable(settings, home, &HomeView::OnSettingButtonClick);
    home->_settingsNotificationDot = Dot("Dot", settings->transform());
    // "mail_box": a plain "mail" tile would show the same initials as the map button.
    GameObject* mail = HomeScreenPrefab::BuildSideButton("MailButton", overlay, HomeScreenPrefab::SideButtonY(1),
                                                         "Mail", "home/buttons/mail_box");
    Clickable(mail, home, &HomeView::OnMailButtonClick);
    home->_mailNotificationDot = Dot("Dot", mail->transform());

    GameObject* topArea = Node("TopArea", overlay, {0.5f, 1}, {0, -300}, {600, 120});
    home->_topAreaParent = topArea->transform();
    for (const char* side : {"Left", "Right"}) {
        // The side decides three things together: the anchor edge, the sign of the offset and
        // which HomeView field receives the column. On the left, an offset of 90 with a width of
        // 150 covers 15 to 165 from the edge; the right side mirrors it.
        const bool left = std::string(side) == "Left";
        GameObject* column = Node(std::string(side) + "EventButtons", overlay, {left ? 0.0f : 1.0f, 0.5f},
                                  {left ? 90.0f : -90.0f, 150}, {150, 900});
        auto* buttons = column->AddComponent<UI::EventButtonView>();
        buttons->_parentTransform = column->transform();
        (left ? home->leftEventButtonView : home->rightEventButtonView) = buttons;
    }

    // HomeView switches this on when a hide starts and off when the in clip has ended, so it
    // begins inactive.
    GameObject* blocker = Stretch("TouchBlocker", overlay);
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    home->_touchBlocker = blocker;
}

// The generator energy multiplier: one face per multiplier, the selected one shown; a tap
// cycles to the next the stored energy can pay.
void BuildMultiplierButton(Engine::Transform* bar) {
    using Economy::SourceEnergyMultiplierButton;
    GameObject* object = Node("EnergyMultiplierButton", bar, {0.5f, 0.5f}, {-60, 0}, {160, 160});
    Paint(object, kButtonColour);
    auto* button = object->AddComponent<SourceEnergyMultiplierButton>();
    Clickable(object, button, &SourceEnergyMultiplierButton::OnButtonClick);
    // The states come with the component and are only completed here: each gets a face object, so
    // a state added to the component gets its button face without a change in this loop.
    for (auto& state : button->_stateObjects) {
        // The enumerator's numeric value is the multiplier shown: a value of 2 names the face "x2"
        // and prints "x2". Renumbering the enumeration would change the labels.
        const auto multiplier = static_cast<int>(state->_multiplierType);
        GameObject* face = Stretch("x" + std::to_string(multiplier), object->transform());
        Icon(face, "home/icons/energy", {0, 25}, {80, 80});
        Label(Node("Multiplier", face->transform(), {0.5f, 0}, {0, 30}, {150, 50}), "x" + std::to_string(multiplier), 40);
        // No face is chosen here; all start hidden, so the component has to activate the one for
        // the selected multiplier.
        face->SetActive(false);
        state->_stateObject = face;
    }
}

// A child of the root and not of the home view, so it can stay visible on the merge board while
// the home view is inactive.
void BuildGameplayBar(Engine::Transform* root) {
    GameObject* bar = Node("GameplayBar", root, {0.5f, 0}, {0, 90}, {1080, 180});
    Paint(bar, HomeScreenPrefab::kBottomBarColour);
    auto* view = bar->AddComponent<GameplayView>();
    Clickable(BarButton("MapButton", bar->transform(), -400, "Map", "home/buttons/map"), view,
              &GameplayView::OnBackToMapClick);
    Clickable(BarButton("ShopButton", bar->transform(), 220, "Shop", "home/buttons/shop"), view,
              &GameplayView::OnShopButtonClicked);
    BuildMultiplierButton(bar->transform());
    GameObject* todo = BarButton("TodoButton", bar->transform(), 400, "To-Do", "home/buttons/tasks");
    Clickable(todo, view, &GameplayView::OnTodoButtonClick);
    view->_notificationIcon = Dot("Dot", todo->transform());
    // The screen starts on the map, where the bottom bar is used instead; both bars sit at the
    // lower edge.
    bar->SetActive(false);
}

// Builds the popup under any given parent, which lets Build place it in the screen and the view
// catalogue use the same function. The dark full-size background belongs to the popup's own
// object, so it appears and disappears with it.
NotEnoughLeafPopup* BuildLeafPopup(Engine::Transform* root) {
    GameObject* popupObject = Stretch("NotEnoughLeafPopup", root);
    Paint(popupObject, Engine::Color(0, 0, 0, 0.6f));
    auto* canvas = popupObject->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    // Higher than the top bar's 10, so the popup covers the bar until ShowView raises the bar over
    // it.
    canvas->SetSortingOrder(30);
    popupObject->AddComponent<Engine::GraphicRaycaster>();
    auto* popup = popupObject->AddComponent<NotEnoughLeafPopup>();
    popup->_canvas = canvas;
    GameObject* panel = Node("Panel", popupObject->transform(), {0.5f, 0.5f}, {0, 0}, {820, 620});
    Paint(panel, kPanelColour);
    Label(Node("Title", panel->transform(), {0.5f, 1}, {0, -70}, {760, 80}), "Not enough Leaf!", 48, "Not enough Leaf!");
    Label(Node("Body", panel->transform(), {0.5f, 0.5f}, {0, 40}, {740, 120}), "Play levels to earn more Leaf.", 32,
          "Play levels to earn more Leaf.");
    GameObject* playNow = Node("PlayNowButton", panel->transform(), {0.5f, 0}, {0, 110}, {360, 120});
    Paint(playNow, HomeScreenPrefab::kPlayButtonColour);
    Clickable(playNow, popup, &NotEnoughLeafPopup::OnPlayNowButtonClick);
    Label(Node("Label", playNow->transform(), {0.5f, 0.5f}, {0, 0}, {340, 80}), "Play Now", 40, "Play Now");
    GameObject* close = Node("CloseButton", panel->transform(), {1, 1}, {-40, -40}, {80, 80});
    Paint(close, kButtonColour);
    Icon(close, "home/buttons/close", {0, 0}, {60, 60});
    Clickable(close, popup, &NotEnoughLeafPopup::OnCloseClicked);
    // Deactivated after all fields are set, so the popup stays unseen until it is shown.
    popupObject->SetActive(false);
    return popup;
}

// The entry is added as a side effect of initialising this constant; nothing reads the value,
// hence the attribute. The field table pairs the name "_canvas" with the member that
// BuildLeafPopup fills, so renaming that member touches this line too.
[[maybe_unused]] const bool kCatalogued = UI::ViewCatalogue::Add("home/HomeScreen/NotEnoughLeafPopup", &BuildLeafPopup,
                                                                 {{"_canvas", &NotEnoughLeafPopup::_canvas}});

}  // namespace

// Like BarButton, this leaves the click handler to the caller. With slots 170 apart, tile 0 is
// centred at -270 and its name ends at -372, while tile 1 begins at -380, so 8 units remain
// between them.
GameObject* HomeScreenPrefab::BuildSideButton(const std::string& name, Engine::Transform* overlay, float y,
                                              const std::string& term, const std::string& sprite) {
    GameObject* button = Node(name, overlay, {1, 1}, {-90, y}, {120, 120});
    Paint(button, kButtonColour);
    Icon(button, sprite, {0, 0}, {96, 96});
    Label(Node("Label", button->transform(), {0.5f, 0}, {0, -22}, {150, 40}), term, 26, term);
    return button;
}

// Creates the whole tree and returns its root. The order of the calls is the order of the
// siblings, so later layers lie over earlier ones unless a canvas overrides the sorting.
GameObject* HomeScreenPrefab::Build() {
    Engine::DataAssets::Register<HomeIconSetsSO>();
    // The reference is held until the end of Build because the top bar gets only a raw pointer. A
    // failed load that leaves it null does not stop the build.
    Engine::Ref<HomeIconSetsSO> icons = Engine::DataAssets::Load<HomeIconSetsSO>(HomeIconSetsSO::kDefaultAddress);

    GameObject* root = GameObject::CreateWith<RectTransform>("HomeScreen");
    RectTransform* rect = RectOf(root);
    // The anchors span the full parent, so the screen follows the size of whatever it is placed
    // in.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::GraphicRaycaster>();

    GameObject* vignetteObject = Stretch("Vignette", root->transform());
    Engine::Image* shade = Paint(vignetteObject, UI::Palette::kVignette);
    // The shade covers the full screen, so as a raycast target it could take taps meant for what
    // lies behind the home screen.
    shade->SetRaycastTarget(false);
    auto* vignette = vignetteObject->AddComponent<VignetteView>();
    vignette->shade = shade;
    // Taken from the same palette colour as the shade, so the alpha the view treats as shown
    // matches the painted one.
    vignette->shownAlpha = UI::Palette::kVignette.a;
    vignette->PopUpAnimator = Animated(vignetteObject, "home/Vignette");
    vignette->inAnimation = "VignetteIn";
    vignette->outAnimation = "VignetteOut";

    auto* home = Stretch("HomeView", root->transform())->AddComponent<HomeView>();
    BuildHomeOverlay(home);
    // The map screen's bar goes with the home view: hiding the view for the merge board hides it.
    BuildBottomBar(home->transform(), home);
    BuildGameplayBar(root->transform());
    BuildTopBar(root->transform(), icons.get());
    // The returned popup is not needed here, since it already hangs under the root.
    BuildLeafPopup(root->transform());
    return root;
}

// Passes the builder function and not a finished tree, so registering creates no scene objects by
// itself.
Engine::Prefab HomeScreenPrefab::Register() { return Engine::Prefabs::Register(kAddress, &HomeScreenPrefab::Build); }

}  // namespace Orvyn::CoreGame
