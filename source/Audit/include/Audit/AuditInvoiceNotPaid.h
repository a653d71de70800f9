// Invoices that have fallen due and are not fully paid, counted in two groups: made out to an
// employer (due the policy's invoiceDueDays after their date) and made out to the student (due on
// their date). The check is off while the policy's invoiceDueSince is not set; invoices dated
// before it are never counted.
//
// The list page shows what is still owed and when it fell due, records a payment against the
// selected invoice and exports the list to a workbook; the grid and the workbook are one column
// table, the number and the reference each shown while its policy switch is on: the grid's as the
// switches are when it is made, the workbook's when it is written.
#pragma once

#include <cstdint>

#include "Audit/Audit.h"
#include "Audit/AuditLists.h"
#include "entries/ListGrid.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "values/comClock.h"

namespace fabrication {
class TableWriter;
}
namespace file {
class Path;
}

class AuditInvoiceNotPaidQuery : public fabrication::Query {
public:
    AuditInvoiceNotPaidQuery();
    ~AuditInvoiceNotPaidQuery() override;

    void applyConditions(bool byEmployer);

    // What is still owed (total less paid, null paid counting 0), and the day it fell due.
    std::int32_t due() const;
    com::Clock dueBy() const;

    fabrication::ReverseValue event;
    fabrication::DateValue date;
    fabrication::ChoiceValue type;
    fabrication::ReverseValue invoice;
    fabrication::BooleanValue employerInvoiced;
    fabrication::MoneyValue total;
    class Installments : public fabrication::SubQuery {
    public:
        explicit Installments(fabrication::ValueContainer& container);
        ~Installments() override;
        fabrication::MoneyValue amount;
    } installments;
    fabrication::MoneySumOf paid;
};

class AuditInvoiceNotPaid : public Audit {
public:
    explicit AuditInvoiceNotPaid(qv::Page* page);

    void run(AuditWriter& writer) override;
    void open(qv::Page* page, qv::Link* link) override;

    static constexpr const char* Heading = "{Invoice|s} not paid";

private:
    AuditInvoiceNotPaidQuery _employer;
    AuditInvoiceNotPaidQuery _student;
};

class AuditInvoiceNotPaidPage : public fabrication::EntryPage {
public:
    class EnrolmentQuery : public AuditInvoiceNotPaidQuery {
    public:
        EnrolmentQuery();
        ~EnrolmentQuery() override;

        CourseRefer course;
        fabrication::ReverseValue numberRow;
        fabrication::IdentifierValue number;
        fabrication::StringValue reference;
        StudentRefer student;
        AuditEnrolmentSorts sorts;
    };
    class EnrolmentGrid : public fabrication::ListGrid<EnrolmentQuery> {
    public:
        EnrolmentGrid(fabrication::EntryContainer& page, EnrolmentQuery& query);

        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void viewRecord(var::Identity* identity) override;
        bool rowObject(com::Object*& out) override;
        void receivePaymentClicked(qv::Link* link);
    };

    explicit AuditInvoiceNotPaidPage(bool byEmployer);
    static AuditInvoiceNotPaidPage* create(bool byEmployer);

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // Writes the workbook into the first free numbered folder of the temporary folder, then opens it.
    void exportClicked(qv::Link* link);
    // The workbook of the list as it is now, in a new file of the temporary folders; its path.
    void writeWorkbook(file::Path& written);
    // The variant's heading and the list in the grid's sort.
    void writeTo(fabrication::TableWriter& writer);
    // "{Invoice|s} not paid by {Employer|s}" or "... by {Student|s}", localized.
    com::String variantHeading() const;

    bool byEmployer() const { return _byEmployer; }

    EnrolmentQuery query;
    EnrolmentGrid grid;

private:
    bool _byEmployer;
};
