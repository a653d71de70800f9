// The fee checks of the states that report fees per module enrolment: Queensland (the student
// contribution fee), Victoria (the tuition fee rate and the other fees) and Western Australia (the
// tuition and resource fees and whether the employer was invoiced).
//
// A check finds the invoices, statements of fees and student contribution fees of the module
// enrolment the collector's query is on, adds up their amounts (cents, until the check finishes,
// then whole dollars; the Victorian rate stays in cents), and holds an export error when a fee is
// missing though due, out of range or inconsistent. An amount out of range is left out of its
// total; a fee that is missing leaves its totals not set. The collector reads the totals after.
//
// Ownership. A check lives on the collector's stack for one run; it refers to the thread and the
// query and owns neither.
#pragma once

#include <cstdint>

#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "core/comObject.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

namespace fabrication {
class MoneyValue;
}

// The dates of the module enrolment's enrolment and funding, in the rows of the query.
class AvetmissExportBaseThread::Dates : private com::DisableCopying {
public:
    Dates(fabrication::DateValue& commencementDate, fabrication::DateValue& enrolmentDate,
          fabrication::DateValue& commencementOverride, fabrication::DateValue& fundingCommencementOverride);
    virtual ~Dates();
    // The enrolment's commencement date, or its enrolment date when that is null.
    void commencement(com::Clock& clock) const;

    fabrication::DateValue& commencementDate;
    fabrication::DateValue& enrolmentDate;
    fabrication::DateValue& commencementOverride;
    fabrication::DateValue& fundingCommencementOverride;
};

class AvetmissExportBaseThread::ModuleEnrolmentQuery : public fabrication::Query {
public:
    class EnrolmentRefer : public fabrication::ReferValue {
    public:
        explicit EnrolmentRefer(fabrication::ValueContainer& container);
        fabrication::DateValue commencementDate;
        fabrication::DateValue enrolmentDate;
        fabrication::DateValue commencementOverride;
    };
    class FundingRefer : public fabrication::ReferValue {
    public:
        explicit FundingRefer(fabrication::ValueContainer& container);
        fabrication::DateValue commencementOverride;
    };

    ModuleEnrolmentQuery();

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    EnrolmentRefer enrolment;
    FundingRefer funding;
    Dates dates;
};

class AvetmissExportBaseThread::Invoice : private com::DisableCopying {
public:
    // An amount: cents while the check adds, whole dollars after it finishes.
    struct Total {
        int32_t amount = 0;
        bool notSet = true;
    };
    // The highest amount of a total, in cents, and the texts of the messages that name it.
    struct Limit {
        int32_t cents;
        const char* range;  // an amount out of range: fee, event kind, amount
        const char* dollars;  // a finished total out of range: fee, amount
        int32_t wholeDollars;
    };
    static const Limit Common;
    static const Limit Queensland;
    static const Limit Rate;

    virtual ~Invoice();

    // The whole check of the query's current module enrolment.
    void check(bool creditTransfer);
    void checkCreditTransfer() { check(true); }

    virtual void clear();
    virtual void zero();
    virtual void reportExpected();
    virtual bool useFallback() { return false; }
    virtual void addCreditTransferFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addOtherFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addResourceFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addRplFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addStudentContributionFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addTuitionFee(const fabrication::MoneyValue&, const char*) {}
    virtual void addFeeRate(const fabrication::MoneyValue&, const char*) {}
    virtual bool isExempt() { return false; }
    virtual void finish() {}

    // Whether any invoice, statement of fees or (where counted) contribution was found.
    bool scanFeeEvents();
    // Whether the enrolment has fee events at all.
    bool hasFeeEvent();
    void reportExpectedForModule();

    bool _employerInvoiced = false;
    bool _creditTransfer = false;
    int32_t _delayDays = 0;
    bool _multipleError = false;
    bool _perYear = false;
    ModuleEnrolmentQuery& _moduleEnrolments;
    bool _errorEnabled = false;
    bool _countsContribution = false;
    AvetmissExportBaseThread& _thread;

protected:
    Invoice(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments, bool countsContribution,
            int32_t delayDays, bool perYear, bool errorEnabled);

    // The totals of the state, with where each is reported; clear and zero reset them all.
    void addTotal(Total& total, AvetmissTarget target);
    // Adds a (possibly null) amount to the total within the limit; `nullAsZero` takes null as 0.
    void accumulate(Total& total, const fabrication::MoneyValue& amount, const char* fee, const char* kind,
                    const Limit& limit, bool nullAsZero = false);
    // The total raised to whole dollars.
    void wholeDollars(Total& total, const char* fee, const Limit& limit);
    AvetmissTarget targetOf(const Total& total) const;
    // Where a finding about the fee events as a whole is reported: the state's main fee, its
    // last total.
    AvetmissTarget feeTarget() const;
    int32_t moduleEnrolment() const { return _moduleEnrolments.identity(); }
    int32_t enrolment() const { return _moduleEnrolments.enrolment.identity(); }
    void expected(com::Clock due, const framework::ModelOfChoiceItem* type, int32_t identity);

private:
    void reset(bool set);

    static constexpr int MaxTotals = 3;
    Total* _totals[MaxTotals] = {};
    AvetmissTarget _targets[MaxTotals];
    int _totalCount = 0;
};

class AvetmissExportBaseThread::InvoiceQld : public Invoice {
public:
    InvoiceQld(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments);
    void addStudentContributionFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addTuitionFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void finish() override;

    Total _studentContributionFee;
};

class AvetmissExportBaseThread::InvoiceVic : public Invoice {
public:
    InvoiceVic(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments,
               const fabrication::MoneyValue& enrolmentRate);
    bool useFallback() override;
    // A credit transfer reports no rate, with fee events or without.
    void zero() override;
    void addCreditTransferFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addOtherFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addResourceFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addFeeRate(const fabrication::MoneyValue& amount, const char* kind) override;
    bool isExempt() override { return _creditTransfer; }
    void finish() override;

    Total _otherFee;
    Total _tuitionFeeRate;
    const fabrication::MoneyValue& _enrolmentRate;
};

class AvetmissExportBaseThread::InvoiceWA : public Invoice {
public:
    // Cents a hour of the fallback fee.
    static constexpr int32_t HourlyCents = 196;

    InvoiceWA(AvetmissExportBaseThread& thread, ModuleEnrolmentQuery& moduleEnrolments);
    bool useFallback() override;
    void addResourceFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addRplFee(const fabrication::MoneyValue& amount, const char* kind) override;
    void addTuitionFee(const fabrication::MoneyValue& amount, const char* kind) override;
    bool isExempt() override;
    void finish() override;

    int32_t _hours = 0;
    Total _resourceFee;
    Total _tuitionFee;
};
