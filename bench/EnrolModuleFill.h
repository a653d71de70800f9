// The rows both module-enrolment benchmarks start from: one enrolment with a default for each
// value a module enrolment takes from it, in course folder 1, and the modules 1 to the count, each
// with its nominal hours and a variation for the enrolment's report-to.
#pragma once

#include "BenchFiller.h"

namespace bench {

inline void fillEnrolmentAndModules(Filler& filler, int modules)
{
    filler.fill("ReportTo", 1, {{"state", "2"}, {"identifier", "'VIC'"}});
    filler.fill("Person", 1, {{"surname", "'Citizen'"}, {"givenName", "'Jane'"}});
    filler.fill("Student", 1, {{"person", "1"}, {"identifier", "'S0001'"}});
    filler.fill("Course", 1, {{"identifier", "'BSB50120'"}, {"name", "'Diploma of Business'"}});
    filler.fill("CourseFolder", 1, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
    filler.fill("DeliveryLocation", 1, {{"name", "'Campus'"}});
    filler.fill("DeliveryMethod", 1, {{"name", "'Classroom'"}});
    filler.fill("FundingType", 1, {{"name", "'Fee for service'"}});
    filler.fill("Funding", 1, {{"enrolment", "1"}, {"type", "1"}});
    filler.fill("Enrolment", 1,
                {{"student", "1"},
                 {"course", "1"},
                 {"reportTo", "1"},
                 {"defaultDeliveryLocation", "1"},
                 {"defaultDeliveryMethod", "1"},
                 {"defaultConcessionType", "'Z'"},
                 {"defaultFunding", "1"},
                 {"enrolmentDate", "date '2025-02-03'"},
                 {"uuid", "{text}"}});
    filler.fill("Module", modules,
                {{"identifier", "concat('BSBOPS', 1000 + {n})"},
                 {"name", "concat('Manage business operations and records, part ', {n})"},
                 {"nominalHours", "20 + {n} % 40"}});
    filler.fill("ModuleVariation", modules, {{"module", "{n}"}, {"reportTo", "1"}, {"nominalHours", "30"}});
}

}  // namespace bench
