/*
 * Keeps the unreadable-value warning outside the PersistantVariable template, whose header
 * therefore needs no include of the log.
 */
#include "foundation/persistence/persistant_variable.h"

#include "engine/core/log.h"

namespace Orvyn::Foundation::PersistantVariableDetail {

void LogUnreadable(const std::string& key) {
    Engine::Log::Warning("[PersistantVariable] The stored value of '" + key + "' could not be read; using the default");
}

}  // namespace Orvyn::Foundation::PersistantVariableDetail
