#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/core/signal.h"

namespace Engine {

class SkeletonAnimationState;

// One animation placed on a track of a skeletal animation state, as the runtime hands it out.
// The handle stays valid for as long as anyone holds it.
class TrackEntry {
public:
    int trackIndex() const { return trackIndex_; }
    const std::string& animationName() const { return animation_.name; }
    // Seconds one pass of the animation lasts (its duration in the data).
    float animationEnd() const { return animation_.duration; }
    // Seconds of track time since the entry became current (after its delay).
    double trackTime() const { return trackTime_; }
    // Where inside the animation the entry is: wraps when looping, holds at the end otherwise.
    double animationTime() const;
    bool IsComplete() const { return trackTime_ >= animation_.duration; }
    const std::shared_ptr<TrackEntry>& next() const { return next_; }

    bool loop = false;
    // Multiplies the state's time scale for this entry.
    float timeScale = 1;
    // While current: seconds before its track time starts to run. While queued: the previous
    // entry's track time at which this one takes over.
    double delay() const { return delay_; }

    // Raised on this entry (before the state's listeners of the same event).
    // The state raises them.
    using EntrySignal = OwnedSignal<SkeletonAnimationState, TrackEntry&>;
    EntrySignal Start;
    EntrySignal Interrupt;
    EntrySignal End;
    // Each time a pass ends: once for an animation that does not loop, at every loop otherwise.
    EntrySignal Complete;
    OwnedSignal<SkeletonAnimationState, TrackEntry&, const SkeletonEventInfo&> Event;

private:
    friend class SkeletonAnimationState;
    int trackIndex_ = 0;
    SkeletonAnimationInfo animation_;
    double trackTime_ = 0;
    double delay_ = 0;
    bool advanced_ = false;
    bool completed_ = false;
    int64_t setFrame_ = -1;
    std::shared_ptr<TrackEntry> next_;
};

// Tracks of animations with queues, as the skeletal runtime offers them, driving times and
// events only. Changing a track raises, in order: Interrupt of the entry that leaves, Start of
// the new one, End of the one that left. Entries queued behind a replaced or cleared entry
// are dropped without events. Main thread only.
class SkeletonAnimationState {
public:
    static constexpr int kMaxTracks = 64;

    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr);

    // Drops every track (without events) and uses the new data.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Replaces the track's entry and its queue. nullptr (logged) for an unknown animation
    // or a bad track.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues after the track's last entry. A delay <= 0 means: when the last entry ends (its
    // duration for one that does not loop, the end of its current pass for one that loops)
    // plus the delay. On an empty track the entry becomes current at once and waits its delay.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    float timeScale = 1;

    // Moves every track on by delta seconds (times the state's and each entry's time scale).
    // Entries that became current during `frame` (Time::frameCount, when given) wait for the
    // next frame, so their time counts from the frame they were set in.
    void Update(double delta, int64_t frame = -1);

    TrackEntry::EntrySignal Start;
    TrackEntry::EntrySignal Interrupt;
    TrackEntry::EntrySignal End;
    TrackEntry::EntrySignal Complete;
    OwnedSignal<SkeletonAnimationState, TrackEntry&, const SkeletonEventInfo&> Event;

private:
    std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop);
    bool ValidTrack(int trackIndex, const char* operation) const;
    // Places the entry as current and raises the change events; false when a listener changed
    // the track meanwhile.
    bool SetCurrent(int trackIndex, const std::shared_ptr<TrackEntry>& entry);
    // Raises events and completion between two track times; false when a listener changed the track.
    bool Pass(TrackEntry& entry, double from, double to);
    void Raise(TrackEntry::EntrySignal TrackEntry::*entrySignal, TrackEntry::EntrySignal& stateSignal, TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<uint64_t> serials_;  // bumped whenever a track's current entry changes
};

}  // namespace Engine
