#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/items/data/base_item_data_so.h"
#include "board/items/data/board_items_data_so.h"
#include "board/items/data/category_data_so.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "persistence/gifts/i_board_item_data_handler.h"

namespace Orvyn::CoreGame {

// The item catalogue: the loaded catalogue assets merged into look-ups by item id and by
// chain id, the generator chains of all of them, and which generators an item comes from.
// Item ids are unique across the loaded catalogues; a repeated item or chain id is a content
// error, logged, and the first one stays. Look-ups the game makes with ids taken from the
// catalogue itself answer none or empty (with an error line) for an id it does not hold,
// rather than stopping the game.
//
// The gift queue reads the same catalogue through Persistence::IBoardItemDataHandler.
class BoardItemDataHandler : public KestrunFramework::CustomBehaviour, public Persistence::IBoardItemDataHandler {
public:
    // To obtain an item one needs generator requiredItemId, of level requiredLevel in the
    // source chain sourceCategoryId.
    struct SourceChainRequirement {
        std::string sourceCategoryId;
        std::string requiredItemId;
        std::int32_t requiredLevel = 0;
        bool operator==(const SourceChainRequirement&) const = default;
    };

    // ---- Set by the scene builder; grows when events add theirs ----
    std::vector<Engine::Ref<BoardItemsDataSO>> boardItemsDataSOs;

    // Builds the look-ups when it wakes, so a builder sets the list first.
    void Awake() override { Init(); }

    // Rebuilds the look-ups from boardItemsDataSOs.
    void Init();
    // Appends a catalogue and adds its chains and items to the look-ups.
    void AddBoardItemsDataSO(Engine::Ref<BoardItemsDataSO> catalogue);

    Engine::Ref<BaseItemDataSO> GetBaseItemDataSO(const std::string& itemId) const;
    Engine::Ref<BaseItemDataSO> GetBaseItemDataSO(const std::string& categoryId, std::int32_t level) const;
    Engine::Ref<CategoryDataSO> GetCategoryDataSO(const std::string& categoryId) const;
    bool TryGetCategoryDataSO(const std::string& categoryId, Engine::Ref<CategoryDataSO>& asset) const;
    std::string GetCategoryName(const std::string& categoryId) const;
    std::string GetCategoryByItemId(const std::string& itemId) const;
    bool TryGetCategoryIdByItemId(const std::string& itemId, std::string& categoryId) const;
    // The item's chain id and level; "" and 0 for an id the catalogue does not hold.
    void SplitItemIdToNameAndLevel(const std::string& itemId, std::string& name, std::int32_t& level) const;
    const std::vector<Engine::Ref<BoardItemsDataSO>>& GetAllBoardItemDataSO() const { return boardItemsDataSOs; }
    const std::vector<Engine::Ref<BoardItemsDataSO>>& BoardItemsDataSOs() const { return boardItemsDataSOs; }
    std::vector<std::string> GetObtainData(const std::string& categoryId) const;
    // Whether the generator chains of all catalogues hold the id.
    bool IsSourceChainCategory(const std::string& categoryId) const;
    // Whether the first catalogue holding the chain lists it as a generator chain.
    bool IsSourceChainCatagory(const std::string& categoryId) const;
    Engine::Ref<BoardItemsDataSO> FindBoardItemsDataSOByCatagoryId(const std::string& categoryId) const;
    std::vector<std::string> GetServableChainCategoryList() const;
    std::string GetPreviousItemId(const std::string& itemId) const;
    // The generator chains the item is obtained from, in the order first reached.
    std::vector<std::string> GetSourceChainCategoryIdsForItem(const std::string& itemId) const;
    // The generators needed for the item, each chain and generator once.
    std::vector<SourceChainRequirement> GetSourceChainRequirementsForItem(const std::string& itemId) const;

    std::optional<Persistence::BoardItemInfo> GetItemInfo(const std::string& itemId) const override;

private:
    void AddCatalogue(const BoardItemsDataSO& catalogue);

    std::unordered_map<std::string, Engine::Ref<CategoryDataSO>> _categoryDataSOs;
    std::unordered_map<std::string, Engine::Ref<BaseItemDataSO>> _itemDataSOs;
    std::vector<std::string> _sourceChainCategoryIds;
};

}  // namespace Orvyn::CoreGame
