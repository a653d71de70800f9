// The course editor: a course's code and name, how the statistical reporting treats it (package,
// the course it is based on, how it is reported and counted), its AVETMISS classification, the
// Victorian and student loan extras, the wording of its statements of attainment, and the courses
// it supersedes.
//
// One page serves four modes, fixed when the page is made: import (a register qualification, skill
// set or accredited course fills the course and its register values are shown read-only), based on
// (a new course takes over a source course's package and part of its classification), plain adding
// and editing. While adding by hand or editing, the code is matched against the national training
// register as it is typed; the match entries beside it say whether each value agrees with the
// register record and lock those that do.
//
// The superseded courses are child rows of the course record: deleting one only clears its present
// flag and greys its row, and nothing reaches the database before the course is saved, in the same
// transaction as the course and, for a new course, its two folders "Core" and "Electives". A package
// that an import creates is committed at once and stays when the course is then discarded.
//
// The page retains its identity, its register cursors and the import's register record; the record,
// entries and grid are members. Pages of other modules (the course, package and industry pickers,
// the course view) open by name through PageFactories. GUI thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "entries/ChoiceEntries.h"
#include "entries/EditPage.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "entries/Tga.h"
#include "entries/TgaEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/CourseAlter.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "values/varVariable.h"

namespace fabrication {
class Entry;
}
namespace qv {
class Link;
}

class EditCoursePage : public fabrication::EditPage {
public:
    // One row of the superseded-course grid: the child it shows, which the course's child list owns.
    class Supersede : public fabrication::EntryRecord<EditCoursePage> {
    public:
        Supersede(EditCoursePage& page, CourseAlter::Supersede& child);
        CourseAlter::Supersede& child() const { return _child; }
        bool present() const;

    private:
        CourseAlter::Supersede& _child;
    };

    using Supersedes = fabrication::EntryRecords<EditCoursePage, Supersede, CourseAlter, CourseAlter::Supersede>;

    // The courses the edited one supersedes, a row each by the superseded course's code.
    class SupersedeGrid : public fabrication::GridEntry {
    public:
        explicit SupersedeGrid(EditCoursePage& page);

        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;

        // Starts the course picker; its answer comes to courseChosen.
        void addSupersede();
        // The course itself is ignored; a course already listed (deleted or not) only has its row
        // selected; any other gets a new present row, selected.
        void courseChosen(std::int32_t course);
        // The selected row marked deleted, or present again; only that row is written again.
        void deleteSelected();
        void undeleteSelected();
        // The rows by the superseded course's code: null first, then byte order.
        std::vector<Supersede*> rowsInOrder() const;
        Supersede* selectedRow() const;

    private:
        void addClicked(qv::Link*) { addSupersede(); }
        void deleteClicked(qv::Link*) { deleteSelected(); }
        void undeleteClicked(qv::Link*) { undeleteSelected(); }
        void chosenReturned(qv::Page* page, com::Object* answer, bool& accepted);
        void mark(bool present);
        void writeRow(fabrication::GridWriter& writer, Supersede& row);

        EditCoursePage& _page;
    };

    // A local course looked up by its code.
    class SupersedeRefer : public fabrication::Record {
    public:
        SupersedeRefer();
        ~SupersedeRefer() override;

        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::BooleanValue vetFeeHelp;
    };

    // The page over the course of the identity (a new course when it holds none), matched against
    // the register as its code is typed; autoreleased.
    static EditCoursePage* create(var::Identity* identity);
    static void openAdd(fabrication::Entry& grid, var::Identity* identity);
    static void open(fabrication::Entry& grid, var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);
    // A new course based on the source course.
    static EditCoursePage* createBasedOn(var::Identity* identity, std::int32_t source);
    static void openBasedOn(fabrication::Entry& grid, var::Identity* identity, std::int32_t source);
    // A new course filled from a register record (retained); no register matching.
    static EditCoursePage* createForAccreditedCourse(var::Identity* identity, fabrication::TgaAccreditedCourse* course);
    static EditCoursePage* createForQualification(var::Identity* identity,
                                                  fabrication::TgaQualification* qualification);
    static EditCoursePage* createForSkillSet(var::Identity* identity, fabrication::TgaSkillSet* skillSet);

