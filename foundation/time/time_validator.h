#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Foundation {

// Asks a time service for its Unix time when it starts and again each time the application
// regains focus after a pause, and sets it beside the game clock's own Unix time. Nothing acts
// on a difference yet: the two readings are only kept (LastServerUnixTime, LastClockUnixTime)
// and timeOffsetInSeconds is a setting for when something does. A reply that is not a JSON
// object with an integer "unixtime" is ignored.
class TimeValidator : public KestrunFramework::CustomBehaviour {
public:
    // Editor settings.
    std::string _URL;
    int _timeOutInSeconds = 5;
    int timeOffsetInSeconds = 0;

    void Init();

    void Start() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    const std::optional<std::int64_t>& LastServerUnixTime() const { return lastServerUnixTime_; }
    const std::optional<std::int64_t>& LastClockUnixTime() const { return lastClockUnixTime_; }

    // The service's "unixtime" in a reply body, when there is one.
    static std::optional<std::int64_t> ReadUnixTime(std::string_view body);

    static constexpr std::string_view NoHttpWarning = "[TimeValidator] No HTTP client; time not validated";

private:
    void Request();
    void OnReply(const std::string& body);

    bool initialised_ = false;
    bool paused_ = false;
    std::optional<std::int64_t> lastServerUnixTime_;
    std::optional<std::int64_t> lastClockUnixTime_;
};

}  // namespace Orvyn::Foundation
