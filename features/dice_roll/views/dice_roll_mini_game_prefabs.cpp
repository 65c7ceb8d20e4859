/*
 * Builds in code the object trees of the reward popup, the cash rain, the vault match and the gem
 * offer, and enters them in the view catalogue along with the info popup. Each builder here makes
 * a root under the given parent, gives it a canvas of its own, fills the view's fields as it
 * creates the nodes, and leaves the root inactive. The cash rain and the vault match store the
 * reward view they are handed, so a caller that wants them linked builds that one first. The
 * falling notes and the flying die are templates, registered with Engine::Prefabs when first
 * needed and then fetched by address.
 */
#include <string>

#include "engine/input/graphic_raycaster.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/dice_roll/views/dice_roll_cash_rain_note.h"
#include "features/dice_roll/views/dice_roll_cash_rain_view.h"
#include "features/dice_roll/views/dice_roll_offer_view.h"
#include "features/dice_roll/views/dice_roll_prefabs.h"
#include "features/dice_roll/views/dice_roll_reward_view.h"
#include "features/dice_roll/views/dice_roll_vault_match_view.h"
#include "ui/helpers/palette.h"
#include "ui/helpers/popup_parts.h"
#include "ui/views/view_catalogue.h"

namespace Orvyn::Feature::DiceRollEvent {

namespace {

using Engine::GameObject;
using UI::PopupParts::Clickable;
using UI::PopupParts::Label;
using UI::PopupParts::LabelLook;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

constexpr Engine::Color kNightSky{0.10f, 0.16f, 0.34f, 0.92f};
constexpr Engine::Color kVaultSteel{0.55f, 0.62f, 0.70f, 1};
constexpr Engine::Color kDoorGrey{0.35f, 0.38f, 0.42f, 1};
constexpr Engine::Color kBadgeOrange{0.96f, 0.55f, 0.15f, 1};
constexpr Engine::Color kLitGold{0.99f, 0.85f, 0.35f, 1};
const LabelLook kWhiteText{.colour = UI::Palette::kWhite};
// One die of the gem offer's flight.
constexpr const char* kFlyingDieTemplate = "dice_roll/FlyingDie";

// The notes of a rain: value, glyph, how many fall.
struct CashNoteKind {
    // Also the suffix of the template's address and name, so two kinds must not share a value.
    int value;
    const char* sprite;
    int minCount;
    int maxCount;
};
// One note of each count in range gives 14 + 6 + 2 = 22 notes worth 36 at the least, and 18 + 8 +
// 3 = 29 notes worth 49 at the most.
constexpr CashNoteKind kCashNotes[] = {{1, "dice_roll/cash_note_1", 14, 18},
                                       {2, "dice_roll/cash_note_2", 6, 8},
                                       {5, "dice_roll/cash_note_5", 2, 3}};

using Catalogue = UI::ViewCatalogue;
// Nothing reads this bool; it exists so that its initialiser runs Catalogue::Add while the
// program's statics are set up. The table pairs names with the view members that the builder
// fills.
[[maybe_unused]] const bool kRewardViewCatalogued =
    Catalogue::Add(DiceRollPrefabs::kRewardView, [](Engine::Transform* parent) { return DiceRollPrefabs::BuildRewardView(parent); },
                   {{"rewardCountText", &DiceRollRewardView::rewardCountText},
                    {"multiplierBadge", &DiceRollRewardView::multiplierBadge},
                    {"multiplierText", &DiceRollRewardView::multiplierText},
                    {"collectButton", &DiceRollRewardView::collectButton}},
                   Catalogue::BackKey::Ignored);
// The catalogue's builder takes only a parent, so the lambda passes a null reward view; a rain
// built this way has no rewardView until someone sets it.
[[maybe_unused]] const bool kCashRainCatalogued =
    Catalogue::Add(DiceRollPrefabs::kCashRain,
                   [](Engine::Transform* parent) { return DiceRollPrefabs::BuildCashRain(parent, nullptr); },
                   {{"clockText", &DiceRollCashRainView::clockText},
                    {"clockPanel", &DiceRollCashRainView::clockPanel},
                    {"noteCountText", &DiceRollCashRainView::noteCountText},
                    {"sky", &DiceRollCashRainView::sky}},
                   Catalogue::BackKey::Ignored);
// Like the cash rain, this is built with a null reward view. It names no fields in its table.
[[maybe_unused]] const bool kVaultMatchCatalogued =
    Catalogue::Add(DiceRollPrefabs::kVaultMatch,
                   [](Engine::Transform* parent) { return DiceRollPrefabs::BuildVaultMatch(parent, nullptr); }, {},
                   Catalogue::BackKey::Ignored);

// This entry and the gem offer's pass no BackKey and so take the default of Catalogue::Add, unlike
// the three views above, which ignore the key.
[[maybe_unused]] const bool kInfoPopupCatalogued =
    Catalogue::Add(DiceRollPrefabs::kInfoPopup, [](Engine::Transform* parent) { return DiceRollPrefabs::BuildInfoPopup(parent); },
                   {});
[[maybe_unused]] const bool kGemOfferCatalogued =
    Catalogue::Add(DiceRollPrefabs::kGemOffer, &DiceRollPrefabs::BuildGemOffer,
                   {{"canvas", &DiceRollOfferView::canvas},
                    {"gemCostText", &DiceRollOfferView::gemCostText},
                    {"diceAmountText", &DiceRollOfferView::diceAmountText},
                    {"totalDiceCount", &DiceRollOfferView::totalDiceCount},
                    {"goToBoardPanel", &DiceRollOfferView::goToBoardPanel}});

// Gives a view its own sorting, relative to the canvas around it: an enclosing order of 10 with
// above = 1 gives 11, and no enclosing canvas counts as 0. The search starts at the parent, so it
// cannot find the canvas added to root just after.
Engine::Canvas* OwnCanvas(GameObject* root, Engine::Transform* parent, int above) {
    const Engine::Canvas* enclosing = parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder((enclosing ? enclosing->sortingOrder() : 0) + above);
    root->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// A picture that takes no presses, so it can lie over a button without blocking it. In the vault
// match the item, the door and its glyph all cover a cell that must still be clickable.
Engine::Image* Glyph(GameObject* object, const std::string& sprite) {
    Engine::Image* image = Picture(object, sprite);
    image->SetRaycastTarget(false);
    return image;
}

// The same for a plain coloured area; an area that should take presses uses Paint directly.
Engine::Image* Flat(GameObject* object, Engine::Color colour) {
    Engine::Image* image = Paint(object, colour);
    image->SetRaycastTarget(false);
    return image;
}

// Builds the template for one kind of note, with no parent. The speed grows by 0.15 for each point
// of value: 2.15 for a 1, 2.30 for a 2 and 2.75 for a 5.
GameObject* BuildCashNote(const CashNoteKind& kind) {
    GameObject* root = Node("CashRainNote" + std::to_string(kind.value), nullptr, {0.5f, 0.5f}, {0, 0}, {130, 130});
    // The note's own picture takes the press.
    Paint(root, UI::Palette::kWhite, kind.sprite);
    auto* note = root->AddComponent<DiceRollCashRainNote>();
    note->noteValue = kind.value;
    // Bigger notes fall a little faster.
    note->baseSpeed = 2.0f + 0.15f * static_cast<float>(kind.value);
    return root;
}

// Template for one die of the gem offer's flight; as a Glyph it takes no presses while it crosses
// the buttons.
GameObject* BuildFlyingDie() {
    GameObject* root = Node("FlyingDie", nullptr, {0.5f, 0.5f}, {0, 0}, {90, 90});
    Glyph(root, DiceRollPrefabs::kDiceSprite);
    return root;
}

}  // namespace

DiceRollRewardView* DiceRollPrefabs::BuildRewardView(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollRewardView", parent);
    // Two above the enclosing canvas, where the cash rain and the vault match take one, so under
    // the same parent the prize is drawn over the game that led to it.
    OwnCanvas(root, parent, 2);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {760, 820}, "You won!");
    auto* view = root->AddComponent<DiceRollRewardView>();
    Engine::Transform* p = panel->transform();
    Glyph(Node("NoteIcon", p, {0.5f, 0.5f}, {0, 120}, {220, 220}), kNoteSprite);
    GameObject* count = Node("Count", p, {0.5f, 0.5f}, {0, -70}, {400, 110});
    view->rewardCountText = Label(count, "0", 84);
    GameObject* badge = Node("MultiplierBadge", p, {0.5f, 0.5f}, {210, 130}, {140, 100});
    view->multiplierImage = Flat(badge, kBadgeOrange);
    view->multiplierText = Label(Stretch("Text", badge->transform()), "x1", 52, {}, kWhiteText);
    // The badge starts hidden, with its image and text already wired to the view, so showing it
    // needs no further building.
    badge->SetActive(false);
    view->multiplierBadge = badge;
    GameObject* collect = UI::PopupParts::LabelledButton("CollectButton", p, {0, -280}, {320, 110}, "Collect", view,
                                                         &DiceRollRewardView::OnCollectButtonClick, UI::Palette::kClaimGreen);
    view->collectButton = collect->GetComponent<Engine::Button>();
    root->SetActive(false);
    return view;
}

DiceRollCashRainView* DiceRollPrefabs::BuildCashRain(Engine::Transform* parent, DiceRollRewardView* reward) {
    // Registration has to come before the Prefabs::Get calls further down. The Contains check lets
    // the view be built more than once, and the lambda copies kind, so the factory does not depend
    // on the loop.
    for (const CashNoteKind& kind : kCashNotes) {
        const std::string address = kCashNoteTemplate + std::to_string(kind.value);
        if (!Engine::Prefabs::Contains(address)) Engine::Prefabs::Register(address, [kind] { return BuildCashNote(kind); });
    }
    GameObject* root = Stretch("DiceRollCashRainView", parent);
    OwnCanvas(root, parent, 1);
    Paint(root, kNightSky);
    auto* view = root->AddComponent<DiceRollCashRainView>();
    // Made before the title, hint, clock and counter, so whatever is placed in the sky is drawn
    // beneath them.
    GameObject* sky = Stretch("Sky", root->transform());
    // The cast is unchecked and relies on Stretch making a node whose transform is a
    // RectTransform.
    view->sky = static_cast<Engine::RectTransform*>(sky->transform());
    Label(Node("Title", root->transform(), {0.5f, 1}, {0, -120}, {800, 90}), "Cash Rain", 64, "Cash Rain", kWhiteText);
    Label(Node("Hint", root->transform(), {0.5f, 1}, {0, -200}, {900, 60}), "Tap the falling notes!", 38,
          "Tap the falling notes!", kWhiteText);
    GameObject* clock = Node("Clock", root->transform(), {0, 1}, {170, -300}, {240, 80});
    Flat(clock, UI::Palette::kTrackNavy);
    Glyph(Node("Icon", clock->transform(), {0, 0.5f}, {40, 0}, {56, 56}), "dice_roll/clock");
    view->clockText = Label(Node("Text", clock->transform(), {0, 0.5f}, {150, 0}, {150, 70}), "", 44, {}, kWhiteText);
    view->clockPanel = clock;
    GameObject* counter = Node("Counter", root->transform(), {1, 1}, {-170, -300}, {240, 80});
    Flat(counter, UI::Palette::kTrackNavy);
    Glyph(Node("Icon", counter->transform(), {0, 0.5f}, {40, 0}, {56, 56}), kNoteSprite);
    view->noteCountText = Label(Node("Text", counter->transform(), {0, 0.5f}, {150, 0}, {150, 70}), "0", 44, {}, kWhiteText);
    // Adds the note types in the order of kCashNotes, each template with the range of its count.
    for (const CashNoteKind& kind : kCashNotes)
        view->noteTypes.push_back({Engine::Prefabs::Get(kCashNoteTemplate + std::to_string(kind.value)), kind.minCount, kind.maxCount});
    // May be null, as it is when the catalogue builds the view.
    view->rewardView = reward;
    root->SetActive(false);
    return view;
}

DiceRollVaultMatchView* DiceRollPrefabs::BuildVaultMatch(Engine::Transform* parent, DiceRollRewardView* reward) {
    GameObject* root = Stretch("DiceRollVaultMatchView", parent);
    OwnCanvas(root, parent, 1);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {1000, 1700}, "Vault Match");
    auto* view = root->AddComponent<DiceRollVaultMatchView>();
    Engine::Transform* p = panel->transform();
    Label(Node("Hint", p, {0.5f, 1}, {0, -170}, {900, 60}), "Open the vaults: match a set to win its notes!", 36,
          "Open the vaults: match a set to win its notes!");
    constexpr float kCell = 230, kPitch = 260;
    for (int row = 0; row < kVaultRows; ++row) {
        for (int column = 0; column < kVaultColumns; ++column) {
            // Centres the columns on the panel whatever their number: three would stand at x =
            // -260, 0 and 260, four at -390, -130, 130 and 390. Rows start at y = 420 and go down
            // by 260, which leaves 30 between cells of 230.
            const Engine::Vector2 at{(static_cast<float>(column) - (kVaultColumns - 1) / 2.0f) * kPitch,
                                     420 - static_cast<float>(row) * kPitch};
            // Names count from 1, row by row, and the cells enter view->slots in the same order,
            // so Vault1 is slots[0].
            GameObject* cellRoot = Node("Vault" + std::to_string(row * kVaultColumns + column + 1), p, {0.5f, 0.5f}, at,
                                        {kCell, kCell});
            auto* cell = cellRoot->AddComponent<DiceRollVaultMatchSlot>();
            Paint(cellRoot, kVaultSteel);
            // The cell's own painted area takes the press, since everything laid over it is a
            // Glyph or a Flat.
            cell->button = Clickable(cellRoot, cell, &DiceRollVaultMatchSlot::OnClick);
            cell->itemImage = Glyph(Node("Item", cellRoot->transform(), {0.5f, 0.5f}, {0, 0}, {170, 170}), "dice_roll/prize_bag");
            // Created after the item, so an active door hides it. The sparkle comes later still
            // and lies on top, switched off at first.
            GameObject* door = Stretch("Door", cellRoot->transform());
            Flat(door, kDoorGrey);
            Glyph(Node("Glyph", door->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}), "dice_roll/vault");
            cell->vaultDoor = door;
            GameObject* sparkle = Node("Sparkle", cellRoot->transform(), {1, 1}, {-35, -35}, {70, 70});
            Glyph(sparkle, "dice_roll/sparkle");
            sparkle->SetActive(false);
            cell->particleGO = sparkle;
            view->slots.emplace_back(cell);
        }
    }
    // Bars go down from y = -190 in steps of 160; at a height of 130 they leave 30 between them.
    for (int b = 0; b < kVaultBars; ++b) {
        GameObject* barRoot = Node("Bar" + std::to_string(b + 1), p, {0.5f, 0.5f}, {0, -190 - static_cast<float>(b) * 160},
                                   {820, 130});
        auto* bar = barRoot->AddComponent<DiceRollVaultMatchProgressBar>();
        // The border fills the whole 820 by 130 bar and the back, 800 by 110, is drawn over it, so
        // a lit border shows as a rim 10 wide. Creating them the other way round would cover the
        // back in gold.
        GameObject* border = Stretch("Border", barRoot->transform());
        Flat(border, kLitGold);
        border->SetActive(false);
        bar->highlightBorderGo = border;
        GameObject* back = Node("Back", barRoot->transform(), {0.5f, 0.5f}, {0, 0}, {800, 110});
        Flat(back, {1, 1, 1, 0.85f});
        // Comes before the marks and the prize, so lighting the bar tints its background and
        // leaves them visible.
        GameObject* lit = Stretch("Highlight", back->transform());
        Flat(lit, {0.55f, 0.85f, 0.45f, 1});
        lit->SetActive(false);
        bar->highlightBg = lit;
        for (int m = 0; m < kMarksPerBar; ++m) {
            // Marks start 80 from the left edge and follow every 120. Measured at the centres, a
            // fourth ends at 490 and the prize icon begins at 530, so a fifth would run into it;
            // check this before raising kMarksPerBar.
            GameObject* markRoot = Node("Mark" + std::to_string(m + 1), back->transform(), {0, 0.5f},
                                        {80 + static_cast<float>(m) * 120, 0}, {100, 100});
            auto* mark = markRoot->AddComponent<DiceRollVaultMatchProgressSlot>();
            // Works as the bar's border does: 100 wide behind a highlight of 90, it leaves a rim
            // of 5. The icon is added after both and stays on top.
            GameObject* markBorder = Stretch("Border", markRoot->transform());
            Flat(markBorder, kLitGold);
            markBorder->SetActive(false);
            mark->highlightBorderGo = markBorder;
            GameObject* markLit = Node("Highlight", markRoot->transform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
            Flat(markLit, {0.40f, 0.75f, 0.35f, 1});
            markLit->SetActive(false);
            mark->highlightBg = markLit;
            mark->rewardImage = Glyph(Node("Icon", markRoot->transform(), {0.5f, 0.5f}, {0, 0}, {80, 80}), "dice_roll/prize_bag");
            GameObject* burst = Node("Particle", markRoot->transform(), {1, 1}, {-15, -15}, {40, 40});
            Glyph(burst, "dice_roll/sparkle");
            burst->SetActive(false);
            mark->highlightParticle = burst;
            bar->slots.emplace_back(mark);
        }
        bar->rewardImage = Glyph(Node("PrizeIcon", back->transform(), {1, 0.5f}, {-230, 0}, {80, 80}), kNoteSprite);
        bar->rewardCountText = Label(Node("PrizeCount", back->transform(), {1, 0.5f}, {-100, 0}, {170, 80}), "0", 48);
        view->progressBars.emplace_back(bar);
    }
    // Null when built through the catalogue, as with the cash rain.
    view->rewardView = reward;
    root->SetActive(false);
    return view;
}

