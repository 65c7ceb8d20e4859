/*
 * Finds a pass's ladder by scanning the slots in list order; both lookups return pointers into the
 * asset's own vectors, which stay valid only while those vectors are unchanged.
 */
#include "features/star_pass/star_pass_data_so.h"

namespace Orvyn::Feature::StarPass {

const StarPassSlotDataSo* StarPassDataSO::GetPassSlotDataSo(const std::string& passId) const {
    for (const StarPassSlotDataSo& slot : starPassSlotDataSos)
        if (slot.starPassId == passId) return &slot;
    return nullptr;
}

const std::vector<StarPassCardData>* StarPassDataSO::GetStarPassCardDatas(const std::string& passId) const {
    const StarPassSlotDataSo* slot = GetPassSlotDataSo(passId);
    return slot ? &slot->starPassCardDatas : nullptr;
}

}  // namespace Orvyn::Feature::StarPass
