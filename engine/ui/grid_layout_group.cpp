/*
 * Arranges children in equal cells in two stages: the Calculate methods report the size the grid
 * wants per axis, and SetCellsAlongAxis then sizes the children on axis 0 and sizes and places
 * them on axis 1. When the constraint is flexible, the row count is worked out from the
 * rectangle's current width, so the width must be settled before the vertical input is calculated.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {
// The small subtraction keeps a float quotient just above a whole number from adding a line: 6
// children by 3 give 2, and 7 by 3 give 3.
int CeilDiv(int count, int per) { return Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(per) - 0.001f); }
}  // namespace

// The lower bound matters because the count is used as a divisor, both in CeilDiv and in the
// integer divisions of SetCellsAlongAxis.
void GridLayoutGroup::SetConstraintCount(int value) { SetProperty(constraintCount_, std::max(1, value)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        // Aims at a roughly square block: 10 children prefer 4 columns.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Columns have one gap fewer than cells, hence the spacing taken off: 3 cells of 100 with
    // spacing 10 need 3 * 110 - 10 = 320 plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const RectTransform* rt = rectTransform();
        const float width = rt ? rt->rect().width : 0.0f;
        const float step = cellSize_.x + spacing_.x;
        // Adding one spacing to the width makes up for the missing last gap: 320 free units with a
        // step of 110 give 330 / 110 = 3 columns, where 320 / 110 would give 2. A step of zero or
        // less puts everything in one row and avoids the division.
        const int cellCountX =
            step <= 0.0f ? INT_MAX
                         : std::max(1, Mathf::FloorToInt((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) / step));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    const float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; positions come with the vertical pass, once every width is known.
        for (RectTransform* child : children) {
            if (!child->IsAlive()) continue;
            child->SetRectValues(Vector2::up(), Vector2::up(), child->anchoredPosition(), cellSize_);
        }
        return;
    }
    const RectTransform* rt = rectTransform();
    // An empty grid must leave here, since std::clamp below would otherwise get an upper bound of
    // 0 under a lower bound of 1.
    if (!rt || count == 0) return;
    const float width = rt->rect().width, height = rt->rect().height;
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        const float stepX = cellSize_.x + spacing_.x, stepY = cellSize_.y + spacing_.y;
        cellCountX = stepX <= 0.0f ? INT_MAX
                                   : std::max(1, Mathf::FloorToInt((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) / stepX));
        cellCountY = stepY <= 0.0f ? INT_MAX
                                   : std::max(1, Mathf::FloorToInt((height - static_cast<float>(padding().vertical()) + spacing_.y + 0.001f) / stepY));
    }
    // Relies on the numeric values of Corner: the remainder picks right, the quotient picks lower,
    // so LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, count);
        // The block is measured in cells used, not cells that fit: 7 children with room for 5 by 3
        // take 5 by 2. A fixed row count keeps its rows, though: 5 children in 4 rows give 2
        // columns and fill 3 rows, yet the block is aligned as 4 high.
        actualY = constraint_ == Constraint::FixedRowCount
                      ? std::min(cellCountY, count)
                      : std::clamp(cellCountY, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = constraint_ == Constraint::FixedColumnCount
                      ? std::min(cellCountX, count)
                      : std::clamp(cellCountX, 1, Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
    actualY = std::max(actualY, 1);
    actualX = std::max(actualX, 1);
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used block: with 5 columns the first child goes to column 4, and a
        // short last row ends up against the right side.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace Engine
