// The fee arithmetic against its case table and against an independent calculator: every line of
// data/fee-cases.txt, and 2,000 generated cases, go through the fee functions and through
// data/fee_oracle.py (python3's decimal, dollars truncated and halves rounded away from zero), and
// the three answers must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Fees/ContributionFee.h"
#include "Fees/FeeArithmetic.h"
#include "OutsideTool.h"
#include "core/comException.h"

namespace {

using fees::Quantities;
using fees::Quantity;

// A path that can't be opened gives an empty string, not an error. The case table test then fails
// on its count of names, and a script read as empty fails on the number of lines that come back.
std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string dataPath(const char* name) { return std::string(VANTO_SOURCE_DIR) + "/source/Fees/tests/data/" + name; }

// "12.50" is 1250 cents, "7" is 7, "-" is null.
Quantity parse(const std::string& text)
{
    // Tested as the whole text, so that "-5.00" goes on as a negative amount and only a lone dash
    // is null.
    if (text == "-")
        return std::nullopt;
    std::size_t point = text.find('.');
    // Hours and row counts come this way, unscaled. Money must be written with its decimals: "100"
    // would be 100 cents, while "100.00" is 10,000.
    if (point == std::string::npos)
        return std::stoll(text);
    // The sign is read from the text, as the whole part can't carry it for small amounts: "-0.50"
    // has a whole part of 0, makes 50 cents, and only then turns to -50.
    bool negative = text[0] == '-';
    std::int64_t whole = std::stoll(text.substr(negative ? 1 : 0, point - (negative ? 1 : 0)));
    // Two digits are expected after the point: "12.05" is 1200 + 5, but "12.5" would also be read
    // as 1205.
    std::int64_t cents = whole * 100 + std::stoll(text.substr(point + 1, 2));
    return negative ? -cents : cents;
}

// Empty text gives no rows, which is how "hours=" stands for an event without modules. A null row
// keeps its place: "10,-" is two rows, the second null. An empty item between two commas is no
// null; std::stoll throws on it.
Quantities parseList(const std::string& text)
{
    Quantities list;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        list.push_back(parse(item));
    return list;
}

// The inverse of parse for money, with two decimals in each case, so that answers can be compared
// as text with the case table and the oracle.
std::string show(const Quantity& cents)
{
    if (!cents)
        return "-";
    // The sign is taken off before dividing: -50 / 100 is 0 in C++ and would lose it, and -50 %
    // 100 is -50 and would print a second one. With the magnitude, -50 becomes "-" and "0.50".
    std::int64_t magnitude = *cents < 0 ? -*cents : *cents;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", *cents < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100));
    return text;
}

// No rows give an empty text, not "-", so a step over no rows reads "fees=" while one null row
// reads "fees=-".
std::string show(const Quantities& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i ? "," : "") + show(list[i]);
    return text;
}

