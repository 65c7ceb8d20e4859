#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/random/random.h"

namespace Orvyn::CoreGame {

// The tips the loading view picks from: localisation terms, one per tip.
class TipsDataSO : public Engine::DataAsset {
public:
    std::vector<std::string> _tipsText;

    MZ_JSON_RECORD_INTRUSIVE(TipsDataSO, _tipsText)

    // A term chosen uniformly. An empty list has nothing to show: logged, and the empty
    // term, which leaves the tip text as it was.
    std::string GetRandomTips(Engine::RandomSource& random = Engine::Random::Source()) const;

    static void RegisterType() { Engine::DataAssets::Register<TipsDataSO>(); }
};

}  // namespace Orvyn::CoreGame
