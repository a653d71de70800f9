// The condition kinds and the add operations that make them: one table of each kind's text and
// the buffer it binds, checked by both servers accepting the statement; the rows a query of each
// family selects; live buffers against copied constants; and the refusals that leave a Where
// unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CompanionTestSupport.h"
#include "OdbcServerFixture.h"
#include "WhereTestSupport.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ConditionValues.h"
#include "records/FixedPointValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SqlSelect.h"
#include "records/StringValue.h"
#include "records/SubQueryValue.h"
#include "records/SystemValues.h"
#include "records/TimeValue.h"
#include "records/WhereRules.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableString.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"
#include "values/comClock.h"
#include "values/comState.h"

namespace where_rule_test {

using namespace recordtest;
using namespace fabrication;

// The clock is made through odbc::Date, so it holds a whole day with no time of its own: day(2026,
// 3, 4) bound to a time rule reads back as "04/03/2026 00:00:00". The tests rely on this to state
// one clock both as a date and as a time.
com::Clock day(int year, int month, int dayOfMonth)
{
    odbc::Date date;
    date.setYear(year);
    date.setMonth(month);
    date.setDay(dayOfMonth);
    return date.clock();
}

// Deals, their visits and payments.
struct DealSchema : CompanionSchema {
    // The tables have member initialisers, so they exist before this body adds fields to them. The
    // names given here must match the columns that createDealTables creates, because the rules
    // write these names into statements the servers then execute.
    DealSchema()
    {
        title = schematest::addField<framework::ModelOfTableString>(deal, "title", &framework::frameworkType::string);
        // Ten is also the width of the varchar column. "Annabelle1" fills it exactly, and the
        // eleven characters of "Annabelle12" go one past it, which the row test uses to show that
        // longer text is not cut to a false match.
        title->setLength(10);
        kindField = classification(deal, "kind");
        status = schematest::addField<framework::ModelOfTableChoice>(deal, "status");
        // A second choice column beside status, as due is beside day and agent beside owner. With
        // two columns of one kind in the same table, a test can compare column with column and see
        // that no parameter is bound.
        priority = schematest::addField<framework::ModelOfTableChoice>(deal, "priority");
        day = schematest::addField<framework::ModelOfTableDate>(deal, "day");
        due = schematest::addField<framework::ModelOfTableDate>(deal, "due");
        moment = schematest::addField<framework::ModelOfTableTime>(deal, "moment");
        amount = schematest::addField<framework::ModelOfTableNumber>(deal, "amount");
        fee = schematest::addField<framework::ModelOfTableMoney>(deal, "fee");
        load = schematest::addField<framework::ModelOfTableEFTSL>(deal, "load");
        flag = schematest::addField<framework::ModelOfTableBoolean>(deal, "flag");
        // Both owner and agent refer to the same owner table, so "[Deal].[owner] <>
        // [Deal].[agent]" compares two references of equal kind.
        dealOwner = Schema::referTo(deal, "owner", owner);
        agent = Schema::referTo(deal, "agent", owner);
        visitDeal = Schema::referTo(visit, "deal", deal);
        visitDay = Schema::field(visit, "day", framework::frameworkType::date);
        paymentDeal = Schema::referTo(payment, "deal", deal);
        paymentDay = schematest::addField<framework::ModelOfTableDate>(payment, "day");
        paymentAmount = Schema::field(payment, "amount", framework::frameworkType::number);
        // A plain number here, unlike the choice of the same name in Deal. The paidBut3 sum
        // excludes one value of it, and that value goes into the statement as a literal.
        paymentStatus = Schema::field(payment, "status", framework::frameworkType::number);
    }
    T deal = schematest::makeTable("Deal", true);
    T visit = schematest::makeTable("Visit", false);
    T payment = schematest::makeTable("Payment", false);
    framework::ModelOfTableString* title;
    framework::ModelOfTableChoice *status, *priority;
    framework::ModelOfTableTime* moment;
    framework::ModelOfTableDate *day, *due, *paymentDay;
    framework::ModelOfTableNumber* amount;
    framework::ModelOfTableMoney* fee;
    framework::ModelOfTableEFTSL* load;
    framework::ModelOfTableBoolean* flag;
    F visitDay, paymentAmount, paymentStatus;
    framework::ModelOfTableClassification* kindField;
    R dealOwner, agent, visitDeal, paymentDeal;
};

struct Deal : Record {
    // A single record rather than a query, holding only the fields that the "other record" cases
    // need. Its values have no column in a query's statement, so a rule that compares with them
    // has to bind a parameter.
    explicit Deal(DealSchema& s)
        : Record(s.deal), title(*this, s.title), kind(*this, s.kindField), status(*this, s.status), day(*this, s.day),
          moment(*this, s.moment), owner(*this, s.dealOwner)
    {}
    StringValue title;
    ClassificationValue kind;
    ChoiceValue status;
    fabrication::DateValue day;
    fabrication::TimeValue moment;
    fabrication::ReferValue owner;
};

struct DealQuery : Query {
    // Members are constructed in the order they are declared, whatever the order in this list. The
    // values made from payments, and anyDeal made from anyPayment, take a sub-query that must
    // already exist, so each sub-query has to stay declared above its values.
    explicit DealQuery(DealSchema& s)
        : Query(s.deal), title(*this, s.title), kind(*this, s.kindField), status(*this, s.status),
          priority(*this, s.priority), day(*this, s.day), due(*this, s.due), moment(*this, s.moment),
          created(*this, s.deal), amount(*this, s.amount), fee(*this, s.fee), load(*this, s.load), flag(*this, s.flag),
          owner(*this, s.dealOwner), agent(*this, s.agent), injected(*this, s.owner),
          visits(*this, s.visitDeal, s.visitDay), paid(*this, s.paymentDeal, s.paymentAmount),
          paidBut3(*this, s.paymentDeal, s.paymentAmount, s.paymentStatus, 3), payments(*this, s.paymentDeal),
          payDay(payments, s.paymentDay), payAmount(payments, s.paymentAmount), lastPaid(payments, payDay),
          paidOf(payments, payAmount), count(payments, payAmount), nulls(payments, payDay),
          anyPayment(*this, s.payment), anyDeal(anyPayment, s.paymentDeal)
    {}
    StringValue title;
    ClassificationValue kind;
    ChoiceValue status, priority;
    fabrication::DateValue day, due;
    fabrication::TimeValue moment;
    CreatedValue created;
    NumberValue amount;
    MoneyValue fee;
    EFTSLValue load;
    BooleanValue flag;
    fabrication::ReferValue owner, agent;
    // The statement names this value's table "[Owner2]". The text tests write its conditions
    // without sending them to a server, so those cases check only the wording and the number of
    // parameters.
    InjectValue injected;
    DateMax visits;
    // The two sums read the same column through the same reference. Only paidBut3 carries the
    // extra "[Payment].[status] <> 3", so for payments of 60 with status 3 and 60 with status 0,
    // paid gives 120 and paidBut3 gives 60.
    MoneySum paid, paidBut3;
    // Built from the reference to the deal, so it brings its own link: "[Payment].[deal] =
    // [Deal].[_identity]" appears without any condition being added. The values below share this
    // one sub-query, and a condition put on it shows up in the text of each value written from it.
    SubQuery payments;
    fabrication::DateValue payDay;
    IntegerValue payAmount;
    DateMaxOf lastPaid;
    MoneySumOf paidOf;
    CountOf count;
    CountOfNull nulls;
    // Built from the table alone, so it has no link to the deal until a test adds one through
    // anyDeal. Its text uses the alias "[Payment1]", which keeps it apart from the payments
    // sub-query on the same table.
    SubQuery anyPayment;
    fabrication::ReferValue anyDeal;
};

// The two servers differ here only in the type of [moment]: datetime on MariaDB, timestamp on the
// other. All listed columns allow NULL, so a test may insert a row with just the fields it needs.
// [_identity] and [_ordinal] are not in these lists although the tests use them.
void createDealTables(odbc::Command& command, bool mariaDB)
{
    createCompanionTables(command, mariaDB);
    createTable(command, mariaDB, "Deal",
                mariaDB ? "[title] varchar(10) null, [kind] varchar(1) null, [status] integer null, [priority] integer "
                          "null, [day] date null, [due] date null, [moment] datetime null, [amount] integer null, "
                          "[fee] integer null, [load] integer null, [flag] integer null, [owner] integer null, "
                          "[agent] integer null"
                        : "[title] varchar(10) null, [kind] varchar(1) null, [status] integer null, [priority] integer "
                          "null, [day] date null, [due] date null, [moment] timestamp null, [amount] integer null, "
                          "[fee] integer null, [load] integer null, [flag] integer null, [owner] integer null, "
                          "[agent] integer null",
                true);
    createTable(command, mariaDB, "Visit", "[deal] integer null, [day] date null");
    // The payments of the row test leave [day] out, and it stays NULL. The count of nulls depends
    // on that.
    createTable(command, mariaDB, "Payment",
                "[deal] integer null, [day] date null, [amount] integer null, [status] integer null");
}

// The buffer a rule binds, as text: "int 5", "text B", "date 04/03/2026", "NULL"; "" for none.
std::string bound(WhereRule* rule)
{
    // Each formatter asks for NULL before it reads the value, so a buffer set to NULL is told
    // apart from one holding 0: a refer rule given 0 reads "NULL", while an identity rule given 0
    // reads "int 0".
    auto integer = [](const odbc::Integer& b) {
        return b.isNull() ? std::string("NULL") : "int " + std::to_string(b.value());
    };
    auto chars = [](const odbc::CharT& b) {
        return b.isNull() ? std::string("NULL") : "text " + std::string(b.text());
    };
    auto date = [](const odbc::Date& b) { return b.isNull() ? std::string("NULL") : "date " + text(b.toText()); };
    auto time = [](const odbc::Time& b) { return b.isNull() ? std::string("NULL") : "time " + text(b.toText()); };
    // The dynamic casts sort the rule by what it binds. Parameter rules are tried by buffer type
    // and give a pointer to their buffer; the kinds further down each offer their buffer under a
    // name of their own. A null rule fails every cast and ends at the empty text, as does a rule
    // of a kind not listed, so a new binding kind needs a branch here.
    if (auto* r = dynamic_cast<WhereParameterRule<odbc::Integer>*>(rule))
        return integer(*r->parameter());
    if (auto* r = dynamic_cast<WhereParameterRule<odbc::CharT>*>(rule))
        return chars(*r->parameter());
    if (auto* r = dynamic_cast<WhereParameterRule<odbc::Date>*>(rule))
        return date(*r->parameter());
    if (auto* r = dynamic_cast<WhereParameterRule<odbc::Time>*>(rule))
        return time(*r->parameter());
    if (auto* r = dynamic_cast<WhereLike*>(rule))
        return chars(r->pattern());
    if (auto* r = dynamic_cast<WhereIdentity*>(rule))
        return integer(r->identity());
    if (auto* r = dynamic_cast<WhereInjectConst*>(rule))
        return integer(r->buffer());
    if (auto* r = dynamic_cast<WhereDateMaxConst*>(rule))
        return date(r->buffer());
    if (auto* r = dynamic_cast<WhereDateMaxOfConst*>(rule))
        return date(r->buffer());
    return "";
}

// Both the text test and the row test need real tables, so they share this fixture. GoogleTest
// makes a new fixture object for each test, which gives each one its own schema and a fresh call
// of SetUp.
class WhereRuleServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the database used below is the fixture's.
        OdbcServerTest::SetUp();
        com::AutoreleaseScope scope;
        createDealTables(*database->queryCommand(), isMariaDB());
    }
    // The caller's parameter counter is passed by reference and comes back with the number of
    // placeholders written. With run false the text is still returned, which lets a test check
    // wording that a server would reject.
    std::string conditions(DealQuery& query, std::uint16_t& parameter, bool run)
    {
        return whereClause(database, query, parameter, run);
    }
    // The result holds one title for each selected row. The expected lists are in alphabetical
    // order, not the order of insertion: "Annabelle1" comes before "Bob" although Bob is inserted
    // first.
    std::vector<std::string> titles(DealQuery& query) { return selectedTexts(database, query, query.title); }

    // Records and queries are built on this schema by reference, so it has to outlive them. As a
    // fixture member it lasts for the whole test.
    DealSchema schema;
};

