// The history of an older installation's dealings with the Victorian Student Register, read from
// its folder "VSR" of small text files into the register tables.
//
// A folder copied from Windows may spell its names in another case ("vsr", "settings.txt"): every
// name is found as Windows found it, without regard to case, and opened by the name the folder
// holds.
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Import/ImportBaseThread.h"
#include "Import/ImportStandIns.h"
#include "Import/ImportWhole.h"
#include "VSR/VSRSettingsFiles.h"
#include "VSR/VSRThread.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "io/comFileStream.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/alter/VSRSettingsAlter.h"
#include "recordclasses/alter/VSRSubmissionAlter.h"
#include "recordclasses/alter/VictorianStudentNumberAlter.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "schema/Localize.h"
#include "system/comProgress.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

using RegisterStudents = fabrication::RecordChildren<VSRSubmissionAlter, VSRSubmissionAlter::Student>;

// The entry of the folder with that name in any case, of the kind asked for.
bool findRegisterEntry(const file::Path& folder, const char* name, bool wantFolder, file::Path& found)
{
    if (!folder.folderExists())
        return false;
    file::Find find;
    find.open(folder, com::String(name));
    while (find.more())
        if (find.isDirectory() == wantFolder) {
            found = find.path();
            return true;
        }
    return false;
}

// Whether the name is `digits` digits, followed by `tail` when one is given; the number.
bool registerNumberOf(const com::String& name, int digits, const char* tail, int& number)
{
    const char* text = name.cString();
    const int length = name.length();
    const int tailLength = tail == nullptr ? 0 : int(std::strlen(tail));
    if (length != digits + tailLength)
        return false;
    number = 0;
    for (int i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    return true;
}

// The numbered entries of a folder that match the pattern, by number.
std::map<int, file::Path> registerEntries(const file::Path& folder, const char* pattern, int digits, const char* tail,
                                          bool wantFolders)
{
    std::map<int, file::Path> entries;
    if (!folder.folderExists())
        return entries;
    file::Find find;
    find.open(folder, com::String(pattern));
    while (find.more()) {
        int number = 0;
        if (find.isDirectory() == wantFolders && registerNumberOf(find.name(), digits, tail, number))
            entries.emplace(number, find.path());
    }
    return entries;
}

// The numbered files of a list: none may be numbered 0.
std::map<int, file::Path> registerListFiles(const file::Path& folder, const char* pattern, int digits)
{
    std::map<int, file::Path> files = registerEntries(folder, pattern, digits, ".txt", false);
    if (files.count(0) != 0) {
        e::Failure failure("Not expecting submission history item");
        failure.add(" - Item: %s", com::String::formatted("%0*d.txt", digits, 0).cString());
        throw failure;
    }
    return files;
}

void addRegisterStep(com::Progress* progress, const char* caption)
{
    if (progress != nullptr)
        progress->addStep(com::String(caption));
}

com::Progress* nextRegisterStep(com::Progress* progress) { return progress ? progress->nextStep() : nullptr; }

void countRegisterItem(com::Progress* progress, const com::String* caption = nullptr)
{
    if (progress == nullptr)
        return;
    if (caption != nullptr)
        progress->nextItemNamed(*caption);
    else
        progress->nextItem();
}

// The student of that identifier, or the failure that names it.
class RegisterStudentQuery : public fabrication::Query {
public:
    RegisterStudentQuery() : Query(schema::table::Student), identifier(*this, schema::column::Student_identifier) {}

    fabrication::IdentifierValue identifier;
};

int32_t registerStudentOf(const com::String& identifier)
{
    RegisterStudentQuery query;
    whole(query.identifier).set(identifier);
    query.addEquals(query.identifier);
    fabrication::QueryClosing closing(query);
    query.select();
    if (!query.fetch()) {
        e::Failure failure("Student not found");
        failure.add(" - Identifier: %s", identifier.cString());
        throw failure;
    }
    return query.identity();
}

// The number row of the student, or the failure that names the student.
void loadRegisterNumber(VictorianStudentNumberAlter& row, int32_t student, const com::String& identifier)
{
    row.student.storeIdentity(student);
    if (!row.loadByValue(row.student)) {
        e::Failure failure(framework::localize(com::String("Student has no {VictorianStudentNumber}")));
        failure.add(" - Identifier: %s", identifier.cString());
        throw failure;
    }
}

void setRegisterTime(fabrication::TimeValue& value, const com::Clock& clock)
{
    if (clock.isNull())
        value.setNull();
    else
        value.storage().setClock(clock);
}

}  // namespace

