// The sections of the home and management pages, as tables of the menus' links
// (Shared/Links.h), and every target the two pages can open.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Shared/Links.h"

namespace home {

// The home page's sections: the first column, the second column's before and after the
// registers, and the analysis below them. The management page's: its two columns.
std::span<const links::Section> homeFirstColumn();
std::span<const links::Section> homeSecondColumn();
std::span<const links::Section> homeAfterRegisters();
const links::Section& homeAnalysis();
const links::Section& homeAnalysisAfterMonths();
std::span<const links::Section> managementFirstColumn();
std::span<const links::Section> managementSecondColumn();

// The targets the pages open from their own code (the status form, the student search, the
// registers, the month links), and every target the two pages can open, once each.
std::span<const char* const> homeOwnTargets();
std::span<const char* const> managementOwnTargets();
std::vector<std::string> allTargets();

}  // namespace home
