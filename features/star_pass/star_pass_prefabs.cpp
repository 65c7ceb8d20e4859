/*
 * Builds the pass window, its popups and its entry buttons in code, and wires their fields and
 * click handlers. The anonymous helpers make the repeated parts, and the Build functions assemble
 * them into roots that start switched off. Slots and reward tiles are templates registered by
 * name, so RegisterTemplates has to run before a view fetches one. Static initialisers enter the
 * views in the catalogue with their builders, so a view can be made from its name. Texts, prices
 * and states set here are starting values that the views replace at run time.
 */
#include "features/star_pass/star_pass_prefabs.h"

#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/vertical_layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "purchases/buttons/purchase_button_parts.h"
#include "ui/helpers/popup_parts.h"
#include "ui/helpers/rect_of.h"
#include "ui/helpers/scrolling_row_list.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::StarPass {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using UI::RectOf;
using UI::PopupParts::Clickable;
using UI::PopupParts::CloseButton;
using UI::PopupParts::Label;
using UI::PopupParts::LabelledButton;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// Sizes are in canvas units. Slot, card and list sizes are shared by several builders, so changing
// one moves the headings, cards and list together.
constexpr Vector2 kWindowSize{1000, 1640};
constexpr Vector2 kOfferSize{900, 1000};
constexpr Vector2 kEndPopupSize{900, 900};
constexpr float kSlotWidth = 920;
constexpr float kSlotHeight = 230;
constexpr float kCardWidth = 330;
constexpr float kStarBarWidth = 560;
constexpr float kSlotBarWidth = 150;
// Measured down from the window's top edge. The list covers 470 to 1470 of the 1640 height, which
// leaves 170 at the bottom for the button row.
constexpr float kListTop = 470;
constexpr float kListHeight = 1000;

constexpr Engine::Color kFreeColour = UI::Palette::kSkyBlue;
constexpr Engine::Color kPremiumColour = UI::Palette::kTitleGold;
constexpr Engine::Color kBlueNumber = UI::Palette::kButtonBlue;
constexpr Engine::Color kGreenNumber = UI::Palette::kClaimGreen;
constexpr Engine::Color kBarBack = UI::Palette::kTrackNavy;
constexpr Engine::Color kBarFill = UI::Palette::kFillGreen;

const LabelLook kWhiteText{.colour = UI::Palette::kWhite};

GameObject* Dot(const std::string& name, Engine::Transform* parent) {
    return UI::PopupParts::Dot(parent, UI::Palette::kDotRed, {.name = name, .size = 34});
}

// A bar whose fill grows from its left edge over the given width.
UI::UIPerfectFillSmooth* Bar(const std::string& name, Engine::Transform* parent, Vector2 anchor, Vector2 position,
                             Vector2 size) {
    // The caller's size sets both the background and the width of a full fill: 560 for the star
    // bar, 150 for a slot's bar.
    GameObject* bar = Node(name, parent, anchor, position, size);
    // Decorative images have raycasts turned off throughout, so they do not block taps or
    // scrolling. Images painted as buttons keep them.
    Paint(bar, kBarBack)->SetRaycastTarget(false);
    Engine::RectTransform* rect = UI::PopupParts::LeftFill(bar, kBarFill);
    auto* smooth = rect->gameObject()->AddComponent<UI::UIPerfectFillSmooth>();
    smooth->rect = rect;
    smooth->zero = 0;
    smooth->minusOne = 0;
    smooth->totalWidth = size.x;
    // Called once the widths are set, so the bar starts out empty.
    smooth->InstantFill(0);
    return smooth;
}

// The reward's icon with its amount under it.
UI::RewardItemView* RewardItem(Engine::Transform* parent, Vector2 position) {
    GameObject* object = Node("RewardItemView", parent, {0.5f, 0.5f}, position, {200, 150});
    auto* item = object->AddComponent<UI::RewardItemView>();
    // Sprite and amount start empty, since the reward is known when the item is given its data. In
    // the 150-high box the icon spans -30 to 70 and the amount sits just below it.
    item->_rewardImage = Picture(Node("Icon", object->transform(), {0.5f, 0.5f}, {0, 20}, {100, 100}), {});
    item->_rewardText = Label(Node("Amount", object->transform(), {0.5f, 0.5f}, {0, -52}, {200, 46}), {}, 36);
    return item;
}

