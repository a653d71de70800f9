// The pages that work on a course's folders: the editor that adds a folder into a course or
// renames one, the delete page, and the picker that lets the user choose one folder of a course as
// a step of a page process; and CourseModules, the answer of the common-module pickers.
//
// A folder's sequence is numbered within its course: a new folder takes the highest number of the
// course plus one, so it comes last even when lower numbers are free. The database's unique keys
// refuse a second folder of one name (or sequence) in a course, and its foreign keys a delete of a
// folder that common-module or template module rows still refer to; the pages show those failures
// through the standard edit and delete pages.
//
// The picker chooses a lone folder by itself the first time it becomes the step, and again after
// its own "Cancel", but not when a later step goes back to it: the user who comes back wants to see
// the choice made for them.
//
// The pages retain their identities and answer objects; records, entries and the grid are
// members. GUI thread only.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/CourseFolderAlter.h"
#include "records/Query.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}
namespace qv {
class Link;
class Page;
}  // namespace qv

// A set of module identities (in insertion order, each once) with the course folder they go into
// or come from (0 for none).
class CourseModules : public adt::Set<unsigned int> {
public:
    // An empty set with the folder; autoreleased.
    static CourseModules* create(std::int32_t folder);

    std::int32_t folder = 0;
};

class EditCourseFolderPage : public fabrication::EditPage {
public:
    // Autoreleased.
    static EditCourseFolderPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);
    // A new folder of the course; the identity receives the folder once saved.
    static EditCourseFolderPage* createIntoCourse(var::Identity* identity, var::Identity* course);
    static void openIntoCourse(fabrication::Entry& grid, var::Identity* identity, var::Identity* course);
    static void pushIntoCourse(qv::Page& page, var::Identity* identity, var::Identity* course);

    ~EditCourseFolderPage() override;
    void dealloc() override;
    // A new folder belongs to the course it is added into (assertion "_addIntoCourse" without one).
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's add right for a new row, its edit right otherwise.
    fabrication::LinkRule saveRule() override;

    CourseFolderAlter& folder() { return _folder; }
    fabrication::StringEntry& nameEntry() { return _name; }

private:
    EditCourseFolderPage();

    CourseFolderAlter _folder;
    com::Retained<var::Identity> _addIntoCourse;
    fabrication::StringEntry _name;
};

class DeleteCourseFolderPage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteCourseFolderPage* create(var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    // Pushed on the page, whose process steps back once the folder is deleted.
    static void pushThenBack(qv::Page& page, var::Identity* identity);

    ~DeleteCourseFolderPage() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The course's delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    CourseFolderAlter& folder() { return _folder; }

private:
    DeleteCourseFolderPage();

    CourseFolderAlter _folder;
};

class SelectCourseFolderPage : public fabrication::EntryPage {
public:
    // The course's folders in sequence order, by name; one row is chosen at a time, by the select
    // link, Enter or a double click.
    class CourseFolderGrid : public fabrication::SimpleGridEntry {
    public:
        class FolderQuery : public fabrication::Query {
        public:
            FolderQuery();
            ~FolderQuery() override;

            CourseRefer course;
            fabrication::StringValue name;
            fabrication::SequenceValue sequence;
            fabrication::Sort bySequence;

        private:
            fabrication::SortBy _sequenceTerm;
        };

        explicit CourseFolderGrid(SelectCourseFolderPage& page);

        void openRecord(var::Identity* identity) override { selectRecord(identity); }
        // Assertion "identity" without one.
        void selectRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        // The course entry's rights as they are now.
        const fabrication::GridLinkRights& linkRights() override;

        FolderQuery query;

    private:
        SelectCourseFolderPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The picker writing the chosen folder into the identity (assertions "course", "identity").
    static SelectCourseFolderPage* createForIdentity(var::Identity* course, var::Identity* identity);
    // The picker writing the chosen folder into the modules' folder (assertions "course", "modules").
    static SelectCourseFolderPage* createForModules(var::Identity* course, CourseModules* modules);

    ~SelectCourseFolderPage() override;
    void dealloc() override;
    com::Object* pageIdentity() override { return _identityTarget; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The folder into the target; the process moves to its next step.
    void choose(std::int32_t folder);
    // The process steps back; coming forward again picks a lone folder by itself again.
    void cancel();

    bool autoPick() const { return _autoPick; }
    CourseFolderGrid& grid() { return _grid; }

private:
    SelectCourseFolderPage(var::Identity* course, CourseModules* modules, var::Identity* identity);
    void cancelClicked(qv::Link*) { cancel(); }

    bool _autoPick = true;
    com::Retained<var::Identity> _course;
    com::Retained<CourseModules> _modulesTarget;
    com::Retained<var::Identity> _identityTarget;
    CourseFolderGrid _grid;
};
