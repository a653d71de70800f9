// What the AVETMISS page writers share: the font size, the RAPT system's number and a grid in a
// new paragraph of a section.
#pragma once

#include "Avetmiss/AvetmissLayout.h"
#include "entries/LinkNumber.h"
#include "entries/LinkRule.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLay.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace avetmisspages {

// The label, titles and pages of each of the twelve files, by file index.
struct FilePages {
    const char* label;
    const char* singular;
    const char* plural;
    const char* recordPage;
    const char* listPage;
    const char* changedPage;
};

inline constexpr FilePages Files[12] = {
    {"NAT00010", "Training Organisation", "Training Organisations", "AvetmissViewOrganisationPage",
     "AvetmissViewOrganisationsPage", "AvetmissChangedOrganisationsPage"},
    {"NAT00020", "Delivery Location", "Delivery Locations", "AvetmissViewLocationPage", "AvetmissViewLocationsPage",
     "AvetmissChangedLocationsPage"},
    {"NAT00030", "Program", "Programs", "AvetmissViewCoursePage", "AvetmissViewCoursesPage",
     "AvetmissChangedCoursesPage"},
    {"NAT00060", "Subject", "Subjects", "AvetmissViewModulePage", "AvetmissViewModulesPage",
     "AvetmissChangedModulesPage"},
    {"NAT00080", "Client", "Clients", "AvetmissViewStudentPage", "AvetmissViewStudentsPage",
     "AvetmissChangedStudentsPage"},
    {"NAT00085", "Client Postal Detail", "Client Postal Details", "AvetmissViewPostalPage", "AvetmissViewPostalsPage",
     "AvetmissChangedPostalsPage"},
    {"NAT00090", "Disability", "Disabilities", "AvetmissViewDisabilityPage", "AvetmissViewDisabilitiesPage",
     "AvetmissChangedDisabilitiesPage"},
    {"NAT00100", "Prior Educational Achievement", "Prior Educational Achievements", "AvetmissViewPriorEducationPage",
     "AvetmissViewPriorEducationsPage", "AvetmissChangedPriorEducationsPage"},
    {"NAT00120", "Training Activity", "Training Activities", "AvetmissViewActivityPage", "AvetmissViewActivitiesPage",
     "AvetmissChangedActivitiesPage"},
    {"NAT00130", "Program Completed", "Programs Completed", "AvetmissViewQualificationPage",
     "AvetmissViewQualificationsPage", "AvetmissChangedQualificationsPage"},
    {"RAPT Student", "RAPT Student", "RAPT Students", "AvetmissViewRAPTStudentPage", "AvetmissViewRAPTStudentsPage",
     "AvetmissChangedRAPTStudentsPage"},
    {"RAPT Enrolment", "RAPT Enrolment", "RAPT Enrolments", "AvetmissViewRAPTEnrolmentPage",
     "AvetmissViewRAPTEnrolmentsPage", "AvetmissChangedRAPTEnrolmentsPage"},
};

constexpr int Bold = 1000;
constexpr int RAPTSystem = avetmisslayout::RAPT;

// A new paragraph of the section holding a single-selection grid, in the bold font.
inline qv::Grid* newGrid(qv::Write* writer, qv::Sect* sect, int alignment = 0)
{
    writer->close();
    writer->newPara(sect, false);
    if (alignment != 0)
        writer->setAlignment(alignment);
    writer->boldFont(Bold);
    qv::Grid* grid = writer->grid(1);
    writer->close();
    return grid;
}

// A new paragraph in a new cell of the layout's current row, spanning `columns`.
inline void newCellIn(qv::Write* writer, qv::Lay* layout, int alignment = 0, int columns = 1)
{
    writer->close();
    writer->newPara(layout->cell(columns, 1), false);
    if (alignment != 0)
        writer->setAlignment(alignment);
}

// "Page: " and the numbers 1 to `pages`, the current page's (index `current`) in bold, every
// other one a link given to `bind`, carrying its page index plus one (a link without a number
// reads as 0).
template <class Bind>
void writePageNumbers(qv::Write* writer, int pages, int current, Bind bind)
{
    writer->plainFont(Bold);
    writer->text("Page: ");
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            writer->character(' ');
        if (number - 1 == current) {
            writer->boldFont(Bold);
            writer->format("%d", number);
            writer->plainFont(Bold);
            continue;
        }
        // Another page of the rows the page lists.
        qv::Link* link = fabrication::openLink(*writer, fabrication::noRight(), com::String("Page"));
        writer->format("%d", number);
        writer->endLink();
        fabrication::setLinkNumber(link, number);
        bind(link);
    }
    writer->close();
}

}  // namespace avetmisspages
