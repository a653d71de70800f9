// Helpers of the tests that show AVETMISS pages headless: the grids of a document in order.
#pragma once

#include <vector>

#include "toolkit/qvGlyph.h"
#include "toolkit/qvGrid.h"

namespace avetmisstest {

// Every grid below the glyph, in the order they stand (a grid's own grids after it).
inline std::vector<qv::Grid*> gridsIn(qv::Glyph* glyph)
{
    std::vector<qv::Grid*> grids;
    if (auto* grid = dynamic_cast<qv::Grid*>(glyph))
        grids.push_back(grid);
    if (qv::Glyph::Iterate* children = glyph->iterate())
        while (qv::Glyph* child = children->next())
            for (qv::Grid* each : gridsIn(child))
                grids.push_back(each);
    return grids;
}

}  // namespace avetmisstest
