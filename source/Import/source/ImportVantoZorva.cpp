#include "Import/ImportVantoZorva.h"

#include "Application/Installation.h"
#include "Import/ImportEnrolment.h"
#include "Import/ImportMaps.h"
#include "Import/ImportWhole.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/SchoolAlter.h"
#include "recordclasses/alter/StudentAlter.h"
#include "reference/comLocadex.h"
#include "schema/ModelOfChoiceItem.h"
#include "system/comProgress.h"

namespace {

// The milestone tasks, each marked in the current task record [t9] and in an archived one [t16]
// by a date or by a flag.
struct ZorvaTask {
    const char* name;
    bool isDate;
    const char* current;
    const char* archived;
};

const ZorvaTask Tasks[ImportVantoZorva::TaskCount] = {
    {"Confirmation Received", true, "f46d", "f135d"},
    {"Training Contract Received", true, "f43d", "f133d"},
    {"Trainee Induction Completed", true, "f45d", "f127d"},
    {"Trainee Info Completed", false, "f44b", "f129b"},
    {"LLN Completed", false, "f47b", "f130b"},
    {"Part Time Flex Form", false, "f87b", "f128b"},
    {"Training Plan Signed", true, "f42d", "f134d"},
    {"RPL Completed", false, "f48b", "f131b"},
};

// The columns of a monitoring record from its four dates on: [t3]'s, and [t15]'s after its
// archive time [f104d].
const char* const CurrentMonitoring[] = {"f1d", "f2d", "f3d", "f4d", "f5t", "f36l8", "f62t", "f88d"};
const char* const ArchivedMonitoring[] = {"f106d", "f107d", "f108d", "f111d", "f112t", "f117l8", "f109t", "f110d"};

constexpr int64_t ArchiveWindow = 10 * com::Clock::Second;

const char* zorvaText(const odbc::CharT& chars) { return chars.isNull() ? "" : chars.text(); }

// A value of the file that is not what its column holds: the table, the row and the field.
e::Failure sourceFault(const char* text, const char* table, int32_t row, const char* field)
{
    e::Failure failure(text);
    failure.add(" - Table: %s", table);
    failure.add(" - Row: %d", row);
    failure.add(" - Field: %s", field);
    return failure;
}

// The columns of one fetched row of a table of the file, read in their order; a value the driver
// cannot give as the column's kind is the file's fault, named.
class ZorvaRow {
public:
    ZorvaRow(odbc::Command* source, const char* table, int32_t key, std::uint16_t column)
        : _source(source), _table(table), _key(key), _column(column)
    {}
    // A driver that cannot convert a text gives a value without a month or day, or fails.
    void date(const char* field, odbc::Date& value)
    {
        read(field, "The Zorva value is not a date", [&](auto c) {
            _source->getDate(c, value);
            return value.isNull() || (value.month() != 0 && value.day() != 0);
        });
    }
    void time(const char* field, odbc::Time& value)
    {
        read(field, "The Zorva value is not a date and time", [&](auto c) {
            _source->getTime(c, value);
            return value.isNull() || (value.month() != 0 && value.day() != 0);
        });
    }
    // A time the statement selects twice, as its text and then as a date and time: a driver that
    // cannot convert the text may give no value, which the text then tells from a NULL.
    void timeWithText(const char* field, odbc::Time& value)
    {
        odbc::Char<40> text;
        chars(field, text);
        time(field, value);
        if (value.isNull() && text.hasText())
            throw sourceFault("The Zorva value is not a date and time", _table, _key, field);
    }
    void integer(const char* field, odbc::Integer& value)
    {
        read(field, "The Zorva value is not a number", [&](auto c) {
            _source->getInteger(c, value);
            return true;
        });
    }
    void chars(const char* field, odbc::CharT& value)
    {
        read(field, "The Zorva value is not a text", [&](auto c) {
            _source->getChar(c, value);
            return true;
        });
    }

private:
    template <class Get>
    void read(const char* field, const char* fault, Get&& get)
    {
        const std::uint16_t column = _column++;
        bool read = false;
        try {
            read = get(column);
        } catch (e::ThreadTerminated&) {
            throw;
        } catch (e::Truncated& cut) {
            // A text longer than its buffer is the file's value all the same: never taken cut.
            cut.beginContext();
            cut.add("The Zorva value is longer than the import reads");
            cut.add(" - Table: %s", _table);
            cut.add(" - Row: %d", _key);
            cut.add(" - Field: %s", field);
            throw;
        } catch (com::Exception&) {
        }
        if (!read)
            throw sourceFault(fault, _table, _key, field);
    }

