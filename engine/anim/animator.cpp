/*
 * Plays the states of an AnimatorController as a clock-driven state machine that reports entries,
 * events and completions to listeners. BuildTables turns the controller into states and
 * parameters, and Play or a transition goes through Enter. Each Update measures the elapsed time
 * and hands it to Advance, which lets Pass fire what the time crossed and then asks TryTransition
 * for the next state. Listeners may change the state, swap the controller or destroy the animator
 * in the middle of this, so serial_ is raised at each change and compared after each call out.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_library.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/loop/time.h"

namespace Engine {

namespace {

// A listener that keeps re-entering states through zero-time transitions must not hang the frame.
constexpr int kMaxTransitionsPerAdvance = 8;
// A jump of hours through a short looping clip fires at most this many passes of its events.
constexpr double kMaxLoopPasses = 1000;

// Splits the parameter types into switches, stored in flag, and numbers, stored in number.
bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

}  // namespace

// Accepts "Idle" as well as "Base Layer.Idle" for the state Idle. An info without a state has an
// empty name and matches nothing.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    constexpr std::string_view prefix = "Base Layer.";
    return stateName.size() == prefix.size() + name.size() && stateName.substr(0, prefix.size()) == prefix &&
           stateName.substr(prefix.size()) == name;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    BuildTables();
    if (isActiveAndEnabled() && !states_.empty()) {
        // The clock restarts with the state, so time from before the change is not played into it.
        lastClock_ = Now();
        const State* initial = FindState(controller_->defaultState);
        // An unknown default state falls back to the first state in the table.
        Enter(initial ? initial : &states_.front(), 0);
    }
}

bool Animator::SetController(std::string_view name) {
    auto controller = AnimationLibrary::Controller(name);
    // A failed load leaves the present controller and state as they are.
    if (!controller) return false;
    SetController(std::move(controller));
    return true;
}

const std::vector<AnimationClipInfo>& Animator::animationClips() const {
    static const std::vector<AnimationClipInfo> none;
    return controller_ ? controller_->clips : none;
}

float Animator::GetClipLength(std::string_view clipName) const {
    return controller_ ? controller_->GetClipLength(clipName) : 0.0f;
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) != nullptr; }

void Animator::BuildTables() {
    states_.clear();
    parameters_.clear();
    // state_ points into states_, so it must not outlive the cleared table.
    state_ = nullptr;
    stateTime_ = 0;
    freshState_ = false;
    // Tells a running Pass or Advance that its state is gone.
    ++serial_;
    if (!controller_) return;
    const std::string& source = controller_->name;
    for (const auto& data : controller_->states) {
        State state;
        state.name = data.name;
        // A state that names no clip uses the clip with its own name.
        const std::string& clipName = data.clip.empty() ? data.name : data.clip;
        state.clip = controller_->FindClip(clipName);
        if (!state.clip)
            Log::Warning("Animator controller \"" + source + "\": state \"" + data.name + "\" has no clip \"" + clipName +
                         "\"; it ends at once");
        state.speed = data.speed;
        // Written as a negated comparison so that NaN is caught too.
        if (!(state.speed >= 0)) {
            Log::Warning("Animator controller \"" + source + "\": state \"" + data.name +
                         "\" has a negative speed; using 0");
            state.speed = 0;
        }
        states_.push_back(std::move(state));
    }
    for (const auto& clip : controller_->clips) {
        // Each clip that no state is named after becomes a state with speed 1, so it can be played
        // by its clip name.
        if (FindState(clip.name)) continue;
        states_.push_back(State{clip.name, &clip, 1});
    }
    for (const auto& p : controller_->parameters) {
        // The first declaration of a repeated name wins.
        if (FindParameter(p.name)) continue;
        ParameterValue value{p.type};
        value.number = p.type == AnimatorParameterType::Int ? p.defaultInt : p.defaultFloat;
        value.flag = p.defaultBool;
        parameters_.emplace_back(p.name, value);
    }
    for (const auto& t : controller_->transitions) {
        if (t.conditions.empty() && !t.exitTime)
            Log::Warning("Animator controller \"" + source + "\": the transition from \"" + t.from + "\" to \"" + t.to +
                         "\" has neither a condition nor an exit time; ignored");
        // The transition stays in the controller; TryTransition skips it because its target cannot
        // be found.
        if (!FindState(t.to))
            Log::Warning("Animator controller \"" + source + "\": a transition leads to the unknown state \"" + t.to + "\"");
        for (const auto& c : t.conditions) {
            if (FindParameter(c.parameter)) continue;
            // A parameter used only in conditions is created here: a trigger for If and IfNot, a
            // float for the comparisons. An undeclared "open" tested with If can thus be set by
            // SetTrigger and is used up by the transition.
            const bool flag = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
            parameters_.emplace_back(c.parameter,
                                     ParameterValue{flag ? AnimatorParameterType::Trigger : AnimatorParameterType::Float});
        }
    }
}

// The pointer is into states_ and holds until the next BuildTables.
const Animator::State* Animator::FindState(std::string_view name) const {
    for (const auto& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

const Animator::ParameterValue* Animator::FindParameter(std::string_view name) const {
    for (const auto& [key, value] : parameters_)
        if (key == name) return &value;
    return nullptr;
}

// The lookup for the setters: it warns about an unknown name or a mismatched type, while the const
// overload used by the getters stays silent.
Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorParameterType type, const char* setter) {
    for (auto& [key, value] : parameters_) {
        if (key != name) continue;
        // Bool and trigger are both switches, float and int both numbers: accept either.
        if (IsFlag(value.type) == IsFlag(type)) return &value;
        Log::Warning("Animator on \"" + this->name() + "\": " + setter + " on parameter \"" + std::string(name) +
                     "\" of another type; ignored");
        return nullptr;
    }
    Log::Warning("Animator on \"" + this->name() + "\": no parameter \"" + std::string(name) + "\"");
    return nullptr;
}

double Animator::Now() const {
    return updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

double Animator::StateLength(const State& state) const { return state.clip ? state.clip->length : 0.0; }

void Animator::Enter(const State* state, double seconds) {
    // State, time and serial are all in place before the listeners run, so they see the new state
    // and may call Play themselves.
    state_ = state;
    stateTime_ = std::max(0.0, seconds);
    // Marks that nothing has been played yet, so the first pass includes events lying exactly at
    // the start time.
    freshState_ = true;
    ++serial_;
    stateEntered.Invoke(state->name);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator on \"" + name() + "\": layer " + std::to_string(layer) + " does not exist; Play ignored");
        return;
    }
    const State* target = FindState(stateName);
    if (!target) {
        Log::Warning("Animator on \"" + name() + "\": no state \"" + std::string(stateName) + "\"; Play ignored");
        return;
    }
    // Negative infinity leaves a state that is already current running on, and starts any other
    // from the beginning.
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (target == state_) return;
        normalizedTime = 0;
    }
    // Makes OnEnable keep this state instead of entering the default one.
    if (!isActiveAndEnabled()) playedWhileOff_ = true;
    lastClock_ = Now();
    // Normalized time is a share of the clip: 0.5 in a clip of 2 seconds enters at 1 second. Enter
    // raises a negative start to 0.
    Enter(target, normalizedTime * StateLength(*target));
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    const State* target = FindState(stateName);
    const double length = target ? StateLength(*target) : 0.0;
    // Converted to a share that Play multiplies back: 0.5 seconds of a 2 second clip is 0.25. An
    // unknown state goes through as well, so that Play logs it.
    Play(stateName, layer, length > 0 ? static_cast<float>(fixedTime / length) : 0.0f);
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger, "SetTrigger")) p->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) p->flag = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Bool, "SetBool")) p->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->flag;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Int, "SetInteger")) p->number = value;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name);
    // The fraction is cut off, so a value of 2.7 reads as 2.
    return p ? static_cast<int>(p->number) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorParameterType::Float, "SetFloat")) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p ? static_cast<float>(p->number) : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Another layer, or no current state, gives the default info.
    if (layer != 0 || !state_) return info;
    const double length = StateLength(*state_);
    info.name = state_->name;
    info.speed = state_->speed;
    info.loop = state_->clip && state_->clip->loop;
    // Length as played at the state's speed: 2 seconds at speed 0.5 report 4. Speed 0 would divide
    // by zero, so the clip's own length is given. The animator's own speed is not included.
    info.length = static_cast<float>(state_->speed > 0 ? length / state_->speed : length);
    // Not wrapped: a looping clip of 2 seconds reads 2.5 after 5 seconds. Without a length it is 0
    // until the first advance and 1 afterwards.
    if (length > 0)
        info.normalizedTime = static_cast<float>(stateTime_ / length);
    else
        info.normalizedTime = freshState_ ? 0.0f : 1.0f;
    return info;
}

void Animator::SetSpeed(float speed) {
    if (!(speed >= 0)) {
        Log::Warning("Animator on \"" + name() + "\": negative speed refused");
        return;
    }
    speed_ = speed;
}

void Animator::SetUpdateMode(AnimatorUpdateMode mode) {
    updateMode_ = mode;
    // The two clocks differ, and without this restart their difference would count as elapsed
    // time.
    lastClock_ = Now();
}

// Fires the events after from and up to to, and the completion if the end was reached. Returns
// false once a listener has changed the state or destroyed the animator; the caller must then
// touch no member.
bool Animator::Pass(double from, double to, bool includeStart) {
    const AnimationClipInfo* clip = state_->clip;
    const Ref<Animator> self(this);
    const uint64_t serial = serial_;
    // self is tested first, because serial_ cannot be read from a destroyed animator.
    auto still = [&] { return self && serial_ == serial; };
    const std::string stateName = state_->name;  // the state may change under a listener
    const bool loop = clip && clip->loop;
    const double length = StateLength(*state_);

    std::vector<const AnimationEventInfo*> events;
    if (clip)
        for (const auto& e : clip->events) events.push_back(&e);
    // Events at the same time keep their order in the clip.
    std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->time < b->time; });
    // The start is left out except on the first pass, so an event exactly on a frame border fires
    // once: in the pass that ends there, not in the one that begins there.
    auto crossed = [&](double t) { return (t > from || (includeStart && t == from)) && t <= to; };

    if (length <= 0) {
        // Everything in a clip without length happens on its first advance.
        if (!includeStart) return true;
        for (const auto* e : events) {
            animationEvent.Invoke(*e);
            if (!still()) return false;
        }
        // A looping state never completes, with or without a length.
        if (!loop) {
            stateCompleted.Invoke(stateName);
            if (!still()) return false;
        }
        return true;
    }
    if (loop) {
        const double lastPass = std::floor(to / length);
        // With length 2, from 1.5 and to 4.5 the passes are 0 to 2. An event at 1 falls on 1, 3
        // and 5, and only 3 lies in the range.
        const double firstPass = std::max(std::floor(from / length), lastPass - kMaxLoopPasses);
        for (double pass = firstPass; pass <= lastPass; ++pass) {
            for (const auto* e : events) {
                if (!crossed(pass * length + std::clamp<double>(e->time, 0.0, length))) continue;
                animationEvent.Invoke(*e);
                if (!still()) return false;
            }
        }
        return true;
    }
    for (const auto* e : events) {
        // An event placed past the clip's end is moved onto the end, so it still fires.
        if (!crossed(std::clamp<double>(e->time, 0.0, length))) continue;
        animationEvent.Invoke(*e);
        if (!still()) return false;
    }
    // True only in the pass that reaches the end, so completion comes once. includeStart covers a
    // state entered at or beyond its end.
    if ((from < length || includeStart) && to >= length) {
        stateCompleted.Invoke(stateName);
        if (!still()) return false;
    }
    return true;
}

// Takes the first transition, in the controller's order, whose exit time and conditions all hold.
// leftover returns the seconds to be played in the new state.
bool Animator::TryTransition(double& leftover) {
    leftover = 0;
    const double length = StateLength(*state_);
    const double normalized = length > 0 ? stateTime_ / length : (freshState_ ? 0.0 : 1.0);
    for (const auto& t : controller_->transitions) {
        // An empty from fits every state.
        if (!t.from.empty() && t.from != state_->name) continue;
        if (t.conditions.empty() && !t.exitTime) continue;
        const State* target = FindState(t.to);
        if (!target) continue;
        // normalized grows past 1, so an exit time once reached stays reached in later loops too.
        if (t.exitTime && normalized < *t.exitTime) continue;
        bool pass = true;
        for (const auto& c : t.conditions) {
            const ParameterValue* p = FindParameter(c.parameter);
            if (!p) {
                pass = false;
                break;
            }
            switch (c.mode) {
                case AnimatorConditionMode::If: pass = IsFlag(p->type) ? p->flag : p->number != 0; break;
                case AnimatorConditionMode::IfNot: pass = IsFlag(p->type) ? !p->flag : p->number == 0; break;
                case AnimatorConditionMode::Greater: pass = p->number > c.threshold; break;
                case AnimatorConditionMode::Less: pass = p->number < c.threshold; break;
                case AnimatorConditionMode::Equals: pass = p->number == c.threshold; break;
                case AnimatorConditionMode::NotEqual: pass = p->number != c.threshold; break;
            }
            // All conditions must hold; the first that fails ends the check.
            if (!pass) break;
        }
        if (!pass) continue;
        // Triggers are used up only by a transition that is really taken; a bool keeps its value.
        for (const auto& c : t.conditions)
            for (auto& [key, value] : parameters_)
                if (key == c.parameter && value.type == AnimatorParameterType::Trigger) value.flag = false;
        // Time past the exit point carries into the next state, so chained states keep exact time.
        const double rate = static_cast<double>(speed_) * state_->speed;
        // Must be worked out before Enter replaces the state. At 1.8 seconds of a 2 second clip
        // with exit time 0.75, 0.15 of the clip is left over: 0.3 seconds at rate 1, or 0.15 at
        // rate 2.
        if (t.exitTime && length > 0 && rate > 0) leftover = (normalized - *t.exitTime) * length / rate;
        Enter(target, 0);
        return true;
    }
    return false;
}

// Plays the time in the current state, then tries one transition, and repeats with the time left
// over. Transitions are tested even when no time passes, so a trigger works at speed 0.
void Animator::Advance(double seconds) {
    if (!state_ || !controller_) return;
    double remaining = seconds > 0 ? seconds : 0.0;
    for (int hop = 0; hop <= kMaxTransitionsPerAdvance; ++hop) {
        const Ref<Animator> self(this);
        const uint64_t serial = serial_;
        const double delta = remaining * speed_ * state_->speed;
        // A fresh state without length needs its one pass even at speed 0, or its events and its
        // completion would not fire.
        const bool passes = delta > 0 || (freshState_ && StateLength(*state_) <= 0 && remaining > 0);
        if (passes) {
            const double from = stateTime_;
            const double to = from + delta;
            const bool includeStart = freshState_;
            // Stored before the listeners run, so they read the new time and a state they enter is
            // not overwritten afterwards.
            stateTime_ = to;
            freshState_ = false;
            if (!Pass(from, to, includeStart)) return;
        }
        if (!self || serial_ != serial || !state_) return;
        // Hops 0 to 7 may each take a transition; hop 8 only plays its time and stops.
        if (hop == kMaxTransitionsPerAdvance) {
            Log::Warning("Animator on \"" + name() + "\": more than " + std::to_string(kMaxTransitionsPerAdvance) +
                         " transitions in one frame; the rest wait for the next");
            return;
        }
        double leftover = 0;
        if (!TryTransition(leftover)) return;
        // Entering the state ran listeners, which may have destroyed the animator or taken its
        // state away.
        if (!self || !state_) return;
        remaining = leftover;
    }
}

void Animator::OnEnable() {
    // Time spent disabled is not played.
    lastClock_ = Now();
    if (playedWhileOff_) {
        playedWhileOff_ = false;
        return;
    }
    // The state goes on from the time it had reached.
    if (keepStateOnDisable && state_) return;
    if (states_.empty()) return;
    // controller_ is set here, since the table has states only when there is a controller.
    const State* initial = FindState(controller_->defaultState);
    Enter(initial ? initial : &states_.front(), 0);
}

void Animator::Update() {
    const double now = Now();
    // A clock that went back, for instance after a reset, counts as no time.
    const double elapsed = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    Advance(elapsed);
}

}  // namespace Engine
