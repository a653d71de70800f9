/*
 * Checks that the values around a reference fit the table model, and throws with the table and
 * field names and the caller's file and line when they don't. checkReferTables tests that a shown
 * value belongs to the referred table, directly or through one further reference.
 * findRestrictValue resolves the value that restricts a reference and, in RestrictField mode, a
 * second one from the reference's container.
 */
#include "records/ReferEntryChecks.h"

#include "core/comException.h"
#include "records/ReferValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableVariable.h"

namespace fabrication {

namespace {

// Accepts a null table, so that a failure message can be put together even for a value without a
// model.
const char* nameOf(const framework::ModelOfTable* table) { return com::Atom::text(table ? table->name() : nullptr); }

const framework::ModelOfTable* tableOf(const Value& value) { return value.model() ? value.model()->table() : nullptr; }

}  // namespace

// Say an order's reference points to Customer. Customer.name held directly by it passes, and so
// does City.name held by a reference that is itself a field of Customer. Country.name held by a
// reference in City fails, because that holder's table is City and not Customer.
void checkReferTables(const ReferValue& value, const char* valueName, const Value& shown, const char* shownName,
                      const char* file, int line)
{
    const framework::ModelOfTable* referred = value.referTable();
    const ValueContainer* container = shown.container();
    if (container == &value) {
        if (tableOf(shown) == referred)
            return;
        e::Assertion failure(file, line);
        failure.add("%s.table != %s.refer", shownName, valueName);
        failure.add(" - %s.table: %s", shownName, nameOf(tableOf(shown)));
        failure.add(" - %s.refer: %s", valueName, nameOf(referred));
        throw failure;
    }
    // A container that is not a reference, such as a record, is refused: the shown value would
    // then not be reached through `value`.
    const auto* holder = dynamic_cast<const ReferValue*>(container);
    if (!holder)
        throw e::Assertion("container", file, line);
    // The link is tested from the inside out: first the shown value against its holder, then the
    // holder against `value`, so the message names the step that breaks.
    if (tableOf(shown) != holder->referTable()) {
        e::Assertion failure(file, line);
        failure.add("%s.table != container.refer", shownName);
        failure.add(" - %s.table: %s", shownName, nameOf(tableOf(shown)));
        failure.add(" - container.refer: %s", nameOf(holder->referTable()));
        throw failure;
    }
    if (tableOf(*holder) != referred) {
        e::Assertion failure(file, line);
        failure.add("container.table != %s.refer", valueName);
        failure.add(" - container.table: %s", nameOf(tableOf(*holder)));
        failure.add(" - %s.refer: %s", valueName, nameOf(referred));
        throw failure;
    }
}

// A reference without a restrict field returns with both results untouched, so callers must set
// them beforehand. Each result is written only after its lookup has succeeded.
void findRestrictValue(ReferValue& value, const char* valueName, Value*& restrict, RestrictValue*& restrictToField,
                       const char* file, int line)
{
    framework::ModelOfTableRefer* model = value.referModel();
    framework::ModelOfTableVariable* variable = model->restrictField();
    if (!variable)
        return;
    const char* table = com::Atom::text(model->table()->name());
    const char* field = com::Atom::text(model->name());
    Value* answer = nullptr;
    try {
        if (!value.findValueOfVariable(answer, variable))
            throw e::Assertion("value.findValue(restrict, value.model()->restrict())", __FILE__, __LINE__);
        if (!answer)
            throw e::Assertion("answer!=0", __FILE__, __LINE__);
    } catch (com::Exception& failure) {
        // A failure from deeper down may already carry a context, which is then extended instead
        // of begun again. The same exception travels on with the field names and the caller's
        // place added.
        if (!failure.isInContext())
            failure.beginContext();
        failure.add("Cannot find %s.restrict", valueName);
        failure.add(" - %s: %s.%s", valueName, table, field);
        failure.add(" - %s.restrict: %s", valueName, com::Atom::text(variable->field()->name()));
        failure.add(" - At: %s:%d", file, line);
        throw;
    }
    restrict = answer;
    // In other modes the first result is all there is, and restrictToField keeps the caller's
    // value.
    if (model->restrictMode() != framework::ModelOfTableRefer::RestrictField)
        return;
    framework::ModelOfTableVariable* toField = model->restrictValue();
    RestrictValue* answerToField = nullptr;
    try {
        if (!toField)
            throw e::Assertion("value.model()->restrictToField()", __FILE__, __LINE__);
        Value* found = nullptr;
        // Searched from the container, among the values beside the reference, whereas the first
        // lookup started from the reference itself.
        if (!value.container()->findValueOfVariable(found, toField))
            throw e::Assertion("value.container()->findValue(restrict, value.model()->restrictToField())", __FILE__,
                               __LINE__);
        answerToField = dynamic_cast<RestrictValue*>(found);
        if (!answerToField)
            throw e::Assertion("answerToField!=0", __FILE__, __LINE__);
    } catch (com::Exception& failure) {
        if (!failure.isInContext())
            failure.beginContext();
        failure.add("Cannot find %s.restrict to field", valueName);
        failure.add(" - %s: %s.%s", valueName, table, field);
        // The missing model is one of the failures caught here, so the name is read only when
        // there is one.
        failure.add(" - Field: %s", toField ? com::Atom::text(toField->field()->name()) : "");
        failure.add(" - At: %s:%d", file, line);
        throw;
    }
    restrictToField = answerToField;
}

}  // namespace fabrication
