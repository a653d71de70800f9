// The interpretation of the statements that every template format shares: {Ask}, {Assign},
// {Declare}, {Else}, {Else If}, {End If}, {End Include}, {End Repeat}, {If}, {Include} with its
// block of {Join}, {Sort} and condition lines, {Increment}, {Repeat}, {Rewind}, {Skip} and the value
// statement that writes an expression.
//
// A template is read in two passes. The collecting pass (beginCollecting) declares: questions,
// variables and Include statements with their queries are made, and their scopes stay on the scope
// stack for the rest of the reading; {If}, {Repeat} and the other blocks only keep the flow stack in
// step. The building pass (beginBuilding), which runs only when the first recorded no error, makes
// the statements that run, their types tested here so that the execution runs a tree known to fit
// together. Each statement is made in exactly one pass.
//
// The format interpreters (plain text, XML, RTF) derive from it: they read their own statement
// words first in parseStatementWord and hand every other statement to this one, and override
// parseRepeat and bulkInclude where they need to. One interpreter reads one template on one thread.
#pragma once

#include <functional>
#include <vector>

#include "report/ReportInterpretBase.h"

namespace framework {

class ReportInterpret : public ReportInterpretBase {
public:
    explicit ReportInterpret(ReportDocument& document);
    ~ReportInterpret() override;

    // Both passes over the template: each opens "Document", reads every sentence through
    // readSentences, and finishes "Document"; the second only when the first recorded no error.
    void interpretPasses(std::function<void()> const& readSentences);

    // A new empty include set, the collecting pass.
    void beginCollecting();
    void beginBuilding();
    bool isCollecting() const { return _collecting; }

    // Bulk identities: the first {Ask} for the table of that name (words split at blanks) becomes
    // a bulk include over them.
    void setBulk(com::String const& tableName, std::vector<int> const& identities);

    // The statements allowed inside an XML {Send} block, and those after the word "End".
    com::Success* interpretRestricted(ReportStatement*& out, ReportSentence& sentence);
    com::Success* interpretEnd(ReportStatement*& out, ReportSentence& sentence);
    com::Success* interpretValue(ReportStatement*& out, ReportSentence& sentence);

    void addInclude(ReportStatementInclude* include);
    // The include whose name has the same words; "Include not found by name" over the name.
    com::Success* findInclude(ReportStatementInclude*& out, ReportTokenRange range, com::Atomi::Chain const* name);

    ReportDocument& document() const { return _report; }

protected:
    com::Success* interpretStatement(ReportStatement*& out, ReportSentence& sentence) override;
    // The dispatcher on the first word.
    virtual com::Success* parseStatementWord(ReportStatement*& out, ReportSentence& sentence);
    // After the word "Repeat": a repeat over an include.
    virtual com::Success* parseRepeat(ReportStatement*& out, ReportSentence& sentence);
    // The bulk include an {Ask} became; only the RTF interpreter has one (e::ShouldNotGetHere).
    virtual com::Success* bulkInclude(ReportStatementIncludeBulk* statement);

private:
    com::Success* interpretAsk(ReportStatement*& out);
    com::Success* openBulkInclude(ReportStatement*& out, com::Atomi::Chain* table, ReportTokenRange tableRange,
                                  com::Atomi::Chain* name);
    // {Assign name = value} and {Increment name By value}: the variable as found at the name, the
    // value and its tokens.
    com::Success* readChange(ModelOfValue*& variable, FrameworkSource*& at, ModelOfValue*& value,
                             ReportTokenRange& valueRange, bool increment);
    com::Success* interpretAssign(ReportStatement*& out);
    com::Success* interpretDeclare(ReportStatement*& out);
    com::Success* interpretElse(ReportStatement*& out);
    com::Success* interpretEndIf(ReportStatement*& out);
    com::Success* interpretEndRepeat(ReportStatement*& out);
    com::Success* interpretIf(ReportStatement*& out);
    com::Success* interpretInclude(ReportStatement*& out);
    com::Success* interpretIncrement(ReportStatement*& out);
    com::Success* interpretRewind(ReportStatement*& out);
    com::Success* interpretSkip();
    com::Success* interpretIncludeLine(ReportStatement*& out, ReportSentence& sentence);
    com::Success* interpretEndInclude(ReportStatement*& out);
    com::Success* interpretCondition();
    com::Success* interpretJoin();
    com::Success* interpretSort();
    // The include of the open block.
    com::Success* openInclude(ReportStatementInclude*& out);
    // An expression and the range of its tokens.
    com::Success* parseRanged(ModelOfValue*& out, ReportTokenRange& range);
    // The type a question or declaration names: a basic type, else a table's row type.
    FrameworkType const* basicType(com::Atomi::Chain const* name) const;

    ReportStatementHandler _includeHandler;
    bool _hasBulk = false;
    std::vector<int> _bulkIdentities;
    com::Retained<com::Atomi::Chain> _bulkName;
    ReportDocument& _report;
    bool _collecting = false;
    std::vector<com::Retained<ReportStatementInclude>> _includes;
};

}  // namespace framework
