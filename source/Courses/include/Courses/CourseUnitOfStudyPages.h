// The units of study of a course: the CourseHasUnitOfStudy rows that link a unit of study to a
// course, at most one course a unit (the table's unique key is the unit alone). The page that adds
// links (a progress page over a worker thread), the delete of one link, and the picker with which
// other pages choose units of study of a course or of the master list.
//
// Adding runs in one transaction on a write command of the thread's own, each insert under a
// savepoint: a unit already linked is skipped (PostgreSQL would otherwise abort the whole run at
// the first refused insert), and any other failure (a unit deleted meanwhile, a lost connection)
// rolls back the whole run with "Could not add common Unit of Studies". A unit that another course
// holds is not taken from it; the calling page's Attention panel names it and that course after
// the run, so that the user does not believe it was added. The page's caller reads the result set
// only once the process has completed.
//
// The pages retain their identities, sets and answers; records, the grid and queries are members.
// GUI thread only, apart from the add thread's run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "containers/adtSet.h"
#include "entries/DeletePage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/CourseHasUnitOfStudyAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/StringValue.h"
#include "system/comProgress.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}
namespace qv {
class Link;
}

class AddCourseUnitsOfStudyThread : public qv::Thread {
public:
    // Autoreleased, bound to the page.
    static AddCourseUnitsOfStudyThread* create(qv::Page* page, com::Progress* progress, adt::Set<unsigned int>* results,
                                               var::Identity* course, adt::Set<unsigned int>* units);
    void dealloc() override;

    int32_t run(com::Progress* progress) override;
    void addUnits();

    // The units another course holds, as "%s is already in another {Course}: %s" lines (the
    // unit's identifier, that course's code), for the GUI thread once the run has ended.
    const std::vector<std::string>& elsewhere() const { return _elsewhere; }

private:
    AddCourseUnitsOfStudyThread(qv::Page* page, adt::Set<unsigned int>* results, var::Identity* course,
                                adt::Set<unsigned int>* units);

    com::Retained<var::Identity> _course;
    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<adt::Set<unsigned int>> _units;
    std::vector<std::string> _elsewhere;
};

class AddCourseUnitsOfStudyPage : public qv::Page {
public:
    static constexpr const char* FactoryName = "AddCourseUnitsOfStudyPage";

    // Autoreleased; meant as the step after a unit-of-study picker that fills the set.
    static AddCourseUnitsOfStudyPage* create(adt::Set<unsigned int>* results, var::Identity* course,
                                             adt::Set<unsigned int>* units);
    void dealloc() override;

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeActionMenu() override;
    qv::Thread* makeThread() override;
    // A clean end completes the process, then the page that started it names the units another
    // course holds.
    void threadDidFinish(e::Trace* trace) override;
    void stepUndone() override;

    void cancel() { previousStep(); }
    adt::Set<unsigned int>* results() const { return _results; }

private:
    AddCourseUnitsOfStudyPage(adt::Set<unsigned int>* results, var::Identity* course, adt::Set<unsigned int>* units);
    void cancelClicked(qv::Link*) { cancel(); }

    com::Retained<var::Identity> _course;
    com::Retained<adt::Set<unsigned int>> _results;
    com::Retained<adt::Set<unsigned int>> _units;
    com::Retained<com::Progress> _progress;
    com::Retained<AddCourseUnitsOfStudyThread> _thread;
    bool _pending = true;
};

// Deletes one link; the unit of study stays.
class DeleteCourseUnitOfStudyPage : public fabrication::DeletePage {
public:
    static constexpr const char* FactoryName = "DeleteCourseUnitOfStudyPage";

    static DeleteCourseUnitOfStudyPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void pushThenBack(qv::Page& page, var::Identity* identity);

    ~DeleteCourseUnitOfStudyPage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    fabrication::LinkRule deleteRule() override;

private:
    DeleteCourseUnitOfStudyPage();

    CourseHasUnitOfStudyAlter _link;
};

class SelectCourseUnitsOfStudyPage : public fabrication::EntryPage {
public:
    // The units of study linked to the course, by code or by name; rows keyed by the unit.
    class UnitOfStudyGrid : public fabrication::SimpleGridEntry {
    public:
        // The unit's link row.
        class Linked : public fabrication::ReverseValue {
        public:
            explicit Linked(fabrication::ValueContainer& units);
            fabrication::ReferValue course;
        };
        class UnitQuery : public fabrication::Query {
        public:
            UnitQuery();
            ~UnitQuery() override;
            fabrication::IdentifierValue identifier;
            Linked linked;
            fabrication::StringValue name;
            fabrication::Sort byIdentifier;
            fabrication::Sort byName;

        private:
            fabrication::SortBy _identifierTerm, _nameTerm, _nameIdentifier;
        };

        UnitOfStudyGrid(SelectCourseUnitsOfStudyPage& page, bool single);

        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        void selectRecord(var::Identity* identity) override;
        void selectRecords(adt::Set<unsigned int>* identities) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;

        UnitQuery query;

    private:
        SelectCourseUnitsOfStudyPage& _page;
    };

    // Several units into the results (assertions "course", "results").
    static SelectCourseUnitsOfStudyPage* create(var::Identity* course, adt::Set<unsigned int>* results,
                                                const com::String& pattern, bool fixedTitle);
    // One unit into the identity (assertions "course", "identity").
    static SelectCourseUnitsOfStudyPage* createSingle(var::Identity* course, var::Identity* identity,
                                                      const com::String& pattern, bool fixedTitle);

    ~SelectCourseUnitsOfStudyPage() override;
    void dealloc() override;
    void detail(com::String& out) override { out = com::String("from Common {UnitOfStudy|s}"); }
    void title(com::String& out) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The selected rows become the answer and the step completes; nothing happens with none.
    void choose(adt::Set<unsigned int>* identities);
    // The master-list picker for the answer; what it writes is this step's answer.
    void masterList();
    void masterListReturned(qv::Page* parent, com::Object* answer, bool& accepted);
    void cancel() { previousStep(); }

    bool single() const { return _single; }
    const com::String& pattern() const { return _pattern; }
    UnitOfStudyGrid& grid() { return _grid; }

private:
    SelectCourseUnitsOfStudyPage(var::Identity* course, var::Identity* identity, adt::Set<unsigned int>* results,
                                 const com::String& pattern, bool fixedTitle);
    void masterListClicked(qv::Link*) { masterList(); }
    void cancelClicked(qv::Link*) { cancel(); }

    com::String _pattern;
    bool _fixedTitle;
    com::Retained<var::Identity> _course;
    UnitOfStudyGrid _grid;
    com::Retained<var::Identity> _result;
    com::Retained<adt::Set<unsigned int>> _results;
    bool _single;
};

void registerCourseUnitOfStudyPages();
