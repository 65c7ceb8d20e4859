/*
 * Runs a component that asks a web service for the time, with a scripted HTTP client giving the
 * replies. Replies are queued before the frames that consume them, and Make sets the address and
 * timeout before the first Step, when the request goes out. The tests then inspect the recorded
 * requests and read the parsed time back from the validator. The last test gives reply texts
 * straight to the static parser.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "foundation/time/time_validator.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "time_fixture.h"

using Engine::DateTime;
using Orvyn::Foundation::TimeValidator;
using Platform::HttpMethod;
using Platform::HttpResponse;

namespace {

struct TimeValidatorTest : GameClockTest {
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();

    void SetUp() override {
        GameClockTest::SetUp();
        Platform::Services::SetHttp(http);
        Anchor(DateTime(2024, 3, 10, 8, 0, 0));
    }
    void TearDown() override {
        GameClockTest::TearDown();
        // Comes last, so the scripted client stays installed while the engine is torn down.
        Platform::Services::Reset();
    }

    TimeValidator* Make() {
        auto* validator = Engine::GameObject::Create("TimeValidator")->AddComponent<TimeValidator>();
        validator->_URL = "https://time.example/now";
        validator->_timeOutInSeconds = 4;
        return validator;
    }
};

}  // namespace

TEST_F(TimeValidatorTest, ReadsTheServiceAtStartAndAfterAPause) {
    http->Enqueue(HttpResponse::Ok(R"({"unixtime": 1710057600, "zone": "UTC"})"));
    TimeValidator* validator = Make();
    Engine::Step(0.1);  // Start
    Engine::Step(0.1);  // the reply
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(http->Requests()[0].method, HttpMethod::Get);
    EXPECT_EQ(http->Requests()[0].timeoutSeconds, 4);
    EXPECT_EQ(validator->LastServerUnixTime(), 1710057600);
    // Step does not move the fake clock, so game time still stands at the anchor, the same instant
    // as the 1710057600 in the reply.
    EXPECT_EQ(validator->LastClockUnixTime(), DateTime(2024, 3, 10, 8, 0, 0).ToUnixTimeSeconds());

    // Focus alone asks nothing; focus after a pause asks again.
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(http->Requests().size(), 1u);
    http->Enqueue(HttpResponse::Ok("[1, 2]"));  // not an object: ignored
    Engine::SendApplicationPause(true);
    Engine::SendApplicationFocus(true);
    Engine::Step(0.1);
    EXPECT_EQ(http->Requests().size(), 2u);
    // A reply that cannot be read leaves the earlier server time in place.
    EXPECT_EQ(validator->LastServerUnixTime(), 1710057600);
}

TEST_F(TimeValidatorTest, AFailedGetIsFollowedByOneHeadAndItsOwnBodyIsRead) {
    // The failed reply carries a readable time and the HEAD reply has no body, so 42 can only come
    // from the GET.
    http->Enqueue(HttpResponse::Status(503, R"({"unixtime": 42})"));
    http->Enqueue(HttpResponse::Ok());
    TimeValidator* validator = Make();
    // More frames than two requests need, to show that no third one follows.
    for (int i = 0; i < 4; ++i) Engine::Step(0.1);
    ASSERT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(http->Requests()[1].method, HttpMethod::Head);
    EXPECT_EQ(validator->LastServerUnixTime(), 42);
}

TEST(TimeValidatorReply, OnlyAnIntegerUnixTimeCounts) {
    EXPECT_EQ(TimeValidator::ReadUnixTime(R"({"unixtime": 5})"), 5);
    EXPECT_EQ(TimeValidator::ReadUnixTime(R"({"unixtime": "5"})"), std::nullopt);
    EXPECT_EQ(TimeValidator::ReadUnixTime(R"({"unixtime": 5.5})"), std::nullopt);
    // The largest unsigned 64-bit value does not fit a signed one; it must be refused, not wrapped
    // to -1.
    EXPECT_EQ(TimeValidator::ReadUnixTime(R"({"unixtime": 18446744073709551615})"), std::nullopt);
    EXPECT_EQ(TimeValidator::ReadUnixTime("<html>"), std::nullopt);
    EXPECT_EQ(TimeValidator::ReadUnixTime(""), std::nullopt);
}
