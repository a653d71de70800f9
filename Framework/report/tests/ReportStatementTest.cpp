// The statement family: each kind answers its own visit, and only a value statement is a value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/comException.h"
#include "formula/FrameworkConstant.h"
#include "report/ReportStatement.h"

namespace report_statement_test {

using namespace framework;

// Each override stores its own name in visited, which starts empty, so a statement that reaches no
// callback shows up as "" instead of passing unnoticed.
class Recorder : public ReportStatementVisitor {
public:
    std::string visited;
    void visitAsk(ReportStatementAsk*) override { visited = "Ask"; }
    void visitAssign(ReportStatementAssign*) override { visited = "Assign"; }
    void visitDeclare(ReportStatementDeclare*) override { visited = "Declare"; }
    void visitElse(ReportStatementElse*) override { visited = "Else"; }
    void visitElseIf(ReportStatementElseIf*) override { visited = "ElseIf"; }
    void visitEmail(ReportStatementEmail*) override { visited = "Email"; }
    void visitEndIf(ReportStatementEndIf*) override { visited = "EndIf"; }
    void visitEndInclude(ReportStatementEndInclude*) override { visited = "EndInclude"; }
    void visitEndRepeat(ReportStatementEndRepeat*) override { visited = "EndRepeat"; }
    void visitEndSend(ReportStatementEndSend*) override { visited = "EndSend"; }
    void visitIf(ReportStatementIf*) override { visited = "If"; }
    void visitInclude(ReportStatementInclude*) override { visited = "Include"; }
    void visitIncrement(ReportStatementIncrement*) override { visited = "Increment"; }
    void visitRepeat(ReportStatementRepeat*) override { visited = "Repeat"; }
    void visitRewind(ReportStatementRewind*) override { visited = "Rewind"; }
    void visitRtfList(ReportStatementRtfList*) override { visited = "RtfList"; }
    void visitRtfSections(ReportStatementRtfSections*) override { visited = "RtfSections"; }
    void visitSend(ReportStatementSend*) override { visited = "Send"; }
    void visitSMS(ReportStatementSMS*) override { visited = "SMS"; }
    void visitValue(ReportStatementValue*) override { visited = "Value"; }
};

// Drives each statement through the visitor by its base pointer, then checks the null arguments
// and the name lookup of two kinds that open a block.
TEST(ReportStatementFamily, EachKindVisitsItsOwnAndOnlyAValueIsAValue)
{
    // Stands before the first com::autorelease, as the statements below are held as plain pointers
    // and used until the test ends.
    com::AutoreleaseScope pool;
    // Serves wherever a constructor wants a value. It is the address of a shared constant, so
    // unlike the statements it is not handed to com::autorelease.
    ModelOfValue* truth = &frameworkConstant::True;
    // These four have names because other statements are built from them: EndIf takes opening,
    // EndRepeat takes repeat, EndSend takes send and Rewind takes include. The repeat itself takes
    // include, which therefore has to exist first.
    auto* opening = com::autorelease(new ReportStatementIf(nullptr, truth));
    auto* include = com::autorelease(new ReportStatementInclude(nullptr));
    auto* repeat = com::autorelease(new ReportStatementRepeat(nullptr, include, nullptr));
    auto* send = com::autorelease(new ReportStatementSend(nullptr, 3));
    struct Case {
        ReportStatement* statement;
        char const* visit;
    };
    // The text is the callback expected, not the class name: ReportStatementIncludeBulk has no
    // callback of its own and must arrive as "Include".
    std::vector<Case> const cases = {
        {com::autorelease(new ReportStatementAsk(nullptr)), "Ask"},
        {com::autorelease(new ReportStatementAssign(nullptr, truth, truth)), "Assign"},
        {com::autorelease(new ReportStatementDeclare(nullptr, nullptr, truth)), "Declare"},
        {com::autorelease(new ReportStatementElse(nullptr)), "Else"},
        {com::autorelease(new ReportStatementElseIf(nullptr, truth)), "ElseIf"},
        {com::autorelease(new ReportStatementEmail(nullptr, com::String("a@b.au"))), "Email"},
        {com::autorelease(new ReportStatementEndIf(nullptr, opening)), "EndIf"},
        {com::autorelease(new ReportStatementEndInclude(nullptr)), "EndInclude"},
        {com::autorelease(new ReportStatementEndRepeat(nullptr, repeat)), "EndRepeat"},
        {com::autorelease(new ReportStatementEndSend(nullptr, send)), "EndSend"},
        {opening, "If"},
        {include, "Include"},
        {com::autorelease(new ReportStatementIncludeBulk(nullptr)), "Include"},
        {com::autorelease(new ReportStatementIncrement(nullptr, truth, truth)), "Increment"},
        {repeat, "Repeat"},
        {com::autorelease(new ReportStatementRewind(nullptr, include)), "Rewind"},
        {send, "Send"},
        {com::autorelease(new ReportStatementSMS(nullptr, truth)), "SMS"},
        {com::autorelease(new ReportStatementValue(nullptr, truth)), "Value"},
    };
    for (Case const& check : cases) {
        // A fresh recorder for each case, so that a name left by the previous statement cannot
        // satisfy the next check.
        Recorder recorder;
        // Only the base pointer is passed, so the callback is chosen by the statement's dynamic
        // type.
        recorder.visit(check.statement);
        EXPECT_EQ(check.visit, recorder.visited);
        // One side is made a std::string so that the texts are compared and not two addresses. The
        // result is true for the "Value" case alone, so the others must answer false.
        EXPECT_EQ(check.visit == std::string("Value"), check.statement->isValue()) << check.visit;
    }
    Recorder recorder;
    // Null is refused from both directions, as the statement given to a visitor and as the visitor
    // given to a statement.
    EXPECT_THROW(recorder.visit(nullptr), e::Assertion);
    EXPECT_THROW(include->accept(nullptr), e::Assertion);
    // A block offers no names; an include without its query is our own mistake.
    ModelOfValueSet answers;
    // The address is compared, not just the outcome: finding nothing is an ordinary success and
    // returns the shared object, with answers left empty.
    EXPECT_EQ(&com::Success::succeeded, opening->findPath(answers, nullptr, nullptr, false, false));
    EXPECT_TRUE(answers.isEmpty());
    // The casts choose between two bases that both have a scopeName: ModelOfScope gives the atom
    // "scope", FrameworkScope the string "Scope".
    EXPECT_STREQ("scope", com::Atom::text(static_cast<ModelOfScope*>(opening)->scopeName()));
    EXPECT_EQ("Scope", std::string(static_cast<FrameworkScope*>(opening)->scopeName().cString()));
    EXPECT_THROW(include->findPath(answers, nullptr, nullptr, false, false), e::Assertion);
    EXPECT_TRUE(include->skipsBlock());
}

}  // namespace report_statement_test
