/*
 * Holds the state that one report run shares between its page and its workers: the report or
 * version, the bulk list, and tallies of unsent messages and left-out records, grouped by reason.
 * It also keeps one program-wide function that may refuse to print a record, and puts single
 * records or whole answer sets to it. ExecuteReportOnce presents a single answer set as an
 * iterator, so that such a run goes through the same loop as a run with many sets.
 */
#include "Report/Execute.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "formula/FrameworkVariable.h"
#include "query/ModelOfVariable.h"
#include "report/ReportStatement.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"

namespace reports {

// Compares pointers with the schema's items. Without the null tests, a null item would match a
// schema item that is itself still null. Any other item ends in COM_SHOULD_NOT_GET_HERE, so the
// preparing thread tests the type before it calls this.
int reportTypeIndex(framework::ModelOfChoiceItem* item)
{
    if (item != nullptr && item == schema::item::ReportType_email)
        return EmailKind;
    if (item != nullptr && item == schema::item::ReportType_rtf)
        return RtfKind;
    if (item != nullptr && item == schema::item::ReportType_sms)
        return SmsKind;
    COM_SHOULD_NOT_GET_HERE();
}

framework::ModelOfChoiceItem* reportTypeItem(int kind)
{
    switch (kind) {
    case EmailKind: return schema::item::ReportType_email;
    case RtfKind: return schema::item::ReportType_rtf;
    case SmsKind: return schema::item::ReportType_sms;
    default: COM_SHOULD_NOT_GET_HERE();
    }
}

// ---- ExecuteReport ------------------------------------------------------------------------------

ExecuteReport* ExecuteReport::create(std::int32_t report, std::int32_t version)
{
    auto* detail = com::autorelease(new ExecuteReport());
    detail->setReport(report, version);
    return detail;
}

void ExecuteReport::dealloc()
{
    _report.clear();
    com::Object::dealloc();
}

void ExecuteReport::setReport(std::int32_t report, std::int32_t version)
{
    reportIdentity = report;
    versionIdentity = version;
}

void ExecuteReport::setBulk(const com::String& table, const std::vector<int>& identities)
{
    // A caller that filters the list must test for an empty result before handing it back.
    if (identities.empty())
        throw e::Assertion("identities", __FILE__, __LINE__);
    bulkTable = table;
    bulkIdentities = identities;
    _hasBulk = true;
}

// Reasons are compared by text, not by address. The folder is overwritten on each call, so the
// last one given is the one shown.
void ExecuteReport::countUnsent(const char* reason, const com::String& folder)
{
    ++unsent;
    unsentFolder = folder;
    for (auto& [text, count] : unsentReasons)
        if (text == reason) {
            ++count;
            return;
        }
    unsentReasons.emplace_back(reason, 1);
}

void ExecuteReport::leaveOut(const com::String& reason)
{
    ++leftOut;
    const std::string text = reason.text() ? reason.text() : "";
    for (auto& [held, count] : leftOutReasons)
        if (held == text) {
            ++count;
            return;
        }
    leftOutReasons.emplace_back(text, 1);
}

// ---- What may not be printed --------------------------------------------------------------------

namespace {

// A static inside the function is built on first use, so a refusal can be installed even during
// static initialisation elsewhere.
PrintRefusal& refusals()
{
    static PrintRefusal given;
    return given;
}

}  // namespace

void setPrintRefusal(PrintRefusal refusal) { refusals() = std::move(refusal); }

com::String printRefusal(const com::String& table, std::int32_t identity, const Policy& policy)
{
    // An empty result means that nothing forbids printing, which is also the answer when no
    // function is installed.
    if (identity == 0 || table.isEmpty() || !refusals())
        return com::String();
    return refusals()(table, identity, policy);
}

// One refused record is enough to refuse the whole set; answers that are not records, or are null,
// are passed over.
com::String printRefusal(AnswerSet* answers, const Policy& policy)
{
    if (answers == nullptr)
        return com::String();
    adt::Set<framework::FrameworkVariable>::Iterate walk(answers);
    framework::FrameworkVariable* each = nullptr;
    while (walk.next(each)) {
        auto* record = dynamic_cast<framework::FrameworkVariableIdentity*>(each);
        if (record == nullptr || record->isNull())
            continue;
        const com::String why =
            printRefusal(com::String(com::Atom::text(record->valueType().name())), record->identity(), policy);
        if (!why.isEmpty())
            return why;
    }
    return com::String();
}

// Gives the first question whose variable type bears the table's name, and throws rather than
// return null.
framework::ReportAsk* requireAskFor(ExecuteReport* detail, const char* table)
{
    if (detail == nullptr)
        throw e::Assertion("detail", __FILE__, __LINE__);
    framework::ReportBase::IterateAsk walk(detail->report());
    framework::ReportAsk* question = nullptr;
    while (walk.next(question))
        if (question->variable() != nullptr &&
            com::String(com::Atom::text(question->variable()->type().name())).equals(com::String(table)))
            return question;
    throw e::Failure(
        com::String::formatted("%s %s", detail->name.cString(),
                               framework::localize(com::String::formatted("asks for no {%s}", table)).cString()));
}

// ---- ExecuteReportOnce --------------------------------------------------------------------------

ExecuteReportOnce* ExecuteReportOnce::create(AnswerSet* answers)
{
    auto* once = com::autorelease(new ExecuteReportOnce());
    once->_answers = answers;
    return once;
}

void ExecuteReportOnce::dealloc()
{
    _answers.clear();
    ExecuteReportIterator::dealloc();
}

// A null answer set still counts as one turn: the first call returns true with out null, the
// second returns false.
bool ExecuteReportOnce::next(com::Retained<AnswerSet>& out, com::Progress*)
{
    if (_given)
        return false;
    _given = true;
    out = _answers;
    return true;
}

}  // namespace reports