// Only spaces are cut; a tab or a carriage return stays and would make the comparison of the texts
// fail.
std::string trim(const std::string& text)
{
    std::size_t from = text.find_first_not_of(' ');
    std::size_t to = text.find_last_not_of(' ');
    // Text with nothing but spaces must be caught first, since substr throws when it starts from
    // npos.
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

// Every non-manual method: the row amounts plus the rounding give the total.
void expectAddsUp(const fees::Line& line, const Quantity& total, const std::string& operation)
{
    // A null rounding means that there is nothing to add up, and the line passes without a check
    // here; its text is still compared by the tests.
    if (!line.rounding)
        return;
    std::int64_t sum = *line.rounding;
    for (const Quantity& amount : line.amounts) {
        // The assertion leaves only this function. The caller goes on and still returns its
        // answer, with the test already marked as failed.
        ASSERT_TRUE(amount.has_value()) << operation;
        sum += *amount;
    }
    // The total is nullable, and a null never equals the sum: a line that has a rounding but a
    // null total fails here.
    EXPECT_EQ(sum, total) << operation;
}

// The fee functions' answer to one operation line, in the case file's form.
std::string evaluate(const std::string& operation)
{
    std::stringstream in(operation);
    std::string name;
    in >> name;
    std::map<std::string, std::string> args;
    // Each word is cut at its first "=". A key with nothing behind it, as in "hours=", is kept
    // with an empty value, which parseList turns into no rows.
    for (std::string word; in >> word;)
        args[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
    // A misspelt or absent key throws from args.at, where args[key] would hand on an empty value.
    auto at = [&](const char* key) { return parse(args.at(key)); };
    if (name == "ratePerHour") {
        fees::Line line = fees::ratePerHour(parseList(args.at("hours")), at("rate"), at("rounding"));
        // A null total is a valid answer for a rate method, for instance from a null rate, and has
        // no sum to be held against; it only goes into the text.
        if (line.total)
            expectAddsUp(line, line.total, operation);
        return "amounts=" + show(line.amounts) + " total=" + show(line.total);
    }
    if (name == "ratePerModule") {
        fees::Line line = fees::ratePerModule(std::stoul(args.at("rows")), at("rate"), at("rounding"));
        if (line.total)
            expectAddsUp(line, line.total, operation);
        return "amounts=" + show(line.amounts) + " total=" + show(line.total);
    }
    if (name == "totalPerHour" || name == "totalPerModule") {
        Quantities hours = name == "totalPerHour" ? parseList(args.at("hours")) : Quantities{};
        // Per hour, the rows are the hours listed, null ones included; per module, the operation
        // names only their number and the hours stay empty.
        std::size_t rows = name == "totalPerHour" ? hours.size() : std::stoul(args.at("rows"));
        fees::Line line = name == "totalPerHour"
            ? fees::totalPerHour(at("total"), fees::sumHours(hours), hours)
            : fees::totalPerModule(at("total"), static_cast<std::int64_t>(rows), rows);
        // The sum is held against the total that was given, not one the function worked out:
        // whatever the rate loses by rounding has to be found again in the line's rounding.
        expectAddsUp(line, at("total"), operation);
        return "amounts=" + show(line.amounts) + " rate=" + show(line.rate) + " rounding=" + show(line.rounding);
    }
    if (name == "manual") {
        fees::Line line = fees::manual(parseList(args.at("amounts")), at("rounding"));
        return "rate=" + show(line.rate) + " total=" + show(line.total);
    }
    // A round trip in two steps: keepTotal finds the rate and rounding that keep the total under a
    // rate method, then recompute runs that method with them. The amounts and total in the answer
    // are those of the second step, so they show what the kept pair really gives.
    if (name == "keepTotal") {
        Quantities hours = parseList(args.at("hours"));
        bool perHour = args.at("method") == "ratePerHour";
        fees::Method method = perHour ? fees::Method::RatePerHour : fees::Method::RatePerModule;
        fees::Kept kept =
            fees::keepTotal(method, at("total"), fees::sumHours(hours), static_cast<std::int64_t>(hours.size()));
        // Without a rate there is nothing to recompute, and the answer ends here in a shorter
        // form, which the oracle has to give as well.
        if (!kept.rate)
            return "rate=- rounding=-";
        // The method goes in as a number. The amounts are left empty and the last argument null,
        // since the line is to follow from the rate and rounding alone.
        fees::Line line =
            fees::recompute(static_cast<int>(method), hours, {}, fees::sumHours(hours),
                            static_cast<std::int64_t>(hours.size()), kept.rate, kept.rounding, std::nullopt);
        return "rate=" + show(kept.rate) + " rounding=" + show(kept.rounding) + " amounts=" + show(line.amounts) +
            " total=" + show(line.total);
    }
    if (name == "svtsRounding" || name == "svtsTotal") {
        fees::Split split = name == "svtsRounding" ? fees::splitRounding(at("rounding"), at("t"), at("r"))
                                                   : fees::splitTotal(at("total"), at("rate"), at("t"), at("r"));
        return "tuition=" + show(split.tuition) + " rpl=" + show(split.rpl);
    }
    if (name == "otherFees") {
        std::vector<std::string> types;
        std::stringstream list(args.at("types"));
        for (std::string type; std::getline(list, type, ',');)
            types.push_back(type);
        // Rows of type "c" are counted within the number of all rows and also passed on their own,
        // so both counts must come from the same list.
        std::int64_t creditTransfer = std::count(types.begin(), types.end(), "c");
        fees::OtherFees spread = fees::spreadOtherFees(parseList(args.at("amounts")),
                                                       static_cast<std::int64_t>(types.size()), creditTransfer);
        // The function gives one unit for all rows; the rows are laid out here. With a unit of
        // 10.00, the types "n,c,r" give "10.00,-,10.00": a "c" row is null, not zero.
        Quantities rows;
        for (const std::string& type : types)
            rows.push_back(type == "c" ? std::nullopt : Quantity(spread.unit));
        return "total=" + show(spread.total) + " unit=" + show(spread.unit) + " rounding=" + show(spread.rounding) +
            " rows=" + show(rows);
    }
    if (name == "grandTotal")
        return "total=" +
            show(fees::grandTotal(at("tuition"), at("resource"), at("other"), at("ct"), at("ctModules"), at("rpl"),
                                  at("rplModules")));
    // The failure is recorded, and the empty answer lets the remaining operations still be
    // evaluated.
    ADD_FAILURE() << "unknown operation " << operation;
    return {};
}

// Runs the script once over a whole batch, as starting python for each operation would be slow.
// Answers are matched to operations by position alone, so the script must print exactly one line
// for each; callers assert the number of lines before they index.
std::vector<std::string> oracle(const std::string& input)
{
    // Starts at -1 so that a run which never reports its status doesn't pass for a success.
    int status = -1;
    std::istringstream output(
        testing_support::runPythonWithInput(readFile(dataPath("fee_oracle.py")), input, nullptr, &status));
    EXPECT_EQ(status, 0);
    std::vector<std::string> lines;
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    return lines;
}

// A line of the table is "name | operation | expected". Functions and oracle are each compared
// with the expected text, so a failure tells which of the two strays.
TEST(FeeArithmetic, TheCaseTableAgreesWithTheFunctionsAndTheOracle)
{
    std::istringstream file(readFile(dataPath("fee-cases.txt")));
    std::vector<std::string> names, ours, expected;
    std::string input;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // The first and the last bar are taken, and the operation is all that lies between them.
        std::size_t first = line.find('|'), second = line.rfind('|');
        // With a single bar both positions are the same, and with none both are npos, so either
        // kind of malformed line stops the test before it is cut up.
        ASSERT_NE(first, second) << line;
        std::string operation = trim(line.substr(first + 1, second - first - 1));
        names.push_back(trim(line.substr(0, first)));
        expected.push_back(trim(line.substr(second + 1)));
        ours.push_back(evaluate(operation));
        input += operation + "\n";
    }
    // Keeps the test from passing on an empty or unread file, where the loops below would compare
    // nothing.
    ASSERT_GT(names.size(), 40u);
    std::vector<std::string> python = oracle(input);
    ASSERT_EQ(python.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ours[i], expected[i]) << names[i];
        EXPECT_EQ(python[i], expected[i]) << names[i] << " (oracle)";
    }
}

