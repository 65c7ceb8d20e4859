#pragma once

// The engine's internal state: one instance per process, reset between tests. Nothing
// outside engine/ includes this header.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/loop/frame_phase.h"
#include "engine/loop/main_thread.h"
#include "engine/routine/scheduler.h"

namespace Engine {
class Behaviour;
class Component;
class GameObject;
class Scene;
class AsyncOperation;
}  // namespace Engine

namespace Engine::detail {

struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    double timeScale = 1;
    double maximumDeltaTime = 1.0 / 3.0;
    int64_t frameCount = 0;
};

struct DelayedDestroy {
    Ref<Object> target;
    double at;
};

struct SceneLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    bool additive = false;
    bool unload = false;
    Scene* unloadTarget = nullptr;
    int framesWaited = 0;
};

struct Runtime {
    TimeState time;

    // Behaviours in update order; entries of destroyed behaviours are skipped and compacted
    // away at the end of the frame, before their memory is freed.
    std::vector<Behaviour*> updateList;
    std::vector<Behaviour*> lateUpdateList;
    std::vector<Behaviour*> incomingUpdate;
    std::vector<Behaviour*> incomingLateUpdate;
    std::vector<Behaviour*> pendingStart;
    bool behavioursDied = false;
    uint64_t nextSequence = 0;

    // Components created while a builder runs get their creation callbacks when the
    // outermost builder returns, so builders can set fields first.
    int constructionDepth = 0;
    std::vector<Ref<Component>> constructed;

    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::vector<std::unique_ptr<Scene>> deadScenes;
    std::vector<DelayedDestroy> delayedDestroys;

    // Scenes.
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> keptScene;  // objects that survive scene loads
    Scene* activeScene = nullptr;
    Scene* buildTarget = nullptr;
    int nextSceneHandle = 1;
    std::vector<SceneLoad> sceneLoads;

    std::unordered_map<std::type_index, int> executionOrder;

    RoutineScheduler routines;
    MainThreadQueue mainThread;
    std::vector<std::function<void()>> systems[kFramePhaseCount];

    bool quitRequested = false;
    bool insideFrame = false;
    // Inside Engine::Run: frames on the real clock.
    bool realTime = false;
};

Runtime& R();

// Brings a behaviour's callbacks in line with its object's state: Awake once the object
// is active, OnEnable/OnDisable as the behaviour becomes live or stops being live.
void RefreshBehaviour(Behaviour* behaviour);
void LogCallbackException(const Object* source, const char* what, const char* message);

// Runs a callback, logging what it throws instead of letting it end the frame.
template <class F>
inline void Guarded(const Object* source, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogCallbackException(source, what, e.what());
    } catch (...) {
        LogCallbackException(source, what, "unknown exception");
    }
}

Scene* EnsureActiveScene();
void ProcessSceneLoads();
void DestroyAllScenes();

}  // namespace Engine::detail