// Shared by the free and premium cards. TCard must offer the members assigned here and inherit the
// click handlers of StarPassBaseSlotView.
template <class TCard>
TCard* Card(const std::string& name, Engine::Transform* parent, float x, Engine::Color colour) {
    GameObject* object = Node(name, parent, {0.5f, 0.5f}, {x, 0}, {kCardWidth, kSlotHeight - 20});
    Paint(object, colour)->SetRaycastTarget(false);
    auto* card = object->AddComponent<TCard>();
    Engine::Transform* t = object->transform();
    GameObject* rewards = Node("Rewards", t, {0.5f, 0.5f}, {-60, 0}, {200, 150});
    card->_rewardsObj = rewards;
    card->_rewardItemView = RewardItem(rewards->transform(), {0, 0});
    // Placed exactly over the rewards, so an animation started from it begins where the icon is
    // seen.
    card->_rewardAnimationObj = Node("RewardAnimation", t, {0.5f, 0.5f}, {-60, 0}, {100, 100})->transform();
    GameObject* claim = Node("ClaimButton", t, {0.5f, 0.5f}, {95, 0}, {130, 80});
    Paint(claim, UI::Palette::kClaimGreen);
    card->_claimButton = Clickable(claim, card, &StarPassBaseSlotView::OnClaimClick);
    Label(Stretch("Label", claim->transform()), "Claim", 32, "Claim", kWhiteText);
    // The claim button and the tick share the place at x 95, so they must not be shown together.
    // Both start hidden until the card's state is known.
    claim->SetActive(false);
    GameObject* tick = Node("RightTick", t, {0.5f, 0.5f}, {95, 0}, {80, 80});
    Picture(tick, "star_pass/tick");
    tick->SetActive(false);
    card->_rightTick = tick;
    GameObject* info = Node("InfoButton", t, {0, 1}, {30, -30}, {50, 50});
    Paint(info, UI::Palette::kInfoBlue);
    Clickable(info, card, &StarPassBaseSlotView::OnInfoClick);
    Label(Stretch("Label", info->transform()), "i", 30, {}, kWhiteText);
    // Hidden at build like the claim button, though its click handler is already attached.
    info->SetActive(false);
    card->_infoButton = info;
    return card;
}

// The constant exists for its initialiser, which adds the window to the catalogue during static
// initialisation. The field table pairs names with member pointers, so renaming a member means
// updating its entry here.
[[maybe_unused]] const bool kWindowCatalogued =
    UI::ViewCatalogue::Add(StarPassPrefabs::kStarPassView, &StarPassPrefabs::BuildStarPassView,
                           {{"_starFillBar", &StarPassView::_starFillBar},
                            {"_starFillText", &StarPassView::_starFillText},
                            {"_levelText", &StarPassView::_levelText},
                            {"_tapBlocker", &StarPassView::_tapBlocker},
                            {"_starPassPerent", &StarPassView::_starPassPerent},
                            {"_remainingTimerClock", &StarPassView::_remainingTimerClock}});
[[maybe_unused]] const bool kInfoCatalogued =
    UI::ViewCatalogue::Add(StarPassPrefabs::kStarPassInfoView, &StarPassPrefabs::BuildStarPassInfoView, {});
[[maybe_unused]] const bool kOfferCatalogued =
    UI::ViewCatalogue::Add(StarPassPrefabs::kPurchaseOfferPopUp, &StarPassPrefabs::BuildPurchaseOfferPopUp,
                           {{"_chefPassPurchaseButton", &StarPassPurchaseOfferPopUp::_chefPassPurchaseButton},
                            {"_superPassPurchaseButton", &StarPassPurchaseOfferPopUp::_superPassPurchaseButton}});
// Ignoring the back key matches the view's empty OnBack. Leaving goes through HideView, which runs
// the next step of the end flow.
[[maybe_unused]] const bool kLastChanceCatalogued = UI::ViewCatalogue::Add(
    StarPassPrefabs::kLastChanceView, &StarPassPrefabs::BuildLastChanceView,
    {{"_iapButton", &StarPassLastChanceView::_iapButton}, {"_perent", &StarPassLastChanceView::_perent}},
    UI::ViewCatalogue::BackKey::Ignored);
