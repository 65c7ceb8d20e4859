/*
 * Turns each analytics call into one JSON object and hands it to AnalyticsLog under the stream of
 * its service. A call starts from Event, which sets "type", then adds its own keys and ends in
 * AnalyticsLog::Append, whose result is dropped because callers are told of no failure. The
 * key-value service keeps a collection flag, and the crash reporter a user id with recent log
 * lines. Each of these two guards its state with its own mutex and lets go of it before appending,
 * so file work does not hold up other users of that state.
 */
#include "platform/analytics/file_analytics_services.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/json/json_detail.h"

namespace Platform {

using Json = Engine::JsonDetail::Json;

namespace {

// The stored kind decides the JSON kind: an int64_t stays an integer and does not pass through
// double, which is exact only up to 2^53. What is neither text nor integer is read as a double.
Json ValueJson(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    double real = std::get<double>(value);
    // JSON has no NaN or infinity; null says the value was not a number.
    return std::isfinite(real) ? Json(real) : Json(nullptr);
}

// Written beside the value because JSON alone can lose the kind: a NaN double comes out as type
// "double" with value null.
const char* ValueType(const AnalyticsValue& value) {
    if (std::holds_alternative<std::string>(value)) return "string";
    if (std::holds_alternative<int64_t>(value)) return "long";
    return "double";
}

Json FieldsJson(const AnalyticsFields& fields) {
    Json json = Json::object();
    for (const auto& [key, value] : fields) json[key] = ValueJson(value);
    return json;
}

// Starts as an explicit object, so an event with no keys of its own, such as "initialize", is
// already complete here.
Json Event(const char* type) {
    Json json = Json::object();
    json["type"] = type;
    return json;
}

// Both keys come together or not at all. Without fields there is nothing to merge, so mergeFields
// = true with an empty map leaves no trace in the line.
void AddFields(Json& json, const AnalyticsFields& fields, bool mergeFields) {
    if (fields.empty()) return;
    json["fields"] = FieldsJson(fields);
    json["mergeFields"] = mergeFields;
}

// Because std::exception is polymorphic, typeid on the reference gives the dynamic type: a
// std::runtime_error caught as std::exception& is reported as "std::runtime_error". Given a null
// buffer, __cxa_demangle allocates the result with malloc, hence std::free as the deleter. The
// returned std::string copies the text before that buffer goes. If demangling fails, the mangled
// name is used.
std::string TypeName(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

// Forwards to the virtual overload without a stack trace. The temporary type name lives until that
// call returns, so an override that keeps it must copy it.
void CrashReporter::RecordException(const std::exception& exception) {
    RecordException(TypeName(exception), exception.what());
}

// --- design, progression, resource, business and advert events ---

void FileDesignAnalytics::Initialize() { AnalyticsLog::Append(AnalyticsStream::Design, Event("initialize")); }

void FileDesignAnalytics::DesignEvent(std::string_view eventId, std::optional<float> value,
                                    const AnalyticsFields& fields, bool mergeFields) {
    Json json = Event("design");
    json["eventId"] = eventId;
    // A missing value leaves the key out, while NaN or infinity writes null, so a reader can tell
    // "none given" from "not a number".
    if (value) json["value"] = std::isfinite(*value) ? Json(*value) : Json(nullptr);
    AddFields(json, fields, mergeFields);
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

// The first progression is written even when empty; the second and third are tested separately, so
// a third without a second still goes out. The score is tested for presence, not for zero: a score
// of 0 is written.
void FileDesignAnalytics::ProgressionEvent(const ProgressionEventData& event) {
    Json json = Event("progression");
    json["status"] = ProgressionStatusName(event.status);
    json["progression01"] = event.progression01;
    if (!event.progression02.empty()) json["progression02"] = event.progression02;
    if (!event.progression03.empty()) json["progression03"] = event.progression03;
    if (event.score) json["score"] = *event.score;
    AddFields(json, event.fields, event.mergeFields);
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

void FileDesignAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                      std::string_view itemType, std::string_view itemId) {
    Json json = Event("resource");
    json["flow"] = ResourceFlowName(flow);
    json["currency"] = currency;
    // The amount keeps the sign it was given; the direction is told by "flow".
    json["amount"] = std::isfinite(amount) ? Json(amount) : Json(nullptr);
    json["itemType"] = itemType;
    json["itemId"] = itemId;
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

void FileDesignAnalytics::BusinessEvent(const BusinessEventData& event) {
    Json json = Event("business");
    json["currency"] = event.currency;
    // An integer count of cents, so 4.99 arrives as 499 and needs no check for NaN.
    json["amount"] = event.amount;
    json["itemType"] = event.itemType;
    json["itemId"] = event.itemId;
    json["cartType"] = event.cartType;
    if (!event.signature.empty()) json["signature"] = event.signature;
    AddFields(json, event.fields, event.mergeFields);
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

void FileDesignAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    Json json = Event("ad");
    json["action"] = AdActionName(action);
    json["adType"] = AdTypeName(type);
    json["network"] = network;
    // This is the four-letter text "NULL", not a JSON null. AdImpression treats an empty placement
    // differently and leaves the key out.
    json["placement"] = placement.empty() ? std::string_view("NULL") : placement;
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

void FileDesignAnalytics::AdImpression(const AdImpressionData& impression) {
    Json json = Event("adImpression");
    json["adPlatform"] = impression.adPlatform;
    json["adSource"] = impression.adSource;
    json["adUnitName"] = impression.adUnitName;
    json["adFormat"] = impression.adFormat;
    json["value"] = std::isfinite(impression.value) ? Json(impression.value) : Json(nullptr);
    json["currency"] = impression.currency;
    if (!impression.placement.empty()) json["placement"] = impression.placement;
    AnalyticsLog::Append(AnalyticsStream::Design, json);
}

// --- key-value events ---

bool FileKeyValueAnalytics::Collecting() const {
    // The lock covers just the copy of the flag, so the answer holds for the moment of the call.
    std::lock_guard lock(mutex_);
    return enabled_;
}

void FileKeyValueAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex_);
        enabled_ = enabled;
    }
    // The switch itself is logged in both directions, so the file shows where a gap in the events
    // begins and ends.
    Json json = Event("collection");
    json["enabled"] = enabled;
    AnalyticsLog::Append(AnalyticsStream::KeyValue, json);
}

// Not subject to the collection flag: user properties and the session timeout are written while
// collection is off, and just the two LogEvent overloads ask Collecting.
void FileKeyValueAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Json json = Event("userProperty");
    json["name"] = name;
    json["value"] = value;
    AnalyticsLog::Append(AnalyticsStream::KeyValue, json);
}

void FileKeyValueAnalytics::SetSessionTimeoutSeconds(int seconds) {
    Json json = Event("sessionTimeout");
    json["seconds"] = seconds;
    AnalyticsLog::Append(AnalyticsStream::KeyValue, json);
}

// Writes no "parameters" key, which sets it apart from the other overload called with an empty
// list.
void FileKeyValueAnalytics::LogEvent(std::string_view name) {
    if (!Collecting()) return;
    Json json = Event("event");
    json["name"] = name;
    AnalyticsLog::Append(AnalyticsStream::KeyValue, json);
}

void FileKeyValueAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!Collecting()) return;
    Json json = Event("event");
    json["name"] = name;
    // An explicit array, so that an empty list is written as [] and not as null. One object per
    // parameter keeps the order and repeated names, which keys of a single object could not.
    // Long("level", 5) becomes name "level", type "long", value 5.
    Json list = Json::array();
    for (const AnalyticsParameter& parameter : parameters)
        list.push_back(Json{{"name", parameter.name}, {"type", ValueType(parameter.value)}, {"value", ValueJson(parameter.value)}});
    json["parameters"] = std::move(list);
    AnalyticsLog::Append(AnalyticsStream::KeyValue, json);
}

