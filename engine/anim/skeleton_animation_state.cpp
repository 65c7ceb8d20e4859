/*
 * Runs the timelines of the animation tracks and tells listeners what happened. Update moves a
 * track's current entry on, Pass raises the events and completions in the stretch of time covered,
 * and SetCurrent hands the track to another entry. Listeners may change tracks from inside a
 * callback, so a track has a serial that goes up when its entry changes; Pass and SetCurrent note
 * it first and stop once it no longer matches. SetAnimation replaces a whole queue, while
 * AddAnimation links an entry to its end.
 */
#include "engine/anim/skeleton_animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/loop/time.h"

namespace Engine {

namespace {

// Listeners that keep handing over through zero-length entries must not hang the frame.
constexpr int kMaxHandOversPerUpdate = 64;
// A jump of hours through a short loop raises at most this many passes.
constexpr double kMaxLoopPasses = 1000;

}  // namespace

// With a duration of 2 and a track time of 5 this gives 1 when looping and 2 when not.
double TrackEntry::animationTime() const {
    const double duration = animation_.duration;
    if (duration <= 0) return 0;
    if (loop) return std::fmod(trackTime_, duration);
    return std::min(trackTime_, duration);
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void SkeletonAnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    tracks_.clear();
    // Lets a Pass or SetCurrent that is still running, when a listener calls this, notice that its
    // entry is gone.
    for (auto& serial : serials_) ++serial;
}

bool SkeletonAnimationState::ValidTrack(int trackIndex, const char* operation) const {
    if (trackIndex >= 0 && trackIndex < kMaxTracks) return true;
    Log::Error(std::string("Skeleton animation: ") + operation + " on track " + std::to_string(trackIndex) +
               ", which is outside 0.." + std::to_string(kMaxTracks - 1));
    return false;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletonAnimationInfo* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Log::Error("Skeleton \"" + (data_ ? data_->name : std::string("(no data)")) + "\": no animation \"" +
                   std::string(animationName) + "\"");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex_ = trackIndex;
    // A copy, so a handle kept after SetData still has its own name, duration and events.
    entry->animation_ = *animation;
    entry->loop = loop;
    return entry;
}

void SkeletonAnimationState::Raise(TrackEntry::EntrySignal TrackEntry::*entrySignal, TrackEntry::EntrySignal& stateSignal,
                                   TrackEntry& entry) {
    (entry.*entrySignal).Invoke(entry);
    stateSignal.Invoke(entry);
}

bool SkeletonAnimationState::SetCurrent(int trackIndex, const std::shared_ptr<TrackEntry>& entry) {
    if (static_cast<size_t>(trackIndex) >= tracks_.size()) {
        tracks_.resize(trackIndex + 1);
        serials_.resize(trackIndex + 1, 0);
    }
    std::shared_ptr<TrackEntry> previous = tracks_[trackIndex];
    // Only the replaced entry loses its link. When B takes over from A in a queue A, B, C, B keeps
    // C as its next.
    if (previous) previous->next_.reset();
    tracks_[trackIndex] = entry;
    const uint64_t serial = ++serials_[trackIndex];
    auto unchanged = [&] { return serials_[trackIndex] == serial; };
    if (previous) {
        Raise(&TrackEntry::Interrupt, Interrupt, *previous);
        if (!unchanged()) return false;
    }
    Raise(&TrackEntry::Start, Start, *entry);
    if (!unchanged()) return false;
    if (previous) {
        Raise(&TrackEntry::End, End, *previous);
        if (!unchanged()) return false;
    }
    return true;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (!ValidTrack(trackIndex, "SetAnimation")) return nullptr;
    auto entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    // Update skips an entry marked with the frame it is running, so time that passed before this
    // call is not played.
    entry->setFrame_ = Time::frameCount();
    SetCurrent(trackIndex, entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                                 float delay) {
    if (!ValidTrack(trackIndex, "AddAnimation")) return nullptr;
    auto entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    TrackEntry* last = GetCurrent(trackIndex).get();
    while (last && last->next_) last = last->next_.get();
    if (!last) {
        entry->delay_ = std::max(0.0f, delay);
        entry->setFrame_ = Time::frameCount();
        SetCurrent(trackIndex, entry);
        return entry;
    }
    double wait = delay;
    // A positive delay is used directly as the last entry's track time. Otherwise it counts from
    // the end of that entry: a loop of 2 s at track time 5 ends its pass at 2 * (1 + 2) = 6, so a
    // delay of -0.5 gives 5.5. A one-shot of 2 s already at 5 gives 5 with a delay of 0, so the
    // new entry takes over as soon as the track moves on.
    if (wait <= 0) {
        const double duration = last->animation_.duration;
        if (duration > 0) {
            if (last->loop)
                wait += duration * (1 + std::floor(last->trackTime_ / duration));
            else
                wait += std::max(duration, last->trackTime_);
        } else {
            wait = last->trackTime_;
        }
    }
    entry->delay_ = std::max(0.0, wait);
    last->next_ = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[trackIndex];
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    // The track is emptied and the serial raised before End goes out, so a listener can already
    // place a new animation here.
    std::shared_ptr<TrackEntry> previous = std::move(tracks_[trackIndex]);
    tracks_[trackIndex].reset();
    ++serials_[trackIndex];
    if (!previous) return;
    previous->next_.reset();
    Raise(&TrackEntry::End, End, *previous);
}

void SkeletonAnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

bool SkeletonAnimationState::Pass(TrackEntry& entry, double from, double to) {
    const int track = entry.trackIndex_;
    const uint64_t serial = serials_[track];
    auto unchanged = [&] { return serials_[track] == serial; };
    const bool includeStart = !entry.advanced_;
    entry.advanced_ = true;
    const double duration = entry.animation_.duration;

    std::vector<const SkeletonEventInfo*> events;
    for (const auto& e : entry.animation_.events) events.push_back(&e);
    // The data may list events in any order; a stable sort keeps the listed order for equal times.
    std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->time < b->time; });
    // The stretch is open at its start and closed at its end: an event at 0.4 is raised by 0.3 to
    // 0.4 and not again by 0.4 to 0.5. The first Pass of an entry includes its start, or an event
    // at time 0 would be lost.
    auto crossed = [&](double t) { return (t > from || (includeStart && t == from)) && t <= to; };
    auto raiseEvent = [&](const SkeletonEventInfo& e) {
        entry.Event.Invoke(entry, e);
        if (!unchanged()) return false;
        Event.Invoke(entry, e);
        return unchanged();
    };
    auto raiseComplete = [&] {
        Raise(&TrackEntry::Complete, Complete, entry);
        return unchanged();
    };

