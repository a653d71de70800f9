// The audit of a book of event reference numbers (a pad of pre-printed certificate forms): given a
// reference type, the book's first number and its size, every number of the book from the first
// up to the last one issued, each with the event and enrolment that used it, and the numbers
// skipped. The listing is drawn as the page's grid and printed, through the list page's print, as
// a landscape RTF document; its writer is also the base of the enrolment archive page's grid
// writer, which lists the same book restricted to enrolments not yet archived.
//
// Numbers are text: the book's next number is the last one with its digits counted up like an
// odometer (letters and punctuation keep their places, no digit is added), and a stored number is
// that number when it begins with it.
//
// The parameters live in a record that is never stored; a writer lives for one listing. GUI thread
// only.
#pragma once

#include <cstdint>
#include <string>

#include "Shared/ListPage.h"
#include "core/comObject.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EventReferenceBookAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace fabrication {
class GridWriter;
}

class AuditEventReferenceBookPage : public ListPage {
public:
    static constexpr const char* FactoryName = "AuditEventReferenceBookPage";
    static constexpr const char* Title = "Audit Event Reference Book";
    static constexpr const char* SizeMessage = "Book size must be between 10 and 100";
    // Kept as the users have always read it.
    static constexpr const char* StartMessage = "Book starting number must 4 characters or longer";

    // The book the enrolment archive page is opened over: the arguments' object.
    class Book : public com::Object {
    public:
        static Book* create(std::int32_t type, std::int32_t size, const com::String& startsWith);
        std::int32_t type = 0;
        std::int32_t size = 0;
        com::String startsWith;
    };

    class Writer : public com::DisableCopying {
    public:
        // The references of a type from a number on, in number order (as text), with their event
        // and its enrolment.
        class References : public fabrication::Query {
        public:
            References();
            ~References() override;

            fabrication::ReferValue event;
            fabrication::DateValue date;
            TrainerRefer trainer;
            fabrication::ReferValue enrolment;
            CourseRefer course;
            StudentRefer student;
            fabrication::StringValue number;
            fabrication::ReferValue type;
            fabrication::Sort byNumber;

        private:
            fabrication::SortBy _numberTerm;
        };

        Writer();
        ~Writer() override;

        virtual void writeMessage(const com::String&) {}
        virtual void end() {}
        virtual void writeBoldLine(const com::String&) {}
        virtual void begin(const com::String&) {}
        virtual void writeHeadings() = 0;
        // A number of the book no reference uses.
        virtual void writeMissing(const com::String& expected) = 0;
        // A number in use: the query's current row.
        virtual void writeFound(const com::String& expected, std::int32_t enrolment) = 0;

        // The book of the page's entries, unrestricted.
        void writeBook(AuditEventReferenceBookPage& page);
        // The listing; restricted, enrolments with an archive box event are left out. A failure
        // gets the line "Could not write book items".
        void write(std::int32_t type, std::int32_t size, const com::String& startsWith, bool restricted);
        // The number after this one: its last digit that is not a 9 counted up and the 9s after
        // it made 0s; other characters kept; all 9s roll over to all 0s.
        static void incrementExpected(std::string& number);

    protected:
        References references;

    private:
        void writeListing(std::int32_t type, std::int32_t size, const com::String& startsWith, bool restricted);
    };

    // The listing's grid: its rows are the writer's, keyed by the enrolment that used the number
    // (0 for a skipped one).
    class AnalysisGrid : public fabrication::GridEntry {
    public:
        explicit AnalysisGrid(AuditEventReferenceBookPage& page);
        ~AnalysisGrid() override;

        void activate() override;
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        void viewEnrolmentClicked(qv::Link* link = nullptr);
        // The enrolment archive page over the book, by name; refused without the edit right on
        // enrolments.
        void archiveClicked(qv::Link* link = nullptr);

    private:
        AuditEventReferenceBookPage& _page;
    };

    static AuditEventReferenceBookPage* create();
    static void open(fabrication::EntryStart& start);

    AuditEventReferenceBookPage();

    void dealloc() override;
    void advanceFrom(fabrication::Entry* after) override;
    // "Book" above the form.
    void writeBody(fabrication::SectWriter& writer) override;
    // The book's listing, its message in place of the table when the size or the start will not
    // do.
    void writeTo(fabrication::TableWriter& writer) override;

    EventReferenceBookAlter book;
    fabrication::ReferEntryAsOption typeEntry;
    fabrication::NumberEntry sizeEntry;
    fabrication::StringEntry startsWithEntry;
    AnalysisGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    // The listing says itself what is wrong with the size or the start: in the print, in place
    // of the table; on the screen by an empty grid.
    bool checkEntries() override { return true; }
};

// The listing as the page's grid rows.
class AuditEventReferenceBookPage_Writer_Grid : public AuditEventReferenceBookPage::Writer {
public:
    explicit AuditEventReferenceBookPage_Writer_Grid(fabrication::GridWriter& writer) : _writer(writer) {}
    void writeHeadings() override;
    void writeMissing(const com::String& expected) override;
    void writeFound(const com::String& expected, std::int32_t enrolment) override;

private:
    fabrication::GridWriter& _writer;
};