// Random inputs around the edges: nulls, zeros, negatives, hours up to 9,999 a row and amounts up
// to the money column's limit, so that products and sums cross 2^31 cents.
TEST(FeeArithmetic, GeneratedCasesAgreeWithTheOracle)
{
    // The seed is fixed so that a failing case can be met again. An extra draw anywhere below
    // shifts the cases after it.
    std::mt19937 random(20261219);
    // Gives 0 to n - 1, both included, so n must be at least 1.
    auto below = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n - 1)(random); };
    // One amount in ten is null, one zero or negative down to -999.99, one exactly zero and one
    // within 999 cents of the 32-bit limit, 21,474,836.47. The others are below 3,000.00 or below
    // 1,000,000.00, with even chances.
    auto money = [&]() -> std::string {
        switch (below(10)) {
        case 0: return "-";
        case 1: return show(-below(100000));
        case 2: return show(0);
        case 3: return show(2147483647 - below(1000));
        default: return show(below(below(2) ? 300000 : 100000000));
        }
    };
    // One row in twelve has null hours. Of the rest, two in three are below 100, the usual size,
    // and one in three goes up to 9,999 to make large products.
    auto hours = [&]() {
        return below(12) == 0 ? std::string("-") : std::to_string(below(3) ? below(100) : below(10000));
    };
    // Between none and `most` items, so empty lists are among the cases. The length is drawn once,
    // before the loop; `item` is called anew for each entry.
    auto list = [&](auto item, std::int64_t most) {
        std::string text;
        for (std::int64_t i = 0, n = below(most + 1); i < n; ++i)
            text += (i ? "," : "") + item();
        return text;
    };
    auto count = [&]() { return below(10) == 0 ? std::string("-") : std::to_string(below(4)); };
    const char* names[] = {"ratePerHour", "ratePerModule", "totalPerHour", "totalPerModule", "manual",
                           "keepTotal",   "svtsRounding",  "svtsTotal",    "otherFees",      "grandTotal"};
    std::vector<std::string> operations;
    // The names take turns, which gives each operation 200 cases.
    for (int i = 0; i < 2000; ++i) {
        std::string name = names[i % 10];
        std::string op = name;
        // The operands must be those evaluate reads for the same name. The hours of keepTotal are
        // drawn without nulls, unlike those of the other operations, and the types of otherFees
        // are "n" half of the time, "r" and "c" a quarter each.
        if (name == "ratePerHour")
            op += " rate=" + money() + " rounding=" + money() + " hours=" + list(hours, 6);
        else if (name == "ratePerModule")
            op += " rate=" + money() + " rounding=" + money() + " rows=" + std::to_string(below(8));
        else if (name == "totalPerHour")
            op += " total=" + money() + " hours=" + list(hours, 6);
        else if (name == "totalPerModule")
            op += " total=" + money() + " rows=" + std::to_string(below(8));
        else if (name == "manual")
            op += " amounts=" + list(money, 5) + " rounding=" + money();
        else if (name == "keepTotal")
            op += std::string(" method=") + (below(2) ? "ratePerHour" : "ratePerModule") + " total=" + money() +
                " hours=" + list([&] { return std::to_string(below(10000)); }, 5);
        else if (name == "svtsRounding")
            op += " rounding=" + money() + " t=" + hours() + " r=" + hours();
        else if (name == "svtsTotal")
            op += " total=" + money() + " rate=" + money() + " t=" + hours() + " r=" + hours();
        else if (name == "otherFees")
            op += " amounts=" + list(money, 4) + " types=" + list([&] { return std::string(1, "nnrc"[below(4)]); }, 6);
        else
            op += " tuition=" + money() + " resource=" + money() + " other=" + money() + " ct=" + money() +
                " ctModules=" + count() + " rpl=" + money() + " rplModules=" + count();
        operations.push_back(op);
    }
    std::string input;
    for (const std::string& op : operations)
        input += op + "\n";
    std::vector<std::string> python = oracle(input);
    // Must stop the test when it fails: the loop indexes both lists by the same number.
    ASSERT_EQ(python.size(), operations.size());
    for (std::size_t i = 0; i < operations.size(); ++i)
        EXPECT_EQ(evaluate(operations[i]), python[i]) << operations[i];
}

