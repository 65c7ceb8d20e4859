/*
 * Runs the local game-services sign-in against the embedded cloud, from the sign-in on the device
 * to the account the cloud finds for it. The helpers turn callback calls into plain return values
 * by stepping the engine's frames. The order matters: activate the platform, sign in, ask it for a
 * server code, then hand that code to a cloud login or link. A code works once, so the tests fetch
 * a fresh one for each cloud call meant to succeed.
 */
#include "platform/accounts/local_game_services_sign_in.h"
#include "platform/cloud/cloud_test_support.h"

using namespace Platform;

namespace {

using GameServicesTest = CloudTest;

// The answer must arrive in the next frame, not inside the call. No answer at all reads as Failed.
SignInOutcome SignInOnPlatform(LocalGameServicesSignIn& platform, bool interactive) {
    std::optional<SignInOutcome> status;
    auto done = [&](SignInOutcome s) { status = s; };
    interactive ? platform.SignInInteractively(done) : platform.SignInSilently(done);
    EXPECT_FALSE(status.has_value());
    Engine::StepFrames(1);
    return status.value_or(SignInOutcome::Failed);
}

// An empty string is how the platform refuses a code. A callback that did not come would also
// return one, so the expectation on `code` tells the two apart and fails the test.
std::string ServerCode(LocalGameServicesSignIn& platform) {
    std::optional<std::string> code;
    platform.RequestServerSideAccess(false, [&](std::string c) { code = std::move(c); });
    Engine::StepFrames(1);
    EXPECT_TRUE(code.has_value());
    return code.value_or("");
}

Answer<LoginResult> SignInWithCode(CloudService& cloud, const std::string& code, bool create) {
    LoginWithGameServicesRequest request;
    request.titleId = "MZ01";
    request.serverAuthCode = code;
    request.createAccount = create;
    request.infoRequestParameters = PlayerCombinedInfoRequest::Everything();
    return Await<LoginResult>([&](auto ok, auto fail) { cloud.LoginWithGameServices(request, ok, fail); });
}

Answer<LinkResult> Link(CloudService& cloud, const std::string& code, bool force = false) {
    return Await<LinkResult>(
        [&](auto ok, auto fail) { cloud.LinkGameServices(LinkGameServicesRequest{code, force}, ok, fail); });
}

}  // namespace

TEST_F(GameServicesTest, LocalPlayerSignsInAndProvesItselfToTheCloudOncePerCode) {
    LocalGameServicesSignIn platform;
    // This call comes before Activate on purpose: the same silent sign-in succeeds further down,
    // once the platform is active.
    EXPECT_EQ(SignInOnPlatform(platform, false), SignInOutcome::Failed) << "sign-in before activation";
    platform.Activate();
    EXPECT_EQ(ServerCode(platform), "") << "no code before a sign-in";

    EXPECT_EQ(SignInOnPlatform(platform, false), SignInOutcome::Success);
    EXPECT_TRUE(platform.IsSignedIn());
    EXPECT_EQ(platform.UserId(), "local-test-player");
    EXPECT_EQ(platform.UserDisplayName(), "Test Player");

    EmbeddedCloudService cloud;
    std::string code = ServerCode(platform);
    ASSERT_FALSE(code.empty());
    auto created = SignInWithCode(cloud, code, true);
    ASSERT_TRUE(created.Ok());
    EXPECT_TRUE(created.result->newlyCreated);
    EXPECT_EQ(created.result->infoResultPayload->accountInfo->gameServicesPlayerId, "local-test-player");

    EXPECT_EQ(SignInWithCode(cloud, code, true).Kind(), CloudErrorKind::InvalidAuthCode) << "a code is spent";
    EXPECT_EQ(SignInWithCode(cloud, "", true).Kind(), CloudErrorKind::InvalidAuthCode);
    // With create off, success means that the fresh code led to the existing account.
    auto again = SignInWithCode(cloud, ServerCode(platform), false);
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.result->playerId, created.result->playerId);
}

TEST_F(GameServicesTest, CancelledSignInAndRefusedAccessGiveNoCode) {
    LocalGameServicesOptions options;
    options.interactiveOutcome = SignInOutcome::Cancelled;
    options.grantServerSideAccess = false;
    LocalGameServicesSignIn platform(options);
    platform.Activate();

    EXPECT_EQ(SignInOnPlatform(platform, true), SignInOutcome::Cancelled);
    EXPECT_FALSE(platform.IsSignedIn());
    EXPECT_EQ(platform.UserDisplayName(), "");

    // The Cancelled option governs the interactive path, so the silent one still succeeds. The
    // empty code that follows is therefore due to the refused access and not to a missing sign-in.
    EXPECT_EQ(SignInOnPlatform(platform, false), SignInOutcome::Success);
    EXPECT_EQ(ServerCode(platform), "");
}

TEST_F(GameServicesTest, LinkingMovesAnIdentityOnlyWhenForced) {
    LocalGameServicesSignIn platform;
    platform.Activate();
    ASSERT_EQ(SignInOnPlatform(platform, true), SignInOutcome::Success);
    EmbeddedCloudService cloud;

    auto anonymous = SignIn(cloud, "device-1");
    ASSERT_TRUE(anonymous.Ok());
    // The link goes to the player of the current session, here the one made for device-1.
    ASSERT_TRUE(Link(cloud, ServerCode(platform)).Ok());
    // After a reinstall the game-services sign-in finds the linked player.
    cloud.SignOut();
    auto linked = SignInWithCode(cloud, ServerCode(platform), false);
    ASSERT_TRUE(linked.Ok());
    EXPECT_EQ(linked.result->playerId, anonymous.result->playerId);

    auto second = SignIn(cloud, "device-2");
    ASSERT_TRUE(second.Ok());
    // The session now belongs to device-2 while the identity is still with device-1. Without force
    // the link is refused; with it the identity moves, and the next login by code finds the second
    // player.
    EXPECT_EQ(Link(cloud, ServerCode(platform)).Kind(), CloudErrorKind::IdentityTaken);
    ASSERT_TRUE(Link(cloud, ServerCode(platform), /*force=*/true).Ok());
    auto moved = SignInWithCode(cloud, ServerCode(platform), false);
    EXPECT_EQ(moved.result->playerId, second.result->playerId);

    // Issued straight from the exchange, since the local platform signs in as one fixed player.
    // The second player already holds an identity, so a different one is refused as AlreadyLinked,
    // not IdentityTaken.
    std::string otherPlayer = AuthCodeExchange::Issue(AuthCodeExchange::kGameServices, "someone-else");
    EXPECT_EQ(Link(cloud, otherPlayer).Kind(), CloudErrorKind::AlreadyLinked);
}
