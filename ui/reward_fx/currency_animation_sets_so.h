#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/curves/animation_curve.h"
#include "engine/json/json_record.h"

namespace Engine {
class Transform;
}

namespace Orvyn::UI {

class CurrencyCollectAnimationHandler;

// One currency icon set as content gives it: the id it flies (a reward id or a custom id
// such as "Ad"), the icon's sprite and size, and the set's timing.
struct CurrencyAnimationSet {
    std::string currencyId;
    std::string iconSprite;
    float iconSize = 64;
    std::int32_t poolCount = 5;
    float itemCollectDelay = 0.3f;
    float moveSpeed = 2.0f;
    float itemAnimationDelay = 0.06f;
    float spreadSpeed = 4.0f;
    float curveHight = 0.25f;
    float spawnRange = 0.6f;
    Engine::AnimationCurve scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve moveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve movingScaleCurve = Engine::AnimationCurve::Constant(0, 1, 0);
};
MZ_JSON_RECORD(CurrencyAnimationSet, currencyId, iconSprite, iconSize, poolCount, itemCollectDelay, moveSpeed,
               itemAnimationDelay, spreadSpeed, curveHight, spawnRange, scaleCurve, moveCurve, movingScaleCurve)

// The icon sets of the main scene's currency handler (assets/data/reward_fx/).
class CurrencyAnimationSetsSO : public Engine::DataAsset {
public:
    static constexpr const char* kDefaultAddress = "reward_fx/CurrencyAnimationSets";

    std::vector<CurrencyAnimationSet> sets;

    MZ_JSON_RECORD_INTRUSIVE(CurrencyAnimationSetsSO, sets)

    static void RegisterType() { Engine::DataAssets::Register<CurrencyAnimationSetsSO>(); }

    // The set of an id, or none.
    const CurrencyAnimationSet* Find(const std::string& currencyId) const;
    // Makes one icon-set object per entry under `parent` and lists it in the handler, as the
    // editor would have; a set whose id is listed already is skipped (logged). Call it while
    // the scene is built (the handler builds the pools when it wakes) or build the pools after.
    void AddTo(CurrencyCollectAnimationHandler& handler, Engine::Transform* parent) const;
};

}  // namespace Orvyn::UI
