/*
 * Draws the event screen from the manager's saved state and plays the motions between one state
 * and the next. ShowView has a board laid out and Refresh rebuilds the row, plates, items and
 * tiles. A tap is settled by the manager at once; the hammer and the flights only show the result.
 * After a cleared board PlayClocheReward and PlaceNewCloche each pass control on through a
 * callback. shaking_, sliding_, breaking_ and the flight list keep these motions from disturbing
 * one another, and Update moves the found items.
 */
#include "features/tile_breaker/views/tile_breaker_game_play_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "contracts/neighbours/tutorial_services.h"
#include "engine/core/bind_to.h"
#include "engine/loop/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/tile_breaker_placement.h"
#include "features/tile_breaker/views/cloche_add_view.h"
#include "features/tile_breaker/views/cloche_animation.h"
#include "features/tile_breaker/views/hammer_offer_button.h"
#include "features/tile_breaker/views/tile_breaker_cloche_reward_view.h"
#include "features/tile_breaker/views/tile_breaker_core_icon.h"
#include "features/tile_breaker/views/tile_breaker_prefabs.h"
#include "foundation/development/i_development_manager.h"
#include "ui/helpers/popup_parts.h"

namespace Orvyn::Feature::TileBreaker {

namespace {

using UI::PopupParts::Label;
using UI::PopupParts::Node;
using UI::PopupParts::Paint;
using UI::PopupParts::Picture;
using UI::PopupParts::Stretch;

// Time in the air alone. With the wait of 0.5 and the swell of 0.4 before it, an item lands about
// 1.5 seconds after it was found.
constexpr float kFlightSeconds = 0.6f;
// Longer than the hammer's swing, so the found item leaves once its last tile has broken.
constexpr float kFlightWaitSeconds = 0.5f;
// Once off the board the found item swells and settles before it flies.
constexpr float kPunchSeconds = 0.4f;
// Share of its size the item gains at the height of the swell, so it reaches 1.3 times its size.
constexpr float kPunchScale = 0.3f;
// The plates of a new board grow in one after the other; a cleared board's shrink away.
constexpr float kPlateGrowSeconds = 0.2f;
// Delay added per plate: the fourth plate starts 0.15 seconds after the first.
constexpr float kPlateGrowStep = 0.05f;
constexpr float kPlateShrinkSeconds = 0.2f;
constexpr float kLandingBurstSeconds = 0.4f;
// Stops the build if one of these times is changed so that an item would leave while its last tile
// still covers it.
static_assert(kFlightWaitSeconds > TileBreakerGamePlayView::kHammerSeconds - TileBreakerGamePlayView::kHammerLandsEarly);
constexpr Engine::Color kTileColour{0.62f, 0.84f, 0.95f, 1};
constexpr Engine::Color kTileColourDark{0.52f, 0.76f, 0.90f, 1};
constexpr Engine::Color kBoardColour{0.92f, 0.88f, 0.80f, 1};
constexpr Engine::Color kPlateColour{1, 1, 1, 0.85f};
// Used by BuildPlates and by the flight in Update, so a flown item arrives at the size of the
// plate's own picture.
constexpr float kPlateItemSide = 86;

// The children are collected before any is destroyed, so the loop does not depend on whether
// Destroy takes a child off its parent at once or later.
void Clear(Engine::GameObject* parent) {
    if (!parent) return;
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < parent->transform()->childCount(); ++i) children.push_back(parent->transform()->GetChild(i)->gameObject());
    for (Engine::GameObject* child : children) Engine::Destroy(child);
}

}  // namespace

TileBreakerManager* TileBreakerGamePlayView::Manager() const { return FindOne<TileBreakerManager>(); }

// Gives the indexes of the plates to fill, from the left. An even item count drops the middle
// plate, so 5 plates and 4 items give 0, 1, 3 and 4. What remains is cut to the item count: 5
// plates and 3 items give 0, 1 and 2, and a negative count gives none.
std::vector<std::int32_t> TileBreakerGamePlayView::PlatesInUse(std::int32_t plateCount, std::int32_t itemCount) {
    std::vector<std::int32_t> plates;
    for (std::int32_t i = 0; i < plateCount; ++i) plates.push_back(i);
    // The test for plateCount keeps erase from being called on an empty list.
    if (itemCount % 2 == 0 && plateCount > 0) plates.erase(plates.begin() + plateCount / 2);
    if (static_cast<std::int32_t>(plates.size()) > itemCount) plates.resize(static_cast<std::size_t>(std::max(0, itemCount)));
    return plates;
}

void TileBreakerGamePlayView::OnEnable() {
    UI::BaseView::OnEnable();
    // The handle test keeps this to one listener. Only the counters follow the signal; the tiles
    // and items are changed by the taps themselves.
    if (TileBreakerManager* manager = Manager(); manager && !listening_)
        listening_ = manager->onHammerTokenCountChange.Add(gameObject(), [this](std::int32_t) { SetCounters(); });
}

void TileBreakerGamePlayView::OnDisable() {
    if (TileBreakerManager* manager = Manager(); manager && listening_) manager->onHammerTokenCountChange.Remove(listening_);
    listening_ = 0;
    UI::BaseView::OnDisable();
}

