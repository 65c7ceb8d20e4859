/*
 * Turns configuration text into the update record and starts the update manager with it. Init
 * falls back step by step, from the given text to the default text to an empty record, so the
 * manager receives a record in each case. GenerateJSON and LoadFromJSON move the record into the
 * default text and back.
 */
#include "gameflow/update/application_update_config.h"

#include "engine/core/log.h"
#include "engine/json/json_engine_profile.h"
#include "gameflow/update/application_update_manager.h"

namespace Orvyn::CoreGame {

std::optional<ApplicationUpdateConfigData> ApplicationUpdateConfig::Parse(std::string_view text) {
    return Engine::EngineJson::FromJson<ApplicationUpdateConfigData>(text);
}

void ApplicationUpdateConfig::Init(const std::string& configString) {
    std::optional<ApplicationUpdateConfigData> data = Parse(configString);
    if (!data) {
        Engine::Log::Error("ApplicationUpdateConfig: the configuration text cannot be read (\"" + configString +
                           "\"); using the default configuration");
        data = Parse(defaultConfigString);
        if (!data) {
            Engine::Log::Error("ApplicationUpdateConfig: the default configuration cannot be read either; the update gate is off");
            data = ApplicationUpdateConfigData{};
        }
    }
    // Stored before the manager starts, so configData already holds the applied record while the
    // gate runs.
    configData = *data;
    if (ApplicationUpdateManager* manager = FindOneInLibrary<ApplicationUpdateManager>())
        manager->Init(configData);
    else
        Engine::Log::Error("ApplicationUpdateConfig: no ApplicationUpdateManager in the library; the start cannot go on");
}

// The text is written before the record is cleared; the other order would save an empty record.
void ApplicationUpdateConfig::GenerateJSON() {
    defaultConfigString = Engine::EngineJson::ToJson(configData);
    configData = ApplicationUpdateConfigData{};
    Engine::Log::Info(defaultConfigString);
}

void ApplicationUpdateConfig::LoadFromJSON() {
    // When the text cannot be read, configData keeps its current value.
    if (auto data = Parse(defaultConfigString))
        configData = *data;
    else
        Engine::Log::Error("ApplicationUpdateConfig: the default configuration cannot be read");
}

}  // namespace Orvyn::CoreGame
