// The enrolment grid: for one course, a row for each enrolment the filters select (the student and
// the commencement date) against a column for each module among their module enrolments. A cell
// shows where the student stands with the module: the status of the last module enrolment of it in
// module date order, or the mark code of the last one assessed or in training. The grid is
// computed afresh on every write and written through a Writer: the screen's grid, the print and
// the workbook, whose layouts (codes rotated, names over them) no plain list has. GUI thread only.
//
// The three writers stay off the table writer (records/TableWriter.h), which has none of what
// their layouts are: the columns are the modules of one writing, not a list's constant table; the
// workbook puts a row of module names written upwards over codes that are bold and upwards in
// columns of their own narrow width, its filters as a right-aligned label in the second column
// with the code and name in two cells, and "Printed on:" only over a grid; the print centres its
// filters under a title of its own size and splits the modules in tables of PrintBand columns,
// each repeating the student columns, its code headings running upwards; the screen breaks each
// code in up to four lines of one centred heading cell. The screen alone could be written by the
// grid's table writer, through headings and rows, but not with the same drawing calls, so it too
// keeps its own writer, all three over the one computation of write().
#pragma once

#include <atomic>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryLightbox.h"
#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "values/varVariable.h"

namespace fabrication {
class BooleanValue;
class ChoiceValue;
class DateValue;
class ReferValue;
class Where;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
namespace odbc {
class Command;
}

class AnalyseEnrolmentGridPage : public fabrication::EntryPage {
public:
    static constexpr const char* FactoryName = "AnalyseEnrolmentGridPage";
    // The most module columns one grid holds; more ask for narrower filters instead.
    static constexpr int MaximumColumns = 100;
    // The module columns one printed table holds beside the three student columns.
    static constexpr int PrintBand = 29;

    // A module column of one write, with the cell of the row being written.
    struct Column {
        std::int32_t module = 0;
        com::String code{};
        com::String name{};
        const framework::ModelOfChoiceItem* status = nullptr;
        com::String text{};
        bool multiple = false;
    };

    // What the grid writes itself into. Pure where every writer must give it; empty otherwise.
    class Writer : public com::DisableCopying {
    public:
        virtual ~Writer() = default;
        virtual void begin(const com::String& title) {}
        virtual void writeCourseFilter(CourseRefer& course) {}
        virtual void writeIntakeFilter(IntakeRefer& intake) {}
        virtual void writeReportToFilter(ReportToRefer& reportTo) {}
        virtual void writeFundingTypeFilter(FundingTypeRefer& fundingType) {}
        virtual void writeEmployerFilter(EmployerRefer& employer) {}
        virtual void writeDeliveryLocationFilter(DeliveryLocationRefer& location) {}
        virtual void writeTrainerFilter(TrainerRefer& trainer) {}
        virtual void writeNoCourse() {}
        // In place of the grid when the selection uses more modules than a grid holds.
        virtual void writeTooManyModules() {}
        virtual void beginNameHeadings(int columns) {}
        virtual void writeEmployerNameHeading() {}
        virtual void writeModuleNameHeading(const com::String& name) {}
        virtual void endNameHeadings() {}
        virtual void beginCodeHeadings(int columns) = 0;
        virtual void writeEmployerCodeHeading() {}
        virtual void writeModuleCodeHeading(const Column& column) = 0;
        virtual void endCodeHeadings() {}
        virtual void beginRow(std::int32_t enrolment, StudentRefer& student, fabrication::DateValue* date) = 0;
        virtual void writeEmployerCell(EmployerRefer& employer) {}
        virtual void writeModuleCell(const framework::ModelOfChoiceItem* status, const Column& column,
                                     bool multiple) = 0;
        virtual void endRow() {}
        virtual void finish() {}
    };

    // A cell's text by its status, mark code and multiple flag; the screen shows a repeated
    // training without a mark as "+++", the documents as "+".
    static com::String cellText(const framework::ModelOfChoiceItem* status, const com::String& text, bool multiple,
                                bool screen);
    // A module code in its lines for a narrow column: the first three characters, the rest
    // without its trailing digits and final letter, those digits, and the final letter if any.
    static int codeLines(const com::String& code, com::String lines[4]);

