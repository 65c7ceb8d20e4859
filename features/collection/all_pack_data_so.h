#pragma once

#include <string>
#include <vector>

#include "features/collection/pack_data_so.h"

namespace Orvyn::Collections {

// Every pack, and the one the collection tutorial opens.
struct AllPackDataSO {
    std::string tutorialPackId;
    std::vector<PackDataSO> packDataSOs;

    // The first pack of the id, or null.
    const PackDataSO* GetPackDataSO(const std::string& packId) const;
};

}  // namespace Orvyn::Collections