// This view has no close button either, so the claim button is the way out and the rewards cannot
// be dismissed unpaid.
[[maybe_unused]] const bool kUnclaimedCatalogued = UI::ViewCatalogue::Add(
    StarPassPrefabs::kUnclaimedRewardView, &StarPassPrefabs::BuildUnclaimedRewardView,
    {{"claimButton", &StarPassUnclaimedRewardView::claimButton}, {"_perent", &StarPassUnclaimedRewardView::_perent}},
    UI::ViewCatalogue::BackKey::Ignored);

// A row of tiles centred in the panel.
Engine::Transform* TileRow(Engine::Transform* panel, float y) {
    // Five tiles of 150 with four gaps of 16 take 814 and fit the width of 820. A sixth brings the
    // row to 980, past both edges.
    GameObject* row = Node("Rewards", panel, {0.5f, 0.5f}, {0, y}, {820, 170});
    auto* layout = row->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout places the tiles without resizing them, so they keep the 150 by 170 set in
    // BuildRewardTile.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return row->transform();
}

}  // namespace

// Safe to repeat: a name that is already registered is left alone, which lets several builders
// call this first.
void StarPassPrefabs::RegisterTemplates() {
    if (!Engine::Prefabs::Contains(kSlotTemplate)) Engine::Prefabs::Register(kSlotTemplate, &BuildSlot);
    if (!Engine::Prefabs::Contains(kRewardTileTemplate))
        Engine::Prefabs::Register(kRewardTileTemplate, &BuildRewardTile);
}

GameObject* StarPassPrefabs::BuildSlot() {
    // Built without a parent because it is a template. Copies are placed under the window's
    // scrolling list.
    GameObject* root = Node("StarPassSlot", nullptr, {0.5f, 1}, {0, 0}, {kSlotWidth, kSlotHeight});
    auto* slot = root->AddComponent<StarPassSlotView>();
    Engine::Transform* t = root->transform();
    // Made before the cards and numbers, so it lies behind them as a backing for the whole slot.
    // It stays off until the slot switches it on.
    GameObject* line = Stretch("GoldenLine", t);
    Paint(line, UI::Palette::kRibbonGold)->SetRaycastTarget(false);
    line->SetActive(false);
    slot->_goldenLineAnimation = line;
    // The centre works out at -(920 - 330) / 2 + 5 = -290, and the premium card mirrors it at 290.
    // Each card ends 5 units inside the slot and a gap of 250 is left in the middle.
    slot->_freeCardView = Card<StarPassFreeCardView>("FreeCard", t, -(kSlotWidth - kCardWidth) / 2 + 5, kFreeColour);
    auto* premium = Card<StarPassPremiumCardView>("PremiumCard", t, (kSlotWidth - kCardWidth) / 2 - 5, kPremiumColour);
    // Sits where the premium card's claim button and tick go, so the card has to hide it before
    // showing either. It starts visible, as the track is locked until bought.
    GameObject* lock = Node("Lock", premium->transform(), {0.5f, 0.5f}, {95, 0}, {90, 90});
    Picture(lock, "star_pass/lock");
    premium->_lockedGO = lock;
    slot->_premiumCardView = premium;
    // The level number between the cards, blue until the level is applied, then green.
    GameObject* blue = Node("BlueNumberBase", t, {0.5f, 0.5f}, {0, 20}, {110, 110});
    Paint(blue, kBlueNumber)->SetRaycastTarget(false);
    slot->_levelTextBlue = Label(Stretch("Level", blue->transform()), "1", 52, {}, kWhiteText);
    // Both number plates occupy the same spot and carry their own text, so a level change must be
    // written to both.
    GameObject* green = Node("GreenNumberBase", t, {0.5f, 0.5f}, {0, 20}, {110, 110});
    Paint(green, kGreenNumber)->SetRaycastTarget(false);
    slot->_levelTextGreen = Label(Stretch("Level", green->transform()), "1", 52, {}, kWhiteText);
    green->SetActive(false);
    slot->_blueNumberBase = blue;
    slot->_greenNumberBase = green;
    // Fits in the 250-wide gap between the cards, below the number plate.
    slot->_uiPerfectFillSmooth = Bar("SlotBar", t, {0.5f, 0.5f}, {0, -70}, {kSlotBarWidth, 22});
    // The template stays off so that it is not drawn itself. Copies start off as well and need
    // switching on.
    root->SetActive(false);
    return root;
}

