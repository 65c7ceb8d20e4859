#pragma once

namespace Engine {

// The layout system's roles, mixed into components. A rebuild first asks every layout
// element below the root for its sizes (children before parents, widths before heights),
// then lets the controllers place and size (parents before children, self-sizing
// controllers before the groups on the same object).

// Reports the sizes a layout group may give its object. A negative value means "no opinion";
// when several components of an object answer, the highest layoutPriority wins and, among
// equals, the largest value.
struct ILayoutElement {
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

struct ILayoutController {
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

// Places and sizes the object's children.
struct ILayoutGroup : ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

// Sizes its own object.
struct ILayoutSelfController : ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

// A child that layout groups leave alone when it says so.
struct ILayoutIgnorer {
    virtual bool ignoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace Engine