// --- crash reporter ---

void FileCrashReporter::SetUserId(std::string_view userId) {
    {
        std::lock_guard lock(mutex_);
        // Copied, since the view may not outlive the call and later reports need the id.
        userId_ = userId;
    }
    Json json = Event("userId");
    json["userId"] = userId;
    AnalyticsLog::Append(AnalyticsStream::CrashReporter, json);
}

void FileCrashReporter::RecordException(std::string_view type, std::string_view message, std::string_view stackTrace) {
    Json json = Event("nonFatal");
    json["exceptionType"] = type;
    json["message"] = message;
    if (!stackTrace.empty()) json["stackTrace"] = stackTrace;
    {
        // The id and the log lines are taken in one locked step, and the lines are cleared in the
        // same step. A line from Log therefore goes with one report only: a second exception
        // straight after the first carries an empty "logs" array.
        std::lock_guard lock(mutex_);
        json["userId"] = userId_;
        json["logs"] = Json(std::vector<std::string>(logLines_.begin(), logLines_.end()));
        logLines_.clear();
    }
    AnalyticsLog::Append(AnalyticsStream::CrashReporter, json);
}

void FileCrashReporter::Log(std::string_view line) {
    {
        std::lock_guard lock(mutex_);
        logLines_.emplace_back(line);
        if (logLines_.size() > kKeptLogLines) logLines_.pop_front();
    }
    Json json = Event("log");
    json["message"] = line;
    AnalyticsLog::Append(AnalyticsStream::CrashReporter, json);
}

// --- social network events ---

void FileSocialAnalytics::Initialize() { AnalyticsLog::Append(AnalyticsStream::Social, Event("initialize")); }

void FileSocialAnalytics::LogEvent(std::string_view eventName) {
    Json json = Event("event");
    json["name"] = eventName;
    AnalyticsLog::Append(AnalyticsStream::Social, json);
}

}  // namespace Platform