void TileBreakerGamePlayView::ShowView() {
    TileBreakerManager* manager = Manager();
    // Read before EnsureBoardLaidOut: once a board is saved, nothing here would tell that its
    // cloche has still to be placed.
    canShowClocheAddView = manager && !manager->GetSavedBoardData();
    if (manager) manager->EnsureBoardLaidOut();
    if (_addHammerButton) {
        const auto* development = FindOne<Foundation::IDevelopmentManager>();
        // A free-hammer button in a player's hands would undo the offer; developers only.
        _addHammerButton->SetActive(development && !development->IsProductionBuild());
    }
    // BuildCloches reads canShowClocheAddView and leaves the current cloche hidden while it is
    // set, so the flag has to be settled before this call.
    Refresh();
    if (manager && _remainingTimerClock) {
        _remainingTimerClock->SetEndTime(manager->GetCurrentEventEndDate(), Engine::BindTo(this, [this] {
                                             if (_remainingTimerClock) _remainingTimerClock->SetTimerEndText("Finished");
                                         }));
        _remainingTimerClock->StartTimer();
    }
    // The offer ends with the event: the last chance has none.
    if (HammerOfferButton* offer = _hammerOfferButton.get()) {
        if (manager && manager->IsEventRunning())
            offer->SetButton(manager->GetCurrentEventEndDate());
        else
            offer->HideButton();
    }
    UI::BaseView::ShowView();
}

void TileBreakerGamePlayView::HideView() {
    // Over the merge board the board's icon shows what was found meanwhile, or goes with a
    // completed event.
    if (TileBreakerManager* manager = Manager(); manager && manager->IsInCoreGame())
        if (auto* core = FindOne<TileBreakerCoreIcon>()) core->CheckForEventActive();
    UI::BaseView::HideView();
}

void TileBreakerGamePlayView::AfterShowFxComplete() {
    UI::BaseView::AfterShowFxComplete();
    // Taken and cleared first, so one showing places the cloche at most once and any later rebuild
    // of the row draws it visible.
    const bool place = canShowClocheAddView;
    canShowClocheAddView = false;
    // The tutorial's hand waits for the placed cloche: it would point under the placing popup.
    if (place && PlaceCurrentCloche(Engine::BindTo(this, [this] {
            if (IsActive()) StartCoroutine(TutorialRoutine());
        })))
        return;
    // Placing was due but could not start. With the flag now off, the rebuild brings back the
    // cloche that ShowView's Refresh had hidden.
    if (place) BuildCloches();
    StartCoroutine(TutorialRoutine());
}

// Returns false, without running `placed`, when a part it needs is absent or the screen is not
// active, and the caller goes on by itself. On true, `placed` is left to the placing popup's
// callback.
bool TileBreakerGamePlayView::PlaceCurrentCloche(std::function<void()> placed) {
    TileBreakerManager* manager = Manager();
    ClocheAddView* add = _clocheAddView.get();
    if (!manager || !add || !IsActive() || !_clocheRow) return false;
    const std::int32_t index = manager->GetCurrentBoardIndex();
    Engine::Transform* cloche = _clocheRow->transform()->Find("Cloche" + std::to_string(index));
    if (!cloche) return false;
    const TileBreakerGiftRewardDataSO* gifts = manager->CurrentGiftTable();
    const TileBreakerGiftRewardData* gift = gifts ? gifts->GetGiftRewardData(index) : nullptr;
    // Kept as a reference and tested in the callback, because the row may be rebuilt while the
    // popup is open.
    Engine::Ref<Engine::GameObject> shown(cloche->gameObject());
    add->ShowView(gift ? gift->clocheType : ClocheType::Silver, cloche->position(),
                  [shown, placed = std::move(placed)] {
                      if (shown) shown->SetActive(true);
                      if (placed) placed();
                  });
    return true;
}

Engine::Routine TileBreakerGamePlayView::TutorialRoutine() {
    Engine::Ref<TileBreakerGamePlayView> alive(this);
    co_await Engine::WaitForSeconds(kTutorialDelaySeconds);
    // The screen may have been closed or destroyed during the delay, and the tutorial must not
    // start without it.
    if (!alive || !IsActive()) co_return;
    if (auto* tutorials = FindOne<CoreGame::ITutorialManager>()) tutorials->ActiveTutorial(CoreGame::TutorialType::TileBreaker);
}

// Picks an unbroken tile that lies over an item, so the guided tap works towards a find. A
// SodaBottle is taken as soon as it is met; otherwise the first item with unbroken tiles supplies
// the tile. The result is -1 when there is none.
std::int32_t TileBreakerGamePlayView::TutorialTileId() const {
    const TileBreakerManager* manager = Manager();
    const CurrentBoardData* board = manager ? manager->GetSavedBoardData() : nullptr;
    const TileBreakerBoardData* layout = manager ? manager->GetCurrentBoardData() : nullptr;
    if (!board || !layout || !manager->tileBreakerItemDataSO) return -1;
    std::int32_t fallback = -1;
    for (const CurrentItemPositionData& entry : board->currentItemPositionDataList) {
        const TileBreakerItemSpaceData* space =
            manager->tileBreakerItemDataSO->GetTileBreakerItemSpaceDataById(entry.tileBreakerItemId);
        if (!space) continue;
        const std::vector<std::int32_t> tiles = TileBreakerPlacement::UnbrokenTiles(
            entry.firstTileId, layout->columnCount, space->rowOccupancyCount, space->columnOccupancyCount,
            board->breackTileIdList);
        // An item with no tile left over it has been uncovered and offers nothing to tap.
        if (tiles.empty()) continue;
        if (entry.tileBreakerItemId == TileBreakerItemId::SodaBottle) return tiles.front();
        if (fallback < 0) fallback = tiles.front();
    }
    return fallback;
}

Engine::Transform* TileBreakerGamePlayView::TutorialTarget() const {
    if (!gameObject()->activeInHierarchy()) return nullptr;
    // An id of -1 comes back from Tile as null, so having no target needs no test of its own.
    Engine::GameObject* tile = Tile(TutorialTileId());
    return tile && tile->activeInHierarchy() ? tile->transform() : nullptr;
}

