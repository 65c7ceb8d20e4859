/*
 * Picks one random entry from the asset's list of tips.
 */
#include "gameflow/loading/tips_data_so.h"

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

std::string TipsDataSO::GetRandomTips(Engine::RandomSource& random) const {
    if (_tipsText.empty()) {
        Engine::Log::Error("TipsDataSO: no tips to choose from; the tip text stays as it is");
        return {};
    }
    // The index stays valid because Range leaves its upper bound out: three tips give 0, 1 or 2.
    return _tipsText[static_cast<size_t>(random.Range(0, static_cast<int>(_tipsText.size())))];
}

}  // namespace Orvyn::CoreGame
