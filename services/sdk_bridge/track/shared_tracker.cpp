/*
 * Builds one colon-separated text from the record's fields and queues it with the SDK tracker when
 * sampling lets it through. The sampling test runs before the text is built, so a dropped record
 * leaves S39 and S40 as they were.
 */
#include "services/sdk_bridge/track/shared_tracker.h"

#include <algorithm>

#include "services/sdk_bridge/sdk_manager.h"
#include "services/sdk_bridge/track/track_text.h"
#include "services/sdk_bridge/track/ts_sdk_tracker.h"

namespace Orvyn::TessaraSdk::Track {

bool SharedTracker::SendTracking() {
    const std::int32_t userFraction = SdkManager::Instance()->UserTrackingFraction;
    const std::int32_t trackerFraction = TsSdkTracker::Instance()->GetTrackingFractionForName(S(1));
    // Equal fractions pass: with a user fraction of 30, a tracker fraction of 30 is sent and 29 is
    // dropped.
    if (trackerFraction < userFraction) return false;
    TsSdkTracker::Instance()->UpdateInPendingTracking(ToTrackingString());
    return true;
}

std::string SharedTracker::ToTrackingString() {
    const SdkManager& sdk = *SdkManager::Instance();
    S(39) = std::to_string(sdk.BuildNumber);
    S(40) = std::to_string(sdk.CalendarDay);
    // Changes the stored texts themselves, so a caller that set S1 to "a:b" reads back "a-b"
    // afterwards.
    SanitizeFields();
    std::string text = "shared:" + Parent + ":" + std::to_string(TrackText::NowSeconds());
    for (const std::string& s : _s) text += ":" + s;
    for (double d : _d) text += ":" + TrackText::RoundTrip(d);
    return text;
}

void SharedTracker::SanitizeFields() {
    // The record's own separators inside a value would shift every later field.
    for (std::string& s : _s) std::replace_if(s.begin(), s.end(), [](char c) { return c == ':' || c == '^'; }, '-');
}

}  // namespace Orvyn::TessaraSdk::Track
