/*
 * Puts the configuration's key before each warning, so the log shows its source.
 */
#include "board/bubbles/bubble_remote_config.h"

#include "engine/core/log.h"

namespace Orvyn::CoreGame {

void BubbleRemoteConfig::LogWarning(const std::string& message) const {
    Engine::Log::Warning("[" + remoteConfingID + "] " + message);
}

}  // namespace Orvyn::CoreGame
