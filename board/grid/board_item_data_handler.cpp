/*
 * Merges the loaded catalogue assets into maps by item id and chain id and answers look-ups from
 * them. Init rebuilds the maps from the asset list, and AddBoardItemsDataSO extends both the list
 * and the maps, so the two have to stay in step: some queries read the maps, others scan the list
 * in order. Which generators an item comes from is worked out afresh on each request by a walk
 * over the chains, whose state lasts for that one query.
 */
#include "board/grid/board_item_data_handler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

namespace {

constexpr const char* kName = "BoardItemDataHandler";

void LogUnknownCategory(const char* operation, const std::string& categoryId) {
    Engine::Log::Error(std::string(kName) + "." + operation + ": no chain [" + categoryId + "] in the catalogue");
}

// The walk from an item's chain through the items its chains are obtained from, up to the
// generator chains. Visited sets end cycles of chains that obtain from each other.
class SourceChainWalk {
public:
    // One walk serves one query: the result lists and the visited sets are never cleared, and both
    // kinds of walk share those sets. The catalogue is held by reference and must outlive the
    // walk.
    explicit SourceChainWalk(const BoardItemDataHandler& catalogue) : catalogue_(catalogue) {}

    std::vector<std::string> chains;
    std::vector<BoardItemDataHandler::SourceChainRequirement> requirements;

    // Goes depth first and stops at the first generator chain on each path. If chain A is obtained
    // from an item of B, and B from an item of the generator chain G, the result for A is G alone.
    void ChainsFromCategory(const std::string& categoryId) {
        if (categoryId.empty() || !visitedCategories_.insert(categoryId).second) return;
        if (catalogue_.IsSourceChainCategory(categoryId)) {
            if (std::find(chains.begin(), chains.end(), categoryId) == chains.end()) chains.push_back(categoryId);
            return;
        }
        Engine::Ref<CategoryDataSO> chain;
        // A chain missing from the catalogue ends this path without a log line; the other paths go
        // on.
        if (!catalogue_.TryGetCategoryDataSO(categoryId, chain)) return;
        for (const std::string& obtainId : chain->GetObtainItemList()) {
            if (obtainId.empty() || !visitedItems_.insert(obtainId).second) continue;
            if (auto asset = catalogue_.GetBaseItemDataSO(obtainId)) ChainsFromCategory(asset->categoryId.stringId);
        }
    }

    // Follows the same paths, but carries along the item by which a chain was reached, since that
    // item is the generator to name. If the starting chain is itself a generator chain, the
    // requirement is the item asked about.
    void RequirementsFromCategory(const std::string& categoryId, const std::string& requiredItemId) {
        if (categoryId.empty() || !visitedCategories_.insert(categoryId).second) return;
        if (catalogue_.IsSourceChainCategory(categoryId)) {
            AddRequirement(requiredItemId);
            return;
        }
        Engine::Ref<CategoryDataSO> chain;
        if (!catalogue_.TryGetCategoryDataSO(categoryId, chain)) return;
        for (const std::string& obtainId : chain->GetObtainItemList()) {
            if (obtainId.empty() || !visitedItems_.insert(obtainId).second) continue;
            auto asset = catalogue_.GetBaseItemDataSO(obtainId);
            if (!asset) continue;
            // Recorded here rather than by a further call, which would stop at the second
            // generator of a chain already visited. If a chain is obtained from generators of
            // level 3 and level 4 of one chain, both are listed.
            if (catalogue_.IsSourceChainCategory(asset->categoryId.stringId))
                AddRequirement(obtainId);
            else
                RequirementsFromCategory(asset->categoryId.stringId, obtainId);
        }
    }

private:
    // Takes chain and level from the item's own asset and drops an entry already present. An
    // unknown item, or one outside the generator chains, adds nothing.
    void AddRequirement(const std::string& itemId) {
        auto asset = catalogue_.GetBaseItemDataSO(itemId);
        if (!asset) return;
        const std::string& categoryId = asset->categoryId.stringId;
        if (!catalogue_.IsSourceChainCategory(categoryId)) return;
        for (const auto& known : requirements)
            if (known.sourceCategoryId == categoryId && known.requiredItemId == itemId) return;
        requirements.push_back({categoryId, itemId, asset->level});
    }

    const BoardItemDataHandler& catalogue_;
    std::unordered_set<std::string> visitedCategories_;
    std::unordered_set<std::string> visitedItems_;
};

}  // namespace

