// ExportWorld: a generated database of the national export's tests, the same on every server
// (fixed seed, rows written in one order, identities given): a New South Wales body and a
// Queensland one sharing the organisation; students, courses and modules; enrolments of every
// status with recommencements, certificates and payments; module enrolments of every status and
// outcome. Its rows are valid, so that every export of it ends without an error; the variant with
// faults seeds one at a known row for each check it shows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ModuleEnrolmentRowsSupport.h"

namespace nationaltest {

class ExportWorldServer : public ModuleEnrolmentRowsServer {
protected:
    struct World {
        int queensland = 0;
        std::vector<int> enrolments;
        std::vector<int> moduleEnrolments;
        std::vector<int> fundingTypes;
    };

    // The world of the seed; with faults, a fault each at rows the seed does not choose.
    void buildWorld(bool faults)
    {
        reportToNewSouthWales();
        std::mt19937 seed(173);
        auto pick = [&](uint32_t count) { return int(seed() % count); };
        world_.queensland =
            insert(schema::table::ReportTo,
                   {{"identifier", "'0003'"}, {"state", "3"}, {"trainingOrganisation", std::to_string(organisation)}});
        application->reportToBodies().add(world_.queensland, 3);
        const int ownType = fundingType({{"code", ""}});
        const int queenslandType = fundingType({{"code", ""}, {"reportTo", std::to_string(world_.queensland)}});
        world_.fundingTypes = {ownType, queenslandType};
        const int marks[] = {pass_, mark("30", "NYC", false), mark("51", "RPL", true), mark("60", "CT", true)};
        std::vector<int> students;
        for (int at = 0; at < 12; ++at) {
            const std::string name = "Name" + std::to_string(at);
            students.push_back(student({{"surname", name}, {"givenName", "Given" + std::to_string(at % 5)}}));
        }
        std::vector<int> courses;
        for (int at = 0; at < 4; ++at)
            courses.push_back(course({{"identifier", "CRS" + std::to_string(at)}}));
        std::vector<int> modules;
        for (int at = 0; at < 8; ++at)
            modules.push_back(module({{"identifier", "MOD" + std::to_string(at)}}));
        const std::string statuses[] = {
            item(CHOICE(EnrolmentStatus, training)), item(CHOICE(EnrolmentStatus, completedSuccessfully)),
            item(CHOICE(EnrolmentStatus, cancelled)), item(CHOICE(EnrolmentStatus, suspended))};
        for (int at = 0; at < 30; ++at) {
            const bool queensland = at % 5 == 4;
            const int status = pick(4);
            char day[16];
            std::snprintf(day, sizeof day, "'2019-01-%02d'", 1 + at % 28);
            Values values = {{"trainingPlanDeveloped", "'Y'"},
                             {"enrolmentDate", at < 28 ? day : "'2018-12-01'"},
                             {"commencementDate", at % 3 == 0 ? "'2018-08-01'" : "'2019-02-01'"},
                             {"status", statuses[status]},
                             {"tuitionFee", std::to_string(pick(500000))}};
            if (queensland)
                values["reportTo"] = std::to_string(world_.queensland);
            if (status != 0)
                values["completionDate"] =
                    "'2019-0" + std::to_string(3 + pick(3)) + "-1" + std::to_string(pick(9)) + "'";
            if (at >= 10 && at % 7 == 0 && !queensland)
                values["recommence"] = std::to_string(world_.enrolments[size_t(at - 10)]);
            const int made =
                enrolment(students[size_t(pick(12))], courses[size_t(pick(4))], queensland ? queenslandType : ownType,
                          values, {{"commitmentId", "'C" + std::to_string(at) + "'"}});
            world_.enrolments.push_back(made);
            if (status == 1)
                insert(schema::table::Event,
                       {{"enrolment", std::to_string(made)},
                        {"type", item(CHOICE(EventType, certificate))},
                        {"date", "'2019-06-01'"}});
            const int units = 1 + pick(4);
            for (int unit = 0; unit < units; ++unit) {
                const int kind = pick(4);
                Values row = {{"mark", std::to_string(marks[pick(4)])}, {"scheduledHours", std::to_string(pick(200))}};
                if (kind == 1) {
                    row = {{"status", item(CHOICE(ModuleEnrolmentStatus, withdrawn))},
                           {"attendedHours", std::to_string(pick(40))},
                           {"actualEndDate", "'2019-05-0" + std::to_string(1 + pick(9)) + "'"}};
                } else if (kind == 2) {
                    row = {{"status", item(CHOICE(ModuleEnrolmentStatus, training))},
                           {"mark", "NULL"},
                           {"actualEndDate", "NULL"},
                           {"proposedEndDate", "'2019-11-1" + std::to_string(pick(9)) + "'"}};
                }
                row["moduleDate"] = "'2019-01-" + std::to_string(10 + unit) + "'";
                world_.moduleEnrolments.push_back(moduleEnrolment(made, modules[size_t((at + unit) % 8)], row));
            }
        }
        if (!faults)
            return;
        // One fault a check, at rows of the world's own.
        const std::string first = std::to_string(world_.enrolments[1]);
        other("update [Enrolment] set [studyReason] = '' where [_identity] = " + first);
        other("update [Enrolment] set [tuitionFee] = 10000000 where [_identity] = " +
              std::to_string(world_.enrolments[2]));
        other("update [ModuleEnrolment] set [scheduledHours] = 12000 where [_identity] = " +
              std::to_string(world_.moduleEnrolments[3]));
        other("update [ModuleEnrolment] set [concessionType] = '' where [_identity] = " +
              std::to_string(world_.moduleEnrolments[5]));
        const int foreign = insert(schema::table::Funding,
                                   {{"enrolment", std::to_string(world_.enrolments[6])},
                                    {"type", std::to_string(queenslandType)},
                                    {"apprenticeshipContract", "''"},
                                    {"apprenticeshipStudent", "''"}});
        other("update [ModuleEnrolment] set [funding] = " + std::to_string(foreign) +
              " where [enrolment] = " + std::to_string(world_.enrolments[6]));
    }

    World world_;
};

}  // namespace nationaltest
