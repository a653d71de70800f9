// The fee checks of Queensland, Victoria and Western Australia on MariaDB and PostgreSQL: one
// table of the fee events of one module enrolment each, against the totals, their not-set flags,
// the employer flag and the errors held, all checked inside one export run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "AvetmissExport/AvetmissExportInvoice.h"
#include "AvetmissExport/RaptOutcome.h"
#include "ExportTestSupport.h"
#include "OdbcServerFixture.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawEnrolment.h"
#include "schema/ModelOfChoiceItem.h"

namespace avetmissexportinvoicetest {

using exporttest::TestExportThread;
using Lines = std::vector<std::string>;
using Thread = AvetmissExportBaseThread;

std::string number(int value) { return std::to_string(value); }

// A module line's amounts and its event's rates, as SQL literals ("NULL" for none).
struct Line {
    // fee() reads the first letter alone: 'n' is a normal line, 'r' an RPL line and anything else
    // a credit transfer, which is why the cases can write "ct".
    const char* type = "normal";
    // Amounts are cents, while the fee totals compared below are whole dollars rounded up: 12345
    // cents become 124 and 250 cents become 3. The default is "0" rather than "NULL" because a
    // null amount can be an error of its own, as the case with a null resource fee shows.
    const char* tuition = "0";
    const char* resource = "0";
    const char* other = "0";
    const char* rpl = "0";
    const char* creditTransfer = "0";
    // The two rates are stored with the event and not with its module line. They stay in cents in
    // the totals, so this default shows as "rate 500" in Victoria.
    const char* rate = "500";
    const char* rplRate = "0";
    // Written for an invoice only; fee() leaves it out of a statement of fees.
    bool employer = false;
};

// Both helpers write rows straight to the tables before the export run starts, and the checks then
// find them through their own queries. A test first makes an enrolment with rows() and then hangs
// any number of fee events on the result with fee().
class AvetmissExportInvoiceServer : public exporttest::ExportServer {
public:
    // One enrolment with one module enrolment; identities apart from the fixture's rows.
    struct Rows {
        int enrolment = 0;
        int moduleEnrolment = 0;
    };
    // Both dates are SQL literals that bring their own quotes, so a case can pass NULL. The offset
    // `at` keeps the rows of one test apart: offset 3 gives enrolment and course 1003, module
    // enrolment 2003 and the uuids E3 and F3. Two calls with the same offset in one test would ask
    // for the same identities.
    Rows rows(int at, const char* commencement, const char* start)
    {
        Rows made;
        // The enrolment date follows the commencement date, except that a NULL commencement gets 1
        // January 2019. That is the date the case without a commencement date expects in its
        // error, which proves the fallback to the enrolment date.
        made.enrolment =
            insert(schema::table::Enrolment,
                   {{"_identity", number(1000 + at)},
                    {"student", "11"},
                    {"course", number(1000 + at)},
                    {"uuid", "'E" + number(at) + "'"},
                    {"commencementDate", commencement},
                    {"enrolmentDate", commencement == std::string("NULL") ? "'2019-01-01'" : commencement}});
        // The funding row has to come before the module enrolment, which stores its identity.
        const int funding = insert(schema::table::Funding, {{"enrolment", number(made.enrolment)}});
        made.moduleEnrolment = insert(schema::table::ModuleEnrolment,
                                      {{"_identity", number(2000 + at)},
                                       {"enrolment", number(made.enrolment)},
                                       {"funding", number(funding)},
                                       {"module", "41"},
                                       {"actualStartDate", start},
                                       {"uuid", "'F" + number(at) + "'"}});
        return made;
    }
    // A fee event of the enrolment with its module line for the module enrolment (another
    // module enrolment's line when `forOther`).
    void fee(const Rows& of, const char* kind, const char* date, const Line& line, int forOther = 0)
    {
        // The first letter of `kind` decides: 'i' for an invoice, 's' for a statement of fees,
        // anything else for a student contribution fee. Unlike the dates of rows(), the date here
        // comes without quotes and gets them below, so it cannot be NULL.
        const framework::ModelOfChoiceItem* type = kind[0] == 'i' ? CHOICE(EventType, invoice)
            : kind[0] == 's'                                      ? CHOICE(EventType, statementOfFees)
                                                                  : CHOICE(EventType, studentContributionFee);
        const int event = insert(schema::table::Event,
                                 {{"enrolment", number(of.enrolment)},
                                  {"type", number(type->identity())},
                                  {"date", std::string("'") + date + "'"}});
        // A contribution keeps its amount in this row, taken from the line's tuition. For the
        // other kinds the column is NULL, and the amounts go to a module line of their own further
        // down. With `forOther` the event still belongs to the enrolment, but the module enrolment
        // under test finds no line for itself.
        const int moduleEvent = insert(schema::table::ModuleEvent,
                                       {{"event", number(event)},
                                        {"moduleEnrolment", number(forOther ? forOther : of.moduleEnrolment)},
                                        {"studentContributionFee", kind[0] == 'c' ? line.tuition : "NULL"}});
        const framework::ModelOfChoiceItem* lineType = line.type[0] == 'n' ? CHOICE(FeeModuleType, normal)
            : line.type[0] == 'r'                                          ? CHOICE(FeeModuleType, rpl)
                                                                           : CHOICE(FeeModuleType, creditTransfer);
        const bool invoice = kind[0] == 'i';
        // A contribution is complete at this point: it has neither an event row with rates nor a
        // module line.
        if (kind[0] == 'c')
            return;
        // The rates go to the table of the event's kind. The employer flag is in the invoice list
        // alone, so the two column lists cannot be merged.
        insert(invoice ? schema::table::Invoice : schema::table::StatementOfFees,
               invoice
                   ? std::vector<std::pair<std::string, std::string>>{{"event", number(event)},
                                                                      {"tuitionFeeRate", line.rate},
                                                                      {"rplFeeRate", line.rplRate},
                                                                      {"employerInvoiced", line.employer ? "1" : "0"}}
                   : std::vector<std::pair<std::string, std::string>>{
                         {"event", number(event)}, {"tuitionFeeRate", line.rate}, {"rplFeeRate", line.rplRate}});
        // The column called "module" takes the identity of the module event inserted above, not
        // that of a module.
        insert(invoice ? schema::table::InvoiceModule : schema::table::StatementOfFeesModule,
               {{"module", number(moduleEvent)},
                {"type", number(lineType->identity())},
                {"tuitionFee", line.tuition},
                {"resourceFee", line.resource},
                {"otherFee", line.other},
                {"rplFee", line.rpl},
                {"creditTransferFee", line.creditTransfer}});
    }
};

// A total that is not set shows as "-", which keeps it apart from a true zero: an expected fee
// that is missing gives "tuition -", an exempt unit gives "tuition 0".
std::string total(const Thread::Invoice::Total& value) { return value.notSet ? "-" : number(value.amount); }

TEST_P(AvetmissExportInvoiceServer, TheFeeEventsOfAModuleEnrolmentGiveItsTotalsAndErrors)
{
    // The fields after `errors` have defaults and are filled by position, so a case that needs a
    // late one, such as the enrolment's rate, must spell out those before it.
    struct Case {
        const char* what;
        // Picks the checker: 'Q' runs InvoiceQld and 'V' InvoiceVic, while any other letter falls
        // through to InvoiceWA.
        char state;  // 'Q', 'V' or 'W'
        // Called before the export to write the fee events. An empty function stands for an
        // enrolment without any, which is how the expected-fee errors are provoked.
        std::function<void(AvetmissExportInvoiceServer&, const Rows&)> events;
        std::string totals;
        Lines errors;  // "M" a module enrolment's, "E" an enrolment's: file/field: message
        // An enrolment without fee events is reported against this date, so the default gives
        // "expected by 1st of February 2019".
        const char* commencement = "'2019-02-01'";
        // When the enrolment has fee events but none for this module enrolment, the error names
        // this date instead: a start on 1 March 2019 is reported as such although the commencement
        // is 1 February, and a NULL start leaves the date text empty. In Western Australia a start
        // on 31 December 2014 still counts as exempt.
        const char* start = "'2019-02-01'";
        // Called inside the run, after the switches are put back to their defaults, so a case
        // changes only what it names.
        std::function<void(AvetmissExportDetail&)> settings = nullptr;
        bool creditTransfer = false;
        // Stays 0 in all of these cases; the fee worked out from hours has its own test below.
        int hours = 0;
        int enrolmentRate = -1;  // cents of the collector's rate; -1 none
    };
    using S = AvetmissExportInvoiceServer;
    // In Victoria a refused rate and a missing one end differently. A rate of 10000 cents is over
    // $99.99, gives an error and leaves 0, while a NULL rate gives an error and stays not set. A
    // credit transfer shows no rate and no error, even where the enrolment has a rate of 800.
    const Case cases[] = {
        {"statement then invoice: the invoice's amounts",
         'W',
         [](S& s, const Rows& r) {
             // The statement's $50 and $1 must vanish once the invoice arrives: the result is 10
             // and 2, not 60 and 3.
             s.fee(r, "statement", "2019-02-01", Line{.tuition = "5000", .resource = "100"});
             s.fee(r, "invoice", "2019-02-02", Line{.tuition = "1000", .resource = "200", .employer = true});
         },
         "resource 2 tuition 10 employer",
         {}},
        {"invoice then statement: the statement ignored",
         'W',
         [](S& s, const Rows& r) {
             // The same two kinds in the other order, so the outcome depends on the kind and not
             // on which event is the later one.
             s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000", .resource = "200"});
             s.fee(r, "statement", "2019-02-02", Line{.tuition = "5000", .resource = "100"});
         },
         "resource 2 tuition 10",
         {}},
        {"two statements before any invoice: only the first counts",
         'W',
         [](S& s, const Rows& r) {
             // The second statement adds nothing, so tuition is 50 and not 120, and no error is
             // held about it.
             s.fee(r, "statement", "2019-02-01", Line{.tuition = "5000", .resource = "100"});
             s.fee(r, "statement", "2019-02-02", Line{.tuition = "7000", .resource = "300"});
         },
         "resource 1 tuition 50",
         {}},
        {"two invoices tallied",
         'W',
         [](S& s, const Rows& r) {
             // $10 and $20 are added to 30. The case turns the multiple-invoice error off, so the
             // tally passes in silence.
             s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000"});
             s.fee(r, "invoice", "2019-02-02", Line{.tuition = "2000"});
         },
         "resource 0 tuition 30",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         [](AvetmissExportDetail& d) { d.invoiceMultipleError = false; }},
        {"two invoices with the error on",
         'W',
         [](S& s, const Rows& r) {
             // The same events under the default switch: the total is still the tally of 30, and
             // the error comes in addition to it.
             s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000"});
             s.fee(r, "invoice", "2019-02-02", Line{.tuition = "2000"});
         },
         "resource 0 tuition 30",
         {"M RAPT Enrolment/Course Fee: Multiple Invoice events found (turn off error to tally instead)"}},
        {"an invoice and a contribution",
         'Q',
         [](S& s, const Rows& r) {
             // Both kinds count towards the contribution, $10 and $5 making 15, and the mix is
             // reported as an error besides.
             s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000"});
             s.fee(r, "contribution", "2019-02-02", Line{.tuition = "500"});
         },
         "contribution 15",
         {"M NAT00120/Tuition Fee: Mixed Invoice and Student Contribution Fee events"}},
        {"12,345 cents are 124 dollars, 0 is 0",
         'W',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.tuition = "12345"}); },
         "resource 0 tuition 124",
         {}},
        {"-1 cent refused",
         'W',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.tuition = "-1"}); },
         "resource 0 tuition 0",
         {"M RAPT Enrolment/Course Fee: The Tuition Fee (Invoice) (-$0.01) must be between $0.00 and $99999.00"}},
        {"a null amount",
         'W',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.resource = "NULL"}); },
         "resource - tuition 0",
         {"M RAPT Enrolment/Resource Fee: The Resource Fee (Invoice) must not be blank"}},
        {"a CT line on a non-CT enrolment",
         'W',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.type = "ct"}); },
         "resource - tuition -",
         {"M RAPT Enrolment/Course Fee: Invoice is CT for a non-CT enrolment"}},
        {"Queensland: an invoice's tuition fee is the contribution",
         'Q',
         [](S& s, const Rows& r) {
             // 1000000 cents are $10,000, one dollar over the limit, so this invoice is reported
             // and adds nothing. The next one, 999900 cents, lies exactly on the limit of $9,999
             // and is taken, which makes the total 9999.
             s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000000"});
             s.fee(r, "invoice", "2019-02-02", Line{.tuition = "999900"});
         },
         "contribution 9999",
         {"M NAT00120/Tuition Fee: The Student Contribution Fee (Invoice) ($10,000.00) must be between $0.00 and "
          "$9999.00"},
         "'2019-02-01'",
         "'2019-02-01'",
         [](AvetmissExportDetail& d) { d.invoiceMultipleError = false; }},
        {"Victoria: a credit transfer reports no rate",
         'V',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.type = "ct", .creditTransfer = "250"}); },
         "other 3 rate -",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         nullptr,
         true},
        {"Victoria: a credit transfer without fee events reports no rate either",
         'V',
         [](S&, const Rows&) {},
         "other 0 rate -",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         nullptr,
         true},
        {"Victoria: nor with the enrolment's rate",
         'V',
         [](S&, const Rows&) {},
         "other 0 rate -",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         nullptr,
         true,
         0,
         800},
        {"Victoria: a missing other fee counts 0",
         'V',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.other = "NULL"}); },
         "other 0 rate 500",
         {}},
        {"Victoria: a missing rate",
         'V',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.rate = "NULL"}); },
         "other 0 rate -",
         {"M NAT00120/Tuition Fee: The Tuition Fee Rate (Invoice) must not be blank"}},
        {"Victoria: a rate of $100.00",
         'V',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.rate = "10000"}); },
         "other 0 rate 0",
         {"M NAT00120/Tuition Fee: The Tuition Fee Rate (Invoice) ($100.00) must be between $0.00 and $99.99"}},
        {"Victoria: the enrolment's rate",
         'V',
         [](S&, const Rows&) {},
         "other 0 rate 800",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         nullptr,
         false,
         0,
         800},
        {"Victoria: the enrolment's rate above $99.99",
         'V',
         [](S&, const Rows&) {},
         "other 0 rate 0",
         {"E NAT00120/Tuition Fee: The Tuition Fee Rate ($120.00) must be between $0.00 and $99.99"},
         "'2019-02-01'",
         "'2019-02-01'",
         nullptr,
         false,
         0,
         12000},
        {"Western Australia: a unit started in 2014 is exempt",
         'W',
         [](S&, const Rows&) {},
         "resource 0 tuition 0",
         {},
         "'2014-02-01'",
         "'2014-12-31'"},
        {"Western Australia: no fee expected",
         'W',
         [](S&, const Rows&) {},
         "resource - tuition -",
         {"E RAPT Enrolment/Course Fee: Invoice / Statement of Fees expected by 1st of February 2019"}},
        {"due today",
         'Q',
         [](S&, const Rows&) {},
         "contribution -",
         {"E NAT00120/Tuition Fee: Student Contribution Fee expected by Today"},
         "'2019-07-15'"},
        {"due after the delay days: not yet",
         'Q',
         [](S&, const Rows&) {},
         "contribution 0",
         {},
         "'2019-07-10'",
         "'2019-07-10'",
         [](AvetmissExportDetail& d) { d.studentContributionFeeDelayDays = 6; }},
        {"due after the delay days: today",
         'Q',
         [](S&, const Rows&) {},
         "contribution -",
         {"E NAT00120/Tuition Fee: Student Contribution Fee expected by Today"},
         "'2019-07-10'",
         "'2019-07-10'",
         [](AvetmissExportDetail& d) { d.studentContributionFeeDelayDays = 5; }},
        {"no start date: due with an empty date text",
         'Q',
         [](S& s, const Rows& r) { s.fee(r, "contribution", "2019-02-01", Line{.tuition = "1000"}, 51); },
         "contribution -",
         {"M NAT00120/Tuition Fee: Student Contribution Fee expected by "},
         "'2019-02-01'",
         "NULL"},
        {"no commencement date: the enrolment date",
         'Q',
         [](S&, const Rows&) {},
         "contribution -",
         {"E NAT00120/Tuition Fee: Student Contribution Fee expected by 1st of January 2019"},
         "NULL"},
        {"errors off: no fee, zero",
         'Q',
         [](S&, const Rows&) {},
         "contribution 0",
         {},
         "'2019-02-01'",
         "'2019-02-01'",
         [](AvetmissExportDetail& d) { d.studentContributionFeeError = false; }},
        {"fee events for other modules only: the module enrolment's error",
         'W',
         [](S& s, const Rows& r) { s.fee(r, "invoice", "2019-02-01", Line{.tuition = "1000"}, 51); },
         "resource - tuition -",
         {"M RAPT Enrolment/Course Fee: Invoice / Statement of Fees expected by 1st of March 2019"},
         "'2019-02-01'",
         "'2019-03-01'"},
    };
    // Runs parallel to `cases`: the rows at an index belong to the case at that index. All rows
    // are written before the run, which then reads them in one go.
    std::vector<Rows> made;
    int at = 0;
    for (const Case& each : cases) {
        made.push_back(rows(at++, each.commencement, each.start));
        each.events(*this, made.back());
    }

    Lines totals, errors;
    AvetmissExportDetail* export_ = detail();
    // An empty text from runExport means that the run ended without a failure. Errors held for
    // single records do not change it, which is why they are collected and compared separately.
    ASSERT_EQ(
        runExport(
            export_,
            [&](TestExportThread& thread, com::Progress*) {
                for (size_t index = 0; index < std::size(cases); ++index) {
                    const Case& each = cases[index];
                    AvetmissExportDetail& settings = *thread.detail();
                    // The cases share one detail object, so each switch a case may change is set
                    // again here. Without this, a case that turns an error off would silence it
                    // for those that follow.
                    settings.invoiceMultipleError = true;
                    // The delay moves the due date. A commencement on 10 July with 5 days is due
                    // on 15 July, which the run calls "Today" and reports. With 6 days it is due a
                    // day later, so the contribution is 0 and no error is held. These cases depend
                    // on the run's day being 15 July 2019.
                    settings.studentContributionFeeDelayDays = 0;
                    settings.studentContributionFeeError = true;
                    if (each.settings)
                        each.settings(settings);
                    // Held errors pile up over the whole run. The count taken here marks where
                    // this case's own begin.
                    const size_t before = thread.held().size();
                    Thread::ModuleEnrolmentQuery query;
                    static_cast<fabrication::Where&>(query).setIdentity(made[index].moduleEnrolment);
                    query.select();
                    // An ASSERT inside the lambda leaves only the lambda. The remaining cases are
                    // then skipped, and the comparisons after the run fail as well because their
                    // lists are short.
                    ASSERT_TRUE(query.fetch()) << each.what;
                    // A bare record that carries nothing but the collector's rate; InvoiceVic
                    // alone is given it.
                    RawEnrolment enrolment;
                    if (each.enrolmentRate >= 0)
                        enrolment.tuitionFee.storage().set(each.enrolmentRate);
                    else
                        enrolment.tuitionFee.storage().setNull();
                    std::string shown;
                    if (each.state == 'Q') {
                        Thread::InvoiceQld fees(thread, query);
                        fees.check(each.creditTransfer);
                        shown = "contribution " + total(fees._studentContributionFee);
                    } else if (each.state == 'V') {
                        Thread::InvoiceVic fees(thread, query, enrolment.tuitionFee);
                        fees.check(each.creditTransfer);
                        shown = "other " + total(fees._otherFee) + " rate " + total(fees._tuitionFeeRate);
                    } else {
                        Thread::InvoiceWA fees(thread, query);
                        // The hours must be in place before check(), which is what works out the
                        // totals.
                        fees._hours = each.hours;
                        fees.check(each.creditTransfer);
                        shown = "resource " + total(fees._resourceFee) + " tuition " + total(fees._tuitionFee) +
                            (fees._employerInvoiced ? " employer" : "");
                    }
                    // Closed only after check() has run, because the checker was built on this
                    // query.
                    query.close();
                    totals.push_back(std::string(each.what) + ": " + shown);
                    for (size_t held = before; held < thread.held().size(); ++held) {
                        const AvetmissHeldError& error = thread.held()[held];
                        const bool ofEnrolment = error.type == CHOICE(AvetmissErrorType, enrolment);
                        // An error must hang on the right record: the enrolment when it has no fee
                        // events at all, otherwise the module enrolment. The message alone would
                        // not show a mix-up.
                        EXPECT_EQ(error.identity, ofEnrolment ? made[index].enrolment : made[index].moduleEnrolment)
                            << each.what;
                        errors.push_back(std::string(each.what) + ": " + (ofEnrolment ? "E " : "M ") +
                                         error.natFile.text() + "/" + error.natField.text() + ": " +
                                         error.message.text());
                    }
                }
            }),
        "");
    // The expected lists are built in the order of the cases with the same prefix, so one
    // comparison of each list finds wrong, missing and surplus entries and names the case.
    Lines expectedTotals, expectedErrors;
    for (const Case& each : cases) {
        expectedTotals.push_back(std::string(each.what) + ": " + each.totals);
        for (const std::string& error : each.errors)
            expectedErrors.push_back(std::string(each.what) + ": " + error);
    }
    EXPECT_EQ(totals, expectedTotals);
    EXPECT_EQ(errors, expectedErrors);
}

