// The course template editor: the enrolment details a template gives an enrolment added from it,
// the behaviour that decides which events that enrolment gets, and the template's module and
// unit-of-study rows with their proposed dates.
//
// One page adds a template into a course, edits one, or adds a copy of another template (a clone,
// saved as a new template with new rows). The behaviour fixes what each module row's proposed
// start and end may be (the row modes) and which of the template's own dates may be given; a
// template with units of study cannot add only a commencement or completion. Proposed dates given
// as a duration are counted from the base date: the proposed commencement, else the enrolment
// date. The rows are child rows of the template record: deleting one only clears its present flag
// and greys it, and nothing reaches the database before the template is saved, rows and template
// in one transaction.
//
// The page retains the identities it was made with; its record, entries, rows and grids are
// members, the rows owned by the template's child lists. Pickers of other modules (delivery
// location, employer, funding type, intake, trainer) open by name through PageFactories. GUI thread
// only.
#pragma once

#include <cstdint>
#include <vector>

#include "Courses/ProposedEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "values/varVariable.h"

#include "Courses/BulkEntry.h"
#include "containers/adtSet.h"
#include "entries/EntryLightbox.h"
#include "recordclasses/alter/CourseTemplateBulkAlter.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvTick.h"

namespace framework {
class ModelOfChoiceItem;
}
namespace qv {
class Elect;
class Lightbox;
class Link;
class OptionMenu;
}  // namespace qv
class CourseModules;
class EditCourseTemplateBulk;

class EditCourseTemplatePage : public fabrication::EditPage {
public:
    fabrication::LinkRule saveRule() override;
    // One module row: its proposed start and end, its trainer and scheduled hours, and the
    // module's nominal hours for the template's report-to (0 until loaded).
    class ModuleEntry : public fabrication::EntryRecord<EditCourseTemplatePage> {
    public:
        ModuleEntry(EditCourseTemplatePage& page, CourseTemplateAlter::Module& child);

        CourseTemplateAlter::Module& child() const { return _child; }
        bool present() const { return _child.record().isPresent(); }

        // The trainer opens the trainer picker; everything else is the page's.
        qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
        // A fixed start not before the proposed commencement, a fixed end not before the start.
        bool accepts(fabrication::Entry* entry) override;
        // A start or end given as a duration follows its base as it changes.
        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

        // The modes the behaviour gives the start and end, then both enabled; none chosen leaves
        // them as they are.
        void applyBehaviourModes(const framework::ModelOfChoiceItem* behaviour);
        // A start given as a duration counted from the base, then an end given as a duration
        // counted from the start.
        void applyBaseDate(const OptionalDate& base);
        // The end counted from the start, when it is given as a duration.
        void endFromStart();
        void setSimpleDates(bool simpleDates);

        ProposedEntry start;
        ProposedEntry end;
        TrainerEntry trainer;
        fabrication::NumberEntry scheduledHours;
        std::int32_t nominalHours = 0;

    private:
        CourseTemplateAlter::Module& _child;
    };

    // One unit-of-study row: its start, census and end, none of which may be left empty.
    class UnitOfStudyEntry : public fabrication::EntryRecord<EditCourseTemplatePage> {
    public:
        UnitOfStudyEntry(EditCourseTemplatePage& page, CourseTemplateAlter::UnitOfStudy& child);

        CourseTemplateAlter::UnitOfStudy& child() const { return _child; }
        bool present() const { return _child.record().isPresent(); }

        // The start not before the proposed commencement, the census within the unit, the end
        // not before the census (or the start).
        bool accepts(fabrication::Entry* entry) override;
        bool allowsNull(fabrication::Entry* entry) override { return false; }

        fabrication::DateEntry start;
        fabrication::DateEntry census;
        fabrication::DateEntry end;

    private:
        CourseTemplateAlter::UnitOfStudy& _child;
    };

    using Modules = fabrication::EntryRecords<EditCourseTemplatePage, ModuleEntry, CourseTemplateAlter,
                                              CourseTemplateAlter::Module>;
    using UnitsOfStudy = fabrication::EntryRecords<EditCourseTemplatePage, UnitOfStudyEntry, CourseTemplateAlter,
                                                   CourseTemplateAlter::UnitOfStudy>;

