// The map screen's saved record and downloaded files as a crash, a hand edit, another device or
// a damaged download may leave them: the first byte picks the record, the rest is its text,
// read as its owner reads it ("GameData/TaskManager.json", its cloud copy and an older install's, a conversation,
// an episode, an area's template and its explore pictures from the area bundles). A record or
// file that reads, written and read again, is the same; an area template is repaired to what
// an area can be built with.
#include <set>
#include <string>

#include "fuzz/fuzz_records.h"
#include "fuzz/fuzz_support.h"
#include "meta/areas/area_template_so.h"
#include "meta/dialogue/conversation_data_so.h"
#include "meta/dialogue/dailog_episode_data_so.h"
#include "meta/sprites/area_explore_sprite_data_so.h"
#include "meta/tasks/task_manager.h"

using FuzzSupport::Require;
using namespace Orvyn::MetaGame;

namespace {

// Positive bounds, every decor item on a task of its own, no reveal delay below 0.
void RequireRepaired(const AreaTemplateSO& area) {
    Require(area.worldWidth > 0 && area.worldHeight > 0);
    std::set<std::string> taskIds;
    for (const auto& item : area.decoreItems) Require(!item.taskId.empty() && taskIds.insert(item.taskId).second);
    for (const auto& reveal : area.revealSequenceDatas) Require(reveal.delay >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FuzzSupport::QuietLog::Install();
    FuzzSupport::FreshDataFolder();
    static const bool registered = [] {
        DialogSystem::DailogEpisodeDataSO::RegisterType();
        AreaTemplateSO::RegisterType();
        AreaExploreSpriteDataSO::RegisterType();
        return true;
    }();
    (void)registered;
    const std::string text(FuzzSupport::Text(data + 1, size - 1));

    switch (data[0] % 7) {
        case 0: FuzzSupport::ReadSaved<TaskSystem::TaskManager>(text); break;
        case 1: FuzzSupport::ReadCloud<TaskSystem::TaskManager>(text); break;
        case 2: FuzzSupport::ReadAsset<DialogSystem::ConversationDataSO>(text); break;
        case 3: FuzzSupport::ReadAsset<DialogSystem::DailogEpisodeDataSO>(text); break;
        case 4:
            if (const auto area = FuzzSupport::ReadAsset<AreaTemplateSO>(text)) RequireRepaired(*area);
            break;
        case 5: FuzzSupport::ReadAsset<AreaExploreSpriteDataSO>(text); break;
        case 6: FuzzSupport::ReadLegacy<TaskSystem::TaskManager>(text); break;
    }
    return 0;
}
