/*
 * Runs the given callback before returning; an empty one is skipped, since calling it would throw.
 */
#include "foundation/analytics/idfa_manager.h"

#include <utility>

namespace Orvyn::Foundation {

void IDFAManager::ShowIDFA(Action onAllow) {
    if (onAllow) onAllow();
}

void IDFAManager::Init(Action onLoadingDone) {
    if (onLoadingDone) onLoadingDone();
}

}  // namespace Orvyn::Foundation
