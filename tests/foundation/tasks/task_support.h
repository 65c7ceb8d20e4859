/*
 * Builds the scene that the task tests share: a root library, a reward store changed by hand, a
 * task engine and a scene library that scans the scene. SetUp resets the framework state before it
 * builds anything; TearDown first ends the base fixture, then resets that state and clears the
 * scene registry.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "foundation/tasks/i_reward_data_manager.h"
#include "foundation/tasks/task_engine.h"
#include "foundation/values/reward_item_data.h"
#include "support/engine_fixture.h"

namespace TaskTestSupport {

using namespace Orvyn::Foundation;

// A reward store that keeps each id's value and raises its listeners on every change.
class ScriptedRewardDataManager : public Orvyn::KestrunFramework::CustomBehaviour, public IRewardDataManager {
public:
    // Keyed by reward id. Access through [] creates a missing entry, so registering, removing or
    // even counting on an unknown id adds an empty one instead of failing.
    std::map<std::string, RewardItemData> values;

    void RegisterOnRewardItemChange(const std::string& id, const Engine::Object* owner, RewardChangeListener onChange,
                                    Engine::SignalKey key) override {
        values[id].AddDelegate(owner, std::move(onChange), key);
    }
    void DeregisterOnRewardItemChange(const std::string& id, Engine::SignalKey key) override {
        values[id].RemoveDelegate(key);
    }
    // Stores the new value before raising, so a listener that reads the store already sees it. An
    // unchanged value is raised too, with old equal to value.
    void Set(const std::string& id, std::int32_t value) {
        RewardItemData& item = values[id];
        const std::int32_t old = item.value;
        item.value = value;
        item.Raise(old, value);
    }
    std::size_t ListenerCount(const std::string& id) { return values[id].actionList.Count(); }
};

// A main scene with its library, the reward store and the task engine.
struct TaskSceneTest : EngineTest {
    // Set anew by each SetUp. A test that destroys one of these objects must not use its pointer
    // afterwards.
    ScriptedRewardDataManager* rewards = nullptr;
    TaskEngine* engine = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        // Stays open until SetUp returns, so the objects below are all created within it.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        rewards = Engine::GameObject::Create("Rewards")->AddComponent<ScriptedRewardDataManager>();
        engine = Engine::GameObject::Create("Task Engine")->AddComponent<TaskEngine>();
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        // Runs last, once the store and the engine exist and the scene id is set.
        library->ScanScene();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
    }
};

}  // namespace TaskTestSupport