// recompute takes the method as an int, so a value no method has can reach it. The numbers 5 and
// -1 lie just beyond either end of the range 0 to 4.
TEST(FeeArithmetic, AMethodOutsideTheFiveShouldNotGetHere)
{
    EXPECT_THROW(fees::recompute(5, {}, {}, 0, 0, 0, 0, 0), e::ShouldNotGetHere);
    EXPECT_THROW(fees::recompute(-1, {}, {}, 0, 0, 0, 0, 0), e::ShouldNotGetHere);
}

// ---- The student contribution fee ------------------------------------------------------------

std::string shown(const fees::Contribution& step)
{
    // Only what the step sets is written. "total=-" therefore means a total set to null, while no
    // "total" at all means that the step leaves it alone; the two must stay distinct in the text.
    std::string text = step.setsFees ? "fees=" + show(step.fees) : "";
    // The space depends on what was written before, as a manual step sets no fees and starts with
    // its rate. "fees=" for no rows counts as written.
    if (step.setsRate)
        text += (text.empty() ? "" : " ") + ("rate=" + show(step.rate));
    if (step.setsTotal)
        text += (text.empty() ? "" : " ") + ("total=" + show(step.total));
    return text;
}

// An unknown name throws from at, so a typing error in a case can't run as some other method.
fees::Method methodNamed(const std::string& name)
{
    const std::map<std::string, fees::Method> methods = {{"manual", fees::Method::Manual},
                                                         {"ratePerHour", fees::Method::RatePerHour},
                                                         {"ratePerModule", fees::Method::RatePerModule},
                                                         {"totalPerHour", fees::Method::TotalPerHour},
                                                         {"totalPerModule", fees::Method::TotalPerModule}};
    return methods.at(name);
}