void TileBreakerGamePlayView::OnTutorialTap() {
    // The tile is worked out afresh and goes through OnTileTap, so a tutorial tap is settled by
    // the manager like any other.
    if (const std::int32_t id = TutorialTileId(); id >= 0) OnTileTap(id);
}

void TileBreakerGamePlayView::OnCloseButtonClick() {
    TileBreakerManager* manager = Manager();
    // In the last chance closing asks first, and this screen stays open under the question.
    // Without a confirm view it closes at once.
    if (manager && manager->IsLastChance() && _lastChanceConfirmView) {
        _lastChanceConfirmView->ShowView();
        return;
    }
    HideView();
}

void TileBreakerGamePlayView::OnInfoButtonClick() {
    if (_infoView) _infoView->ShowView();
}

void TileBreakerGamePlayView::OnHammerButtonClick() {
    if (TileBreakerManager* manager = Manager()) manager->OnHammerOfferOpenedUser();
    if (_hammerOfferView) _hammerOfferView->ShowView();
}

void TileBreakerGamePlayView::OnCurrentClocheClick() {
    TileBreakerManager* manager = Manager();
    TileBreakerClocheRewardView* list = _clocheRewardView.get();
    if (!manager || !list) return;
    const TileBreakerGiftRewardDataSO* gifts = manager->CurrentGiftTable();
    const TileBreakerGiftRewardData* gift = gifts ? gifts->GetGiftRewardData(manager->GetCurrentBoardIndex()) : nullptr;
    if (!gift) return;
    list->SetView(gift->giftRewardList);
    list->ShowRewardView();
}

void TileBreakerGamePlayView::OnAddHammerButtonClick() {
    const auto* development = FindOne<Foundation::IDevelopmentManager>();
    // ShowView hides the button in production builds; this test also holds for a call that does
    // not come from the button.
    if (!development || development->IsProductionBuild()) return;
    if (TileBreakerManager* manager = Manager()) manager->AddHammer(10);
}

// Destroys and remakes the row, the plates and the board, and refills plates_, tiles_ and items_.
// Pointers to their objects taken before a Refresh must not be used after it.
void TileBreakerGamePlayView::Refresh() {
    BuildCloches();
    BuildPlates();
    BuildBoard();
    SetCounters();
    SetProgress();
}

void TileBreakerGamePlayView::SetCounters() {
    TileBreakerManager* manager = Manager();
    if (!manager) return;
    if (_hammerCountText) _hammerCountText->SetText(std::to_string(manager->GetHammerCount()));
    if (_progressText) {
        const TileBreakerBoardData* layout = manager->GetCurrentBoardData();
        _progressText->SetText(std::to_string(manager->ItemsFoundOnBoard()) + "/" +
                               std::to_string(layout ? layout->itemIdList.size() : 0));
    }
}

// Apart from the counters: the row shows the cleared board's cloche as current until the next
// one is placed, and so does the progress.
void TileBreakerGamePlayView::SetProgress() {
    TileBreakerManager* manager = Manager();
    if (manager && _clochProgressFill) {
        const float width = _clocheRow ? _clocheRow->GetComponent<Engine::RectTransform>()->sizeDelta().x : 0;
        Engine::RectTransform* fill = _clochProgressFill.get();
        // The full width is that of the cloche row: a progress of 0.5 on a row 800 wide gives a
        // fill of 400.
        const Engine::Vector2 size{width * manager->GetCurrentProgress(), fill->sizeDelta().y};
        // A fill motion still running would go on writing its own size over the new one.
        Engine::Tweens::Kill(fill);
        // The fill grows smoothly only on a live screen and only when the width changes; otherwise
        // the size is set directly.
        if (isActiveAndEnabled() && size.x != fill->sizeDelta().x)
            Engine::Tweens::SizeDelta(fill, size, kProgressFillSeconds).SetEase(Engine::Ease::OutQuad);
        else
            fill->SetSizeDelta(size);
    }
}

void TileBreakerGamePlayView::BuildCloches() {
    TileBreakerManager* manager = Manager();
    if (!_clocheRow || !manager || !manager->tileBreakerEventDataSO) return;
    Clear(_clocheRow.get());
    const std::int32_t boards = manager->tileBreakerEventDataSO->BoardCount();
    const TileBreakerGiftRewardDataSO* gifts = manager->CurrentGiftTable();
    const float width = _clocheRow->GetComponent<Engine::RectTransform>()->sizeDelta().x;
    // The first cloche stands at the row's left end and the last at its right: 5 boards on a width
    // of 800 are 200 apart. A single board gets a step of 0, which also avoids dividing by 0.
    const float step = boards > 1 ? width / static_cast<float>(boards - 1) : 0;
    // Remembers which board the row was drawn for. The manager's index can move on before the row
    // is rebuilt, and PlayClocheReward still needs the cloche shown as current.
    rowBoard_ = manager->GetCurrentBoardIndex();
    for (std::int32_t i = 0; i < boards; ++i) {
        const TileBreakerGiftRewardData* gift = gifts ? gifts->GetGiftRewardData(i) : nullptr;
        // The name is a key: PlaceCurrentCloche, PlayClocheReward and PlaceNewCloche find a cloche
        // by it, so it must be changed in all of them together.
        Engine::GameObject* cloche =
            Node("Cloche" + std::to_string(i), _clocheRow->transform(), {0, 0.5f}, {step * static_cast<float>(i), 0}, {96, 96});
        const bool current = i == manager->GetCurrentBoardIndex();
        Paint(cloche, TileBreakerPrefabs::ClocheColour(gift ? gift->clocheType : ClocheType::Silver))
            ->SetRaycastTarget(current);
        if (current && canShowClocheAddView) cloche->SetActive(false);
        if (current) UI::PopupParts::Clickable(cloche, this, &TileBreakerGamePlayView::OnCurrentClocheClick);
        if (current) {
            Engine::GameObject* glow = Node("Glow", cloche->transform(), {0.5f, 0.5f}, {0, 0}, {112, 112});
            Paint(glow, {1, 0.95f, 0.4f, 0.5f});
            // Update makes the glow breathe through this reference, which moves to the new glow at
            // each rebuild.
            clocheGlow_ = Engine::Ref<Engine::GameObject>(glow);
        }
        Picture(Node("Icon", cloche->transform(), {0.5f, 0.5f}, {0, 0}, {78, 78}), TileBreakerPrefabs::kClocheSprite);
        // Boards before the current one are cleared, so their cloches carry the tick.
        if (i < manager->GetCurrentBoardIndex())
            Picture(Node("Done", cloche->transform(), {1, 0}, {-14, 14}, {40, 40}), TileBreakerPrefabs::kTickSprite);
    }
}

