// "GameData/CoreGamePlayDataManager.json" (or its cloud copy) as a crash, a hand edit or
// another device may leave it: any bytes through the board record's reader, then every
// cell's own item record, the storage bar's record and the welcome-back batches through the
// readers their owners use. A record that reads, written and read again, is the same record;
// a cloud text that does not read leaves the record as it was.
#include <string>

#include "board/items/item_record.h"
#include "economy/storage/storage_player_data.h"
#include "engine/json/json_full_profile.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "fuzz/fuzz_support.h"
#include "persistence/gameplay/core_game_play_data_manager.h"
#include "persistence/gameplay/item_player_data.h"

using FuzzSupport::Require;
using namespace Orvyn::Persistence;

namespace {

// A cell's record read as its item reads it, then written and read again to the same text.
template <class Record>
void ReadCell(const std::string& text) {
    const Record record = Orvyn::CoreGame::ReadItemRecord<Record>(text, "1_Pizza", "fuzz");
    Require(!record.itemId.empty());
    const std::string written = SerializeItemData(record);
    const auto again = DeserializeItemData<Record>(written);
    Require(again.has_value() && SerializeItemData(*again) == written);
}

void ReadCells(const BoardCells& cells) {
    for (const auto& [key, cell] : cells) {
        (void)key;
        if (!cell) continue;
        switch (cell->itemType) {
            case ItemType::Box: ReadCell<BoxItemPlayerData>(cell->data); break;
            case ItemType::Bubble: ReadCell<BubbleItemPlayerData>(cell->data); break;
            case ItemType::Package: ReadCell<PackageItemPlayerData>(cell->data); break;
            case ItemType::Breakable: {
                const auto record =
                    Orvyn::CoreGame::ReadItemRecord<BreakableSourcePlayerData>(cell->data, "1_Pizza", "fuzz");
                // A stack index outside the list reads as an empty stack, whatever the file says.
                (void)record.RemainItemOfCurrentStack();
                (void)record.IsLastStackEmpty();
                ReadCell<BreakableSourcePlayerData>(cell->data);
                break;
            }
            case ItemType::Source: ReadCell<SimpleSourcePlayerData>(cell->data); break;
            case ItemType::Special: ReadCell<SpecialItemPlayerData>(cell->data); break;
            case ItemType::BlockedItem: {
                const auto blocked =
                    Orvyn::CoreGame::ReadItemRecord<BlockedItemPlayerData>(cell->data, "1_Pizza", "fuzz");
                ReadCell<BlockedItemPlayerData>(cell->data);
                ReadCell<BaseItemPlayerData>(blocked.ItemData);
                break;
            }
            default: ReadCell<BaseItemPlayerData>(cell->data); break;
        }
    }
}

CoreGamePlayDataManager& Manager() {
    static CoreGamePlayDataManager* manager = [] {
        auto* made = Engine::GameObject::Create("fuzz data")->AddComponent<CoreGamePlayDataManager>();
        FuzzSupport::ResetEngineAtExit();
        return made;
    }();
    return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    const std::string text(FuzzSupport::Text(data, size));
    CoreGamePlayDataManager& manager = Manager();

    // The cloud copy first: one that does not read changes nothing.
    Require(manager.SetSaveData(""));
    const std::string fresh = manager.GetSaveData();
    if (!manager.SetCloudSyncData(text)) Require(manager.GetSaveData() == fresh);

    const bool read = manager.SetSaveData(text);
    const std::string written = manager.GetSaveData();
    if (!read) Require(written == fresh);
    Require(manager.SetSaveData(written));
    Require(manager.GetSaveData() == written);
    Require(manager.GetCoreGameLevelNo() >= 1);

    if (const auto& cells = manager.GetBoardData()) ReadCells(*cells);
    if (const auto storage = CoreGamePlayDataManager::ReadPart<Orvyn::CoreGame::StorageSystem::StoragePlayerData>(
            manager.GetStorageData())) {
        const std::string storageText = Engine::FullJson::ToJson(*storage);
        const auto again = Engine::FullJson::FromJson<Orvyn::CoreGame::StorageSystem::StoragePlayerData>(storageText);
        Require(again.has_value() && Engine::FullJson::ToJson(*again) == storageText);
    }
    (void)manager.GetWelcomeBackDayOrderData();
    (void)manager.GetWelcomeBackSessionOrderData();
    return 0;
}
