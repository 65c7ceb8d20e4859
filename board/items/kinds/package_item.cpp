/*
 * Fills a package's record from its asset and gives the ids out one per tap, front first. Each
 * release shortens the list and saves before the check for an empty package runs; that check then
 * frees the cell, saves again and destroys the item.
 */
#include "board/items/kinds/package_item.h"

#include "board/grid/board_manager.h"
#include "board/grid/cell.h"
#include "board/items/i_item_frame_handler.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/conditions/i_core_game_level_source.h"
#include "ui/sound/sound_handler.h"
#include "ui/toasts/toast_message_animation.h"

namespace Orvyn::CoreGame {

void PackageItem::Init(Engine::Ref<CoreGame::BaseItemDataSO> asset) {
    // The base goes first because it resets record_ to a fresh one, which would wipe a list filled
    // earlier.
    RecordedCoreItem::Init(asset);
    if (const PackageItemDataSO* data = PackageData()) record_.itemList = data->GetItemIdList();
}

void PackageItem::OnPointerSecondClick() {
    auto* board = ml() ? FindOne<BoardManager>() : nullptr;
    if (!board) return;
    if (board->IsEmptyCellAvailable()) {
        SpawnItem();
        return;
    }
    if (auto* toasts = FindOne<UI::ToastMessageAnimation>())
        toasts->PlayTextAnimation(UI::MessageType::GridFull, transform()->position());
    board->ShowBoardFullShakeAnimation();
}

void PackageItem::SpawnItem() {
    SpawnItemAtNearestCell(ItemId());
    CheckForDestroySpecialItem();
}

void PackageItem::SpawnItemAtNearestCell(const std::string&) {
    if (!ml()) return;
    auto* cell = dynamic_cast<Cell*>(MyCell());
    if (!record_.itemList.empty() && cell) {
        if (auto* sounds = FindOne<UI::SoundHandler>()) sounds->PlaySound(UI::SoundType::ItemDrop);
        // Copied before the erase, which would invalidate a reference to the front. From a, b, c
        // this tap releases a and leaves b, c.
        const std::string next = record_.itemList.front();
        record_.itemList.erase(record_.itemList.begin());
        if (auto* board = FindOne<BoardManager>())
            board->Spawn(next, cell, SpawnSource::Package, ItemType::Wrapped, BoardManager::BoardWrite::ByCaller);
    }
    SaveData();
    if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
}

void PackageItem::CheckForDestroySpecialItem() {
    // A package that was empty from the start also passes this point on its first tap, having
    // released nothing.
    if (!record_.itemList.empty()) return;
    if (ml()) {
        if (auto* analytics = FindOne<Foundation::AnalyticsManager>()) {
            const auto* levels = FindOne<Foundation::ICoreGameLevelSource>();
            analytics->KeyPairValueEvent(
                kEmptyEvent, Foundation::KeyValuePairs{{"ItemId", ItemId()},
                                                       {"Level_No", std::to_string(levels ? levels->CurrentCoreGameLevel() : 1)}});
        }
        if (auto* frame = FindOne<IItemFrameHandler>()) frame->ResetSelectedFrame();
    }
    // The cell is given up before the save, so the saved board no longer holds the package.
    ResetCell();
    if (ml())
        if (auto* saved = Require<BoardManager>()) saved->SaveBoard();
    DestroyItem();
}

}  // namespace Orvyn::CoreGame