// Clearing first makes a repeated call harmless; otherwise every id would be reported as a
// duplicate of itself. Catalogues are added in list order, which decides who wins a repeated id.
void BoardItemDataHandler::Init() {
    _categoryDataSOs.clear();
    _itemDataSOs.clear();
    _sourceChainCategoryIds.clear();
    for (const auto& catalogue : boardItemsDataSOs) {
        if (catalogue) AddCatalogue(*catalogue);
    }
}

void BoardItemDataHandler::AddBoardItemsDataSO(Engine::Ref<BoardItemsDataSO> catalogue) {
    if (!catalogue) {
        Engine::Log::Warning(std::string(kName) + ".AddBoardItemsDataSO: no catalogue given; nothing added");
        return;
    }
    // The asset joins the list as well as the maps, so a later Init keeps it and the queries that
    // scan the list find it.
    boardItemsDataSOs.push_back(catalogue);
    AddCatalogue(*catalogue);
}

void BoardItemDataHandler::AddCatalogue(const BoardItemsDataSO& catalogue) {
    // An id listed by two catalogues is stored twice, which does not matter because the list is
    // only asked whether it holds an id.
    for (std::string& id : catalogue.GetSourceChainCategoryList()) _sourceChainCategoryIds.push_back(std::move(id));
    for (const auto& chain : catalogue.Categories()) {
        if (!chain) continue;
        const std::string& categoryId = chain->categoryId.stringId;
        // emplace leaves an existing entry alone. The items of a repeated chain are still gone
        // through below, so those with new ids become available by item id.
        if (!_categoryDataSOs.emplace(categoryId, chain).second) {
            Engine::Log::Error(std::string(kName) + ": the chain [" + categoryId + "] of \"" + chain->address() +
                               "\" is already in the catalogue; the first one is kept");
        }
        for (const auto& item : chain->ItemDatas()) {
            if (!item) continue;
            const std::string& itemId = item->itemId.stringId;
            if (!_itemDataSOs.emplace(itemId, item).second) {
                Engine::Log::Error(std::string(kName) + ": the item id [" + itemId + "] of \"" + item->address() +
                                   "\" is already in the catalogue; the first one is kept");
            }
        }
    }
}

// A miss gives an empty reference and no log line; callers that regard it as an error log it
// themselves.
Engine::Ref<BaseItemDataSO> BoardItemDataHandler::GetBaseItemDataSO(const std::string& itemId) const {
    auto it = _itemDataSOs.find(itemId);
    return it == _itemDataSOs.end() ? Engine::Ref<BaseItemDataSO>() : it->second;
}

// An unknown chain is logged here, while the answer for a level the chain may not have is left to
// the chain.
Engine::Ref<BaseItemDataSO> BoardItemDataHandler::GetBaseItemDataSO(const std::string& categoryId,
                                                                    std::int32_t level) const {
    Engine::Ref<CategoryDataSO> chain;
    if (!TryGetCategoryDataSO(categoryId, chain)) {
        LogUnknownCategory("GetBaseItemDataSO", categoryId);
        return {};
    }
    return chain->GetBaseItemDataSO(level);
}

Engine::Ref<CategoryDataSO> BoardItemDataHandler::GetCategoryDataSO(const std::string& categoryId) const {
    Engine::Ref<CategoryDataSO> chain;
    if (!TryGetCategoryDataSO(categoryId, chain)) LogUnknownCategory("GetCategoryDataSO", categoryId);
    return chain;
}

bool BoardItemDataHandler::TryGetCategoryDataSO(const std::string& categoryId,
                                                Engine::Ref<CategoryDataSO>& asset) const {
    auto it = _categoryDataSOs.find(categoryId);
    // The output is overwritten on a miss too, so a reference the caller passed in does not
    // survive as a false hit.
    asset = it == _categoryDataSOs.end() ? Engine::Ref<CategoryDataSO>() : it->second;
    return static_cast<bool>(asset);
}

std::string BoardItemDataHandler::GetCategoryName(const std::string& categoryId) const {
    Engine::Ref<CategoryDataSO> chain;
    if (!TryGetCategoryDataSO(categoryId, chain)) {
        LogUnknownCategory("GetCategoryName", categoryId);
        return {};
    }
    return chain->categoryName;
}

std::string BoardItemDataHandler::GetCategoryByItemId(const std::string& itemId) const {
    std::string categoryId;
    // The result can be ignored: on a miss the id is left empty and the error is already logged.
    TryGetCategoryIdByItemId(itemId, categoryId);
    return categoryId;
}

