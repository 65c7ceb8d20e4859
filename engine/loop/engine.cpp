/*
 * Runs the frame loop and the shutdown of the engine on the one Runtime that detail::R() returns.
 * Step advances the clocks and walks the phases in a fixed order; Run calls it with measured time,
 * StepFrames with a fixed length. New behaviours wait in the incoming and pending lists until the
 * frame takes them up, and destroyed ones stay allocated until FreeTheDead at its end, so the raw
 * pointers in the lists can still be read during the walk. Callbacks and systems run through
 * Guarded, so one that throws is logged and the frame goes on.
 */
#include "engine/loop/engine.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/background_writes.h"
#include "engine/io/save_writer.h"
#include "engine/loop/process_end.h"
#include "engine/loop/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/behaviour_access.h"
#include "engine/scene/destroy.h"
#include "engine/scene/destroy_notice.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace Engine {

using BA = BehaviourAccess;

namespace detail {
namespace {

// Lower execution order goes first and the sequence number breaks ties: order 0, sequence 9 comes
// before order 5, sequence 2.
bool Before(Behaviour* a, Behaviour* b) {
    const int oa = BA::executionOrder(*a), ob = BA::executionOrder(*b);
    return oa != ob ? oa < ob : BA::sequence(*a) < BA::sequence(*b);
}

// New behaviours join the ordered list between frames, never during the walk.
void MergeIncoming(std::vector<Behaviour*>& list, std::vector<Behaviour*>& incoming) {
    if (incoming.empty()) return;
    bool ordered = true;
    for (Behaviour* b : incoming) {
        if (!b->IsAlive()) continue;
        // Comparing with the last entry is enough because the list is already sorted. With orders
        // 0 and 5 listed, a newcomer of order 5 and higher sequence is appended without a sort,
        // while one of order 0 causes it.
        if (!list.empty() && Before(b, list.back())) ordered = false;
        list.push_back(b);
    }
    incoming.clear();
    if (!ordered) std::stable_sort(list.begin(), list.end(), Before);
}

void RunSystems(FramePhase phase) {
    auto& systems = R().systems[static_cast<int>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, "engine system", systems[i]);
}

void RunDelayedDestroys() {
    Runtime& r = R();
    if (r.delayedDestroys.empty()) return;
    // The due ones are destroyed after erase_if returns, so a callback that asks for another
    // delayed destroy does not change the vector during the pass.
    std::vector<DelayedDestroy> due;
    std::erase_if(r.delayedDestroys, [&](const DelayedDestroy& d) {
        if (!d.target) return true;
        // Compared with scaled time, so the wait stands still while timeScale is 0.
        if (d.at > r.time.time) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due) Destroy(d.target.get());
}

void RunStarts() {
    Runtime& r = R();
    // A Start may enable more behaviours; they start in this frame too.
    for (int round = 0; round < 64 && !r.pendingStart.empty(); ++round) {
        std::vector<Behaviour*> batch;
        // The swap leaves pendingStart empty for what these Starts enable, which the next round
        // takes. After 64 rounds the rest waits for the next frame.
        batch.swap(r.pendingStart);
        std::stable_sort(batch.begin(), batch.end(), Before);
        for (Behaviour* b : batch) {
            if (!b->IsAlive()) continue;
            BA::startQueued(*b) = false;
            if (BA::started(*b) || !BA::enableCalled(*b)) continue;  // queued again at its next enable
            // Set before the call, so a Start that throws still counts as done.
            BA::started(*b) = true;
            Guarded(b, "Start", [b] { b->Start(); });
        }
    }
}

void RunUpdates(std::vector<Behaviour*>& list, bool late) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        if (!BA::enableCalled(*b) || !BA::started(*b)) continue;
        if (late)
            Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
        else
            Guarded(b, "Update", [b] { b->Update(); });
    }
}

void FreeTheDead() {
    Runtime& r = R();
    // The lists hold raw pointers and IsAlive reads the object, so the dead must leave the lists
    // before the vectors below free them.
    if (r.behavioursDied) {
        auto dead = [](Behaviour* b) { return !b->IsAlive(); };
        std::erase_if(r.updateList, dead);
        std::erase_if(r.lateUpdateList, dead);
        std::erase_if(r.incomingUpdate, dead);
        std::erase_if(r.incomingLateUpdate, dead);
        std::erase_if(r.pendingStart, dead);
        r.behavioursDied = false;
    }
    TellTheDead();
    r.deadComponents.clear();
    r.deadObjects.clear();
    r.deadScenes.clear();
}

void SendToBehaviours(const char* what, const std::function<void(Behaviour&)>& send) {
    Runtime& r = R();
    // Collected before the first send, because a callback may create or destroy objects while the
    // trees would still be walked. A disabled behaviour is included if it has awoken and its
    // object is active.
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&](Scene* scene) {
        if (!scene) return;
        for (GameObject* root : scene->GetRootGameObjects()) {
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* o : subtree) {
                if (!o->activeInHierarchy()) continue;
                for (auto& c : GameObjectAccess::components(*o))
                    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && BA::awoken(*b)) targets.emplace_back(b);
            }
        }
    };
    for (auto& s : r.scenes) collect(s.get());
    collect(r.keptScene.get());
    for (const auto& ref : targets)
        if (Behaviour* b = ref.get()) Guarded(b, what, [&] { send(*b); });
}

}  // namespace
}  // namespace detail

