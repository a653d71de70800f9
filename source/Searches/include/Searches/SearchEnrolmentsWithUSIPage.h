// The enrolments by whether their student has a unique student identifier and whether it was
// verified, and the verification of one student's identifier, or of all, by the identifier
// service's pages.
//
// A single verification remembers the student it was asked for and the names and date of birth it
// sent: when the service answers, that student's identifier is marked verified with those values,
// whatever row is selected by then and whatever the person's record says now. A student whose
// identifier row has gone meanwhile is left alone. GUI thread only.
#pragma once

#include <cstdint>

#include "Searches/SearchEnrolmentsBasePage.h"
#include "core/comObject.h"
#include "records/ReverseValue.h"
#include "records/TimeValue.h"

class USIVerify;
namespace fabrication {
class EntryStart;
}

class SearchEnrolmentsWithUSIPage : public SearchEnrolmentsBasePage {
public:
    static constexpr const char* FactoryName = "SearchEnrolmentsWithUSIPage";
    static constexpr const char* Title = "Search {Enrolment|s} with {UniqueStudentIdentifier.usi}";

    class UsiRows : public Rows {
    public:
        class Identifier : public fabrication::ReverseValue {
        public:
            explicit Identifier(fabrication::ValueContainer& student);
            fabrication::StringValue usi;
            fabrication::TimeValue verified;
        };
        UsiRows();
        Identifier identifier;
    };

    class Grid : public BaseGrid {
    public:
        // What a single verification was asked for: the student and the request sent.
        class Verification : public com::Object {
        public:
            static Verification* create(std::int32_t student, USIVerify* request);
            std::int32_t student = 0;
            com::Retained<USIVerify> request;

        private:
            Verification() = default;
        };

        Grid(SearchEnrolmentsWithUSIPage& page, UsiRows& query);

        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // Both need the edit right on students, asked again here: e::AccessDenied, nothing started.
        void verify(qv::Link* link = nullptr);
        void verifyAll(qv::Link* link = nullptr);
        // The single verification's completion, its answer a Verification: a valid answer is stored
        // for the student asked for, with the values sent.
        void verified(qv::Page* parent, com::Object* answer, bool& accepted);

    private:
        SearchEnrolmentsWithUSIPage& _usiPage;
    };

    static SearchEnrolmentsWithUSIPage* create();
    static void start(fabrication::EntryStart& start);
    ~SearchEnrolmentsWithUSIPage() override;

    // "USI Verified?" may be chosen only while "USI?" is "Yes".
    void updateVerifiedEntry();
    // Whether "USI?" is "Yes".
    bool usiWanted() const;

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void restrictQuery() override;
    // "USI:" and, with it "Yes", "USI Verified:" as chosen; the identifier after the base's columns.
    void writeExcelCriteria(fabrication::TableWriter& writer) override;

    fabrication::BooleanEntry usiExistsEntry;
    fabrication::BooleanEntry usiVerifiedEntry;

private:
    SearchEnrolmentsWithUSIPage();

    UsiRows _rows;
    Grid _grid;
};

void registerSearchesUSIPage();