void TileBreakerGamePlayView::BuildPlates() {
    TileBreakerManager* manager = Manager();
    if (!_plateRow || !manager) return;
    Clear(_plateRow.get());
    plates_.clear();
    const TileBreakerBoardData* layout = manager->GetCurrentBoardData();
    if (!layout || !manager->tileBreakerItemDataSO) return;
    const std::int32_t count = static_cast<std::int32_t>(layout->itemIdList.size());
    // One plate more for an even count: the middle one is dropped, so the row stays centred.
    const std::int32_t plateCount = count % 2 == 0 ? count + 1 : count;
    // 4 items make 5 places, of which 0, 1, 3 and 4 are used; 3 items make 3 places, all of them
    // used.
    const std::vector<std::int32_t> used = PlatesInUse(plateCount, count);
    constexpr float kStep = 124;
    const CurrentBoardData* saved = manager->GetSavedBoardData();
    for (std::size_t i = 0; i < used.size(); ++i) {
        // PlatesInUse never returns more entries than there are items, so i stays inside
        // itemIdList.
        const TileBreakerItemId id = layout->itemIdList[i];
        // Measured from the row's middle: of 5 places the first stands at -248 and the last at
        // 248, and the empty one would be at 0.
        const float x = (static_cast<float>(used[i]) - static_cast<float>(plateCount - 1) / 2) * kStep;
        Engine::GameObject* plate = Node("Plate" + std::to_string(i), _plateRow->transform(), {0.5f, 0.5f}, {x, 0}, {112, 112});
        Paint(plate, kPlateColour)->SetRaycastTarget(false);
        const TileBreakerItemSpaceData* space = manager->tileBreakerItemDataSO->GetTileBreakerItemSpaceDataById(id);
        Picture(Node("Item", plate->transform(), {0.5f, 0.5f}, {0, 0}, {kPlateItemSide, kPlateItemSide}), space ? space->itemSprite : "");
        // The tick is made for every plate and only switched on or off; PlayItemFound and Update
        // look it up by this name.
        Engine::GameObject* tick = Node("Tick", plate->transform(), {1, 0}, {-18, 18}, {44, 44});
        Picture(tick, TileBreakerPrefabs::kTickSprite);
        tick->SetActive(saved && saved->IsItemUnlocked(id));
        // On a live screen the plate starts at scale 0 and grows in. On a disabled one it is left
        // at full size, so it does not depend on a tween to be seen.
        if (isActiveAndEnabled()) {
            plate->transform()->SetLocalScale({0, 0, 1});
            Engine::Tweens::Scale(plate->transform(), {1, 1, 1}, kPlateGrowSeconds)
                .SetDelay(kPlateGrowStep * static_cast<float>(i))
                .SetEase(Engine::Ease::OutBack);
        }
        plates_.emplace_back(id, plate);
    }
}

