/*
 * Maps task ids to fixed names; the views refer to string literals, so they stay valid for the
 * whole run.
 */
#include "foundation/tasks/task_id.h"

namespace Orvyn::Foundation {

std::string_view TaskIDName(TaskID id) {
    // Without a default label, compilers can warn when a new enumerator has no case here.
    switch (id) {
        case TaskID::None: return "None";
        case TaskID::CoinSpend: return "CoinSpend";
        case TaskID::CoinEarn: return "CoinEarn";
        case TaskID::GemSpend: return "GemSpend";
        case TaskID::GemEarn: return "GemEarn";
        case TaskID::EnergyEarn: return "EnergyEarn";
        case TaskID::EnergySpend: return "EnergySpend";
        case TaskID::ServeOrder: return "ServeOrder";
        case TaskID::ServeItems: return "ServeItems";
        case TaskID::Merge: return "Merge";
        case TaskID::WatchAds: return "WatchAds";
        case TaskID::BurstBubbles: return "BurstBubbles";
        case TaskID::LeafEarn: return "LeafEarn";
        case TaskID::LeafSpend: return "LeafSpend";
        case TaskID::ItemSpawnByEnergy: return "ItemSpawnByEnergy";
        case TaskID::MergeManiaProgression: return "MergeManiaProgression";
    }
    // Reached by numbers without an enumerator, such as 15, which a cast from a stored integer can
    // produce.
    return "None";
}

}  // namespace Orvyn::Foundation
