#include "schema/ModelOfChoice.h"

#include <cstring>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "schema/Framework.h"
#include "schema/Localize.h"
#include "system/comProgress.h"
#include "values/AvetmissState.h"
#include "values/AvetmissSystem.h"

namespace framework {

using namespace schemacommon;

namespace {

// The text of a child element that may be given once: stored when it is not empty, "… already set"
// when the member holds one.
void readOnce(FrameworkSourceXml* source, com::String& member, char const* alreadySet)
{
    if (!member.isEmpty()) {
        source->error(alreadySet);
        return;
    }
    com::String text;
    if (source->readText(text) == succeeded() && !text.isEmpty())
        member = text;
}

}  // namespace

ModelOfChoiceItem::ModelOfChoiceItem(FrameworkSource* source) : ModelOfObject(source) {}

ModelOfChoiceItem::~ModelOfChoiceItem() = default;

com::Success* ModelOfChoiceItem::read(ModelOfChoice* choice)
{
    auto taken = [choice](com::Atom* name) {
        ModelOfChoiceItem* existing = nullptr;
        return choice->findItemByName(existing, name);
    };
    if (readOnlyName(this, _name, taken, "Duplicate item of choice") != succeeded())
        return failed();
    xml::Item* item;
    FrameworkSourceXml::Children children(xml());
    while (children.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment || kind == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind != xml::Element) {
            at->error("Unexpected item");
        } else if (named(item->name(), "abbreviation")) {
            readOnce(at.source(), _abbreviation, "Abbreviation already set");
        } else if (named(item->name(), "title")) {
            readOnce(at.source(), _title, "Title already set");
        } else if (named(item->name(), "identifier")) {
            const bool wasEmpty = _identifier.isEmpty();
            readOnce(at.source(), _identifier, "Identifier already set");
            ModelOfChoiceItem* existing = nullptr;
            if (wasEmpty && !_identifier.isEmpty() && choice->findItemByIdentifier(existing, _identifier))
                return error("Duplicate item of choice (by Identifier)");
        } else {
            at->error("Unexpected element");
        }
    }
    setDefaults();
    return succeeded();
}

void ModelOfChoiceItem::write(xml::Item* element) const
{
    xml::Item* item = element->addElement("item");
    item->addAttribute("name", com::String(com::Atom::text(_name)));
    item->addElementWithText("title", _title);
    item->addElementWithText("abbreviation", _abbreviation);
    if (!_identifier.isEmpty())
        item->addElementWithText("identifier", _identifier);
}

void ModelOfChoiceItem::setDefaults()
{
    if (_title.isEmpty())
        _title.setSpacedWords(com::String(com::Atom::text(_name)));
    if (_abbreviation.isEmpty())
        _abbreviation = _title;
}

void ModelOfChoiceItem::prepareTitleWords()
{
    if (!_titleWords)
        _titleWords = (_title.contains('{') ? localize(_title) : _title).toAtomiChain();
}

void ModelOfChoiceItem::dealloc()
{
    _titleWords.clear();
    ModelOfObject::dealloc();
}

ModelOfChoice::ModelOfChoice(FrameworkSource* source) : ModelOfObject(source), _type(this) {}

ModelOfChoice::~ModelOfChoice() = default;

bool ModelOfChoice::ChoiceType::typeOfChoice(ModelOfChoice*& choice) const
{
    choice = _choice;
    return true;
}

com::String ModelOfChoice::ChoiceType::title() const
{
    return com::String::formatted("Choice of %s", com::Atom::text(_choice->name()));
}