// One step by its method: a rate method from the rate, a total method from the total.
fees::Contribution contributionStep(const std::string& method, const std::string& hours, const std::string& rate,
                                    const std::string& total)
{
    const fees::Method given = methodNamed(method);
    // Only the operand the method works from is parsed; the other is ignored, whatever it holds. A
    // manual method would go to contributionByTotal.
    if (given == fees::Method::RatePerHour || given == fees::Method::RatePerModule)
        return fees::contributionByRate(given, parseList(hours), parse(rate));
    return fees::contributionByTotal(given, parseList(hours), parse(total));
}

TEST(ContributionFee, EachMethodSpreadsItsRateOrTotal)
{
    // 100.00 over 7 and 8 hours: 10,000 / 15 is cut to 666 cents, the rows get 4,662 and 5,328,
    // and the 10 cents left make the second 5,338. A row of 0 hours behind them stays at 0.00.
    // Over three modules, 3,333 each leaves one cent for the last. With no hours at all, a total
    // of 0.00 can be spread and 10.00 can't.
    struct Case {
        const char* method;
        const char* hours;
        const char* rate;
        const char* total;
        const char* expected;
    } const cases[] = {
        {"ratePerModule", "10,15,5", "50.00", "-", "fees=50.00,50.00,50.00 total=150.00"},
        {"ratePerModule", "10,15", "0.00", "-", "fees=0.00,0.00 total=0.00"},
        {"ratePerHour", "10,15", "2.00", "-", "fees=20.00,30.00 total=50.00"},
        {"ratePerHour", "10,-", "2.00", "-", "fees=20.00,0.00 total=20.00"},
        {"ratePerHour", "10,15", "-1.00", "-", "fees=-,- total=-"},
        // The remainder on the last row with hours: the fees add up to the total.
        {"totalPerHour", "7,8", "-", "100.00", "fees=46.62,53.38 rate=6.66"},
        {"totalPerHour", "7,8,0", "-", "100.00", "fees=46.62,53.38,0.00 rate=6.66"},
        {"totalPerHour", "0,0", "-", "0.00", "fees=0.00,0.00 rate=0.00"},
        {"totalPerHour", "0,0", "-", "10.00", "fees=-,- rate=0.00"},
        {"totalPerHour", "7,8", "-", "-", "fees=-,- rate=-"},
        {"totalPerModule", "1,1,1", "-", "100.00", "fees=33.33,33.33,33.34 rate=33.33"},
        {"totalPerModule", "", "-", "100.00", "fees= rate=0.00"},
        {"totalPerModule", "4,4", "-", "-5.00", "fees=-,- rate=-"},
        // 9,999 hours at 2,500.00 an hour is beyond 32-bit cents: no fee is cut short.
        {"ratePerHour", "9999", "2500.00", "-", "fees=- total=-"},
    };
    // The last case is 9,999 x 250,000 = 2,499,750,000 cents, above the limit of 2,147,483,647,
    // and gives null for both the fee and the total.
    for (const Case& each : cases)
        EXPECT_EQ(shown(contributionStep(each.method, each.hours, each.rate, each.total)), each.expected)
            << each.method << " " << each.hours;
    // Manual fees are only added up, and one null fee makes the whole total null instead of
    // counting as zero.
    EXPECT_EQ(shown(fees::contributionManual(parseList("10.00,5.50"))), "rate=0.00 total=15.50");
    EXPECT_EQ(shown(fees::contributionManual(parseList("10.00,-"))), "rate=0.00 total=-");
    // A method of the other kind computes no fees: by rate it sets just a null total, by total it
    // sets nothing, which is the empty text.
    EXPECT_EQ(shown(fees::contributionByRate(fees::Method::TotalPerHour, parseList("1"), 100)), "total=-");
    EXPECT_EQ(shown(fees::contributionByTotal(fees::Method::Manual, parseList("1"), 100)), "");
    // Turning to a rate method keeps the total where it divides: 100.00 over 25 hours is 4.00.
    EXPECT_EQ(show(fees::contributionRateFromTotal(fees::Method::RatePerHour, parseList("10,15"), 1, 10000)), "4.00");
    EXPECT_EQ(show(fees::contributionRateFromTotal(fees::Method::RatePerModule, parseList("10,15"), 1, 10000)),
              "50.00");
    // No hours leave nothing to divide the total by, so there is no rate, not a rate of zero.
    EXPECT_EQ(show(fees::contributionRateFromTotal(fees::Method::RatePerHour, parseList("0"), 1, 10000)), "-");
    // 100.00 over 5 hours would divide, but a null third argument is enough to give no rate.
    EXPECT_EQ(show(fees::contributionRateFromTotal(fees::Method::RatePerHour, parseList("5"), std::nullopt, 10000)),
              "-");
}

