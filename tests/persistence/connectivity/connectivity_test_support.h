#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets/button.h"
#include "foundation/time/custome_timer.h"
#include "persistence/connectivity/i_network_error_popup.h"
#include "foundation/sdk/i_tessara_sdk_analytics_handler.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/connectivity/network_error_retry_lock.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

namespace ConnectivityTest {

using Orvyn::Persistence::InternetChecker;
using Orvyn::Persistence::NetworkErrorRetry;

inline const Engine::DateTime kServerNow(2026, 12, 20, 5, 10, 0, Engine::DateTimeKind::Utc);
inline constexpr const char* kServerDate = "Sun, 20 Dec 2026 05:10:00 GMT";
inline constexpr const char* kEndpoint = "https://connectivity.example.test/check";

// Stands in for the popup view: counts its showings and carries the real retry button lock
// on a real button.
class ScriptedNetworkErrorPopup : public Engine::Behaviour, public Orvyn::Persistence::INetworkErrorPopup {
public:
    Orvyn::Persistence::NetworkErrorRetryLock lock;
    Engine::Button* button = nullptr;
    int shows = 0;
    int hides = 0;
    int clickSounds = 0;
    bool active = false;

    void Wire(Engine::Button* retryButton) {
        button = retryButton;
        lock.Bind(this, retryButton);
        lock.playClickSound = [this] { ++clickSounds; };
        button->onClick.AddListener(this, [this] { lock.OnRetryButtonClicked(); });
    }
    // A tap: the button ignores it while it is not interactable.
    void TapRetry() {
        button->Press();
    }

    bool IsPopupActive() const override { return active; }
    void ShowView(NetworkErrorRetry retry) override {
        ++shows;
        active = true;
        lock.OnShown(std::move(retry));
    }
    void HideView() override {
        ++hides;
        active = false;
    }
};

class ScriptedSdkAnalytics : public Engine::Behaviour, public Orvyn::Foundation::ITessaraSdkAnalyticsHandler {
public:
    std::vector<bool> openings;
    void OnPopupOpenInCoreGame(bool isItAutoPopup) override { openings.push_back(isItAutoPopup); }
};

inline Platform::HttpResponse DatedReply(std::string date = kServerDate, std::optional<std::string> age = std::nullopt) {
    Platform::HttpHeaders headers{{"Date", std::move(date)}};
    if (age) headers.Add("Age", *age);
    return Platform::HttpResponse::Ok({}, headers);
}

inline Platform::HttpResponse Offline() { return Platform::HttpResponse::ConnectionFailure("connection refused"); }

// A main scene with the checker, its popup and the SDK analytics handler, on a scripted
// HTTP client and a fake clock at the server's time.
class CheckerTest : public EngineTest {
protected:
    Engine::ScopedClock clock{kServerNow};
    std::shared_ptr<Platform::ScriptedHttpClient> http = std::make_shared<Platform::ScriptedHttpClient>();
    InternetChecker* checker = nullptr;
    ScriptedNetworkErrorPopup* popup = nullptr;
    ScriptedSdkAnalytics* sdk = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::Foundation::CustomeTimer::Reset();
        Platform::Services::SetHttp(http);
        checker = Engine::GameObject::Create("Internet Checker")->AddComponent<InternetChecker>();
        checker->_URL = kEndpoint;
        checker->_timeOutInSeconds = 5;
        Engine::GameObject* popupObject = Engine::GameObject::Create("Network Error Popup");
        Engine::Button* button = popupObject->AddComponent<Engine::Button>();
        popup = popupObject->AddComponent<ScriptedNetworkErrorPopup>();
        popup->Wire(button);
        sdk = Engine::GameObject::Create("Sdk Analytics")->AddComponent<ScriptedSdkAnalytics>();
        checker->_networkErrorPopup = popup;
        checker->_sdkAnalyticsHandler = sdk;
    }
    void TearDown() override {
        EngineTest::TearDown();
        Platform::Services::Reset();
        Orvyn::Foundation::CustomeTimer::Reset();
    }

    // Frames of a hundredth of a second until the checker is idle again (replies of the
    // scripted client arrive in the frame after the request).
    void Settle(int maxFrames = 20) {
        for (int i = 0; i < maxFrames; ++i) {
            Engine::Step(0.01);
            if (!checker->IsChecking()) return;
        }
        ADD_FAILURE() << "the check is still running";
    }
    size_t Requests() const { return http->Requests().size(); }
};

}  // namespace ConnectivityTest