    // A course folder as the module grid last wrote it: the place rows can be moved to.
    class Folder : public com::Object {
    public:
        // Autoreleased.
        static Folder* create(std::int32_t identity, const com::String& name);

        std::int32_t identity = 0;
        com::String name;
    };

    // The module rows under the course's folders (in sequence order), each folder's rows sorted
    // by the "Sort by" choice: identifier, name, start, end, then the trainer and the scheduled
    // hours (with " of " the nominal hours) while their columns are shown. A deleted row shows its
    // identifier and name greyed. Rows are sorted as the grid is written, so a row whose date
    // changes keeps its place until the page is written again ("Sort again").
    class ModuleGrid : public fabrication::GridEntry {
    public:
        explicit ModuleGrid(EditCourseTemplatePage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        // The rows a command acts on: the selected ones while the grid has the focus, else the
        // row whose field has it; in grid order.
        std::vector<ModuleEntry*> actedRows() const;
        // 1 identifier, 2 name, 3 dates.
        int sortChoice() const;
        // Kept in the page's settings ("code", "name", "date"), then the page written again.
        void chooseSort(int choice);
        // The rows in the order the choice gives, each list's own order kept among equals.
        std::vector<ModuleEntry*> sortedRows() const;

        // The course's common-module picker (by name), its choice added through modulesReturned.
        void addModules();
        // Every module once: a module already in the template is selected, a new one added
        // under the folder it was chosen in.
        void modulesReturned(adt::Set<CourseModules>* returned);
        // The acted-on rows marked deleted, or present again; nothing reaches the database
        // before the save.
        void markActed(bool present);
        // The other folders of the last build (20 at most, none without the edit right), each
        // moving the selected rows into it.
        qv::Elect* folderList() const;
        void moveToFolder(Folder* folder);
        // The bulk lightbox over the selected present rows, applied by bulkApplied.
        EditCourseTemplateBulk* makeBulk();
        void openBulkEntry();
        void bulkApplied(qv::Lightbox* box, com::Object* answer, bool& keep);
        // Every row into or out of simple dates, the page written again.
        void switchSimpleDates(bool simple);

        // "Simple Dates?" may be ticked: no behaviour that fixes days, no row counted by a
        // duration.
        bool computeSimpleDatesAllowed() const;
        bool computeTrainersAllEmpty() const;
        bool computeHoursAllEmpty() const;
        // A row's change of its dates, trainer or hours: the menu again when an availability
        // changed.
        void reviewAvailability();

        const std::vector<com::Retained<Folder>>& folders() const { return _folders; }
        // The lightbox last opened, until the next.
        EditCourseTemplateBulk* lastBulk() const { return _bulk; }

        qv::TickValue showTrainer;
        qv::TickValue showHours;
        qv::TickValue simpleDatesTick;
        bool trainersAllEmpty = true;
        bool hoursAllEmpty = true;
        bool simpleDatesAllowed = true;
        qv::OptionValue sortMenu;

        // The three orders, the stored one chosen, once.
        void fillSortMenu();

    private:
        void writeRow(fabrication::GridWriter& writer, ModuleEntry& row);
        void readFolders();
        void addClicked(qv::Link*) { addModules(); }
        void bulkClicked(qv::Link*) { openBulkEntry(); }
        void moveClicked(qv::Link* link);
        void deleteClicked(qv::Link*) { markActed(false); }
        void undeleteClicked(qv::Link*) { markActed(true); }
        void columnTicked(qv::Tick*);
        void simpleDatesTicked(qv::Tick*) { switchSimpleDates(simpleDatesTick.isTicked()); }
        void sortChanged(qv::OptionMenu*);
        void sortAgainClicked(qv::Link*);
        void folderChosen(int, com::Object* object);
        void picked(qv::Page*, com::Object* answer, bool&);

        EditCourseTemplatePage& _page;
        std::vector<com::Retained<Folder>> _folders;
        com::Retained<EditCourseTemplateBulk> _bulk;
    };

