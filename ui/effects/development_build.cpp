/*
 * Reads the development switch from the current scene library, checking that a library exists
 * before searching it.
 */
#include "ui/effects/development_build.h"

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

bool IsDevelopmentBuild() {
    if (!KestrunFramework::CustomBehaviour::ml()) return false;
    const auto* settings = KestrunFramework::CustomBehaviour::FindOneInLibrary<IDevelopmentBuild>();
    return settings && settings->IsDevelopmentBuild();
}

}  // namespace Orvyn::UI
