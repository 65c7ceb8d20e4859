#pragma once

#include <string>
#include <string_view>

#include "engine/math/rect.h"

namespace Platform {

enum class ToastLength { Short, Long };

// Screen sleep time-outs besides a number of seconds.
inline constexpr int kSleepTimeoutNeverSleep = -1;
inline constexpr int kSleepTimeoutSystemSetting = -2;

// The phone's small services. Main thread only.
class PhoneServices {
public:
    virtual ~PhoneServices() = default;

    virtual void ShowToast(std::string_view text, ToastLength length = ToastLength::Short) = 0;

    virtual void SetClipboardText(std::string_view text) = 0;
    virtual std::string ClipboardText() const = 0;

    // Opens a web page, the store or a mail. Only http, https, "market:" and "mailto:"
    // links are opened; false (and a log line) for anything else.
    virtual bool OpenUrl(std::string_view url) = 0;

    // Asks the application to end after the current frame.
    virtual void Quit() = 0;

    // A random identifier of this installation (never a hardware id), the same on every call.
    virtual std::string DeviceUniqueId() = 0;
    // The system language as an English name ("English", "French"); "Unknown" when the
    // language is not one the platform names.
    virtual std::string SystemLanguage() const = 0;

    virtual std::string VersionText() const = 0;
    virtual int BuildVersion() const = 0;

    // In pixels; the safe area is the part of the screen no notch or bar covers, with its
    // origin at the lower-left corner.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual Engine::Rect SafeArea() const = 0;

    // Seconds, kSleepTimeoutNeverSleep or kSleepTimeoutSystemSetting.
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
};

}  // namespace Platform
