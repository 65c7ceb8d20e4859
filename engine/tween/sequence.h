#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace Engine {

// A timeline of tweens and callbacks, played as one tween. Tweens added to it leave the
// frame update and belong to it (their handles stay valid while it lives; control goes
// through the sequence). Build it before it first plays: once started, or once nested in
// another sequence, it takes nothing more. A sequence's ease is Linear unless set.
//
// Times: Append places at the current end; Join at the same time as the last tween appended,
// joined or inserted; Insert at a given time; Prepend moves everything later by the new
// tween's length and places it at 0. A nested tween's delay and loops count in its length;
// one that loops for ever is played once. Items run in time order (in the order added where
// times are equal); a callback runs when the play head reaches or passes its time, also
// going backwards in a yoyo loop.
class Sequence final : public Tween {
public:
    Sequence();

    void Append(Tween* tween);
    void Join(Tween* tween);
    void Insert(float atPosition, Tween* tween);
    void Prepend(Tween* tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(float atPosition, Callback callback);
    void PrependCallback(Callback callback);

protected:
    bool Startup() override { return true; }
    void Render(double from, double to, int64_t loop, bool callbacks, bool includeFrom) override;
    void BeginLoop() override;
    void ReleaseNested() override;

private:
    struct Item {
        double start = 0.0;
        std::unique_ptr<Tween> tween;  // or a callback
        CallbackSlot callback;
    };

    bool CanChange(const char* what) const;
    const char* Refusal(const Tween* tween) const;
    bool Adopt(Tween* tween, double at, const char* what);
    void Place(Item item, bool beforeEqual);
    void Shift(double seconds);
    void Drive(double from, double to, bool callbacks, bool includeFrom);

    std::vector<Item> items_;  // by start time
    double lastTweenInsert_ = 0.0;
};

}  // namespace Engine
