/*
 * Posts form data to a loopback backend and checks both ends of the exchange: the JSON reply and
 * the records the backend kept. The fixture base starts the backend before a test, and Sync sends
 * one payload and waits for its response.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http/http_test_support.h"
#include "platform/http/local_backend.h"
#include "platform/http/loopback_backend_fixture.h"
#include "platform/http/network_http_client.h"

namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;

class LocalBackendTrackTest : public PlatformTest::LoopbackBackendTest {
protected:
    Platform::NetworkHttpClient client;

    void TearDown() override {
        // The client goes first, while the backend it talks to is still running; the base class
        // then stops the backend.
        client.Shutdown();
        LoopbackBackendTest::TearDown();
    }
    HttpResponse Sync(const std::string& data) {
        auto operation = client.Send(HttpRequest::PostForm(backend.TrackUrl(), {{"data", data}}, 5));
        EXPECT_TRUE(PlatformTest::Await(operation));
        return operation->Response();
    }
};

TEST_F(LocalBackendTrackTest, TakesTheBatchAndConfirmsItsRecords) {
    const HttpResponse reply =
        Sync(R"({"a":"sync","c":"tracker","d":{"gid":"1","cli":"2","rid":"u","td":"shared:a:1^^shared:b:2"}})");
    ASSERT_EQ(reply.status, 200);
    const auto json = nlohmann::json::parse(reply.body);
    EXPECT_EQ(json["s"], true);
    EXPECT_EQ(json["a"], "sync");
    EXPECT_EQ(json["c"], "tracker");
    // The td string holds two records joined by "^^", so the count is 2 and the separator appears
    // in neither stored record.
    EXPECT_EQ(json["d"]["sc"], 2);
    EXPECT_EQ(backend.TrackedRecords(), (std::vector<std::string>{"shared:a:1", "shared:b:2"}));
}

TEST_F(LocalBackendTrackTest, RefusesWhatIsNoSyncPayload) {
    for (const char* data : {"not json", R"({"a":"sync","c":"leaderboard","d":{"td":"x"}})", R"({"a":"sync","c":"tracker"})"}) {
        SCOPED_TRACE(data);
        const HttpResponse reply = Sync(data);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(nlohmann::json::parse(reply.body)["s"], false);
    }
    EXPECT_TRUE(backend.TrackedRecords().empty());
}

}  // namespace