    odbc::Command* _source;
    const char* _table;
    int32_t _key;
    std::uint16_t _column;
};

// Runs the body over the source command, which is reset when the body ends.
template <class Body>
void overSource(odbc::Command* source, Body&& body)
{
    odbc::CommandResetting resetting(*source);
    body();
}

}  // namespace

SiteCodeKey siteCodeKeyOfInstallation()
{
    return SiteCodeKey::parse(Installation::siteCodeKey(), Installation::siteCodeBytes());
}

const char* ImportVantoZorva::taskName(int task) { return Tasks[task].name; }

ImportVantoZorva::ImportVantoZorva(qv::Page* page)
    : ImportBaseThread(page), _schools(ImportIdentities::create("School")), _objectDatabase(this)
{}

void ImportVantoZorva::dealloc()
{
    _objectDatabase.close();
    _schools.clear();
    _postcodes.clear();
    ImportBaseThread::dealloc();
}

com::Locadex& ImportVantoZorva::postcodes()
{
    if (!_postcodes)
        _postcodes.adopt(new com::Locadex());
    return *_postcodes;
}

// ---- Schools ------------------------------------------------------------------------------------

void ImportVantoZorva::importZorvaSchools(com::Progress* given)
{
    com::Progress* progress = progressOrNowhere(given);
    carryOn(
        [&] {
            progress->clearPercent();
            _schools.assign(ImportIdentities::create("School"));
            odbc::Command* source = objectSource();
            overSource(source, [&] {
                odbc::Integer count;
                source->reset();
                source->execute(com::String("select count(*) from [t8]"));
                source->bindInteger(1, count);
                if (!source->fetch())
                    throw e::Failure("The Zorva file answered no count for [t8]");
                source->reset();
                com::Progress* items = progressOrNowhere(
                    progress->stepOfItems(com::String("Searching..."), com::String("School"), count.value()));
                odbc::Integer identity;
                odbc::Char<100> name;
                odbc::Char<50> street;
                odbc::Char<50> suburb;
                odbc::Char<4> postcode;
                odbc::Char<100> email;
                source->execute(
                    com::String("select [i8], [f29t], [f32t], [f33t], [f34t], [f89t] from [t8] order by [f29t]"));
                source->bindInteger(1, identity);
                source->bindChar(2, name);
                source->bindChar(3, street);
                source->bindChar(4, suburb);
                source->bindChar(5, postcode);
                source->bindChar(6, email);
                while (source->fetch()) {
                    com::AutoreleaseScope scope;
                    items->nextItemNamed(com::String(zorvaText(name)));
                    const bool saved =
                        carryOn([&] { importZorvaSchool(identity, name, street, suburb, postcode, email); },
                                [&](com::Exception& failure) {
                                    failure.add("Unable to import Zorva school");
                                    failure.add(" - Name: %s", zorvaText(name));
                                });
                    if (!saved)
                        _schools->ensure(identity);
                }
            });
        },
        [](com::Exception& failure) { failure.add("Unable to import Zorva schools"); });
}