// Each case adds its conditions to a new query, writes the where clause and compares three things:
// the text, the number of placeholders, and the buffer of the last rule. Together they show
// whether a value was written as a column, as a literal or as a parameter.
TEST_P(WhereRuleServerTest, EveryKindWritesItsTextAndBindsItsBuffer)
{
    // The source of the "other record" cases. Its values all differ from those the other cases
    // pass in, such as 7 for the status and 42 for the owner, so the bound text shows that the
    // rule took this record's buffer.
    Deal other(schema);
    other.title.storage().set("Other");
    other.kind.set("C");
    other.status.storage().set(7);
    other.day.date().setClock(day(2026, 5, 6));
    other.moment.storage().setClock(day(2026, 5, 6));
    other.owner.identityBuffer().set(42);
    other.identityBuffer().set(9);
    // A query that is not part of the one under test, so its identity can only reach the statement
    // as a parameter.
    DealQuery elsewhere(schema);
    com::Retained<framework::ModelOfChoiceItem> item;
    item.adopt(new framework::ModelOfChoiceItem(nullptr));
    // A choice rule given an item binds the item's identity, so this 4 returns as "int 4". A null
    // item binds NULL instead, and the condition is still written.
    item->setIdentity(4);
    const com::Clock march = day(2026, 3, 4);
    // The sub-query text shared by the three "date max of" cases. They differ only in what follows
    // it: a placeholder, the query's own column, or a placeholder for another record's day.
    const char* payments = "(select max([Payment].[day]) from [Payment] where [Payment].[deal] = [Deal].[_identity])";
    // The pattern rules ignore case on every product: PostgreSQL's LIKE does not, its ILIKE does.
    const std::string like = isMariaDB() ? "like" : "ilike";
    using Add = std::function<void(DealQuery&)>;
    // The cases also pin the comparison numbers: 0 is "=", 1 ">", 2 ">=", 3 "<", 4 "<=", 5 "<>"
    // and 6 the pattern match. A number outside the range, such as 9, is written as
    // "<comparison>", which no server can parse.
    struct Case {
        const char* what;
        Add add;
        // The clause without its leading " where ", which the loop puts in front. The typed text
        // case shows the escaping: in "5%_[!" each of "%", "_", "[" and "!" gets a "!" before it,
        // and the wildcards go around the result, giving "%5!%!_![!!%".
        std::string text;
        // Left empty, the buffer is not compared at all. That suits rules that bind nothing, and
        // it also applies to cases such as "equals" that have a placeholder but state no expected
        // buffer.
        std::string bound;
        // Counts the placeholders of the whole clause, including those inside sub-queries, while
        // the bound text covers only the last rule of the outer query. Literals do not count: "=
        // 2" after a count adds nothing.
        int parameters;
        // False for text that cannot stand as a statement by itself: the unknown comparison and
        // the three inject conditions.
        bool run = true;
    } cases[] = {
        {"classification compare", [](DealQuery& q) { q.addClassificationCompare(q.kind, 1, "B"); },
         "[Deal].[kind] > ?", "text B", 1},
        {"created compare", [&](DealQuery& q) { q.addCreatedCompare(q.created, 2, march); }, "[Deal].[_created] >= ?",
         "date 04/03/2026", 1},
        {"created zero clock", [&](DealQuery& q) { q.addCreatedCompare(q.created, 2, com::Clock()); },
         "[Deal].[_created] >= ?", "NULL", 1},
        {"date compare", [&](DealQuery& q) { q.addDateCompare(q.day, 3, march); }, "[Deal].[day] < ?",
         "date 04/03/2026", 1},
        {"date compare, same query", [](DealQuery& q) { q.addDateCompareValue(q.day, 4, q.due); },
         "[Deal].[day] <= [Deal].[due]", "", 0},
        {"date compare, other record", [&](DealQuery& q) { q.addDateCompareValue(q.day, 4, other.day); },
         "[Deal].[day] <= ?", "date 06/05/2026", 1},
        {"date max", [&](DealQuery& q) { q.addDateMaxCompare(q.visits, 1, march); },
         "(select max([Visit].[day]) from [Visit] where [Visit].[deal] = [Deal].[_identity]) > ?", "date 04/03/2026",
         1},
        {"date max with its own condition",
         [&](DealQuery& q) {
             // This condition goes into the Where of the sub-query, not that of the deal query.
             // Its placeholder is written before the one of the comparison, so the clause has two
             // parameters, and the last rule of the outer query is still the date.
             q.visits.addIdentityEquals(3);
             q.addDateMaxCompare(q.visits, 1, march);
         },
         "(select max([Visit].[day]) from [Visit] where [Visit].[deal] = [Deal].[_identity] and [Visit].[_identity] = "
         "?) > ?",
         "date 04/03/2026", 2},
        {"date max not exists", [](DealQuery& q) { q.addDateMaxNotExists(q.visits); },
         "not exists (select * from [Visit] where [Visit].[deal] = [Deal].[_identity])", "", 0},
        {"date max of", [&](DealQuery& q) { q.addDateMaxOfCompare(q.lastPaid, 0, march); },
         std::string(payments) + " = ?", "date 04/03/2026", 1},
        {"date max of, same query", [](DealQuery& q) { q.addDateMaxOfCompareValue(q.lastPaid, 1, q.day); },
         std::string(payments) + " > [Deal].[day]", "", 0},
        {"date max of, other record", [&](DealQuery& q) { q.addDateMaxOfCompareValue(q.lastPaid, 1, other.day); },
         std::string(payments) + " > ?", "date 06/05/2026", 1},
        {"eftsl", [](DealQuery& q) { q.addEFTSLCompare(q.load, 2, 5); }, "[Deal].[load] >= ?", "int 5", 1},
        {"money", [](DealQuery& q) { q.addMoneyCompare(q.fee, 3, 500); }, "[Deal].[fee] < ?", "int 500", 1},
        {"money sum", [](DealQuery& q) { q.addMoneySumCompare(q.paid, 3, q.fee); },
         "(select sum([Payment].[amount]) from [Payment] where [Payment].[deal] = [Deal].[_identity]) < "
         "[Deal].[fee]",
         "", 0},
        {"money sum with exclusion", [](DealQuery& q) { q.addMoneySumCompare(q.paidBut3, 1, q.fee); },
         "(select sum([Payment].[amount]) from [Payment] where [Payment].[deal] = [Deal].[_identity] and "
         "[Payment].[status] <> 3) > [Deal].[fee]",
         "", 0},
        {"money sum exists", [](DealQuery& q) { q.addMoneySumExists(q.paid); },
         "exists (select * from [Payment] where [Payment].[deal] = [Deal].[_identity])", "", 0},
        {"money sum of", [](DealQuery& q) { q.addMoneySumOfCompare(q.paidOf, 4, q.fee); },
         "(select sum([Payment].[amount]) from [Payment] where [Payment].[deal] = [Deal].[_identity]) <= "
         "[Deal].[fee]",
         "", 0},
        {"number", [](DealQuery& q) { q.addNumberCompare(q.amount, 5, 7); }, "[Deal].[amount] <> ?", "int 7", 1},
        {"string", [](DealQuery& q) { q.addStringCompare(q.title, 6, "Ab%"); }, "[Deal].[title] " + like + " ?",
         "text Ab%", 1},
        {"comparison out of range", [](DealQuery& q) { q.addNumberCompare(q.amount, 9, 7); },
         "[Deal].[amount] <comparison> ?", "int 7", 1, false},
        {"time", [&](DealQuery& q) { q.addTimeCompare(q.moment, 5, march); }, "[Deal].[moment] <> ?",
         "time 04/03/2026 00:00:00", 1},
        {"time, same query", [](DealQuery& q) { q.addTimeCompareValue(q.moment, 0, q.moment); },
         "[Deal].[moment] = [Deal].[moment]", "", 0},
        {"time, other record", [&](DealQuery& q) { q.addTimeCompareValue(q.moment, 0, other.moment); },
         "[Deal].[moment] = ?", "time 06/05/2026 00:00:00", 1},
        {"time bound", [&](DealQuery& q) { q.addTimeNotEqualsBound(q.moment, other.moment); }, "[Deal].[moment] <> ?",
         "time 06/05/2026 00:00:00", 1},
        {"equals", [](DealQuery& q) { q.addEquals(q.amount); }, "[Deal].[amount] = ?", "", 1},
        {"not equals", [](DealQuery& q) { q.addNotEquals(q.amount); }, "[Deal].[amount] <> ?", "", 1},
        {"boolean", [](DealQuery& q) { q.addBooleanEquals(q.flag, true); }, "[Deal].[flag] = ?", "int 1", 1},
        {"boolean not", [](DealQuery& q) { q.addBooleanNotEquals(q.flag, false); }, "[Deal].[flag] <> ?", "int 0", 1},
        {"choice item", [&](DealQuery& q) { q.addChoiceEquals(q.status, item); }, "[Deal].[status] = ?", "int 4", 1},
        {"choice no item", [](DealQuery& q) { q.addChoiceNotEquals(q.status, nullptr); }, "[Deal].[status] <> ?",
         "NULL", 1},
        {"choice state", [](DealQuery& q) { q.addChoiceEqualsState(q.status, com::State(3)); }, "[Deal].[status] = ?",
         "int 3", 1},
        {"choice state 0", [](DealQuery& q) { q.addChoiceEqualsState(q.status, com::State(0)); }, "[Deal].[status] = ?",
         "NULL", 1},
        {"choice avetmiss state",
         [](DealQuery& q) { q.addChoiceNotEqualsAvetmissState(q.status, avetmiss::AvetmissState(2)); },
         "[Deal].[status] <> ?", "int 2", 1},
        {"choice system", [](DealQuery& q) { q.addChoiceEqualsSystem(q.status, avetmiss::AvetmissSystem(5)); },
         "[Deal].[status] = ?", "int 5", 1},
        {"choice release", [](DealQuery& q) { q.addChoiceNotEqualsRelease(q.status, avetmiss::AvetmissRelease(1)); },
         "[Deal].[status] <> ?", "int 1", 1},
        {"choice, same query", [](DealQuery& q) { q.addChoiceEqualsValue(q.status, q.priority); },
         "[Deal].[status] = [Deal].[priority]", "", 0},
        {"choice, other record", [&](DealQuery& q) { q.addChoiceNotEqualsValue(q.status, other.status); },
         "[Deal].[status] <> ?", "int 7", 1},
        {"classification", [](DealQuery& q) { q.addClassificationNotEquals(q.kind, "A"); }, "[Deal].[kind] <> ?",
         "text A", 1},
        {"classification, other record", [&](DealQuery& q) { q.addClassificationEqualsValue(q.kind, other.kind); },
         "[Deal].[kind] = ?", "text C", 1},
        {"classification, same query", [](DealQuery& q) { q.addClassificationEqualsValue(q.kind, q.kind); },
         "[Deal].[kind] = [Deal].[kind]", "", 0},
        {"date equals", [&](DealQuery& q) { q.addDateNotEquals(q.day, march); }, "[Deal].[day] <> ?", "date 04/03/2026",
         1},
        {"date equals zero clock", [](DealQuery& q) { q.addDateEquals(q.day, com::Clock()); }, "[Deal].[day] = ?",
         "NULL", 1},
        {"date equals if set",
         [&](DealQuery& q) {
             // With a zero clock this adds nothing, unlike addDateEquals, which binds NULL. The
             // second call adds the only condition, so the clause has one placeholder and not two
             // joined by "and".
             q.addDateEqualsIfSet(q.day, com::Clock());
             q.addDateEqualsIfSet(q.day, march);
         },
         "[Deal].[day] = ?", "date 04/03/2026", 1},
        {"date bound", [&](DealQuery& q) { q.addDateEqualsBound(q.day, other.day); }, "[Deal].[day] = ?",
         "date 06/05/2026", 1},
        {"equals value", [](DealQuery& q) { q.addEqualsValue(q.day, q.due); }, "[Deal].[day] = [Deal].[due]", "", 0},
        {"equals value, other record", [&](DealQuery& q) { q.addEqualsValue(q.day, other.day); }, "[Deal].[day] = ?",
         "date 06/05/2026", 1},
        {"string equals", [](DealQuery& q) { q.addStringNotEquals(q.title, "Ann"); }, "[Deal].[title] <> ?", "text Ann",
         1},
        {"string, same query", [](DealQuery& q) { q.addStringEqualsValue(q.title, q.title); },
         "[Deal].[title] = [Deal].[title]", "", 0},
        {"string, other record", [&](DealQuery& q) { q.addStringEqualsValue(q.title, other.title); },
         "[Deal].[title] = ?", "text Other", 1},
        {"refer", [](DealQuery& q) { q.addReferEquals(q.owner, 0); }, "[Deal].[owner] = ?", "NULL", 1},
        {"refer, same query", [](DealQuery& q) { q.addReferNotEqualsValue(q.owner, q.agent); },
         "[Deal].[owner] <> [Deal].[agent]", "", 0},
        {"refer, other record", [&](DealQuery& q) { q.addReferEqualsValue(q.owner, other.owner); },
         "[Deal].[owner] = ?", "int 42", 1},
        {"refer in another query",
         [&](DealQuery& q) {
             // The identity is read from the buffer of the other query and bound as 11. Contrast
             // the "refer not in query" case, where the query is given itself and binds its own
             // unset identity, which reads as NULL.
             elsewhere.identityBuffer().set(11);
             q.addReferInQuery(q.owner, elsewhere);
         },
         "[Deal].[owner] = ?", "int 11", 1},
        {"refer in its own query",
         [](DealQuery& q) {
             // Here the query passed in encloses the sub-query, so its identity is a column the
             // sub-query can reach. The rule writes "[Deal].[_identity]" and binds nothing.
             q.anyPayment.addReferInQuery(q.anyDeal, q);
             q.anyPayment.whereExists();
         },
         "exists (select * from [Payment] [Payment1] where [Payment1].[deal] = [Deal].[_identity])", "", 0},
        {"refer in a sub-query, value of its query",
         [](DealQuery& q) {
             // A value of the enclosing query is within reach too, so the agent is written as a
             // column. The same call with a value of a separate record would bind a parameter.
             q.anyPayment.addReferEqualsValue(q.anyDeal, q.agent);
             q.anyPayment.whereExists();
         },
         "exists (select * from [Payment] [Payment1] where [Payment1].[deal] = [Deal].[agent])", "", 0},
        {"refer not in query", [](DealQuery& q) { q.addReferNotInQuery(q.owner, q); }, "[Deal].[owner] <> ?", "NULL",
         1},
        {"inject", [](DealQuery& q) { q.addInjectEquals(q.injected, 0); }, "[Owner2].[_identity] = ?", "NULL", 1,
         false},
        {"inject record", [&](DealQuery& q) { q.addInjectNotEqualsRecord(q.injected, other); },
         "[Owner2].[_identity] <> ?", "", 1, false},
        {"inject refer", [&](DealQuery& q) { q.addInjectEqualsRefer(q.injected, other.owner); },
         "[Owner2].[_identity] = ?", "", 1, false},
        {"count",
         [](DealQuery& q) {
             // The count is made from payments, so a condition placed on payments narrows what is
             // counted. It supplies the only placeholder of the clause, since the 2 is written as
             // a literal.
             q.payments.addIdentityNotEquals(0);
             q.addCountEquals(q.count, 2);
         },
         "(select count([Payment].[amount]) from [Payment] where [Payment].[deal] = [Deal].[_identity] and "
         "[Payment].[_identity] <> ?) = 2",
         "", 1},
        {"count of nulls", [](DealQuery& q) { q.addCountNullNotEquals(q.nulls, 0); },
         "(select count(*)-count([Payment].[day]) from [Payment] where [Payment].[deal] = [Deal].[_identity]) <> 0", "",
         0},
        {"sub-query exists", [](DealQuery& q) { q.addSubQueryNotExists(q.payments); },
         "not exists (select * from [Payment] where [Payment].[deal] = [Deal].[_identity])", "", 0},
        {"sub-query value exists", [](DealQuery& q) { q.addSubQueryValueExists(q.count); },
         "exists (select * from [Payment] where [Payment].[deal] = [Deal].[_identity])", "", 0},
        {"identity", [](DealQuery& q) { q.addIdentityEquals(0); }, "[Deal].[_identity] = ?", "int 0", 1},
        {"like", [](DealQuery& q) { q.addNotLike(q.title, "A_"); }, "[Deal].[title] not " + like + " ?", "text A_", 1},
        {"like contains", [](DealQuery& q) { q.addLikeContains(q.title, "nn"); }, "[Deal].[title] " + like + " ?",
         "text %nn%", 1},
        {"like starts", [](DealQuery& q) { q.addNotLikeStartsWith(q.title, "An"); },
         "[Deal].[title] not " + like + " ?", "text An%", 1},
        {"like empty", [](DealQuery& q) { q.addLikeContains(q.title, ""); }, "[Deal].[title] " + like + " ?", "text %%",
         1},
        {"like contains typed text", [](DealQuery& q) { q.addLikeContainsText(q.title, "5%_[!"); },
         "[Deal].[title] " + like + " ? escape '!'", "text %5!%!_![!!%", 1},
        {"classification starts", [](DealQuery& q) { q.addClassificationLikeStartsWith(q.kind, ""); },
         "[Deal].[kind] " + like + " ?", "text %", 1},
        {"classification starts, full", [](DealQuery& q) { q.addClassificationNotLikeStartsWith(q.kind, "AB"); },
         "[Deal].[kind] not " + like + " ?", "text AB", 1},
    };
    for (const Case& each : cases) {
        // Conditions pile up in a query's Where, so each case needs a new query. With a shared
        // one, the second case would also carry the text and the parameters of the first.
        DealQuery query(schema);
        // Starts at zero for each case, because the writer counts on from the value it is given.
        std::uint16_t parameters = 0;
        std::string written;
        // A statement the server refuses is reported under the name of its case and the loop goes
        // on, so one bad kind does not hide the results of those after it. The comparisons are
        // skipped, as there is no text to compare.
        try {
            each.add(query);
            written = conditions(query, parameters, each.run);
        } catch (com::Exception& failure) {
            ADD_FAILURE() << each.what << ": " << failure.traceText().text();
            continue;
        }
        EXPECT_EQ(" where " + each.text, written) << each.what;
        EXPECT_EQ(each.parameters, parameters) << each.what;
        if (!each.bound.empty()) {
            // A case that makes several calls is judged by the last rule on the outer query alone.
            // Rules put on a sub-query are kept in the sub-query's own list and are not seen here.
            EXPECT_EQ(each.bound, bound(query.Where::Rules::last())) << each.what;
        }
    }
}

