// Steps 10 and 11 of the definition: the display templates of the content columns and the
// formulas of the formula columns, built on the caller's two working stacks.
#pragma once

#include "builder/FrameworkBuilder.h"

namespace schema {

// Each template in byte order of table and column; the content stack is empty after each.
void declareContents(framework::FrameworkBuilder& builder, framework::FrameworkContentStack& contents,
                     framework::FrameworkValueStack& values);
// Each formula in byte order of table and column; the value stack is empty after each.
void declareFormulas(framework::FrameworkBuilder& builder, framework::FrameworkValueStack& values);

}  // namespace schema
