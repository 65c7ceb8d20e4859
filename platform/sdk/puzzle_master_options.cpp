#include "platform/sdk/puzzle_master_options.h"

#include "engine/core/log.h"

namespace Platform::Sdk {

namespace {
void Warn(const std::string& key) {
    Engine::Log::Warning("platform settings: sdk.puzzleMaster." + key + " has the wrong kind of value; ignored");
}
}  // namespace

PuzzleMasterOptions PuzzleMasterOptions::FromJson(const nlohmann::json& section) {
    PuzzleMasterOptions o;
    if (!section.is_object()) return o;
    auto flag = [&](const char* key, bool& target) {
        auto it = section.find(key);
        if (it == section.end()) return;
        if (it->is_boolean()) target = it->get<bool>();
        else Warn(key);
    };
    flag("enabled", o.enabled);
    flag("showFtue", o.showFtue);
    flag("autoTrigger", o.autoTrigger);
    if (auto it = section.find("tickSeconds"); it != section.end()) {
        if (it->is_number() && it->get<double>() > 0) o.tickSeconds = it->get<double>();
        else Warn("tickSeconds");
    }
    if (auto it = section.find("goals"); it != section.end()) {
        if (!it->is_array()) {
            Warn("goals");
            return o;
        }
        std::vector<PuzzleMasterGoalOptions> goals;
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& g = (*it)[i];
            const std::string name = "goals[" + std::to_string(i) + "]";
            if (!g.is_object() || !g.contains("target") || !g["target"].is_number_integer() ||
                g["target"].get<int64_t>() < 0 || g["target"].get<int64_t>() > 1'000'000) {
                Warn(name + ".target");
                continue;
            }
            PuzzleMasterGoalOptions goal;
            goal.target = g["target"].get<std::int32_t>();
            if (auto r = g.find("reward"); r != g.end()) {
                if (r->is_string()) goal.reward = r->get<std::string>();
                else Warn(name + ".reward");
            }
            if (auto r = g.find("reveal"); r != g.end()) {
                if (r->is_number_integer() && r->get<int64_t>() >= INT32_MIN && r->get<int64_t>() <= INT32_MAX)
                    goal.reveal = r->get<std::int32_t>();
                else Warn(name + ".reveal");
            }
            goals.push_back(std::move(goal));
        }
        o.goals = std::move(goals);
    }
    return o;
}

}  // namespace Platform::Sdk
