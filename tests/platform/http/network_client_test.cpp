/*
 * Checks the network client, the local backend and the connectivity check together over real
 * loopback connections. The main fixture pins the clock, fills a temporary assets folder and
 * starts a backend on it; tests then alter the backend's behaviour and watch what the client
 * reports. Responses are handed over by the engine's frame loop, so a test must step frames,
 * directly or through Await and StepUntil, before it sees one. The second fixture has no backend,
 * for tests that bring a scripted client, a server of their own or an address that cannot be
 * requested.
 */
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/time/clock.h"
#include "platform/http/http_test_support.h"
#include "platform/http/local_backend.h"
#include "platform/http/network_http_client.h"
#include "platform/http/scripted_http_client.h"
#include "platform/http/server_time.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using Engine::DateTime;
using Engine::DateTimeKind;
using Platform::ConnectivityResult;
using Platform::HttpOutcome;
using Platform::HttpRequest;
using Platform::HttpResponse;
using Platform::LocalBackend;
using PlatformTest::Await;
using PlatformTest::StepUntil;

namespace {

// The same instant as the "Sun, 20 Dec 2026 05:10:00 GMT" expected in the Date headers.
const DateTime kServerNow(2026, 12, 20, 5, 10, 0, DateTimeKind::Utc);

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

class LocalBackendTest : public EngineTest {
protected:
    Engine::ScopedTempDataPath temp;
    Engine::ScopedClock clock{kServerNow};
    // Initialised from temp, so it has to stay declared after it.
    fs::path assets = temp.Path() / "assets";
    std::unique_ptr<LocalBackend> backend;
    Platform::NetworkHttpClient client;

    void SetUp() override {
        EngineTest::SetUp();
        WriteFile(assets / "data" / "catalogue.json", R"({"items":[1,2]})");
        // Lies one level above the served folder, as the target that the path tests must not be
        // able to reach.
        WriteFile(temp.Path() / "secret.txt", "outside");
        backend = std::make_unique<LocalBackend>(assets);
        ASSERT_TRUE(backend->Start());
    }
    void TearDown() override {
        // The client ends its requests while the server still exists; the backend then goes before
        // the temporary folder it serves, which is a member and outlives this method.
        client.Shutdown();
        backend.reset();
        EngineTest::TearDown();
    }