// Victoria's events of the export year alone under the per-year rule, and the due date from
// 1 January; Western Australia's fee from the hours under the installation's switch (whole
// dollars of 196 cents an hour, the export going on past the limit), and without it the
// expected-fee error (one for the enrolment, however many of its units).
TEST_P(AvetmissExportInvoiceServer, ThePerYearRuleAndTheHourlyFallback)
{
    // The only invoice is from 2018, so under the per-year rule nothing counts for 2019. The rate
    // stays not set, and the error expects a fee by 1 January 2019 rather than by the commencement
    // date.
    const Rows lastYear = rows(0, "'2018-03-01'", "'2018-03-01'");
    fee(lastYear, "invoice", "2018-03-01", Line{.rate = "700"});
    // The rate of 700 from 2018 must be passed over for the 900 of 2019.
    const Rows thisYear = rows(1, "'2018-03-01'", "'2018-03-01'");
    fee(thisYear, "invoice", "2018-03-01", Line{.rate = "700"});
    fee(thisYear, "invoice", "2019-03-01", Line{.rate = "900"});
    const Rows unit = rows(2, "'2019-02-01'", "'2019-02-01'");

    Lines shown;
    auto run = [&](bool fromHours) {
        // Set before the export starts, so that the whole run sees one value of the switch.
        privateHome.setMachineValue("Tuition Fee From Hours", fromHours ? 1u : 0u);
        ASSERT_EQ(runExport(detail(),
                            [&](TestExportThread& thread, com::Progress*) {
                                auto each = [&](const Rows& of, auto&& read) {
                                    Thread::ModuleEnrolmentQuery query;
                                    static_cast<fabrication::Where&>(query).setIdentity(of.moduleEnrolment);
                                    query.select();
                                    ASSERT_TRUE(query.fetch());
                                    RawEnrolment enrolment;
                                    // With no rate from the collector, a Victorian rate can come
                                    // from the fee events alone.
                                    enrolment.tuitionFee.storage().setNull();
                                    shown.push_back(read(query, enrolment));
                                    query.close();
                                };
                                // Victoria is checked in the first run only, the one made under
                                // the per-year rule.
                                if (!fromHours) {
                                    for (const Rows* of : {&lastYear, &thisYear})
                                        each(*of, [&](Thread::ModuleEnrolmentQuery& query, RawEnrolment& enrolment) {
                                            Thread::InvoiceVic fees(thread, query, enrolment.tuitionFee);
                                            fees.check(false);
                                            return "rate " + total(fees._tuitionFeeRate);
                                        });
                                }
                                // With the switch on, 20 hours are 3920 cents, rounded up to 40
                                // dollars, and 600 hours are 1176 dollars. 60000 hours give 117600
                                // dollars, which is over the limit: the error is held, yet the
                                // amount stays in the total. With the switch off, the same three
                                // checks share a single error.
                                for (int hours : {20, 600, 60000})
                                    each(unit, [&](Thread::ModuleEnrolmentQuery& query, RawEnrolment&) {
                                        Thread::InvoiceWA fees(thread, query);
                                        fees._hours = hours;
                                        fees.check(false);
                                        return "tuition " + total(fees._tuitionFee) + " resource " +
                                            total(fees._resourceFee);
                                    });
                                // Errors are added after the totals of their run, so the expected
                                // list reads as totals, errors, totals, errors.
                                for (const AvetmissHeldError& error : thread.held())
                                    shown.push_back(error.message.text());
                            }),
                  "");
    };
    Policy::global().load(nullptr);
    Policy::global().offerTuitionFeeRateEachYear(true);
    run(false);
    Policy::global().load(nullptr);
    run(true);
    EXPECT_EQ(shown,
              (Lines{"rate -", "rate 900", "tuition - resource -", "tuition - resource -", "tuition - resource -",
                     "Invoice / Statement of Fees expected by 1st of January 2019",
                     "Invoice / Statement of Fees expected by 1st of February 2019", "tuition 40 resource 0",
                     "tuition 1176 resource 0", "tuition 117600 resource 0",
                     "The Tuition Fee ($117,600.00) must be between $0.00 and $99999.00"}));
}

