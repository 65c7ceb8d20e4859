/*
 * Builds the shared serializer on the first Service() call, once even under concurrent calls.
 */
#include "foundation/serialization/json_serialization_service.h"

namespace Orvyn::Foundation {

const JsonSerializationService& JsonSerializationService::Service() {
    static const JsonSerializationService service;
    return service;
}

}  // namespace Orvyn::Foundation
