/*
 * Keeps the list of top-level tweens and the slot table behind the handles, and advances the list
 * once a frame. Add puts a tween in both; nesting takes it out of the list but leaves its slot, so
 * its handles go on working. Most entry points reach the state through S(), which registers the
 * frame system and wipes old state when needed. Dead tweens stay in the list until the end of
 * Update, so code still running inside one does not lose its object.
 */
#include "engine/tween/tween_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/random/random.h"
#include "engine/tween/tween.h"

namespace Engine::TweenDetail {

namespace {

// Cleared when ResetEngine drops the frame system that owns the sentinel; trivially
// destructible, so the sentinel may die after everything else at exit.
constinit bool registered = false;

// Held by the frame system's closure through a shared_ptr, so copies of the closure share it and
// the flag clears only when the last copy is destroyed.
struct RegistrationSentinel {
    ~RegistrationSentinel() { registered = false; }
};

struct Slot {
    Tween* tween = nullptr;
    uint32_t generation = 1;
};

struct State {
    std::vector<std::unique_ptr<Tween>> tweens;  // top level, in creation order; empty where nested away
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never handed out
    std::vector<uint32_t> freeSlots;
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    float timeScale = 1.0f;
    RandomSource* random = nullptr;
};

// Reaches the state without registering. Code that runs during ForgetEverything must use this:
// registered is still false then, and S() would recurse.
State& Raw() {
    static State state;
    return state;
}

void ForgetEverything(State& s);

State& S() {
    State& s = Raw();
    if (!registered) {
        ForgetEverything(s);
        registered = true;
        AddSystem(FramePhase::Tweens, [sentinel = std::make_shared<RegistrationSentinel>()] { Manager::Update(); });
    }
    return s;
}

void FreeSlot(State& s, uint32_t slot) {
    if (slot == 0 || slot >= s.slots.size()) return;
    s.slots[slot].tween = nullptr;
    // The new generation invalidates old handles before the slot is reused: a handle holding slot
    // 3, generation 1 fails once the slot is at 2.
    ++s.slots[slot].generation;
    s.freeSlots.push_back(slot);
}

}  // namespace

// Friend access to the tween's bookkeeping lives in these members.
Tween* Manager::Add(std::unique_ptr<Tween> tween) {
    State& s = S();
    Tween* t = tween.get();
    uint32_t slot;
    if (!s.freeSlots.empty()) {
        slot = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    s.slots[slot].tween = t;
    t->slot_ = slot;
    t->generation_ = s.slots[slot].generation;
    t->autoKill_ = s.defaultAutoKill;
    if (t->ease_ == Ease::Unset) t->ease_ = s.defaultEase;
    // Invariant: a top-level tween sits at tweens[listIndex_]. TakeForNesting relies on it and
    // Update restores it after closing gaps.
    t->listIndex_ = s.tweens.size();
    s.tweens.push_back(std::move(tween));
    return t;
}

Tween* Manager::Lookup(uint32_t slot, uint32_t generation) {
    State& s = S();
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    const Slot& entry = s.slots[slot];
    return entry.generation == generation ? entry.tween : nullptr;
}

std::unique_ptr<Tween> Manager::TakeForNesting(Tween* tween) {
    State& s = S();
    if (!tween || tween->parent_ || tween->listIndex_ >= s.tweens.size()) return nullptr;
    auto& entry = s.tweens[tween->listIndex_];
    if (entry.get() != tween) return nullptr;
    // Leaves a null entry instead of erasing, so other indices stay true and an Update in progress
    // skips nothing.
    return std::move(entry);
}

void Manager::ReleaseSlot(Tween* tween) {
    State& s = Raw();
    // The ownership test makes a repeated release harmless, and protects a slot already freed or
    // handed to another tween.
    if (tween->slot_ != 0 && tween->slot_ < s.slots.size() && s.slots[tween->slot_].tween == tween)
        FreeSlot(s, tween->slot_);
    tween->slot_ = 0;
}

std::vector<Tween*> Manager::ActiveTweens() {
    State& s = S();
    std::vector<Tween*> result;
    for (auto& t : s.tweens)
        if (t && !t->killed_) result.push_back(t.get());
    return result;
}

namespace {

void ForgetEverything(State& s) {
    // Tweens of before a reset die quietly: their targets and callbacks belong to a world
    // that is gone.
    for (auto& t : s.tweens)
        if (t) Manager::ReleaseSlot(t.get());
    std::vector<std::unique_ptr<Tween>> dropped;
    dropped.swap(s.tweens);
    // The slot table is kept, not cleared: its raised generations are what make handles from
    // before the reset fail.
    for (size_t i = 1; i < s.slots.size(); ++i)
        if (s.slots[i].tween) FreeSlot(s, static_cast<uint32_t>(i));  // nested tweens
    dropped.clear();
    s.defaultEase = Ease::OutQuad;
    s.defaultAutoKill = true;
    s.timeScale = 1.0f;
    s.random = nullptr;
}

}  // namespace

void Manager::Update() {
    State& s = S();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Tweens made while this runs wait for the next frame.
    const size_t count = s.tweens.size();
    // Indexed, because a callback may add tweens and reallocate the vector; t itself stays valid,
    // as the tween does not move.
    for (size_t i = 0; i < count; ++i) {
        Tween* t = s.tweens[i].get();
        if (!t || t->killed_) continue;
        try {
            // Tested before playing_, so a paused tween also dies with its target.
            if (!t->targetAlive()) {
                t->KillNow();
                continue;
            }
            if (!t->playing_) continue;
            // The manager's scale applies to unscaled tweens too: 0.02 s at tween scale 3 and
            // manager scale 0.5 advances 0.03 s.
            t->Advance((t->unscaled_ ? unscaled : scaled) * t->timeScale_ * s.timeScale);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween: killed after an error: ") + e.what());
            t->KillNow();
        } catch (...) {
            Log::Error("Tween: killed after an unknown error");
            t->KillNow();
        }
    }
    // Free the dead and close the gaps; nothing of theirs is on the stack any more.
    size_t kept = 0;
    // Covers tweens added during the loop as well. For live A, dead B, live C, C moves to index 1,
    // which destroys B, and the list shrinks to 2.
    for (size_t i = 0; i < s.tweens.size(); ++i) {
        auto& t = s.tweens[i];
        if (!t || t->killed_) continue;
        t->listIndex_ = kept;
        if (kept != i) s.tweens[kept] = std::move(t);
        ++kept;
    }
    s.tweens.resize(kept);
}

Ease Manager::defaultEase() { return S().defaultEase; }
void Manager::SetDefaultEase(Ease ease) {
    // The default is only an enum value, with no curve or function for Custom to use.
    S().defaultEase = ease == Ease::Unset || ease == Ease::Custom ? Ease::OutQuad : ease;
}
bool Manager::defaultAutoKill() { return S().defaultAutoKill; }
void Manager::SetDefaultAutoKill(bool autoKill) { S().defaultAutoKill = autoKill; }
float Manager::timeScale() { return S().timeScale; }
void Manager::SetTimeScale(float scale) {
    // Written as a negation so that NaN is refused too; zero is accepted and stops time for the
    // tweens.
    if (!(scale >= 0.0f)) {
        Log::Warning("Tweens.SetTimeScale: a time scale must not be negative");
        return;
    }
    S().timeScale = scale;
}
RandomSource& Manager::random() {
    State& s = S();
    return s.random ? *s.random : Random::Source();
}
RandomSource* Manager::installedRandom() { return S().random; }
// The source is not owned: it must outlive its use here, and nullptr returns to the shared one.
void Manager::SetRandomSource(RandomSource* source) { S().random = source; }

}  // namespace Engine::TweenDetail
