// The bulk event editor: one training or assessment event entered once for every student of an
// intake or of an intake group. The page keeps one BulkEvent row and, per enrolment of the intake
// (or group), the student's own event with one module event per module the bulk event is about;
// a module event's present flag says whether the student takes part for that module. Saving
// writes the bulk row and then saves or removes every student's event in one transaction.
//
// The students, modules and module events are read by the page's loader (BulkEventEditLoader,
// records only) on a worker thread under a lightbox the user cannot close; the thread queries on
// a command of its own (never the connection the GUI thread is using) inside its own autorelease
// scope, and the page reads what it built, and gives its rows their entries, only after the
// thread ended. Everything else runs on the GUI thread.
//
// The module grid lists the modules; the student grid lists the students with their module event
// rows (a tick for a training event, a mark for an assessment), collapsed to one row per student
// when the bulk event has a single module. The page retains its identities, students and modules;
// records, entries and grids are members.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Events/BulkEventEditLoader.h"
#include "containers/comContains.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/EntryLightbox.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/BulkEventAlter.h"
#include "recordclasses/alter/BulkEventBulkAlter.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvOptionValue.h"
#include "values/varVariable.h"

namespace framework {
class ModelOfChoiceItem;
}
namespace odbc {
class Command;
}
namespace qv {
class Block;
class Link;
class OptionMenu;
}  // namespace qv

class BulkEventEditPage : public fabrication::EditPage {
public:
    using Item = framework::ModelOfChoiceItem;

    // The students, modules and module enrolment values of the loader (Events/BulkEventEditLoader.h).
    using Student = BulkEventEditLoader::Student;
    using Module = BulkEventEditLoader::Module;
    using Display = BulkEventEditLoader::Display;

    class ModuleEvents;

    // The entries of one loader row: the tick on its module event's present flag and its mark. The
    // row is retained, and with it the student and the module event.
    class ModuleEvent : public com::Object,
                        public com::Contains<ModuleEvents, ModuleEvent>::Item,
                        public fabrication::EntryContainerWithBehaviour {
    public:
        explicit ModuleEvent(BulkEventEditLoader::Row* row);
        ~ModuleEvent() override;
        void dealloc() override;

        fabrication::EntryBase* base() override;
        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
        bool numberRange(fabrication::Entry* entry, std::int32_t& minimum, std::int32_t& maximum) override;
        // The mark may stay blank unless the bulk event is an assessment.
        bool allowsNull(fabrication::Entry* entry) override;
        bool accepts(fabrication::Entry* entry) override { return true; }
        // e::Assertion "Parent::parent()" once detached.
        qv::Page* page() override;
        BulkEventEditPage& editPage() const;

        bool present() const { return child().record().isPresent(); }
        EventAlter::Module& child() const { return _row->child(); }
        Student* student() const { return _row->student(); }

        fabrication::ExistEntry tick;
        fabrication::ReferEntryAsOption mark;
        Display& display;

    private:
        com::Retained<BulkEventEditLoader::Row> _row;
    };

    // The rows, in the order they were made; the page's broadcasts reach every row.
    class ModuleEvents : public fabrication::EntryWithDefaultBehaviour,
                         public com::Contains<ModuleEvents, ModuleEvent> {
    public:
        using Rows = com::Contains<ModuleEvents, ModuleEvent>;
        ModuleEvents(BulkEventEditPage& page);
        ~ModuleEvents() override;

        // Present rows only; the first failing row ends it.
        bool check() override;
        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        bool entryForField(fabrication::Entry*& out, qv::Glyph* field) override;
        bool focusedEntry(fabrication::Entry*& out) override;
        void prepare(bool adding) override;
        void afterWrite() override;
        void releaseFields() override;
        void refresh() override;
        bool focusAfter(fabrication::Entry*& current) override;
        bool fieldAfter(fabrication::Entry*& current, qv::Glyph*& out) override;
        void store() override;

        ModuleEvent* append(BulkEventEditLoader::Row* row);
        ModuleEvent* find(const EventAlter::Module* child) const;
        bool anyPresent() const;
        BulkEventEditPage& page() const { return _page; }

    private:
        BulkEventEditPage& _page;
        std::map<const EventAlter::Module*, ModuleEvent*> _byChild;
    };