// A unit of more than 999 hours or a fee above 99,999 dollars is an error at its field, which
// stays empty; the run goes on and ends normally.
TEST_P(AvetmissExportInvoiceServer, TheRaptNumbersTakeOnlyWhatFitsTheirFields)
{
    struct Case {
        // The number of the RAPT field. By the errors expected here, 4 is the unit hours, 18 the
        // course fee and 19 the resource fee.
        int field;
        int32_t value, high;
        const char* shown;
        const char* error;
    };
    const Case cases[] = {
        {4, 999, 999, "999", nullptr},
        {4, 1000, 999, "", "RAPT Enrolment/Unit Hours: The Unit Hours (1000) must be between 0 and 999"},
        {18, 99999, 99999, "99999", nullptr},
        {18, 100000, 99999, "", "RAPT Enrolment/Course Fee: The Course Fee (100000) must be between 0 and 99999"},
        {19, -1, 99999, "", "RAPT Enrolment/Resource Fee: The Resource Fee (-1) must be between 0 and 99999"},
        {19, 0, 99999, "0", nullptr},
    };
    Lines shown, errors, expectedShown, expectedErrors;
    ASSERT_EQ(runExport(detail(),
                        [&](TestExportThread& thread, com::Progress*) {
                            for (const Case& each : cases) {
                                // 7 is a value that no case expects, so a call that left the
                                // number alone without marking it null would show up.
                                int32_t number = 7;
                                bool isNull = false;
                                setRaptNumber(thread, CHOICE(AvetmissErrorType, module), 41, each.field, each.value,
                                              each.high, number, isNull);
                                shown.push_back(isNull ? std::string() : std::to_string(number));
                            }
                            for (const AvetmissHeldError& error : thread.held())
                                errors.push_back(std::string(error.natFile.text()) + "/" + error.natField.text() +
                                                 ": " + error.message.text());
                        }),
              "");
    for (const Case& each : cases) {
        expectedShown.push_back(each.shown);
        if (each.error)
            expectedErrors.push_back(each.error);
    }
    EXPECT_EQ(shown, expectedShown);
    EXPECT_EQ(errors, expectedErrors);
}

