// The unit-of-study completion submissions (VetFeeHelpUc): their list, newest first
// ("{VetFeeHelpUc|s}"), the page that adds one, its delete, and its view with its rows and the two
// runs (the generation and the HEPCAT export, UnitOfStudyCompletions.h).
//
// The submissions form one chain, each naming the one before it. A new one is offered the last day
// of the month after the latest's (31 December 2016 for the first); its date may not lie in the
// future nor on or before the latest's. The save takes the latest again inside its transaction,
// after locking the chain, so that two workstations adding at once never both name the same one:
// the second waits, then names the first's or is refused by the same date test.
//
// Saving a new submission opens its view, which starts the generation at once. While a run is on,
// the view shows its progress and "Cancel" alone; however the run ends (done, failed, cancelled)
// the page is usable again, a failure shown on its error page first. Only the latest submission
// may be checked for more units or deleted; a delete from the view steps the view back once done.
//
// The list's grid and the pages' captions and rights are a family of `Shared/RowFamily.h` over
// the table `VetFeeHelpUc` and the "vetFeeHelp" entry (`vetFeeHelpUcFamily`), whose refusals say
// "VET Student Loan". What does not fit the family's bases stays here: the list has no search and
// the table no picker; a submission is never edited (the editor only adds), and its view has runs
// of its own, so the view and the editor stay on the plain bases. The delete is the family's: its
// right greys "Confirm Delete" and is asked again as the delete runs.
//
// Pages are made autoreleased by create and own their records, queries and grids as members. GUI
// thread only.
#pragma once

#include <cstdint>

#include "Shared/RowFamily.h"
#include "ViewPage/ViewPage.h"
#include "entries/DateEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/VetFeeHelpUcAlter.h"
#include "recordclasses/alter/VetFeeHelpUcUnitOfStudyAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/RecordExtend.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "system/comProgress.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
}
namespace odbc {
class Command;
}

// The submissions as a family: the "vetFeeHelp" entry's rights and the pages below.
const RowFamily& vetFeeHelpUcFamily();

// The latest submission, the one no other names as its previous.
class LatestVetFeeHelpUc : public fabrication::Query {
public:
    class Next : public fabrication::SubQuery {
    public:
        explicit Next(fabrication::ValueContainer& container);
    };
    LatestVetFeeHelpUc();
    ~LatestVetFeeHelpUc() override;
    // On the command (the application's query command for none): false when there is none.
    bool find(odbc::Command* command);

    fabrication::DateValue date;
    Next next;
};

class ManageVetFeeHelpUcsPage : public fabrication::EntryPage {
public:
    static constexpr const char* Title = "{VetFeeHelpUc|s}";

    class Grid : public FamilyActions<fabrication::SimpleGridEntry> {
    public:
        class Rows : public fabrication::Query {
        public:
            Rows();
            ~Rows() override;
            fabrication::DateValue date;
            fabrication::Sort byDate;

        private:
            fabrication::SortBy _date;
        };

        explicit Grid(ManageVetFeeHelpUcsPage& page);
        // The submission just added opens, generating its rows.
        void recordReturned(var::Identity* identity) override;
        // Add, View and Delete: a submission is never edited.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        Rows rows;
    };

    // The name the VET student loan menu opens the page by.
    static constexpr const char* FactoryName = "ManageVetFeeHelpUcsPage";

    static ManageVetFeeHelpUcsPage* create();

    void writeBody(fabrication::SectWriter& writer) override;

    Grid grid;

private:
    ManageVetFeeHelpUcsPage();
};

class EditVetFeeHelpUcPage : public fabrication::EditPage {
public:
    static constexpr const char* Title = "{Add} {VetFeeHelpUc}";

