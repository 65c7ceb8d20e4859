/*
 * Holds the parts of the engine profile that need no template: getting the document that a read
 * starts from, and wording its log lines.
 */
#include "engine/json/json_engine_profile.h"

#include "engine/core/log.h"

namespace Engine::EngineJsonDetail {

namespace {
constexpr std::string_view kProfile = "JSON (engine profile)";
}

// Call while the path still holds the field: for the third element of "ids" it names 'ids[2]'.
void WarnMismatch(const ReadContext& context, const Json& value, const char* expected) {
    std::string message(kProfile);
    message += ": field '";
    message += context.path.Text();
    message += "' expects ";
    message += expected;
    message += " but holds ";
    message += JsonDetail::KindName(value);
    message += "; keeping its value";
    Log::Warning(message);
}

std::optional<Json> ParseDocument(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<Json> document = JsonDetail::Parse(text, kProfile, false);
    // Parse has already logged the reason, so a second line here would repeat it.
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        Log::Error(std::string(kProfile) + ": the document must be an object, not " + JsonDetail::KindName(*document));
        return std::nullopt;
    }
    return document;
}

void ErrorNotARecord() {
    Log::Error(std::string(kProfile) + ": only records declared with MZ_JSON_RECORD can be read");
}

}  // namespace Engine::EngineJsonDetail
