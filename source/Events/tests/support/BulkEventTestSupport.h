// Helpers of the bulk event pages' tests: the students, intakes, modules and marks the bulk
// editor and the bulk pages start from, and page text joined for the messages of a failure.
#pragma once

#include <string>
#include <vector>

#include "ViewEventTestSupport.h"
#include "definition/schemaHandles.h"

namespace bulkeventtest {

inline std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Over the event view's fixture: students Citizen (enrolment 1), Brown (2) and Adams (3); intake
// 1 of course 1 (enrolments 1 and 2) and intake 2 of course 2 (enrolment 3), both in intake group
// 1; folder 1 of course 1; modules Alpha (AAA101) and Beta (BBB202); marks Competent and Not Yet
// Competent.
class BulkEventServerTest : public vieweventtest::ViewEventServerTest {
protected:
    void addStudentsAndIntakes()
    {
        std::string sql;
        sql += insertSql(schema::table::Person,
                         {{"_identity", "2"}, {"surname", "'Brown'"}, {"givenName", "'Bob'"}, {"middleNames", "''"}});
        sql += insertSql(schema::table::Person,
                         {{"_identity", "3"}, {"surname", "'Adams'"}, {"givenName", "'Amy'"}, {"middleNames", "''"}});
        sql += insertSql(schema::table::Student, {{"_identity", "2"}, {"person", "2"}, {"identifier", "'S0002'"}});
        sql += insertSql(schema::table::Student, {{"_identity", "3"}, {"person", "3"}, {"identifier", "'S0003'"}});
        sql += insertSql(schema::table::IntakeGroup, {{"_identity", "1"}, {"identifier", "'G1'"}, {"name", "'Group'"}});
        for (int intake = 1; intake <= 2; ++intake)
            sql += insertSql(schema::table::Intake,
                             {{"_identity", std::to_string(intake)},
                              {"course", std::to_string(intake)},
                              {"group", "1"},
                              {"identifier", "'I" + std::to_string(intake) + "'"},
                              {"name", "'Intake " + std::to_string(intake) + "'"}});
        sql += insertSql(schema::table::Course, {{"_identity", "2"}, {"identifier", "'BSB40120'"}, {"name", "'IV'"}});
        sql += insertSql(schema::table::CourseFolder, {{"_identity", "1"}, {"course", "1"}, {"name", "'Core'"}});
        sql += insertSql(schema::table::Module, {{"_identity", "1"}, {"identifier", "'AAA101'"}, {"name", "'Alpha'"}});
        sql += insertSql(schema::table::Module, {{"_identity", "2"}, {"identifier", "'BBB202'"}, {"name", "'Beta'"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "1"}, {"name", "'Competent'"}});
        sql += insertSql(schema::table::Mark, {{"_identity", "2"}, {"name", "'Not Yet Competent'"}});
        other(sql);
        other("update [Enrolment] set [student] = [_identity], [intake] = 1");
        other("update [Enrolment] set [intake] = 2, [course] = 2 where [_identity] = 3");
    }
};

}  // namespace bulkeventtest