com::Success* ModelOfChoice::read(Framework* framework)
{
    FrameworkSourceXml::Children attributes(xml(), xml::Attribute);
    xml::Item* item;
    while (attributes.next(item)) {
        FrameworkSourceXml::At at(item);
        if (named(item->name(), "name")) {
            if (_name) {
                at->error("Name already set");
                continue;
            }
            com::Atom* name = nullptr;
            if (at->readName(nullptr, name, true) != succeeded())
                continue;
            ModelOfChoice* choice = nullptr;
            ModelOfTable* table = nullptr;
            if (framework->findChoiceByName(choice, name))
                return error("Duplicate choice name");
            if (framework->findTableByName(table, name))
                return error("Duplicate choice name (match with table)");
            _name = name;
        } else if (named(item->name(), "memory")) {
            at->readBoolean(nullptr, _memory);
        } else if (named(item->name(), "sort-by")) {
            com::String text;
            if (at->readText(text) != succeeded())
                continue;
            if (text.equalsText("title"))
                _sortByOccurrence = false;
            else if (text.equalsText("occurance"))
                _sortByOccurrence = true;
            else
                at->error("Sort by must be one of 'title' or 'occurance'");
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!_name)
        return error("Name is missing");
    FrameworkSourceXml::Children children(xml());
    while (children.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment || kind == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(item);
        if (kind != xml::Element) {
            at->error("Unexpected item");
        } else if (named(item->name(), "identifier")) {
            if (_identifierLength != 0) {
                at->error("Identifier length already set");
                continue;
            }
            int length = 0;
            if (at->readInteger(com::Atom::intern("length"), length) != succeeded())
                continue;
            if (length < 1 || length > 20)
                return at->error("Length must be between 1 and 20");
            _identifierLength = length;
        } else if (named(item->name(), "item")) {
            com::Retained<ModelOfChoiceItem> choiceItem;
            choiceItem.adopt(new ModelOfChoiceItem(at.source()));
            if (choiceItem->read(this) == succeeded())
                addItem(choiceItem);
        } else if (named(item->name(), "title")) {
            com::String text;
            if (at->readText(text) == succeeded() && !text.isEmpty())
                _title = text;
        } else {
            at->error("Unexpected element");
        }
    }
    Items::Iterate walk(this);
    while (ModelOfChoiceItem* each = walk.next()) {
        if (each->_identifier.isEmpty() && _identifierLength >= 1)
            return each->error("Identifier is empty when a length as been specified");
        if (!each->_identifier.isEmpty() && _identifierLength == 0)
            return each->error("Identifier length has not been set");
        if (each->_identifier.length() > _identifierLength)
            return each->error("Identifier is longer than the maximum length");
    }
    setDefaultTitle();
    return succeeded();
}

void ModelOfChoice::write(xml::Item* element) const
{
    if (_memory)
        return;
    xml::Item* choice = element->addElement("choice");
    choice->addAttribute("name", com::String(com::Atom::text(_name)));
    choice->addElementWithText("title", _title);
    if (_identifierLength > 0)
        choice->addElement("identifier")->addAttribute("length", com::String::formatted("%d", _identifierLength));
    Items::Iterate walk(this);
    while (ModelOfChoiceItem* each = walk.next())
        each->write(choice);
}

int ModelOfChoice::place(ModelOfChoiceItem const* existing, ModelOfChoiceItem const* item) const
{
    if (_sortByOccurrence)
        return existing->_occurrence > item->_occurrence ? 1 : 0;
    return existing->compare(item);
}

void ModelOfChoice::addItem(ModelOfChoiceItem* item)
{
    COM_ASSERT(item!=0);
    item->_occurrence = _count + 1;
    Items::addSorted(item,
                     [this](ModelOfChoiceItem* existing, ModelOfChoiceItem* added) { return place(existing, added); });
    ++_count;
}

void ModelOfChoice::resortItem(ModelOfChoiceItem* item)
{
    Items::reposition(item,
                      [this](ModelOfChoiceItem* existing, ModelOfChoiceItem* moved) { return place(existing, moved); });
}

void ModelOfChoice::setDefaultTitle()
{
    if (_title.isEmpty())
        _title.setSpacedWords(com::String(com::Atom::text(_name)));
}

void ModelOfChoice::prepareTitleWords()
{
    Items::Iterate walk(this);
    while (ModelOfChoiceItem* each = walk.next())
        each->prepareTitleWords();
}

namespace {

template <class Test>
bool findItem(ModelOfChoice const* choice, ModelOfChoiceItem*& item, Test test)
{
    ModelOfChoice::Items::Iterate walk(choice);
    while (ModelOfChoiceItem* each = walk.next()) {
        if (test(each)) {
            item = each;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ModelOfChoice::findItemByIdentity(ModelOfChoiceItem*& item, int identity) const
{
    return findItem(this, item, [&](ModelOfChoiceItem* each) { return each->identity() == identity; });
}

bool ModelOfChoice::findItemByName(ModelOfChoiceItem*& item, com::Atom const* name) const
{
    return findItem(this, item, [&](ModelOfChoiceItem* each) { return each->name() == name; });
}

bool ModelOfChoice::findItemByIdentifier(ModelOfChoiceItem*& item, com::String const& identifier) const
{
    return findItem(this, item, [&](ModelOfChoiceItem* each) { return each->identifier().compareTo(identifier) == 0; });
}

bool ModelOfChoice::findItemByTitle(ModelOfChoiceItem*& item, com::String const& title) const
{
    return findItem(this, item, [&](ModelOfChoiceItem* each) { return each->title().compareTo(title) == 0; });
}

bool ModelOfChoice::findItemByTitleWords(ModelOfChoiceItem*& item, com::Atomi::Chain const* words) const
{
    return findItem(this, item,
                    [&](ModelOfChoiceItem* each) { return com::Atomi::Chain::equals(each->titleWords(), words); });
}

void ModelOfChoice::fillOptions(OptionList& options, bool withNone) const
{
    options.removeAll();
    if (withNone)
        options.append(0, com::String(), com::String("---"));
    Items::Iterate walk(this);
    // A title may name a table ("{UnitOfStudy} Assessment"); a person reads its caption.
    while (ModelOfChoiceItem* each = walk.next())
        options.append(each->identity(), _identifierLength > 0 ? each->identifier() : com::String(),
                       localize(each->title()), each);
}

void ModelOfChoice::appendLoadStatement(com::String& batch) const
{
    batch.appendFormat("%sselect [_identity], [name] from [%s]", batch.isEmpty() ? "" : "; ", com::Atom::text(_name));
}

void ModelOfChoice::numberItems()
{
    int position = 0;
    Items::Iterate walk(this);
    while (ModelOfChoiceItem* each = walk.next())
        each->setIdentity(++position);
}

void ModelOfChoice::loadIdentities(odbc::Command* command)
{
    Items::Iterate walk(this);
    while (ModelOfChoiceItem* each = walk.next())
        each->setIdentity(0);
    odbc::Integer identity;
    odbc::Char<100> name;
    command->bindInteger(1, identity);
    command->bindChar(2, name);
    while (command->fetch()) {
        char const* text = name.text();
        com::Atom* atom = nullptr;
        ModelOfChoiceItem* item = nullptr;
        if (text && com::Atom::find(text, int(std::strlen(text)), atom) && atom && findItemByName(item, atom))
            item->setIdentity(identity.value());
    }
    // The buffers end with this call; the next result must not write into them.
    command->unbindColumns();
}

std::vector<com::String> ModelOfChoice::loadStatements(std::int32_t dbmsKind,
                                                       std::vector<ModelOfChoice*> const& choices)
{
    std::vector<com::String> statements;
    com::String batch;
    for (ModelOfChoice* choice : choices) {
        if (choice->isMemory())
            continue;
        if (dbmsKind == odbc::Firebird) {
            com::String single;
            choice->appendLoadStatement(single);
            statements.push_back(single);
        } else {
            choice->appendLoadStatement(batch);
        }
    }
    if (!batch.isEmpty())
        statements.push_back(batch);
    return statements;
}

void ModelOfChoice::loadItems(odbc::Command* command, std::vector<ModelOfChoice*> const& choices,
                              com::Progress* progress)
{
    auto nextStep = [progress] {
        if (progress)
            progress->nextStep();
    };
    std::vector<ModelOfChoice*> stored;
    for (ModelOfChoice* choice : choices) {
        if (choice->isMemory())
            choice->numberItems();
        else
            stored.push_back(choice);
    }
    // Some drivers refuse an empty batch: with no list in the database nothing runs.
    if (stored.empty())
        return;
    const std::vector<com::String> statements = loadStatements(command->dbmsKind(), stored);
    if (command->dbmsKind() == odbc::Firebird) {
        for (size_t i = 0; i < stored.size(); ++i) {
            command->execute(statements[i]);
            nextStep();
            stored[i]->loadIdentities(command);
            command->closeCursor();
        }
        return;
    }
    command->execute(statements.front());
    for (size_t i = 0; i < stored.size(); ++i) {
        if (i > 0 && !command->moreResults())
            throw e::Failure("Choice items: a result is missing");
        nextStep();
        stored[i]->loadIdentities(command);
    }
    command->closeCursor();
}

void ModelOfChoice::builtIn(char const* name)
{
    _name = com::Atom::intern(name);
    _hasFixedIdentities = true;
    setDefaultTitle();
}

ModelOfChoiceItem* ModelOfChoice::addBuiltInItem(int identity, char const* name, char const* title,
                                                 char const* abbreviation)
{
    com::Retained<ModelOfChoiceItem> item;
    item.adopt(new ModelOfChoiceItem(nullptr));
    item->setName(com::Atom::intern(name));
    item->setTitle(com::String(title));
    item->setAbbreviation(com::String(abbreviation));
    item->setIdentity(identity);
    item->prepareTitleWords();
    addItem(item);
    return item;
}

void ModelOfChoice::buildAvetmissRelease()
{
    builtIn("AvetmissRelease");
    avetmiss::AvetmissRelease release;
    avetmiss::AvetmissRelease::Iterate walk;
    while (walk.next(release))
        addBuiltInItem(release.identity(), release.lowerName(), release.title(), release.code());
}

void ModelOfChoice::buildAvetmissState()
{
    builtIn("AvetmissState");
    avetmiss::AvetmissState state;
    avetmiss::AvetmissState::Iterate walk;
    while (walk.next(state))
        addBuiltInItem(state.value(), state.lowerCamelName(), state.title(), state.code());
}

void ModelOfChoice::buildAvetmissSystem()
{
    builtIn("AvetmissSystem");
    avetmiss::AvetmissSystem system;
    avetmiss::AvetmissSystem::Iterate walk;
    while (walk.next(system))
        addBuiltInItem(system.identity(), system.lowerName(), system.title(), system.code());
}

void ModelOfChoice::buildState()
{
    struct Row {
        int identity;
        char const* identifier;
        char const* name;
        char const* abbreviation;
    };
    static constexpr Row rows[] = {
        {1, "01", "newSouthWales", "NSW"},    {2, "02", "victoria", "VIC"},
        {3, "03", "queensland", "QLD"},       {4, "04", "southAustralia", "SA"},
        {5, "05", "westernAustralia", "WA"},  {6, "06", "tasmania", "TAS"},
        {7, "07", "northernTerritory", "NT"}, {8, "08", "australianCapitalTerritory", "ACT"},
        {9, "09", "other", "OTHER"},          {99, "99", "overseas", "OVERSEAS"},
    };
    builtIn("State");
    _identifierLength = 2;
    for (Row const& row : rows) {
        com::String title;
        title.setSpacedWords(com::String(row.name));
        addBuiltInItem(row.identity, row.name, title.cString(), row.abbreviation)
            ->setIdentifier(com::String(row.identifier));
    }
}

void ModelOfChoice::dealloc()
{
    Items::removeAll();
    ModelOfObject::dealloc();
}

}  // namespace framework
