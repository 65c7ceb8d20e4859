/*
 * Builds skeleton data from JSON and answers look-ups by name. Parse turns text into a JSON
 * document and passes it to FromJson, which reads the animations with their events, then the skins
 * and the default skin. Unusable entries are left out and the rest still loads; text that is not
 * JSON, or a root that is not an object, gives no data at all.
 */
#include "engine/anim/skeleton_data.h"

#include "engine/anim/anim_json.h"
#include "engine/core/log.h"

namespace Engine {

using nlohmann::json;

// The pointer leads into the animations list and holds only while that list is unchanged. With
// duplicate names the first one is found.
const SkeletonAnimationInfo* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    // The default skin counts even when the skins list does not name it.
    if (skinName == defaultSkin) return true;
    for (const auto& skin : skins)
        if (skin == skinName) return true;
    return false;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& root, std::string name) {
    if (!root.is_object()) {
        Log::Error("Skeleton data \"" + name + "\" is not a JSON object; no skeleton");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    // The parameter has been moved from, so the messages below use the stored name.
    const std::string& source = data->name;
    for (const json& a : AnimJson::Array(root, "animations", source)) {
        SkeletonAnimationInfo animation;
        if (a.is_object()) animation.name = AnimJson::Text(a, "name", "", source);
        if (animation.name.empty()) {
            Log::Warning("Skeleton data \"" + source + "\": an animation without a name skipped");
            continue;
        }
        animation.duration = AnimJson::Number(a, "duration", 0, source);
        if (animation.duration < 0) {
            Log::Warning("Skeleton data \"" + source + "\": animation \"" + animation.name +
                         "\" has a negative duration; using 0");
            animation.duration = 0;
        }
        for (const json& e : AnimJson::Array(a, "events", source)) {
            if (!e.is_object()) continue;
            SkeletonEventInfo event;
            event.name = AnimJson::Text(e, "name", "", source);
            // Not checked against the duration here; playback clamps it into 0..duration.
            event.time = AnimJson::Number(e, "time", 0, source);
            event.intValue = AnimJson::Integer(e, "int", 0, source);
            event.floatValue = AnimJson::Number(e, "float", 0, source);
            event.stringValue = AnimJson::Text(e, "string", "", source);
            animation.events.push_back(std::move(event));
        }
        data->animations.push_back(std::move(animation));
    }
    for (const json& s : AnimJson::Array(root, "skins", source))
        if (s.is_string()) data->skins.push_back(s.get<std::string>());
    data->defaultSkin = AnimJson::Text(root, "defaultSkin", "default", source);
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, std::string name) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Skeleton data \"" + name + "\" is not valid JSON; no skeleton");
        return nullptr;
    }
    return FromJson(root, std::move(name));
}

}  // namespace Engine
