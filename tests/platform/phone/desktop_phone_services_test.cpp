#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/random/random.h"
#include "platform/cloud/cloud_account_store.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/phone/install_id.h"
#include "platform/phone/link_policy.h"
#include "platform/phone/system_language.h"

using namespace Platform;

namespace {

// Sets or removes an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace

TEST(LinkPolicyTest, OnlyWebStoreAndMailLinksAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.test/privacy", true},
        {"HTTP://example.test", true},
        {"market://details?id=com.example.game", true},
        {"mailto:support@example.test?subject=Merge%20Zelkin", true},
        {"https://user@example.test/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"ftp://example.test", false},
        {"https:example.test", false},
        {"https://", false},
        {"https:///path", false},
        {"mailto:", false},
        {"//example.test", false},
        {"example.test", false},
        {"", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nInjected", false},
        {"-https://example.test", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkPolicy::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(LinkPolicyTest, LoggedLinksDropQueryFragmentAndUserName) {
    EXPECT_EQ(LinkPolicy::ForLog("mailto:support@example.test?subject=Merge Zelkin v1 (ID - 8F3A)"),
              "mailto:support@example.test");
    EXPECT_EQ(LinkPolicy::ForLog("https://user:secret@example.test/page?token=abc#top"), "https://example.test/page");
    EXPECT_EQ(LinkPolicy::ForLog("bad:\nforged line"), "bad:?forged line");
}

TEST(DesktopPhoneServicesTest, LinksReachTheDesktopOnlyWhenAllowedAndADesktopExists) {
    std::vector<std::string> launched;
    DesktopPhoneOptions options;
    options.opener = [&](const std::string& url) {
        launched.push_back(url);
        return true;
    };
    DesktopPhoneServices phone(options);
    ScopedEnv noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr);

    Engine::LogCapture log;
    EXPECT_FALSE(phone.OpenUrl("javascript:alert(1)"));
    EXPECT_TRUE(log.Contains("refused", Engine::LogLevel::Warning));
    EXPECT_TRUE(phone.OpenUrl("https://example.test/terms"));
    EXPECT_TRUE(launched.empty()) << "the setting is off";

    options.openLinksOnDesktop = true;
    phone.SetOptions(options);
    EXPECT_TRUE(phone.OpenUrl("market://details?id=com.example.game"));
    EXPECT_TRUE(launched.empty()) << "no desktop";
    {
        ScopedEnv display("DISPLAY", ":7");
        EXPECT_TRUE(phone.OpenUrl("mailto:support@example.test?subject=ID%20-%20secret-id"));
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"mailto:support@example.test?subject=ID%20-%20secret-id"}));
    EXPECT_EQ(phone.OpenedLinks().size(), 3u);
    EXPECT_FALSE(log.Contains("secret-id"));
}

// The install id signs the player in to the cloud: one the engine's clock-seeded source made
// could be made again by anyone who knows when the game first started.
TEST(DesktopPhoneServicesTest, AFreshInstallsIdComesFromTheSystemNotTheSeededSource) {
    DesktopPhoneServices phone;
    std::vector<std::string> ids;
    for (int install = 0; install < 2; ++install) {
        Engine::ScopedTempDataPath data;
        Engine::Random::InitState(7);
        const Engine::EngineRandom::State before = Engine::Random::Default().GetState();
        ids.push_back(phone.DeviceUniqueId());
        EXPECT_TRUE(InstallId::IsWellFormed(ids.back())) << ids.back();
        EXPECT_EQ(Engine::Random::Default().GetState(), before)
            << "a seeded session draws the same with or without a new id";
        EXPECT_EQ(Engine::Files::ReadAllText(data.Path() / DesktopPhoneServices::kInstallIdFile), ids.back());
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST(DesktopPhoneServicesTest, InstallIdIsKeptAndRemadeWhenUnreadable) {
    Engine::ScopedTempDataPath data;
    DesktopPhoneServices phone;
    // An install made before today's ids keeps its own.
    const std::string kept = "0cfbb29bb2c2d65f92a032e8f2802a7c";
    ASSERT_TRUE(Engine::Files::WriteAllText(data.Path() / DesktopPhoneServices::kInstallIdFile, kept));
    EXPECT_EQ(phone.DeviceUniqueId(), kept);
    EXPECT_EQ(DesktopPhoneServices().DeviceUniqueId(), kept);
    EXPECT_EQ(Engine::Files::ReadAllText(data.Path() / DesktopPhoneServices::kInstallIdFile), kept);
    ASSERT_TRUE(Engine::Files::WriteAllText(data.Path() / DesktopPhoneServices::kInstallIdFile, "../../etc"));
    Engine::LogCapture log;
    std::string remade = phone.DeviceUniqueId();
    EXPECT_TRUE(InstallId::IsWellFormed(remade)) << remade;
    EXPECT_TRUE(log.Contains("install id", Engine::LogLevel::Warning));
    EXPECT_EQ(phone.DeviceUniqueId(), remade);
}

TEST(DesktopPhoneServicesTest, InstallIdIsReadLenientlyAndAnUnreadableOneIsKeptAside) {
    Engine::ScopedTempDataPath data;
    const std::filesystem::path file = data.Path() / DesktopPhoneServices::kInstallIdFile;
    const std::string id = "0123456789abcdef0123456789abcdef";
    for (const std::string& saved : {id + "\n", id + "\r\n", "  " + id + "\t", std::string("0123456789ABCDEF0123456789ABCDEF"),
                                     "\xEF\xBB\xBF" + id + "\n"}) {
        SCOPED_TRACE(saved);
        ASSERT_TRUE(Engine::Files::WriteAllText(file, saved));
        EXPECT_EQ(DesktopPhoneServices().DeviceUniqueId(), id);
        EXPECT_EQ(Engine::Files::ReadAllText(file), id);
    }
    EXPECT_FALSE(Engine::Files::Exists(file.string() + Platform::kDamagedSuffix));

    ASSERT_TRUE(Engine::Files::WriteAllText(file, id.substr(1) + "g\n"));
    Engine::LogCapture log;
    EXPECT_NE(DesktopPhoneServices().DeviceUniqueId(), id);
    EXPECT_TRUE(log.Contains("kept aside", Engine::LogLevel::Warning));
    EXPECT_EQ(Engine::Files::ReadAllText(file.string() + Platform::kDamagedSuffix), id.substr(1) + "g\n");
}

TEST(DesktopPhoneServicesTest, SystemLanguageComesFromTheLocaleUnlessSet) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},        {"fr_CA", "French"},   {"pt_BR.utf8@x", "Portuguese"},
        {"zh_TW.UTF-8", "Chinese (Traditional)"}, {"zh_CN", "Chinese (Simplified)"}, {"C", "English"},
        {"POSIX", "English"},             {"", "English"},       {"xx_YY", "Unknown"},
        {"EN_us", "English"},
    };
    for (const auto& [locale, name] : cases) EXPECT_EQ(SystemLanguageName::FromLocale(locale), name) << locale;

    ScopedEnv all("LC_ALL", "it_IT.UTF-8"), lang("LANG", "es_ES.UTF-8");
    DesktopPhoneServices phone;
    EXPECT_EQ(phone.SystemLanguage(), "Italian") << "LC_ALL goes before LANG";
    phone.SetSystemLanguage("Japanese");
    EXPECT_EQ(phone.SystemLanguage(), "Japanese");
}

TEST(DesktopPhoneServicesTest, SmallServicesWorkWithoutAWindow) {
    Engine::ResetEngine();
    DesktopPhoneServices phone;
    phone.ShowToast("ID copied");
    ASSERT_EQ(phone.Toasts().size(), 1u);
    EXPECT_EQ(phone.Toasts()[0].text, "ID copied");

    phone.SetClipboardText("8F3A0C");
    EXPECT_EQ(phone.ClipboardText(), "8F3A0C");

    phone.SetVersion("1.4.2", 142);
    EXPECT_EQ(phone.VersionText(), "1.4.2");
    EXPECT_EQ(phone.BuildVersion(), 142);
    EXPECT_GT(phone.ScreenWidth(), 0);
    EXPECT_LE(phone.SafeArea().height, static_cast<float>(phone.ScreenHeight()));

    EXPECT_EQ(phone.SleepTimeout(), kSleepTimeoutSystemSetting);
    phone.SetSleepTimeout(kSleepTimeoutNeverSleep);
    EXPECT_EQ(phone.SleepTimeout(), kSleepTimeoutNeverSleep);
    phone.SetSleepTimeout(-7);
    EXPECT_EQ(phone.SleepTimeout(), kSleepTimeoutSystemSetting);

    EXPECT_FALSE(Engine::QuitRequested());
    phone.Quit();
    EXPECT_TRUE(Engine::QuitRequested());
    Engine::ResetEngine();
}

TEST(DesktopPhoneServicesTest, TheNoticeSinkGetsEveryToastAndEveryAcceptedLinkAsLogged) {
    DesktopPhoneServices phone;
    std::vector<std::string> notices;
    phone.SetNoticeSink([&](const PhoneNotice& notice) {
        notices.push_back((notice.kind == PhoneNotice::Kind::Toast ? "toast " : "link ") + notice.text);
        phone.Toasts();  // the sink may call back in
    });
    phone.ShowToast("ID copied");
    EXPECT_TRUE(phone.OpenUrl("mailto:help@example.com?subject=id%2042"));
    EXPECT_FALSE(phone.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(notices, (std::vector<std::string>{"toast ID copied", "link mailto:help@example.com"}));

    phone.SetNoticeSink(nullptr);
    phone.ShowToast("again");
    EXPECT_EQ(notices.size(), 2u);
}
