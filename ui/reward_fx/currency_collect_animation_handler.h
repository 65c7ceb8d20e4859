#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"
#include "ui/reward_fx/currency_animation_data.h"

namespace Orvyn::UI {

// The one entry point of currency flights: one icon set per currency id, the sets events
// add, the pool of landing bursts, and the redirection of flights aimed at the bottom bar's
// level button to the play button of the reward collection animation.
class CurrencyCollectAnimationHandler : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr std::int32_t kParticlePoolSize = 10;

    // Parent of the landing bursts; this object when none.
    Engine::Ref<Engine::Transform> _psParent;
    // Root: a ParticleSystem.
    Engine::Prefab currencyReachedPS;
    std::vector<CurrencyAnimationData> currencyAnimationDatas;

    // Builds the pool of every listed icon set, then the burst pool.
    void Awake() override { Init(); }
    void Init();

    // False when nothing flies (a count below 1, or no set for the id, logged): then no
    // callback runs.
    bool PlayAnimation(const std::string& currencyId, std::int32_t objectCount, const Engine::Vector3& startPosition,
                       const Engine::Vector2& endPosition, Action onFirstCoinReached, Action onLastCoinReached);

    // A copy of the template under this handler flies the id from now on (replacing the set
    // the id had).
    void AddCurrencyAnimationData(const CurrencyAnimationTemplate& currencyAnimationData);
    const CurrencyAnimationData* GetCurrencyAnimationData(const std::string& currencyId) const;

    void PlayCurrencyReachedParticle(const Engine::Vector3& endPosition);
    void GenerateParticlePool();
    Engine::ParticleSystem* GetCurrencyPS();

    // A flight of this handler went to the play button and its last icon has not landed.
    bool IsPlayButtonAnimation() const { return _playButtonFlights > 0; }
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& currencyReachedPool() const { return _currencyReachedPS; }

private:
    Engine::ParticleSystem* MakeParticle();
    Engine::Transform* ParticleParent() const { return _psParent ? _psParent.get() : transform(); }

    std::vector<Engine::Ref<Engine::ParticleSystem>> _currencyReachedPS;
    // Flights redirected to the play button whose last icon has not landed: the button
    // slides in with the first and out after the last, so overlapping flights share it.
    std::int32_t _playButtonFlights = 0;
};

}  // namespace Orvyn::UI