// The method of a stored event from its fees and its rows' hours.
TEST(ContributionFee, AStoredEventsMethodFromItsFees)
{
    // Equal fees mean a rate per module; otherwise one hourly rate has to give back each fee
    // exactly. 46.62 over 7 hours is 6.66, but 8 hours at 6.66 are 53.28, not 53.38, so that event
    // is manual. A row of 0 hours fits an hourly rate only with a fee of 0.00. A null or negative
    // fee leaves the total null, while no rows at all total 0.00.
    struct Case {
        const char* fees;
        const char* hours;
        const char* expected;
    } const cases[] = {
        {"30.00,30.00,30.00", "10,15,5", "ratePerModule rate=30.00 total=90.00"},
        {"20.00,30.00", "10,15", "ratePerHour rate=2.00 total=50.00"},
        {"0.00,20.00,30.00", "0,10,15", "ratePerHour rate=2.00 total=50.00"},
        {"20.00,25.00", "10,15", "manual rate=0.00 total=45.00"},
        {"20.00,-", "10,15", "manual rate=0.00 total=-"},
        {"20.00,-1.00", "10,15", "manual rate=0.00 total=-"},
        {"", "", "manual rate=0.00 total=0.00"},
        // A total per hour's remainder is kept: the event comes back manual with its total.
        {"46.62,53.38", "7,8", "manual rate=0.00 total=100.00"},
        // A rate that gives back the first fee only in part is no rate of the event.
        {"10.01,20.00", "2,4", "manual rate=0.00 total=30.01"},
        {"5.00,20.00", "0,4", "manual rate=0.00 total=25.00"},
    };
    // Indexed by the method's number, so the order must be that of the values of fees::Method.
    const char* names[] = {"manual", "ratePerHour", "ratePerModule", "totalPerHour", "totalPerModule"};
    for (const Case& each : cases) {
        const fees::ContributionLoaded loaded = fees::contributionOnLoad(parseList(each.fees), parseList(each.hours));
        EXPECT_EQ(std::string(names[static_cast<int>(loaded.method)]) + " rate=" + show(loaded.rate) +
                      " total=" + show(loaded.total),
                  each.expected)
            << each.fees;
    }
}