void Step(double seconds) {
    detail::Runtime& r = detail::R();
    if (r.insideFrame) {
        Log::Error("Step called from inside a frame; ignored");
        return;
    }
    // Written as a negation so that NaN, which fails the comparison, becomes 0 along with negative
    // values.
    if (!(seconds >= 0)) seconds = 0;
    if (!r.realTime) BackgroundWrites::WaitBeforeVirtualFrame();
    r.insideFrame = true;
    auto& t = r.time;
    ++t.frameCount;
    t.unscaledDeltaTime = seconds;
    // With 0.5 seconds and timeScale 2, deltaTime is 1 and time moves on by 1, while the unscaled
    // clocks move by 0.5.
    t.deltaTime = seconds * t.timeScale;
    t.unscaledTime += seconds;
    t.time += t.deltaTime;
    t.realtimeSinceStartup += seconds;

    detail::RunSystems(FramePhase::Input);
    r.mainThread.Drain();
    detail::ProcessSceneLoads();
    detail::RunDelayedDestroys();
    detail::RunStarts();
    // Comes after the starts, so a behaviour started in this frame can have its first Update in it
    // too.
    detail::MergeIncoming(r.updateList, r.incomingUpdate);
    detail::RunUpdates(r.updateList, false);
    r.routines.Tick();
    detail::RunSystems(FramePhase::Tweens);
    // Merged this late so that behaviours queued during Update are in the list; one not yet
    // started is passed over until its Start has run.
    detail::MergeIncoming(r.lateUpdateList, r.incomingLateUpdate);
    detail::RunUpdates(r.lateUpdateList, true);
    detail::RunSystems(FramePhase::Render);
    r.routines.TickEndOfFrame();
    detail::FreeTheDead();
    r.insideFrame = false;
    SaveWriter::EndFrame();
}

void StepFrames(int frames, double secondsPerFrame) {
    for (int i = 0; i < frames; ++i) Step(secondsPerFrame);
}