bool BoardItemDataHandler::TryGetCategoryIdByItemId(const std::string& itemId, std::string& categoryId) const {
    categoryId.clear();
    auto asset = GetBaseItemDataSO(itemId);
    if (!asset) {
        Engine::Log::Error("No BaseItemDataSO Found for itemId [" + itemId + "]");
        return false;
    }
    categoryId = asset->categoryId.stringId;
    return true;
}

void BoardItemDataHandler::SplitItemIdToNameAndLevel(const std::string& itemId, std::string& name,
                                                     std::int32_t& level) const {
    // Asks the catalogue instead of cutting up the id's text, so the form of an id does not
    // matter.
    auto asset = GetBaseItemDataSO(itemId);
    name = asset ? asset->categoryId.stringId : std::string();
    level = asset ? asset->level : 0;
}

std::vector<std::string> BoardItemDataHandler::GetObtainData(const std::string& categoryId) const {
    Engine::Ref<CategoryDataSO> chain;
    if (!TryGetCategoryDataSO(categoryId, chain)) {
        LogUnknownCategory("GetObtainData", categoryId);
        return {};
    }
    return chain->GetObtainItemList();
}

bool BoardItemDataHandler::IsSourceChainCategory(const std::string& categoryId) const {
    return std::find(_sourceChainCategoryIds.begin(), _sourceChainCategoryIds.end(), categoryId) !=
           _sourceChainCategoryIds.end();
}

// Differs from IsSourceChainCategory when catalogues disagree. If the first catalogue holding a
// chain does not list it as a generator chain but a second one does, this answers false and the
// other true.
bool BoardItemDataHandler::IsSourceChainCatagory(const std::string& categoryId) const {
    auto catalogue = FindBoardItemsDataSOByCatagoryId(categoryId);
    return catalogue && catalogue->IsSourceChainCategory(categoryId);
}

Engine::Ref<BoardItemsDataSO> BoardItemDataHandler::FindBoardItemsDataSOByCatagoryId(
    const std::string& categoryId) const {
    // List order matters: the first catalogue that has a name for the chain is taken.
    for (const auto& catalogue : boardItemsDataSOs) {
        if (catalogue && catalogue->GetCategoryName(categoryId)) return catalogue;
    }
    return {};
}

// Joins the lists of the catalogues in order; an id that two of them name appears twice.
std::vector<std::string> BoardItemDataHandler::GetServableChainCategoryList() const {
    std::vector<std::string> ids;
    for (const auto& catalogue : boardItemsDataSOs) {
        if (!catalogue) continue;
        for (std::string& id : catalogue->GetServableChainCategoryList()) ids.push_back(std::move(id));
    }
    return ids;
}

std::string BoardItemDataHandler::GetPreviousItemId(const std::string& itemId) const {
    for (const auto& catalogue : boardItemsDataSOs) {
        if (!catalogue) continue;
        // The first catalogue that knows the item decides. Its answer is returned even if empty,
        // and later catalogues are not asked.
        if (auto chain = catalogue->GetCategorySOByItemId(itemId)) return chain->GetPreviousItemId(itemId);
    }
    return {};
}

// An item that itself belongs to a generator chain gets that chain as its only result; an unknown
// item gets an empty list.
std::vector<std::string> BoardItemDataHandler::GetSourceChainCategoryIdsForItem(const std::string& itemId) const {
    auto asset = GetBaseItemDataSO(itemId);
    if (!asset) return {};
    SourceChainWalk walk(*this);
    walk.ChainsFromCategory(asset->categoryId.stringId);
    return walk.chains;
}

std::vector<BoardItemDataHandler::SourceChainRequirement> BoardItemDataHandler::GetSourceChainRequirementsForItem(
    const std::string& itemId) const {
    auto asset = GetBaseItemDataSO(itemId);
    if (!asset) return {};
    SourceChainWalk walk(*this);
    // The item is passed as its own requirement, which counts only if its chain is a generator
    // chain; otherwise the ids met on the way replace it.
    walk.RequirementsFromCategory(asset->categoryId.stringId, itemId);
    return walk.requirements;
}

std::optional<Persistence::BoardItemInfo> BoardItemDataHandler::GetItemInfo(const std::string& itemId) const {
    auto asset = GetBaseItemDataSO(itemId);
    // An unknown id gives no value at all, so it cannot be mistaken for an item with an empty
    // chain and level 0.
    if (!asset) return std::nullopt;
    return Persistence::BoardItemInfo{asset->categoryId.stringId, asset->itemType, asset->level};
}

}  // namespace Orvyn::CoreGame