DiceRollOfferView* DiceRollPrefabs::BuildGemOffer(Engine::Transform* parent) {
    GameObject* root = Stretch("DiceRollOfferView", parent);
    // Kept in a variable because this view also exposes its canvas as a field, which the other
    // builders here do not do.
    Engine::Canvas* canvas = OwnCanvas(root, parent, 1);
    GameObject* panel = UI::PopupParts::PopupFrame(root, {800, 900}, "Out of Dice!");
    auto* view = root->AddComponent<DiceRollOfferView>();
    view->canvas = canvas;
    Engine::Transform* p = panel->transform();
    GameObject* held = Node("Held", p, {0.5f, 1}, {0, -170}, {240, 70});
    Flat(held, {1, 1, 1, 0.8f});
    // Kept in a variable because the dice flight below ends at this icon.
    GameObject* heldIcon = Node("Icon", held->transform(), {0, 0.5f}, {40, 0}, {56, 56});
    Glyph(heldIcon, kDiceSprite);
    view->totalDiceCount = Label(Node("Count", held->transform(), {0, 0.5f}, {150, 0}, {150, 60}), "0", 40);
    GameObject* offered = Node("DiceIcon", p, {0.5f, 0.5f}, {0, 110}, {200, 200});
    Glyph(offered, kDiceSprite);
    view->diceAmountText = Label(Node("DiceAmount", p, {0.5f, 0.5f}, {0, -30}, {300, 80}), "x0", 60);
    GameObject* buy = Node("BuyButton", p, {0.5f, 0.5f}, {0, -170}, {320, 110});
    Paint(buy, UI::Palette::kClaimGreen);
    Clickable(buy, view, &DiceRollOfferView::OnBuyButtonClick);
    Glyph(Node("GemIcon", buy->transform(), {0, 0.5f}, {70, 0}, {64, 64}), "items/Gem");
    view->gemCostText = Label(Node("Price", buy->transform(), {0, 0.5f}, {200, 0}, {160, 80}), "0", 48, {}, kWhiteText);
    GameObject* go = UI::PopupParts::LabelledButton("GoButton", p, {0, -320}, {420, 100}, "Earn dice on the board", view,
                                                    &DiceRollOfferView::OnGoButtonClick, UI::Palette::kInfoBlue);
    // The panel the view refers to is the button object itself, so hiding one hides the other.
    view->goToBoardPanel = go;
    UI::PopupParts::CloseButton(panel, view, &DiceRollOfferView::OnCloseButtonClick, UI::Palette::kDotRed, kWhiteText);
    // Last, so the flying dice are drawn over the panel.
    if (!Engine::Prefabs::Contains(kFlyingDieTemplate)) Engine::Prefabs::Register(kFlyingDieTemplate, &BuildFlyingDie);
    // The dice start and spread at the large dice icon and end at the small one beside the held
    // count. Both nodes must exist before this point, as the flight keeps their transforms.
    auto* flight = Stretch("DiceFlight", p)->AddComponent<MultiObjectAnimation>();
    flight->objectsToAnimate.push_back(Engine::Prefabs::Get(kFlyingDieTemplate));
    flight->defaultStartPosition = offered->transform();
    flight->defaultSpreadPosition = offered->transform();
    flight->defaultEndPosition = heldIcon->transform();
    flight->spreadRadius = 120;
    // Spread and move add up to one second for a die; with 0.08 between spawns, the fifth starts
    // 0.32 seconds after the first.
    flight->spreadAnimationTime = 0.3f;
    flight->moveAnimationTime = 0.7f;
    flight->spawnInterval = 0.08f;
    // At 0.6 the die of 90 measures 54, close to the 56 of the icon it lands on; in between it
    // grows to full size.
    flight->startScale = {0.6f, 0.6f, 0.6f};
    flight->spreadEndScale = {1, 1, 1};
    flight->finalEndScale = {0.6f, 0.6f, 0.6f};
    view->diceAnimation = flight;
    view->counter = root->AddComponent<UI::CounterAnimation>();
    // Switched off only after the whole tree and its fields are complete, as in the other
    // builders.
    root->SetActive(false);
    return view;
}

}  // namespace Orvyn::Feature::DiceRollEvent
