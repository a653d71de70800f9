/*
 * Gathers the students of an intake or intake group with their events and module events, the data
 * behind the bulk edit page. load reads the events a stored bulk event already has, then the
 * enrolments, which add the students still without one, then the modules of those events, and
 * sorts last. Lists hold the students, rows and modules; maps from enrolment to student and from
 * module event to row index them and have to be filled and emptied with them. reset sets the scope
 * and comes before load; takeNewRows hands out the rows made since its last call.
 */
#include "Events/BulkEventEditLoader.h"

#include <algorithm>

#include "containers/adtString.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "schema/ModelOfChoiceItem.h"

namespace bulkeventload {

namespace column = schema::column;

// The enrolments of an intake or intake group, with what a student's event shows of them.
class EnrolmentRows : public fabrication::Query {
public:
    EnrolmentRows()
        : Query(schema::table::Enrolment), course(*this, column::Enrolment_course),
          enrolmentDate(*this, column::Enrolment_enrolmentDate), reportTo(*this, column::Enrolment_reportTo),
          student(*this, column::Enrolment_student), trainer(*this, column::Enrolment_trainer),
          intake(*this, column::Enrolment_intake), group(intake, column::Intake_group),
          status(*this, column::Enrolment_status)
    {}
    CourseRefer course;
    fabrication::DateValue enrolmentDate;
    ReportToRefer reportTo;
    StudentRefer student;
    TrainerRefer trainer;
    fabrication::ReferValue intake;
    fabrication::ReferValue group;
    fabrication::ChoiceValue status;
};

// The module enrolments of one module in the intake or intake group, internal transfers left out.
class ModuleEnrolmentRows : public fabrication::Query {
public:
    ModuleEnrolmentRows()
        : Query(schema::table::ModuleEnrolment), actualEndDate(*this, column::ModuleEnrolment_actualEndDate),
          actualStartDate(*this, column::ModuleEnrolment_actualStartDate),
          enrolment(*this, column::ModuleEnrolment_enrolment), intake(enrolment, column::Enrolment_intake),
          group(intake, column::Intake_group), folder(*this, column::ModuleEnrolment_folder),
          internalTransfer(*this, column::ModuleEnrolment_internalTransfer), mark(*this, column::ModuleEnrolment_mark),
          module(*this, column::ModuleEnrolment_module), moduleDate(*this, column::ModuleEnrolment_moduleDate),
          proposedEndDate(*this, column::ModuleEnrolment_proposedEndDate),
          proposedStartDate(*this, column::ModuleEnrolment_proposedStartDate),
          scheduledHours(*this, column::ModuleEnrolment_scheduledHours), status(*this, column::ModuleEnrolment_status)
    {}
    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue intake;
    fabrication::ReferValue group;
    CourseFolderRefer folder;
    fabrication::ReferValue internalTransfer;
    MarkRefer mark;
    ModuleRefer module;
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ChoiceValue status;
};

class ModuleName : public fabrication::Record {
public:
    ModuleName()
        : Record(schema::table::Module), identifier(*this, column::Module_identifier), name(*this, column::Module_name)
    {}
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
};

using Student = BulkEventEditLoader::Student;

// The course, the enrolment date, and last the enrolment itself: two students alike in every
// shown value keep one order instead of one of them being lost to the set.
int compareTail(const Student& one, const Student& other)
{
    const EnrolmentRefer& a = one.event.enrolment;
    const EnrolmentRefer& b = other.event.enrolment;
    if (int order = adt::compareStrings(a.course.identifier.displayText(), b.course.identifier.displayText()))
        return order;
    if (int order = a.enrolmentDate.compare(b.enrolmentDate))
        return order;
    // Compared with less-than and not by a difference, which could overflow for identities far
    // apart.
    return one.enrolment() == other.enrolment() ? 0 : one.enrolment() < other.enrolment() ? -1 : 1;
}

// Gives the strict order std::sort needs: a student compared with itself yields false. The name
// decides first, then the student's identifier, then compareTail.
bool byNames(const com::Retained<Student>& one, const com::Retained<Student>& other)
{
    const StudentRefer& a = one->event.enrolment.student;
    const StudentRefer& b = other->event.enrolment.student;
    int order = a.person.name.compare(b.person.name);
    if (order == 0)
        order = adt::compareStrings(a.identifier.displayText(), b.identifier.displayText());
    if (order == 0)
        order = compareTail(*one, *other);
    return order < 0;
}

// Names play no part here. A student enrolled twice has the same identifier in both places, so
// compareTail orders the two by course, then by enrolment date.
bool byIdentifier(const com::Retained<Student>& one, const com::Retained<Student>& other)
{
    int order = adt::compareStrings(one->event.enrolment.student.identifier.displayText(),
                                    other->event.enrolment.student.identifier.displayText());
    if (order == 0)
        order = compareTail(*one, *other);
    return order < 0;
}

}  // namespace bulkeventload

using namespace bulkeventload;

