#pragma once

#include <string>
#include <vector>

namespace Orvyn::Collections {

class AllCollectionAlbumDataSO;
class AllPackDataSO;

// The limits the draws rely on, checked once the data has loaded; each break is one error line
// and is returned. Album availability is not known at load, so the stars are checked against
// every album; the draws themselves bound their attempts for the states this cannot foresee.
// packRewardIds, when given, are the reward ids of the pack counts: every pack must be one.
std::vector<std::string> CheckCollectionData(const AllCollectionAlbumDataSO& albums, const AllPackDataSO& packs,
                                             const std::vector<std::string>* packRewardIds = nullptr);

}  // namespace Orvyn::Collections