    // An animation without length raises its events and Complete once, even when it loops, since
    // there are no passes to count.
    if (duration <= 0) {
        if (entry.completed_) return true;
        entry.completed_ = true;
        for (const auto* e : events)
            if (!raiseEvent(*e)) return false;
        return raiseComplete();
    }
    // From 1.5 to 4.5 with a duration of 2 covers passes 0 to 2: Complete is raised at 2 and 4,
    // and an event keyed at 0.5 is raised at 2.5 and 4.5.
    if (entry.loop) {
        const double lastPass = std::floor(to / duration);
        const double firstPass = std::max(std::floor(from / duration), lastPass - kMaxLoopPasses);
        for (double pass = firstPass; pass <= lastPass; ++pass) {
            for (const auto* e : events)
                if (crossed(pass * duration + std::clamp<double>(e->time, 0.0, duration)) && !raiseEvent(*e)) return false;
            const double end = (pass + 1) * duration;
            if (end > from && end <= to && !raiseComplete()) return false;
        }
        return true;
    }
    for (const auto* e : events)
        if (crossed(std::clamp<double>(e->time, 0.0, duration)) && !raiseEvent(*e)) return false;
    // Track time runs on past the end, so the flag keeps Complete to one call.
    if (!entry.completed_ && to >= duration) {
        entry.completed_ = true;
        return raiseComplete();
    }
    return true;
}

void SkeletonAnimationState::Update(double delta, int64_t frame) {
    const double scaled = std::max(0.0, delta) * std::max(0.0f, timeScale);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const int track = static_cast<int>(i);
        double remaining = scaled;
        for (int hop = 0; hop < kMaxHandOversPerUpdate; ++hop) {
            std::shared_ptr<TrackEntry> entry = tracks_[i];
            if (!entry) break;
            if (frame >= 0 && entry->setFrame_ == frame) break;
            entry->setFrame_ = -1;
            const double rate = std::max(0.0f, entry->timeScale);
            double step = remaining * rate;
            if (entry->delay_ > 0) {
                entry->delay_ -= step;
                if (entry->delay_ > 0) break;
                // What is left after the wait: a delay of 0.5 and a step of 0.8 leave 0.3 to play.
                step = -entry->delay_;
                entry->delay_ = 0;
            }
            const double from = entry->trackTime_;
            const double to = from + step;
            std::shared_ptr<TrackEntry> next = entry->next_;
            if (!next || to < next->delay_) {
                entry->trackTime_ = to;
                Pass(*entry, from, to);
                break;
            }
            // The queued entry takes over at its delay; the time past that point is its own.
            const double boundary = std::max(from, next->delay_);
            entry->trackTime_ = boundary;
            if (!Pass(*entry, from, boundary)) break;
            // Divided by the rate because the next entry applies its own: at rate 2, going from 1
            // to 2 with a takeover at 1.5 leaves 0.25 s.
            remaining = rate > 0 ? (to - boundary) / rate : 0;
            // This was a position on the previous entry's track time; if kept, it would now be
            // waited out a second time as a lead-in.
            next->delay_ = 0;
            if (!SetCurrent(track, next)) break;
        }
    }
}

}  // namespace Engine