BulkEventEditLoader::Student::Student() = default;
BulkEventEditLoader::Student::~Student() = default;

BulkEventEditLoader::Display::Display()
    : Record(schema::table::ModuleEnrolment), actualEndDate(*this, column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, column::ModuleEnrolment_actualStartDate), mark(*this, column::ModuleEnrolment_mark),
      proposedEndDate(*this, column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, column::ModuleEnrolment_proposedStartDate), status(*this, column::ModuleEnrolment_status)
{}

BulkEventEditLoader::Display::~Display() = default;

// The module event belongs to the student's event, so holding the student keeps alive the module
// event that the row refers to.
BulkEventEditLoader::Row::Row(Student* student, EventAlter::Module& child) : _student(student), _child(child) {}

BulkEventEditLoader::Row::~Row() = default;

void BulkEventEditLoader::Row::dealloc()
{
    _student.clear();
    com::Object::dealloc();
}

BulkEventEditLoader::BulkEventEditLoader() = default;

BulkEventEditLoader::~BulkEventEditLoader() = default;

void BulkEventEditLoader::reset(const Scope& scope)
{
    _scope = scope;
    _modules.clear();
    _students.clear();
    _byEnrolment.clear();
    _byChild.clear();
    _rows.clear();
    // Goes back to 0 together with the emptied rows; otherwise takeNewRows would begin past the
    // end of the new list.
    _taken = 0;
}

// The order of the steps counts. Stored events fill _byEnrolment before the enrolments are read,
// so a student who has one is not made again, and modules are added when the students they attach
// to exist.
void BulkEventEditLoader::load(odbc::Command& command)
{
    // A load after one that failed half way starts again from nothing, so no student comes twice.
    const Scope scope = _scope;
    reset(scope);
    if (_scope.bulkEvent != 0)
        loadExistingEvents(command);
    loadEnrolments(command);
    if (_scope.bulkEvent != 0)
        addExistingModules(command);
    sortStudents(false);
}

void BulkEventEditLoader::loadExistingEvents(odbc::Command& command)
{
    // The bulk event's events and each list of their rows in a select each, not a few selects for
    // every event: a thousand students would otherwise wait on five thousand round trips.
    std::vector<com::Retained<Student>> loaded;
    com::Retained<Student> writer;
    writer.adopt(new Student());
    odbc::retryAfterLostConnection(&command, [&] {
        // A retry runs the whole lambda again, so what an interrupted attempt collected is thrown
        // away first. For the same reason the members are filled after the read has succeeded.
        loaded.clear();
        fabrication::Record::loadRowsWhere(command, writer->event, column::Event_bulk, _scope.bulkEvent,
                                           [&]() -> fabrication::Record* {
                                               com::Retained<Student> student;
                                               student.adopt(new Student());
                                               // The event is part of the student, so the student
                                               // goes into the list before the pointer to its event
                                               // is returned; the local reference ends with the
                                               // callback.
                                               loaded.push_back(student);
                                               return &student->event;
                                           });
    });
    for (const com::Retained<Student>& student : loaded) {
        _byEnrolment[student->enrolment()] = student.get();
        _students.push_back(student);
    }
}

void BulkEventEditLoader::loadEnrolments(odbc::Command& command)
{
    EnrolmentRows rows;
    // A group of 0 means a single intake; otherwise the enrolments are matched through the group
    // of their intake.
    if (_scope.intakeGroup == 0)
        rows.intake.whereEquals(_scope.intake);
    else
        rows.group.whereEquals(_scope.intakeGroup);
    rows.selectOn(&command);
    while (rows.fetch()) {
        // An enrolment with an event here already came from it; it only learns its status.
        if (const auto stored = _byEnrolment.find(rows.identity()); stored != _byEnrolment.end()) {
            stored->second->status = rows.status.displayText();
            continue;
        }
        com::Retained<Student> student;
        student.adopt(new Student());
        if (_scope.user != 0)
            student->event.createdBy.storeIdentity(_scope.user);
        student->event.enrolment.set(rows);
        student->status = rows.status.displayText();
        _byEnrolment[rows.identity()] = student.get();
        _students.push_back(student);
    }
}

// Collects the distinct modules first and adds them afterwards, because addModule puts new
// children into the lists walked here. Passing false leaves a student with no stored event for the
// module unticked, while stored module events keep their own flag.
void BulkEventEditLoader::addExistingModules(odbc::Command& command)
{
    std::vector<std::int32_t> modules;
    for (const com::Retained<Student>& student : _students) {
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(student->event.modules);
        while (EventAlter::Module* child = walk.next())
            if (std::find(modules.begin(), modules.end(), child->moduleEnrolment.module.identity()) == modules.end())
                modules.push_back(child->moduleEnrolment.module.identity());
    }
    for (std::int32_t module : modules)
        addModule(command, module, false);
}

