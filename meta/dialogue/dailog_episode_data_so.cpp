/*
 * Turns a position in an area's episode into a loaded conversation, and registers both asset types
 * together.
 */
#include "meta/dialogue/dailog_episode_data_so.h"

namespace Orvyn::MetaGame::DialogSystem {

Engine::Ref<ConversationDataSO> DailogEpisodeDataSO::GetConversationSOById(int index) const {
    // With three ids listed, 0 to 2 load, while -1 and 3 give the empty handle.
    if (index < 0 || static_cast<std::size_t>(index) >= converdationDataSOs.size()) return {};
    return ConversationDataSO::Load(converdationDataSOs[static_cast<std::size_t>(index)]);
}

void DailogEpisodeDataSO::RegisterType() {
    Engine::DataAssets::Register<DailogEpisodeDataSO>();
    ConversationDataSO::RegisterType();
}

}  // namespace Orvyn::MetaGame::DialogSystem
