#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

class Routine;
class Coroutine;

// A component with an enabled switch and the engine's life-cycle callbacks, called in
// engine order: Awake (at creation when the object is active, else at its first
// activation), OnEnable, Start (before the first Update), Update, LateUpdate, OnDisable,
// OnDestroy; and the application callbacks. Overrides must be public so the engine can see
// whether a class updates at all (classes without Update never enter the update list).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an active object, and its OnEnable has run.
    bool isActiveAndEnabled() const { return enableCalled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine at once up to its first wait. Fails (logged, empty handle) when the
    // object is inactive. Routines stop when the object is deactivated or destroyed;
    // disabling only the component leaves them running, as the engine always did.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

private:
    friend struct BehaviourAccess;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool pendingConstruction_ = false;
    bool updates_ = false;
    bool lateUpdates_ = false;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
    int routineCount_ = 0;
};

}  // namespace Engine
