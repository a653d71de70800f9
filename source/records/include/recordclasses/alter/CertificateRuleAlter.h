// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of CertificateRule.
class CertificateRuleAlter : public fabrication::Record {
public:
    CertificateRuleAlter();
    ~CertificateRuleAlter() override;

    BrandRefer brand;
    CourseRefer course;
    fabrication::BooleanValue isApprenticeship;
    fabrication::BooleanValue isDisclosed;
    ReportRefer report;
    ReportRefer report2;
    ReportRefer report3;
    ReportToRefer reportTo;
};
