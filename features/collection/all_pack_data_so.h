#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "features/collection/pack_data_so.h"

namespace Orvyn::Collections {

// Every pack, and the one the collection tutorial opens.
class AllPackDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "collection/AllPackData";

    std::string tutorialPackId;
    std::vector<PackDataSO> packDataSOs;

    // The first pack of the id, or null.
    const PackDataSO* GetPackDataSO(const std::string& packId) const;

    MZ_JSON_RECORD_INTRUSIVE(AllPackDataSO, tutorialPackId, packDataSOs)

    static void RegisterType() { Engine::DataAssets::Register<AllPackDataSO>(); }
};

}  // namespace Orvyn::Collections
