#include "engine/json/json_full_profile.h"

#include "engine/core/log.h"

namespace Engine::FullJsonDetail {

namespace {
constexpr std::string_view kProfile = "JSON (full profile)";
}

void Fail(const ReadContext& context, const Json& value, const char* expected) {
    std::string message(kProfile);
    message += ": field '";
    message += context.path.Text();
    message += "' expects ";
    message += expected;
    message += " but holds ";
    message += JsonDetail::KindName(value);
    throw ReadFailure(message);
}

void FailKey(const ReadContext& context, const std::string& key) {
    std::string message(kProfile);
    message += ": map key '";
    message += key;
    message += "' at '";
    message += context.path.Text();
    message += "' is not an integer that fits";
    throw ReadFailure(message);
}

void LogFailure(const ReadFailure& failure) { Log::Error(failure.what()); }

std::optional<Json> ParseDocument(std::string_view text) {
    if (JsonDetail::IsBlank(text)) return std::nullopt;
    return JsonDetail::Parse(text, kProfile, true);
}

std::string NumberOrBooleanText(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return JsonDetail::Dump(value, -1);
}

}  // namespace Engine::FullJsonDetail