void TileBreakerGamePlayView::BuildBoard() {
    TileBreakerManager* manager = Manager();
    if (!_boardRoot || !manager) return;
    Clear(_boardRoot.get());
    tiles_.clear();
    items_.clear();
    const TileBreakerBoardData* layout = manager->GetCurrentBoardData();
    const CurrentBoardData* saved = manager->GetSavedBoardData();
    // Without a saved board there is nothing to place. Counts of 0 or less also leave here, since
    // the cell size and the tile ids are divided by them.
    if (!layout || !saved || !manager->tileBreakerItemDataSO || layout->rowCount <= 0 || layout->columnCount <= 0) return;
    // The tighter of the two fits keeps the tiles square and the board within kBoardSide: with 6
    // columns and 8 rows, the 8 rows decide.
    const float cell = std::min(kBoardSide / static_cast<float>(layout->columnCount),
                                kBoardSide / static_cast<float>(layout->rowCount));
    // The board is centred on its root, so the left edge is negative and the top positive; rows
    // are counted downwards from the top.
    const float left = -cell * static_cast<float>(layout->columnCount) / 2;
    const float top = cell * static_cast<float>(layout->rowCount) / 2;
    Engine::GameObject* back = Node("Back", _boardRoot->transform(), {0.5f, 0.5f}, {0, 0},
                                    {cell * static_cast<float>(layout->columnCount) + 16, cell * static_cast<float>(layout->rowCount) + 16});
    Paint(back, kBoardColour)->SetRaycastTarget(false);
    // The items first, so the tiles cover them.
    for (const CurrentItemPositionData& entry : saved->currentItemPositionDataList) {
        const TileBreakerItemSpaceData* space = manager->tileBreakerItemDataSO->GetTileBreakerItemSpaceDataById(entry.tileBreakerItemId);
        if (!space) continue;
        // Tile ids run row by row: on 6 columns, id 14 is row 2, column 2, both counted from 0.
        const std::int32_t r0 = entry.firstTileId / layout->columnCount;
        const std::int32_t c0 = entry.firstTileId % layout->columnCount;
        // The middle of all the cells the item takes: one that starts at column 1 and is 2 wide is
        // centred 2 cells from the left edge.
        const float x = left + cell * (static_cast<float>(c0) + static_cast<float>(space->columnOccupancyCount) / 2);
        const float y = top - cell * (static_cast<float>(r0) + static_cast<float>(space->rowOccupancyCount) / 2);
        // A square on the item's shorter side, cut to 85 percent so it keeps clear of the
        // neighbouring cells: 2 by 3 cells of 100 give 170.
        const float side = cell * static_cast<float>(std::min(space->rowOccupancyCount, space->columnOccupancyCount)) * 0.85f;
        Engine::GameObject* item = Node("Item" + ItemName(entry.tileBreakerItemId), _boardRoot->transform(), {0.5f, 0.5f},
                                        {x, y}, {side, side});
        Picture(item, space->itemSprite);
        items_.emplace_back(entry.tileBreakerItemId, item);
    }
    // Broken tiles are made too and only switched off, so tiles_ holds one entry per id and Tile
    // can use the id as its index. Leaving one out would shift every tile after it.
    for (std::int32_t id = 0; id < layout->rowCount * layout->columnCount; ++id) {
        const std::int32_t r = id / layout->columnCount;
        const std::int32_t c = id % layout->columnCount;
        Engine::GameObject* tile = Node("Cell" + std::to_string(id) + "Tile", _boardRoot->transform(), {0.5f, 0.5f},
                                        {left + cell * (static_cast<float>(c) + 0.5f), top - cell * (static_cast<float>(r) + 0.5f)},
                                        {cell, cell});
        // Tiles meet without a gap (a gap would show the items under them); a checker tells them apart.
        Paint(tile, (r + c) % 2 == 0 ? kTileColour : kTileColourDark);
        Picture(Node("Ice", tile->transform(), {0.5f, 0.5f}, {0, 0}, {cell * 0.5f, cell * 0.5f}), TileBreakerPrefabs::kIceSprite);
        auto* button = tile->AddComponent<Engine::Button>();
        button->onClick.AddListener(gameObject(), [this, id] { OnTileTap(id); });
        const auto& broken = saved->breackTileIdList;
        tile->SetActive(std::find(broken.begin(), broken.end(), id) == broken.end());
        tiles_.emplace_back(tile);
    }
}

Engine::GameObject* TileBreakerGamePlayView::Tile(std::int32_t tileId) const {
    if (tileId < 0 || tileId >= static_cast<std::int32_t>(tiles_.size())) return nullptr;
    return tiles_[static_cast<std::size_t>(tileId)].get();
}

Engine::GameObject* TileBreakerGamePlayView::Plate(TileBreakerItemId item) const {
    for (const auto& [id, plate] : plates_)
        if (id == item) return plate.get();
    return nullptr;
}

void TileBreakerGamePlayView::OnTileTap(std::int32_t tileId) {
    TileBreakerManager* manager = Manager();
    if (!manager) return;
    // The manager settles the tap at once (the break, the items found, the hammer); the tile
    // goes with it.
    // A tile under a swinging hammer is already paid for; a second tap would spend again.
    if (IsTileBreaking(tileId) || sliding_) return;
    // Referenced before the manager runs and tested after it, in case the tap leads to this tile
    // being destroyed.
    Engine::Ref<Engine::GameObject> tile(Tile(tileId));
    if (manager->TapTile(tileId) == TileBreakerManager::TapResult::Broken && tile) {
        // A disabled screen plays no swing, so the tile goes at once.
        if (!isActiveAndEnabled()) {
            tile->SetActive(false);
        } else {
            // Takes no more taps during the swing; OnTileBreakAnimationComplete switches it on
            // again.
            if (auto* button = tile->GetComponent<Engine::Button>()) button->SetInteractable(false);
            PlayTileBreakAnimation(tileId);
        }
    }
    // Read after the tap is settled, so the found count is right even if the hammer signal came
    // before the find was recorded.
    SetCounters();
}

bool TileBreakerGamePlayView::IsTileBreaking(std::int32_t tileId) const {
    return std::find(breaking_.begin(), breaking_.end(), tileId) != breaking_.end();
}

