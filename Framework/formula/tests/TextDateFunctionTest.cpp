// The text, choice, classification, date, query-position and loan-fee functions: their edge cases
// in memory (dates cross-checked with python3's datetime), and those with an SQL form written as
// "select <call>" on MariaDB and PostgreSQL, as SQL Server text, and run on Firebird's engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FunctionTestSupport.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "formula/FrameworkConstantContent.h"
#include "formula/FunctionLibrary.h"
#include "formula/ModelOfContent.h"
#include "odbc/odbcConnection.h"

namespace text_date_function_test {

using namespace framework;
using namespace formulatest;
namespace type = framework::frameworkType;

// Amounts are whole cents, so M(1003) is 10.03.
FrameworkValue* M(int cents) { return FrameworkConstantMoney::create(cents); }
FrameworkValue* B(bool value) { return FrameworkConstantBoolean::create(value); }
// A null pointer is used below to get a classification without a code.
FrameworkValue* code(const char* text) { return ClassificationValue::create(text); }

// The lines of a content: texts joined, "|" at each line end.
std::string lines(FrameworkValue* value)
{
    // Another kind of value, or no value, gives a readable text here, so a wrong result fails the
    // comparison instead of crashing the test.
    auto* content = dynamic_cast<FrameworkValueContent*>(value);
    if (!content)
        return "(not content)";
    // Null is tested before the content is walked, and kept apart from a content that is merely
    // empty, which would give "".
    if (content->isNull())
        return "null";
    // The walk starts at the root content, whose visit must pass on to its children; without that
    // no text or line end would be reached.
    struct Lines : ModelOfContentVisitor {
        std::string text;
        void visitContent(ModelOfContent* node) override { visitChildren(node); }
        void visitText(ModelOfContentText* node) override { text += node->text().text(); }
        void visitEol(ModelOfContentEol*) override { text += "|"; }
    } walk;
    content->content()->accept(&walk);
    return walk.text;
}

// Choice lists for the tests: units of time, and the two state lists with their numbers.
struct Lists : Models {
    Lists()
    {
        units = choice("DueType");
        // In C++17 the right side of the assignment is evaluated first, so size() does not yet
        // count the new entry: days gets 1, weeks 2, and so on to date with 5.
        for (const char* name : {"days", "weeks", "months", "years", "date"})
            unit[name] = item(units, name, int(unit.size()) + 1);
        state = choice("State");
        victoria = item(state, "vic", 2);
        // Title and abbreviation differ, so a test can tell which one a function reads. The bytes
        // \xc9 and \xe9 lie outside ASCII and show what changing case does to such letters.
        overseas = item(state, "overseas", 99);
        overseas->setAbbreviation("OS");
        overseas->setTitle("Overseas \xc9migr\xe9");
        // A second list with its own item lets the description in a state be looked up through
        // either list.
        avetmissState = choice("AvetmissState");
        queensland = item(avetmissState, "qld", 3);
    }
    // The lists are held for as long as this object lives; the item pointers below own nothing and
    // must not be used after it.
    com::Retained<ModelOfChoice> units, state, avetmissState;
    std::map<std::string, ModelOfChoiceItem*> unit;
    ModelOfChoiceItem* victoria = nullptr;
    ModelOfChoiceItem* overseas = nullptr;
    ModelOfChoiceItem* queensland = nullptr;
};

// The calls of the functions with an SQL form; the database's answer must be memory's.
std::vector<Call> sqlCalls(Lists& l)
{
    FrameworkValue* overseas = FrameworkConstantChoice::create(l.overseas);
    FrameworkValue* victoria = FrameworkConstantChoice::create(l.victoria);
    // A null choice still belongs to a list, here State, so the function can be found by type
    // although there is no item.
    FrameworkValue* none = FrameworkConstantChoice::createNull(l.state);
    // The expected date is read from the clock when the table is built, so the row for "today"
    // follows the day of the run.
    com::Clock today;
    today.setToday();
    // Each row is used twice, by the ODBC servers and by Firebird, so its answer must hold in
    // every dialect. The like rows stay in lower case; the effect of case is tested in memory
    // only. Dates cross 29 February 2020: the 28th plus 2 days is 1 March. A difference is the
    // first date minus the second, so swapping them turns 2 into -2. A null date gives null, but a
    // null text counts as empty.
    return {
        {"+", {S("Certificate "), S("III")}, "Certificate III"},
        {"+", {S(""), S("x")}, "x"},
        {"like", {S("diploma"), S("dip%")}, "true"},
        {"like", {S("diploma"), S("d_ploma")}, "true"},
        {"like", {S("diploma"), S("%x%")}, "false"},
        {"isEmpty", {S("")}, "true"},
        {"isEmpty", {S(" ")}, "false"},
        {"isEmpty", {FrameworkConstantString::createNull()}, "true"},
        {"empty", {S("a")}, "false"},
        {"isOverseas", {overseas}, "true"},
        {"isOverseas", {victoria}, "false"},
        {"isOverseas", {none}, "false"},
        {"code", {code("0411")}, "0411"},
        {"today", {}, dateText(today)},
        {"dateAddDays", {D("2020-02-28"), N(2)}, "2020-03-01"},
        {"dateAddDays", {D("2020-03-01"), N(-1)}, "2020-02-29"},
        {"dateDiffDays", {D("2020-03-01"), D("2020-02-28")}, "2"},
        {"dateDiffDays", {D("2020-02-28"), D("2020-03-01")}, "-2"},
        {"dateDiffDays", {FrameworkConstantDate::createNull(), D("2020-03-01")}, "null"},
        {"year", {D("1999-12-31")}, "1999"},
        {"year", {FrameworkConstantDate::createNull()}, "null"},
    };
}

TEST(TextFunctions, InMemory)
{
    com::AutoreleaseScope pool;
    Library library;
    // A count beyond the length gives the whole text, and zero or a negative count gives the empty
    // text. Changing case touches ASCII letters only: upper keeps the byte \xe9 and lower keeps
    // \xc9.
    struct Case {
        const char* name;
        std::vector<FrameworkValue*> values;
        const char* result;
    } const cases[] = {
        {"left", {S("Certificate"), N(4)}, "Cert"},
        {"left", {S("Certificate"), N(40)}, "Certificate"},
        {"left", {S("Certificate"), N(0)}, ""},
        {"left", {S("Certificate"), N(-1)}, ""},
        {"right", {S("Certificate"), N(4)}, "cate"},
        {"right", {S("Certificate"), N(11)}, "Certificate"},
        {"right", {S("Certificate"), N(40)}, "Certificate"},
        {"right", {S("Certificate"), N(0)}, ""},
        {"upper", {S("caf\xe9 ab")}, "CAF\xe9 AB"},
        {"lower", {S("CAF\xc9 AB")}, "caf\xc9 ab"},
        {"+", {S("a"), SuburbValue::create("b")}, "ab"},
        // Texts held by their value are read in place, the others through a copy; a null text
        // reads as the empty text either way.
        {"+", {SuburbValue::create("Carl"), SuburbValue::create("ton")}, "Carlton"},
        {"+", {FrameworkConstantString::createNull(), S("b")}, "b"},
        {"+", {S(""), FrameworkConstantString::createNull()}, ""},
        {"left", {SuburbValue::create("Carlton"), N(4)}, "Carl"},
        {"lower", {SuburbValue::create("CARLTON")}, "carlton"},
        {"==", {S("Carlton"), SuburbValue::create("Carlton")}, "true"},
        {"<", {SuburbValue::create("Abbotsford"), S("Carlton")}, "true"},
        {"==", {FrameworkConstantString::createNull(), S("")}, "true"},
        {"isEmpty", {S(" ")}, "false"},
        {"empty", {S("")}, "true"},
        // Case-sensitive like the other comparisons of texts in memory.
        {"like", {S("Diploma"), S("D%")}, "true"},
        {"like", {S("Diploma"), S("d%")}, "false"},
        {"like", {S("a%b"), S("a%")}, "true"},
        {"like", {S(""), S("%")}, "true"},
        {"like", {S("ab"), S("a_")}, "true"},
        {"like", {S("abc"), S("a_")}, "false"},
        {"like", {S("mississippi"), S("%iss%pi")}, "true"},
    };
    // The message prints the first value, so each row of this table needs at least one.
    for (const Case& c : cases)
        EXPECT_EQ(c.result, resultText(library.call(c.name, c.values))) << c.name << " " << resultText(c.values[0]);

    // The title is broken around the word "in" or "of", which gets a line to itself. When both
    // occur "in" wins, so "Diploma of Business" stays whole. A title ending in "in " leaves an
    // empty last line, and one with neither word is a single line.
    struct Break {
        const char* title;
        const char* lines;
    } const breaks[] = {
        {"Certificate III in Hospitality", "Certificate III|in|Hospitality"},
        {"Diploma of Nursing", "Diploma|of|Nursing"},
        {"Diploma of Business in Sydney", "Diploma of Business|in|Sydney"},
        {"Welding", "Welding"},
        {"Certificate in ", "Certificate|in|"},
    };
    for (const Break& b : breaks)
        EXPECT_EQ(b.lines, lines(library.call("breakInLines", {S(b.title)}))) << b.title;
    // A null title gives a null content, not a content with one empty line.
    EXPECT_EQ("null", lines(library.call("breakInLines", {FrameworkConstantString::createNull()})));
    // Lookup by type would never pair this function with a number. It is found with a text and
    // then evaluated directly with the wrong value, which reaches the function's own check. The
    // other assertion tests below work the same way.
    EXPECT_EQ("string!=0", assertionOf([&] {
                  FrameworkValue* number[] = {N(1)};
                  library.find("breakInLines", {S("x")})->evaluate(number, 1);
              }));
}

TEST(TextFunctions, ChoicesAndClassifications)
{
    com::AutoreleaseScope pool;
    Library library;
    Lists l;
    FrameworkValue* overseas = FrameworkConstantChoice::create(l.overseas);
    FrameworkValue* victoria = FrameworkConstantChoice::create(l.victoria);
    FrameworkValue* none = FrameworkConstantChoice::createNull(l.state);
    EXPECT_EQ("OS", resultText(library.call("abbreviation", {overseas})));
    // Case is changed on the title, not on the name or the abbreviation, and the two bytes outside
    // ASCII come through unchanged.
    EXPECT_EQ("overseas \xc9migr\xe9", resultText(library.call("lower", {overseas})));
    EXPECT_EQ("OVERSEAS \xc9MIGR\xe9", resultText(library.call("upper", {overseas})));
    EXPECT_EQ("true", resultText(library.call("isOverseas", {overseas})));
    EXPECT_EQ("false", resultText(library.call("isOverseas", {victoria})));
    // A null choice answers False here, not null, so a condition built on it still has a definite
    // value.
    EXPECT_EQ("false", resultText(library.call("isOverseas", {none})));
    // Without an item the texts are empty rather than a dereference of nothing.
    for (const char* name : {"abbreviation", "lower", "upper"})
        EXPECT_EQ("", resultText(library.call(name, {none}))) << name;

    FrameworkValue* country = code("1101");
    EXPECT_EQ("1101", resultText(library.call("code", {country})));
    EXPECT_EQ("Described 1101", resultText(library.call("title", {country})));
    EXPECT_EQ("described 1101", resultText(library.call("lower", {country})));
    EXPECT_EQ("DESCRIBED 1101", resultText(library.call("upper", {country})));

    // The description in a state, through either built-in state list; another list, or a state
    // without an item, gives the plain description.
    FrameworkValue* queensland = FrameworkConstantChoice::create(l.queensland);
    // No state lists are set in the framework yet, so even a real state adds nothing to the
    // description.
    EXPECT_EQ("Described 1101", resultText(library.call("title", {country, victoria})));
    library.framework()->setStateChoices(l.state, l.avetmissState);
    // Once the lists are set, the number of the item is passed on: 2 for vic in the first list, 3
    // for qld in the second.
    EXPECT_EQ("Described 1101 in 2", resultText(library.call("title", {country, victoria})));
    EXPECT_EQ("Described 1101 in 3", resultText(library.call("title", {country, queensland})));
    EXPECT_EQ("Described 1101", resultText(library.call("title", {country, none})));
    EXPECT_EQ("Described 1101",
              resultText(library.call("title", {country, FrameworkConstantChoice::create(l.female)})));
    // Locals are destroyed in reverse order, so l and its lists go before the library. The
    // framework is made to let go of them while both still exist.
    library.framework()->setStateChoices(nullptr, nullptr);
    EXPECT_EQ("classification!=0", assertionOf([&] {
                  FrameworkValue* wrong[] = {S("1101")};
                  library.find("code", {country})->evaluate(wrong, 1);
              }));
}

TEST(DateFunctions, InMemoryAsPythonReckons)
{
    com::AutoreleaseScope pool;
    Library library;
    Lists l;
    // The rows aim at month ends and leap days: 31 January plus a month is 28 February in 2019 but
    // 29 February in 2020, and 29 February 2020 plus a year is 1 March 2021, while plus four years
    // it exists again.
    struct Case {
        const char* date;
        int count;
        const char* unit;
    } const cases[] = {
        {"2019-01-31", 1, "months"}, {"2019-03-31", -1, "months"}, {"2020-01-31", 1, "months"},
        {"2020-02-29", 1, "years"},  {"2020-02-29", 4, "years"},   {"2019-12-31", 2, "weeks"},
        {"2019-12-31", 1, "days"},   {"2020-03-01", -1, "days"},   {"2019-05-15", 13, "months"},
    };
    // Months keep the day up to the month's last; years roll a missing day into the next month.
    std::string script = "import datetime, calendar\n"
                         "def add(d, n, unit):\n"
                         "    if unit == 'days': return d + datetime.timedelta(days=n)\n"
                         "    if unit == 'weeks': return d + datetime.timedelta(weeks=n)\n"
                         "    if unit == 'months':\n"
                         "        m = d.month - 1 + n\n"
                         "        y, m = d.year + m // 12, m % 12 + 1\n"
                         "        return datetime.date(y, m, min(d.day, calendar.monthrange(y, m)[1]))\n"
                         "    return datetime.date(d.year + n, d.month, 1) + datetime.timedelta(days=d.day - 1)\n";
    // Our answers are gathered one per line in the order of the cases, the form in which the
    // script prints its own, so the two outputs can be compared whole.
    std::string ours;
    for (const Case& c : cases) {
        // Each case adds one print, and Python is started once for all of them. For 2019-01-31
        // plus 1 month the script reckons m = 1, hence year 2019, month 2, and min(31, 28) = 28.
        script += "print(add(datetime.date.fromisoformat('" + std::string(c.date) + "'), " + std::to_string(c.count) +
            ", '" + c.unit + "'))\n";
        FrameworkValue* unit = FrameworkConstantChoice::create(l.unit[c.unit]);
        ours += resultText(library.call("dateAdd", {D(c.date), N(c.count), unit})) + "\n";
    }
    EXPECT_EQ(testing_support::runPython(script), ours);
    // The first four answers are also fixed here in full, so agreement with the script alone, or
    // two empty outputs, would not be enough.
    EXPECT_NE(std::string::npos, ours.find("2019-02-28\n2019-02-28\n2020-02-29\n2021-03-01\n"));

    FrameworkValue* months = FrameworkConstantChoice::create(l.unit["months"]);
    // The unit "date" is an item of the list but no length of time, so nothing can be added and
    // the answer is null.
    EXPECT_EQ(
        "null",
        resultText(library.call("dateAdd", {D("2020-01-01"), N(1), FrameworkConstantChoice::create(l.unit["date"])})));
    FrameworkValue* nullDate = FrameworkConstantDate::createNull();
    // Pointers are compared: a null date is handed back as the same object, without a new value
    // being made.
    EXPECT_EQ(nullDate, library.call("dateAdd", {nullDate, N(1), months}));
    EXPECT_EQ(nullDate, library.call("dateAddDays", {nullDate, N(5)}));
    // With a date but no count the answer is null as well, but it is another object than the null
    // date used above.
    FrameworkValue* noCount = library.call("dateAddDays", {D("2020-01-01"), FrameworkConstantNumber::createNull()});
    EXPECT_EQ("null", resultText(noCount));
    EXPECT_NE(nullDate, noCount);
    EXPECT_EQ(
        "null",
        resultText(library.call("dateAdd", {D("2020-01-01"), N(1), FrameworkConstantChoice::createNull(l.units)})));
    EXPECT_EQ("type!=0", assertionOf([&] {
                  FrameworkValue* wrong[] = {D("2020-01-01"), N(1), N(1)};
                  library.find("dateAdd", {D("2020-01-01"), N(1), months})->evaluate(wrong, 3);
              }));
}

TEST(QueryAndLoanFeeFunctions, InMemory)
{
    com::AutoreleaseScope pool;
    Library library;
    Models m;
    // Positions count from 1, and a position one past the last row means that the query is
    // finished.
    auto query = [&](int rows, int at) {
        auto* made = com::autorelease(new QueryValue(m.student->queryType(), rows, at));
        return static_cast<FrameworkValue*>(made);
    };
    // Without rows a query is both empty and finished. A single row is first and last at once, and
    // the middle is a row that is neither, so it takes at least three rows.
    struct Case {
        int rows, at;
        const char* answers;  // isEmpty isFinished isFirst isLast isMiddle, as 0 and 1
    } const cases[] = {
        {0, 1, "11000"}, {3, 1, "00100"}, {3, 2, "00001"}, {3, 3, "00010"}, {3, 4, "01000"}, {1, 1, "00110"},
    };
    for (const Case& c : cases) {
        std::string answers, opposites, words;
        // Every test exists under three names, and the other two are derived from the first:
        // isEmpty gives "Empty", then "empty" and "notEmpty".
        for (const char* test : {"isEmpty", "isFinished", "isFirst", "isLast", "isMiddle"}) {
            answers += resultText(library.call(test, {query(c.rows, c.at)})) == "true" ? "1" : "0";
            std::string name = std::string(test).substr(2);
            name[0] = char(tolower(name[0]));
            words += resultText(library.call(name.c_str(), {query(c.rows, c.at)})) == "true" ? "1" : "0";
            std::string opposite = "not" + std::string(test).substr(2);
            // The digits are swapped for the negated name, so all three strings must equal the
            // same expected one.
            opposites += resultText(library.call(opposite.c_str(), {query(c.rows, c.at)})) == "true" ? "0" : "1";
        }
        EXPECT_EQ(c.answers, answers) << c.rows << " rows at " << c.at;
        EXPECT_EQ(c.answers, words) << c.rows << " rows at " << c.at;
        EXPECT_EQ(c.answers, opposites) << c.rows << " rows at " << c.at;
    }

    // Codes are compared as text: "011" is not "11", although the numbers would be equal. Only
    // "11" is refused here, and a null code gives null instead of a decision.
    for (const char* text : {"12", "1", "011"})
        EXPECT_EQ("true", resultText(library.call("loanFeeApplicable", {code(text)}))) << text;
    EXPECT_EQ("false", resultText(library.call("loanFeeApplicable", {code("11")})));
    EXPECT_EQ("null", resultText(library.call("loanFeeApplicable", {code(nullptr)})));
    // The fee is a fifth of the amount with the fraction dropped towards zero: 1003 / 5 = 200.6
    // gives 200, and -1003 gives -200.
    EXPECT_EQ("200", resultText(library.call("loanFeeOf", {M(1003), B(true)})));
    EXPECT_EQ("-200", resultText(library.call("loanFeeOf", {M(-1003), B(true)})));
    FrameworkValue* amount = M(1003);
    // When the fee does not apply, the very same amount object comes back from both functions, as
    // the pointer comparison shows.
    EXPECT_EQ(amount, library.call("loanFeeOf", {amount, B(false)}));
    EXPECT_EQ(amount, library.call("loanFeeTotal", {amount, B(false)}));
    EXPECT_EQ("1203", resultText(library.call("loanFeeTotal", {M(1003), B(true)})));
    // The fee is 71582788 after dropping the fraction, and 357913941 + 71582788 = 429496729, so a
    // large amount is still reckoned exactly.
    EXPECT_EQ("429496729", resultText(library.call("loanFeeTotal", {M(357913941), B(true)})));
    EXPECT_EQ("null", resultText(library.call("loanFeeTotal", {M(1), FrameworkConstantBoolean::createNull()})));
    // Beyond the money range the total is refused, not wrapped.
    EXPECT_EQ("Loan fee total is outside the range of money\n - amount: 1789569707", failureOf([&] {
                  library.call("loanFeeTotal", {M(1789569707), B(true)});
              }));
    EXPECT_EQ("fee!=0", assertionOf([&] {
                  FrameworkValue* wrong[] = {M(1), N(1)};
                  library.find("loanFeeOf", {M(1), B(true)})->evaluate(wrong, 2);
              }));
}

// An empty class gives these tests a suite name of their own; connection and choice of server come
// from the base.
class TextDateSql : public OdbcServerTest {};

TEST_P(TextDateSql, CallsAnswerAsInMemory)
{
    com::AutoreleaseScope pool;
    Library library;
    Lists l;
    // The SQL must be written in the dialect of the server this run is connected to, so the kind
    // follows the fixture.
    odbc::DbmsKind const kind = isMariaDB() ? odbc::MySql : odbc::PostgreSql;
    odbc::Command* command = database->queryCommand();
    for (const Call& call : sqlCalls(l)) {
        ModelOfFunction* function = library.find(call.name, call.values);
        // ASSERT ends the test here, because the lines below dereference the function.
        ASSERT_NE(nullptr, function) << call.name;
        // The memory result is checked against the table first. If only the next comparison fails,
        // the difference lies in the SQL or the server.
        EXPECT_EQ(call.memory, resultText(function->evaluate(call.values.data(), int(call.values.size()))))
            << describe(call);
        SqlCall sql(function, call.values, kind);
        // The expected text is passed through sqlText before it is compared with what the select
        // returned, and the SQL is printed on failure.
        EXPECT_EQ(sqlText(call.memory), sql.select(command)) << describe(call) << ": select " << sql.text;
    }
}

// Google Test runs a TEST_P body only for the parameters a suite is instantiated with, so without
// this line no call would reach a server.
ODBC_ON_BOTH_SERVERS(TextDateSql);

TEST(TextDateSqlText, SqlServerAndFirebird)
{
    com::AutoreleaseScope pool;
    Library library;
    Lists l;
    // These texts are compared, not run. DATEDIFF counts from its first date to its second, so the
    // arguments are swapped to give first minus second. DATALENGTH is used because LEN ignores
    // trailing spaces and would take " " for empty, and COALESCE makes a null text count as empty.
    struct Case {
        const char* name;
        std::vector<FrameworkValue*> values;
        const char* sqlServer;
    } const cases[] = {
        {"today", {}, "CAST(GETDATE() AS date)"},
        {"dateAddDays", {D("2020-02-28"), N(2)}, "DATEADD(day, 2, DATE '2020-02-28')"},
        {"dateDiffDays", {D("2020-03-01"), D("2020-02-28")}, "DATEDIFF(day, DATE '2020-02-28', DATE '2020-03-01')"},
        {"year", {D("1999-12-31")}, "YEAR(DATE '1999-12-31')"},
        {"+", {S("a"), S("b")}, "('a' + 'b')"},
        {"isEmpty", {S("a")}, "DATALENGTH(COALESCE('a', '')) = 0"},
        {"code", {code("11")}, "'11'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sqlServer, SqlCall(library.find(c.name, c.values), c.values, odbc::SqlServer, true).text) << c.name;
    // Their texts in memory only: no SQL form.
    for (const char* name : {"abbreviation", "lower", "upper"}) {
        FrameworkValue* choice = FrameworkConstantChoice::create(l.victoria);
        EXPECT_FALSE(library.find(name, {choice})->sqlEnabled()) << name;
    }
    for (const char* name : {"title", "lower", "upper"})
        EXPECT_FALSE(library.find(name, {code("1")})->sqlEnabled()) << name;
    // The form of title with a state is a separate function with two parameters, so it needs its
    // own check.
    EXPECT_FALSE(library.find("title", {code("1"), FrameworkConstantChoice::create(l.victoria)})->sqlEnabled());

    // Firebird's engine runs the calls written with literal arguments.
    std::vector<std::string> texts;
    // All calls go to the engine in one run. Its answers come back as one string, each closed by
    // ";", so the expected text is built in the same order and form.
    std::string expected;
    for (const Call& call : sqlCalls(l)) {
        // The last argument asks for values written into the SQL text itself, so each statement is
        // complete and can be passed on as a plain string.
        texts.push_back(SqlCall(library.find(call.name, call.values), call.values, odbc::Firebird, true).text);
        expected += call.memory + ";";
    }
    EXPECT_EQ(expected, runOnFirebird(texts));
}

}  // namespace text_date_function_test