void ImportVantoZorva::importZorvaSchool(const odbc::Integer& identity, odbc::CharT& name, odbc::CharT& street,
                                         odbc::CharT& suburb, odbc::CharT& postcode, odbc::CharT& email)
{
    if (!name.hasText())
        throw sourceFault("The Zorva school has no name", "t8", identity.value(), "f29t");
    odbc::Transaction transaction(command());
    SchoolAlter school;
    whole(school.name).setChars(name);
    // A school of the name is updated; as it stands it is not written again.
    if (school.loadByValueUsing(transaction.command(), school.name))
        school.rememberRead(*transaction.command());
    // The file gives no kind of school: a new one is of none, not of a kind made up here.
    if (school.type.isNull())
        school.type.setEmpty();
    fabrication::AddressValue& address = school.address;
    whole(address.street1).setChars(street);
    whole(address.suburb).set(suburb);
    whole(address.postcode).setChars(postcode);
    try {
        address.suburb.completeFromPostcode(postcodes());
        address.country.setAustralia();
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& refused) {
        // Kept as the file has it, unchecked, as the other imports keep such addresses.
        e::Failure failure("Error importing Zorva school postcode");
        failure.add(" - Name: %s", zorvaText(name));
        failure.add(" - Postcode: %s", zorvaText(postcode));
        for (const e::Trace* line = refused.trace(); line != nullptr; line = line->next())
            failure.add("%s", line->text().text());
        keepAddressUnchecked(address, failure);
    }
    school.mailingAddress.assign(address);
    whole(school.email).setChars(email);
    school.save(transaction);
    transaction.commit();
    _schools->add(identity, static_cast<unsigned int>(school.identity()));
}

// ---- Tasks --------------------------------------------------------------------------------------

void ImportVantoZorva::importZorvaTasks(com::Progress*)
{
    carryOn(
        [&] {
            odbc::Date introduced;
            introduced.setYear(2010);
            introduced.setMonth(1);
            introduced.setDay(1);
            odbc::Transaction transaction(command());
            for (int each = 0; each < TaskCount; ++each) {
                TaskAlter& task = _zorvaTasks[each];
                task.reset();
                task.name.set(com::String(Tasks[each].name));
                if (task.loadByValueUsing(transaction.command(), task.name))
                    continue;
                task.process.setItem(CHOICE(Process, enrolment));
                task.introductionDate.storage().assign(introduced);
                task.save(transaction);
            }
            transaction.commit();
        },
        [](com::Exception& failure) { failure.add("Unable to import Zorva tasks"); });
}

// ---- Monitoring ---------------------------------------------------------------------------------

odbc::Command* ImportVantoZorva::objectSource() const
{
    // The run goes on to the enrolments when the file did not open (its failure listed): each
    // enrolment's monitoring then fails on its own.
    odbc::Command* source = _objectDatabase.command();
    if (source == nullptr)
        throw e::Failure("The older product's file data\\object.zud is not open");
    return source;
}

void ImportVantoZorva::importZorvaMonitoring(ImportEnrolment& enrolment)
{
    _zorvaFound = false;
    _employeeNumber.setNull();
    _archivedDate.setNull();
    _zorvaArchivedFrom.setNull();
    _archivedTo.setNull();
    if (enrolment.startDate.isNull())
        return;
    carryOn(
        [&] {
            odbc::Command* source = objectSource();
            const int32_t key = enrolment.studentNumber.value();
            odbc::Integer school;
            overSource(source, [&] {
                source->reset();
                source->bindIntegerParameter(1, fabrication::InputParameter, enrolment.studentNumber);
                source->bindDateParameter(2, fabrication::InputParameter, enrolment.startDate);
                source->execute(com::String("select [f1d], [f2d], [f3d], [f4d], [f5t], [f36l8], [f62t], [f88d] "
                                            "from [t3] where [p2] = ? and [f1d] = ?"));
                const char* table = "t3";
                const char* const* fields = CurrentMonitoring;
                std::uint16_t column = 1;
                if (!source->fetch()) {
                    source->reset();
                    source->bindIntegerParameter(1, fabrication::InputParameter, enrolment.studentNumber);
                    source->bindDateParameter(2, fabrication::InputParameter, enrolment.startDate);
                    source->execute(com::String("select [f104d], [f104d], [f106d], [f107d], [f108d], [f111d], "
                                                "[f112t], [f117l8], [f109t], [f110d] from [t15] where [p2] = ? and "
                                                "[f106d] = ?"));
                    if (!source->fetch()) {
                        source->reset();
                        return;
                    }
                    table = "t15";
                    fields = ArchivedMonitoring;
                    column = 3;
                    odbc::Time archived;
                    ZorvaRow(source, table, key, 1).timeWithText("f104d", archived);
                    if (archived.isNull())
                        throw e::Failure("The archived Zorva monitoring record has no archive time");
                    const com::Clock at = archived.clock();
                    com::Clock day;
                    day.setDays(at.days());
                    _archivedDate.setClock(day);
                    _archivedTo.setClock(com::Clock(at.value() + ArchiveWindow));
                    _zorvaArchivedFrom.setClock(com::Clock(at.value() - ArchiveWindow));
                }
                // Found only once its archive time is known: the task events of an archived record
                // come from its archived task record, never from the current one.
                _zorvaFound = true;
                ZorvaRow row(source, table, key, column);
                row.date(fields[0], enrolment.proposedCommencementDate);
                row.date(fields[1], enrolment.proposedCompletionDate);
                row.date(fields[2], enrolment.completionDate);
                row.date(fields[3], enrolment.cancellationDate);
                row.chars(fields[4], enrolment.monitoringNote);
                row.integer(fields[5], school);
                row.chars(fields[6], _employeeNumber);
                row.date(fields[7], _employeeDate);
            });
            if (!school.isNull())
                enrolment.schoolIdentity = _schools->findAvailable(school);
        },
        [&](com::Exception& failure) {
            failure.add("Error importing Zorva monitoring");
            printEnrolmentContext(failure, enrolment, nullptr);
        });
}

