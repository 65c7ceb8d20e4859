/*
 * Turns the catalogue's chain addresses into loaded assets on the first look-up and answers later
 * ones from that cached list. Look-ups by category id compare the chains' own ids, while look-ups
 * by item id ask each chain in turn, which makes that chain load its items. The functions that
 * return text are thin layers over those that return a chain. The source and servable lists are
 * plain ids and load nothing.
 */
#include "board/items/data/board_items_data_so.h"

#include "engine/assets/data_assets.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

// Keeps order and duplicates, so the result lines up index by index with the ids given.
std::vector<std::string> Texts(const std::vector<KestrunFramework::ComponentId>& ids) {
    std::vector<std::string> texts;
    texts.reserve(ids.size());
    for (const auto& id : ids) texts.push_back(id.stringId);
    return texts;
}

}  // namespace

const std::vector<Engine::Ref<CategoryDataSO>>& BoardItemsDataSO::Categories() const {
    if (resolved_) return categories_;
    // Set before the loop, so a failed address is neither retried nor logged again, and later
    // edits to categoryDataSOs have no effect on this object.
    resolved_ = true;
    for (const std::string& address : categoryDataSOs) {
        Engine::Ref<CategoryDataSO> category = Engine::DataAssets::Load<CategoryDataSO>(address);
        if (!category) {
            Engine::Log::Warning("BoardItemsDataSO: \"" + address + "\" is no chain asset; left out of the catalogue");
            continue;
        }
        categories_.push_back(category);
    }
    return categories_;
}

// An unknown id gives nullopt, whereas a chain with an empty name gives an empty string.
std::optional<std::string> BoardItemsDataSO::GetCategoryName(const std::string& categoryId) const {
    if (auto category = GetCategorySOByCategoryId(categoryId)) return category->categoryName;
    return std::nullopt;
}

std::optional<std::string> BoardItemsDataSO::GetCategoryByItemId(const std::string& itemId) const {
    if (auto category = GetCategorySOByItemId(itemId)) return category->categoryId.stringId;
    return std::nullopt;
}

Engine::Ref<CategoryDataSO> BoardItemsDataSO::GetCategorySOByCategoryId(const std::string& categoryId) const {
    for (const auto& category : Categories()) {
        if (category && category->categoryId.stringId == categoryId) return category;
    }
    return {};
}

// Stops at the first chain holding the item, so chains after it are not made to load their items
// by this call.
Engine::Ref<CategoryDataSO> BoardItemsDataSO::GetCategorySOByItemId(const std::string& itemId) const {
    for (const auto& category : Categories()) {
        if (category && category->GetBaseItemDataSO(itemId)) return category;
    }
    return {};
}

std::vector<std::string> BoardItemsDataSO::GetSourceChainCategoryList() const { return Texts(sourceChainCatagoryList); }

std::vector<std::string> BoardItemsDataSO::GetServableChainCategoryList() const {
    return Texts(servableChainCatagoryList);
}

// Tests the id list alone: an id listed there counts even when no loaded chain carries it.
bool BoardItemsDataSO::IsSourceChainCategory(const std::string& categoryId) const {
    for (const auto& id : sourceChainCatagoryList) {
        if (id.stringId == categoryId) return true;
    }
    return false;
}

}  // namespace Orvyn::CoreGame
