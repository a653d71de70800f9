// "VetFeeHelpPage": the menu of the VET student loan work, which the home page opens by name. Two
// columns of links, each greyed without the view right of its entry (enrolments, unit-of-study
// enrolments, VET student loans): the two enrolment searches (the second, "missing TFN", only while
// tax file numbers are in use, the policy read each time the page is written), the unit-of-study
// enrolment search and the units due for assessment, the four notice pages, the completion
// submissions, and "eCAF Progression", which writes today's progression file and opens it. Each
// page opens as the only step of a process of its own, and returns here when it completes.
//
// Made autoreleased by create. GUI thread only.
#pragma once

#include "entries/EntryPage.h"

namespace qv {
class Link;
}

class VetFeeHelpPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "VetFeeHelpPage";

    static VetFeeHelpPage* create();

    void writeBody(fabrication::SectWriter& writer) override;

    // The link's target, by the number it carries.
    void follow(qv::Link* link);

private:
    VetFeeHelpPage();
};