// Gives a module event one row however often it is asked: the first call makes the row and enters
// it in _rows and _byChild, later calls find it. addModule relies on this, as its two passes meet
// the same children. The type is set on the first call, to null when the scope has none.
BulkEventEditLoader::Row& BulkEventEditLoader::giveRow(Student* student, EventAlter::Module& child)
{
    if (Row* given = rowOf(child))
        return *given;
    if (_scope.moduleType != nullptr)
        child.type.setItemNumber(std::uint32_t(_scope.moduleType->identity()));
    else
        child.type.setNull();
    com::Retained<Row> row;
    row.adopt(new Row(student, child));
    _rows.push_back(row);
    _byChild[&child] = row.get();
    return *row;
}

// Adds a module to the students enrolled in it and returns its entry in the list. A module already
// held is returned at once, without a read and with the present flag ignored. Null means that no
// module enrolment matched a loaded student; stored module events may still have been given rows
// by then.
BulkEventEditLoader::Module* BulkEventEditLoader::addModule(odbc::Command& command, std::int32_t module, bool present)
{
    for (const com::Retained<Module>& held : _modules)
        if (held->identity == module)
            return held.get();
    ModuleName named;
    named.loadUsing(&command, module);
    bool found = false;
    {
        ModuleEnrolmentRows rows;
        if (_scope.intakeGroup == 0)
            rows.intake.whereEquals(_scope.intake);
        else
            rows.group.whereEquals(_scope.intakeGroup);
        rows.module.whereEquals(module);
        rows.internalTransfer.whereNull();
        rows.selectOn(&command);
        while (rows.fetch()) {
            // The student through the map by enrolment, not a walk of the students for each row.
            const auto owner = _byEnrolment.find(rows.enrolment.identity());
            // An enrolment that the load did not take in has no student here, so its row is passed
            // over.
            if (owner == _byEnrolment.end())
                continue;
            Student* student = owner->second;
            EventAlter::Module* child = nullptr;
            fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(student->event.modules);
            // The first child with this module enrolment is taken. Reusing it keeps its stored
            // values and flag, and keeps the module enrolment from coming twice in one event.
            while (EventAlter::Module* each = walk.next())
                if (child == nullptr && each->moduleEnrolment.identity() == rows.identity())
                    child = each;
            if (child == nullptr) {
                student->event.modules.addNew(child);
                // The child counts as present while its module enrolment is set; the second call
                // then gives it the flag the caller asked for.
                child->record().setPresent(true);
                child->moduleEnrolment.set(rows);
                child->record().setPresent(present);
            }
            // The shown values are filled from the module enrolment for stored and new children
            // alike. A row first made in the pass below gets none.
            Display& shown = giveRow(student, *child).display;
            shown.actualEndDate.assign(rows.actualEndDate);
            shown.actualStartDate.assign(rows.actualStartDate);
            shown.mark.assign(rows.mark);
            shown.proposedEndDate.assign(rows.proposedEndDate);
            shown.proposedStartDate.assign(rows.proposedStartDate);
            shown.status.assign(rows.status);
            found = true;
        }
    }
    // Stored module events whose module enrolment no longer matches still get their rows, every
    // one of the module's (an event may hold two, of a module enrolled twice): the grid writes a
    // row for each child of the event.
    for (const com::Retained<Student>& student : _students) {
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate walk(student->event.modules);
        while (EventAlter::Module* each = walk.next())
            if (each->moduleEnrolment.module.identity() == module)
                giveRow(student.get(), *each);
    }
    if (!found)
        return nullptr;
    com::Retained<Module> item;
    item.adopt(new Module());
    item->identifier = named.identifier.displayText();
    item->identity = module;
    item->name = named.name.displayText();
    // Finds the first held module that sorts after the new one, by name and then by identity, so
    // the list stays in order without a sort. With Algebra and Physics held, Chemistry goes in
    // before Physics.
    auto at = std::find_if(_modules.begin(), _modules.end(), [&](const com::Retained<Module>& held) {
        const int order = adt::compareStrings(item->name, held->name);
        return order < 0 || (order == 0 && item->identity < held->identity);
    });
    _modules.insert(at, item);
    return item.get();
}

void BulkEventEditLoader::sortStudents(bool byIdentifier)
{
    // The argument hides the function of the same name, which is why that one is called through
    // its namespace.
    std::sort(_students.begin(), _students.end(), byIdentifier ? bulkeventload::byIdentifier : byNames);
}

// With five rows after the load and two more after an addModule, the first call returns the five
// and the second the last two. A row is thus handed out once, until a reset.
std::vector<com::Retained<BulkEventEditLoader::Row>> BulkEventEditLoader::takeNewRows()
{
    std::vector<com::Retained<Row>> fresh(_rows.begin() + std::ptrdiff_t(_taken), _rows.end());
    _taken = _rows.size();
    return fresh;
}

// Null for a child without a row, which giveRow takes as the sign to make one.
BulkEventEditLoader::Row* BulkEventEditLoader::rowOf(const EventAlter::Module& child) const
{
    const auto found = _byChild.find(&child);
    return found != _byChild.end() ? found->second : nullptr;
}
