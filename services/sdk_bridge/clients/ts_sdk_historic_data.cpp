/*
 * Validates game metrics, flattens them to text and passes that text to the SDK's Android class.
 * The single and the batch path both run IsValid before Serialize, which does no checks of its
 * own, and both end in the same native call. Nothing is kept or retried here: a refused metric
 * leaves only a warning in the log.
 */
#include "services/sdk_bridge/clients/ts_sdk_historic_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "platform/sdk/sdk_class_names.h"
#include "services/sdk_bridge/track/track_text.h"

namespace Orvyn::TessaraSdk {

TsSdkHistoricDataAndroid& TsSdkHistoricDataAndroid::Instance() {
    static TsSdkHistoricDataAndroid instance;
    return instance;
}

TsSdkHistoricDataAndroid::TsSdkHistoricDataAndroid() : native_(Platform::Sdk::SdkClasses::kHistoricData) {}

void TsSdkHistoricDataAndroid::TrackGameMetric(const std::string& line) {
    GuardedNativeCall("TessaraSDK: Kivra: TsSdkHistoricDataAndroid: TrackGameMetric: Android Exception: ",
                      "TessaraSDK: Kivra: TsSdkHistoricDataAndroid: TrackGameMetric: Exception: ",
                      [&] { native_.Call("trackGameMetric", {line}); });
}

TsSdkHistoricData& TsSdkHistoricData::Instance() {
    static TsSdkHistoricData instance;
    return instance;
}

bool TsSdkHistoricData::ContainsReserved(const std::optional<std::string>& text) {
    if (!text) return false;
    // Searches the std::string for one char at a time, so a '\0' embedded in the text is found
    // too; a C-string search would stop there.
    return std::any_of(ReservedChars.begin(), ReservedChars.end(),
                       [&](char reserved) { return text->find(reserved) != std::string::npos; });
}

bool TsSdkHistoricData::IsValid(const GameMetric* metric) {
    if (!metric || metric->metric.empty() || ContainsReserved(metric->metric)) return false;
    return std::none_of(metric->s.begin(), metric->s.end(), [](const auto& text) { return ContainsReserved(text); });
}

std::string TsSdkHistoricData::Serialize(const GameMetric& metric) {
    std::vector<std::string> fields;
    fields.reserve(16);
    fields.push_back(metric.metric);
    for (const auto& text : metric.s) fields.push_back(text.value_or(""));
    // An unset number becomes an empty field, not 0, and still holds its place: index 0 is the
    // name, 1 to 5 the texts, 6 to 15 the numbers.
    for (const auto& number : metric.d) fields.push_back(number ? Track::TrackText::RoundTrip(*number) : "");
    return Track::TrackText::Join(fields, '^');
}

void TsSdkHistoricData::TrackGameMetric(const GameMetric* metric) {
    // Tested ahead of IsValid, which refuses the same cases, so that the second warning below can
    // only mean a reserved character.
    if (!metric || metric->metric.empty()) {
        Engine::Log::Warning("TessaraSDK: Kivra: TrackGameMetric: metric is null or empty");
        return;
    }
    if (!IsValid(metric)) {
        Engine::Log::Warning("TessaraSDK: Kivra: TrackGameMetric: reserved-char in fields, dropping call");
        return;
    }
    TsSdkHistoricDataAndroid::Instance().TrackGameMetric(Serialize(*metric));
}

void TsSdkHistoricData::TrackGameMetrics(const std::vector<const GameMetric*>* metrics) {
    if (!metrics || metrics->empty()) return;
    std::string batch;
    for (const GameMetric* metric : *metrics) {
        // The native call comes after the loop, so when one entry fails nothing of the batch has
        // gone out yet.
        if (!IsValid(metric)) {
            Engine::Log::Warning("TessaraSDK: Kivra: TrackGameMetrics: reserved-char in a metric, dropping entire batch");
            return;
        }
        if (!batch.empty()) batch += ';';
        batch += Serialize(*metric);
    }
    TsSdkHistoricDataAndroid::Instance().TrackGameMetric(batch);
}

void TsSdkHistoricData::TrackGameMetrics(const std::vector<GameMetric>& metrics) {
    std::vector<const GameMetric*> pointers;
    for (const auto& metric : metrics) pointers.push_back(&metric);
    TrackGameMetrics(&pointers);
}

}  // namespace Orvyn::TessaraSdk
