// One run of one analysed template over the database: the base of the plain-text, RTF and XML
// executions.
//
// The executions walk their document sentence by sentence, copy the template text around the
// statements into their output, and hand every statement to this base, which decides which parts
// are produced (the skip stack), binds the answers of the questions, opens the includes' queries,
// repeats blocks over rows, changes variables, renders content trees, and turns every value kind
// into text through the few write operations each format implements.
//
// The execution is itself the evaluation context of the run. One object serves one run with one
// set of answers on one thread; the run makes it on its stack.
#pragma once

#include "containers/adtSet.h"
#include "formula/FrameworkVariable.h"
#include "formula/ModelOfContent.h"
#include "report/ReportInterpretBase.h"
#include "report/ReportStatement.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkValue.h"

namespace com {
class Progress;
}

namespace framework {

class ReportDocument;
class ReportExecutor;

class ReportExecute : public com::DisableCopying,
                      public FrameworkContext,
                      public FrameworkValueVisitor,
                      public ModelOfContentVisitor,
                      public ReportStatementVisitor {
public:
    // One state for every block the interpreter lets a template open, and the base entry.
    static constexpr int SkipStackSize = ReportInterpretBase::FlowStackSize;

    ReportExecute(ReportDocument* document, ReportExecutor* executor, com::Progress* progress);
    ~ReportExecute() override;

    // The answers a run's context value gives: the question of its model answered by it; null for
    // a value that answers no question. Autoreleased.
    static adt::Set<FrameworkVariable>* contextAnswers(FrameworkValue* contextValue);
    // Retains the set (may be null) and releases the one held.
    void setAnswers(adt::Set<FrameworkVariable>* answers);
    // The questions, declarations and includes of the global set bind their scopes for the run.
    void declare();
    // Variables back to their initial values (null without one) and includes to their first rows,
    // for the next record of a bulk run.
    void reset();

    // The include's rows, counted on the run's progress when the include took it over.
    bool first(ReportStatementInclude* include);
    bool next(ReportStatementInclude* include);

    bool isSkipping() const { return _skipStack[_skipStackTop] != 0; }
    bool isProducing() const { return _skipStack[_skipStackTop] == 0; }
    // e::Assertion "_skipStackTop<50" above the last entry, "_skipStackTop>=0" below the base.
    void pushSkip(int state);
    int popSkip();

    // The writes of the formats.
    virtual void writeEmail(com::String const& text) { writeText(text); }
    virtual void writeText(com::String const& text) = 0;
    virtual void writeSuperscript(com::String const& text) { writeText(text); }
    // The walk continues at the sentence (that of a Repeat).
    virtual void goToSentence(ReportSentence* sentence) = 0;
    virtual void writeLabel(com::String const& text) = 0;
    // The code of a classification and a blank after it.
    virtual void writeCode(com::String const& text) = 0;

    // Content.
    void visitContent(ModelOfContent* node) override;
    void visitChoose(ModelOfContentChoose* node) override;
    void visitIf(ModelOfContentIf* node) override;
    // The named value's title as a caption ("%s:"); nothing without a value.
    void visitLabel(ModelOfContentLabel* node) override;
    // A query node opens its rows for the nodes after it; a repeat shows its children once per row
    // of its query (once without a query); a scope holds what its children open until it ends.
    void visitQuery(ModelOfContentQuery* node) override;
    void visitRepeat(ModelOfContentRepeat* node) override;
    void visitScope(ModelOfContentScope* node) override;
    void visitText(ModelOfContentText* node) override;
    void visitTitle(ModelOfContentTitle* node) override;
    void visitValue(ModelOfContentValue* node) override;

    // Statements.
    void visitAsk(ReportStatementAsk* host) override;
    void visitAssign(ReportStatementAssign* host) override;
    void visitDeclare(ReportStatementDeclare* host) override;
    void visitElse(ReportStatementElse* host) override;
    void visitElseIf(ReportStatementElseIf* host) override;
    void visitEmail(ReportStatementEmail* host) override;
    void visitEndIf(ReportStatementEndIf* host) override;
    void visitEndInclude(ReportStatementEndInclude* host) override;
    void visitEndRepeat(ReportStatementEndRepeat* host) override;
    void visitEndSend(ReportStatementEndSend* host) override;
    void visitIf(ReportStatementIf* host) override;
    void visitInclude(ReportStatementInclude* host) override;
    void visitIncrement(ReportStatementIncrement* host) override;
    void visitRepeat(ReportStatementRepeat* host) override;
    void visitRewind(ReportStatementRewind* host) override;
    void visitRtfList(ReportStatementRtfList* host) override {}
    void visitRtfSections(ReportStatementRtfSections* host) override {}
    void visitSend(ReportStatementSend* host) override;
    void visitSMS(ReportStatementSMS* host) override;
    void visitValue(ReportStatementValue* host) override;

    // Values.
    void visitBoolean(FrameworkValueBoolean* value) override;
    void visitChoice(FrameworkValueChoice* value) override;
    void visitClassification(FrameworkValueClassification* value) override;
    void visitContent(FrameworkValueContent* value) override;
    void visitDate(FrameworkValueDate* value) override;
    void visitEFTSL(FrameworkValueEFTSL* value) override;
    void visitIdentity(FrameworkValueIdentity* value) override;
    void visitMemo(FrameworkValueMemo* value) override;
    void visitMoney(FrameworkValueMoney* value) override;
    void visitNumber(FrameworkValueNumber* value) override;
    void visitPercent(FrameworkValuePercent* value) override;
    void visitQuery(FrameworkValueQuery* value) override;
    void visitString(FrameworkValueString* value) override;
    void visitSuburb(FrameworkValueSuburb* value) override;
    void visitTime(FrameworkValueTime* value) override;
    void visitTimeOfDay(FrameworkValueTimeOfDay* value) override;

    using FrameworkValueVisitor::visit;
    using ReportStatementVisitor::visit;

    // Writes the value with the format code (the codes of the value statement); nothing for none.
    void writeValue(FrameworkValue* value, int format);

    // "<Student#42>".
    static com::String identityText(ModelOfTable* table, int identity);

protected:
    ReportDocument* document() const { return _document; }
    ReportExecutor* executor() const { return _executor; }
    com::Progress* progress() const { return _progress; }
    bool isDeclaring() const { return _declaring; }
    bool isResetting() const { return _resetting; }
    bool _blank = false;

private:
    void visitGlobals();
    void writeValueOf(ModelOfValue* model, int format);
    void writeDate(com::Clock const& date);

    com::Retained<adt::Set<FrameworkVariable>> _answers;
    ReportDocument* _document;
    ReportExecutor* _executor;
    int _format = 1;
    bool _declaring = false;
    bool _resetting = false;
    com::Progress* _progress;
    ReportStatementInclude* _progressInclude = nullptr;
    int _skipStack[SkipStackSize] = {};
    int _skipStackTop = 0;
};

}  // namespace framework
