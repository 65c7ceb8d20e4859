#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class RectTransform;

// Base of the UI components: the behaviour plus the notices the UI sends to the components
// of an object (its rectangle changed size, it moved to another parent, its children
// changed, a canvas group above it changed). The interactive widgets derive from it too.
class UIBehaviour : public Behaviour {
public:
    // Live: enabled on an active object.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    // The object's rect transform; nullptr when it was made with a plain transform.
    RectTransform* rectTransform() const;

    // Sent to the components of an object whose rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}
    // Sent to the components of an object (and of its descendants) that moved to another
    // parent.
    virtual void OnTransformParentChanged() {}
    // Sent to the components of an object whose children were added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    // Sent to the components below a canvas group whose values changed.
    virtual void OnCanvasGroupChanged() {}
};

}  // namespace Engine
