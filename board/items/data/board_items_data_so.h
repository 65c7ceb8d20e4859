#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/items/data/category_data_so.h"
#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"

namespace Orvyn::CoreGame {

// One catalogue of chains. The chains are named by their data addresses and read when first
// asked for; an address that names no chain asset is logged and left out. Look-ups answer
// the first chain that matches, or none.
class BoardItemsDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> categoryDataSOs;

    const std::vector<Engine::Ref<CategoryDataSO>>& Categories() const;

    std::optional<std::string> GetCategoryName(const std::string& categoryId) const;
    std::optional<std::string> GetCategoryByItemId(const std::string& itemId) const;
    Engine::Ref<CategoryDataSO> GetCategorySOByCategoryId(const std::string& categoryId) const;
    Engine::Ref<CategoryDataSO> GetCategorySOByItemId(const std::string& itemId) const;
    std::vector<std::string> GetSourceChainCategoryList() const;
    std::vector<std::string> GetServableChainCategoryList() const;
    bool IsSourceChainCategory(const std::string& categoryId) const;

private:
    // The chains whose items are generators, and those orders may ask for.
    std::vector<KestrunFramework::ComponentId> sourceChainCatagoryList;
    std::vector<KestrunFramework::ComponentId> servableChainCatagoryList;

    mutable bool resolved_ = false;
    mutable std::vector<Engine::Ref<CategoryDataSO>> categories_;

public:
    MZ_JSON_RECORD_INTRUSIVE(BoardItemsDataSO, categoryDataSOs, sourceChainCatagoryList, servableChainCatagoryList)
};

}  // namespace Orvyn::CoreGame
