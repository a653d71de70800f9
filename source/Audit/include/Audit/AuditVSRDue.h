// The Victorian Student Register audit: the next monthly submission is due or overdue. It applies
// only where the organisation reports to the register; its line starts the register's page.
#pragma once

#include "Audit/Audit.h"
#include "records/AggregateValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "records/TimeValue.h"
#include "values/comClock.h"

class AuditVSRDueQuery : public fabrication::Query {
public:
    AuditVSRDueQuery();
    ~AuditVSRDueQuery() override;

    fabrication::NumberValue dayDue;
    // Every submission, with its month and when it was uploaded.
    class Submissions : public fabrication::SubQuery {
    public:
        explicit Submissions(fabrication::ValueContainer& container);
        fabrication::DateValue month;
        fabrication::TimeValue uploaded;
    } submissions;
    fabrication::DateMaxOf latestMonth;
};

class AuditVSRDue : public Audit {
public:
    explicit AuditVSRDue(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    // Whether the register applies to the signed-in organisation.
    static bool applies();
    // The day the next submission is due after the latest uploaded month, and the day from which
    // the reminder shows (both local midnight): two months on, and dayDue - 1 days after that.
    static void dueDates(const com::Clock& latestMonth, int dayDue, com::Clock& start, com::Clock& due);

private:
    AuditVSRDueQuery _query;
};
