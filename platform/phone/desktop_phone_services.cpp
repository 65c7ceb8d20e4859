/*
 * Provides the phone services on a desktop through SDL, environment variables and files. Toasts
 * and accepted links are recorded under mutex_, then passed to the notice sink by Notify. The same
 * mutex guards the options, the sink, the clipboard copy and the sleep time-out. It is not
 * recursive, so methods release it before calling Notify or an opener handed in from outside.
 */
#include "platform/phone/desktop_phone_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/data_path.h"
#include "engine/io/files.h"
#include "engine/io/save_writer.h"
#include "engine/loop/engine.h"
#include "engine/ui/screen.h"
#include "platform/cloud/cloud_account_store.h"
#include "platform/phone/install_id.h"
#include "platform/phone/link_policy.h"
#include "platform/phone/system_language.h"

extern char** environ;

namespace Platform {

namespace {

// SDL's clipboard and screen saver belong to its video subsystem, so callers check this before
// using them.
bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool OpenWithDesktopOpener(const std::string& url) {
    std::string program = "xdg-open";
    // The link is a single argument and no shell reads it, so an & or ; in it stays plain text.
    // The list must end with a null pointer.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message is built from that and not from
    // errno.
    if (error != 0) {
        Engine::Log::Warning("Phone: the desktop opener could not be started: " +
                             std::error_code(error, std::generic_category()).message());
        return false;
    }
    // The opener returns at once; reaping it keeps no zombie behind.
    std::thread([pid]() {
        int status = 0;
        // A signal can interrupt waitpid before the child has ended; only that case is tried
        // again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

DesktopPhoneServices::DesktopPhoneServices(DesktopPhoneOptions options) : options_(std::move(options)) {}

void DesktopPhoneServices::SetOptions(DesktopPhoneOptions options) {
    std::lock_guard lock(mutex_);
    options_ = std::move(options);
}

void DesktopPhoneServices::SetNoticeSink(NoticeSink sink) {
    std::lock_guard lock(mutex_);
    noticeSink_ = std::move(sink);
}

void DesktopPhoneServices::Notify(PhoneNotice notice) const {
    NoticeSink sink;
    {
        std::lock_guard lock(mutex_);
        // The copy keeps the sink alive while it runs, even if it calls SetNoticeSink and replaces
        // the member.
        sink = noticeSink_;
    }
    // Outside the lock: the sink may call back into these services.
    if (sink) sink(notice);
}

void DesktopPhoneServices::SetSystemLanguage(std::string language) {
    std::lock_guard lock(mutex_);
    options_.systemLanguage = std::move(language);
}

void DesktopPhoneServices::SetVersion(std::string versionText, int buildVersion) {
    std::lock_guard lock(mutex_);
    options_.versionText = std::move(versionText);
    options_.buildVersion = buildVersion;
}

std::vector<DesktopPhoneServices::Toast> DesktopPhoneServices::Toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

std::vector<std::string> DesktopPhoneServices::OpenedLinks() const {
    std::lock_guard lock(mutex_);
    return openedLinks_;
}

bool DesktopPhoneServices::DesktopAvailable() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as absent.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

void DesktopPhoneServices::ShowToast(std::string_view text, ToastLength length) {
    Engine::Log::Info("Toast: " + std::string(text));
    {
        std::lock_guard lock(mutex_);
        toasts_.push_back({std::string(text), length});
    }
    Notify({PhoneNotice::Kind::Toast, std::string(text), length});
}

void DesktopPhoneServices::SetClipboardText(std::string_view text) {
    std::string copy(text);
    {
        std::lock_guard lock(mutex_);
        // Stored even when SDL takes the text, so ClipboardText has something to fall back on.
        clipboard_ = copy;
    }
    if (VideoRunning() && SDL_SetClipboardText(copy.c_str()) != 0)
        Engine::Log::Warning(std::string("Phone: the desktop clipboard refused the text: ") + SDL_GetError());
}

std::string DesktopPhoneServices::ClipboardText() const {
    if (VideoRunning()) {
        // SDL's buffer must be released with SDL_free, hence the copy. SDL also answers with an
        // empty string on failure, so an empty result falls through to the text kept in this
        // process.
        if (char* text = SDL_GetClipboardText()) {
            std::string result(text);
            SDL_free(text);
            if (!result.empty()) return result;
        }
    }
    std::lock_guard lock(mutex_);
    return clipboard_;
}

bool DesktopPhoneServices::OpenUrl(std::string_view url) {
    std::string shown = LinkPolicy::ForLog(url);
    if (!LinkPolicy::IsAllowed(url)) {
        Engine::Log::Warning("Phone: refused to open a link: " + shown);
        return false;
    }
    std::function<bool(const std::string&)> opener;
    bool allowed = false;
    {
        // The opener is copied so that it can run without the lock. The list keeps the full link,
        // while the log and the notice get the shortened form.
        std::lock_guard lock(mutex_);
        openedLinks_.emplace_back(url);
        opener = options_.opener;
        allowed = options_.openLinksOnDesktop;
    }
    Notify({PhoneNotice::Kind::Link, shown, ToastLength::Long});
    // True means that LinkPolicy accepted the link, not that anything opened it, so a headless run
    // returns true as well.
    if (!allowed || !DesktopAvailable()) {
        Engine::Log::Info("Phone: link (not opened here): " + shown);
        return true;
    }
    Engine::Log::Info("Phone: opening link: " + shown);
    std::string text(url);
    if (opener)
        opener(text);
    else
        OpenWithDesktopOpener(text);
    return true;
}

void DesktopPhoneServices::Quit() {
    Engine::Log::Info("Phone: quit requested");
    Engine::Quit();
}

// Tries the saved text as it is, then its normalised form, then a new id. The lock is held
// throughout, so two callers of this object cannot both find no file and make different ids.
std::string DesktopPhoneServices::DeviceUniqueId() {
    std::lock_guard lock(mutex_);
    std::filesystem::path file = Engine::DataPath::Persistent() / kInstallIdFile;
    if (std::optional<std::string> saved = Engine::SaveWriter::ReadText(file)) {
        if (InstallId::IsWellFormed(*saved)) return *saved;
        // For example, 32 digits and a line end are 33 characters and fail the check above;
        // normalising brings them back to 32.
        std::string id = InstallId::Normalised(*saved);
        if (InstallId::IsWellFormed(id)) {
            Engine::Log::Info("Phone: the saved install id was written back in its plain form");
            Engine::SaveWriter::Write(file, id);
            return id;
        }
        Engine::Log::Warning("Phone: the saved install id was unreadable; it is kept aside and a new one was made");
        // Must come before the Write at the end, which goes to the same path.
        SetAsideDamagedFile(file);
    }
    std::string id = InstallId::New();
    if (id.empty()) {
        Engine::Log::Error("Phone: no install id could be made; it is tried again when next asked");
        return id;
    }
    Engine::SaveWriter::Write(file, id);
    return id;
}

std::string DesktopPhoneServices::SystemLanguage() const {
    {
        std::lock_guard lock(mutex_);
        if (!options_.systemLanguage.empty()) return options_.systemLanguage;
    }
    return SystemLanguageName::FromEnvironment();
}

std::string DesktopPhoneServices::VersionText() const {
    std::lock_guard lock(mutex_);
    return options_.versionText;
}

int DesktopPhoneServices::BuildVersion() const {
    std::lock_guard lock(mutex_);
    return options_.buildVersion;
}

int DesktopPhoneServices::ScreenWidth() const { return Engine::Screen::width(); }
int DesktopPhoneServices::ScreenHeight() const { return Engine::Screen::height(); }
Engine::Rect DesktopPhoneServices::SafeArea() const { return Engine::Screen::safeArea(); }

int DesktopPhoneServices::SleepTimeout() const {
    std::lock_guard lock(mutex_);
    return sleepTimeout_;
}

void DesktopPhoneServices::SetSleepTimeout(int timeout) {
    // -1 and -2 are the only negative values accepted: -5 becomes -2, while 0 and 30 are kept.
    if (timeout < 0 && timeout != kSleepTimeoutNeverSleep && timeout != kSleepTimeoutSystemSetting) {
        Engine::Log::Warning("Phone: an invalid screen sleep time-out " + std::to_string(timeout) +
                             " was replaced by the system setting");
        timeout = kSleepTimeoutSystemSetting;
    }
    {
        std::lock_guard lock(mutex_);
        sleepTimeout_ = timeout;
    }
    // A desktop has no per-app time-out: the nearest is keeping its screen saver away.
    if (VideoRunning()) {
        // Any number of seconds, such as 30, enables the screen saver just as the system setting
        // does.
        if (timeout == kSleepTimeoutNeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

}  // namespace Platform
