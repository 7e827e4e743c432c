// Grid and table placement: children are anchored to the top left and centred in their cells.
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

namespace {
// Places the active child widgets of a grid or table and, with fitContent, sizes the parent to
// match. Both OnRectResolved methods gather the children through Cells, in child order, compute a
// centre for each one measured from the parent's top left, and hand it to Place. Fit then sets the
// parent's size, and its result tells the caller whether that size changed.
std::vector<Widget*> Cells(const SceneObject& o) {
    std::vector<Widget*> out;
    for (auto& ch : o.children())
        if (ch->activeSelf() && !ch->destroyed())
            if (Widget* w = ch->GetComponent<Widget>()) out.push_back(w);
    return out;
}
void Place(Widget& w, Vec2 centreFromTopLeft) {
    w.anchorMin = w.anchorMax = Vec2(0, 1);
    w.pivot = Vec2(0.5f);
    // Centres are measured downwards but positions grow upwards, so a centre of (50, 20) becomes
    // (50, -20).
    w.position = {centreFromTopLeft.x, -centreFromTopLeft.y};
}
// Resizes a widget with coinciding anchors to the wanted size; true when it changed.
bool Fit(Widget& w, Vec2 want) {
    // A widget stretched between different anchors keeps its size.
    if (w.anchorMin != w.anchorMax) return false;
    Vec2 d = want - w.size;
    if (std::abs(d.x) < 0.01f && std::abs(d.y) < 0.01f) return false;
    w.size = want;
    return true;
}
}  // namespace

bool Grid::OnRectResolved() {
    std::vector<Widget*> cells = Cells(sceneObject());
    int n = static_cast<int>(cells.size());
    int per = perLine > 0 ? perLine : std::max(1, n);
    for (int i = 0; i < n; ++i) {
        // With 2 per line, child 3 gets a = 1 and b = 1; Vertical swaps the roles of column and
        // row.
        int a = i % per, b = i / per;
        int col = arrangement == Arrangement::Horizontal ? a : b;
        int row = arrangement == Arrangement::Horizontal ? b : a;
        // Cells are measured from the grid's own top-left corner.
        Vec2 c((col + 0.5f) * cellSize.x, (row + 0.5f) * cellSize.y);
        Place(*cells[i], c);
    }
    if (!fitContent || n == 0) return false;
    // Rounds up: 5 children at 2 per line make 3 lines, so horizontal cells of 100 x 40 want 200 x
    // 120.
    int lines = (n + per - 1) / per;
    Vec2 want = arrangement == Arrangement::Horizontal ? Vec2(std::min(n, per) * cellSize.x, lines * cellSize.y)
                                                       : Vec2(lines * cellSize.x, std::min(n, per) * cellSize.y);
    return Fit(*this, want);
}

bool Table::OnRectResolved() {
    std::vector<Widget*> cells = Cells(sceneObject());
    int cols = std::max(1, columns);
    int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    std::vector<float> widths(cols, 0), heights(rows, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Column widths and row heights must be complete before any child is placed, hence the
        // separate loop.
        Vec2 s = cells[i]->anchorMin == cells[i]->anchorMax ? cells[i]->size : cells[i]->rect().size();
        widths[i % cols] = std::max(widths[i % cols], s.x);
        heights[i / cols] = std::max(heights[i / cols], s.y);
    }
    std::vector<float> x(cols + 1, 0), y(rows + 1, 0);
    // Running left edges: widths 50 and 80 with padding 4 give 0, 54 and 138.
    for (int c = 0; c < cols; ++c) x[c + 1] = x[c] + widths[c] + padding.x;
    for (int r = 0; r < rows; ++r) y[r + 1] = y[r] + heights[r] + padding.y;
    for (size_t i = 0; i < cells.size(); ++i) {
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        Place(*cells[i], {x[c] + widths[c] * 0.5f, y[r] + heights[r] * 0.5f});
    }
    if (!fitContent || cells.empty()) return false;
    // The last edge includes one padding too many; 138 becomes 134.
    return Fit(*this, {x[cols] - padding.x, y[rows] - padding.y});
}

}  // namespace engine