void ImportBaseThread::importRegisterHistoryFromBase(com::Progress* progress)
{
    if (_sourceFolder.isEmpty())
        throw e::Assertion("!_baseFolder.isEmpty()", __FILE__, __LINE__);
    importRegisterHistory(_sourceFolder, progress);
}

void ImportBaseThread::importRegisterHistoryBeside(const com::String& file, com::Progress* progress)
{
    const char* text = file.cString();
    int at = -1;
    for (int i = 0; i < file.length(); ++i)
        if (text[i] == '\\' || text[i] == '/')
            at = i;
    if (at < 0)
        throw e::Assertion("file.findLast('\\\\', at)", __FILE__, __LINE__);
    importRegisterHistory(file::Path(com::String(text, at)), progress);
}

void ImportBaseThread::importRegisterHistory(const file::Path& folder, com::Progress* progress)
{
    file::Path history, settings;
    if (!findRegisterEntry(folder, "VSR", true, history) ||
        !findRegisterEntry(history, "Settings.txt", false, settings))
        return;
    const bool imported = carryOn(
        [&] {
            for (const char* step : {"Settings", "Submissions", "Outstanding", "Notifications"})
                addRegisterStep(progress, step);
            importRegisterSettings(settings, nextRegisterStep(progress));
            importRegisterSubmissions(history, nextRegisterStep(progress));
            importRegisterOutstanding(history, nextRegisterStep(progress));
            importRegisterNotifications(history, nextRegisterStep(progress));
        },
        [&](com::Exception& failure) {
            failure.add("Unable to import VSR details");
            failure.add(" - Folder: %s", history.cString());
        });
    if (!imported)
        refuseWhole(com::String("Unable to import VSR details"));
}

void ImportBaseThread::importRegisterSettings(const file::Path& path, com::Progress*)
{
    try {
        VSRReadSettings reader;
        reader.open(path);
        reader.section("Settings");
        com::String user, pass, dayDueText;
        reader.getText("User", user);
        reader.getText("Pass", pass);
        int32_t dayDue = 0;
        const bool hasDayDue = reader.find("Day-Due", dayDueText);
        reader.getInteger("Day-Due", dayDue);

        VSRSettingsAlter row;
        const bool existing = row.loadSingleton();
        if (!existing)
            row.reset();
        whole(row.user).set(user);
        // Kept as the settings page keeps it: sealed, never as the file's plain text (an empty one
        // stays empty).
        if (row.pass.set(pass.isEmpty() ? pass : VSRThread::sealPassword(pass)))
            throw e::Failure(framework::localize(com::String("{VSRSettings.pass} is too long")));
        // Without a day in the file a row keeps its own, and a new one the usual 18th.
        const bool dayPutIn = !hasDayDue && (!existing || row.dayDue.isNull());
        if (hasDayDue)
            row.dayDue.storage().set(dayDue);
        else if (dayPutIn)
            row.dayDue.storage().set(18);
        odbc::Transaction transaction(command());
        row.save(transaction);
        transaction.commit();
        if (dayPutIn)
            addError(ImportStandIn(-1, "Day-Due", com::String("18"),
                                   com::String("18, the usual day, as the settings file gives none"),
                                   com::String::formatted("%s, section Settings: no Day-Due", path.text()))
                         .warning());
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import VSR settings");
        throw;
    }
}