// Shared by the last-chance and unclaimed-rewards rows. Those views switch their copies on and
// fill in the icon and amount.
GameObject* StarPassPrefabs::BuildRewardTile() {
    GameObject* root = Node("PassUIRewardItem", nullptr, {0.5f, 0.5f}, {0, 0}, {150, 170});
    Paint(root, UI::Palette::kTileSand)->SetRaycastTarget(false);
    auto* tile = root->AddComponent<PassUIRewardItem>();
    tile->rewardIcon = Picture(Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 20}, {100, 100}), {});
    tile->rewardText = Label(Node("Amount", root->transform(), {0.5f, 0.5f}, {0, -58}, {150, 46}), {}, 38);
    root->SetActive(false);
    return root;
}

StarPassView* StarPassPrefabs::BuildStarPassView(Engine::Transform* parent) {
    // Must come first, because the slot template is fetched further down.
    RegisterTemplates();
    GameObject* root = Stretch("StarPassView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kWindowSize, "Star Pass");
    auto* view = root->AddComponent<StarPassView>();
    Engine::Transform* p = panel->transform();
    view->starPassTabIcon = Picture(Node("TabIcon", p, {0, 1}, {80, -70}, {100, 100}), kButtonSprite)->transform();

    // The time left.
    Label(Node("EndsIn", p, {0.5f, 1}, {-124, -150}, {220, 60}), "Ends in", 36, "Ends in",
          {.alignment = Engine::TextAnchor::MiddleRight});
    // The caption and the clock are 220 wide and centred at -124 and 124, which leaves 28 between
    // them. Their inward alignments make them read as one line.
    GameObject* timer = Node("TimeLeft", p, {0.5f, 1}, {124, -150}, {220, 60});
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    // The text sits on the clock's own node, and the dashes show until a time is set.
    clock->_timerText = Label(timer, "--", 36, {}, {.alignment = Engine::TextAnchor::MiddleLeft});
    view->_remainingTimerClock = clock;

    // The star bar of the level being filled: the level number at its left, "points/target" over it.
    GameObject* barParent = Node("StarFillBarParent", p, {0.5f, 1}, {40, -250}, {kStarBarWidth, 70});
    view->_starFillBarParent = barParent->transform();
    view->_starFillBar = Bar("StarFillBar", barParent->transform(), {0.5f, 0.5f}, {0, 0}, {kStarBarWidth, 60});
    view->_starFillText = Label(Node("StarFillText", barParent->transform(), {0.5f, 0.5f}, {0, 0}, {kStarBarWidth, 60}),
                                "0/0", 40, {}, kWhiteText);
    // Anchored to the bar's right edge and 80 wide, so with its centre at 40 it starts exactly
    // where the bar ends.
    Picture(Node("Star", barParent->transform(), {1, 0.5f}, {40, 0}, {80, 80}), "star_pass/star");
    GameObject* levelHolder = Node("LevelTextParent", barParent->transform(), {0, 0.5f}, {-70, 0}, {110, 110});
    Paint(levelHolder, kBlueNumber)->SetRaycastTarget(false);
    view->_levelText = Label(Stretch("LevelText", levelHolder->transform()), "1", 54, {}, kWhiteText);
    view->_levelTextParent = levelHolder;
    GameObject* particle = Node("FillBarParticle", barParent->transform(), {1, 0.5f}, {0, 0}, {40, 40});
    Paint(particle, UI::Palette::kGlowYellow)->SetRaycastTarget(false);
    // Off until the view plays its fill effect.
    particle->SetActive(false);
    view->_fillBarParticle = particle;

    // The two track headings; the premium one carries the purchase button until it is owned.
    const float cardX = (kSlotWidth - kCardWidth) / 2 - 5;
    // Uses the same offset as the cards in BuildSlot, 290, so each heading stands over its column.
    // The list is 40 wider than a slot but shares its centre.
    GameObject* freeHead = Node("FreeHeading", p, {0.5f, 1}, {-cardX, -370}, {kCardWidth, 80});
    Paint(freeHead, kFreeColour)->SetRaycastTarget(false);
    Label(Stretch("Label", freeHead->transform()), "Free", 40, "Free");
    GameObject* activate = Node("ActivateButton", p, {0.5f, 1}, {cardX, -370}, {kCardWidth, 80});
    Paint(activate, UI::Palette::kOfferPurple);
    Clickable(activate, view, &StarPassView::OnActivateClick);
    Label(Stretch("Label", activate->transform()), "Unlock Chef Pass", 34, "Unlock Chef Pass", kWhiteText);
    view->_activateButton = activate;
    // Takes the same rectangle as the purchase button, so the view shows one or the other. The
    // unbought state is the one built.
    GameObject* active = Node("ActiveText", p, {0.5f, 1}, {cardX, -370}, {kCardWidth, 80});
    Paint(active, kPremiumColour)->SetRaycastTarget(false);
    Label(Stretch("Label", active->transform()), "Chef Pass", 40, "Chef Pass");
    active->SetActive(false);
    view->_activeText = active;

    // The slots, scrolled.
    const UI::PopupParts::RowList list = UI::PopupParts::ScrollingRowList(
        "Slots", p, {0.5f, 1}, {0, -kListTop - kListHeight * 0.5f}, {kSlotWidth + 40, kListHeight});
    view->_scrollRectEnsureVisible = UI::PopupParts::EnsureVisible(list);
    view->_starPassPerent = list.content->transform();
    // The view keeps the template and makes its slots from it, so none are created here.
    view->_slotTemplate = Engine::Prefabs::Get(kSlotTemplate);

    // The daily tasks, the rules and the close button.
    GameObject* tasks = LabelledButton("DailyTaskButton", p, {-260, -kWindowSize.y / 2 + 70}, {320, 100}, "Daily Tasks",
                                       view, &StarPassView::OnDailyTaskButtonClick);
    view->taskNotificationIcon = Dot("TaskDot", tasks->transform());
    LabelledButton("InfoButton", p, {260, -kWindowSize.y / 2 + 70}, {220, 100}, "Rules", view,
                   &StarPassView::OnInfoClick, UI::Palette::kInfoBlue);
    CloseButton(panel, view, &StarPassView::OnCloseClick, UI::Palette::kCloseRed, kWhiteText);
    // Hung on the tab icon, so it moves and hides with it.
    view->passNotificationIcon = Dot("PassDot", view->starPassTabIcon->gameObject()->transform());

    // Made after the panel so that it lies over it. Its clear image keeps raycasts on, which lets
    // it swallow taps while it is active without being seen.
    GameObject* blocker = Stretch("TapBlocker", root->transform());
    Paint(blocker, UI::Palette::kClear);
    blocker->SetActive(false);
    view->_tapBlocker = blocker;

    // Beside the window on the canvas, so it shows over it.
    view->_infoView = BuildStarPassInfoView(parent);
    // Switched off last, once the fields are wired. Showing the window is left to the view.
    root->SetActive(false);
    return view;
}

UI::BaseView* StarPassPrefabs::BuildStarPassInfoView(Engine::Transform* parent) {
    GameObject* root = Stretch("StarPassInfoView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {860, 800}, "How it works");
    // The rules page has no state of its own, so the plain base view is enough and its catalogue
    // entry lists no fields.
    auto* view = root->AddComponent<UI::BaseView>();
    const std::string rules =
        "Earn stars from daily tasks to fill the bar.\nEach level gives a free reward.\nUnlock the Chef Pass for a "
        "second reward on every level.\nUnclaimed rewards are handed out when the pass ends.";
    Label(Node("Rules", panel->transform(), {0.5f, 0.5f}, {0, 0}, {780, 520}), rules, 36, rules);
    // Uses the base view's own close handler, so no further wiring is needed.
    LabelledButton("OkButton", panel->transform(), {0, -320}, {260, 100}, "OK", view, &UI::BaseView::OnCloseButtonClick,
                   UI::Palette::kClaimGreen);
    root->SetActive(false);
    return view;
}

StarPassPurchaseOfferPopUp* StarPassPrefabs::BuildPurchaseOfferPopUp(Engine::Transform* parent) {
    GameObject* root = Stretch("StarPassPurchaseOfferPopUp", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kOfferSize, "Chef Pass");
    auto* popup = root->AddComponent<StarPassPurchaseOfferPopUp>();
    Engine::Transform* p = panel->transform();
    // One row per product, so both boxes come from the same loop. The name becomes part of the
    // node names and also decides which popup fields the box fills.
    struct Offer {
        const char* name;
        const char* caption;
        const char* what;
        float y;
    };
    // With boxes 360 high, the centres 150 and -250 give spans of 330 to -30 and -70 to -430, a
    // gap of 40 inside the 1000-high panel.
    const Offer offers[] = {
        {"SuperPass", "Super Pass", "Chef Pass rewards\non every level\n+ premium daily tasks", 150},
        {"ChefPass", "Chef Pass", "Chef Pass rewards\non every level\n+ bonus gems", -250},
    };
    for (const Offer& offer : offers) {
        GameObject* box = Node(std::string(offer.name) + "Box", p, {0.5f, 0.5f}, {0, offer.y}, {800, 360});
        Paint(box, kPremiumColour)->SetRaycastTarget(false);
        Label(Node("Title", box->transform(), {0.5f, 1}, {0, -40}, {760, 60}), offer.caption, 44, offer.caption);
        Label(Node("What", box->transform(), {0.5f, 0.5f}, {-120, 10}, {520, 140}), offer.what, 32, offer.what);
        // A reference, so icons added below go straight into the popup's own list. Any name other
        // than SuperPass falls to the chef pass, here and in the button assignment, so a third
        // offer would need its own case.
        std::vector<Engine::Ref<Engine::Transform>>& flying =
            std::string(offer.name) == "SuperPass" ? popup->superPassAnimationObjct : popup->chefPassAnimationObjct;
        const bool super = std::string(offer.name) == "SuperPass";
        const char* icons[] = {"star_pass/crown", super ? "star_pass/tasks" : "home/icons/gem"};
        // Two icons land side by side at x 220 and 310, both at y 60. The division would start a
        // second row from index 2.
        for (int i = 0; i < 2; ++i) {
            GameObject* icon =
                Node(std::string("Reward") + std::to_string(i), box->transform(), {0.5f, 0.5f},
                     {220.0f + 90.0f * static_cast<float>(i % 2), 60.0f - 80.0f * static_cast<float>(i / 2)}, {80, 80});
            Picture(icon, icons[i]);
            // The order matters: FlyOff plays the icons in this sequence, and the last one added
            // closes the popup.
            flying.emplace_back(icon->transform());
        }
        // Built without a product. The popup's ShowView supplies the pack id and the purchase
        // callbacks.
        auto* button = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
            std::string(offer.name) + "PurchaseButton", box->transform(), {0.5f, 0}, {0, 70}, {360, 110},
            UI::Palette::kClaimGreen, 38, std::string("Buy ") + offer.caption);
        (std::string(offer.name) == "SuperPass" ? popup->_superPassPurchaseButton : popup->_chefPassPurchaseButton) =
            button;
    }
    CloseButton(panel, popup, &StarPassPurchaseOfferPopUp::OnCloseClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return popup;
}

StarPassLastChanceView* StarPassPrefabs::BuildLastChanceView(Engine::Transform* parent) {
    RegisterTemplates();
    GameObject* root = Stretch("StarPassLastChanceView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kEndPopupSize, "Last Chance");
    auto* view = root->AddComponent<StarPassLastChanceView>();
    Engine::Transform* p = panel->transform();
    const std::string message = "The pass has ended.\nUnlock the Chef Pass now to get these rewards too:";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 230}, {800, 140}), message, 36, message);
    // The view instantiates its tiles under this row, so both the row and the tile prefab must be
    // set before SetData is called.
    view->_perent = TileRow(p, 20);
    view->passUIRewardItem = Engine::Prefabs::Get(kRewardTileTemplate);
    // The product and callbacks are attached in SetData, which looks for this field.
    view->_iapButton = CommonPurchaseSystem::PurchaseButtonParts::StoreButton(
        "PurchaseButton", p, {0.5f, 0.5f}, {0, -250}, {380, 120}, UI::Palette::kClaimGreen, 38, "Buy Chef Pass");
    // Closing here goes through HideView, so declining the offer also runs the next step of the
    // end flow.
    CloseButton(panel, view, &StarPassLastChanceView::OnCloseButtonClick, UI::Palette::kCloseRed, kWhiteText);
    root->SetActive(false);
    return view;
}