    // The unit-of-study rows in the "Sort by" order: identifier, name, start, census and end,
    // each followed by its modules (read-only); the modules in no unit first, greyed. Without
    // unit rows only the header.
    class UnitOfStudyGrid : public fabrication::GridEntry {
    public:
        explicit UnitOfStudyGrid(EditCourseTemplatePage& page);
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        std::vector<UnitOfStudyEntry*> sortedRows() const;
        // The selected module rows and unit rows (grid order).
        void actedRows(std::vector<ModuleEntry*>& modules, std::vector<UnitOfStudyEntry*>& units) const;
        // The course's unit picker (by name), its choice added through unitsReturned.
        void addUnits();
        void unitsReturned(adt::Set<unsigned int>* returned);
        void markActed(bool present);
        // "Not in a {UnitOfStudy}", then the present units; none without unit rows or the edit
        // right.
        qv::Elect* unitList() const;
        // The selected module rows into the unit (0: into none), the page written again.
        void moveToUnit(std::int32_t unitOfStudy);

    private:
        void writeModule(fabrication::GridWriter& writer, ModuleEntry& row, bool greyed);
        void addClicked(qv::Link*) { addUnits(); }
        void moveClicked(qv::Link* link);
        void deleteClicked(qv::Link*) { markActed(false); }
        void undeleteClicked(qv::Link*) { markActed(true); }
        void unitChosen(int unitOfStudy, com::Object*) { moveToUnit(unitOfStudy); }
        void picked(qv::Page*, com::Object* answer, bool&);

        EditCourseTemplatePage& _page;
    };

    // The editor of the template (the identity's); autoreleased.
    static EditCourseTemplatePage* create(var::Identity* identity);
    static void open(qv::Page& page, var::Identity* identity);
    static void startFromGrid(fabrication::Entry& grid, var::Identity* identity);
    // A new template of the course; the identity receives it.
    static EditCourseTemplatePage* createInCourse(var::Identity* identity, var::Identity* course);
    static void startInCourse(fabrication::Entry& grid, var::Identity* identity, var::Identity* course);
    // A new template copied from the source template, its rows with it.
    static EditCourseTemplatePage* createClone(var::Identity* identity, var::Identity* source);
    static void startClone(fabrication::Entry& grid, var::Identity* identity, var::Identity* source);

    ~EditCourseTemplatePage() override;
    void dealloc() override;
    void afterPrepare() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool check() override;

    // The proposed commencement when its entry holds a date, else the enrolment date when its
    // entry holds one, else none.
    OptionalDate baseDate() const;
    // The behaviour chosen now, or none.
    const framework::ModelOfChoiceItem* behaviour() const;
    // Enabled entries and row modes as the behaviour decides them.
    void applyBehaviourRules();
    // hasUnits again; the choices that need no units go while a unit row is present.
    void refreshBehaviourChoices();
    // Every module row's nominal hours: the module's variation for the report-to, else its own.
    void loadNominalHours();
    // The nominal-hours select for that many modules: the report-to, then the modules, as its
    // parameters.
    static com::String nominalHoursQuery(int modules);
    // The most modules one select asks for.
    static constexpr int NominalHoursBatch = 500;
    // A row marked deleted, or present again, as the grids do; nothing is written before the save.
    void markModule(ModuleEntry& row, bool present);
    void markUnitOfStudy(UnitOfStudyEntry& row, bool present);
    // Every module row of the template that is in the unit's own module list and in no unit yet
    // joins the unit.
    void assignModulesOfUnit(std::int32_t unitOfStudy);
    // Whether the user may change the template's rows (the course template edit right).
    static bool mayEdit();

    CourseTemplateAlter& courseTemplate() { return _template; }
    bool unitsAllowed() const { return _unitsAllowed; }
    bool hasUnits() const { return _hasUnits; }
    bool isLoanCourse() const;
    // The AVETMISS state of the chosen report-to, 0 without one.
    int reportToState() const;
    std::vector<ModuleEntry*> moduleRows() const;
    std::vector<UnitOfStudyEntry*> unitRows() const;

