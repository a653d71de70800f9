/*
 * Gathers the page names that the home and management pages can open, from their section tables
 * and from the lists of targets their own code uses, into one list without duplicates.
 */
#include <algorithm>

#include "Home/HomeSections.h"

namespace home {

using links::Link;
using links::Section;

std::vector<std::string> allTargets()
{
    std::vector<std::string> names;
    // Skips links without a target and keeps the first occurrence of a name, so the result follows
    // page order.
    auto note = [&](const char* name) {
        if (name != nullptr && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    };
    auto noteSections = [&](std::span<const Section> sections) {
        for (const Section& section : sections)
            for (const Link& link : section.links)
                note(link.target);
    };
    noteSections(homeFirstColumn());
    noteSections(homeSecondColumn());
    noteSections(homeAfterRegisters());
    // A single section, wrapped as a span of one.
    noteSections(std::span<const Section>(&homeAnalysis(), 1));
    noteSections(std::span<const Section>(&homeAnalysisAfterMonths(), 1));
    for (const char* name : homeOwnTargets())
        note(name);
    noteSections(managementFirstColumn());
    noteSections(managementSecondColumn());
    for (const char* name : managementOwnTargets())
        note(name);
    return names;
}

}  // namespace home