    class ModuleGrid : public fabrication::GridEntry {
    public:
        explicit ModuleGrid(BulkEventEditPage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        // The course modules picker of the intake's course, or the module picker of the group.
        void addModuleClicked(qv::Link* = nullptr);
        void moduleReturned(qv::Page*, com::Object* answer, bool&);

    private:
        BulkEventEditPage& _page;
    };

    class StudentGrid : public fabrication::GridEntry {
    public:
        explicit StudentGrid(BulkEventEditPage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        virtual void sortChanged(qv::OptionMenu* = nullptr);

        // Items "{Person.name}" (0) and "{Student.identifier}" (1), the stored one chosen; once.
        void fillSortOption();
        // The selected module event rows, in grid order.
        std::vector<ModuleEvent*> selectedRows() const;
        void excludeClicked(qv::Link* = nullptr) { markSelected(false); }
        void includeClicked(qv::Link* = nullptr) { markSelected(true); }
        void bulkEntryClicked(qv::Link* = nullptr);
        void bulkEntryReturned(qv::Lightbox* box, com::Object* answer, bool&);
        // 0 by names, 1 by identifier.
        int sortValue() const;

        qv::OptionValue sortOption;

    private:
        // The rows' flags set; a row whose shown cells change is written again in its block.
        void markSelected(bool present);
        void rewriteRow(qv::Block* block, ModuleEvent& row, bool single);
        void writeRow(fabrication::GridWriter& writer, Student& student, ModuleEvent& row, bool single);

        BulkEventEditPage& _page;
    };

    // The intake's course as the bulk event pages show it: the intake's own reference holds no display values.
    class IntakeCourse : public fabrication::Record {
    public:
        IntakeCourse();
        ~IntakeCourse() override;
        CourseRefer course;
    };

    static constexpr const char* FactoryName = "BulkEventEditPage";

    // A new bulk event for the intake, or the intake group; the holder receives its identity when
    // saved. Autoreleased.
    static BulkEventEditPage* createForIntake(var::Identity* identity, std::int32_t intake, Item* eventType,
                                              Item* moduleType, const com::String& subject);
    static BulkEventEditPage* createForIntakeGroup(var::Identity* identity, std::int32_t intakeGroup, Item* eventType,
                                                   Item* moduleType, const com::String& subject);
    // The openers push such a page on the calling page.
    static void openAssessmentForIntake(qv::Page& page, std::int32_t intake);
    static void openAssessmentForIntakeGroup(qv::Page& page, std::int32_t intakeGroup);
    static void openTrainingForIntake(qv::Page& page, std::int32_t intake);
    static void openTrainingForIntakeGroup(qv::Page& page, std::int32_t intakeGroup);
    // An existing bulk event.
    static BulkEventEditPage* create(var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);

    ~BulkEventEditPage() override;
    void dealloc() override;
    void didBecomeFore() override;
    void afterLoad() override;
    void afterStore() override;
    void afterSave(odbc::Transaction& transaction) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool check() override;
    fabrication::LinkRule saveRule() override;

    // The signed-in user's right on events of the bulk event's type for what the page does (add
    // the bulk event, edit it), 0 when allowed.
    int changeRight();

    // The module's item, made when at least one module enrolment of it matches; none otherwise.
    // The pickers' additions query on the application's commands, on the GUI thread.
    Module* addModule(std::int32_t module, bool present);
    void resortStudents();
    // The proposed end from the bulk event's date and the count, by the proposed end type.
    void setProposedEndDate(std::int32_t count);
    // The loader's new rows get their entries, prepared on the GUI thread (after the thread ended).
    void loadFinished();
    // What the load thread fills; the GUI thread reads it only after the thread ended.
    BulkEventEditLoader& loader() { return _loader; }