// Same layout as the last-chance view, but with a claim button in place of the purchase and no
// close button.
StarPassUnclaimedRewardView* StarPassPrefabs::BuildUnclaimedRewardView(Engine::Transform* parent) {
    RegisterTemplates();
    GameObject* root = Stretch("StarPassUnclaimedRewardView", parent);
    GameObject* panel = UI::PopupParts::PopupFrame(root, kEndPopupSize, "Your Rewards");
    auto* view = root->AddComponent<StarPassUnclaimedRewardView>();
    Engine::Transform* p = panel->transform();
    const std::string message = "The pass has ended.\nHere are the rewards you reached:";
    Label(Node("Message", p, {0.5f, 0.5f}, {0, 230}, {800, 140}), message, 36, message);
    view->_perent = TileRow(p, 20);
    view->passUIRewardItem = Engine::Prefabs::Get(kRewardTileTemplate);
    GameObject* claim = LabelledButton("ClaimButton", p, {0, -250}, {340, 120}, "Claim All", view,
                                       &StarPassUnclaimedRewardView::OnClaimButtonClick, UI::Palette::kClaimGreen);
    // The view needs the button component itself, since switching it off is what blocks a second
    // claim.
    view->claimButton = claim->GetComponent<Engine::Button>();
    root->SetActive(false);
    return view;
}

