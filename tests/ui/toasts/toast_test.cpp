/*
 * Drives the two kinds of toast and checks their text, place, timing and clean-up frame by frame.
 * ToastTest registers small prefabs for text and event-token toasts and has ToastMessageManager
 * make copies of them, under the main canvas or under itself. BoardToastTest drives
 * ToastMessageAnimation, which floats copies of prepared sprites and drops requests while its flag
 * is false. tokenJournal and toastSize are shared by the prefabs and the test bodies, so
 * ToastTest's TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/sprites.h"
#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/sound/library_scene.h"
#include "ui/toasts/common_toast_message_animation.h"
#include "ui/toasts/i_canvas_ref_holder.h"
#include "ui/toasts/i_event_token_toast_message_animation.h"
#include "ui/toasts/toast_message_animation.h"
#include "ui/toasts/toast_message_manager.h"

using Engine::GameObject;
using Engine::Vector3;
using Orvyn::UI::CommonToastMessageAnimation;
using Orvyn::UI::MessageType;
using Orvyn::UI::ToastMessageAnimation;

namespace {

// A power of two, so sums of frames are exact in binary and times can be compared without
// rounding. Half a second, the life of both kinds of animated toast here, is 16 frames.
constexpr double kFrame = 1.0 / 32.0;

// Stands in the scene for the manager to find; no test passes it over directly. An empty ref makes
// mainCanvas return null, which is how the case without a canvas is set up.
struct CanvasHolder : Orvyn::KestrunFramework::CustomBehaviour, Orvyn::UI::ICanvasRefHolder {
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Canvas* mainCanvas() const override { return canvas.get(); }
};

// Points at a vector local to a test, or is null to record nothing. TearDown clears it, so that a
// later test's toast does not write to a vector that is gone.
std::vector<std::string>* tokenJournal = nullptr;
// The size of the text toasts the template makes: none unless a test gives one, so the paths
// below are the requested ones (a toast with a size is kept inside the canvas).
Engine::Vector2 toastSize{0, 0};

// Records the call instead of animating: x is cut to a whole number and a null image is written as
// "none". It never destroys itself, so the copies can still be counted afterwards.
struct TokenToast : Engine::Behaviour, Orvyn::UI::IEventTokenToastMessageAnimation {
    void PlayToastMessageAnimation(const Vector3& startPos, Engine::Sprite* image) override {
        if (tokenJournal)
            tokenJournal->push_back("token at " + std::to_string(static_cast<int>(startPos.x)) + " with " +
                                    (image ? image->name() : std::string("none")));
    }
};

struct ToastTest : UiSceneTest {
    Orvyn::UI::ToastMessageManager* manager = nullptr;
    CanvasHolder* holder = nullptr;
    Engine::Canvas* canvas = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        Engine::LanguageData english;
        english.name = "English";
        english.code = "en";
        // Key and English text are the same, so a term whose placeholders were not filled shows
        // its key unchanged.
        english.terms = {{"Not enough Coins!", "Not enough Coins!"},
                         {"Need {[Count1]} more, {[Count2]} left", "Need {[Count1]} more, {[Count2]} left"}};
        Engine::Localisation::ResetMain().AddLanguage(english);
        Engine::Localisation::Main().SetCurrentLanguage("English");

        Engine::Prefab text = Engine::Prefabs::Register("tests/ui/text_toast", [] {
            GameObject* root = GameObject::CreateWith<Engine::RectTransform>("Text Toast");
            // Read when the builder runs for a copy, so a test may set toastSize after SetUp, as
            // long as it does so before asking for the toast.
            static_cast<Engine::RectTransform*>(root->transform())->SetSizeDelta(toastSize);
            root->AddComponent<Engine::Text>();
            auto* localised = root->AddComponent<Engine::LocalisedText>();
            auto* params = root->AddComponent<Engine::LocalisationParams>();
            auto* group = root->AddComponent<Engine::CanvasGroup>();
            auto* toast = root->AddComponent<CommonToastMessageAnimation>();
            toast->objectToAnimate = root->transform();
            toast->messageText = localised;
            toast->localizationParams = params;
            toast->canvasGroup = group;
            // With these values progress grows by 1/16 a frame, the toast rises 2 units in all,
            // and the gradient's alpha keys make its alpha 1 minus progress. The expected numbers
            // in the tests follow from this.
            toast->animationTime = 0.5f;
            toast->offsetVector = {0, 2, 0};
            toast->colorGradient = Engine::Gradient({{Engine::Color::white(), 0}, {Engine::Color::white(), 1}},
                                                    {{1, 0}, {0, 1}});
            return root;
        });
        Engine::Prefab token = Engine::Prefabs::Register("tests/ui/token_toast", [] {
            GameObject* root = GameObject::Create("Token Toast");
            root->AddComponent<TokenToast>();
            return root;
        });
        BuildScene([&] {
            GameObject* canvasObject = GameObject::CreateWith<Engine::RectTransform>("Main Canvas");
            canvas = canvasObject->AddComponent<Engine::Canvas>();
            holder = GameObject::Create("Canvas Ref Holder")->AddComponent<CanvasHolder>();
            holder->canvas = canvas;
            manager = GameObject::Create("Toasts")->AddComponent<Orvyn::UI::ToastMessageManager>();
            manager->commonToastMessageAnimation = text;
            manager->eventTokenToastMessageAnimation = token;
        });
        Engine::Step(kFrame);
    }
    // The scene goes first, while the prefabs and the language its objects use still exist. The
    // rest outlives a test and would otherwise leak into the next one.
    void TearDown() override {
        UiSceneTest::TearDown();
        Engine::Prefabs::Clear();
        Engine::Localisation::ReleaseMain();
        tokenJournal = nullptr;
        toastSize = {0, 0};
    }

    // Reads the Text component, so it gives what a player would see after translation and
    // parameters, not the term asked for.
    static std::string Shown(CommonToastMessageAnimation* toast) {
        return toast->gameObject()->GetComponent<Engine::Text>()->text();
    }
};

}  // namespace

TEST_F(ToastTest, NumberedParametersFillTheTermsPlaceholders) {
    // Values are numbered from 1 in the order of the vector: "12" becomes Count1 and "3" becomes
    // Count2.
    CommonToastMessageAnimation* toast =
        manager->PlayCommonToastMessageAnimation({0, 0, 0}, "Need {[Count1]} more, {[Count2]} left",
                                                 std::vector<std::string>{"12", "3"});
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Shown(toast), "Need 12 more, 3 left");
    auto* params = toast->gameObject()->GetComponent<Engine::LocalisationParams>();
    EXPECT_EQ(params->GetParameterValue("Count1"), "12");
    EXPECT_EQ(params->GetParameterValue("Count2"), "3");
    EXPECT_EQ(toast->transform()->parent(), canvas->transform());

    // Without parameters the term shows as it is written.
    CommonToastMessageAnimation* bare = manager->PlayCommonToastMessageAnimation({0, 0, 0}, "Need {[Count1]} more, {[Count2]} left");
    EXPECT_EQ(Shown(bare), "Need {[Count1]} more, {[Count2]} left");
}

// A toast asked for at the canvas's corner or past its top right is moved in, so that its
// rectangle lies inside the canvas from the start to the end of its travel; one inside stays.
TEST_F(ToastTest, AToastNearTheCanvasEdgeIsMovedInsideForItsWholeTravel) {
    toastSize = {200, 80};
    // Corner 0 is the bottom left and corner 2 the top right. The canvas must be larger than the
    // toast plus its rise of 2, or no start position could satisfy the cases.
    const auto bounds = static_cast<Engine::RectTransform*>(canvas->transform())->GetWorldCorners();
    ASSERT_GT(bounds[2].x - bounds[0].x, 200.0f);
    ASSERT_GT(bounds[2].y - bounds[0].y, 80.0f + 2);
    struct Case {
        Vector3 asked;
        Vector3 start;
    };
    const Vector3 middle = (bounds[0] + bounds[2]) * 0.5f;
    // Half the toast is 100 by 40, so its centre must stay that far from the edges; at the top the
    // rise of 2 is kept free as well. With a top right corner at (960, 540), a request at (1010,
    // 590) starts at (860, 498) and ends at y 500, where the toast's upper edge just touches 540.
    const Case cases[] = {
        {bounds[0], bounds[0] + Vector3(100, 40, 0)},
        {bounds[2] + Vector3(50, 50, 0), bounds[2] - Vector3(100, 40 + 2, 0)},
        {middle, middle},
    };
    for (const Case& c : cases) {
        CommonToastMessageAnimation* toast = manager->PlayCommonToastMessageAnimation(c.asked, "Not enough Coins!");
        ASSERT_NE(toast, nullptr);
        EXPECT_NEAR(toast->startPosition.x, c.start.x, 1e-3);
        EXPECT_NEAR(toast->startPosition.y, c.start.y, 1e-3);
        // The end moves together with the start, so a shifted toast still travels its full 2
        // units.
        EXPECT_NEAR(toast->endPosition.y, c.start.y + 2, 1e-3);
    }
}

TEST_F(ToastTest, TwoToastsInOneFrameAnimateIndependentlyAndDestroyThemselves) {
    // Held through Ref because the toasts destroy themselves: the ref then turns false, where a
    // raw pointer would dangle.
    Engine::Ref<CommonToastMessageAnimation> first = manager->PlayCommonToastMessageAnimation({0, 0, 0}, "Not enough Coins!");
    Engine::StepFrames(4, kFrame);
    Engine::Ref<CommonToastMessageAnimation> second = manager->PlayCommonToastMessageAnimation({4, 0, 0}, "Not enough Coins!");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Shown(first.get()), "Not enough Coins!");
    // Five frames in: progress 5/16 of its half second, along a linear path and fade.
    EXPECT_NEAR(first->transform()->position().y, 2.0f * 5 / 16, 1e-4);
    EXPECT_NEAR(first->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f - 5.0f / 16, 1e-4);
    EXPECT_NEAR(second->transform()->position().x, 4.0f, 1e-4);
    // No step has run since the second toast was asked for, so the play call itself already
    // advances it one frame: 2 * 1/16 = 0.125. The first toast had that frame plus four steps,
    // hence its 5/16.
    EXPECT_NEAR(second->transform()->position().y, 2.0f / 16, 1e-4);
    // The first toast has now had 17 frames and is past its 16; the second, at 13, is still alive.
    // Four more steps bring the second to 17 as well.
    Engine::StepFrames(12, kFrame);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Engine::StepFrames(4, kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

TEST_F(ToastTest, WithoutAMainCanvasTheToastGoesUnderTheManager) {
    // The holder stays in the scene and merely answers null, so the manager has to cope with a
    // holder that has no canvas.
    holder->canvas = nullptr;
    Engine::LogCapture log;
    // This text is not among the registered terms; the toast is made all the same.
    CommonToastMessageAnimation* toast = manager->PlayCommonToastMessageAnimation({0, 0, 0}, "Downloading...");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->transform()->parent(), manager->transform());
    EXPECT_TRUE(log.Contains("no main canvas", Engine::LogLevel::Warning));
}

TEST_F(ToastTest, EventTokenToastsAreCopiesUnderTheManager) {
    std::vector<std::string> journal;
    tokenJournal = &journal;
    Engine::Ref<Engine::Sprite> sprite = Engine::Sprites::Get("ui/tokens/merge_mania");
    manager->PlayEventTokenToastMessageAnimation({3, 1, 0}, sprite.get());
    manager->PlayEventTokenToastMessageAnimation({5, 1, 0}, sprite.get());
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0], "token at 3 with " + sprite->name());
    // Each call makes its own copy, and the copies go under the manager even though a main canvas
    // is present.
    EXPECT_EQ(manager->transform()->childCount(), 2);
}

namespace {

struct BoardToastTest : UiSceneTest {
    ToastMessageAnimation* board = nullptr;

    void SetUp() override {
        UiSceneTest::SetUp();
        BuildScene([&] {
            board = GameObject::Create("Board Toasts")->AddComponent<ToastMessageAnimation>();
            board->_speed = 2;  // half a second a toast
            // Falls from 1 to 0 in a straight line, so a toast's alpha is 1 minus its progress.
            board->_alphaCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
        });
        // Runs after the scene is built because it needs the board. A failure here is fatal in
        // SetUp, so gtest skips the test body.
        ASSERT_TRUE(board->UseToastSprites());
        Engine::Step(kFrame);
    }

    // Counts active children only, because the prepared sprites are kept inactive and must not
    // pass for toasts on show.
    int Floating() const {
        int n = 0;
        for (int i = 0; i < board->transform()->childCount(); ++i)
            n += board->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(BoardToastTest, TheShippedSpritesCoverEveryBoardMessage) {
    for (MessageType type : {MessageType::GridFull, MessageType::StorageFull, MessageType::Recharging,
                             MessageType::BubbleNotStoreInStorage}) {
        ASSERT_NE(board->GetToastMessageSpriteRenderer(type), nullptr) << MessageTypeName(type);
        EXPECT_FALSE(board->GetToastMessageSpriteRenderer(type)->gameObject()->activeSelf());  // prepared, hidden
    }
    // None stands for no message: the lookup gives null instead of some default sprite.
    EXPECT_EQ(board->GetToastMessageSpriteRenderer(MessageType::None), nullptr);
}

TEST_F(BoardToastTest, AToastWithinTheGateIsDroppedALaterOneShows) {
    board->PlayTextAnimation(MessageType::GridFull, {1, 2, 0});
    EXPECT_EQ(Floating(), 1);
    // The flag is the gate: the first toast sets it to false at once, and requests are dropped
    // until it is true again.
    EXPECT_FALSE(board->flag);
    Engine::StepFrames(3, kFrame);  // 0.09 s
    board->PlayTextAnimation(MessageType::StorageFull, {1, 2, 0});
    EXPECT_EQ(Floating(), 1);  // dropped
    // Nine frames in all, one more than the eight after which the gate reopens.
    Engine::StepFrames(6, kFrame);  // 0.28 s: one frame plus 0.2 s have passed
    EXPECT_TRUE(board->flag);
    board->PlayTextAnimation(MessageType::StorageFull, {1, 2, 0});
    // The first toast is still floating after 9 of its 16 frames. Two and not three also shows
    // that the dropped request was not queued for later.
    EXPECT_EQ(Floating(), 2);
}

TEST_F(BoardToastTest, TheGateHoldsForOneFramePlusAFifthOfASecond) {
    board->PlayTextAnimation(MessageType::Recharging, {0, 0, 0});
    const double t0 = Engine::Time::timeAsDouble();
    // Stays at -1 if the gate does not reopen within 20 frames, so the comparison below fails
    // instead of the loop running on.
    double reopened = -1;
    for (int i = 0; i < 20 && reopened < 0; ++i) {
        Engine::Step(kFrame);
        if (board->flag) reopened = Engine::Time::timeAsDouble() - t0;
    }
    // The next frame, then the first frame at least 0.2 s after it.
    EXPECT_DOUBLE_EQ(reopened, kFrame + 7 * kFrame);
}

TEST_F(BoardToastTest, AGridFullToastRisesOneAndAHalfUnitsAndFades) {
    board->PlayTextAnimation(MessageType::GridFull, {2, 3, 0});
    // The float is the only active child, which is how it is told from the prepared sprites.
    Engine::Transform* toast = nullptr;
    for (int i = 0; i < board->transform()->childCount(); ++i)
        if (board->transform()->GetChild(i)->gameObject()->activeSelf()) toast = board->transform()->GetChild(i);
    ASSERT_NE(toast, nullptr);
    auto* sprite = toast->gameObject()->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite(), board->GetToastMessageSpriteRenderer(MessageType::GridFull)->sprite());
    // Outlives the toast: the raw pointers above are used only before its end, and this ref shows
    // that it was destroyed.
    Engine::Ref<Engine::GameObject> handle(toast->gameObject());
    // Seven steps plus the frame taken by the play call make 8/16. The height is then 3 + 1.5 *
    // 0.5 = 3.75.
    Engine::StepFrames(7, kFrame);  // progress 0.5
    EXPECT_NEAR(toast->position().y, 3.75f, 1e-4);
    EXPECT_NEAR(toast->position().x, 2.0f, 1e-4);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4);
    // Sixteen steps and the play call's own frame take it past the end of its half second.
    Engine::StepFrames(9, kFrame);
    EXPECT_FALSE(handle);  // destroyed at the end of its float
}

TEST_F(BoardToastTest, AMissingSpriteNamesTheTypeAndLeavesTheGateAlone) {
    // Erases by position, so it depends on the order in which UseToastSprites fills the list; the
    // type named in the expected error confirms the right entry went.
    board->_animationInfos.erase(board->_animationInfos.begin() + 2);  // Recharging
    Engine::LogCapture log;
    board->PlayTextAnimation(MessageType::Recharging, {0, 0, 0});
    EXPECT_TRUE(log.Contains("Toast message sprite missing!!Recharging", Engine::LogLevel::Error));
    // A toast that could not be shown must not close the gate, or it would swallow the next valid
    // one.
    EXPECT_TRUE(board->flag);
    EXPECT_EQ(Floating(), 0);
}

TEST_F(BoardToastTest, HidingTheBoardInsideTheGateDoesNotBlockItsToastsForGood) {
    board->PlayTextAnimation(MessageType::GridFull, {0, 0, 0});
    board->gameObject()->SetActive(false);
    // 0.625 s, longer than both the gate and a whole float, so neither would still be pending had
    // the board stayed active.
    Engine::StepFrames(20, kFrame);
    board->gameObject()->SetActive(true);
    // Checked with no step after showing the board again, so the gate is already open by then and
    // the next request is accepted at once.
    EXPECT_TRUE(board->flag);
    board->PlayTextAnimation(MessageType::GridFull, {0, 0, 0});
    EXPECT_EQ(Floating(), 2);  // the first float stopped with the board; its copy remains
}
