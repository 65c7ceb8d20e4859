/*
 * Draws the contents of a package from its entries' ranges and weights. OnLoaded first lowers
 * totalDrops to what the maxima allow; GetItemIdList then lays down the minimums, fills up by
 * weighted picks and shuffles.
 */
#include "board/items/data/package_item_data_so.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/utilities/list_extension.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame {

// A negative maximum counts as 0, so maxima 3, 2 and -1 give 5. The 64-bit sum cannot overflow
// when large 32-bit maxima are added.
std::int64_t PackageItemDataSO::SumOfMaxima() const {
    std::int64_t sum = 0;
    for (const PackageItemInfo& entry : itemInfos) sum += std::max<std::int32_t>(entry.dropRange.max, 0);
    return sum;
}

void PackageItemDataSO::OnLoaded() {
    const std::int64_t most = SumOfMaxima();
    if (totalDrops <= most) return;
    Engine::Log::Error("PackageItemDataSO: " + itemId.stringId + " asks for " + std::to_string(totalDrops) +
                       " drops but its entries allow at most " + std::to_string(most) + "; it drops " +
                       std::to_string(most));
    // The cast fits, since the value is below a 32-bit totalDrops here and is never negative.
    totalDrops = static_cast<std::int32_t>(most);
}

std::vector<std::int32_t> PackageItemDataSO::GetProbabilityList() const {
    std::vector<std::int32_t> weights;
    weights.reserve(itemInfos.size());
    for (const PackageItemInfo& entry : itemInfos) weights.push_back(entry.probability);
    return weights;
}

std::vector<std::string> PackageItemDataSO::GetSpawnItemsID() const {
    std::vector<std::string> ids;
    ids.reserve(itemInfos.size());
    for (const PackageItemInfo& entry : itemInfos) ids.push_back(entry.itemId.stringId);
    return ids;
}

std::int32_t PackageItemDataSO::GetNumberOfItemInList(const std::vector<std::string>& list,
                                                     const PackageItemInfo& entry) {
    return static_cast<std::int32_t>(std::count(list.begin(), list.end(), entry.itemId.stringId));
}

// The minimums go in whatever totalDrops says: minimums of 2 and 2 with totalDrops 3 give four
// items and no weighted pick.
std::vector<std::string> PackageItemDataSO::GetItemIdList(Engine::RandomSource& random) const {
    std::vector<std::string> list;
    for (const PackageItemInfo& entry : itemInfos)
        for (std::int32_t i = 0; i < entry.dropRange.min; ++i) list.push_back(entry.itemId.stringId);
    // A pick of a full entry is drawn again; drawing among the entries with room by their
    // weights is the same draw, and it ends even when the only entries with room weigh 0,
    // which a redraw would never reach.
    while (static_cast<std::int64_t>(list.size()) < totalDrops) {
        // Rebuilt on each turn because full entries are set to 0 below. With A at 1..2 weight 1, B
        // at 0..1 weight 3 and totalDrops 3, the list starts as A; once B is drawn the weights
        // become 1 and 0, so A comes next.
        std::vector<std::int32_t> weights = GetProbabilityList();
        bool anyRoom = false;
        bool anyWeight = false;
        for (std::size_t i = 0; i < itemInfos.size(); ++i) {
            const bool room = GetNumberOfItemInList(list, itemInfos[i]) < itemInfos[i].dropRange.max;
            if (!room) weights[i] = 0;
            anyRoom = anyRoom || room;
            anyWeight = anyWeight || weights[i] > 0;
        }
        // Copies are counted by item id, so two entries of one id share their count: maxima 2 and
        // 3 stop at three copies although SumOfMaxima says 5. Without this exit the loop would not
        // end.
        if (!anyRoom) break;
        int picked = anyWeight ? Foundation::ProbabilityCalculator::Calculate(weights, random) : -1;
        const auto hasRoom = [&](int i) {
            return i >= 0 && GetNumberOfItemInList(list, itemInfos[static_cast<std::size_t>(i)]) <
                                 itemInfos[static_cast<std::size_t>(i)].dropRange.max;
        };
        // The calculator falls back to the last index, which may be full.
        for (int i = 0; !hasRoom(picked) && i < static_cast<int>(itemInfos.size()); ++i)
            if (hasRoom(i) && (!anyWeight || weights[static_cast<std::size_t>(i)] > 0)) picked = i;
        // The index is valid here: some entry has room, and the search above replaces a pick of -1
        // or of a full entry.
        list.push_back(itemInfos[static_cast<std::size_t>(picked)].itemId.stringId);
    }
    // Until now the minimum copies stand first, in entry order.
    Foundation::ListExtensions::Shuffle(list);
    return list;
}

}  // namespace Orvyn::CoreGame
