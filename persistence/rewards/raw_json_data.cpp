/*
 * Converts the reward record between its maps of handler texts and one JSON document. Writing
 * joins the stored texts without parsing them; reading parses the whole document and dumps each
 * handler's value back to text. Both directions treat a handler without data as JSON null, so such
 * an entry keeps its key on a round trip.
 */
#include "persistence/rewards/raw_json_data.h"

#include <nlohmann/json.hpp>

#include "engine/json/json_detail.h"

namespace Orvyn::Persistence {

namespace {

using Json = Engine::JsonDetail::Json;

void AppendMap(std::string& out, const RawJsonMap& map) {
    out += '{';
    bool first = true;
    for (const auto& [key, data] : map) {
        if (!first) out += ',';
        first = false;
        // The key goes through the JSON writer so that quotes and backslashes in it are escaped;
        // the data below is already JSON and must not be escaped again.
        out += Engine::JsonDetail::Dump(Json(key), -1);
        out += ':';
        if (data.HasData())
            out += *data.json;
        else
            out += "null";
    }
    out += '}';
}

std::optional<Json> ParseDocument(std::string_view text, std::string& error) {
    return Engine::JsonDetail::TryParse(text, false, error);
}

// `where` only names the failing part in the error text.
std::optional<RawJsonMap> MapFromValue(const Json& value, std::string_view where, std::string& error) {
    RawJsonMap map;
    if (value.is_null()) return map;
    if (!value.is_object()) {
        error = std::string(where) + " is " + Engine::JsonDetail::KindName(value) + ", not an object";
        return std::nullopt;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        // Without this case a null would be kept as the text "null", which HasData counts as data.
        if (it.value().is_null())
            map.insert_or_assign(it.key(), RawJsonData());
        else
            map.insert_or_assign(it.key(), RawJsonData(Engine::JsonDetail::Dump(it.value(), -1)));
    }
    return map;
}

}  // namespace

bool RawJsonData::HasData() const { return json && !Engine::JsonDetail::IsBlank(*json); }

std::string RawJsonRecords::WriteMap(const RawJsonMap& map) {
    std::string out;
    AppendMap(out, map);
    return out;
}

std::string RawJsonRecords::WriteRecord(const CurrentSaveFileData& record) {
    std::string out = "{\"";
    out += SyncMember;
    out += "\":";
    AppendMap(out, record.SyncData);
    out += ",\"";
    out += NonSyncMember;
    out += "\":";
    AppendMap(out, record.NonSyncData);
    out += '}';
    return out;
}

std::optional<RawJsonMap> RawJsonRecords::ReadMap(std::string_view text, std::string& error) {
    std::optional<Json> document = ParseDocument(text, error);
    if (!document) return std::nullopt;
    return MapFromValue(*document, "the record", error);
}

std::optional<CurrentSaveFileData> RawJsonRecords::ReadRecord(std::string_view text, std::string& error) {
    std::optional<Json> document = ParseDocument(text, error);
    if (!document) return std::nullopt;
    CurrentSaveFileData record;
    // A document that is just null counts as an empty record, not as an error.
    if (document->is_null()) return record;
    if (!document->is_object()) {
        error = std::string("the record is ") + Engine::JsonDetail::KindName(*document) + ", not an object";
        return std::nullopt;
    }
    // A part that is present but malformed fails the whole read, so no caller gets half a record.
    // For example, "sync":5 gives nullopt even when "nonSync" is fine.
    if (const Json* sync = Engine::JsonDetail::FindKey(*document, SyncMember, true)) {
        std::optional<RawJsonMap> map = MapFromValue(*sync, SyncMember, error);
        if (!map) return std::nullopt;
        record.SyncData = std::move(*map);
    }
    if (const Json* nonSync = Engine::JsonDetail::FindKey(*document, NonSyncMember, true)) {
        std::optional<RawJsonMap> map = MapFromValue(*nonSync, NonSyncMember, error);
        if (!map) return std::nullopt;
        record.NonSyncData = std::move(*map);
    }
    return record;
}

}  // namespace Orvyn::Persistence
