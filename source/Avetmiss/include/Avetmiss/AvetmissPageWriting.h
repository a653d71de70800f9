// What the AVETMISS page writers share: the font size, the RAPT system's number and a grid in a
// new paragraph of a section.
#pragma once

#include "toolkit/qvGrid.h"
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
constexpr int RAPTSystem = 12;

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

}  // namespace avetmisspages
