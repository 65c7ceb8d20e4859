/*
 * Maps four analytics enums to the fixed words the JSON event lines carry. No switch has a default
 * label, so a compiler that checks enum coverage can point at an enumerator added later. Undefined
 * breaks out to the return below its switch, and a value outside the enum ends up there too, so
 * the caller gets "Undefined" and not a null pointer. The names are string literals, so nobody
 * frees them.
 */
#include "platform/analytics/analytics_types.h"

namespace Platform {

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
        case ProgressionStatus::Undefined: break;
    }
    return "Undefined";
}

const char* ResourceFlowName(ResourceFlow flow) {
    switch (flow) {
        case ResourceFlow::Source: return "Source";
        case ResourceFlow::Sink: return "Sink";
        case ResourceFlow::Undefined: break;
    }
    return "Undefined";
}

const char* AdActionName(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Loaded: return "Loaded";
        case AdAction::Undefined: break;
    }
    return "Undefined";
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Banner: return "Banner";
        case AdType::Undefined: break;
    }
    return "Undefined";
}

}  // namespace Platform
