// The invoices of every enrolment, optionally only those dated within From and Thru (both days
// included) and only those not fully paid ("Due?"), newest first: each with its student, date,
// number, total, what its payments paid and what is still owed, course and concession. From a row
// the user opens the invoice, its enrolment or its student, or receives a payment against it; the
// list is exported to an Excel workbook, with or without the students' postal details.
//
// What is owed is the total less the sum of the payments' instalments on the invoice, no
// instalment counting 0. An invoice is due while it has instalments summing to less than its total,
// or none and a total other than 0. The paid sum and the not-exists test are sub-queries of the one
// select, so a page of rows costs one query.
//
// The conditions are made anew from the entries on every draw and before every export, so what is
// written is what the form shows. The grid and both workbooks are one column table; the postal
// details are its last columns, written only by the export that asks for them, which needs the
// view right on students. The page owns its criteria record, entries, grid and the grid's query
// (members); made autoreleased by create(). GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "io/filePath.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class EntryStart;
}

// The object of a grid row beside its identity: what the row's links open.
class SearchInvoicesItem : public com::Object {
public:
    SearchInvoicesItem(std::int32_t enrolmentIdentity, std::int32_t invoiceEventIdentity, std::int32_t studentIdentity)
        : enrolment(enrolmentIdentity), invoiceEvent(invoiceEventIdentity), student(studentIdentity)
    {}
    std::int32_t enrolment;
    std::int32_t invoiceEvent;
    std::int32_t student;
};

class SearchInvoicesPage : public ListPage {
public:
    static constexpr const char* FactoryName = "SearchInvoicesPage";
    static constexpr const char* Title = "Search {Invoice|s}";

    // The invoices with their event, enrolment, student, number and the sum paid.
    class Invoices : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            CourseRefer course;
            fabrication::ClassificationValue defaultConcessionType;
            // The state the concession's title is read in.
            ReportToRefer reportTo;
            StudentRefer student;
        };
        class InvoiceEvent : public fabrication::ReferValue {
        public:
            explicit InvoiceEvent(fabrication::ValueContainer& container);
            fabrication::DateValue date;
            fabrication::StringValue subject;
            Enrolment enrolment;
        };
        class Installments : public fabrication::SubQuery {
        public:
            explicit Installments(fabrication::ValueContainer& container);
            ~Installments() override;
            fabrication::MoneyValue amount;
        };

        Invoices();
        ~Invoices() override;

        // The conditions of the criteria: From and Thru on the event date, then "Due?"; for the
        // grid's pages in date order, "Due?" drives them from the due invoices.
        void applyCriteria(const SearchAlter& criteria, bool paged = false);
        // With "Due?" for the grid's pages, the due invoices' own count.
        std::int32_t countOn(odbc::Command* command, bool distinct = false) override;
        // The total and the paid sum, each 0 when empty, and what is still owed.
        std::int32_t totalCents() const;
        std::int32_t paidCents() const;
        std::int32_t dueCents() const { return totalCents() - paidCents(); }
        // This query's sort of the key ("date", "identifier", "name"); its first for no sort.
        fabrication::Sort* sortNamed(const fabrication::Sort* like);

        InvoiceEvent event;
        fabrication::ReverseValue numberRow;
        fabrication::IdentifierValue number;
        fabrication::MoneyValue total;
        Installments installments;
        fabrication::MoneySumOf paid;
        fabrication::Sort byDate, byIdentifier, byName;

    private:
        fabrication::SortBy _date;
        fabrication::SortByNames _dateNames;
        fabrication::SortBy _dateIdentifier, _identifier, _identifierDate;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier, _namesDate;
    };

    // The same with the postal details, for the export that writes them.
    class InvoicesWithDetails : public Invoices {
    public:
        InvoicesWithDetails();
        ~InvoicesWithDetails() override;
        fabrication::MemoValue comment;
        fabrication::AddressValue postal;
        DeliveryLocationRefer deliveryLocation;
    };

    class Grid : public fabrication::ListGrid<Invoices> {
    public:
        Grid(SearchInvoicesPage& page, Invoices& query);

        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void viewEnrolmentClicked(qv::Link* link = nullptr);
        void receivePaymentClicked(qv::Link* link = nullptr);
        // The rights the enrolment's view and the payment's link are written by.
        static fabrication::Right enrolmentRight();
        static fabrication::Right paymentRight();
        void viewStudentClicked(qv::Link* link = nullptr);
        // The tick from the grid settings, and the columns as the tick and the policy say.
        void loadSettings();
        void applyColumns();
        // The tick changed: stored, the subject column shown or hidden, the page drawn again.
        void subjectTicked(qv::Tick* tick = nullptr);

        qv::TickValue showSubject;

    private:
        // The first selected row's item; none when no row is selected.
        SearchInvoicesItem* selectedItem();

        SearchInvoicesPage& _page;
        fabrication::GridLinkRights _rights;
    };

    static SearchInvoicesPage* create();
    static void open(qv::Page& home);

    void advanceFrom(fabrication::Entry* after) override;
    void load() override;
    // The list's own links, then the export with the postal details.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    bool allowsNull(fabrication::Entry* entry) override;

    bool dueTicked() const { return !search.invoiceDue.isNull() && search.invoiceDue.storage().value() != 0; }
    // Whether the signed-in user may see the students' postal details.
    // The right the workbook with the students' postal details is written by.
    static fabrication::Right detailsRight();

    void exportWithDetailsClicked(qv::Link* link = nullptr);
    // The workbook of the list as the entries are now, in a new file of the temporary folders;
    // its path.
    using ListPage::writeWorkbook;
    void writeWorkbook(file::Path& written, bool details);
    // The list without the postal details.
    void writeTo(fabrication::TableWriter& writer) override { writeInvoices(writer, false); }

    SearchAlter search;
    fabrication::BooleanEntry dueEntry;
    fabrication::DateEntry fromEntry;
    fabrication::DateEntry thruEntry;
    Invoices query;
    Grid grid;

protected:
    void writeIntroduction(fabrication::SectWriter& writer) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchInvoicesPage();
    // The title, the dates asked for and the invoices in the grid's sort; the postal details
    // after the invoices' own columns when asked for.
    void writeInvoices(fabrication::TableWriter& writer, bool details);
};
