#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/construction_scope.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::UI {

// What a walk or a test asks of a view that the scene builds late (see LateView).
class ILateView {
public:
    virtual ~ILateView() = default;
    // Builds the view now, if it is not built yet.
    virtual void BuildNow() = 0;
    virtual bool IsBuilt() const = 0;
};

// A stand-in for a view few players open in a session, filed in the scene in the view's place
// under the interface that opens it (Face): the buttons, the walks and the popup queue find it
// there as they found the view, and the first call builds the view and hands the call on (every
// later one goes straight on). The view is registered with the library, its whole hierarchy,
// as the scene's own components are, and its creation callbacks wait until it is filed. Look-ups
// of the view's own class find it once it is built; the scene keeps whatever needs it before
// then (a red dot, a record) off the view.
template <class Face>
class LateView : public KestrunFramework::CustomBehaviour, public Face, public ILateView {
public:
    // Builds the view (under its canvas, wired to its managers) and returns it; nullptr when it
    // cannot be built, and then the stand-in answers as a missing view would.
    std::function<KestrunFramework::CustomBehaviour*()> build;

    void BuildNow() override { View(); }
    bool IsBuilt() const override { return built_.get() != nullptr; }

protected:
    Face* View() {
        if (KestrunFramework::CustomBehaviour* view = built_.get()) return dynamic_cast<Face*>(view);
        if (tried_ || !build) return nullptr;
        tried_ = true;
        KestrunFramework::CustomBehaviour* view = nullptr;
        {
            Engine::ConstructionScope scope;
            view = build();
            if (view) CacheReference(view, true);
        }
        built_ = view;
        return dynamic_cast<Face*>(view);
    }

private:
    Engine::Ref<KestrunFramework::CustomBehaviour> built_;
    bool tried_ = false;
};

// The stand-in of a view whose interface only shows it.
template <class Face>
class LateShownView final : public LateView<Face> {
public:
    void ShowView() override {
        if (Face* view = this->View()) view->ShowView();
    }
};

}  // namespace Orvyn::UI