void ImportBaseThread::importRegisterSubmissions(const file::Path& history, com::Progress* progress)
{
    try {
        const std::map<int, file::Path> years = registerEntries(history, "????", 4, nullptr, true);
        if (years.empty())
            return;
        const int firstYear = years.begin()->first, lastYear = years.rbegin()->first;
        std::map<int, std::map<int, file::Path>> months;
        for (const auto& [year, path] : years)
            months[year] = registerEntries(path, "??", 2, nullptr, true);

        std::vector<std::string> missing;
        auto noteNoMonths = [&](int year) {
            missing.push_back(com::String::formatted(" - Missing months in year, %d", year).cString());
        };
        int firstMonth = 0, lastMonth = 0;
        if (months[firstYear].empty())
            noteNoMonths(firstYear);
        else
            firstMonth = months[firstYear].begin()->first;
        if (lastYear != firstYear && months[lastYear].empty())
            noteNoMonths(lastYear);
        else if (!months[lastYear].empty())
            lastMonth = months[lastYear].rbegin()->first;

        // Every month from the first to the last, in order.
        std::vector<std::pair<int, int>> walk;
        if (firstMonth != 0 && lastMonth != 0)
            for (int year = firstYear, month = firstMonth;
                 year < lastYear || (year == lastYear && month <= lastMonth);) {
                if (years.count(year) == 0) {
                    missing.push_back(com::String::formatted(" - Missing year, %d", year).cString());
                    ++year;
                    month = 1;
                    continue;
                }
                if (months[year].count(month) == 0)
                    missing.push_back(
                        com::String::formatted(" - Missing month, %02d, in year, %d", month, year).cString());
                else
                    walk.emplace_back(year, month);
                if (++month > 12) {
                    ++year;
                    month = 1;
                }
            }
        if (!missing.empty()) {
            e::Failure failure("Incomplete submission history found!");
            for (const std::string& line : missing)
                failure.addText(com::String(line.c_str()));
            throw failure;
        }
        com::Progress* each = progress == nullptr
            ? nullptr
            : progress->stepOfItems(com::String("Submission"), com::String("Submission"), int32_t(walk.size()));
        for (const auto& [year, month] : walk)
            importRegisterSubmission(months[year][month], year, month, each);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import VSR submissions");
        throw;
    }
}

void ImportBaseThread::importRegisterSubmission(const file::Path& monthFolder, int year, int month,
                                                com::Progress* progress)
{
    try {
        countRegisterItem(progress);
        const std::map<int, file::Path> files = registerListFiles(monthFolder, "????.txt", 4);
        if (files.empty())
            return;
        const int last = files.rbegin()->first;
        if (int(files.size()) != last) {
            e::Failure failure("Incomplete submission history");
            failure.add(" - Count: %d", int(files.size()));
            failure.add(" - Last: %d", last);
            throw failure;
        }
        VSRReadSettings reader;
        reader.open(files.rbegin()->second);

        VSRSubmissionAlter record;
        com::Calendar first;
        first.setYear(year);
        first.setMonth(month);
        first.setDay(1);
        record.month.storage().setSystemTime(first);
        if (record.loadByValue(record.month)) {
            for (RegisterStudents::Iterate students(record.students);
                 VSRSubmissionAlter::Student* each = students.next();)
                each->record().setPresent(false);
        } else {
            record.reset();
            record.month.storage().setSystemTime(first);
        }

        reader.section("Header");
        com::Clock created, uploaded;
        int32_t count = 0;
        reader.getTime("Created", created);
        reader.getTime("Uploaded", uploaded);
        reader.getInteger("Number-of-Students", count);
        setRegisterTime(record.started, created);
        setRegisterTime(record.collected, created);
        setRegisterTime(record.uploaded, uploaded);
        com::Progress* students = progress == nullptr
            ? nullptr
            : progress->stepOfItems(com::String("Students"), com::String("Student"), count);
        while (reader.optionalSection("Student")) {
            com::String identifier;
            reader.getText("Identifier", identifier);
            ImportBaseThread::count(importkind::RegisterStudents,
                                    carryOn([&] { importRegisterSubmissionStudent(record, identifier, students); },
                                            [&](com::Exception& failure) {
                                                failure.add("In VSR submission");
                                                failure.add(" - Year: %d", year);
                                                failure.add(" - Month: %d", month);
                                            }));
        }
        reader.section("End");
        odbc::Transaction transaction(command());
        record.save(transaction);
        transaction.commit();
        ImportBaseThread::count(importkind::RegisterSubmissions, true);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not import VSR submission");
        failure.add(" - Year: %d", year);
        failure.add(" - Month: %d", month);
        throw;
    }
}

