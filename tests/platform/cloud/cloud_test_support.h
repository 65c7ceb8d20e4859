/*
 * Gives the cloud tests a clean fixture and turns the cloud's callback calls into values a test
 * can check. Await makes a call, steps the engine until one of the two callbacks has run, and
 * returns an Answer with the result or the error. SignIn and Write build the common requests on
 * top of it. Write acts on the session that an earlier SignIn opened on the same service.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/time/clock.h"
#include "platform/accounts/auth_code_exchange.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "platform/services.h"

// A fresh engine, data folder and clock for each test, and no codes left from others.
class CloudTest : public ::testing::Test {
protected:
    // Members are built before SetUp and destroyed after TearDown, so both resets run with the
    // temporary folder and the fixed clock in place.
    std::unique_ptr<Engine::ScopedTempDataPath> data = std::make_unique<Engine::ScopedTempDataPath>();
    Engine::ScopedClock clock{Engine::DateTime(2024, 5, 1, 9, 0, 0, Engine::DateTimeKind::Utc)};

    void SetUp() override {
        Engine::ResetEngine();
        Platform::AuthCodeExchange::Clear();
        Platform::Services::Reset();
    }
    void TearDown() override {
        Platform::Services::Reset();
        Engine::ResetEngine();
    }
};

// What a call answered; `frames` is how many frames it took.
template <class Result>
struct Answer {
    std::optional<Result> result;
    std::optional<Platform::CloudError> error;
    int frames = 0;
    bool answered = false;

    bool Ok() const { return result.has_value(); }
    // Without an error, after a success or when no answer came, this reads as ServiceUnavailable.
    // Check `error` or Ok() as well where that difference matters.
    Platform::CloudErrorKind Kind() const { return error ? error->kind : Platform::CloudErrorKind::ServiceUnavailable; }
};

// Makes the call and runs frames until it answers (at most maxFrames, of 1/60 s each).
template <class Result, class Call>
Answer<Result> Await(Call&& call, int maxFrames = 10) {
    // Shared with both callbacks, so an answer that comes after the wait was given up still writes
    // to live memory.
    auto answer = std::make_shared<Answer<Result>>();
    call(
        [answer](const Result& r) {
            answer->result = r;
            answer->answered = true;
        },
        [answer](const Platform::CloudError& e) {
            answer->error = e;
            answer->answered = true;
        });
    // An answer has to come in a later frame, so the lowest possible count in `frames` is 1.
    EXPECT_FALSE(answer->answered) << "answered inside the call";
    while (!answer->answered && answer->frames < maxFrames) {
        Engine::StepFrames(1);
        ++answer->frames;
    }
    EXPECT_TRUE(answer->answered) << "no answer within " << maxFrames << " frames";
    return *answer;
}

// Asks for the combined player information, which the tests read from infoResultPayload.
inline Platform::LoginWithCustomIdRequest CustomLogin(std::string customId, bool create = true) {
    Platform::LoginWithCustomIdRequest request;
    request.titleId = "MZ01";
    request.customId = std::move(customId);
    request.createAccount = create;
    request.infoRequestParameters = Platform::PlayerCombinedInfoRequest::Everything();
    return request;
}

inline Answer<Platform::LoginResult> SignIn(Platform::CloudService& cloud, const std::string& customId,
                                            bool create = true, int maxFrames = 10) {
    return Await<Platform::LoginResult>(
        [&](auto ok, auto fail) { cloud.LoginWithCustomId(CustomLogin(customId, create), ok, fail); }, maxFrames);
}

inline Answer<Platform::UpdateUserDataResult> Write(Platform::CloudService& cloud,
                                                    Engine::OrderedMap<std::string, std::string> data,
                                                    std::vector<std::string> remove = {}) {
    Platform::UpdateUserDataRequest request;
    request.data = std::move(data);
    request.keysToRemove = std::move(remove);
    return Await<Platform::UpdateUserDataResult>(
        [&](auto ok, auto fail) { cloud.UpdateUserData(request, ok, fail); });
}