    // Steps frames until the callback has filled the result. If it never comes, the expectation
    // fails and a default result is returned, so callers need no check for an empty optional.
    ConnectivityResult Check(int timeoutSeconds = 2) {
        std::optional<ConnectivityResult> result;
        Platform::CheckConnectivity(client, backend->ConnectivityUrl(), timeoutSeconds,
                                    [&](const ConnectivityResult& r) { result = r; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result.value_or(ConnectivityResult{});
    }

    // Takes a pointer to the field to change. The current behaviour is read, altered in that one
    // field and written back, so settings made earlier in a test survive.
    template <class Field, class Value>
    void Misbehave(Field Platform::LocalBackendBehaviour::*field, Value value) {
        auto behaviour = backend->Behaviour();
        behaviour.*field = value;
        backend->SetBehaviour(behaviour);
    }

    HttpResponse Run(HttpRequest request) {
        auto operation = client.Send(std::move(request));
        EXPECT_TRUE(Await(operation));
        return operation->Response();
    }
};

TEST_F(LocalBackendTest, HeadCarriesTheDeviceClockAsDateAndAgeWhenSet) {
    HttpResponse head = Run(HttpRequest::Head(backend->ConnectivityUrl(), 2));
    EXPECT_EQ(head.outcome, HttpOutcome::Success);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.headers.Get("date"), "Sun, 20 Dec 2026 05:10:00 GMT");
    EXPECT_FALSE(head.headers.Has("Age"));
    EXPECT_TRUE(head.body.empty());

    ConnectivityResult plain = Check();
    EXPECT_TRUE(plain.available) << plain.error;
    EXPECT_EQ(plain.serverTime, kServerNow);

    Misbehave(&Platform::LocalBackendBehaviour::ageSeconds, 30);
    clock->Advance(Engine::TimeSpan::FromSeconds(60));
    ConnectivityResult aged = Check();
    EXPECT_TRUE(aged.available);
    // The clock moved on by 60 seconds and the Age header adds 30, so the check reports 05:11:30.
    EXPECT_EQ(aged.serverTime, kServerNow.AddSeconds(90));
}

TEST_F(LocalBackendTest, ResultsArriveThroughTheFrameLoopOnly) {
    bool called = false;
    auto operation = client.Get(backend->TimeUrl(), 2, [&](const HttpResponse&) { called = true; });
    while (client.InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // InFlight has dropped to 0, so the network part is over, yet neither the callback nor IsDone
    // shows it until a frame is stepped.
    EXPECT_FALSE(called);
    EXPECT_FALSE(operation->IsDone());
    Engine::Step(0.01);
    EXPECT_TRUE(called);
    ASSERT_TRUE(operation->IsDone());
    auto body = nlohmann::json::parse(operation->Response().body);
    EXPECT_EQ(body["unixTimeSeconds"], kServerNow.ToUnixTimeSeconds());
    EXPECT_EQ(operation->Response().headers.Get("Date"), "Sun, 20 Dec 2026 05:10:00 GMT");
}

TEST_F(LocalBackendTest, AReplyWithoutDateIsAFailedCheck) {
    Misbehave(&Platform::LocalBackendBehaviour::omitDate, true);
    HttpResponse head = Run(HttpRequest::Head(backend->ConnectivityUrl(), 2));
    // The request itself succeeds; it is the check below that fails, since it has no Date to take
    // a time from.
    EXPECT_EQ(head.outcome, HttpOutcome::Success);
    EXPECT_FALSE(head.headers.Has("Date"));

    ConnectivityResult result = Check();
    EXPECT_FALSE(result.available);
    EXPECT_FALSE(result.serverTime);
    EXPECT_NE(result.error.find("Date"), std::string::npos);
}

TEST_F(LocalBackendTest, AnErrorStatusIsAnHttpErrorAndAFailedCheck) {
    Misbehave(&Platform::LocalBackendBehaviour::errorStatus, 503);
    HttpResponse get = Run(HttpRequest::Get(backend->TimeUrl(), 2));
    EXPECT_EQ(get.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(get.status, 503);
    EXPECT_FALSE(Check().available);
}

TEST_F(LocalBackendTest, ASlowServerTimesOutInWholeSeconds) {
    // The server waits 3 seconds and the client gives up after 1. The upper bound of 2.5 seconds
    // lies below the server's delay, so passing means the timeout ended the request, not a late
    // reply.
    Misbehave(&Platform::LocalBackendBehaviour::delaySeconds, 3);
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = Run(HttpRequest::Head(backend->ConnectivityUrl(), 1));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(response.timedOut);
    EXPECT_EQ(response.status, 0);
    EXPECT_GE(elapsed, std::chrono::milliseconds(900));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
}

TEST_F(LocalBackendTest, AClosedPortRefusesAtOnce) {
    // Taken while the backend still runs, so that the address names the port it really had.
    const std::string url = backend->ConnectivityUrl();
    backend->Stop();
    const auto start = std::chrono::steady_clock::now();
    HttpResponse response = Run(HttpRequest::Head(url, 5));
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
    EXPECT_FALSE(response.timedOut);
    EXPECT_FALSE(response.error.empty());
    // Well below the 5 second timeout, which tells a refused connection from one that was waited
    // out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(LocalBackendTest, ServesCatalogueFilesOnlyFromTheAssetsFolder) {
    HttpResponse file = Run(HttpRequest::Get(backend->CatalogueUrl() + "data/catalogue.json", 2));
    EXPECT_EQ(file.outcome, HttpOutcome::Success);
    EXPECT_EQ(file.body, R"({"items":[1,2]})");
    EXPECT_EQ(file.headers.Get("Content-Type"), "application/json");

    EXPECT_EQ(Run(HttpRequest::Get(backend->CatalogueUrl() + "data/missing.json", 2)).status, 404);

    // A link inside the assets folder that leads out of it. The path "escape/secret.txt" contains
    // no "..", so it can only be refused by looking at where the link goes.
    fs::create_directory_symlink(temp.Path(), assets / "escape");
    Engine::LogCapture log;
    // The second path climbs out only after entering a real folder, and the third hides its dots
    // as %2e, which must be decoded before the path is judged.
    for (const char* path : {"../secret.txt", "data/../../secret.txt", "%2e%2e/secret.txt", "escape/secret.txt"}) {
        HttpResponse refused = Run(HttpRequest::Get(backend->CatalogueUrl() + path, 2));
        EXPECT_EQ(refused.status, 403) << path;
        EXPECT_EQ(refused.body.find("outside"), std::string::npos) << path;
    }
    EXPECT_TRUE(log.Contains("refused the catalogue path", Engine::LogLevel::Warning));
}

TEST_F(LocalBackendTest, AnswersOnlyRequestsForThisMachinesNames) {
    httplib::Client raw("127.0.0.1", backend->Port());
    const std::string port = ":" + std::to_string(backend->Port());
    struct Case {
        std::string host;
        int status;
    };
    const Case cases[] = {
        {"127.0.0.1" + port, 200},          {"localhost" + port, 200},     {"LocalHost.", 200},
        {"127.8.9.10", 200},                {"[::1]" + port, 200},         {"app.localhost" + port, 421},
        {"attacker.example" + port, 421},   {"127.0.0.1.attacker.example", 421},
        {"localhost.attacker.example", 421}, {"128.0.0.1" + port, 421},   {"127.0.0.256", 421},
        {"[::2]" + port, 421},              {"[::1" + port, 421},          {"", 421},
        {"127.0.0.1:80@evil.com", 421},     {"127.0.0.1" + port + "@attacker.example", 421},
        {"localhost" + port + "/x", 421},
    };
    Engine::LogCapture log;
    for (const Case& c : cases) {
        httplib::Result reply = raw.Get(LocalBackend::kTimePath, httplib::Headers{{"Host", c.host}});
        ASSERT_TRUE(reply) << c.host;
        EXPECT_EQ(reply->status, c.status) << c.host;
        // A refusal must also leave the time out of its body, not just change the status.
        EXPECT_EQ(reply->body.find("unixTimeSeconds") != std::string::npos, c.status == 200) << c.host;
    }
    EXPECT_TRUE(log.Contains("refused a request for a host", Engine::LogLevel::Warning));
    // The game's own client names the server as it was started.
    EXPECT_TRUE(Check().available);
}

TEST_F(LocalBackendTest, AnImageDownloadMustBeAPicture) {
    // The length is given because the bytes include zeros, at which a plain literal would be cut:
    // 8 bytes of signature, 4 of chunk length and 4 of "IHDR" make 16.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    WriteFile(assets / "pictures" / "face.png", png);
    HttpResponse picture = Run(HttpRequest::Image(backend->CatalogueUrl() + "pictures/face.png", 2));
    EXPECT_EQ(picture.outcome, HttpOutcome::Success);
    EXPECT_EQ(picture.body, png);

    HttpResponse notPicture = Run(HttpRequest::Image(backend->CatalogueUrl() + "data/catalogue.json", 2));
    // The transfer went well, hence status 200; the outcome reports that the body is JSON and not
    // a picture.
    EXPECT_EQ(notPicture.outcome, HttpOutcome::DataError);
    EXPECT_EQ(notPicture.status, 200);
}

TEST_F(LocalBackendTest, ShutdownAbortsWhatIsInFlightWithoutCallingBack) {
    Misbehave(&Platform::LocalBackendBehaviour::delaySeconds, 5);
    bool called = false;
    client.Head(backend->ConnectivityUrl(), 8, [&](const HttpResponse&) { called = true; });
    // Gives the request time to get under way, so that Shutdown has something to abort.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto start = std::chrono::steady_clock::now();
    client.Shutdown();
    // Shorter than the server's 5 second delay, so Shutdown cannot have waited for the reply.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(client.InFlight(), 0u);
    Engine::StepFrames(3);
    EXPECT_FALSE(called);

    // A request made after Shutdown still completes, with an error, so waiting on it does not
    // hang.
    auto late = client.Head(backend->ConnectivityUrl(), 1);
    ASSERT_TRUE(Await(late));
    EXPECT_EQ(late->Response().outcome, HttpOutcome::ConnectionError);
}

class HttpClientTest : public EngineTest {};

TEST_F(HttpClientTest, AClockCheckRefusesPlainHttpToAnotherMachineWithoutARequest) {
    Platform::ScriptedHttpClient scripted;
    // Any request would be answered with success, so the failed check and the empty request list
    // show that nothing was sent.
    scripted.SetResponder([](const HttpRequest&) { return HttpResponse::Ok(); });
    Engine::LogCapture log;
    std::optional<ConnectivityResult> result;
    Platform::CheckConnectivity(scripted, "http://time.example.test/ping?key=abc", 5,
                                [&](const ConnectivityResult& r) { result = r; });
    // Even a refusal decided without the network arrives with the next frame and not inside the
    // call.
    EXPECT_FALSE(result);
    Engine::Step(0.01);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->available);
    EXPECT_TRUE(scripted.Requests().empty());
    EXPECT_TRUE(log.Contains("trusts only https", Engine::LogLevel::Error));
    // The query of a refused address must stay out of the log, since it may carry a key.
    EXPECT_FALSE(log.Contains("key=abc"));
}

TEST_F(HttpClientTest, AFormPostArrivesEncodedAndInOrder) {
    httplib::Server server;
    std::string seenBody, seenType, seenAgent;
    server.Post("/track/rest", [&](const httplib::Request& req, httplib::Response& res) {
        seenBody = req.body;
        seenType = req.get_header_value("Content-Type");
        seenAgent = req.get_header_value("User-Agent");
        res.set_content(R"({"s":true})", "application/json");
    });
    // Bound before the thread starts, so the port is known here; the loop below then waits until
    // the server is running.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Platform::NetworkHttpClient client;
    auto operation = client.PostForm("http://127.0.0.1:" + std::to_string(port) + "/track/rest",
                                     {{"data", R"({"a":"sync"})"}, {"b", "x y"}}, 2);
    // Not an ASSERT, which would leave the test with the thread still joinable, and destroying
    // such a thread ends the program.
    EXPECT_TRUE(Await(operation));
    server.stop();
    // The handler fills the seen strings on the server's side, so they are read only after the
    // join.
    thread.join();

    EXPECT_EQ(operation->Response().outcome, HttpOutcome::Success);
    EXPECT_EQ(operation->Response().body, R"({"s":true})");
    // Braces, quotes and the colon are percent-encoded, the space in "x y" becomes "+", and the
    // fields keep the order they were given in.
    EXPECT_EQ(seenBody, "data=%7B%22a%22%3A%22sync%22%7D&b=x+y");
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seenAgent, "merge-zelkin");
}

TEST_F(HttpClientTest, ABadAddressCompletesAsAConnectionError) {
    Platform::NetworkHttpClient client;
    Engine::LogCapture log;
    auto operation = client.Get("file:///etc/passwd", 1);
    // A bad address is not reported from Get itself; like any other result it waits for a frame.
    EXPECT_FALSE(operation->IsDone());
    Engine::Step(0.01);
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Response().outcome, HttpOutcome::ConnectionError);
    EXPECT_TRUE(log.Contains("not an absolute http or https address", Engine::LogLevel::Error));
}

}  // namespace
