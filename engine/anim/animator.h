#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"

namespace Engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// What GetCurrentAnimatorStateInfo reports about the state being played.
struct AnimatorStateInfo {
    std::string name;
    // Seconds of state time over the state's length: the integer part counts completed loops;
    // a state that does not loop keeps growing past 1 as well, as the usual engine reports it.
    float normalizedTime = 0;
    // Seconds one pass of the state takes at its speed (clip length / state speed).
    float length = 0;
    float speed = 1;
    bool loop = false;

    // Matches the state's name, or the same with the "Base Layer." prefix.
    bool IsName(std::string_view stateName) const;
};

// Plays the named states of a controller on the frame loop: times, events and completion,
// no poses. Time runs while the animator is enabled on an active object, in scaled time
// (or unscaled in UnscaledTime mode), times its speed and the state's speed; it is measured
// from the engine clock, so a state played in some frame reaches its length exactly when a
// wait of that length asked in the same frame ends.
//
// Differences from the usual engine a caller must know: Play and transitions take effect at
// once (the state info reflects them in the same frame); there is one layer (0); transitions
// do not blend. Activating the object (or enabling the animator) enters the default state
// unless keepStateOnDisable is set or Play was called while it was off.
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // By name from the AnimationLibrary; false (logged there) when it cannot be loaded.
    bool SetController(std::string_view name);
    const AnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // The controller's clips (empty without a controller).
    const std::vector<AnimationClipInfo>& animationClips() const;
    // Length of the first clip of that name in the controller; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;
    bool HasState(std::string_view stateName) const;

    // Enters the state at the given normalised time. With the default (kKeepTime) a state that
    // is already playing goes on where it is, any other one starts from 0, as the usual
    // engine does: pass 0 to restart a playing state. An unknown state is logged and ignored.
    // Only layer -1 or 0 exists.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    // Enters the state at a time in seconds.
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // The state of layer 0 (an empty info when nothing plays).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool isPlaying() const { return state_ != nullptr; }

    float speed() const { return speed_; }
    // Negative speeds are refused (logged) and leave the speed as it was.
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode);
    bool keepStateOnDisable = false;

    // Moves the current state on by this many seconds (before speeds), firing events,
    // completion and transitions, as the frame loop does each frame.
    void Advance(double seconds);

    // A state whose clip does not loop reached its end (normalised time 1): the state's name.
    OwnedSignal<Animator, const std::string&> stateCompleted;
    // A clip event whose time was passed.
    OwnedSignal<Animator, const AnimationEventInfo&> animationEvent;
    // A state was entered (by Play, a transition or the default state): its name.
    OwnedSignal<Animator, const std::string&> stateEntered;

    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        const AnimationClipInfo* clip = nullptr;
        float speed = 1;
    };
    struct ParameterValue {
        AnimatorParameterType type;
        float number = 0;  // float and int values (ints kept exactly: they stay far below 2^24)
        bool flag = false; // bool and trigger values
    };

    const State* FindState(std::string_view name) const;
    ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type, const char* setter);
    const ParameterValue* FindParameter(std::string_view name) const;
    void BuildTables();
    void Enter(const State* state, double seconds);
    double StateLength(const State& state) const;
    double Now() const;
    // Fires events and completion between two state times; false when a listener changed
    // the state or destroyed the animator.
    bool Pass(double from, double to, bool includeStart);
    bool TryTransition(double& leftover);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<State> states_;
    std::vector<std::pair<std::string, ParameterValue>> parameters_;
    const State* state_ = nullptr;
    double stateTime_ = 0;      // seconds into the state, at state speed
    bool freshState_ = false;   // no time has passed since the state was entered
    uint64_t serial_ = 0;       // bumped on every state change, so listeners' changes are seen
    double lastClock_ = 0;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool playedWhileOff_ = false;
};

}  // namespace Engine
