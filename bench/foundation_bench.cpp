// Component look-ups: the game looks components up at every property access.

#include <benchmark/benchmark.h>

#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"

namespace {

// Not a behaviour itself: the look-up asks for an interface that Wanted implements and Filler does
// not, so the fillers can't match.
struct IWanted {
    virtual ~IWanted() = default;
};
struct Filler : Orvyn::KestrunFramework::CustomBehaviour {};
struct Wanted : Orvyn::KestrunFramework::CustomBehaviour, IWanted {};

void LookUpByTypeIn5000(benchmark::State& state) {
    using namespace Orvyn::KestrunFramework;
    Engine::ResetEngine();
    FrameworkState::Reset();
    {
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("root")->AddComponent<RootLibrary>();
        for (int i = 0; i < 4999; ++i) Engine::GameObject::Create("filler")->AddComponent<Filler>();
        // Comes after the 4999 fillers and brings them to 5000, with a single match among them.
        Engine::GameObject::Create("wanted")->AddComponent<Wanted>();
        auto* library = Engine::GameObject::Create("library")->AddComponent<StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Scanned last, when the root, the fillers and the wanted object exist, and still inside
        // the construction scope.
        library->ScanScene();
    }
    CustomBehaviour::FindOneInLibrary<IWanted>();  // learn the key outside the measurement
    for (auto _ : state) benchmark::DoNotOptimize(CustomBehaviour::FindOneInLibrary<IWanted>());
    Engine::ResetEngine();
    // Framework state is reset separately from the engine, at both ends, so that runs don't share
    // it.
    FrameworkState::Reset();
}
BENCHMARK(LookUpByTypeIn5000);

}  // namespace
