/*
 * Keeps the error log of GetRandomElement out of line, so the template header needs no log
 * include.
 */
#include "foundation/utilities/list_extension.h"

#include "engine/core/log.h"

namespace Orvyn::Foundation::ListExtensionDetail {

void LogEmptyRandomPick() {
    Engine::Log::Error("[ListExtension] GetRandomElement of an empty list; giving a default element");
}

}  // namespace Orvyn::Foundation::ListExtensionDetail
