// Layouts of the children of a widget: a grid of equal cells, and a table whose columns and rows
// take the size of their largest child.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Grid : public Widget {
public:
    enum class Arrangement { Horizontal, Vertical };  // rows first, or columns first
    Vec2 cellSize{100, 40};
    int perLine = 0;  // cells per row (or column); 0: a single line
    Arrangement arrangement = Arrangement::Horizontal;
    bool fitContent = true;  // the grid takes the size of its cells (for scroll view content)

    bool OnRectResolved() override;
};

class Table : public Widget {
public:
    int columns = 1;
    Vec2 padding{4, 4};
    bool fitContent = true;

    bool OnRectResolved() override;
};

}  // namespace engine