// The RAPT student's study reason comes from its newest enrolment, the highest identity among
// enrolments of one date, whatever order the server returns rows in.
TEST_P(AvetmissExportInvoiceServer, TheStudyReasonOfTheNewestEnrolment)
{
    // The row with the highest identity, 1003, has the oldest date, and 1002 is inserted before
    // 1001 of the same date. Picking by identity alone would give 04 and taking the last row
    // inserted for the newest date would give 02; the right answer is 03.
    const struct {
        int identity, student;
        const char *date, *reason;
    } enrolments[] = {{1002, 11, "'2019-03-01'", "'03'"},
                      {1000, 11, "'2019-01-01'", "'01'"},
                      {1001, 11, "'2019-03-01'", "'02'"},
                      {1003, 11, "'2018-12-01'", "'04'"},
                      {1004, 105, "'2019-01-01'", "''"}};
    for (const auto& each : enrolments)
        insert(schema::table::Enrolment,
               {{"_identity", number(each.identity)},
                {"student", number(each.student)},
                {"course", number(each.identity)},
                {"uuid", "'E" + number(each.identity) + "'"},
                {"enrolmentDate", each.date},
                {"studyReason", each.reason}});
    Lines reasons;
    ASSERT_EQ(runExport(detail(),
                        [&](TestExportThread& thread, com::Progress*) {
                            // Student 12 has no enrolment and 105 has one with a blank reason;
                            // both must answer with an empty text instead of failing.
                            for (int student : {11, 12, 105})
                                reasons.push_back(raptStudentStudyReason(thread.command(), student).text());
                        }),
              "");
    EXPECT_EQ(reasons, (Lines{"03", "", ""}));
}

// The TEST_P bodies above run only for the parameters supplied to the suite, here one for each
// server.
ODBC_ON_BOTH_SERVERS(AvetmissExportInvoiceServer);

}  // namespace avetmissexportinvoicetest
