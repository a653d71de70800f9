#include "entries/ReferOptionEntries.h"

#include "AtomText.h"

#include "WriterLinks.h"
#include "core/comException.h"
#include "entries/FabricationApplication.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "query/ApplicationDatabase.h"
#include "records/ChoiceValues.h"
#include "records/Numbering.h"
#include "records/ReferEntryChecks.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvProcess.h"
#include "toolkit/qvWrite.h"

namespace fabrication {

namespace {

using framework::ModelOfTableRefer;

odbc::Command* queryCommand() { return framework::ApplicationDatabase::queryCommand(); }

bool applicationFills(framework::ModelOfTable* table, qv::OptionValue& options)
{
    FabricationApplication* application = FabricationApplication::instance();
    return application != nullptr && application->fillTableChoices(table, options);
}

com::String captionOf(const ReferValue& value)
{
    const framework::ModelOfTableRefer* model = value.referModel();
    return model == nullptr ? com::String("") : framework::localize(model->title());
}

}  // namespace

// ---- By a name of the rows ----------------------------------------------------------------------

ReferEntryAsOption::ReferEntryAsOption(EntryContainer& container, ReferValue& value, StringValue& name)
    : OptionEntry(container), _name(name), _value(value)
{
    checkReferTables(value, "value", name, "name", __FILE__, __LINE__);
    findRestrictValue(value, "value", _restrict, _restrictToField, __FILE__, __LINE__);
}

Value& ReferEntryAsOption::value() { return _value; }
const Value& ReferEntryAsOption::value() const { return _value; }

std::int32_t ReferEntryAsOption::identity() const { return _value.identity(); }

bool ReferEntryAsOption::isNew() const { return _value.isNew(); }

void ReferEntryAsOption::fillOptions()
{
    if (_filled)
        return;
    Filling filling(*this);
    bool none = false;
    if (_offerNone && mayBeEmpty()) {
        const framework::ModelOfTableRefer* model = _value.referModel();
        options().addItem(0, model->hasNullDisplay() ? model->nullDisplay() : com::String(""));
        none = true;
    }
    framework::ModelOfTable* table = _value.referTable();
    if (!applicationFills(table, options())) {
        com::AutoreleaseScope scope;
        odbc::Command* command = queryCommand();
        const char* alias = atomText(_value.alias());
        const char* nameAlias = atomText(_name.tableAlias());
        const char* nameColumn = atomText(_name.name());
        com::String sql = com::String::formatted("select [%s].[_identity], [%s].[%s] from [%s]", alias, nameAlias,
                                                 nameColumn, atomText(_value.joined().table()));
        if (_value.joined().isAliased())
            sql.appendFormat(" [%s]", alias);
        if (auto* further = dynamic_cast<ReferValue*>(_name.container()); further != nullptr && further != &_value)
            sql.appendFormat(" inner join [%s] [%s] on [%s]._identity = [%s].[%s]", atomText(further->joined().table()),
                             atomText(further->alias()), atomText(further->alias()), alias, atomText(further->name()));
        std::uint16_t parameter = 0;
        bool where = false;
        if (_restrict != nullptr) {
            const char* restrictAlias = atomText(_restrict->tableAlias());
            const char* restrictColumn = atomText(_restrict->name());
            switch (_value.referModel()->restrictMode()) {
            case ModelOfTableRefer::RestrictNo:
                sql.appendFormat(" where [%s].[%s] = 0", restrictAlias, restrictColumn);
                where = true;
                break;
            case ModelOfTableRefer::RestrictYes:
                sql.appendFormat(" where [%s].[%s] = 1", restrictAlias, restrictColumn);
                where = true;
                break;
            case ModelOfTableRefer::RestrictField:
                if (_restrictToField == nullptr)
                    throw e::Assertion("_restrictToField", __FILE__, __LINE__);
                sql.appendFormat(" where [%s].[%s] = ?", restrictAlias, restrictColumn);
                _restrictToField->bindParameter(*command, parameter);
                where = true;
                break;
            default: break;
            }
        }
        // The row chosen stays listed although archived.
        odbc::Integer current;
        if (const framework::ModelOfTableField* archived = table->archivedField()) {
            sql.appendFormat(" %s ([%s].[%s] is null or [%s].[_identity] = ?)", where ? "and" : "where", alias,
                             atomText(archived->name()), alias);
            if (!_value.isNull())
                current.set(_value.identity());
            command->bindIntegerParameter(nextNumber(parameter), InputParameter, current);
        }
        sql.appendFormat(" order by [%s].[%s]", nameAlias, nameColumn);
        odbc::Integer identity;
        const framework::ModelOfTableString* model = _name.typedModel();
        odbc::CharN name(model != nullptr && model->length() > 0 ? model->length() : 250);
        std::uint16_t column = 0;
        command->bindInteger(nextNumber(column), identity);
        command->bindChar(nextNumber(column), name);
        command->execute(sql);
        while (command->fetch())
            options().addItem(identity.value(), name.toString());
        command->reset();
    }
    _filled = true;
    if (none && _value.isNull())
        options().selectByValue(0);
}

void ReferEntryAsOption::prepare(bool adding)
{
    _filled = false;
    {
        Filling filling(*this);
        options().removeAll();
    }
    fillOptions();
    selectOnly(_value.isNull() ? 0 : _value.identity());
}

void ReferEntryAsOption::prepareLike(const ReferEntryAsOption& loaded, bool adding)
{
    auto& other = const_cast<ReferEntryAsOption&>(loaded);
    // The no-row item follows whether each entry may be empty.
    const bool offersNone = _offerNone && mayBeEmpty();
    if (!loaded._filled || _restrict != nullptr || loaded._restrict != nullptr ||
        _value.referModel() != loaded._value.referModel() || _name.name() != loaded._name.name() ||
        offersNone != (other._offerNone && other.mayBeEmpty())) {
        prepare(adding);
        return;
    }
    {
        Filling filling(*this);
        options().removeAll();
        const qv::OptionValue& rows = other.options();
        for (int at = 0; at < rows.itemCount(); ++at) {
            qv::OptionItem* item = nullptr;
            if (rows.itemAt(at, item))
                options().addItem(item->value(), item->text());
        }
    }
    _filled = true;
    selectOnly(_value.isNull() ? 0 : _value.identity());
}

void ReferEntryAsOption::refresh() { selectOnly(_value.isNull() ? 0 : _value.identity()); }

void ReferEntryAsOption::makeField(qv::Write* write)
{
    fillOptions();
    if (options().itemCount() == 1) {
        qv::OptionItem* only = nullptr;
        options().itemAt(0, only);
        if (only->value() != 0) {
            selectQuietly(only->value());
            _value.setWithText(only->value(), _name, only->text());
        }
    }
    OptionEntry::makeField(write);
    if (options().itemCount() == 0)
        menu()->setEnabled(false);
    if (_restrictToField != nullptr && _restrictToField->isNull())
        menu()->setEnabled(false);
    // A list left empty by its restricting value waits for that value; one empty by itself needs
    // rows that nobody has made yet.
    if (options().itemCount() == 0 && _restrict == nullptr)
        writeNoRows(write);
}

void ReferEntryAsOption::writeNoRows(qv::Write* write)
{
    // Whoever adds the rows meanwhile, here or elsewhere, finds them offered on the way back. A
    // lightbox's entries are written again whenever it is shown; only a page's are kept.
    if (auto* host = dynamic_cast<qv::Page*>(root()))
        host->readAgainWhenShown(this, [this] { prepare(false); });
    const framework::ModelOfTable* table = _value.referTable();
    const com::String rows =
        framework::localize(com::String::formatted("{%s|s}", table != nullptr ? atomText(table->name()) : "Record"));
    FabricationApplication::RowsKeptAt at;
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr || !application->rowsKeptAt(table, at)) {
        write->textString(com::String::formatted("  There are no %s yet.", rows.cString()));
        return;
    }
    write->textString(com::String::formatted("  There are no %s yet: add them through ", rows.cString()));
    qv::Link* link = WriterLinks::open(*write);
    link->action().bind(this, &ReferEntryAsOption::openRowsKeptAt);
    write->textString(at.caption);
    write->endLink();
    link->setGreyed(at.rule.greys());
    guardLink(*link, at.rule, at.caption);
}

