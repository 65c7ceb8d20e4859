/*
 * Owns the process's one AudioSystem, makes it with the default event table on first use and has
 * it updated every frame. Each access checks, through a weak token, that the frame hook still
 * stands, and puts it back after an engine reset.
 */
#include "engine/audio/audio.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/loop/engine.h"

namespace Engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioSystem> system;
    // The frame system holds the only strong reference: ResetEngine drops it with the
    // system list, which is how the next use learns that the engine was reset.
    std::weak_ptr<int> hook;
    bool hooked = false;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void Hook(AudioState& state) {
    if (!state.hook.expired()) return;
    // Only a repeated hook means a reset; the first one leaves the new system alone.
    if (state.hooked && state.system) state.system->ResetRuntime();
    auto token = std::make_shared<int>(0);
    state.hook = token;
    state.hooked = true;
    // Looks the system up at each call, so one replaced by ResetForTesting is updated without a
    // new hook.
    AddSystem(FramePhase::Render, [token] {
        if (auto& system = State().system) system->Update();
    });
}

}  // namespace

std::filesystem::path Audio::DefaultTableFile() { return Assets::Root() / "audio" / "events.json"; }

AudioSystem& Audio::System() {
    AudioState& state = State();
    if (!state.system) {
        state.system = std::make_unique<AudioSystem>();
        const auto table = DefaultTableFile();
        if (Files::Exists(table))
            state.system->LoadTable(table);
        else
            Log::Warning("Audio: no event table at " + table.string() + "; every event is unknown");
    }
    Hook(state);
    return *state.system;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) { System().SetBackend(std::move(backend)); }

bool Audio::UseMixer() {
    auto mixer = CreateMixerAudioBackend();
    // A failed switch keeps the present backend.
    if (!mixer) return false;
    SetBackend(std::move(mixer));
    return true;
}

AudioSystem& Audio::ResetForTesting(std::unique_ptr<AudioBackend> backend) {
    AudioState& state = State();
    state.system = std::make_unique<AudioSystem>(std::move(backend));
    Hook(state);
    return *state.system;
}

}  // namespace Engine
