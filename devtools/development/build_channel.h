#pragma once

namespace Orvyn::DevTools {

// Whether this binary is a store build or one made for the team. It is a property of the
// binary, never of anything on the device: the settings file a tester edits is ordinary
// data, and a store install must not turn into a QA build because someone wrote "QA" into
// it. The executable states its channel once at start, before the first scene loads
// (app/main.cpp, from its own compile-time constant); until it does, the binary counts as
// a production build, so a build that forgets to say is the locked-down one.
//
// In a production build the developer settings take their production values whatever the
// file holds: build type Production, environment Live, no time forwarding, no debug log,
// QA utilities locked, banners allowed. Development builds read and honour the file.
enum class BuildChannel { Production, Development };

struct BuildChannelSetting {
    static BuildChannel Current();
    static void Set(BuildChannel channel);
    static bool IsProduction() { return Current() == BuildChannel::Production; }
};

}  // namespace Orvyn::DevTools
