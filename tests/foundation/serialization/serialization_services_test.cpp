/*
 * Puts values through two JSON services: the full one, reached as a shared instance, keeps
 * scalars, records and maps, while the engine one writes records only and leaves their maps out.
 * The tests compare the written text and read it back, or feed text that does not fit the type and
 * expect an empty optional.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "foundation/serialization/engine_json_serialization_service.h"
#include "foundation/serialization/json_serialization_service.h"

using Orvyn::Foundation::JsonSerializationService;
using Orvyn::KestrunFramework::EngineJsonSerializationService;

namespace {

struct OfferState {
    int shownCount = 0;
    std::string offerId;
    // The field that tells the two services apart: the full one keeps it, the engine one drops it.
    std::map<std::string, int> claimsByDay;
};
MZ_JSON_RECORD(OfferState, shownCount, offerId, claimsByDay)

const JsonSerializationService& Full() { return JsonSerializationService::Service(); }

}  // namespace

TEST(JsonSerializationServiceTest, ScalarsAreTheirPlainJsonValuesAndReadBack) {
    EXPECT_EQ(Full().Serialize(5), "5");
    EXPECT_EQ(Full().Serialize(true), "true");
    EXPECT_EQ(Full().Serialize(std::string("hi")), "\"hi\"");
    EXPECT_EQ(Full().Deserialize<int>("5"), 5);
    EXPECT_EQ(Full().Deserialize<bool>("true"), true);

    const Engine::TimeSpan span(1, 2, 3, 4);
    const std::string text = Full().Serialize(span);
    EXPECT_EQ(Full().Deserialize<Engine::TimeSpan>(text), span);
}

TEST(JsonSerializationServiceTest, RecordKeepsItsDictionaryAndFieldOrder) {
    OfferState state{3, "Deal_7", {{"2024-03-01", 1}, {"2024-03-02", 2}}};
    const std::string text = Full().Serialize(state);
    // The whole text is compared, so renaming or reordering the record's fields breaks this.
    EXPECT_EQ(text, R"({"shownCount":3,"offerId":"Deal_7","claimsByDay":{"2024-03-01":1,"2024-03-02":2}})");
    std::optional<OfferState> back = Full().Deserialize<OfferState>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->claimsByDay, state.claimsByDay);
    EXPECT_EQ(back->offerId, "Deal_7");
}

TEST(JsonSerializationServiceTest, UnreadableTextGivesNothing) {
    Engine::LogCapture log;
    EXPECT_FALSE(Full().Deserialize<OfferState>("{ not json"));
    // Valid JSON of the wrong kind fails like broken text; a quoted string is not turned into a
    // number.
    EXPECT_FALSE(Full().Deserialize<int>("\"five\""));
    // Empty text is not an empty list: the optional itself holds nothing.
    EXPECT_FALSE(Full().Deserialize<std::vector<int>>(""));
    EXPECT_EQ(&JsonSerializationService::Service(), &Full());
}

TEST(EngineJsonSerializationServiceTest, RecordsRoundTripWithoutTheirMaps) {
    EngineJsonSerializationService service;
    OfferState state{2, "Deal_1", {{"2024-03-01", 1}}};
    const std::string text = service.Serialize(state);
    EXPECT_EQ(text, R"({"shownCount":2,"offerId":"Deal_1"})");  // the engine utility has no maps
    std::optional<OfferState> back = service.Deserialize<OfferState>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->shownCount, 2);
    // The map was not written, so it comes back at its default and the loss raises no failure.
    EXPECT_TRUE(back->claimsByDay.empty());
}

TEST(EngineJsonSerializationServiceTest, ValuesThatAreNotRecordsDoNotReadBack) {
    EngineJsonSerializationService service;
    // A bare bool has no fields to write, so its value is lost in the text.
    EXPECT_EQ(service.Serialize(true), "{}");
    Engine::LogCapture log;
    EXPECT_FALSE(service.Deserialize<bool>("{}"));
    EXPECT_FALSE(service.Deserialize<OfferState>("[1,2]"));
}