void ReferEntryAsOption::openRowsKeptAt(qv::Link*)
{
    FabricationApplication::RowsKeptAt at;
    FabricationApplication* application = FabricationApplication::instance();
    if (application == nullptr || !application->rowsKeptAt(_value.referTable(), at) || !at.open)
        return;
    if (qv::Process* process = at.open())
        startProcess(process);
}

void ReferEntryAsOption::userSelected()
{
    qv::OptionItem* item = options().selectedItem();
    if (item != nullptr && item->value() != 0)
        _value.setWithText(item->value(), _name, item->text());
    else
        _value.setNull();
    changed(false, item != nullptr);
}

bool ReferEntryAsOption::validate(bool enter)
{
    if (mayBeEmpty() || options().itemCount() == 0 || !options().isNothingSelected())
        return true;
    return showAttentionFormat("%s cannot be left blank!", captionOf(_value).cString());
}

void ReferEntryAsOption::entryChanged(Entry* entry, bool empty, bool valid)
{
    if (_restrictToField == nullptr || !entry->isEntryFor(_restrictToField))
        return;
    try {
        setEnabled(valid);
        _value.setNull();
        if (valid) {
            prepare(false);
        } else {
            Filling filling(*this);
            options().removeAll();
            _filled = false;
        }
    } catch (const com::Exception& failure) {
        showException(failure);
    }
}