    fabrication::StringEntry& nameEntry() { return _name; }
    ReportToEntry& reportToEntry() { return _reportTo; }
    IntakeEntry& intakeEntry() { return _intake; }
    EmployerEntry& employerEntry() { return _employer; }
    DeliveryLocationEntry& deliveryLocationEntry() { return _deliveryLocation; }
    fabrication::ReferEntryAsOption& deliveryMethodEntry() { return _deliveryMethod; }
    FundingTypeEntry& fundingEntry() { return _funding; }
    TrainerEntry& trainerEntry() { return _assignTrainer; }
    fabrication::ChoiceEntry& behaviourEntry() { return _behaviour; }
    fabrication::DateEntry& enrolmentDateEntry() { return _enrolmentDate; }
    fabrication::DateEntry& commencementEntry() { return _commencement; }
    fabrication::DateEntry& completionEntry() { return _completion; }
    fabrication::ReferEntryAsOption& markEntry() { return _mark; }
    fabrication::ClassificationEntry& attendanceEntry() { return _attendance; }
    fabrication::NumberEntry& uniqueSupervisedHoursEntry() { return _uniqueSupervisedHours; }
    Modules& modules() { return _modules; }
    UnitsOfStudy& unitsOfStudy() { return _unitsOfStudy; }
    ModuleGrid& moduleGrid() { return _moduleGrid; }
    UnitOfStudyGrid& unitOfStudyGrid() { return _unitOfStudyGrid; }

private:
    EditCourseTemplatePage(var::Identity* identity, var::Identity* addIntoCourse, var::Identity* cloneTemplate);

    void cloneRows(CourseTemplateAlter& source);
    void decideSimpleDates();
    // Every row whose start is a duration counted again from the base, its end from its start.
    void recomputeDurations(const OptionalDate& base);

    CourseTemplateAlter _template;
    com::Retained<var::Identity> _addIntoCourse;
    com::Retained<var::Identity> _cloneTemplate;
    bool _unitsAllowed = false;
    bool _hasUnits = false;

    fabrication::StringEntry _name;
    ReportToEntry _reportTo;
    IntakeEntry _intake;
    EmployerEntry _employer;
    DeliveryLocationEntry _deliveryLocation;
    fabrication::ReferEntryAsOption _deliveryMethod;
    FundingTypeEntry _funding;
    TrainerEntry _assignTrainer;
    fabrication::ChoiceEntry _behaviour;
    fabrication::DateEntry _enrolmentDate;
    fabrication::DateEntry _commencement;
    fabrication::DateEntry _completion;
    fabrication::ReferEntryAsOption _mark;
    fabrication::ClassificationEntry _attendance;
    fabrication::NumberEntry _uniqueSupervisedHours;
    Modules _modules;
    UnitsOfStudy _unitsOfStudy;
    ModuleGrid _moduleGrid;
    UnitOfStudyGrid _unitOfStudyGrid;
};

// The bulk entry of the module grid: a start, an end and a trainer, each folded from the selected
// rows and applied to those rows whose column agrees or is ticked. The start and end take the
// template's behaviour modes and its simple dates; durations count from the template's base date.
class EditCourseTemplateBulk : public fabrication::BulkLightbox {
public:
    EditCourseTemplateBulk(const framework::ModelOfChoiceItem* behaviour, const OptionalDate& base, bool simpleDates);
    ~EditCourseTemplateBulk() override;
    void dealloc() override;

    // One row folded into the three columns; the first row gives them their values.
    void gather(CourseTemplateAlter::Module& row);
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void applyBehaviourModes();

    CourseTemplateBulkAlter values;
    BulkProposed start;
    BulkProposed end;
    BulkTrainer trainer;

private:
    const framework::ModelOfChoiceItem* _behaviour;
    OptionalDate _base;
};

// The template pages by name: "EditCourseTemplatePage" (the identity in the object, or the
// template as the number), ".createInCourse" (the course as the number, the identity to receive the
// template in the object) and ".createClone" (the source template as the number, the identity to
// receive the copy in the object).
void registerCourseTemplatePages();
