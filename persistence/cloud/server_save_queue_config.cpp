/*
 * Puts one key's value into a batch, or turns the pair away with a log line that shows which half
 * was empty.
 */
#include "persistence/cloud/server_save_queue_config.h"

#include "engine/core/log.h"

namespace Orvyn::Persistence {

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string ServerSaveQueueConfig::UpdateValueRefusedMessage(const std::string& key, const std::string& value) {
    // Key "Coin" with an empty value gives "ServerSaveQueueConfig null : Coin:False----:True".
    return "ServerSaveQueueConfig null : " + key + ":" + TrueFalse(key.empty()) + "----" + value + ":" +
           TrueFalse(value.empty());
}

void ServerSaveQueueConfig::UpdateValue(const std::string& key, const std::string& value) {
    if (key.empty() || value.empty()) {
        Engine::Log::Error(UpdateValueRefusedMessage(key, value));
        return;
    }
    data.insert_or_assign(key, value);
}

}  // namespace Orvyn::Persistence
