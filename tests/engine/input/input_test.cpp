/*
 * Checks the polled input state: keys, touches, the primary mouse button and events coming from
 * SDL. Input is queued by the injector or the SDL source and becomes visible when the next frame
 * runs, so each test injects, steps a frame and then queries. Down and up states last for that one
 * frame, while held states stay until a release is delivered.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input_injector.h"
#include "engine/input/sdl_input_source.h"

#include <SDL.h>
#include "tests/engine/input/pointer_test_support.h"

using namespace Engine;

namespace {

using InputTest = PointerTest;

TEST_F(InputTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
    InputInjector::KeyPress(KeyCode::Escape);
    InputInjector::KeyDown(KeyCode::Space);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // nothing changes before the next frame
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Both halves of the press arrive in the same frame, so down and up are true together while
    // the key is not held.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
    InputInjector::KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, FingersReportPhasesAndDriveThePrimaryButton) {
    InputInjector::PointerDown({100, 200}, 0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));

    InputInjector::PointerDown({500, 600}, 1);
    InputInjector::PointerMove({110, 190}, 0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 200) to (110, 190), measured against the previous frame.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the second finger is not the primary button
    EXPECT_TRUE(Input::GetMouseButton(0));

    InputInjector::PointerUp({110, 190}, 0);
    Frame();
    // A lifted finger stays in the list for the one frame that reports Ended, then drops out.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: with finger 0 gone, finger 1 is at
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // The remaining finger does not take over the primary button.
    EXPECT_FALSE(Input::GetMouseButton(0));

    LogCapture log;
    // An index out of range logs an error and returns a touch with finger id 0, the same id as a
    // real first finger, so callers must check touchCount first.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    EXPECT_TRUE(log.Contains("index 3 is out of range", LogLevel::Error));
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    GameObject* a = WorldBox("A", 0, 0);
    GameObject* b = WorldBox("B", 2, 0);
    Record<TapRecorder>(a, "A");
    Record<TapRecorder>(b, "B");

    InputInjector::PointerDown(Px(0, 0), 0);
    // Finger 0 is still down, so with multi-touch off this tap is dropped and B records nothing.
    InputInjector::Tap(Px(2, 0), 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down"}));
    InputInjector::PointerUp(Px(0, 0), 0);
    Frame();
    Input::SetMultiTouchEnabled(true);
    InputInjector::PointerDown(Px(0, 0), 0);
    InputInjector::Tap(Px(2, 0), 1);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    // The first three lines belong to the single-finger part. After that, A is pressed again and
    // held while the second finger taps B.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.Up", "A.Click", "A.Down", "B.Down", "B.Up", "B.Click"}));
}

TEST_F(InputTest, AResetEngineForgetsWhatWasHeldAndQueued) {
    Input::SetMultiTouchEnabled(false);
    InputInjector::KeyDown(KeyCode::Space);
    InputInjector::PointerDown({10, 10}, 0);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // Still queued when the reset comes, so it must not show up in the step after it.
    InputInjector::KeyDown(KeyCode::A);

    ResetEngine();
    // Held input is cleared at once, and the multi-touch setting returns to on, before any step
    // runs.
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::multiTouchEnabled());
    Step(1.0 / 60.0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    InputInjector::KeyPress(KeyCode::B);
    Step(1.0 / 60.0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
}

TEST_F(InputTest, SdlEventsArriveAsInput) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SdlInputSource::Install();
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;  // the phone's back button
    SDL_PushEvent(&back);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL finger ids can be any number; the source maps this one to finger 0, the first free
    // finger.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;  // SDL measures from the top
    SDL_PushEvent(&finger);
    // As the window hands them over when it pumps SDL's queue.
    for (SDL_Event event; SDL_PollEvent(&event);) SdlInputSource::Handle(event);
    // The handled events are already queued as input, so removing the source before the frame does
    // not lose them.
    SdlInputSource::Uninstall();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL gives fractions of the window: 0.25 of 1080 is 270. With y measured from the bottom,
    // 0.75 of 1920 is 1440.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 1440));
}

}  // namespace
