// What the bulk event editor (Events/BulkEventEditPage.h) shows, read apart from the page and
// its toolkit: the students of the intake or intake group with their events, the modules the bulk
// event is about and, per module event, what its module enrolment shows. The page's load thread,
// the pickers' additions on the GUI thread and the thread test run it alike; it reads the
// database only through the command it is given, so two loaders on two threads share nothing but
// the schema.
//
// The loader retains its students, modules and rows. A row is made for each module event the
// page is to show; the page takes the rows made since it last asked (takeNewRows) and gives each
// its entries. A row retains its student; a student owns its event and the event its module
// children, so a row's child lives as long as the row.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

namespace framework {
class ModelOfChoiceItem;
}
namespace odbc {
class Command;
}

class BulkEventEditLoader {
public:
    using Item = framework::ModelOfChoiceItem;

    // One enrolment that takes part or may: its event for this bulk event (stored or new), the
    // enrolment's status as text, and whether the event is to be saved.
    class Student : public com::Object {
    public:
        Student();
        ~Student() override;
        std::int32_t enrolment() const { return event.enrolment.identity(); }

        EventAlter event;
        com::String status;
        bool save = false;
    };

    class Module : public com::Object {
    public:
        com::String identifier;
        std::int32_t identity = 0;
        com::String name;
    };

    // The module enrolment values a module event row shows.
    class Display : public fabrication::Record {
    public:
        Display();
        ~Display() override;
        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        MarkRefer mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue status;
    };

    // One module event of one student's event, with what its module enrolment shows.
    class Row : public com::Object {
    public:
        Row(Student* student, EventAlter::Module& child);
        ~Row() override;
        void dealloc() override;

        Student* student() const { return _student.get(); }
        EventAlter::Module& child() const { return _child; }
        Display display;

    private:
        com::Retained<Student> _student;
        EventAlter::Module& _child;
    };

    // What the loader reads for: the stored bulk event (0 while adding), the intake or, when not
    // 0, the intake group (which wins), the module event type new module events get, and the
    // signed-in user that new events are created by (0: none).
    struct Scope {
        std::int32_t bulkEvent = 0;
        std::int32_t intake = 0;
        std::int32_t intakeGroup = 0;
        Item* moduleType = nullptr;
        std::int32_t user = 0;
    };

    BulkEventEditLoader();
    ~BulkEventEditLoader();
    BulkEventEditLoader(const BulkEventEditLoader&) = delete;
    BulkEventEditLoader& operator=(const BulkEventEditLoader&) = delete;

    // Everything dropped; the next load reads for the scope.
    void reset(const Scope& scope);
    // Everything read anew (a load after a failed one starts from nothing): a stored bulk
    // event's events, then every other enrolment of the intake or group as a new event taking no
    // part, then the modules the stored events use with a row for every student that has a
    // matching module enrolment; the students in name order.
    void load(odbc::Command& command);
    // The module's item, made when at least one module enrolment of it in the intake or group
    // (internal transfers left out) belongs to a student; none otherwise, and the module is not
    // listed. A module already listed answers its item and reads nothing.
    Module* addModule(odbc::Command& command, std::int32_t module, bool present);
    // By the student's identifier, or by the person's names.
    void sortStudents(bool byIdentifier);
    // The rows made since the last call, in the order they were made.
    std::vector<com::Retained<Row>> takeNewRows();
    // The row of a module child; null when it has none.
    Row* rowOf(const EventAlter::Module& child) const;

    const Scope& scope() const { return _scope; }
    const std::vector<com::Retained<Student>>& students() const { return _students; }
    const std::vector<com::Retained<Module>>& modules() const { return _modules; }

private:
    void loadExistingEvents(odbc::Command& command);
    void loadEnrolments(odbc::Command& command);
    void addExistingModules(odbc::Command& command);
    Row& giveRow(Student* student, EventAlter::Module& child);

    Scope _scope;
    std::vector<com::Retained<Module>> _modules;
    std::vector<com::Retained<Student>> _students;
    std::map<std::int32_t, Student*> _byEnrolment;
    std::vector<com::Retained<Row>> _rows;
    std::size_t _taken = 0;
    std::map<const EventAlter::Module*, Row*> _byChild;
};