// Three deals with their payments and visits are arranged so that each condition picks out a
// different, predictable set. A rule with the right text but the wrong value bound would therefore
// return the wrong titles.
TEST_P(WhereRuleServerTest, EachFamilySelectsItsRows)
{
    // Ann has equal status and priority but different dates, Bob has equal dates but different
    // status and priority, and the third deal has NULL dates. Comparing the two date columns thus
    // finds only Bob: NULL = NULL is not true in SQL.
    const char* deals[] = {
        "'Ann', 'A', 1, 1, '2026-03-01', '2026-03-05', 100",
        "'Bob', 'B', 2, 1, '2026-04-01', '2026-04-01', 200",
        "'Annabelle1', 'B', 1, 2, NULL, NULL, 50",
    };
    for (const char* row : deals)
        run(com::String::formatted("insert into [Deal] ([_ordinal], [title], [kind], [status], [priority], [day], "
                                   "[due], [amount]) values (1, %s)",
                                   row)
                .text());
    // The fee repeats the amount, 100 for Ann, 200 for Bob and 50 for the third deal. The money
    // sum cases compare the payments with it.
    run("update [Deal] set [fee] = [amount]");
    // The insert statements do not set the identities, so the test reads them back by title. The
    // payments, the visits and the identity case all need them.
    auto identity = [&](const char* title) {
        com::AutoreleaseScope scope;
        odbc::Command* command = database->queryCommand();
        command->execute(com::String::formatted("select [_identity] from [Deal] where [title] = '%s'", title));
        EXPECT_TRUE(command->fetch());
        odbc::Integer found;
        command->getInteger(1, found);
        command->reset();
        return found.value();
    };
    std::int32_t ann = identity("Ann"), bob = identity("Bob");
    // Ann's payments add up to 120, above her fee of 100, so the plain sum selects her. Without
    // the payment of status 3 only 60 is left, and the same comparison selects nobody. Her two
    // amounts also make her the one row with a count of 2.
    for (const char* payment : {"%d, 60, 3", "%d, 60, 0"})
        run(com::String::formatted(
                (std::string("insert into [Payment] ([_ordinal], [deal], [amount], [status]) values (1, ") + payment +
                 ")")
                    .c_str(),
                ann)
                .text());
    // Bob's single payment has no day, so he has one NULL day where Ann has two and the third deal
    // none. His sum of 50 stays below his fee of 200.
    run(com::String::formatted("insert into [Payment] ([_ordinal], [deal], [amount], [status]) values (1, %d, 50, 0)",
                               bob)
            .text());
    // Ann's visit on 10 March is later than the 1 March limit of the date max case, and Bob's on 1
    // February is not. The third deal has no visit, so its maximum is NULL and the comparison
    // leaves it out.
    run(com::String::formatted("insert into [Visit] ([_ordinal], [deal], [day]) values (1, %d, '2026-03-10')", ann)
            .text());
    run(com::String::formatted("insert into [Visit] ([_ordinal], [deal], [day]) values (1, %d, '2026-02-01')", bob)
            .text());

    // Declared outside the loop because a live rule reads this record's buffer when the statement
    // runs, after the case's function has returned. A record local to that function would be gone
    // by then.
    Deal other(schema);
    using Add = std::function<void(DealQuery&)>;
    using Rows = std::vector<std::string>;
    struct Case {
        const char* what;
        Add add;
        // An empty list is a real expectation: no row may come back. The NULL cases depend on it,
        // since comparing with NULL by "=" or "<>" is never true, even though the third deal has
        // no day and none of the deals has an owner.
        Rows rows;
    } cases[] = {
        {"comparison", [](DealQuery& q) { q.addNumberCompare(q.amount, 1, 90); }, {"Ann", "Bob"}},
        {"equality", [](DealQuery& q) { q.addStringEquals(q.title, "Ann"); }, {"Ann"}},
        {"inequality", [](DealQuery& q) { q.addStringNotEquals(q.title, "Ann"); }, {"Annabelle1", "Bob"}},
        // Cut to the column's ten characters, this text would equal "Annabelle1".
        {"text longer than its column", [](DealQuery& q) { q.addStringEquals(q.title, "Annabelle12"); }, {}},
        {"classification longer than its code", [](DealQuery& q) { q.addClassificationEquals(q.kind, "AB"); }, {}},
        {"like starts", [](DealQuery& q) { q.addLikeStartsWith(q.title, "Ann"); }, {"Ann", "Annabelle1"}},
        {"like contains", [](DealQuery& q) { q.addLikeContains(q.title, "nab"); }, {"Annabelle1"}},
        // Typed in another case, a pattern still finds its rows.
        {"like starts, other case", [](DealQuery& q) { q.addLikeStartsWith(q.title, "aNN"); }, {"Ann", "Annabelle1"}},
        {"like contains, other case", [](DealQuery& q) { q.addLikeContains(q.title, "NAB"); }, {"Annabelle1"}},
        // Typed text matches as written: its "_" and "%" are no wildcards.
        {"typed text contained", [](DealQuery& q) { q.addLikeContainsText(q.title, "NAB"); }, {"Annabelle1"}},
        {"typed underscore", [](DealQuery& q) { q.addLikeContainsText(q.title, "n_b"); }, {}},
        {"typed percent", [](DealQuery& q) { q.addLikeContainsText(q.title, "A%1"); }, {}},
        {"pattern underscore", [](DealQuery& q) { q.addLikeContains(q.title, "n_b"); }, {"Annabelle1"}},
        {"not like, other case", [](DealQuery& q) { q.addNotLikeStartsWith(q.title, "ann"); }, {"Bob"}},
        {"compared as a pattern, other case", [](DealQuery& q) { q.addStringCompare(q.title, 6, "bO%"); }, {"Bob"}},
        {"classification starts, other case",
         [](DealQuery& q) { q.addClassificationLikeStartsWith(q.kind, "b"); },
         {"Annabelle1", "Bob"}},
        {"classification starts",
         [](DealQuery& q) { q.addClassificationLikeStartsWith(q.kind, "B"); },
         {"Annabelle1", "Bob"}},
        {"two columns", [](DealQuery& q) { q.addEqualsValue(q.day, q.due); }, {"Bob"}},
        {"two choice columns", [](DealQuery& q) { q.addChoiceEqualsValue(q.status, q.priority); }, {"Ann"}},
        {"count", [](DealQuery& q) { q.addCountEquals(q.count, 2); }, {"Ann"}},
        {"count of nulls", [](DealQuery& q) { q.addCountNullEquals(q.nulls, 1); }, {"Bob"}},
        {"date max", [](DealQuery& q) { q.addDateMaxCompare(q.visits, 1, day(2026, 3, 1)); }, {"Ann"}},
        {"money sum", [](DealQuery& q) { q.addMoneySumCompare(q.paid, 1, q.fee); }, {"Ann"}},
        {"money sum with exclusion", [](DealQuery& q) { q.addMoneySumCompare(q.paidBut3, 1, q.fee); }, {}},
        {"identity", [&](DealQuery& q) { q.addIdentityEquals(bob); }, {"Bob"}},
        {"NULL date", [](DealQuery& q) { q.addDateEquals(q.day, com::Clock()); }, {}},
        {"NULL reference", [](DealQuery& q) { q.addReferNotEquals(q.owner, 0); }, {}},
        // A plain rule reads the other record's choice when the statement runs ...
        {"live choice",
         [&](DealQuery& q) {
             // The status is 2 when the rule is added and 1 when the statement runs. Status 1
             // selects Ann and Annabelle1; had the rule copied the 2, the result would be Bob.
             other.status.storage().set(2);
             q.addChoiceEqualsValue(q.status, other.status);
             other.status.storage().set(1);
         },
         {"Ann", "Annabelle1"}},
        // ... a constant keeps the date it was given.
        {"copied date",
         [&](DealQuery& q) {
             // The reverse of the live choice: the rule keeps 1 March, Ann's day. If it followed
             // the later change to 1 April, it would select Bob.
             other.day.date().setClock(day(2026, 3, 1));
             q.addDateCompareValue(q.day, 0, other.day);
             other.day.date().setClock(day(2026, 4, 1));
         },
         {"Ann"}},
    };
    for (const Case& each : cases) {
        DealQuery query(schema);
        each.add(query);
        // The statement runs here, once the case's function has finished, so changes made to a
        // record after adding a rule have already taken effect.
        EXPECT_EQ(each.rows, titles(query)) << each.what;
    }
}