namespace {

// TButton must derive from StarPassButton, whose click handler and fields are used here. One
// builder keeps the map and in-game entry buttons alike.
template <class TButton>
TButton* EntryButton(const char* name, Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    GameObject* holder = Node(name, parent, anchor, position, {150, 170});
    // The component goes on the holder and the visible parts on a child face. Hiding the face
    // therefore leaves the component's own object active.
    auto* button = holder->AddComponent<TButton>();
    // Named for the pass, so that a test driving the window finds it among what is drawn.
    GameObject* face = Node(StarPassPrefabs::kButtonFaceName, holder->transform(), {0.5f, 0.5f}, {0, 15}, {130, 130});
    Paint(face, UI::Palette::kOfferPurple);
    Clickable(face, button, &StarPassButton::OnStarPassViewClick);
    Picture(Node("Icon", face->transform(), {0.5f, 0.5f}, {0, 10}, {96, 96}), StarPassPrefabs::kButtonSprite);
    // Belongs to the face, so the countdown and the dot below appear and vanish with it.
    GameObject* timer = Node("TimeLeft", face->transform(), {0.5f, 0}, {0, -20}, {160, 44});
    Paint(timer, UI::Palette::kNightBlue)->SetRaycastTarget(false);
    auto* clock = timer->AddComponent<CoreGame::RemainingTimerClock>();
    clock->_timerText = Label(Stretch("Text", timer->transform()), "--", 28, {}, kWhiteText);
    button->_remainingTimerClock = clock;
    button->notificationIcon = Dot("Dot", face->transform());
    button->_button = face;
    // Starts hidden, so no entry shows until the button component decides that a pass is
    // available.
    face->SetActive(false);
    return button;
}

}  // namespace

// Anchor and position come from the caller, so the screen decides where the button sits, while its
// size and parts are fixed by EntryButton.
StarPassMetaButton* StarPassPrefabs::BuildMetaButton(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    return EntryButton<StarPassMetaButton>("StarPassMetaButton", parent, anchor, position);
}

StarPassCoreButton* StarPassPrefabs::BuildCoreButton(Engine::Transform* parent, Vector2 anchor, Vector2 position) {
    return EntryButton<StarPassCoreButton>("StarPassCoreButton", parent, anchor, position);
}

}  // namespace Orvyn::Feature::StarPass
