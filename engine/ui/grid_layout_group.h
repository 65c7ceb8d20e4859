#pragma once

#include "engine/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace Engine {

// Lays the rect children out in cells of one size, filling rows (or columns, by startAxis)
// from the start corner. The number of columns (or rows) is fixed by the constraint, or as
// many as fit the rectangle when it is flexible; the block of cells is aligned inside the
// padding.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value) { SetProperty(startAxis_, value); }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value) { SetProperty(cellSize_, value); }
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value) { SetProperty(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { SetProperty(constraint_, value); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