    class AnalysisGrid : public fabrication::GridEntry {
    public:
        explicit AnalysisGrid(AnalyseEnrolmentGridPage& page);
        void writeGrid(fabrication::GridWriter& writer) override;
        // Enter or a double click: the selected enrolment's view page.
        void activate() override;
        // The whole grid, its queries run again.
        void write(Writer& writer);

    private:
        AnalyseEnrolmentGridPage& _page;
    };

    // Autoreleased, "Active?" set.
    static AnalyseEnrolmentGridPage* create();

    void dealloc() override;
    void advanceFrom(fabrication::Entry* after) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // "Add {ModuleEnrolment|s} from {CourseTemplate}": the template picker of the page's course,
    // then the run over the grid's enrolments.
    void addFromTemplateClicked(qv::Link* link = nullptr);
    // The run of the template's modules over the enrolments the grid lists, in a lightbox over
    // the page; the page is refreshed when it ends without an error (a stop included).
    void addFromTemplate(var::Identity* courseTemplate);

    // The documents written into a new file of the temporary folders; their path.
    void print(file::Path& written);
    void exportToExcel(file::Path& written);

    // The enrolment fields of a query (an enrolment query's own, or those a module enrolment
    // query reaches through its enrolment) and the Where they stand in.
    struct EnrolmentFields {
        fabrication::Where& where;
        fabrication::ReferValue& course;
        fabrication::ReferValue& intake;
        fabrication::ReferValue& deliveryLocation;
        fabrication::ReferValue& employer;
        fabrication::ReferValue& trainer;
        fabrication::ChoiceValue& status;
        fabrication::BooleanValue& vetInSchools;
        // The enrolment query's report-to, whose rules restrict the rows only; null elsewhere.
        fabrication::ReferValue* reportTo = nullptr;
    };
    // The filters as conditions on the query: every selection of enrolments the grid makes, and
    // what acts on them, goes through this one rule.
    void restrict(const EnrolmentFields& fields);

    SearchAlter search;
    CourseEntry courseEntry;
    IntakeEntry intakeEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::BooleanEntry vetInSchoolsEntry;
    EmployerEntry employerEntry;
    DeliveryLocationEntry deliveryLocationEntry;
    TrainerEntry trainerEntry;
    fabrication::BooleanEntry activeEntry;
    AnalysisGrid grid;

private:
    AnalyseEnrolmentGridPage();
    void searchClicked(qv::Link* link);
    void printClicked(qv::Link* link);
    void exportClicked(qv::Link* link);
    void templateChosen(qv::Page* process, com::Object* answer, bool& accepted);
    void runEnded(qv::Lightbox* box, com::Object* answer, bool& accepted);
};

// The run's lightbox: its progress while the thread adds the template's modules. A close while
// the thread runs stops it and waits for its end; a stop ends as a finished run does, keeping
// what the enrolments done before it got, and any other failure shows on an error page.
class AnalyseEnrolmentGridLightbox : public fabrication::EntryLightbox {
public:
    AnalyseEnrolmentGridLightbox(AnalyseEnrolmentGridPage& page, var::Identity* courseTemplate);
    void dealloc() override;
    void mayClose(bool& allow) override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;

    // Set by the thread when a stop ended its run.
    std::atomic<bool> stopped{false};

    // "Cancel": stops the run while it goes, else closes the lightbox.
    void cancelClicked(qv::Link* link = nullptr);

private:
    AnalyseEnrolmentGridPage& _page;
    com::Retained<var::Identity> _template;
    com::Retained<com::Progress> _progress;
    bool _started = false;
};

// Adds to each enrolment the grid lists a proposed module enrolment of each template module it
// does not hold yet, in any status; one transaction an enrolment, so a stop or a failure undoes
// only the enrolment in hand. Reads the page's filters, which the lightbox keeps unchanged.
class AnalyseEnrolmentGridThread : public qv::Thread {
public:
    AnalyseEnrolmentGridThread(AnalyseEnrolmentGridLightbox& lightbox, com::Progress* progress,
                               AnalyseEnrolmentGridPage& page, var::Identity* courseTemplate, odbc::Command* command);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    AnalyseEnrolmentGridLightbox& _lightbox;
    AnalyseEnrolmentGridPage& _page;
    com::Retained<var::Identity> _template;
    com::Retained<odbc::Command> _command;
};
