// "VetFeeHelpPage": the menu of the VET student loan work, which the home page opens by name. Two
// columns of links, each greyed without the view right of its entry (enrolments, unit-of-study
// enrolments, VET student loans) and asking it again when followed: the two enrolment searches
// (the second, "missing TFN", only while tax file numbers are in use, the policy read each time
// the page is written), the unit-of-study enrolment search and the units due for assessment, the
// four notice pages, the completion submissions, and "eCAF Progression", which writes today's
// progression file and opens it. The links are rows of the menus' link table (Shared/Links.h);
// each page opens by name as the only step of a process of its own, and returns here when it
// completes.
//
// Made autoreleased by create. GUI thread only.
#pragma once

#include <span>

#include "entries/EntryPage.h"

namespace links {
struct Section;
}
namespace qv {
class Link;
}

class VetFeeHelpPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "VetFeeHelpPage";

    static VetFeeHelpPage* create();
    // The menu's two columns, in order.
    static std::span<const links::Section> columns();
    // The menu and the pages it opens (but the enrolment searches'), under their names.
    static void registerPages();

    void writeBody(fabrication::SectWriter& writer) override;

    // Opens the link's target, or writes the progression file (links::follow).
    void follow(qv::Link* link);

private:
    VetFeeHelpPage();
};
