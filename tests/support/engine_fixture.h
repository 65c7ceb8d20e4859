#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/behaviour.h"

// Every engine test starts from an empty engine at time zero and leaves one behind.
// Journals live in the fixture: objects left in the scene are destroyed (and call back)
// in TearDown, after the test body's locals are gone.
class EngineTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    std::vector<std::string> journal2;

    void SetUp() override { Engine::ResetEngine(); }
    void TearDown() override { Engine::ResetEngine(); }
};

// Records its callbacks as "name.Callback" lines into a shared journal.
class Recorder : public Engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string tag = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(tag + "." + what);
    }
};