void Run(const RunOptions& options) {
    using Clock = std::chrono::steady_clock;
    detail::Runtime& r = detail::R();
    r.quitRequested = false;
    // Keeps the divisor below from being zero or negative.
    const int rate = std::clamp(options.targetFrameRate, 1, 1000);
    const auto frameLength = std::chrono::duration<double>(1.0 / rate);
    auto last = Clock::now();
    // Frames in real time wait for nothing: what stands on a write comes once it is down.
    r.realTime = true;
    while (!r.quitRequested) {
        if (options.beforeFrame && !options.beforeFrame()) break;
        const auto now = Clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        elapsed = std::min(elapsed, r.time.maximumDeltaTime);
        Step(elapsed);
        // Counted from the frame's start: at 60 frames a second, a frame that took 10 ms sleeps
        // about 6.7 ms, and one longer than 16.7 ms is followed by the next at once.
        const auto next = now + std::chrono::duration_cast<Clock::duration>(frameLength);
        std::this_thread::sleep_until(next);
    }
    r.realTime = false;
    SendApplicationQuit();
}

// Run tests the flag between frames, so the current frame is finished first.
void Quit() { detail::R().quitRequested = true; }
bool QuitRequested() { return detail::R().quitRequested; }

void AddSystem(FramePhase phase, std::function<void()> system) {
    detail::R().systems[static_cast<int>(phase)].push_back(std::move(system));
}

void SendApplicationPause(bool paused) {
    // Behaviours come first, so what they set in the callback is part of the save below.
    detail::SendToBehaviours("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
    // A paused phone app may be killed without another word: keep what was set so far.
    if (paused) {
        PlayerPrefs::SaveIfOpen();
        SaveWriter::Flush();
        BackgroundWrites::Drain();
    }
}
void SendApplicationFocus(bool focused) {
    detail::SendToBehaviours("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void SendApplicationQuit() {
    detail::SendToBehaviours("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
    PlayerPrefs::SaveIfOpen();
    SaveWriter::Flush();
}

namespace {

// ResetEngine's work; freeTheDead false leaves the dead objects allocated (EndForProcessExit).
void Reset(bool freeTheDead) {
    // Records marked changed are built while their owners still live.
    SaveWriter::BuildChangedRecords();
    SaveWriter::EndFrame();
    detail::Runtime& r = detail::R();
    r.routines.Clear();
    detail::DestroyAllScenes();
    r.delayedDestroys.clear();
    r.mainThread.Clear();
    for (auto& systems : r.systems) systems.clear();
    r.constructed.clear();
    r.constructionDepth = 0;
    r.buildTarget = nullptr;
    // Makes FreeTheDead go through the lists whatever the flag was before.
    r.behavioursDied = true;
    if (freeTheDead) {
        detail::FreeTheDead();
    } else {
        // Reachable from a static until the process ends, so no leak check calls them lost.
        struct Kept {
            std::vector<std::unique_ptr<GameObject>> objects;
            std::vector<std::unique_ptr<Component>> components;
            std::vector<std::unique_ptr<Scene>> scenes;
        };
        // The owners move into a heap object that is not deleted, so the destructors of the dead
        // run neither here nor at exit.
        static Kept* const kept = new Kept;
        std::move(r.deadObjects.begin(), r.deadObjects.end(), std::back_inserter(kept->objects));
        std::move(r.deadComponents.begin(), r.deadComponents.end(), std::back_inserter(kept->components));
        std::move(r.deadScenes.begin(), r.deadScenes.end(), std::back_inserter(kept->scenes));
        r.deadObjects.clear();
        r.deadComponents.clear();
        r.deadScenes.clear();
        r.behavioursDied = false;
    }
    r.updateList.clear();
    r.lateUpdateList.clear();
    r.incomingUpdate.clear();
    r.incomingLateUpdate.clear();
    r.pendingStart.clear();
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
    SceneManager::activeSceneChanged().Clear();
    // The defaults also put timeScale back to 1 and maximumDeltaTime to a third of a second.
    r.time = detail::TimeState{};
    r.quitRequested = false;
    r.insideFrame = false;
}

}  // namespace

void ResetEngine() { Reset(true); }

void EndForProcessExit() { Reset(false); }

size_t LiveObjectCount() { return detail::Objects().LiveCount(); }

}  // namespace Engine
