// The student loan tab of the enrolment view (ViewEnrolmentTabs.h): census date by census date the
// invoice notices and Commonwealth assistance notices the enrolment has, then its units of study
// with their module enrolments. From it the user adds a notice, views one, adds units of study,
// adds a unit-of-study mark event and writes the enrolment's eCAF file. Shown only for a VET
// FEE-HELP course under the policy (the page sets `visible`).
//
// The census grid's rows are groups: one a distinct census date with its invoice notice and
// assistance notice, its units of study right-joined so that a census date no invoice notice
// covers still has a row (without notices). A row's identity is its invoice notice event, its
// object the assistance notice event (none without one).
//
// The eCAF export, the enrolling of units of study and their deletion belong to the student loan
// pages, reached by name ("ExportEcafEnrolmentPage", "EnrolUnitOfStudyPage",
// "DeleteMultipleUnitOfStudyEnrolmentsPage"): the tab hands over identities only, never a name
// to build a file from. GUI thread only; the page owns the tab and outlives it.
#pragma once

#include <cstdint>

#include "Enrolments/ViewEnrolmentTabs.h"
#include "Events/UnitOfStudyEnrolmentsGrid.h"
#include "containers/adtSet.h"
#include "entries/SimpleGridEntry.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"

// What the enrolling step of "Add {UnitOfStudy|s} to {Enrolment}" is given as its object: the
// units of study chosen, and the set into which it puts the unit-of-study enrolments it makes.
class UnitsOfStudyToEnrol : public com::Object {
public:
    UnitsOfStudyToEnrol(adt::Set<unsigned int>* chosenUnits, adt::Set<unsigned int>* createdRows)
        : chosen(chosenUnits), created(createdRows)
    {}
    com::Retained<adt::Set<unsigned int>> chosen;
    com::Retained<adt::Set<unsigned int>> created;
};

class ViewEnrolment_vetFeeHelp : public ViewEnrolmentCommonTab {
public:
    // The invoice notices over the enrolment's units of study, grouped by census date and notices.
    class CensusQuery : public fabrication::Query {
    public:
        CensusQuery();
        ~CensusQuery() override;
        // The conditions: the units of the enrolment that have a census date.
        void restrictTo(std::int32_t enrolment);

        fabrication::ReferValue inEvent;
        fabrication::DateValue inDate;
        fabrication::ReverseValue unitEvent;
        fabrication::ReferValue unitOfStudyEnrolment;
        fabrication::DateValue censusDate;
        fabrication::ReferValue enrolment;
        fabrication::ReverseValue can;
        fabrication::ReferValue canEvent;
        fabrication::DateValue canDate;
        fabrication::Sort byCensus;

    private:
        fabrication::SortBy _censusTerm, _inTerm, _canTerm;
    };

    class CensusGrid : public fabrication::SimpleGridEntry {
    public:
        enum AddMode { AddInvoiceNotice = 0, AddAssistanceNotice = 1 };

        CensusGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void addRecord(var::Identity* identity) override;
        void openRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void willWriteRows() override { censusWithoutInvoiceNotice = false; }

        void addInvoiceNotice(qv::Link* = nullptr);
        void viewInvoiceNotice(qv::Link* = nullptr);
        void addAssistanceNotice(qv::Link* = nullptr);
        void viewAssistanceNotice(qv::Link* = nullptr);

        CensusQuery query;
        CustomColumn invoicedColumn, chargedColumn;
        int addMode = AddInvoiceNotice;
        // Set while writing when a census date shows no invoice notice.
        bool censusWithoutInvoiceNotice = false;

    private:
        // The selected row's assistance notice event; 0 for none.
        std::int32_t selectedAssistanceNotice() const;

        ViewEnrolmentPage* _page;
        ViewEnrolmentCommon* _common;
    };

    class UnitOfStudyGrid : public UnitOfStudyEnrolmentsGrid {
    public:
        UnitOfStudyGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        // "Add {UnitOfStudy|s} to {Enrolment}": the course's units picked, then enrolled; the rows
        // made are selected when the process completes.
        void addFolder() override;
        void addFoldersTo(adt::Set<unsigned int>* identities) override;
        void deleteFolders(adt::Set<unsigned int>* identities) override;
        void deleteFolder(var::Identity* identity) override;
        // The highlighted unit-of-study enrolments, when only such rows are highlighted.
        bool selectedUnits(adt::Set<unsigned int>* identities) const;
        void addMark(qv::Link* = nullptr);

    private:
        ViewEnrolmentCommon* _common;
    };

    ViewEnrolment_vetFeeHelp(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state);
    void write(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // "Export to eCAF", greyed without the edit right on enrolments.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void exportToEcaf(qv::Link* = nullptr);

    CensusGrid census;
    UnitOfStudyGrid units;
};