void TileBreakerGamePlayView::PlayTileBreakAnimation(std::int32_t tileId) {
    Engine::GameObject* tile = Tile(tileId);
    if (!tile) return;
    // From here until OnTileBreakAnimationComplete, OnTileTap refuses this tile.
    breaking_.push_back(tileId);
    const Engine::Vector2 size = tile->GetComponent<Engine::RectTransform>()->sizeDelta();
    // The hammer turns about its grip, down the picture's lower right, so that its head (the
    // upper left) comes down on the tile's middle as the swing ends; raised, the head stands
    // up and away from the tile.
    const float side = std::min(size.x, size.y) * 1.2f;
    Engine::GameObject* hammer = Node("Hammer", transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Tile and hammer have different parents, so the tile's place is taken over as a world
    // position first and the offset is then added in the hammer's own local space.
    hammer->transform()->SetPosition(tile->transform()->position());
    // This object is the grip and the picture hangs on it as a child. On a tile of 100 the side is
    // 120: the grip stands 84 right and 84 down, and the picture's centre 48 back up and left of
    // it.
    hammer->transform()->SetLocalPosition(hammer->transform()->localPosition() + Engine::Vector3{side * 0.7f, -side * 0.7f, 0});
    Engine::GameObject* head = Node("Head", hammer->transform(), {0.5f, 0.5f}, {-side * 0.4f, side * 0.4f}, {side, side});
    Picture(head, TileBreakerPrefabs::kHammerSprite)->SetRaycastTarget(false);
    // The swing starts turned by -60 degrees and ends at 0, where the picture stands as it was
    // placed above.
    hammer->transform()->SetLocalEulerAngles({0, 0, -60});
    Engine::Ref<Engine::GameObject> swung(hammer);
    Engine::Tweens::LocalRotate(hammer->transform(), {0, 0, 0}, kHammerSeconds - kHammerLandsEarly)
        .SetEase(Engine::Ease::InBack)
        .SetTarget(hammer);
    // The tile breaks at the moment the swing ends. The hammer stays for kHammerLandsEarly more
    // and is removed at kHammerSeconds.
    Engine::Tweens::DelayedCall(kHammerSeconds - kHammerLandsEarly,
                                Engine::BindTo(this, [this, tileId] { OnTileBreakAnimationComplete(tileId); }), false);
    // This callback holds only the hammer's reference and nothing of the view, so it does not
    // matter to it whether the view still exists.
    Engine::Tweens::DelayedCall(kHammerSeconds, [swung] {
        if (swung) Engine::Destroy(swung.get());
    }, false);
}

void TileBreakerGamePlayView::OnTileBreakAnimationComplete(std::int32_t tileId) {
    // Taken off the list before the early return below, or the tile with this id on a rebuilt
    // board could never be tapped.
    breaking_.erase(std::remove(breaking_.begin(), breaking_.end(), tileId), breaking_.end());
    Engine::GameObject* tile = Tile(tileId);
    // The board was rebuilt meanwhile (the next board): its tiles are new ones.
    if (!tile || !tile->activeSelf()) return;
    SpawnIceBreak(tile);
    PlayBoardShakeAnimation();
    if (auto* button = tile->GetComponent<Engine::Button>()) button->SetInteractable(true);
    tile->SetActive(false);
}

void TileBreakerGamePlayView::SpawnLandingBurst(Engine::GameObject* plate) {
    // A ring of light where the item lands, over the plate and gone as it fades out.
    Engine::GameObject* burst = Node("LandingBurst", plate->transform(), {0.5f, 0.5f}, {0, 0}, {112, 112});
    Engine::Image* ring = Paint(burst, {1, 0.95f, 0.55f, 0.8f});
    ring->SetRaycastTarget(false);
    Engine::Tweens::Scale(burst->transform(), {1.6f, 1.6f, 1}, kLandingBurstSeconds).SetEase(Engine::Ease::OutQuad).SetTarget(burst);
    Engine::Tweens::Fade(ring, 0, kLandingBurstSeconds).SetTarget(burst);
    Engine::Ref<Engine::GameObject> alive(burst);
    // Runs a little after the fade has ended, so the ring is not cut off while it can still be
    // seen.
    Engine::Tweens::DelayedCall(kLandingBurstSeconds + 0.05f, [alive] {
        if (alive) Engine::Destroy(alive.get());
    }, false);
}

void TileBreakerGamePlayView::SpawnIceBreak(Engine::GameObject* tile) {
    // Shards of ice burst out of the tile's place and fade, drawn under the tile's parent so
    // they ride the board's shake and slide.
    Engine::Transform* parent = tile->transform()->parent();
    const Engine::Vector2 size = tile->GetComponent<Engine::RectTransform>()->sizeDelta();
    const Engine::Vector2 at = tile->GetComponent<Engine::RectTransform>()->anchoredPosition();
    Engine::GameObject* burst = Node("IceBreak", parent, {0.5f, 0.5f}, at, size);
    // One direction per corner, as shares of the tile's size: on a tile of 100 the first shard
    // ends 50 left and 45 up.
    constexpr Engine::Vector2 kOut[] = {{-0.5f, 0.45f}, {0.5f, 0.4f}, {-0.4f, -0.5f}, {0.45f, -0.45f}};
    for (const Engine::Vector2& out : kOut) {
        Engine::GameObject* shard = Node("Shard", burst->transform(), {0.5f, 0.5f}, {0, 0}, {size.x * 0.35f, size.y * 0.35f});
        Engine::Image* picture = Picture(shard, TileBreakerPrefabs::kIceSprite);
        picture->SetRaycastTarget(false);
        Engine::Tweens::LocalMove(shard->transform(), {out.x * size.x, out.y * size.y, 0}, 0.4f).SetEase(Engine::Ease::OutQuad).SetTarget(shard);
        Engine::Tweens::Fade(picture, 0, 0.4f).SetTarget(shard);
    }
    Engine::Ref<Engine::GameObject> alive(burst);
    // Outlasts the shards' 0.4 seconds of motion and fading; destroying the parent takes the
    // shards with it.
    Engine::Tweens::DelayedCall(0.45f, [alive] {
        if (alive) Engine::Destroy(alive.get());
    }, false);
}

void TileBreakerGamePlayView::PlayBoardShakeAnimation() {
    Engine::GameObject* board = _boardRoot.get();
    // A slide owns the board's position. The Kill below would stop it halfway, so no shake begins
    // until the slide is over.
    if (!board || sliding_) return;
    // A shake over a shake starts from the rest place, never from a shaken one.
    if (!shaking_) boardRest_ = board->transform()->localPosition();
    Engine::Tweens::Kill(board->transform());
    board->transform()->SetLocalPosition(boardRest_);
    shaking_ = true;
    Engine::Ref<Engine::GameObject> shaken(board);
    Engine::Tweens::ShakePosition(board->transform(), kShakeSeconds, Engine::Vector3{6, 6, 0}, 10, 90, false, true,
                                  Engine::ShakeRandomnessMode::Full)
        .SetTarget(board->transform())
        .OnComplete(Engine::BindTo(this, [this, shaken] {
            shaking_ = false;
            if (shaken) shaken->transform()->SetLocalPosition(boardRest_);
        }));
}

// Slides the board out to the right, runs `between` while it is away, then brings it in from the
// left. sliding_ blocks taps and shakes throughout and is cleared before `done` runs, so `done`
// finds the board ready for play.
void TileBreakerGamePlayView::ChangeBoardAnimation(std::function<void()> between, std::function<void()> done) {
    Engine::Transform* board = _boardRoot->transform();
    // A shake under way is stopped and undone first, or its offset would be read below as the rest
    // position and stay for good.
    if (shaking_) {
        Engine::Tweens::Kill(board);
        board->SetLocalPosition(boardRest_);
        shaking_ = false;
    }
    sliding_ = true;
    const Engine::Vector3 rest = board->localPosition();
    Engine::Ref<Engine::GameObject> root(_boardRoot.get());
    Engine::Tweens::LocalMoveX(board, rest.x + kBoardMoveOffset, kSlideOutSeconds)
        .SetEase(Engine::Ease::InQuad)
        .SetTarget(board)
        .OnComplete(Engine::BindTo(this, [this, root, rest, between = std::move(between), done = std::move(done)]() mutable {
            if (between) between();
            // If the root is gone after `between`, there is nothing to slide in, but the flag must
            // still be cleared and `done` still run, or the caller would wait without end.
            if (!root) {
                sliding_ = false;
                if (done) done();
                return;
            }
            // The board jumps to the other side: from a rest of 0 it went out to +kBoardMoveOffset
            // and comes back from -kBoardMoveOffset.
            root->transform()->SetLocalPosition({rest.x - kBoardMoveOffset, rest.y, rest.z});
            Engine::Tweens::LocalMoveX(root->transform(), rest.x, kSlideInSeconds)
                .SetEase(Engine::Ease::OutQuad)
                .SetTarget(root->transform())
                .OnComplete(Engine::BindTo(this, [this, done = std::move(done)] {
                    sliding_ = false;
                    if (done) done();
                }));
        }));
}

void TileBreakerGamePlayView::PlayItemFound(TileBreakerItemId item, std::function<void()> landed) {
    Engine::Ref<Engine::GameObject> object;
    // The item leaves items_ at once, so a later call cannot pick the same object again.
    for (auto entry = items_.begin(); entry != items_.end(); ++entry)
        if (entry->first == item) {
            object = entry->second;
            items_.erase(entry);
            break;
        }
    Engine::Ref<Engine::GameObject> plate(Plate(item));
    // Without an item, a plate or a live screen nothing can fly, so the end state is set directly:
    // the tick on, the item gone and `landed` run. The caller gets its callback on this path too.
    if (!object || !plate || !isActiveAndEnabled()) {
        if (plate)
            if (Engine::Transform* tick = plate->transform()->Find("Tick")) tick->gameObject()->SetActive(true);
        if (object) Engine::Destroy(object.get());
        if (landed) landed();
        return;
    }
    // The screen cannot be closed by this button while an item is under way; Update brings it back
    // when flights_ has come down to 0.
    if (_closeButton) _closeButton->SetActive(false);
    ++flights_;
    // The flight's clock starts at -0.5. Below 0 it counts the wait in seconds, and from 0 to 1 it
    // is the share of the flight done.
    flightList_.push_back({object, object->transform()->position(), plate, -kFlightWaitSeconds, std::move(landed)});
}

void TileBreakerGamePlayView::Update() {
    if (Engine::GameObject* glow = clocheGlow_.get(); glow && glow->activeInHierarchy()) {
        constexpr float kBreathSeconds = 1.2f;
        constexpr float kBreathScale = 0.14f;
        // The time wraps after one breath, where the sine is back at 0, so the scale does not
        // jump. It moves between 0.86 and 1.14.
        glowTime_ = std::fmod(glowTime_ + Engine::Time::deltaTime(), kBreathSeconds);
        const float breath = 1 + kBreathScale * std::sin(2 * 3.14159265f * glowTime_ / kBreathSeconds);
        glow->transform()->SetLocalScale({breath, breath, 1});
    }
    if (flightList_.empty()) return;
    // The callbacks are gathered here and run after the loop: one that starts another flight would
    // change flightList_ under the iterator.
    std::vector<std::function<void()>> done;
    for (auto flight = flightList_.begin(); flight != flightList_.end();) {
        Engine::GameObject* item = flight->item.get();
        Engine::GameObject* plate = flight->plate.get();
        // A flight passes through wait, swell and flight in turn. If its item or plate has been
        // destroyed, it skips all three and ends in this frame, and its callback still runs.
        if (flight->t < 0 && item && plate) {
            // The item waits in its place until the last hammer over it has landed and its tile
            // is gone; then it leaves the board to fly over the tiles still standing.
            flight->t = std::min(0.0f, flight->t + Engine::Time::deltaTime());
            // The clock is capped at exactly 0, so this comparison holds once, on the last frame
            // of the wait; the next frame goes on to the swell.
            if (flight->t == 0) {
                item->transform()->SetParent(transform(), true);
                // Read again on leaving, since the position noted in PlayItemFound may have been
                // taken while the board was shaking.
                flight->from = item->transform()->position();
            }
            ++flight;
            continue;
        }
        if (flight->punch < kPunchSeconds && item && plate) {
            flight->punch = std::min(kPunchSeconds, flight->punch + Engine::Time::deltaTime());
            // Half a sine wave: the scale is 1 at both ends and 1.3 after 0.2 seconds, so the
            // flight begins at the normal size.
            const float swell = 1 + kPunchScale * std::sin(3.14159265f * flight->punch / kPunchSeconds);
            item->transform()->SetLocalScale({swell, swell, 1});
            ++flight;
            continue;
        }
        flight->t = std::min(1.0f, flight->t + Engine::Time::deltaTime() / kFlightSeconds);
        if (item && plate) {
            // The plate's position is read every frame, so the item still lands on it if the plate
            // moves meanwhile.
            const Engine::Vector3 to = plate->transform()->position();
            // Fast at first and slow at the end: at half the time, 1 - 0.5 * 0.5 gives three
            // quarters of the way.
            const float ease = 1 - (1 - flight->t) * (1 - flight->t);
            item->transform()->SetPosition(flight->from + (to - flight->from) * ease);
            // It shrinks on the way to the size of the plate's picture, where it lands.
            const float side = item->GetComponent<Engine::RectTransform>()->sizeDelta().x;
            // An item 172 wide ends at scale 0.5, which is 86; a width of 0 keeps scale 1 instead
            // of dividing by it.
            const float end = side > 0 ? kPlateItemSide / side : 1;
            const float scale = 1 + (end - 1) * ease;
            item->transform()->SetLocalScale({scale, scale, 1});
        }
        if (flight->t < 1 && item && plate) {
            ++flight;
            continue;
        }
        if (plate) {
            if (Engine::Transform* tick = plate->transform()->Find("Tick")) tick->gameObject()->SetActive(true);
            if (item) SpawnLandingBurst(plate);
        }
        if (item) Engine::Destroy(item);
        --flights_;
        // Moved out before the erase below destroys the flight that holds it.
        done.push_back(std::move(flight->landed));
        flight = flightList_.erase(flight);
    }
    // Done before the callbacks, so one that starts another flight and hides the button again has
    // the last word.
    if (flights_ == 0 && _closeButton) _closeButton->SetActive(true);
    for (auto& landed : done)
        if (landed) landed();
}

void TileBreakerGamePlayView::PlayClocheReward(const TileBreakerGiftRewardData& gift, std::function<void()> claimed) {
    ClocheAnimation* overlay = _clocheAnimation.get();
    if (!overlay) {
        // Without an overlay there is nothing to claim on screen, so the claim counts as made and
        // the flow goes on.
        if (claimed) claimed();
        return;
    }
    for (const auto& [id, plate] : plates_)
        if (plate) Engine::Tweens::Scale(plate->transform(), {0, 0, 1}, kPlateShrinkSeconds).SetEase(Engine::Ease::InBack);
    // The gift's cloche leaves the row for the overlay while it shows.
    Engine::Transform* own = _clocheRow ? _clocheRow->transform()->Find("Cloche" + std::to_string(rowBoard_)) : nullptr;
    const Engine::Vector3 start = own ? own->position() : overlay->transform()->position();
    Engine::Ref<Engine::GameObject> hidden(own ? own->gameObject() : nullptr);
    if (hidden) hidden->SetActive(false);
    // The row's cloche comes back before `claimed` runs. The reference is tested because the row
    // may have been rebuilt while the overlay was up.
    overlay->PlayGiftBoxInAnimation(gift, start, [hidden, claimed = std::move(claimed)] {
        if (hidden) hidden->SetActive(true);
        if (claimed) claimed();
    });
}

// Shows the next board's cloche being placed, then changes the board. Every path ends in layOut,
// called directly when the popup cannot be used and handed to the popup otherwise, so the next
// board is laid out in either case.
void TileBreakerGamePlayView::PlaceNewCloche(std::function<void()> placed) {
    auto layOut = Engine::BindTo(this, [this, placed = std::move(placed)]() mutable {
        auto rebuild = Engine::BindTo(this, [this] {
            if (TileBreakerManager* manager = Manager()) manager->EnsureBoardLaidOut();
            Refresh();
        });
        // Tested when layOut runs, not when it is made, as the screen may have been closed while
        // the popup was open. The board is then rebuilt without a slide.
        if (!isActiveAndEnabled() || !_boardRoot) {
            rebuild();
            if (placed) placed();
            return;
        }
        // The rebuild runs between the slide out and the slide in, so the old tiles leave and the
        // new ones arrive.
        ChangeBoardAnimation(std::move(rebuild), std::move(placed));
    });
    TileBreakerManager* manager = Manager();
    ClocheAddView* add = _clocheAddView.get();
    if (!manager || !add || !IsActive() || !_clocheRow) return layOut();
    // The row shows the next board as current; its cloche is where the new one lands, and the
    // progress moves to it meanwhile.
    BuildCloches();
    SetProgress();
    const std::int32_t index = manager->GetCurrentBoardIndex();
    Engine::Transform* place = _clocheRow->transform()->Find("Cloche" + std::to_string(index));
    // No cloche in the row for this index leaves the popup without a landing place, so the board
    // changes without it.
    if (!place) return layOut();
    const TileBreakerGiftRewardDataSO* gifts = manager->CurrentGiftTable();
    const TileBreakerGiftRewardData* gift = gifts ? gifts->GetGiftRewardData(index) : nullptr;
    add->ShowView(gift ? gift->clocheType : ClocheType::Silver, place->position(), std::move(layOut));
}

}  // namespace Orvyn::Feature::TileBreaker
