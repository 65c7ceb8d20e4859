/*
 * Provides a ready main scene for view tests, with a journal that records what views report and in
 * which state. SetUp resets the global engine and framework state and registers the sounds; a test
 * then calls BuildScene, which creates the services and the test's own views, scans them into the
 * component library and steps one frame. From there the scripted classes pass their reports to
 * Journal, which stamps them with the back stack size and the popup sound state. Tests move time
 * with Frames or PressBack and read the journal, so BuildScene must come before any helper that
 * uses the canvas, the back handler or the sound handler.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/audio/audio.h"
#include "engine/input/event_system.h"
#include "engine/input/input_injector.h"
#include "engine/io/temp_data_path.h"
#include "engine/loop/engine.h"
#include "engine/scene/construction_scope.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/component/framework_state.h"
#include "foundation/component/root_library.h"
#include "foundation/component/standard_behaviour_library.h"
#include "support/engine_fixture.h"
#include "ui/guards/back_handler.h"
#include "ui/guards/buffering_screen.h"
#include "ui/guards/i_game_manager.h"
#include "ui/guards/i_quit_game_popup.h"
#include "ui/guards/i_tutorial_manager.h"
#include "ui/guards/purchase_fail_popup.h"
#include "ui/guards/touch_blocker.h"
#include "ui/sound/sound_handler.h"
#include "ui/views/base_view.h"
#include "ui/views/i_auto_popup_handler.h"
#include "ui/views/i_nudge_handler.h"

namespace ViewScene {

using Note = std::function<void(const std::string&)>;

// Stands in for the automatic popup queue: its reports go to the journal, and it keeps the
// open-popup list as the queue would.
class ScriptedAutoPopupHandler : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::IAutoPopupHandler {
public:
    // Has to be set before a view reports, since calling an empty std::function throws. BuildScene
    // sets it right after creating the component.
    Note note;
    std::vector<Engine::Ref<Orvyn::UI::BaseView>> open;

    void AddInCurrentOpenPopupList(Orvyn::UI::BaseView* view) override {
        // Reported before the duplicate check, so showing an open view again still adds a journal
        // line while the list keeps one entry in its old place.
        note("queue.Add " + view->name());
        for (const auto& entry : open)
            if (entry.get() == view) return;
        open.emplace_back(view);
    }
    void OnPopupClose(Orvyn::UI::BaseView* view) override {
        // Removed before the report, so the open list in the line no longer has the closing view:
        // with Popup and Other open, closing Popup gives "open=[Other]".
        std::erase_if(open, [view](const auto& entry) { return entry.get() == view; });
        note("queue.Close " + view->name() + " open=" + OpenNames());
    }
    void OnPopupDestroy(Orvyn::UI::BaseView* view) override {
        std::erase_if(open, [view](const auto& entry) { return entry.get() == view; });
        note("queue.Destroy " + view->name());
    }
    // Gives the names in opening order, as "[Popup,Other]", or "[]" when none is open. An entry
    // whose view is gone reads "dead" instead of being dereferenced.
    std::string OpenNames() const {
        std::string names;
        for (const auto& entry : open) names += (names.empty() ? "" : ",") + (entry ? entry->name() : "dead");
        return "[" + names + "]";
    }
};

// Stands in for the hint hand: it turns both calls into journal lines and keeps the last value
// set, so a test can check the order of calls or the final state.
class ScriptedNudgeHandler : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::INudgeHandler {
public:
    Note note;
    bool canNudgeStart = true;
    void DeActivateNudgeForceFully() override { note("nudge.DeActivateNudgeForceFully"); }
    void SetCanNudgeStart(bool value) override {
        canNudgeStart = value;
        note(std::string("nudge.canNudgeStart=") + (value ? "true" : "false"));
    }
};

class ScriptedTutorialManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::ITutorialManager {
public:
    // No tutorial is active unless a test sets this.
    bool active = false;
    bool IsAnyTutorialActive() const override { return active; }
};

class ScriptedGameManager : public Orvyn::KestrunFramework::CustomBehaviour, public Orvyn::UI::IGameManager {
public:
    // The game counts as loaded from the start; a test clears this to act as if loading were still
    // going on.
    bool loaded = true;
    bool IsLoadComplete() const override { return loaded; }
};

// A view that tells the journal when its hook runs.
class JournalView : public Orvyn::UI::BaseView {
public:
    Note note;
    void BeforeShowFX() override {
        // The check lets a view that was not made by MakeView, and so has no note, run its hook
        // without throwing.
        if (note) note("BeforeShowFX");
    }
};

class QuitGamePopup : public JournalView, public Orvyn::UI::IQuitGamePopup {
public:
    using BaseView::ShowView;
    // The using declaration above keeps BaseView's other ShowView overloads callable, since a
    // function declared here would hide them by name. The journal line comes first, ahead of
    // whatever the base show reports.
    void ShowView() override {
        if (note) note("quit.ShowView");
        BaseView::ShowView();
    }
};

// The main scene of a test: the component library, a canvas, the back handler with the
// guards it asks, the real sound handler with a silent popup sound, and scripted stand-ins
// for the game flow's queue, the hint hand, the tutorial and the game manager.
class ViewSceneTest : public EngineTest {
protected:
    // Length of one frame in seconds. Effect timings in tests are counted in it: 12 frames are
    // 0.48 s.
    static constexpr double kDt = 0.04;
    // Used both to register the audio event and to fill the sound handler's list; the two must
    // name the same event for the popup sound to be found.
    static constexpr const char* kPopupEvent = "event:/UI/Popup";

    std::unique_ptr<Engine::ScopedTempDataPath> dataPath;
    // Silences the journal during teardown, when stamping a line would read the back handler and
    // sound handler that are being taken down.
    bool tearingDown = false;
    // This pointer and those below are null until BuildScene fills them in. They do not own what
    // they point to; the objects belong to the scene.
    Engine::Canvas* canvas = nullptr;
    Orvyn::UI::BackHandler* backHandler = nullptr;
    Orvyn::UI::SoundHandler* sound = nullptr;
    ScriptedAutoPopupHandler* queue = nullptr;
    ScriptedNudgeHandler* nudge = nullptr;
    ScriptedTutorialManager* tutorial = nullptr;
    ScriptedGameManager* gameManager = nullptr;
    Orvyn::UI::BufferingScreen* buffering = nullptr;
    Orvyn::UI::PurchaseFailPopUp* purchaseFail = nullptr;
    Orvyn::UI::TouchBlocker* touchBlocker = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    QuitGamePopup* quitPopup = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::Screen::Reset();
        dataPath = std::make_unique<Engine::ScopedTempDataPath>();
        Engine::AudioSystem& audio = Engine::Audio::ResetForTesting();
        // Five seconds without a loop, or 125 frames of 0.04 s. A test that steps fewer frames
        // sees the sound stay on until it is silenced.
        audio.AddEvent(SilentEvent(kPopupEvent, "bus:/SFX", 5, false));
        audio.AddEvent(SilentEvent("event:/Music/Core", "bus:/Music", 60, true));
    }
    void TearDown() override {
        // Must be set before the base teardown, as views removed there may still report.
        tearingDown = true;
        EngineTest::TearDown();
        Orvyn::KestrunFramework::FrameworkState::Reset();
        Engine::SceneManager::ClearRegistry();
        Engine::DataAssets::Clear();
        Engine::Audio::ResetForTesting();
        // Released last, so the temporary data path is still in place during all the steps above.
        dataPath.reset();
    }

    // Builds the scene as the editor would have saved it, then runs one frame so that every
    // later frame has a known length.
    void BuildScene(const std::function<void()>& views = {}) {
        {
            // The inner block ends this scope before Init and the first frame, so the objects
            // exist with their fields assigned before either runs.
            Engine::ConstructionScope scope;
            Engine::GameObject::Create("Root Library")->AddComponent<Orvyn::KestrunFramework::RootLibrary>();
            // Created early because MakeView and Overlay parent their objects to it.
            canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
            auto* services = Engine::GameObject::Create("Services");
            backHandler = services->AddComponent<Orvyn::UI::BackHandler>();
            sound = services->AddComponent<Orvyn::UI::SoundHandler>();
            sound->_soundSOs = {Sound(Orvyn::UI::SoundType::Popup, kPopupEvent),
                                Sound(Orvyn::UI::SoundType::CoreBackgroundMusic, "event:/Music/Core")};
            queue = services->AddComponent<ScriptedAutoPopupHandler>();
            queue->note = [this](const std::string& line) { Journal(line); };
            nudge = services->AddComponent<ScriptedNudgeHandler>();
            nudge->note = [this](const std::string& line) { Journal(line); };
            tutorial = services->AddComponent<ScriptedTutorialManager>();
            gameManager = services->AddComponent<ScriptedGameManager>();
            eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
            touchBlocker = services->AddComponent<Orvyn::UI::TouchBlocker>();
            touchBlocker->eventSystem = eventSystem;
            buffering = Overlay<Orvyn::UI::BufferingScreen>("BufferingScreen");
            purchaseFail = Overlay<Orvyn::UI::PurchaseFailPopUp>("PurchaseFailPopUp");
            quitPopup = MakeView<QuitGamePopup>("QuitGamePopup");
            // Runs after the services exist and before the scan, so a test's views can use the
            // canvas and are in the scene when the library looks through it.
            if (views) views();
            auto* library = Engine::GameObject::Create("Scene Library")
                                ->AddComponent<Orvyn::KestrunFramework::StandardBehaviourLibrary>();
            library->_sceneId.id = "Main";
            // Comes after the objects above are created; one added later in this block would not
            // be there to be scanned.
            library->ScanScene();
        }
        sound->Init();
        Engine::Step(kDt);
        // Drops what was reported while building and during the first frame, so a test's journal
        // starts empty.
        journal.clear();
    }

    static Engine::AudioEventDescription SilentEvent(const std::string& path, const std::string& bus, double length,
                                                     bool loop) {
        Engine::AudioEventDescription event;
        event.path = path;
        event.bus = bus;
        event.length = length;
        event.loop = loop;
        return event;
    }

    static Orvyn::UI::SoundSO Sound(Orvyn::UI::SoundType type, const std::string& event) {
        Orvyn::UI::SoundSO sound;
        sound.soundType = type;
        sound._eventRefrence = event;
        return sound;
    }

    // Makes a view under the canvas, inactive unless asked otherwise, so it can be called only
    // once the canvas exists: in BuildScene's callback or later.
    template <class TView = JournalView>
    TView* MakeView(const std::string& name, bool active = false) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
        auto* view = object->AddComponent<TView>();
        // Views outside the JournalView family, such as AnimatorRunnerView, have no note to set;
        // the compile-time check lets the same helper build them.
        if constexpr (std::is_base_of_v<JournalView, TView>)
            view->note = [this](const std::string& line) { Journal(line); };
        object->SetActive(active);
        return view;
    }

    // A full-view graphic, inactive, to serve as an effect's tap blocker.
    Engine::Image* TapBlocker(Orvyn::UI::BaseView* view) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>("TapBlocker", view->transform());
        object->SetActive(false);
        return object->AddComponent<Engine::Image>();
    }

    // Unlike MakeView, this switches the object off before adding the component, so the component
    // is added to an inactive object.
    template <class T>
    T* Overlay(const std::string& name) {
        auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // What a journal line is stamped with: the back-key stack's size and whether the popup
    // sound has been played (the fixture stops it between steps of a test).
    std::string State() const {
        return "[stack=" + std::to_string(backHandler->GetBackListCount()) +
               " sound=" + (PopupSoundPlaying() ? "on" : "off") + "]";
    }
    // The stamp is taken at the moment of the report: "shown" with an empty stack and no sound is
    // stored as "shown [stack=0 sound=off]". Two equal reports can therefore differ in their
    // stamps, which is how tests see the order of steps.
    void Journal(const std::string& line) {
        if (!tearingDown) journal.push_back(line + " " + State());
    }
    // Matches only at the start of a line. A prefix with a trailing space, such as "a ", keeps a
    // one-letter label from matching longer ones.
    bool Journaled(const std::string& prefix) const {
        for (const auto& line : journal)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // The label is copied into the callback but the fixture is captured by pointer, so the
    // callback must not run after the fixture is gone.
    Orvyn::UI::BaseView::Action Callback(const std::string& label) {
        return [this, label] { Journal(label); };
    }

    // Starting counts as playing, so a sound triggered in this frame is seen without stepping
    // another. A popup sound missing from the handler's list reads as not playing.
    bool PopupSoundPlaying() const {
        const Orvyn::UI::SoundSO* popup = sound->FindSound(Orvyn::UI::SoundType::Popup);
        if (!popup) return false;
        const auto state = popup->eventInstance().getPlaybackState();
        return state == Engine::AudioPlaybackState::Playing || state == Engine::AudioPlaybackState::Starting;
    }
    void SilencePopupSound() { sound->StopSound(Orvyn::UI::SoundType::Popup); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Step(kDt);
    }
    // Sends Escape and steps a frame so that it is handled. That frame also advances running
    // effects by 0.04 s.
    static void PressBack() {
        Engine::InputInjector::KeyPress(Engine::KeyCode::Escape);
        Engine::Step(kDt);
    }
};

}  // namespace ViewScene