// A condition may only use values that belong to the query it is put on. Each case offers a value
// from elsewhere and expects an assertion that names the failed check, with no rule left behind in
// the query.
TEST_P(WhereRuleServerTest, ValuesOfAnotherQueryAreRefusedAndLeaveTheWhereUnchanged)
{
    // Both queries have the same type and schema, so their tables and columns are identical. Only
    // the query that owns the value can be the ground for refusal. The first query is shared by
    // all the cases, which works because each must leave it empty.
    DealQuery query(schema), another(schema);
    using Add = std::function<void()>;
    struct Case {
        const char* what;
        Add add;
        // The source text of the assertion that must fail. Looking for it in the trace tells the
        // expected refusal from any other assertion; the second value of a money sum, for example,
        // is checked as "with" and not as "value".
        const char* expression;
    } cases[] = {
        {"compare", [&] { query.addNumberCompare(another.amount, 0, 1); }, "whereValueIsValid(value)"},
        {"string", [&] { query.addStringEquals(another.title, "x"); }, "whereValueIsValid(value)"},
        {"like", [&] { query.addLikeContains(another.title, "x"); }, "whereValueIsValid(value)"},
        {"money sum with", [&] { query.addMoneySumCompare(query.paid, 0, another.fee); }, "whereValueIsValid(with)"},
        {"count", [&] { query.addCountEquals(another.count, 1); }, "whereValueIsValid(value.subQuery())"},
        {"sub-query", [&] { query.addSubQueryExists(another.payments); }, "whereValueIsValid(subQuery)"},
        {"sub-query of a plain record",
         [&] {
             // A sub-query built on a plain record has no query around it, so its container is in
             // no Where. Both objects are local to this function and are destroyed as the
             // exception leaves it.
             Deal plain(schema);
             SubQuery sub(plain, schema.paymentDeal);
             query.containsSubQuery(sub);
         },
         "subQuery.container().inWhere(where)"},
    };
    for (const Case& each : cases) {
        try {
            each.add();
            // Reached only when the add operation returns without throwing. The check after the
            // try block then runs as well and shows whether a rule was added.
            ADD_FAILURE() << each.what << " was accepted";
        } catch (e::Assertion& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find(each.expression)) << each.what;
        }
        // Checked after every case, so a rule added before the assertion fired would be reported
        // under the name of the case that left it.
        EXPECT_EQ(nullptr, query.Where::Rules::first()) << each.what;
    }
    // The identity condition asks nothing of values: it goes on any Where.
    query.visits.addIdentityEquals(3);
    // The rule is looked for in the sub-query's own list, because that is the Where the condition
    // was put on.
    EXPECT_NE(nullptr, query.visits.Where::Rules::first());
}

// GoogleTest runs TEST_P bodies only for a suite that has been given parameters, so the tests
// above depend on this line to run.
ODBC_ON_BOTH_SERVERS(WhereRuleServerTest);

}  // namespace where_rule_test