void ImportBaseThread::importRegisterSubmissionStudent(VSRSubmissionAlter& submission, const com::String& identifier,
                                                       com::Progress* progress)
{
    try {
        countRegisterItem(progress, &identifier);
        const int32_t student = registerStudentOf(identifier);
        for (RegisterStudents::Iterate students(submission.students);
             VSRSubmissionAlter::Student* each = students.next();)
            if (each->student.identityBuffer().value() == student) {
                each->record().setPresent(true);
                return;
            }
        VSRSubmissionAlter::Student* added = nullptr;
        submission.students.addNew(added);
        added->student.storeIdentity(student);
        added->record().setPresent(true);
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not import VSR student");
        failure.add(" - Identifier: %s", identifier.cString());
        throw;
    }
}

void ImportBaseThread::importRegisterOutstanding(const file::Path& history, com::Progress* progress)
{
    try {
        file::Path folder;
        if (!findRegisterEntry(history, "Outstanding", true, folder))
            return;
        const std::map<int, file::Path> files = registerListFiles(folder, "??????.txt", 6);
        if (files.empty())
            return;
        const int last = files.rbegin()->first;
        if (int(files.size()) != last) {
            e::Failure gap("Incomplete Outstanding history");
            gap.add(" - Count: %d", int(files.size()));
            gap.add(" - Last: %d", last);
            addError(gap);
        }
        com::Progress* items = progress == nullptr
            ? nullptr
            : progress->stepOfItems(com::String("Importing..."), com::String("History"), last);
        std::set<int32_t> handled;
        // The "Updated" time of the newer list just read: a student it no longer holds was
        // allocated a number then.
        com::Clock newer;
        for (int number = last; number >= 1; --number) {
            countRegisterItem(items);
            const auto found = files.find(number);
            if (found == files.end())
                continue;
            VSRReadSettings reader;
            reader.open(found->second);
            reader.section("Header");
            com::Clock updated;
            reader.getTime("Updated", updated);
            while (reader.optionalSection("Student")) {
                com::String identifier;
                reader.getText("Identifier", identifier);
                bool written = false;
                const bool read = carryOn(
                    [&] {
                        const int32_t student = registerStudentOf(identifier);
                        if (newer.isNull() || handled.count(student) != 0) {
                            handled.insert(student);
                            return;
                        }
                        VictorianStudentNumberAlter row;
                        loadRegisterNumber(row, student, identifier);
                        setRegisterTime(row.allocated, newer);
                        odbc::Transaction transaction(command());
                        row.save(transaction);
                        transaction.commit();
                        handled.insert(student);
                        written = true;
                    },
                    [&](com::Exception& failure) {
                        failure.add("Unable to import VSR outstanding");
                        failure.add(" - Outstanding: %d", number);
                        failure.add(" - Student: %s", identifier.cString());
                    });
                // A student a newer list holds already, or one still outstanding, changes no row.
                if (written || !read)
                    count(importkind::RegisterNumbers, written);
            }
            newer = updated;
        }
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import VSR outstanding");
        throw;
    }
}

void ImportBaseThread::importRegisterNotifications(const file::Path& history, com::Progress* progress)
{
    try {
        file::Path folder;
        if (!findRegisterEntry(history, "Notifications", true, folder))
            return;
        const std::map<int, file::Path> files = registerListFiles(folder, "??????.txt", 6);
        if (files.empty())
            return;
        if (progress != nullptr)
            progress->beginStep(com::String("Importing..."));
        VSRReadSettings reader;
        reader.open(files.rbegin()->second);
        reader.section("Header");
        while (reader.optionalSection("Student")) {
            com::String identifier;
            com::Clock notified, uploaded;
            reader.getText("Identifier", identifier);
            reader.getTime("Notified", notified);
            reader.getTime("Uploaded", uploaded);
            count(importkind::RegisterNumbers,
                  carryOn(
                      [&] {
                          const int32_t student = registerStudentOf(identifier);
                          VictorianStudentNumberAlter row;
                          loadRegisterNumber(row, student, identifier);
                          if (row.allocated.isNull())
                              setRegisterTime(row.allocated, uploaded);
                          setRegisterTime(row.printed, notified);
                          odbc::Transaction transaction(command());
                          row.save(transaction);
                          transaction.commit();
                      },
                      [&](com::Exception& failure) {
                          failure.add("Unable to import VSR notifications");
                          failure.add(" - Student: %s", identifier.cString());
                      }));
        }
    } catch (e::ThreadTerminated&) {
        throw;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Unable to import VSR notifications");
        throw;
    }
}
