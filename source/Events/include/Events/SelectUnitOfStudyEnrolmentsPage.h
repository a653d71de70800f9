// The picker of one enrolment's unit-of-study enrolments: a grid of the enrolment's units of study
// (code, name and date) in which the user highlights one or several rows and chooses them with the
// select link, worded by the opener's pattern ("Add {} to {Event}"). Only unit-of-study
// enrolments of the enrolment are listed, so no other identity can reach the answer.
//
// The frame is the modules area's EnrolmentRowsPicker: the opener's answer set, retained,
// receives the choice, and "Cancel" leaves it untouched. The query and the grid are members.
// GUI thread only.
#pragma once

#include <cstdint>

#include "Modules/SelectModuleEnrolmentsPage.h"
#include "containers/adtSet.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

class SelectUnitOfStudyEnrolmentsPage : public EnrolmentRowsPicker {
public:
    // By name: the number is the enrolment's identity, the object the answer set, the text the
    // select link's pattern.
    static constexpr const char* FactoryName = "SelectUnitOfStudyEnrolmentsPage";

    class Enrolments : public fabrication::Query {
    public:
        Enrolments();
        fabrication::ReferValue enrolment;
        UnitOfStudyRefer unitOfStudy;
        fabrication::DateValue unitOfStudyDate;
        fabrication::Sort byIdentifier;
        fabrication::Sort byName;

    private:
        fabrication::SortBy _identifierTerm, _identifierDate, _nameTerm, _nameIdentifier;
    };

    class Grid : public fabrication::SimpleGridEntry {
    public:
        explicit Grid(SelectUnitOfStudyEnrolmentsPage& page);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Enter or a double click chooses the row.
        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        void selectRecords(adt::Set<unsigned int>* identities) override;

    private:
        SelectUnitOfStudyEnrolmentsPage& _page;
    };

    // With keepTitle the title stays "Select {UnitOfStudyEnrolment|s}", else the pattern gives it.
    static SelectUnitOfStudyEnrolmentsPage* create(std::int32_t enrolment, adt::Set<unsigned int>* answer,
                                                   const com::String& pattern, bool keepTitle);

    void writeBody(fabrication::SectWriter& writer) override;

    Grid& grid() { return _grid; }

private:
    SelectUnitOfStudyEnrolmentsPage(std::int32_t enrolment, adt::Set<unsigned int>* answer, const com::String& pattern,
                                    bool keepTitle);

    Enrolments _enrolments;
    Grid _grid;
};
