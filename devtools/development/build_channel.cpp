/*
 * Holds the process-wide build channel in one atomic that starts as Production, the answer until
 * Set stores another.
 */
#include "devtools/development/build_channel.h"

#include <atomic>

namespace Orvyn::DevTools {

namespace {
std::atomic<BuildChannel> g_channel{BuildChannel::Production};
}

BuildChannel BuildChannelSetting::Current() { return g_channel.load(std::memory_order_relaxed); }

void BuildChannelSetting::Set(BuildChannel channel) { g_channel.store(channel, std::memory_order_relaxed); }

}  // namespace Orvyn::DevTools