    // The course of a single module: a course whose code is the module's is taken as it is;
    // otherwise the course, its folder "Core" and the module's row in it are written in one
    // transaction. The identity receives the course. True when a course was written.
    static bool makeCourseFromModule(var::Identity* identity, std::int32_t module);
    // The same, then the course's view is started from the grid entry on its templates tab.
    static void addCourseFromModule(fabrication::Entry& grid, var::Identity* identity, var::Identity* module);

    ~EditCoursePage() override;
    void dealloc() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool check() override;
    // The course entry's add right for a new course, its edit right otherwise.
    fabrication::LinkRule saveRule() override;
    // A new course gets its folders "Core" then "Electives".
    void afterSave(odbc::Transaction& transaction) override;

    bool importMode() const { return _registerSource; }
    CourseAlter& course() { return _course; }
    fabrication::TgaObject* registerMatch() const { return _registerMatch; }
    fabrication::TgaIdentifierEntry& codeEntry() { return _code; }
    fabrication::TgaNameEntry& nameEntry() { return _name; }
    IndustryEntry& industryEntry() { return _industry; }
    PackageEntry& packageEntry() { return _package; }
    CourseEntry& basedOnEntry() { return _basedOn; }
    fabrication::ChoiceEntry& reportAsEntry() { return _reportAs; }
    fabrication::ChoiceEntry& countAsEntry() { return _countAs; }
    fabrication::NumberEntry& nominalHoursEntry() { return _nominalHours; }
    fabrication::TgaCodeEntry& recognitionEntry() { return _recognition; }
    fabrication::TgaCodeEntry& levelOfEducationEntry() { return _levelOfEducation; }
    fabrication::TgaCodeEntry& fieldOfEducationEntry() { return _fieldOfEducation; }
    fabrication::TgaCodeEntry& anzscoEntry() { return _anzsco; }
    fabrication::TgaIsVetEntry& isVetEntry() { return _isVet; }
    Supersedes& supersedes() { return _supersedes; }
    SupersedeGrid& supersedeGrid() { return _grid; }

    // The longest chain of supersessions followed from an imported record.
    static constexpr int MaximumSupersedeDepth = 64;

private:
    EditCoursePage(var::Identity* identity, fabrication::TgaObject* source, std::int32_t basedOn);

    void prepareImport();
    void prepareBasedOn();
    // The register record whose code is the text, tried as accredited course, qualification and
    // skill set; none when no kind has it.
    fabrication::TgaObject* lookUp(const com::String& code);
    void storeTyped();
    void matchTyped();
    void rewriteMarkers();
    void takePackage(const fabrication::TgaTrainingPackage& package);
    // Every local course on the chains of supersessions from the register record, each code
    // followed once and no deeper than the limit.
    template <class Kind>
    void addSupersedesOf(Kind& record);
    template <class Kind>
    void walkSupersedes(SupersedeRefer& refer, std::set<std::string>& visited, int depth);
    void addSupersedeOfCode(SupersedeRefer& refer, const com::String& code);

    CourseAlter _course;
    com::Retained<fabrication::TgaAccreditedCourse> _accreditedLookup;
    com::Retained<fabrication::TgaQualification> _qualificationLookup;
    com::Retained<fabrication::TgaSkillSet> _skillSetLookup;
    fabrication::TgaObject* _registerMatch = nullptr;
    com::Retained<fabrication::TgaObject> _registerSource;
    std::int32_t _basedOnSource = 0;
    bool _packageFromRegister = false;
    bool _levelFromRegister = false;
    bool _fieldFromRegister = false;
    bool _anzscoFromRegister = false;
    bool _isVetFromRegister = false;

    fabrication::TgaIdentifierEntry _code;
    fabrication::TgaNameEntry _name;
    IndustryEntry _industry;
    PackageEntry _package;
    CourseEntry _basedOn;
    fabrication::ChoiceEntry _reportAs;
    fabrication::ChoiceEntry _countAs;
    fabrication::MemoEntry _suggestedWords;
    fabrication::NumberEntry _nominalHours;
    fabrication::TgaCodeEntry _recognition;
    fabrication::TgaCodeEntry _levelOfEducation;
    fabrication::TgaCodeEntry _fieldOfEducation;
    fabrication::TgaCodeEntry _anzsco;
    fabrication::TgaIsVetEntry _isVet;
    fabrication::NumberEntry _uniqueSupervisedHours;
    fabrication::BooleanEntry _vetFeeHelp;
    Supersedes _supersedes;
    SupersedeGrid _grid;
};