// ---- Task events --------------------------------------------------------------------------------

void ImportVantoZorva::readTaskRecord(odbc::Command* source, ImportEnrolment& enrolment, odbc::Date* dates,
                                      odbc::Integer* flags)
{
    const int32_t key = enrolment.studentNumber.value();
    const auto readTasks = [&](const char* table, std::uint16_t column, bool archived) {
        ZorvaRow row(source, table, key, column);
        for (int each = 0; each < TaskCount; ++each) {
            const char* field = archived ? Tasks[each].archived : Tasks[each].current;
            if (Tasks[each].isDate)
                row.date(field, dates[each]);
            else
                row.integer(field, flags[each]);
        }
    };
    overSource(source, [&] {
        source->reset();
        source->bindIntegerParameter(1, fabrication::InputParameter, enrolment.studentNumber);
        if (_archivedDate.isNull()) {
            source->execute(com::String("select [f46d], [f43d], [f45d], [f44b], [f47b], [f87b], [f42d], [f48b] "
                                        "from [t9] where [p2] = ?"));
            if (source->fetch())
                readTasks("t9", 1, false);
            source->reset();
            return;
        }
        // The archived task record made with the monitoring record: archived on its day at
        // midnight, or within ten seconds of it. Each record's archive time is read here, so that
        // one the file holds as no date and time is named rather than passed over.
        source->execute(com::String("select [f124d], [f124d], [f135d], [f133d], [f127d], [f129b], [f130b], "
                                    "[f128b], [f134d], [f131b] from [t16] where [p2] = ?"));
        const com::Clock midnight = _archivedDate.clock();
        const com::Clock from = _zorvaArchivedFrom.clock();
        const com::Clock to = _archivedTo.clock();
        while (source->fetch()) {
            odbc::Time archivedAt;
            try {
                ZorvaRow(source, "t16", key, 1).timeWithText("f124d", archivedAt);
            } catch (e::Failure& failure) {
                failure.beginContext();
                failure.add("Error importing Zorva monitoring");
                printEnrolmentContext(failure, enrolment, nullptr);
                addError(failure);
                continue;
            }
            if (archivedAt.isNull())
                continue;
            const com::Clock at = archivedAt.clock();
            if (at == midnight || (at.isGreaterOrEqual(from) && at.isLessOrEqual(to))) {
                readTasks("t16", 3, true);
                break;
            }
        }
    });
}

void ImportVantoZorva::importZorvaTaskEvents(ImportEnrolment& enrolment)
{
    if (!_zorvaFound)
        return;
    carryOn(
        [&] {
            odbc::Date dates[TaskCount];
            odbc::Integer flags[TaskCount];
            readTaskRecord(objectSource(), enrolment, dates, flags);
            for (int each = 0; each < TaskCount; ++each) {
                if (Tasks[each].isDate)
                    addTaskEventOnDate(enrolment, _zorvaTasks[each], dates[each]);
                else
                    addTaskEventIfSet(enrolment, _zorvaTasks[each], flags[each]);
            }
        },
        [&](com::Exception& failure) {
            failure.add("Error importing Zorva monitoring");
            printEnrolmentContext(failure, enrolment, nullptr);
        });
}

