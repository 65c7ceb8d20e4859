#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "meta/dialogue/conversation_data_so.h"

namespace Orvyn::MetaGame::DialogSystem {

// The conversations of one area, in the order its tasks play them. The file lists the
// conversations by id; each is its own asset (ConversationDataSO::kFolder), so a long order
// or an event can name the same one.
class DailogEpisodeDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> converdationDataSOs;

    MZ_JSON_RECORD_INTRUSIVE(DailogEpisodeDataSO, converdationDataSOs)

    // The conversation at that index; an empty handle past the last one, or when its asset
    // does not load (logged by the loader).
    Engine::Ref<ConversationDataSO> GetConversationSOById(int index) const;
    std::size_t Count() const { return converdationDataSOs.size(); }

    static void RegisterType();
};

}  // namespace Orvyn::MetaGame::DialogSystem
