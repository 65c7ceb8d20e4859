#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// An event keyed inside a skeletal animation (a footstep, "spawn the coin now").
struct SkeletonEventInfo {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 0;
    std::vector<SkeletonEventInfo> events;
};

// What the game observes of a skeleton: its animations with their durations and events,
// and the names of its skins. Shared, read-only once handed to a SkeletonAnimation.
// JSON form:
//   {"animations": [{"name": "idle", "duration": 1.2,
//                    "events": [{"name": "step", "time": 0.4, "int": 0, "float": 0, "string": ""}]}],
//    "skins": ["default", "red"], "defaultSkin": "default"}
struct SkeletonData {
    std::string name;
    std::vector<SkeletonAnimationInfo> animations;
    std::vector<std::string> skins;
    std::string defaultSkin = "default";

    const SkeletonAnimationInfo* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    // Malformed entries are logged and skipped; a document that is not an object gives nullptr.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string name);
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, std::string name);
};

}  // namespace Engine
