/*
 * Runs the login start-up against a local platform sign-in, a scripted HTTP client and preferences
 * in a temporary data path. A test builds a scene with BuildRun, begins it with Start and steps
 * the engine with Frames so that pending platform answers arrive, then reads the manager, its
 * clients and the startUps counter. A stored display name is what carries a linked account from
 * one run to the next. A later run is made in one of two ways: TearDown with SetUp wipes the
 * preferences, while ResetEngine with FrameworkState::Reset keeps them and the platform.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "persistence/login/game_services_login.h"
#include "persistence/login/login_manager.h"
#include "persistence/login/social_login.h"
#include "platform/accounts/auth_code_exchange.h"
#include "platform/accounts/local_game_services_sign_in.h"
#include "platform/http/scripted_http_client.h"
#include "platform/services.h"
#include "support/engine_fixture.h"

using Orvyn::Persistence::GameServicesLogin;
using Orvyn::Persistence::ILoginClient;
using Orvyn::Persistence::LoginManager;
using Orvyn::Persistence::LoginState;
using Orvyn::Persistence::SocialLogin;
using Platform::SignInOutcome;

namespace {

// A client whose answers the test gives by hand.
class ScriptedLoginClient : public Orvyn::KestrunFramework::CustomBehaviour, public ILoginClient {
public:
    LoginState state = LoginState::LoggedOut;
    bool initialised = false;
    // Holds the callback between ExpressLogin and AnswerExpress. There is one slot, so a second
    // ExpressLogin before the answer replaces the first callback.
    ExpressLoginDone pendingExpress;

    const Orvyn::KestrunFramework::ComponentId& LogInType() const override { return id; }
    LoginState GetLoginState() const override { return state; }
    // Completes inside the call, unlike the social stub, so the manager can already have asked for
    // the express login when its own Init returns.
    void Init(InitDone onInitialized) override {
        initialised = true;
        if (onInitialized) onInitialized();
    }
    // Interactive login is refused at once. The callback is called without a check, so it must not
    // be empty.
    void Login(LoginDone onLogin) override { onLogin(false); }
    void ExpressLogin(ExpressLoginDone onExpressLogin) override { pendingExpress = std::move(onExpressLogin); }
    void FetchProfilePic(PictureFetched) override {}
    std::string GetAccessToken() const override { return {}; }
    void Logout() override { state = LoginState::LoggedOut; }
    bool IsInitialized() const override { return initialised; }

    // Gives the held answer: the client itself on success, null on failure. ExpressLogin must have
    // run first, because the callback is called unchecked. The state changes before the call, so
    // whoever receives the answer already sees LoggedIn.
    void AnswerExpress(bool success) {
        if (success) state = LoginState::LoggedIn;
        // The callback is moved out and the slot emptied before it runs. If the answer led to
        // another ExpressLogin, clearing the slot afterwards would throw away the new callback.
        auto answer = std::move(pendingExpress);
        pendingExpress = nullptr;
        answer(success ? this : nullptr);
    }
};

// BuildRun writes these texts into the clients' ids, and the tests pass the same texts to Login,
// IsLoggedIn and GetLogin.
constexpr const char* kGameServices = "GameServicesLogin";
constexpr const char* kSocial = "SocialLogin";

// Keeps its own handles to the platform and the HTTP client, so a test can change their answers
// after they are registered as services.
class LoginManagerTest : public EngineTest {
protected:
    std::unique_ptr<Engine::ScopedTempDataPath> data;
    std::shared_ptr<Platform::LocalGameServicesSignIn> platform;
    std::shared_ptr<Platform::ScriptedHttpClient> http;
    // These three pointers own nothing and are set by BuildRun. TearDown leaves them as they are,
    // so after a reset they must not be used until BuildRun has run again.
    LoginManager* manager = nullptr;
    GameServicesLogin* games = nullptr;
    SocialLogin* social = nullptr;
    // Counts completions of the manager's Init. SetUp does not zero it, so a test with several
    // runs that counts them sets it back itself.
    int startUps = 0;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        data = std::make_unique<Engine::ScopedTempDataPath>();
        // Comes after the temporary path is in place, so that the preferences reloaded and deleted
        // here are the ones kept there.
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        // The exchange is reached through static calls and outlives a fixture, so codes from an
        // earlier test are dropped.
        Platform::AuthCodeExchange::Clear();
        platform = std::make_shared<Platform::LocalGameServicesSignIn>();
        // Both services are registered before BuildRun creates the clients that depend on them.
        Platform::Services::SetGameServices(platform);
        http = std::make_shared<Platform::ScriptedHttpClient>();
        Platform::Services::SetHttp(http);
    }
    // Also called in the middle of a test to start afresh, so it has to leave a state from which
    // SetUp can run again. The temporary path goes last, after the preferences in it are deleted.
    void TearDown() override {
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Platform::Services::Reset();
        Engine::PlayerPrefs::DeleteAll();
        data.reset();
    }

    // One run of the game: the manager and its clients in the library's order. The social
    // stub is last, as it may be in a scene.
    void BuildRun(std::function<void(Engine::GameObject*)> more = {}) {
        // The scope stays open to the end of the function, so components get their ids and the
        // library is scanned while it is still in force.
        Engine::ConstructionScope scope;
        Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
        auto* object = Engine::GameObject::Create("Login");
        manager = object->AddComponent<LoginManager>();
        games = object->AddComponent<GameServicesLogin>();
        // The id is set before ScanScene, so the scan meets the client with its final id.
        games->id.stringId = kGameServices;
        // Extra clients go in between the game services and the social stub, which fixes their
        // place in the library's order.
        if (more) more(object);
        social = object->AddComponent<SocialLogin>();
        social->id.stringId = kSocial;
        auto* library = Engine::GameObject::Create("Scene Library")->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
        library->_sceneId.id = "Main";
        library->ScanScene();
    }
    void Start() {
        // Counting instead of setting a flag lets the tests tell a completion that comes twice
        // from one that comes once.
        manager->Init([this] { ++startUps; });
    }
    // Three steps of 0.02 s by default, 0.06 s of game time. The platform's answers arrive during
    // such steps and not inside the call that asks for them.
    static void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) Engine::Step(0.02);
    }
    // A player who linked the account in an earlier run.
    void SignedInBefore() { Engine::PlayerPrefs::SetString(GameServicesLogin::kDisplayNameKey, "Test Player"); }
};

}  // namespace

TEST_F(LoginManagerTest, AFirstRunSkipsTheSilentSignInAndStartsCloudSyncOnce) {
    // No display name is stored, because SetUp cleared the preferences, so there is no silent
    // sign-in to wait for and the completion comes within Start.
    BuildRun();
    Engine::LogCapture log;
    Start();
    // The social stub never finishes Init, yet the start-up goes on.
    EXPECT_EQ(startUps, 1);
    EXPECT_TRUE(log.Contains("did not finish Init", Engine::LogLevel::Info)) << "every start's road, no fault";
    Frames();
    // Asked again after some frames, since a late answer from a client must not complete the
    // start-up a second time.
    EXPECT_EQ(startUps, 1);
    EXPECT_FALSE(manager->IsAnyAccountLogin());
    EXPECT_EQ(manager->GetLoginClient(), nullptr);
    EXPECT_EQ(games->GetLoginState(), LoginState::LoggedOut);
    EXPECT_FALSE(platform->IsSignedIn());
}

TEST_F(LoginManagerTest, AReturningPlayerSignsInSilentlyWithAFreshServerCode) {
    // The first three settings describe the platform before the run; signedIn is the result
    // expected from them. In the last case the silent sign-in itself succeeds, but without server
    // access there is no code, and the player counts as logged out.
    struct Case {
        const char* what;
        bool alreadyOnPlatform;
        SignInOutcome silent;
        bool grantAccess;
        bool signedIn;
    };
    const Case cases[] = {
        {"still signed in on the platform", true, SignInOutcome::Failed, true, true},
        {"signed in silently", false, SignInOutcome::Success, true, true},
        {"silent sign-in fails", false, SignInOutcome::Failed, true, false},
        {"no server access", false, SignInOutcome::Success, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once, so a case first undoes the previous
        // state. Its own TearDown then ends the last case.
        TearDown();
        SetUp();
        // Has to follow SetUp, which deletes the preferences.
        SignedInBefore();
        Platform::LocalGameServicesOptions options;
        options.silentOutcome = c.silent;
        options.grantServerSideAccess = c.grantAccess;
        platform->SetOptions(options);
        if (c.alreadyOnPlatform) {
            // Signs in on the platform before the game's clients exist, so the run that follows
            // finds a player who is already there.
            platform->Activate();
            platform->SignInInteractively([](SignInOutcome) {});
            Frames();
            ASSERT_TRUE(platform->IsSignedIn());
            options.silentOutcome = SignInOutcome::Failed;  // no dialogue and no silent sign-in is needed
            platform->SetOptions(options);
        }
        startUps = 0;
        BuildRun();
        Start();
        EXPECT_EQ(startUps, 0) << "the completion waits for the platform's answer";
        Frames();
        // The start-up completes in the failing cases too: a refused sign-in delays it until the
        // answer but does not stop it.
        EXPECT_EQ(startUps, 1);
        EXPECT_EQ(manager->IsAnyAccountLogin(), c.signedIn);
        EXPECT_EQ(manager->IsLoggedIn(kGameServices), c.signedIn);
        EXPECT_EQ(manager->GetLoginClient(), c.signedIn ? static_cast<ILoginClient*>(games) : nullptr);
        if (c.signedIn) {
            const std::string code = games->GetAccessToken();
            // Redeeming the code gives back the player's id, which shows that the exchange issued
            // it for this player; a check for non-empty text would not.
            EXPECT_EQ(Platform::AuthCodeExchange::Redeem(Platform::AuthCodeExchange::kGameServices, code),
                      std::optional<std::string>("local-test-player"));
        } else {
            EXPECT_TRUE(games->GetAccessToken().empty());
        }
    }
}

TEST_F(LoginManagerTest, InteractiveSignInReportsCancelThenSucceedsOnRetry) {
    // Without a stored display name Start signs nobody in, so the first answer recorded below
    // belongs to the interactive attempt.
    BuildRun();
    Start();
    Platform::LocalGameServicesOptions options;
    options.interactiveOutcome = SignInOutcome::Cancelled;
    platform->SetOptions(options);
    std::vector<bool> answers;
    // Appending keeps number and order of the answers: false after the cancel, then true after the
    // retry, then true again for the repeated login.
    auto record = [&answers](bool ok) { answers.push_back(ok); };
    manager->Login(kGameServices, record);
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(manager->IsAnyAccountLogin());

    options.interactiveOutcome = SignInOutcome::Success;
    platform->SetOptions(options);
    manager->Login(kGameServices, record);
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(manager->IsLoggedIn(kGameServices));
    // Success stores the display name, the same key that SignedInBefore sets to make a later run
    // sign in silently.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameServicesLogin::kDisplayNameKey), "Test Player");

    // Already signed in: answered at once and not listed twice.
    manager->Login(kGameServices, record);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(manager->LoggedInClients().size(), 1u);
}

TEST_F(LoginManagerTest, TheSocialClientStaysLoggedOutAndUnknownTypesAreRefusedAtOnce) {
    BuildRun();
    Start();
    // The first type does have a client in the scene, the other two have none; the caller gets the
    // same refusal for all three.
    for (const char* type : {kSocial, "AppleLogin", ""}) {
        SCOPED_TRACE(type);
        // An empty optional tells "not answered yet" from a refusal. No frame is stepped before
        // the check, so the answer must come inside Login.
        std::optional<bool> answer;
        manager->Login(type, [&answer](bool ok) { answer = ok; });
        EXPECT_EQ(answer, std::optional<bool>(false));
        EXPECT_FALSE(manager->IsValidLoginClient(type));
        EXPECT_FALSE(manager->IsLoggedIn(type));
    }
    Frames();
    EXPECT_EQ(social->GetLoginState(), LoginState::LoggedOut);
    EXPECT_FALSE(social->IsInitialized());
    EXPECT_TRUE(social->GetAccessToken().empty());
    EXPECT_FALSE(manager->IsAnyAccountLogin());
}

TEST_F(LoginManagerTest, LoggingOutForgetsTheAccountSoTheNextRunStaysSilent) {
    SignedInBefore();
    // Written by hand so that there is a picture address for LogOut to clear along with the name.
    Engine::PlayerPrefs::SetString(GameServicesLogin::kProfilePictureUrlKey, "https://pictures.example.test/me.png");
    BuildRun();
    Start();
    Frames();
    ASSERT_TRUE(manager->IsLoggedIn(kGameServices));
    manager->LogOut(kGameServices);
    EXPECT_FALSE(manager->IsAnyAccountLogin());
    EXPECT_TRUE(games->GetAccessToken().empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameServicesLogin::kDisplayNameKey), "");
    EXPECT_EQ(Engine::PlayerPrefs::GetString(GameServicesLogin::kProfilePictureUrlKey), "");

    // The next run: the platform still knows the player, but the game does not ask.
    Engine::ResetEngine();
    // Resets the scene and the framework but not the preferences or the platform, so the next run
    // starts from what LogOut left behind.
    Orvyn::KestrunFramework::FrameworkState::Reset();
    startUps = 0;
    BuildRun();
    Start();
    // Checked before any frame: a silent sign-in would still be waiting for the platform here and
    // the count would be 0.
    EXPECT_EQ(startUps, 1);
    Frames();
    EXPECT_FALSE(manager->IsAnyAccountLogin());
}

TEST_F(LoginManagerTest, TheServerCodeOfOneRunIsGoneInTheNext) {
    SignedInBefore();
    BuildRun();
    Start();
    Frames();
    ASSERT_FALSE(games->GetAccessToken().empty());
    Engine::ResetEngine();
    // The display name survives this reset, so what the next check finds missing is the code
    // alone.
    Orvyn::KestrunFramework::FrameworkState::Reset();
    BuildRun();
    // Read before Start, when the new client has not had a chance to sign in again.
    EXPECT_TRUE(games->GetAccessToken().empty());
    EXPECT_EQ(games->GetLoginState(), LoginState::LoggedOut);
}

TEST_F(LoginManagerTest, TwoSilentSignInsAreListedInAnswerOrderAndTheStartUpRunsOnce) {
    SignedInBefore();
    ScriptedLoginClient* other = nullptr;
    BuildRun([&other](Engine::GameObject* object) {
        // Stands behind the game services client in the library, which makes the answer order
        // below differ from the library order.
        other = object->AddComponent<ScriptedLoginClient>();
        other->id.stringId = "OtherLogin";
    });
    Start();
    other->AnswerExpress(true);  // answers before the platform
    // One successful client is enough to complete the start-up, although the platform has not
    // answered yet.
    EXPECT_EQ(startUps, 1);
    Frames();
    EXPECT_EQ(startUps, 1);
    const auto clients = manager->LoggedInClients();
    ASSERT_EQ(clients.size(), 2u);
    // The list follows the answers: the scripted client was added second but answered first, so it
    // leads, and GetLoginClient returns it.
    EXPECT_EQ(clients[0].get(), static_cast<ILoginClient*>(other));
    EXPECT_EQ(clients[1].get(), static_cast<ILoginClient*>(games));
    EXPECT_EQ(manager->GetLoginClient(), static_cast<ILoginClient*>(other));
}

TEST_F(LoginManagerTest, GetLoginGivesTheClientAsItsClassOnly) {
    BuildRun();
    Start();
    EXPECT_EQ(manager->GetLogin<GameServicesLogin>(kGameServices), games);
    EXPECT_EQ(manager->GetLogin<SocialLogin>(kSocial), social);
    EXPECT_EQ(manager->GetLogin<GameServicesLogin>("Nothing"), nullptr);
    // The cloud save reaches it through its own interface.
    Orvyn::Persistence::ILoginManager* cloudSide = manager;
    EXPECT_EQ(cloudSide->GetLogin(kSocial), static_cast<ILoginClient*>(social));
    Engine::LogCapture log;
    // The id is known here but its client has another class, so the result is null and an error is
    // logged.
    EXPECT_EQ(manager->GetLogin<SocialLogin>(kGameServices), nullptr);
    EXPECT_TRUE(log.Contains("not of the class asked for", Engine::LogLevel::Error));
}

namespace {

// The smallest header a PNG reader accepts: signature and IHDR of a 64 x 32 picture.
std::string PngBytes() {
    const unsigned char bytes[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                   0,    0,   0,   64,  0,    0,    0,    32,   8, 2, 0, 0,  0};
    // The length is passed because the data contains zero bytes; a plain C string would end at the
    // first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

}  // namespace

TEST_F(LoginManagerTest, TheProfilePictureIsDownloadedAndAFailureKeepsThePreviousOne) {
    BuildRun();
    Start();
    // The address is set by hand, so the download can be tested without a sign-in.
    games->ProfilePictureUrl.SetValue("https://pictures.example.test/me.png");
    int fetched = 0;
    Engine::Ref<Engine::Sprite> picture;
    auto onFetched = [&](Engine::Ref<Engine::Sprite> sprite) {
        ++fetched;
        picture = sprite;
    };
    // The answer is queued before the request that will use it.
    http->Enqueue(Platform::HttpResponse::Ok(PngBytes()));
    games->FetchProfilePic(onFetched);
    Frames();
    ASSERT_EQ(fetched, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->rect().width, 64);
    EXPECT_EQ(picture->rect().height, 32);
    EXPECT_EQ(picture->pivot(), Engine::Vector2(0, 0));
    EXPECT_TRUE(http->Requests().back().expectImage);

    Engine::LogCapture log;
    // Two different failures: one response has an error status, the other arrives in order but its
    // body is no picture.
    http->Enqueue(Platform::HttpResponse::Status(404));
    games->FetchProfilePic(onFetched);
    http->Enqueue(Platform::HttpResponse::Ok("not a picture"));
    games->FetchProfilePic(onFetched);
    Frames();
    // The callback does not run for a failed download, so a caller hears nothing and the earlier
    // sprite stays in use.
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(games->ProPicSprite() == picture);
    EXPECT_TRUE(log.Contains("download failed", Engine::LogLevel::Warning));

    // Nothing is asked for without a web address.
    const size_t requests = http->Requests().size();
    // An empty address and one that is not a web address. Comparing the number of requests shows
    // that neither reaches the HTTP client.
    for (const char* url : {"", "file:///etc/passwd"}) {
        games->ProfilePictureUrl.SetValue(url);
        games->FetchProfilePic(onFetched);
    }
    Frames();
    EXPECT_EQ(http->Requests().size(), requests);
    EXPECT_EQ(fetched, 1);
}
