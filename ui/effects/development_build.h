#pragma once

namespace Orvyn::UI {

// What the UI effects need of the developer settings: whether this is a development build,
// in which their keyboard shortcuts (space replays a flight) work. The developer-settings
// component implements it and registers in the scene library; without one the switch reads
// off, so a shipped desktop build never fires them in normal play.
struct IDevelopmentBuild {
    virtual ~IDevelopmentBuild() = default;
    virtual bool IsDevelopmentBuild() const = 0;
};

// The switch of the current scene library's IDevelopmentBuild; false without a library or
// without one registered.
bool IsDevelopmentBuild();

}  // namespace Orvyn::UI
