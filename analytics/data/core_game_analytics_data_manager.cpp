#include "analytics/data/core_game_analytics_data_manager.h"

#include "analytics/data/analytics_record_journal.h"
#include "analytics/data/core_game_analytics_data_migrator.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/io/files.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_field_reader.h"
#include "foundation/time/custome_timer.h"
#include "persistence/storage/game_data_storage.h"

namespace Orvyn::Analytics {

namespace {

// No analytics record the game writes comes near this; a larger file is damage, and reading
// it would cost every start the time to parse it and every save the time to write it back.
constexpr std::size_t kMaxRecordBytes = 8u * 1024u * 1024u;

void LogDeserializeFailure(std::string_view reason) {
    Engine::Log::Error(Engine::Culture::Format("Failed to deserialize CoreGameAnalyticsData: {0}", reason));
}

// Why a text that is there holds no record; nullopt when it holds one, which is then parsed
// into `document` (left empty when there is no text), so that a start parses the record once.
std::optional<std::string> DamageOf(const std::optional<std::string>& text, const std::filesystem::path& file,
                                    std::optional<Engine::JsonDetail::Json>& document) {
    if (!text) return Engine::Files::Exists(file) ? std::optional<std::string>("it cannot be read") : std::nullopt;
    if (text->size() > kMaxRecordBytes)
        return "it is " + std::to_string(text->size()) + " bytes, more than any record the game writes";
    if (Engine::JsonDetail::IsBlank(*text)) return std::string("it is empty");
    std::string parseError;
    document = Engine::JsonDetail::TryParse(*text, false, parseError);
    if (!document) return "it is not valid JSON (" + parseError + ")";
    if (!document->is_object())
        return "it is " + std::string(Engine::JsonDetail::KindName(*document)) + ", not a record";
    return std::nullopt;
}

// Field by field: a value that does not read takes its default and the others stay.
CoreGameAnalyticsData ReadRecord(const Engine::JsonDetail::Json& document) {
    CoreGameAnalyticsData data;
    for (const Engine::FieldReadFailure& failed : Engine::ReadFieldByField(document, data))
        LogDeserializeFailure("'" + failed.field + "' does not read (" + failed.reason + "); it takes its default");
    return data;
}

}  // namespace

CoreGameAnalyticsData CoreGameAnalyticsDataManager::LoadData(std::int32_t currentGems) {
    using Persistence::GameDataStorage;
    const std::optional<std::string> text = GameDataStorage::LoadData(DataFolderName, DataId);
    const std::filesystem::path file = GameDataStorage::GetFilePath(DataFolderName, DataId);
    std::optional<Engine::JsonDetail::Json> document;
    if (const std::optional<std::string> damage = DamageOf(text, file, document)) {
        // Kept as every other record that does not read is kept, before a fresh one replaces it.
        const std::optional<std::filesystem::path> movedTo =
            GameDataStorage::SetAsideDamagedFile(DataFolderName, DataId);
        Engine::Log::Error(std::string("[CoreGameAnalyticsDataManager] The save file ") + DataFolderName + "/" +
                           DataId + ".json could not be read: " + *damage +
                           (movedTo ? "; kept as " + movedTo->filename().string() : std::string()) +
                           ". The analytics record starts again.");
    } else if (document) {
        const std::size_t pieces = AnalyticsRecordJournal::Replay(*document);
        CoreGameAnalyticsData stored = ReadRecord(*document);
        stored.EnsureData();
        // Values that did not read were given their defaults: the file as it was is kept.
        std::string error;
        const auto after = Engine::JsonDetail::TryParse(SerializeData(stored), false, error);
        if (after)
            if (const std::optional<std::string> lostAt = Engine::JsonDetail::FirstLostValue(*document, *after)) {
                const auto copy = Engine::Files::CopyAside(file, GameDataStorage::CorruptSuffix);
                Engine::Log::Error(
                    std::string("[CoreGameAnalyticsDataManager] The save file ") + DataFolderName + "/" + DataId +
                    ".json held values that did not fit (first at '" + *lostAt + "'); they take their defaults" +
                    (copy ? ", the original is kept as " + copy->filename().string() : std::string()) + ".");
                SaveData(stored);
            }
        // Folded at the start, so the pieces of a session start again from the record.
        if (pieces > 0) AnalyticsRecordJournal::Fold(stored);
        return stored;
    }
    AnalyticsRecordJournal::Discard();
    CoreGameAnalyticsData imported;
    if (CoreGameAnalyticsDataMigrator::TryMigrateLegacyData(currentGems, imported)) {
        // The legacy entries go only once the record that replaces them is on disk; a parked
        // or failed save imports them again at the next start.
        if (SaveData(imported) && GameDataStorage::Flush()) CoreGameAnalyticsDataMigrator::DeleteLegacyData();
        return imported;
    }
    CoreGameAnalyticsData fresh =
        CoreGameAnalyticsData::CreateDefault(currentGems, Foundation::CustomeTimer::GetCurrentTime());
    SaveData(fresh);
    return fresh;
}

bool CoreGameAnalyticsDataManager::SaveData(CoreGameAnalyticsData& data) {
    data.EnsureData();
    return Persistence::GameDataStorage::SaveData(DataFolderName, DataId, SerializeData(data));
}

std::optional<CoreGameAnalyticsData> CoreGameAnalyticsDataManager::DeserializeData(
    const std::optional<std::string>& text) {
    if (!text || Engine::JsonDetail::IsBlank(*text)) return std::nullopt;
    std::string parseError;
    const std::optional<Engine::JsonDetail::Json> document = Engine::JsonDetail::TryParse(*text, false, parseError);
    if (!document) {
        LogDeserializeFailure(parseError);
        return std::nullopt;
    }
    if (document->is_null()) return std::nullopt;
    if (!document->is_object()) {
        LogDeserializeFailure(std::string("the record is ") + Engine::JsonDetail::KindName(*document) +
                              ", not an object");
        return std::nullopt;
    }
    return ReadRecord(*document);
}

std::string CoreGameAnalyticsDataManager::SerializeData(const CoreGameAnalyticsData& data) {
    return Engine::FullJson::ToJson(data);
}

}  // namespace Orvyn::Analytics
