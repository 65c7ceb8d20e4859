#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/phone/phone_services.h"

namespace Platform {

// Settings of the desktop stand-in; the app and the platform settings fill them.
struct DesktopPhoneOptions {
    // The application's version, from the constant the app sets.
    std::string versionText = "1.0.0";
    int buildVersion = 1;
    // Empty: from the environment's locale (LC_ALL, LC_MESSAGES, LANG).
    std::string systemLanguage;
    // Links are handed to the desktop's opener only when this is on and a desktop exists.
    bool openLinksOnDesktop = false;
    // What hands a link to the desktop; empty: "xdg-open" with the link as its one argument.
    std::function<bool(const std::string& url)> opener;
};

// What a phone would leave on its screen: its toast, or the app a link is handed to.
struct PhoneNotice {
    enum class Kind { Toast, Link };
    Kind kind = Kind::Toast;
    // The toast's text, or the link as it may be logged (LinkPolicy::ForLog).
    std::string text;
    ToastLength length = ToastLength::Short;
};

// The phone's small services on a desktop (or headless). Toasts and opened links are
// logged, kept for tests and handed to the notice sink, through which the game shows them
// (a log line is all a player of a release build would otherwise get, and not even that); the clipboard is the
// desktop's while SDL video runs, else a store in this process; the device id is the install id (InstallId) kept in the
// data folder; the screen is Engine::Screen.
class DesktopPhoneServices final : public PhoneServices {
public:
    static constexpr const char* kInstallIdFile = "install_id";

    struct Toast {
        std::string text;
        ToastLength length;
    };

    using NoticeSink = std::function<void(const PhoneNotice&)>;

    explicit DesktopPhoneServices(DesktopPhoneOptions options = {});

    // Called on the main thread for every toast and every accepted link; empty: none.
    void SetNoticeSink(NoticeSink sink);

    void SetOptions(DesktopPhoneOptions options);
    void SetSystemLanguage(std::string language);
    void SetVersion(std::string versionText, int buildVersion);

    std::vector<Toast> Toasts() const;
    // Every link OpenUrl accepted, in order, whether or not a desktop opened it.
    std::vector<std::string> OpenedLinks() const;
    // True when DISPLAY or WAYLAND_DISPLAY names a display.
    static bool DesktopAvailable();

    void ShowToast(std::string_view text, ToastLength length = ToastLength::Short) override;
    void SetClipboardText(std::string_view text) override;
    std::string ClipboardText() const override;
    bool OpenUrl(std::string_view url) override;
    void Quit() override;
    std::string DeviceUniqueId() override;
    std::string SystemLanguage() const override;
    std::string VersionText() const override;
    int BuildVersion() const override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Engine::Rect SafeArea() const override;
    int SleepTimeout() const override;
    void SetSleepTimeout(int timeout) override;

private:
    void Notify(PhoneNotice notice) const;

    mutable std::mutex mutex_;
    DesktopPhoneOptions options_;
    std::vector<Toast> toasts_;
    std::vector<std::string> openedLinks_;
    NoticeSink noticeSink_;
    std::string clipboard_;
    int sleepTimeout_ = kSleepTimeoutSystemSetting;
};

// Starts "xdg-open <url>" without a shell and reaps it in the background; false when it
// could not be started.
bool OpenWithDesktopOpener(const std::string& url);

}  // namespace Platform
