/*
 * Turns JSON text into the clip, state, parameter and transition lists that an animator plays
 * from. Parse builds the JSON tree and hands it to FromJson, which creates the controller, names
 * it and passes it through four readers that append to its lists. The readers take out.name as the
 * source for their warnings, so the name has to be set first. A bad entry costs that entry or one
 * value, while invalid JSON or a root that is not an object gives nullptr. Names that refer to
 * other entries are stored as written, without being looked up here.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/anim_json.h"
#include "engine/core/log.h"

namespace Engine {

namespace {

using nlohmann::json;

// The match is exact and case-sensitive: "int" or an empty string gives nullopt, and
// ReadParameters then drops the parameter.
std::optional<AnimatorParameterType> ParameterTypeFromName(std::string_view name) {
    if (name == "Float") return AnimatorParameterType::Float;
    if (name == "Int") return AnimatorParameterType::Int;
    if (name == "Bool") return AnimatorParameterType::Bool;
    if (name == "Trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// Exact match as well. ReadTransitions passes "If" when the mode is absent, so nullopt here means
// a mode was written but not recognised.
std::optional<AnimatorConditionMode> ConditionModeFromName(std::string_view name) {
    if (name == "If") return AnimatorConditionMode::If;
    if (name == "IfNot") return AnimatorConditionMode::IfNot;
    if (name == "Greater") return AnimatorConditionMode::Greater;
    if (name == "Less") return AnimatorConditionMode::Less;
    if (name == "Equals") return AnimatorConditionMode::Equals;
    if (name == "NotEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Writes the warning and nothing else; the caller still has to leave the entry out or repair the
// value itself.
void Skip(std::string_view source, std::string_view what, std::string_view why) {
    Log::Warning(std::string("Animation data \"") + std::string(source) + "\": " + std::string(what) + " skipped (" +
                 std::string(why) + ")");
}

void ReadClips(const json& root, AnimatorController& out) {
    const std::string& source = out.name;
    for (const json& c : AnimJson::Array(root, "clips", source)) {
        if (!c.is_object()) {
            Skip(source, "a clip", "not an object");
            continue;
        }
        AnimationClipInfo clip;
        clip.name = AnimJson::Text(c, "name", "", source);
        if (clip.name.empty()) {
            Skip(source, "a clip", "no name");
            continue;
        }
        clip.length = AnimJson::Number(c, "length", 0, source);
        // A negative length is repaired, not fatal: -0.5 becomes 0 and the clip stays with its
        // name and events, so states that refer to it still find it.
        if (clip.length < 0) {
            Skip(source, "the length of clip \"" + clip.name + "\"", "negative");
            clip.length = 0;
        }
        clip.loop = AnimJson::Boolean(c, "loop", false, source);
        for (const json& e : AnimJson::Array(c, "events", source)) {
            if (!e.is_object()) {
                Skip(source, "an event of clip \"" + clip.name + "\"", "not an object");
                continue;
            }
            AnimationEventInfo event;
            event.time = AnimJson::Number(e, "time", 0, source);
            event.functionName = AnimJson::Text(e, "function", "", source);
            event.stringParameter = AnimJson::Text(e, "string", "", source);
            event.floatParameter = AnimJson::Number(e, "float", 0, source);
            event.intParameter = AnimJson::Integer(e, "int", 0, source);
            clip.events.push_back(std::move(event));
        }
        // Clips keep file order and duplicates are not removed. FindClip depends on that order,
        // since it returns the first match.
        out.clips.push_back(std::move(clip));
    }
}

void ReadStates(const json& root, AnimatorController& out) {
    const std::string& source = out.name;
    for (const json& s : AnimJson::Array(root, "states", source)) {
        if (!s.is_object()) {
            Skip(source, "a state", "not an object");
            continue;
        }
        AnimatorStateData state;
        state.name = AnimJson::Text(s, "name", "", source);
        if (state.name.empty()) {
            Skip(source, "a state", "no name");
            continue;
        }
        state.clip = AnimJson::Text(s, "clip", "", source);
        state.speed = AnimJson::Number(s, "speed", 1, source);
        out.states.push_back(std::move(state));
    }
    // Stored without checking that such a state was read; an empty result leaves the choice to the
    // fallback described at the field.
    out.defaultState = AnimJson::Text(root, "defaultState", "", source);
}

void ReadParameters(const json& root, AnimatorController& out) {
    const std::string& source = out.name;
    for (const json& p : AnimJson::Array(root, "parameters", source)) {
        if (!p.is_object()) {
            Skip(source, "a parameter", "not an object");
            continue;
        }
        AnimatorParameter parameter;
        parameter.name = AnimJson::Text(p, "name", "", source);
        // A missing type reads as an empty string, which matches no type, so the check below
        // treats it like a misspelled one.
        auto type = ParameterTypeFromName(AnimJson::Text(p, "type", "", source));
        if (parameter.name.empty() || !type) {
            Skip(source, "parameter \"" + parameter.name + "\"", "needs a name and a type Float, Int, Bool or Trigger");
            continue;
        }
        parameter.type = *type;
        // The type decides how "default" is read and which field receives it: type Int with
        // default 3 sets defaultInt to 3 and leaves defaultFloat at 0. A trigger has no starting
        // value, so a "default" given for one is not read.
        switch (parameter.type) {
            case AnimatorParameterType::Float: parameter.defaultFloat = AnimJson::Number(p, "default", 0, source); break;
            case AnimatorParameterType::Int: parameter.defaultInt = AnimJson::Integer(p, "default", 0, source); break;
            case AnimatorParameterType::Bool: parameter.defaultBool = AnimJson::Boolean(p, "default", false, source); break;
            case AnimatorParameterType::Trigger: break;
        }
        out.parameters.push_back(std::move(parameter));
    }
}

void ReadTransitions(const json& root, AnimatorController& out) {
    const std::string& source = out.name;
    for (const json& t : AnimJson::Array(root, "transitions", source)) {
        if (!t.is_object()) {
            Skip(source, "a transition", "not an object");
            continue;
        }
        AnimatorTransition transition;
        transition.from = AnimJson::Text(t, "from", "", source);
        // An empty `from` is the stored form of "any state", so "Any" and a missing "from" end up
        // the same. A state that is itself named "Any" therefore cannot be singled out as a
        // source.
        if (transition.from == "Any") transition.from.clear();
        transition.to = AnimJson::Text(t, "to", "", source);
        if (transition.to.empty()) {
            Skip(source, "a transition from \"" + transition.from + "\"", "no target state");
            continue;
        }
        // The shorthand becomes an ordinary condition placed ahead of the listed ones. Trigger
        // "Open" plus a condition Level Greater 3 gives two conditions, and both must hold.
        if (auto trigger = AnimJson::Text(t, "trigger", "", source); !trigger.empty())
            transition.conditions.push_back({trigger, AnimatorConditionMode::If, 0});
        // One bad condition rejects the whole transition. Dropping just that condition would leave
        // a transition that fires with fewer requirements than the data asked for.
        bool broken = false;
        for (const json& c : AnimJson::Array(t, "conditions", source)) {
            if (!c.is_object()) {
                broken = true;
                break;
            }
            AnimatorCondition condition;
            condition.parameter = AnimJson::Text(c, "parameter", "", source);
            auto mode = ConditionModeFromName(AnimJson::Text(c, "mode", "If", source));
            if (condition.parameter.empty() || !mode) {
                broken = true;
                break;
            }
            condition.mode = *mode;
            condition.threshold = AnimJson::Number(c, "threshold", 0, source);
            transition.conditions.push_back(std::move(condition));
        }
        // The breaks above leave just the condition loop, so the flag carries the failure out to
        // here, where the transition is abandoned before it reaches the list.
        if (broken) {
            Skip(source, "the transition to \"" + transition.to + "\"", "a condition needs a parameter and a known mode");
            continue;
        }
        // Looked up by hand because absence has a meaning: no exit time is nullopt, which differs
        // from an exit time of 0. An explicit null counts as absent. A value of another type, such
        // as "1.0" in quotes, is warned about and the transition is kept without an exit time.
        if (auto it = t.find("exitTime"); it != t.end() && !it->is_null()) {
            if (it->is_number())
                transition.exitTime = it->get<float>();
            else
                AnimJson::WarnField(source, "exitTime", "a number");
        }
        out.transitions.push_back(std::move(transition));
    }
}

}  // namespace

// The pointer refers into `clips`, so it lasts as long as the controller does and the vector is
// not changed.
const AnimationClipInfo* AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

// A result of 0 can also come from a clip whose length is 0; use FindClip to tell that from a
// missing clip.
float AnimatorController::GetClipLength(std::string_view clipName) const {
    const AnimationClipInfo* clip = FindClip(clipName);
    return clip ? clip->length : 0.0f;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& root, std::string name) {
    if (!root.is_object()) {
        Log::Error("Animation data \"" + name + "\" is not a JSON object; no controller");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    // The name must be in place before the readers run, because they hold a reference to it for
    // their messages. Among themselves the readers could run in any order, as none of them looks
    // at what another has stored.
    controller->name = std::move(name);
    ReadClips(root, *controller);
    ReadStates(root, *controller);
    ReadParameters(root, *controller);
    ReadTransitions(root, *controller);
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text, std::string name) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value to
    // be tested, not as a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Animation data \"" + name + "\" is not valid JSON; no controller");
        return nullptr;
    }
    return FromJson(root, std::move(name));
}

}  // namespace Engine