namespace {

// Whether the enrolment holds the event of the task on the date already.
bool holdsTaskEvent(odbc::Command* target, int32_t enrolment, int32_t task, const odbc::Date& date)
{
    odbc::Integer enrolmentKey(enrolment);
    odbc::Integer type(static_cast<int32_t>(CHOICE(EventType, taskComplete)->identity()));
    odbc::Integer taskKey(task);
    odbc::Date on;
    on.assign(date);
    bool found = false;
    overSource(target, [&] {
        target->bindIntegerParameter(1, fabrication::InputParameter, enrolmentKey);
        target->bindIntegerParameter(2, fabrication::InputParameter, type);
        target->bindIntegerParameter(3, fabrication::InputParameter, taskKey);
        target->bindDateParameter(4, fabrication::InputParameter, on);
        target->execute(com::String("select [Event].[_identity] from [Event] inner join [EventTask] on "
                                    "[EventTask].[event] = [Event].[_identity] where [Event].[enrolment] = ? "
                                    "and [Event].[type] = ? and [EventTask].[task] = ? and [Event].[date] = ?"));
        found = target->fetch();
    });
    return found;
}

void addTaskEvent(odbc::Command* command, ImportEnrolment& enrolment, TaskAlter& task, const odbc::Date& date)
{
    const com::String name = task.name.storage().toString();
    if (task.identity() == 0) {
        e::Failure failure("Task not available due to earlier error");
        failure.add(" - Name: %s", name.text());
        throw failure;
    }
    const int32_t saved = enrolment._record.identity();
    odbc::Transaction transaction(command);
    // The import may run again over the same file: the event it added then is not added twice.
    if (holdsTaskEvent(transaction.command(), saved, task.identity(), date))
        return;
    EventAlter event;
    event.enrolment.storeIdentity(saved);
    event.date.storage().assign(date);
    event.type.setItem(CHOICE(EventType, taskComplete));
    event.subject.set(name);
    event.task.setPresent(true);
    event.task.task.storeIdentity(task.identity());
    event.save(transaction);
    transaction.commit();
}

}  // namespace

void ImportVantoZorva::addTaskEventOnDate(ImportEnrolment& enrolment, TaskAlter& task, const odbc::Date& date)
{
    if (!date.isNull())
        addTaskEvent(command(), enrolment, task, date);
}

void ImportVantoZorva::addTaskEventIfSet(ImportEnrolment& enrolment, TaskAlter& task, const odbc::Integer& flag)
{
    if (flag.isTrue())
        addTaskEvent(command(), enrolment, task, enrolment._record.enrolmentDate.storage());
}

// ---- Employee number ----------------------------------------------------------------------------

void ImportVantoZorva::checkEmployeeNumber(ImportEnrolment& enrolment)
{
    if (_employeeNumber.isNull())
        return;
    const int32_t studentIdentity = enrolment._record.student.identityBuffer().value();
    COM_ASSERT(studentIdentity != 0);
    const com::String now = _employeeNumber.toString();
    com::String was;
    bool changed = false;
    {
        odbc::Transaction transaction(command());
        StudentAlter student;
        student.loadInTransaction(transaction, studentIdentity);
        // A number and start date as they stand are not written again.
        student.rememberRead(*transaction.command());
        StudentAlter::Employee& employee = student.employee;
        if (employee.isPresent() && (employee.number.isNull() || !employee.number.storage().equals(now))) {
            was = employee.number.storage().toString();
            changed = true;
        }
        employee.setPresent(true);
        whole(employee.number).setChars(_employeeNumber);
        employee.startDate.storage().assign(_employeeDate);
        employee.save(transaction);
        transaction.commit();
    }
    if (changed) {
        e::Failure failure("Employee number has changed!");
        failure.add(" - Was: %s", was.text());
        failure.add(" - Now: %s", now.text());
        throw failure;
    }
}