bool ReferEntryAsOption::selectIdentity(std::int32_t identity) { return selectQuietly(identity); }

void ReferEntryAsOption::clear()
{
    _value.setNull();
    if (mayBeEmpty())
        selectOnly(0);
    else
        selectOnly(-1);
}

// ---- By the caption of a choice of the rows -----------------------------------------------------

ReferEntryWithChoice::ReferEntryWithChoice(EntryContainer& container, ReferValue& value, ChoiceValue& choice)
    : OptionEntry(container), _choice(choice), _value(value)
{
    checkReferTables(value, "value", choice, "choice", __FILE__, __LINE__);
}

Value& ReferEntryWithChoice::value() { return _value; }
const Value& ReferEntryWithChoice::value() const { return _value; }

bool ReferEntryWithChoice::isEntryFor(const Value* value) { return value == &_value || value == &_choice; }

void ReferEntryWithChoice::prepare(bool adding)
{
    {
        Filling filling(*this);
        options().removeAll();
        if (mayBeEmpty())
            options().addItem(0, com::String("Any"));
        framework::ModelOfTable* table = _value.referTable();
        if (!applicationFills(table, options())) {
            com::AutoreleaseScope scope;
            odbc::Command* command = queryCommand();
            const char* column = atomText(_choice.name());
            com::String sql = com::String::formatted("select [_identity], [%s] from [%s] order by [%s]", column,
                                                     atomText(table->name()), column);
            odbc::Integer identity;
            odbc::Integer number;
            // Made after the buffers, so that it unbinds them before they go.
            odbc::CommandResetting resetting(*command);
            std::uint16_t at = 0;
            command->bindInteger(nextNumber(at), identity);
            command->bindInteger(nextNumber(at), number);
            command->execute(sql);
            while (command->fetch()) {
                framework::ModelOfChoiceItem* item = nullptr;
                if (!_choice.choice()->findItemByIdentity(item, number.value()) || item == nullptr)
                    throw e::Assertion("choice->findItemByIdentity(item, value.asIdentity())", __FILE__, __LINE__);
                options().addItem(identity.value(), item->title());
            }
        }
    }
    selectReference();
}

void ReferEntryWithChoice::refresh() { selectReference(); }

void ReferEntryWithChoice::selectReference()
{
    Filling filling(*this);
    if (!_value.isNull() && options().selectByValue(_value.identity()))
        return;
    if (_value.isNull() && options().selectByValue(0))
        return;
    options().selectNothing();
    if (options().itemCount() == 1) {
        qv::OptionItem* only = nullptr;
        options().itemAt(0, only);
        if (only->value() != 0 && _value.loadReferred(only->value()))
            options().select(0);
    }
}

void ReferEntryWithChoice::makeField(qv::Write* write)
{
    OptionEntry::makeField(write);
    if (options().itemCount() == 0)
        menu()->setEnabled(false);
}

void ReferEntryWithChoice::userSelected()
{
    qv::OptionItem* item = options().selectedItem();
    if (item == nullptr) {
        _value.setNull();
        changed(true, false);
    } else if (item->value() != 0) {
        _value.loadReferred(item->value());
        changed(false, true);
    } else {
        _value.setNull();
        changed(false, false);
    }
}

bool ReferEntryWithChoice::validate(bool enter)
{
    if (mayBeEmpty() || !options().isNothingSelected())
        return true;
    return showAttentionFormat("%s cannot be left blank!", captionOf(_value).cString());
}

}  // namespace fabrication
