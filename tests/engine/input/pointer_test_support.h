/*
 * Gives pointer tests a small scene and a record of the events that reach it. The recorder
 * behaviours turn handler callbacks into lines of one shared journal, so a test can check the
 * order of events across several objects, while each recorder's own list holds the data of its
 * events. The fixture builds the camera, raycaster and event system before the test body; the test
 * then adds boxes, attaches recorders and steps frames.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/input_injector.h"
#include "engine/input/physics2d_raycaster.h"
#include "engine/input/pointer_event_data.h"
#include "engine/loop/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "engine/world/collider2d.h"
#include "tests/support/engine_fixture.h"

// Pointer-event journals: each recorder writes "tag.Event" lines into a shared journal and
// keeps a copy of the event data it was given.
class RecorderBase : public Engine::Behaviour {
public:
    // Not owned: whatever it points to must outlive the recorder's last event. While it is null no
    // line is written, but events are still kept.
    std::vector<std::string>* journal = nullptr;
    std::string tag = "r";
    // Copies in order of arrival, so an entry keeps its values when the event object passed in by
    // reference changes later.
    std::vector<Engine::PointerEventData> events;

protected:
    // With the tag "box", a pointer press adds "box.Down" to the journal and one entry to events.
    void Note(const char* what, Engine::PointerEventData& e) {
        if (journal) journal->push_back(tag + "." + what);
        events.push_back(e);
    }
};

class TapRecorder : public RecorderBase,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerClickHandler {
public:
    void OnPointerDown(Engine::PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(Engine::PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(Engine::PointerEventData& e) override { Note("Click", e); }
};

class DragRecorder : public RecorderBase,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IDropHandler {
public:
    // The journal word is shorter than the method's name: expect "r.PotentialDrag", not
    // "r.InitializePotentialDrag".
    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { Note("PotentialDrag", e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(Engine::PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Note("EndDrag", e); }
    void OnDrop(Engine::PointerEventData& e) override { Note("Drop", e); }
};

class HoverRecorder : public RecorderBase, public Engine::IPointerEnterHandler, public Engine::IPointerExitHandler {
public:
    void OnPointerEnter(Engine::PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(Engine::PointerEventData& e) override { Note("Exit", e); }
};

class ScrollRecorder : public RecorderBase, public Engine::IScrollHandler {
public:
    void OnScroll(Engine::PointerEventData& e) override { Note("Scroll", e); }
};

// A phone screen (1080 x 1920) seen by an orthographic camera at the origin with 100 pixels
// to a world unit, a 2D raycaster on the camera and an event system.
class PointerTest : public EngineTest {
protected:
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* eventSystem = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Engine::Screen::SetSize(1080, 1920);
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        // Set back from the plane z = 0, where WorldBox puts its boxes.
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        // Half the view's height in world units: 2 x 9.6 x 100 pixels = 1920. Px relies on this,
        // so Px(0, 9.6) lands on y = 1920; change the two together.
        camera->SetOrthographicSize(9.6f);
        cameraObject->AddComponent<Engine::Physics2DRaycaster>();
        eventSystem = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The screen size is static state and would otherwise carry over into the next test.
        Engine::Screen::Reset();
    }

    // Screen pixels of a world point.
    static Engine::Vector2 Px(float worldX, float worldY) { return {540.0f + 100.0f * worldX, 960.0f + 100.0f * worldY}; }

    // A one-unit box collider at a world position.
    static Engine::GameObject* WorldBox(const char* name, float x, float y, Engine::Transform* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->transform()->SetPosition({x, y, 0});
        object->AddComponent<Engine::BoxCollider2D>();
        return object;
    }

    // T needs the journal and tag members of RecorderBase. Give each recorder its own tag, as the
    // journal is shared and the tag alone tells their lines apart.
    template <class T>
    T* Record(Engine::GameObject* object, const std::string& tag) {
        auto* r = object->AddComponent<T>();
        r->journal = &journal;
        r->tag = tag;
        return r;
    }

    // The step is a fixed 1/60 of a second, not measured time, so 30 calls advance half a second
    // however fast the test runs.
    static void Frame() { Engine::Step(1.0 / 60.0); }
};