// Generated rates and totals over generated rows: the calculator agrees with every step, and a
// total spread over rows with hours comes back whole in the fees.
TEST(ContributionFee, GeneratedCasesAddUpAndAgreeWithTheOracle)
{
    std::mt19937 random(20261220);
    auto below = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n - 1)(random); };
    // As the money of the test above, but with eighths: null, negative down to -99.99, zero and
    // close to the 32-bit limit each come once in eight.
    auto amount = [&]() -> std::string {
        switch (below(8)) {
        case 0: return "-";
        case 1: return show(-below(10000));
        case 2: return show(0);
        case 3: return show(2147483647 - below(1000));
        default: return show(below(below(2) ? 300000 : 100000000));
        }
    };
    const char* methods[] = {"ratePerHour", "ratePerModule", "totalPerHour", "totalPerModule"};
    std::vector<std::string> operations;
    // The four methods take turns, 250 cases each, over none to six rows.
    for (int i = 0; i < 1000; ++i) {
        std::string hours;
        for (std::int64_t row = 0, rows = below(7); row < rows; ++row)
            hours += (row ? "," : "") +
                (below(15) == 0 ? std::string("-") : std::to_string(below(3) ? below(40) : below(10000)));
        const std::string method = methods[i % 4];
        // Both a rate and a total are given to each method, so the oracle too has to pick the one
        // that counts.
        operations.push_back("contribution method=" + method + " hours=" + hours + " rate=" + amount() +
                             " total=" + amount());
    }
    std::string input;
    for (const std::string& op : operations)
        input += op + "\n";
    std::vector<std::string> python = oracle(input);
    ASSERT_EQ(python.size(), operations.size());
    int spread = 0;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        std::map<std::string, std::string> args;
        std::stringstream words(operations[i]);
        std::string word;
        words >> word;
        while (words >> word)
            args[word.substr(0, word.find('='))] = word.substr(word.find('=') + 1);
        const fees::Contribution step = contributionStep(args["method"], args["hours"], args["rate"], args["total"]);
        EXPECT_EQ(shown(step), python[i]) << operations[i];
        const Quantity total = parse(args["total"]);
        // A rate is set by the total methods only, which selects them here. Steps with a null rate
        // or a null fee spread nothing. No rows must be excluded by name: all_of is true for an
        // empty list and the rate is then 0.00, so a sum of 0 would be held against the full
        // total.
        if (step.setsRate && step.rate && !step.fees.empty() &&
            std::all_of(step.fees.begin(), step.fees.end(), [](const Quantity& fee) { return fee.has_value(); })) {
            std::int64_t sum = 0;
            for (const Quantity& fee : step.fees)
                sum += *fee;
            // The total can be dereferenced here, since a null total gives a null rate and was
            // left out above.
            EXPECT_EQ(sum, *total) << operations[i];
            ++spread;
        }
    }
    // Half of the 1,000 cases are total methods, and nulls, negatives and rows without hours take
    // some of those away. The floor keeps the sum check from passing because it was hardly ever
    // reached.
    EXPECT_GT(spread, 200) << "too few totals spread to tell";
}

}  // namespace
