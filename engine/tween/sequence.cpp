/*
 * Keeps a timeline of child tweens and callbacks sorted by start time and plays it by moving the
 * children to match a position. The building calls first check that the sequence may still change;
 * a tween then passes through Adopt, which takes ownership and extends the duration, while
 * callbacks are placed directly. During playback Render applies the sequence's own ease and Drive
 * walks the items, forward or backward. The sorted order is the invariant that both building and
 * playback depend on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace Engine {

namespace {
// Negative, NaN and infinite times become 0, so a bad argument cannot upset the sort order or the
// duration.
double Seconds(float value) { return std::isfinite(value) && value > 0.0f ? value : 0.0; }
}  // namespace

Sequence::Sequence() {
    isSequence_ = true;
    // A linear ease lets Render skip its remapping, so child times are real times unless an ease
    // is set.
    ease_ = Ease::Linear;
}

bool Sequence::CanChange(const char* what) const {
    if (killed_) return false;
    if (startupDone_ || parent_) {
        Log::Warning(std::string("Sequence.") + what + ": a sequence cannot change once it has started or sits in another one");
        return false;
    }
    return true;
}

// Among items with the same start, the upper bound keeps the order in which they were added, while
// the lower bound puts the new one in front.
void Sequence::Place(Item item, bool beforeEqual) {
    auto at = beforeEqual ? std::lower_bound(items_.begin(), items_.end(), item.start,
                                             [](const Item& i, double t) { return i.start < t; })
                          : std::upper_bound(items_.begin(), items_.end(), item.start,
                                             [](double t, const Item& i) { return t < i.start; });
    items_.insert(at, std::move(item));
}

// Gives the reason for refusing, or null when the tween is acceptable. The null test has to come
// first because the later ones read the tween.
const char* Sequence::Refusal(const Tween* tween) const {
    if (!tween || tween->killed_) return "the tween is no longer alive";
    if (tween == this) return "a sequence cannot hold itself";
    if (tween->parent_) return "the tween already sits in a sequence";
    if (tween->startupDone_ || tween->elapsed_ > 0.0) return "the tween has already started";
    return nullptr;
}

bool Sequence::Adopt(Tween* tween, double at, const char* what) {
    if (!CanChange(what)) return false;
    const char* problem = Refusal(tween);
    std::unique_ptr<Tween> owned;
    if (!problem) {
        owned = TweenDetail::Manager::TakeForNesting(tween);
        if (!owned) problem = "the tween cannot be moved into a sequence";
    }
    if (problem) {
        Log::Warning(std::string("Sequence.") + what + ": " + problem);
        return false;
    }
    // The loop count is settled before the length is measured, since the duration needs a finite
    // end.
    if (owned->loops_ < 0) {
        Log::Warning("Sequence: a tween that loops for ever plays once inside a sequence");
        owned->loops_ = 1;
    }
    owned->parent_ = this;
    owned->playing_ = true;
    const double length = owned->TotalLength();
    Place(Item{at, std::move(owned), nullptr}, false);
    // A tween inside the existing span does not lengthen it: with a duration of 3, one of length 1
    // placed at 1 leaves 3, while one of length 4 makes it 5.
    duration_ = std::max(duration_, at + length);
    return true;
}

void Sequence::Append(Tween* tween) {
    // Read before Adopt, which moves the end of the sequence.
    const double at = duration_;
    if (Adopt(tween, at, "Append")) lastTweenInsert_ = at;
}

// The insert position is left alone, so several joins in a row share one start. After appending
// tweens of 2 s and 1 s, a joined one starts at 2.
void Sequence::Join(Tween* tween) { Adopt(tween, lastTweenInsert_, "Join"); }

void Sequence::Insert(float atPosition, Tween* tween) {
    const double at = Seconds(atPosition);
    if (Adopt(tween, at, "Insert")) lastTweenInsert_ = at;
}

void Sequence::Prepend(Tween* tween) {
    if (!CanChange("Prepend")) return;
    // Refusal also covers a null tween, which the length calculation below would dereference.
    if (const char* problem = Refusal(tween)) {
        Log::Warning(std::string("Sequence.Prepend: ") + problem);
        return;
    }
    // A tween that loops for ever is played once here.
    Shift(tween->delay_ + tween->duration_ * (tween->loops_ < 0 ? 1 : tween->loops_));
    if (Adopt(tween, 0.0, "Prepend")) lastTweenInsert_ = 0.0;
}

void Sequence::AppendInterval(float seconds) {
    if (CanChange("AppendInterval")) duration_ += Seconds(seconds);
}

void Sequence::PrependInterval(float seconds) {
    if (CanChange("PrependInterval")) Shift(Seconds(seconds));
}

void Sequence::AppendCallback(Callback callback) {
    // A callback does not touch the last insert position, so a Join after it still lines up with
    // the previous tween.
    if (CanChange("AppendCallback")) Place(Item{duration_, nullptr, Keep(std::move(callback))}, false);
}

void Sequence::InsertCallback(float atPosition, Callback callback) {
    if (!CanChange("InsertCallback")) return;
    const double at = Seconds(atPosition);
    Place(Item{at, nullptr, Keep(std::move(callback))}, false);
    duration_ = std::max(duration_, at);
}

void Sequence::PrependCallback(Callback callback) {
    // Goes ahead of items already at 0, so the callback prepended last runs first.
    if (CanChange("PrependCallback")) Place(Item{0.0, nullptr, Keep(std::move(callback))}, true);
}

// Moving all starts by the same amount keeps the list sorted without placing anything again.
void Sequence::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    duration_ += seconds;
    lastTweenInsert_ += seconds;
}

void Sequence::Render(double from, double to, int64_t, bool callbacks, bool includeFrom) {
    // Both ends are eased, so the step covers the eased stretch of the timeline. If the ease gives
    // 0.4375 at a quarter, position 1 of 4 becomes 1.75. The duration test avoids a division by
    // zero.
    if (ease_ != Ease::Linear && duration_ > 0.0) {
        from = EvaluateEase(static_cast<float>(from / duration_)) * duration_;
        to = EvaluateEase(static_cast<float>(to / duration_)) * duration_;
    }
    Drive(from, to, callbacks, includeFrom);
}

// Rewinds the children from the end to the start with callbacks off, so a new loop does not fire
// them backward.
void Sequence::BeginLoop() { Drive(duration_, 0.0, false, false); }

void Sequence::Drive(double from, double to, bool callbacks, bool includeFrom) {
    if (to > from || (to == from && includeFrom)) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            // The list is sorted, so no later item can be due either.
            if (item.start > to) break;
            if (item.tween) {
                Tween* child = item.tween.get();
                const double target = std::min(to - item.start, child->TotalLength());
                // A child that has not started is still moved even when its target equals its
                // elapsed time, so one of zero length gets its start.
                if (child->startupDone_ && target == child->elapsed_) continue;
                child->MoveTo(target, callbacks);
            } else if (callbacks && (includeFrom ? item.start >= from : item.start > from)) {
                if (!Fire(item.callback)) return;
            }
            // A child or callback may have ended this sequence, so the walk stops before touching
            // further items.
            if (Dead()) return;
        }
    } else if (to < from) {
        // Going backward undoes the latest items first, so when two children drive the same value
        // the earlier one has the last word.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.tween) {
                Tween* child = item.tween.get();
                // A child that never started has changed nothing that needs undoing.
                if (!child->startupDone_) continue;
                const double target = std::clamp(to - item.start, 0.0, child->TotalLength());
                if (target == child->elapsed_) continue;
                child->MoveTo(target, callbacks);
            } else if (callbacks && item.start >= to && (includeFrom ? item.start <= from : item.start < from)) {
                if (!Fire(item.callback)) return;
            }
            if (Dead()) return;
        }
    }
}

// Works depth first: a child releases its own nested tweens before its slot is given up. Callback
// items own no tween and are skipped.
void Sequence::ReleaseNested() {
    for (auto& item : items_) {
        if (!item.tween) continue;
        item.tween->killed_ = true;
        item.tween->playing_ = false;
        item.tween->ReleaseNested();
        TweenDetail::Manager::ReleaseSlot(item.tween.get());
    }
}

}  // namespace Engine