    BulkEventAlter& bulkEvent() { return _record; }
    Item* moduleType() const { return _moduleType; }
    Item* eventType() const { return _eventType; }
    bool loaded() const { return _loaded; }
    const std::vector<com::Retained<Student>>& students() const { return _loader.students(); }
    const std::vector<com::Retained<Module>>& modules() const { return _loader.modules(); }
    ModuleEvents& moduleEvents() { return _moduleEvents; }
    ModuleGrid& moduleGrid() { return _moduleGrid; }
    StudentGrid& studentGrid() { return _studentGrid; }
    fabrication::DateEntry& dateEntry() { return _date; }
    fabrication::ChoiceEntry& proposedEndTypeEntry() { return _proposedEndType; }
    fabrication::NumberEntry& proposedEndCountEntry() { return _proposedEndCount; }
    fabrication::DateEntry& proposedEndDateEntry() { return _proposedEndDate; }
    fabrication::StringEntry& subjectEntry() { return _subject; }
    TrainerEntry& trainerEntry() { return _trainer; }

private:
    BulkEventEditPage(var::Identity* identity, std::int32_t intake, std::int32_t intakeGroup, Item* eventType,
                      Item* moduleType, const com::String& subject);
    void loadDone(qv::Lightbox*, com::Object*, bool&);

    BulkEventAlter _record;
    IntakeCourse _intakeCourse;
    std::int32_t _intake = 0;
    std::int32_t _intakeGroup = 0;
    Item* _eventType = nullptr;
    Item* _moduleType = nullptr;
    com::String _presetSubject;
    // Both read and set on the GUI thread only.
    bool _loaded = false;
    bool _loading = false;
    BulkEventEditLoader _loader;
    ModuleEvents _moduleEvents;
    fabrication::DateEntry _date;
    TrainerEntry _trainer;
    fabrication::StringEntry _subject;
    fabrication::MemoEntry _comment;
    fabrication::NumberEntry _proposedEndCount;
    fabrication::DateEntry _proposedEndDate;
    fabrication::ChoiceEntry _proposedEndType;
    ModuleGrid _moduleGrid;
    StudentGrid _studentGrid;
};

// The lightbox over the page while the thread loads: a progress paragraph, and no way to close it.
class BulkEventEditLoad : public fabrication::EntryLightbox {
public:
    explicit BulkEventEditLoad(BulkEventEditPage& page);
    void dealloc() override;
    void mayClose(bool& allow) override { allow = false; }
    qv::Thread* makeThread() override;
    void threadDidFinish(e::Trace* trace) override;
    void writeBody(fabrication::SectWriter& writer) override;

private:
    com::Retained<BulkEventEditPage> _page;
    com::Retained<com::Progress> _progress;
    bool _started = false;
};

// "Loading...", then the page's loader on the query command given, which the thread alone uses.
class BulkEventEditLoadThread : public qv::Thread {
public:
    BulkEventEditLoadThread(qv::Lightbox* lightbox, BulkEventEditPage* page, com::Progress* progress,
                            odbc::Command* command);
    void dealloc() override;
    std::int32_t run(com::Progress* progress) override;

private:
    com::Retained<BulkEventEditPage> _page;
    com::Retained<odbc::Command> _command;
};

// The bulk mark: the selected present rows' common mark, or none where they differ.
class BulkEventEditBulk : public fabrication::BulkLightbox {
public:
    BulkEventEditBulk();
    ~BulkEventEditBulk() override;
    void dealloc() override;
    void gather(EventAlter::Module& row);
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    bool allowsNull(fabrication::Entry* entry) override;

    BulkEventBulkAlter values;
    fabrication::ReferEntryAsOption mark;
};

// "BulkEventEditPage" (the bulk event as the number) and the four adding openers
// ".openAssessmentForIntake", ".openAssessmentForIntakeGroup", ".openTrainingForIntake",
// ".openTrainingForIntakeGroup" (the intake or group as the number).
void registerBulkEventEditPages();
