#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// A call-out placed at a time inside a clip ("play the whoosh at 0.2 s"). The animator
// raises it through its animationEvent signal when the clip's time passes it.
struct AnimationEventInfo {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// A clip as the game observes it: a name, a length in seconds, looping or not, and its
// events. There are no curves: clips drive times, events and visibility, not pixels.
struct AnimationClipInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEventInfo> events;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If/IfNot test a bool or trigger; the comparisons test a float or an integer parameter
// against the threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A state plays one clip at a speed. A state without an explicit entry is made for every
// clip, under the clip's name.
struct AnimatorStateData {
    std::string name;
    std::string clip;  // empty: the clip of the state's own name
    float speed = 1;
};

// Moves from `from` (empty: from any state) to `to` once every condition holds and, when
// exitTime is set, the state's normalised time has reached it. A transition needs a
// condition or an exit time; one with neither is ignored (logged when the animator takes
// the controller). Transitions are instant: no blending.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

// The data of an animator: clips, states, parameters and transitions. Shared, read-only
// once handed to animators. Made in code for tests, or from JSON:
//   {"clips": [{"name": "Idle", "length": 1.0, "loop": true,
//               "events": [{"time": 0.5, "function": "Step", "string": "", "float": 0, "int": 0}]}],
//    "states": [{"name": "Open", "clip": "OpenClip", "speed": 1}],
//    "defaultState": "Idle",
//    "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Level", "type": "Int", "default": 0}],
//    "transitions": [{"from": "Idle", "to": "Open", "trigger": "Open"},
//                    {"from": "Open", "to": "Idle", "exitTime": 1.0},
//                    {"from": "Any", "to": "Open", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 3}]}]}
// "trigger" is a shorthand for an If condition on a trigger parameter.
struct AnimatorController {
    std::string name;
    std::vector<AnimationClipInfo> clips;
    std::vector<AnimatorStateData> states;
    std::string defaultState;  // empty: the first state, else the first clip
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    // The first clip of that name, or nullptr.
    const AnimationClipInfo* FindClip(std::string_view clipName) const;
    // Length in seconds of the first clip of that name; 0 when there is none.
    float GetClipLength(std::string_view clipName) const;

    // Reads the JSON form. Malformed entries are logged (naming the source) and skipped;
    // a document that is not an object gives nullptr.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string name);
    static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name);
};

}  // namespace Engine