    // An identity without a value adds a submission and holds the new one's after the save.
    static EditVetFeeHelpUcPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& start, var::Identity* identity);

    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    bool accepts(fabrication::Entry* entry) override;
    // The save asks the right to add submissions, or to edit them.
    fabrication::LinkRule saveRule() override;
    void beforeSave(odbc::Transaction& transaction) override;

    // The date of a new submission after the latest one of that date.
    static com::Clock offeredAfter(const com::Clock& latest);

    VetFeeHelpUcAlter record;
    fabrication::DateEntry dateEntry;

private:
    explicit EditVetFeeHelpUcPage(var::Identity* identity);
    // The message the date earns, empty when it is accepted.
    const char* refusal() const;

    com::Clock _today;
    // The latest submission's date, null without one.
    com::Clock _previousDate;
};

class DeleteVetFeeHelpUcPage : public DeleteRowPage {
public:
    static DeleteVetFeeHelpUcPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& start, var::Identity* identity);
    // From the submission's own view: the view steps back once the delete completes.
    static void startFromView(qv::Page& view, var::Identity* identity);

    // Only the latest submission may go: one before it is named by the next as its previous, and
    // the chain would lose its link. Any other shows why and greys "Confirm Delete"; a delete
    // driven past it is refused with the same words, nothing deleted.
    static constexpr const char* NotLatest = "Only the latest {VetFeeHelpUc} may be deleted.";
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The family's delete right, greyed besides for a submission that is not the latest.
    fabrication::LinkRule deleteRule() override;
    // Whether the submission is the latest, read from the database.
    bool isLatest();

    VetFeeHelpUcAlter record;
    VetFeeHelpUcUnitOfStudyAlter row;

private:
    DeleteVetFeeHelpUcPage();
    fabrication::RecordDependant _rows;
};

class ViewVetFeeHelpUcPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    class VetFeeHelpUcQuery : public ViewPage::ModifiedQuery {
    public:
        class Next : public fabrication::ReverseValue {
        public:
            explicit Next(fabrication::ValueContainer& container);
            fabrication::DateValue date;
        };
        class Previous : public fabrication::ReferValue {
        public:
            explicit Previous(fabrication::ValueContainer& container);
            fabrication::DateValue date;
        };
        VetFeeHelpUcQuery();
        ~VetFeeHelpUcQuery() override;

        fabrication::DateValue date;
        Next next;
        Previous previous;
    };

    class Grid : public fabrication::SimpleGridEntry {
    public:
        class Rows : public fabrication::Query {
        public:
            class Unit : public fabrication::ReferValue {
            public:
                explicit Unit(fabrication::ValueContainer& container);
                EnrolmentRefer enrolment;
                fabrication::DateValue censusDate;
                UnitOfStudyRefer unitOfStudy;
            };
            Rows();
            ~Rows() override;

            fabrication::ReferValue submission;
            Unit unitOfStudy;
            fabrication::ChoiceValue mark;
            fabrication::Sort byCensus;

        private:
            fabrication::SortBy _census, _student, _unit;
        };

        explicit Grid(ViewVetFeeHelpUcPage& page);
        // The row's enrolment, not its unit.
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        Rows rows;
    };

    static ViewVetFeeHelpUcPage* create(var::Identity* identity, bool generating);
    static void start(fabrication::EntryStart& start, var::Identity* identity);
    static void startGenerating(fabrication::EntryStart& start, var::Identity* identity);

    void dealloc() override;
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    bool running() const { return _exporting || _generating; }
    bool isLatest() const { return _latest; }

    void exportClicked(qv::Link* link = nullptr);
    void checkClicked(qv::Link* link = nullptr);
    void deleteClicked(qv::Link* link = nullptr);
    void cancelClicked(qv::Link* link = nullptr) { stopThread(); }

    VetFeeHelpUcQuery submission;
    Grid grid;

private:
    ViewVetFeeHelpUcPage(var::Identity* shown, bool generating);

    bool _latest = false;
    com::String _detail;
    bool _exporting = false;
    bool _generating;
    bool _threadMade = false;
    com::Retained<var::Identity> _identity;
    com::Retained<com::Progress> _progress;
};
