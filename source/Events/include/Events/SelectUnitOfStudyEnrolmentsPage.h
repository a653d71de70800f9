// The picker of one enrolment's unit-of-study enrolments: the enrolment's course, status and
// commencement date above its units of study with their module enrolments
// (UnitOfStudyEnrolmentsGrid), in which the user highlights one or several units and chooses them
// with the select link, worded by the opener's pattern ("Add {} to {Event}"), or with Enter or a
// double click. Only unit-of-study enrolments of the enrolment are listed, and module enrolment
// rows cannot be highlighted, so no other identity can reach the answer.
//
// The frame is the modules area's EnrolmentRowsPicker: the opener's answer set, retained,
// receives the choice (added to what it held) and "Cancel" leaves it untouched. An enrolment that
// is gone fails the writing of the body with e::RecordNotFound. GUI thread only.
#pragma once

#include <cstdint>

#include "Events/UnitOfStudyEnrolmentsGrid.h"
#include "Modules/SelectModuleEnrolmentsPage.h"
#include "containers/adtSet.h"

class SelectUnitOfStudyEnrolmentsPage : public EnrolmentRowsPicker {
public:
    // By name: the number is the enrolment's identity, the object the answer set, the text the
    // select link's pattern.
    static constexpr const char* FactoryName = "SelectUnitOfStudyEnrolmentsPage";

    // The enrolment above the grid: its course, status and commencement date.
    using EnrolmentQuery = SelectModuleEnrolmentsPage::EnrolmentQuery;

    class UnitOfStudyGrid : public UnitOfStudyEnrolmentsGrid {
    public:
        explicit UnitOfStudyGrid(SelectUnitOfStudyEnrolmentsPage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // Enter or a double click chooses the row.
        void openFolder(var::Identity* identity) override { selectFolder(identity); }
        // e::Assertion "identities" without a set.
        void selectFolders(adt::Set<unsigned int>* identities) override;

    private:
        SelectUnitOfStudyEnrolmentsPage& _page;
    };

    // With keepTitle the title stays "Select {UnitOfStudyEnrolment|s}", else the pattern gives it.
    static SelectUnitOfStudyEnrolmentsPage* create(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                                   const com::String& pattern, bool keepTitle);

    void writeBody(fabrication::SectWriter& writer) override;

    UnitOfStudyGrid& grid() { return _grid; }

private:
    SelectUnitOfStudyEnrolmentsPage(std::int32_t enrolment, adt::Set<unsigned int>* answer, const com::String& pattern,
                                    bool keepTitle);

    UnitOfStudyGrid _grid;
};
