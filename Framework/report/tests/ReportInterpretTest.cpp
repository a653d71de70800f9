// The shared statements of report templates read in their two passes: where each may stand, what
// each makes, every message with the characters it is reported over, the names they resolve and
// the bulk include.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportTemplateSupport.h"
#include "query/ModelOfQuery.h"
#include "query/ModelOfVariable.h"
#include "shell/ErrorPage.h"

namespace report_interpret_test {

using namespace framework;
using reporttest::ReportTemplate;

// One template and the messages it must give, in order. A message reads "line: text [start,end]":
// lines count from 1, characters from 0, and the end is exclusive. "Ask For Start Date As Date"
// has 26 characters, so a message over all of it ends in [0,26]. An empty error list means the
// template must read without complaint.
struct Case {
    char const* name;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

// Interprets the templates one after another and compares the whole error list, so a surplus
// message fails as well as a missing one. The check name is streamed out to tell which case
// failed. It expands to a loop over one statement, and the caller's semicolon ends it.
#define EXPECT_TEMPLATE_CASES(cases)                                                                                   \
    for (Case const& check : cases)                                                                                    \
    EXPECT_EQ(check.errors, interpret(check.lines)) << check.name

using ReportFlowPlacement = ReportTemplate;

TEST_F(ReportFlowPlacement, BlocksAndWhereStatementsMayStand)
{
    // Document takes one of the 49 places, which leaves 48 for the Ifs. The 48 End Ifs close
    // exactly those, so the refused 49th If must leave nothing open, or a second message about an
    // unfinished block would appear.
    std::vector<std::string> fiftyIfs(49, "If True");
    fiftyIfs.insert(fiftyIfs.end(), 48, "End If");
    // A statement that does not belong where it stands is refused in one of two ways. Where its
    // keyword is known there, the message names the enclosing block. Otherwise the line is read as
    // a value or condition and its words as a name: "Join Student" outside an include gives "Name
    // not found" over all 12 characters, and so does "If True" inside one, over 7.
    std::vector<Case> const cases = {
        {"ask inside if", {"If True", "Ask For Start Date As Date", "End If"}, {"2: Not allowed inside {If} [0,26]"}},
        // The Repeat stays open: its own end closes it without a word.
        {"end if inside repeat",
         {"Include Student Globally", "End Include", "Repeat Student", "End If", "End Repeat"},
         {"4: Unexpected {End If} inside {Repeat} [0,6]"}},
        {"else inside repeat",
         {"Include Student Globally", "End Include", "Repeat Student", "Else", "End Repeat"},
         {"4: Unexpected {Else} inside {Repeat} [0,4]"}},
        {"else if after else",
         {"If True", "Else", "Else If False", "End If"},
         {"3: Unexpected {Else If} inside {Else} [0,13]"}},
        {"else else", {"If True", "Else", "Else", "End If"}, {"3: Unexpected {Else} inside {Else} [0,4]"}},
        {"else if chain", {"If True", "Else If False", "Else If True", "Else", "End If"}, {}},
        // Innermost first, each at the statement that opened it.
        {"unfinished blocks",
         {"Include Student Globally", "End Include", "If True", "Repeat Student"},
         {"4: Unfinished {Repeat} command, at end of Document", "3: Unfinished {If} command, at end of Document"}},
        {"unfinished include", {"Include Student Globally"}, {"1: Unfinished {Include} command, at end of Document"}},
        // With "Document", the 49th If is the 50th block: it is refused and the stack unchanged: 49 ends close every block.
        {"fiftieth block", fiftyIfs, {"49: Too many nested commands (at most 49) [0,2]"}},
        {"join outside include", {"Join Student"}, {"1: Name not found [0,12]"}},
        {"sort outside include", {"Sort By Surname"}, {"1: Name not found [0,15]"}},
        {"end include outside include", {"End Include"}, {"1: Name not found [0,11]"}},
        {"if inside include", {"Include Student Globally", "If True", "End Include"}, {"2: Name not found [0,7]"}},
        {"include inside if",
         {"If True", "Include Student Globally", "End Include", "End If"},
         {"2: Not allowed inside {If} [0,24]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

TEST_F(ReportFlowPlacement, ClosingABlockDropsTheScopesPushedAfterIt)
{
    // An empty template gives a fresh interpreter with nothing open; the blocks and scopes are
    // then pushed by hand.
    interpret({});
    ModelOfVariable* before = com::autorelease(new ModelOfVariable(nullptr, &frameworkType::date, 3));
    before->setCaptionText(com::String("Before"));
    ModelOfVariable* after = com::autorelease(new ModelOfVariable(nullptr, &frameworkType::date, 3));
    after->setCaptionText(com::String("After"));
    ReportStatementIf* block = com::autorelease(new ReportStatementIf(nullptr, &frameworkConstant::True));
    // The order of the pushes is what is tested: one variable enters before any block and the
    // other while the If is open, so closing the If may take away just the second.
    interpreter->pushScope(before);
    ASSERT_EQ(&com::Success::succeeded, interpreter->pushFlow(reportFlow::Document));
    ASSERT_EQ(&com::Success::succeeded, interpreter->pushFlowScope(reportFlow::If, block, nullptr));
    interpreter->pushScope(after);
    EXPECT_TRUE(interpreter->isFlowTop(reportFlow::If));
    // Names are found without regard to case: "after" finds the variable captioned "After".
    EXPECT_EQ(after, interpreter->findScopeByName(com::String("after").toAtomiChain()));
    EXPECT_EQ(&com::Success::succeeded, interpreter->popFlow({reportFlow::If}));
    EXPECT_EQ(nullptr, interpreter->findScopeByName(com::String("After").toAtomiChain()));
    EXPECT_EQ(before, interpreter->findScopeByName(com::String("Before").toAtomiChain()));
    // Closing Document succeeds because the If is already gone; a block still open above it would
    // be reported as unfinished.
    EXPECT_EQ(&com::Success::succeeded, interpreter->finishFlow(reportFlow::Document));
    EXPECT_TRUE(interpreter->flowEmpty());
    EXPECT_STREQ("Else If", ReportInterpretBase::flowKindName(reportFlow::ElseIf));
    // A number that is no block kind still gets a name, so a message can be built from it.
    EXPECT_STREQ("Unknown", ReportInterpretBase::flowKindName(13));
}

TEST_F(ReportFlowPlacement, ABlockOpenedBeneathTheTopClosesAfterIt)
{
    interpret({});
    // The include is needed as a scope: the query gives it the name Student, by which the lookups
    // below can tell whether its block is still open.
    ReportStatementInclude* include = com::autorelease(new ReportStatementInclude(nullptr));
    include->setQuery(
        ModelOfQuery::createByCaption(statement(), com::String("Student").toAtomiChain(), nullptr, nullptr));
    ASSERT_EQ(&com::Success::succeeded, interpreter->pushFlow(reportFlow::Document));
    ASSERT_EQ(&com::Success::succeeded, interpreter->pushFlow(reportFlow::Section));
    // The second argument must be the kind now on top. Section is on top, not Cell, so this
    // asserts; the depth of 3 checked further down shows that nothing was pushed.
    EXPECT_THROW(interpreter->pushFlowUnder(reportFlow::List, reportFlow::Cell, nullptr), e::Assertion);
    // Puts Sections between Document and Section. The top stays Section, yet the scope of the
    // block beneath it can already be found by name.
    ASSERT_EQ(&com::Success::succeeded, interpreter->pushFlowUnder(reportFlow::Sections, reportFlow::Section, include));
    EXPECT_EQ(3, interpreter->flowDepth());
    EXPECT_TRUE(interpreter->isFlowTop(reportFlow::Section));
    EXPECT_EQ(include, interpreter->findScopeByName(com::String("Student").toAtomiChain()));
    EXPECT_EQ(&com::Success::succeeded, interpreter->popFlow({reportFlow::Section}));
    ReportStatementScope* top = nullptr;
    // With Section closed, Sections comes to the top and still carries the include it was opened
    // with.
    ASSERT_EQ(&com::Success::succeeded, interpreter->topFlowScope(reportFlow::Sections, top));
    EXPECT_EQ(include, top);
    // Opened by no statement, it is reported at the template.
    EXPECT_EQ(&com::Success::failed, interpreter->finishFlow(reportFlow::Document));
    EXPECT_EQ(std::vector<std::string>{"0: Unfinished {Sections} command, at end of Document"}, errors());
    // Finishing an unfinished block reports it and also removes its scope, so the name is no
    // longer found.
    EXPECT_EQ(nullptr, interpreter->findScopeByName(com::String("Student").toAtomiChain()));
}

using ReportInterpretMessages = ReportTemplate;

TEST_F(ReportInterpretMessages, QuestionsAndDeclarations)
{
    // Questions and declarations share one set of names, so either refuses a name the other has
    // taken. The range covers just the words at fault: in "Declare Total As Money = 'x'" it is
    // [25,28], the value with its quotes. Typed needs a table with a choice field named 'type' and
    // an item of that choice, so a basic type, a table without the field and an unknown item fail
    // with different messages.
    std::vector<Case> const cases = {
        {"asked twice", {"Ask For Start Date As Date", "Ask For Start Date"}, {"2: Variable already exists [8,18]"}},
        {"typed basic",
         {"Ask For Start Date As Date Typed Local"},
         {"1: Typed cannot be used for basic type Date [33,38]"}},
        {"typed without type field",
         {"Ask For Enrolment Typed Local"},
         {"1: Table Enrolment does not have a choice field named 'type' [24,29]"}},
        {"typed unknown item", {"Ask For Student Typed Martian"}, {"1: Unknown StudentType [22,29]"}},
        {"typed item", {"Ask For Student Typed Overseas", "Surname"}, {}},
        {"unknown type", {"Ask For Pet As Dog"}, {"1: Type not recognised [15,18]"}},
        {"declared twice",
         {"Declare Total As Money = $0", "Declare Total As Money"},
         {"2: Variable already exists [8,13]"}},
        {"declared over a question",
         {"Ask For Total As Money", "Declare Total As Money"},
         {"2: Variable already exists [8,13]"}},
        {"declare unknown type", {"Declare Total As Cash"}, {"1: Type not recognised [17,21]"}},
        {"initial value of another type",
         {"Declare Total As Money = 'x'"},
         {"1: Type missmatch (is String, expecting Money) [25,28]"}},
        {"declare inside include",
         {"Include Student Globally", "Declare Total As Money", "End Include"},
         {"2: Name not found [0,22]"}},
        {"time of day", {"Declare Start As Time Of Day", "Ask For Finish As Time Of Day", "Assign Start = Finish"}, {}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

TEST_F(ReportInterpretMessages, AssignmentsAndConditions)
{
    // A refused If opens no block, so its End If is reported as well. A refused Else If leaves the
    // If open, and the End If closes it without a second message. Increment takes a Money variable
    // as a number but wants the step in the same type: $5 is accepted and 1 is not. Constants and
    // fields of an include can be read but not assigned.
    std::vector<Case> const cases = {
        // Reported at the variable as found: its declaration.
        {"assign another type",
         {"Declare Total As Money", "Assign Total = 'x'"},
         {"1: Type missmatch (is String, expecting Money)"}},
        {"assign", {"Declare Total As Money", "Assign Total = $5"}, {}},
        {"increment", {"Declare Total As Money", "Increment Total By $5"}, {}},
        {"increment a string",
         {"Declare Surname As String", "Increment Surname By 1"},
         {"2: Variable must be of type number [10,17]"}},
        {"increment by another type",
         {"Declare Total As Money", "Increment Total By 1"},
         {"2: Value must be of same type as Variable [19,20]"}},
        {"if not boolean",
         {"Declare Surname As String", "If Surname", "End If"},
         {"2: If requires a boolean expression [3,10]", "3: Unexpected {End If} inside {Document} [0,6]"}},
        {"assign a constant", {"Assign True = False"}, {"1: Value cannot be assigned [7,11]"}},
        {"increment a field",
         {"Include Enrolment Globally", "End Include", "Increment Count By 1"},
         {"3: Value cannot be assigned [10,15]"}},
        {"else if not boolean",
         {"Declare Surname As String", "If True", "Else If Surname", "End If"},
         {"3: {Else If} requires a boolean expression [8,15]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

TEST_F(ReportInterpretMessages, IncludesAndTheirLines)
{
    // The text starts with one part and the loop adds ten, which makes eleven. It is 46 characters
    // long at first and grows by 12 each time, to 166; the last "Student" is therefore [159,166],
    // the range in the message, and the ten parts before it are accepted.
    std::string eleven = "Include Enrolments As Enrolment Within Student";
    for (int part = 1; part < 11; ++part)
        eleven += " And Student";
    // Order matters for Skip but not for Repeat. Skip looks for its include among those already
    // read, so it has to follow it. Repeat may come first, because the includes of the whole
    // template are made in the first pass, before a Repeat is resolved. The condition of a Skip is
    // read with the fields of its include in reach: Surname is found there and refused for its
    // type, not for its name.
    std::vector<Case> const cases = {
        {"qualified within field",
         {"Ask For Student", "Include Enrolments As Enrolment Within @Student = Student"},
         {"2: Cannot use @ or : before the = of an Include within [39,47]"}},
        {"eleven within parts", {"Ask For Student", eleven, "End Include"}, {"2: To many within parts [159,166]"}},
        {"within a field",
         {"Ask For Student", "Include Enrolments As Enrolment Within Student = Student", "End Include"},
         {}},
        {"within the context", {"Ask For Student", "Include Enrolments As Enrolment", "End Include"}, {}},
        {"condition not boolean",
         {"Include Enrolment Globally", "Fee", "End Include"},
         {"2: Condition must be of type boolean [0,3]"}},
        {"lines",
         {"Include Enrolment Globally", "Count == 5", "Sort Descending By Start", "Join Student", "End Include"},
         {}},
        {"constant condition", {"Include Enrolment Globally", "True", "End Include"}, {}},
        {"any", {"Include Enrolment Globally", "Any", "End Include"}, {"2: Not implemented yet! [0,3]"}},
        {"skip before its include",
         {"Skip Student If True", "Include Student Globally", "End Include"},
         {"1: Include not found by name [5,12]"}},
        {"repeat before its include", {"Repeat Student", "End Repeat", "Include Student Globally", "End Include"}, {}},
        {"skip not boolean",
         {"Include Student Globally", "End Include", "Skip Student If Surname"},
         {"3: Skip requires a boolean expression [16,23]"}},
        {"rewind unknown", {"Rewind Students"}, {"1: Include not found by name [7,15]"}},
        {"unknown table", {"Include Pet Globally"}, {"1: Table is not defined [8,11]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

// A name reader that meets its stop word first reads no name: each such statement is refused at
// that word instead of looking up no table.
TEST_F(ReportInterpretMessages, MissingNamesRefusedAtTheWordThatStoppedThem)
{
    // The range shows which name was empty. In "Ask For Start As Typed Local" the question has its
    // name, but the type after As is missing, so the message stands at Typed, [17,22]. In "Ask For
    // As Date" it is the question's name that is missing, and the message stands at As, [8,10].
    std::vector<Case> const cases = {
        {"include as within",
         {"Ask For Student", "Include Enrolments m As Within Student", "End Include"},
         {"2: Expecting name. [24,30]"}},
        {"include within", {"Ask For Student", "Include Within Student", "End Include"}, {"2: Expecting name. [8,14]"}},
        {"include globally", {"Include Globally", "End Include"}, {"1: Expecting name. [8,16]"}},
        {"include as", {"Include As Enrolment Globally", "End Include"}, {"1: Expecting name. [8,10]"}},
        {"ask as", {"Ask For As Date"}, {"1: Expecting name. [8,10]"}},
        {"ask typed", {"Ask For Typed Local"}, {"1: Expecting name. [8,13]"}},
        {"ask as typed", {"Ask For Start As Typed Local"}, {"1: Expecting name. [17,22]"}},
        {"declare as", {"Declare As Money"}, {"1: Expecting name. [8,10]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

TEST_F(ReportInterpretMessages, ValueFormats)
{
    // The message covers the whole run of options, not just the word that does not fit: in "Start
    // Date # Day Month Comma Upper Now" it is [13,38], from Day to the end, although the first
    // four words alone are a known option. Which options exist depends on the type of the value; a
    // string has none.
    std::vector<Case> const cases = {
        {"no options",
         {"Ask For Student", "Surname # Upper"},
         {"2: No formatting options are not available for this field [10,15]"}},
        {"date option",
         {"Ask For Start Date As Date", "Start Date # Month"},
         {"2: Unknown formatting option for date [13,18]"}},
        {"date option too long",
         {"Ask For Start Date As Date", "Start Date # Day Month Comma Upper Now"},
         {"2: Unknown formatting option for date [13,38]"}},
        {"code without identifiers",
         {"Ask For Student", "Type # Code"},
         {"2: Invalid formatting option for choice, StudentType [7,11]"}},
        {"choice option",
         {"Ask For Student", "Type # Upper"},
         {"2: Unknown formatting option for choice, StudentType [7,12]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);

    // A value statement and the format number it must end up with.
    struct Code {
        char const* statement;
        int code;
    };
    // The number is what the execution is later given to write the value. Without options it is 1.
    // Choices use 0, 10 and 11, with two spellings each for 0 and 10. Dates use 2 to 5 for Day
    // Month and 6 to 9 for Day Of Month, with the variants in the same order: Comma Upper is 4 in
    // the first group and 8 in the second. Case does not matter.
    std::vector<Code> const codes = {
        {"Start", 1},
        {"Status # Code", 0},
        {"Status # Identifier", 0},
        {"Status # Short", 10},
        {"Status # Abbreviation", 10},
        {"Status # Title", 11},
        {"Start # Day Month", 2},
        {"Start # Day Month Comma", 3},
        {"Start # Day Month Comma Upper", 4},
        {"Start # Day Month Upper", 5},
        {"Start # Day Of Month", 6},
        {"Start # Day Of Month Comma", 7},
        {"Start # day of month comma upper", 8},
        {"Start # Day Of Month Upper", 9},
    };
    for (Code const& code : codes) {
        ASSERT_EQ(std::vector<std::string>{}, interpret({"Include Enrolment Globally", "End Include", code.statement}))
            << code.statement;
        auto* value = dynamic_cast<ReportStatementValue*>(at(3));
        ASSERT_NE(nullptr, value) << code.statement;
        EXPECT_EQ(code.code, value->format()) << code.statement;
    }
}

using ReportInterpretPasses = ReportTemplate;

TEST_F(ReportInterpretPasses, SecondPassOnlyAfterACleanFirst)
{
    std::vector<std::string> faulty = {"Declare Total As Cash", "Declare Surname As String", "If Surname", "End If",
                                       "Surname # Upper"};
    EXPECT_EQ(std::vector<std::string>{"1: Type not recognised [17,21]"}, interpret(faulty));
    // The declarations of the first pass are made; nothing of the second.
    for (int line = 3; line <= 5; ++line)
        EXPECT_EQ(0, sentences[size_t(line - 1)]->given) << line;

    faulty[0] = "Declare Total As Money";
    EXPECT_EQ((std::vector<std::string>{"3: If requires a boolean expression [3,10]",
                                        "4: Unexpected {End If} inside {Document} [0,6]",
                                        "5: No formatting options are not available for this field [10,15]"}),
              interpret(faulty));
}

TEST_F(ReportInterpretPasses, EachStatementMadeOnceAndLinked)
{
    // One template with nearly all the shared statements. The numbers passed to at() below are the
    // line numbers here, counted from 1, so a line added in the middle shifts the checks after it.
    ASSERT_EQ(std::vector<std::string>{},
              interpret({
                  "Start Date",  // 1: the question below is declared before the second pass
                  "Ask For Start Date As Date",
                  "Declare Total As Number = 0",
                  "Include Enrolment Globally",
                  "Done",
                  "End Include",
                  "Skip Enrolment If Done",
                  "If Total > 5",
                  "Else If Done",
                  "Else",
                  "End If",
                  "Repeat Enrolment",  // 12
                  "Increment Total By Count",
                  "Assign Total = 1",
                  "End Repeat",
                  "Rewind Enrolment",
              }));
    // Not exactly one: condition lines and skips give their sentence no statement of their own,
    // while a count of 2 would mean that both passes had made one.
    for (auto const& sentence : sentences)
        EXPECT_LE(sentence->given, 1);
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementValue*>(at(1)));
    EXPECT_EQ(nullptr, at(5));  // a condition line
    EXPECT_EQ(nullptr, at(7));  // a skip

    auto* ask = dynamic_cast<ReportStatementAsk*>(at(2));
    auto* declare = dynamic_cast<ReportStatementDeclare*>(at(3));
    auto* include = dynamic_cast<ReportStatementInclude*>(at(4));
    ASSERT_TRUE(ask && declare && include);
    // A question of a basic type such as Date has a variable but no query.
    EXPECT_EQ(nullptr, ask->query());
    EXPECT_EQ(&frameworkType::date, &ask->variable()->type());
    EXPECT_NE(nullptr, declare->value());
    EXPECT_NE(nullptr, include->skip());
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementEndInclude*>(at(6)));
    auto* opening = dynamic_cast<ReportStatementIf*>(at(8));
    ASSERT_NE(nullptr, opening);
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementElseIf*>(at(9)));
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementElse*>(at(10)));
    auto* endIf = dynamic_cast<ReportStatementEndIf*>(at(11));
    ASSERT_NE(nullptr, endIf);
    // The End If is linked to the If that opened the chain, not to the Else If or Else that came
    // last before it.
    EXPECT_EQ(opening, endIf->statementIf());
    auto* repeat = dynamic_cast<ReportStatementRepeat*>(at(12));
    ASSERT_NE(nullptr, repeat);
    EXPECT_EQ(include, repeat->include());
    EXPECT_EQ(sentences[11].get(), repeat->sentence());
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementIncrement*>(at(13)));
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementAssign*>(at(14)));
    auto* endRepeat = dynamic_cast<ReportStatementEndRepeat*>(at(15));
    ASSERT_NE(nullptr, endRepeat);
    EXPECT_EQ(repeat, endRepeat->repeat());
    auto* rewind = dynamic_cast<ReportStatementRewind*>(at(16));
    ASSERT_NE(nullptr, rewind);
    EXPECT_EQ(include, rewind->include());

    // The global set: questions, declarations and includes, in template order, each marked.
    std::vector<ReportStatement*> globals;
    adt::Set<ReportStatement>::Iterate walk(document->globalStatements());
    ReportStatement* global = nullptr;
    while (walk.next(global))
        globals.push_back(global);
    EXPECT_EQ((std::vector<ReportStatement*>{ask, declare, include}), globals);
    EXPECT_TRUE(ask->isGlobal() && include->isGlobal());
    EXPECT_FALSE(opening->isGlobal());
}

using ReportInterpretNames = ReportTemplate;

TEST_F(ReportInterpretNames, AmbiguousNamesListTheCandidates)
{
    // Surname could be the declared variable or the field of the Student asked for. Neither wins
    // over the other, so the name is refused.
    EXPECT_EQ(std::vector<std::string>{"3: Name is ambiguous [0,7]"},
              interpret({"Ask For Student", "Declare Surname As String", "Surname"}));
    std::vector<std::string> lines;
    // The error page lists the candidates in the form that settles the choice: with @ in front,
    // {@Surname} means the variable and {@Student's Surname} the field. The position is written as
    // 3:1, although the range in the error starts at 0.
    for (PageParagraph const& paragraph : ErrorPage::create(document->errors())->document())
        lines.push_back(paragraph.text());
    EXPECT_EQ((std::vector<std::string>{
                  "Error: Name is ambiguous",
                  "<9F>\tLetter @ 3:1",
                  "<9F>\t{<C4>Surname<C3>}",
                  "<9F>\tCould be {@Surname}",
                  "<9F>\tCould be {@Student's Surname}",
              }),
              lines);
}

TEST_F(ReportInterpretNames, BuiltInWordsAndPaths)
{
    // The last line also shows that Yes can stand in a boolean expression next to True.
    ASSERT_EQ(std::vector<std::string>{},
              interpret({"Include Enrolment Globally", "End Include", "@Enrolment's Student's Surname",
                         "Student's Surname", "Report Date", "today", "Report Time", "Yes && True"}));
    auto* qualified = dynamic_cast<ReportStatementValue*>(at(3));
    auto* possessive = dynamic_cast<ReportStatementValue*>(at(4));
    ASSERT_TRUE(qualified && possessive);
    // The same object, not just an equal one: the short path is completed from the include in
    // scope, so both spellings end in one value, and its path text is the full one.
    EXPECT_EQ(qualified->value(), possessive->value());
    EXPECT_EQ("Enrolment's Student's Surname", std::string(possessive->value()->pathText().cString()));
    auto* reportDate = dynamic_cast<ReportStatementValue*>(at(5));
    auto* today = dynamic_cast<ReportStatementValue*>(at(6));
    ASSERT_TRUE(reportDate && today);
    // Two names for one value: "Report Date" and "today" resolve to the same object.
    EXPECT_EQ(today->value(), reportDate->value());
    EXPECT_TRUE(today->value()->type().typeIs(frameworkType::date));
}

// A secret table or field is refused at the words that name it, whichever statement names it; the
// statements around it still read.
TEST_F(ReportInterpretNames, SecretsAreNotAvailableToReports)
{
    // The range covers the words as written, while the message names the secret itself. "Student's
    // Password" is reported over the whole path, [0,18], but as Password. In "Ask For Row As
    // Vault" the message stands at the type, [15,20], because the name of the question is
    // harmless. The other lines of these templates add no message of their own.
    std::vector<Case> const cases = {
        {"include", {"Include Vault Globally", "End Include"}, {"1: Vault is not available to reports [8,13]"}},
        {"include as", {"Include Rows As Vault", "End Include"}, {"1: Vault is not available to reports [16,21]"}},
        {"ask", {"Ask For Row As Vault"}, {"1: Vault is not available to reports [15,20]"}},
        {"ask typed", {"Ask For Vault Typed local"}, {"1: Vault is not available to reports [8,13]"}},
        {"declare", {"Declare Row As Vault"}, {"1: Vault is not available to reports [15,20]"}},
        {"field", {"Ask For Student", "Surname", "Password"}, {"3: Password is not available to reports [0,8]"}},
        {"path", {"Ask For Enrolment", "Student's Password"}, {"2: Password is not available to reports [0,18]"}},
        {"condition",
         {"Include Student Globally", "Password == 'x'", "End Include"},
         {"2: Password is not available to reports [0,8]"}},
        {"sort",
         {"Include Student Globally", "Sort By Password", "End Include"},
         {"2: Password is not available to reports [8,16]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

// A name that is no secret itself is refused as well when it reaches one: an alias standing for a
// secret field, a formula or content computed from one, a reference to a secret table or to a
// sub-type of one, a path through such a reference, and a row whose summary shows a secret.
TEST_F(ReportInterpretNames, WhatANameReachesIsRefusedAsTheNameItself)
{
    // The message gives the name the template used, not what lies behind it: Pw is reported as Pw,
    // so the error does not tell which field it stands for. On a path it names the step at which
    // the refusal happens: "Student's Vault's Code" is reported as Vault, over all 22 characters,
    // before Code matters. Inside a call the range is that of the argument, as [6,10] for Hint in
    // "Upper(Hint)".
    std::vector<Case> const cases = {
        {"alias", {"Ask For Student", "Surname", "Pw"}, {"3: Pw is not available to reports [0,2]"}},
        {"alias in a formula", {"Ask For Student", "Upper(Pw)"}, {"2: Pw is not available to reports [6,8]"}},
        {"alias sorted",
         {"Include Student Globally", "Sort By Pw", "End Include"},
         {"2: Pw is not available to reports [8,10]"}},
        {"alias on a path", {"Ask For Enrolment", "Student's Pw"}, {"2: Pw is not available to reports [0,12]"}},
        {"reference", {"Ask For Student", "Vault"}, {"2: Vault is not available to reports [0,5]"}},
        {"through a reference",
         {"Ask For Enrolment", "Student's Vault's Code"},
         {"2: Vault is not available to reports [0,22]"}},
        {"condition through a reference",
         {"Include Enrolment Globally", "Student's Vault's Code == 'x'", "End Include"},
         {"2: Vault is not available to reports [0,22]"}},
        // What is computed from a secret field shows it.
        {"formula", {"Ask For Student", "Hint"}, {"2: Hint is not available to reports [0,4]"}},
        {"formula in a formula", {"Ask For Student", "Upper(Hint)"}, {"2: Hint is not available to reports [6,10]"}},
        {"formula on a path", {"Ask For Enrolment", "Student's Hint"}, {"2: Hint is not available to reports [0,14]"}},
        {"content", {"Ask For Student", "Card"}, {"2: Card is not available to reports [0,4]"}},
        {"content sorted",
         {"Include Student Globally", "Sort By Card", "End Include"},
         {"2: Card is not available to reports [8,12]"}},
        {"a row shown by its summary", {"Ask For Enrolment", "Badge"}, {"2: Badge is not available to reports [0,5]"}},
        // A sub-type of a secret table, however it is named: its captions reach the secret's fields.
        {"sub-type included",
         {"Include Locker Globally", "End Include"},
         {"1: Locker is not available to reports [8,14]"}},
        {"sub-type asked", {"Ask For Locker", "Code"}, {"1: Locker is not available to reports [8,14]"}},
        {"sub-type as a type", {"Ask For Row As Locker"}, {"1: Locker is not available to reports [15,21]"}},
        {"reference to a sub-type",
         {"Ask For Student", "Locker's Number"},
         {"2: Locker is not available to reports [0,15]"}},
    };
    EXPECT_TEMPLATE_CASES(cases);
}

using ReportInterpretBulk = ReportTemplate;

TEST_F(ReportInterpretBulk, OneQuestionBecomesTheBulkInclude)
{
    // Given to interpret as a setup step for its interpreter: questions for a Student are to
    // become a bulk include over these three identities.
    auto bulk = [](reporttest::TemplateInterpreter& reader) { reader.setBulk(com::String("Student"), {4, 8, 15}); };
    ASSERT_EQ(
        std::vector<std::string>{},
        interpret({"Ask For Student", "Ask For Other As Student", "@Student's Surname", "@Other's Surname"}, bulk));
    auto* include = dynamic_cast<ReportStatementIncludeBulk*>(at(1));
    ASSERT_NE(nullptr, include);
    // The interpreter notes the bulk includes it makes; one entry shows that the second question
    // on the same table did not make another.
    EXPECT_EQ(std::vector<ReportStatementIncludeBulk*>{include}, interpreter->bulks);
    EXPECT_TRUE(include->isBulk());
    EXPECT_FALSE(include->skipsBlock());
    // The count comes from the identities handed in, three of them, and they keep their order.
    EXPECT_EQ(3, include->count());
    EXPECT_EQ((std::vector<int>{4, 8, 15}), include->identities());
    EXPECT_NE(nullptr, include->identity());
    EXPECT_TRUE(include->isGlobal());
    // Only one question per interpretation.
    EXPECT_NE(nullptr, dynamic_cast<ReportStatementAsk*>(at(2)));

    // The same setup with baseBulkInclude switched on: interpreting the question then ends in
    // ShouldNotGetHere instead of giving a bulk include.
    EXPECT_THROW(interpret({"Ask For Student"},
                           [&](reporttest::TemplateInterpreter& reader) {
                               bulk(reader);
                               reader.baseBulkInclude = true;
                           }),
                 e::ShouldNotGetHere);
}

}  // namespace report_interpret_test

namespace report_interpret_test {

TEST_F(ReportInterpretMessages, IncludeLinesShapeTheQuery)
{
    // Four lines between Include and End Include, which all go into the query of the include: two
    // conditions, a sort and a join.
    ASSERT_EQ(std::vector<std::string>{},
              interpret({"Include Enrolment Globally", "Count == 5", "True", "Sort Descending By Start", "Join Student",
                         "End Include"}));
    auto* include = dynamic_cast<ReportStatementInclude*>(at(1));
    ASSERT_NE(nullptr, include);
    ModelOfQuery* query = include->query();
    int conditions = 0;
    ModelOfQueryConditionContainer::Items::Iterate walk(query);
    while (walk.next())
        ++conditions;
    // The constant True counts as a condition too; it is not left out for being without effect.
    EXPECT_EQ(2, conditions);
    ASSERT_NE(nullptr, query->defaultSort());
    ModelOfQuerySort::Fields::Iterate fields(query->defaultSort());
    ModelOfQuerySortField* field = fields.next();
    ASSERT_NE(nullptr, field);
    EXPECT_TRUE(field->descending());
    // The sort field is compared by its internal name, "start", not by the caption Start that the
    // template uses.
    EXPECT_STREQ("start", com::Atom::text(field->field()->name()));
    ModelOfQuery::Joins::Iterate joins(query);
    EXPECT_NE(nullptr, joins.next());
}

}  // namespace report_interpret_test
