#include "AvetmissExport/BertWorkbook.h"

#include <map>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "core/comException.h"
#include "spreadsheets/ExcelWriter.h"

namespace bertworkbook {

namespace {

struct Column {
    const char* heading;
    int width;
};

constexpr Column ApplicantColumns[] = {
    {"Student ID", 13},  {"Title", 5},           {"First Name", 12},     {"Middle Name(s)", 12},
    {"Surname", 12},     {"Address Line 1", 20}, {"Address Line 2", 20}, {"Suburb", 20},
    {"Postcode", 9},     {"State", 8},           {"Home Phone", 12},     {"Work Phone", 12},
    {"Mobile", 12},      {"Email Address", 20},  {"Date of Birth", 13},  {"Course Code", 12},
    {"Course Name", 30}, {"Nominal Hours", 10},
};
constexpr Column UnitColumns[] = {
    {"Student ID", 13}, {"Unit Code", 15}, {"Course Code", 12}, {"Unit Start Date", 10}, {"Unit Finish Date", 10},
};

// Students and courses by identifier, then by their order in the collection; the activities
// without a course after the student's courses.
struct ByIdentifier {
    bool operator()(const AvetmissRecord* a, const AvetmissRecord* b) const
    {
        if (a == nullptr || b == nullptr)
            return a != nullptr && b == nullptr;
        return AvetmissRecord::compareByIdentifier(a, b) < 0;
    }
};
using CourseMap = std::map<AvetmissCourse*, std::vector<AvetmissActivity*>, ByIdentifier>;
using StudentMap = std::map<AvetmissStudent*, CourseMap, ByIdentifier>;

StudentMap group(const AvetmissCollection& collection)
{
    StudentMap students;
    com::Contains<AvetmissCollection, AvetmissActivity>::Iterate each(&collection);
    while (AvetmissActivity* activity = each.next()) {
        if (activity->student() == nullptr || activity->module() == nullptr) {
            e::Failure failure(activity->student() == nullptr ? "A training activity has no client"
                                                              : "A training activity has no subject");
            failure.add(" - Training activity: %d", activity->sequence);
            throw failure;
        }
        students[activity->student()][activity->course()].push_back(activity);
    }
    return students;
}

void headings(excel::ExcelWriter& excel, const char* title, const Column* columns, size_t count)
{
    excel.nextTitleRow();
    excel.writeString(com::String(title));
    excel.newRow();
    excel.nextHeadingRow();
    for (size_t at = 0; at < count; ++at) {
        excel.writeHeading(com::String(columns[at].heading));
        excel.setColumnWidth(columns[at].width);
    }
}

// The first postal record of the student (its records sort by student, then number: the list's
// own order), or none.
AvetmissPostal* firstPostal(const AvetmissStudent* student)
{
    com::Contains<AvetmissStudent, AvetmissPostal>::Iterate walk(student);
    return walk.next();
}

void writeApplicant(excel::ExcelWriter& excel, AvetmissStudent* student, AvetmissPostal* postal, AvetmissCourse* course)
{
    excel.newRow();
    excel.writeString(student->identifier());
    if (postal != nullptr) {
        excel.writeString(postal->title);
        excel.writeString(postal->givenNames);
        excel.writeString(middleNames(student->name(), postal->surname, postal->givenNames));
        excel.writeString(postal->surname);
        excel.writeString(postal->address1);
        excel.writeString(postal->address2);
        excel.writeString(postal->suburb);
        excel.writeString(postal->postcode);
        excel.writeString(com::String(postal->state.avetmissCode()));
        excel.writeString(postal->phoneHome);
        excel.writeString(postal->phoneWork);
        excel.writeString(postal->mobile);
        excel.writeString(postal->email);
    } else {
        excel.skipColumns(13);
    }
    if (student->dateOfBirth.isNull())
        excel.skipCell();
    else
        excel.writeClock(student->dateOfBirth);
    if (course == nullptr)
        return;
    excel.writeString(course->identifier());
    excel.writeString(course->name());
    if (course->nominalHoursNull)
        excel.skipCell();
    else
        excel.writeInteger(course->nominalHours);
}

void writeDate(excel::ExcelWriter& excel, const com::Clock& date)
{
    if (date.isNull())
        excel.skipCell();
    else
        excel.writeClock(date);
}

}  // namespace

com::String middleNames(const com::String& name, const com::String& family, const com::String& given)
{
    const com::String prefix = com::String::formatted("%s, %s", family.text(), given.text());
    com::String middle;
    if (!name.hasPrefixIgnoringCase(prefix))
        return middle;
    if (name.length() > prefix.length() && name.characterAtIndex(prefix.length()) != ' ')
        return middle;
    com::String rest;
    rest.setFromIndex(name, prefix.length());
    middle.setTrimmed(rest);
    return middle;
}

void write(const AvetmissCollection& collection, const file::Path& path)
{
    const StudentMap students = group(collection);
    excel::ExcelWriter excel;
    excel.beginBook();
    excel.addSheet(com::String("Applicants"));
    headings(excel, "Applicants", ApplicantColumns, std::size(ApplicantColumns));
    for (const auto& [student, courses] : students) {
        AvetmissPostal* postal = firstPostal(student);
        for (const auto& each : courses)
            writeApplicant(excel, student, postal, each.first);
    }
    excel.addSheet(com::String("Units"));
    headings(excel, "Units", UnitColumns, std::size(UnitColumns));
    for (const auto& [student, courses] : students)
        for (const auto& [course, activities] : courses)
            for (AvetmissActivity* activity : activities) {
                excel.newRow();
                excel.writeString(student->identifier());
                excel.writeString(activity->module()->identifier());
                if (course == nullptr)
                    excel.skipCell();
                else
                    excel.writeString(course->identifier());
                writeDate(excel, activity->startDate);
                writeDate(excel, activity->endDate);
            }
    excel.saveAs(path);
}

}  // namespace bertworkbook
