// Making the framework: empty for a schema declared in code, or from a framework file with its
// includes, read in passes so that anything may name anything declared anywhere in the files.
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "SchemaCommon.h"
#include "core/comException.h"
#include "core/comInteger.h"
#include "crypto/comMD5.h"
#include "io/comFileStream.h"
#include "odbc/odbcCommand.h"
#include "schema/Framework.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comProgress.h"

namespace framework {

using namespace schemacommon;

namespace {

// The text up to and including the last "/", or empty.
com::String folderOf(com::String const& path)
{
    const std::string text = path.cString();
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? com::String() : com::String(text.substr(0, slash + 1).c_str());
}

template <class Action>
void eachTable(Framework* framework, Action action)
{
    Framework::Tables::Iterate walk(framework);
    while (ModelOfTable* table = walk.next())
        action(table);
}

template <class Action>
void eachField(Framework* framework, Action action)
{
    eachTable(framework, [&](ModelOfTable* table) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next())
            action(field);
    });
}

// Whether any pass after the fields' items are read acts on the field: those passes concern
// choices, references, aliases, identifiers, sequences, contents and formulas, a field's kind is
// its class, and the plain columns, most of a file, do nothing in any of them.
bool actedOnLater(ModelOfTableField* field)
{
    ModelOfTableChoice* choice = nullptr;
    ModelOfTableRefer* refer = nullptr;
    ModelOfTableAlias* alias = nullptr;
    ModelOfTableIdentifier* identifier = nullptr;
    ModelOfTableSequence* sequence = nullptr;
    ModelOfTableContent* content = nullptr;
    ModelOfTableFormula* formula = nullptr;
    return field->asChoice(choice) || field->asRefer(refer) || field->asAlias(alias) ||
        field->asIdentifier(identifier) || field->asSequence(sequence) || field->asContent(content) ||
        field->asFormula(formula);
}

}  // namespace

Framework::BuiltIns Framework::_builtIns = nullptr;

xml::Item* FrameworkInclude::loadSource(com::String const& name)
{
    const com::String fileName = com::String::formatted("%s.xml", name.cString());
    return xml::Item::readFile(file::Path(com::String::formatted("%s%s", _folder.cString(), fileName.cString())),
                               nullptr, com::Atom::intern(fileName.cString()), 1, false);
}

Framework* Framework::buildEmpty()
{
    if (_singleton)
        return _singleton;
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("application");
    auto* framework = new Framework(FrameworkSourceXml::forDocumentElement(root));
    framework->_fileTime = com::Clock(com::localNow());
    framework->autorelease();
    framework->becomeCurrent();
    if (framework->addBuiltIns() != succeeded())
        throw e::Failure("Failed to build empty framework");
    return framework;
}

Framework* Framework::loadFromFile(file::Path const& path)
{
    if (_singleton)
        return _singleton;
    FrameworkInclude include(folderOf(path));
    com::Retained<com::FileStream> file = com::FileStream::openForRead(path);
    xml::Item* document = xml::Item::read(file.get(), nullptr, nullptr, 1, false);
    include.process(document);
    xml::Item* root = document->body("application");
    auto* framework = new Framework(FrameworkSourceXml::forDocumentElement(root));
    com::Clock written = file->lastWriteTime();
    written.toLocal();
    framework->_fileTime = written;
    framework->_path = include.folder();
    framework->autorelease();
    framework->becomeCurrent();
    if (framework->readXml() != succeeded())
        throw e::Failure("Failed to build framework");
    return framework;
}

com::Success* Framework::addBuiltIns()
{
    // Without an open catalogue (a schema declared for a test) there is nothing to bind, and a
    // classification element reports that its classification is not in the catalogue.
    if (ModelOfClassification::catalogue())
        ModelOfClassification::bindCatalogue();
    if (_builtIns)
        _builtIns(this);
    addBuiltInChoices();
    return succeeded();
}

com::Success* Framework::readXml()
{
    if (addBuiltIns() != succeeded())
        return &com::Success::failed;
    readChildren(xml());
    return succeeded();
}

void Framework::readChildren(xml::Item* application)
{
    // A child whose reading fails is dropped; its errors are in the list.
    auto keep = [](auto* model, com::Success* read, auto add) {
        com::Retained<std::remove_pointer_t<decltype(model)>> kept;
        kept.adopt(model);
        if (read == succeeded())
            add(model);
    };
    FrameworkSourceXml::eachChildElement(application, [&](FrameworkSourceXml* source, com::Atom* element) {
        if (named(element, "alias-table")) {
            auto* aliased = new ModelOfTableAliased(source);
            keep(aliased, aliased->readAttributes(this), [this](auto* each) { addTableAliased(each); });
        } else if (named(element, "choice")) {
            auto* choice = new ModelOfChoice(source);
            keep(choice, choice->read(this), [this](auto* each) { addChoice(each); });
        } else if (named(element, "classification")) {
            auto* classification = new ModelOfClassification(source);
            keep(classification, classification->build(this, true), [this](auto* each) { addClassification(each); });
        } else if (named(element, "table")) {
            auto* table = new ModelOfTable(source);
            keep(table, table->readAttributes(this), [this](auto* each) { addTable(each); });
        } else if (named(element, "version")) {
            readVersion(source);
        } else {
            source->error("Unexpected element");
        }
    });
    resolve();
}

void Framework::readVersion(FrameworkSourceXml* source)
{
    xml::Item* item = source->xml();
    com::String number;
    if (!item->getAttribute("number", number))
        source->error("Missing number");
    try {
        _version = com::integerOf(number.cString());
    } catch (com::Exception&) {
        source->error("Invalid number");
    }
    if (!item->getAttribute("hash", _declaredHash))
        source->error("Missing hash");
}

void Framework::resolve()
{
    Classifications::Iterate classifications(this);
    while (ModelOfClassification* classification = classifications.next())
        classification->bindNationalLimit(this);
    {
        // An alias that names no table leaves the list, so that no look-up answers a null table.
        std::vector<ModelOfTableAliased*> unresolved;
        TablesAliased::Iterate aliases(this);
        while (ModelOfTableAliased* aliased = aliases.next()) {
            aliased->readElements();
            if (aliased->resolveAlias() != succeeded())
                unresolved.push_back(aliased);
        }
        for (ModelOfTableAliased* aliased : unresolved)
            TablesAliased::remove(aliased);
    }
    eachTable(this, [](ModelOfTable* table) { table->readElements(); });
    // The later passes visit only the fields they act on, in the order of the lists: their
    // objects are seldom in the cache by then, and a file has thousands of fields.
    std::vector<ModelOfTableField*> actedOn;
    eachField(this, [&actedOn](ModelOfTableField* field) {
        field->readItems(field->table());
        if (actedOnLater(field))
            actedOn.push_back(field);
    });
    auto eachActedOn = [&actedOn](auto action) {
        for (ModelOfTableField* field : actedOn)
            action(field);
    };
    eachActedOn([](ModelOfTableField* field) {
        ModelOfTableChoice* choice = nullptr;
        if (!field->table()->isMemory() && !field->memory() && field->asChoice(choice) && choice->choice() &&
            choice->choice()->isMemory())
            field->error("Memory choice used on non-memory field");
    });
    eachTable(this, [](ModelOfTable* table) {
        ModelOfTable::Affects::Iterate affects(table);
        while (ModelOfTableAffect* affect = affects.next())
            affect->readItems();
        ModelOfTable::Uniques::Iterate uniques(table);
        while (ModelOfTableUnique* unique = uniques.next())
            unique->readItems();
        ModelOfTable::Indexes::Iterate indexes(table);
        while (ModelOfTableIndex* index = indexes.next())
            index->readItems();
    });
    bool stop = false;
    // The fields acted on stand in table order, each table's in a run.
    size_t next = 0;
    eachTable(this, [&stop, &next, &actedOn](ModelOfTable* table) {
        for (; next < actedOn.size() && actedOn[next]->table() == table; ++next) {
            ModelOfTableField* field = actedOn[next];
            ModelOfTableAlias* alias = nullptr;
            ModelOfTableIdentifier* identifier = nullptr;
            ModelOfTableRefer* refer = nullptr;
            if (field->asAlias(alias)) {
                stop = alias->resolve() != succeeded() || stop;
            } else if (field->asIdentifier(identifier)) {
                stop = identifier->resolveAutomation() != succeeded() || stop;
            } else if (field->asRefer(refer)) {
                refer->readAffects();
            }
        }
        // Its paths may reach through the aliases and references just resolved.
        if (ModelOfTableSuggest* suggest = table->suggest())
            suggest->readItems(table);
    });
    eachActedOn([](ModelOfTableField* field) {
        ModelOfTableRefer* refer = nullptr;
        if (field->asRefer(refer) && refer->strength() == ModelOfTableRefer::Extend)
            refer->findExtendUnique();
    });
    // Later steps read through aliases and identifier bases: after a failed one they would only
    // add errors that follow from it.
    if (stop)
        return;
    if (_compiler) {
        eachActedOn([&stop](ModelOfTableField* field) {
            ModelOfTableContent* content = nullptr;
            ModelOfTableFormula* formula = nullptr;
            // A content's faults are listed and the load goes on; a formula's stop it. Either may
            // have been compiled already, for a content that names it.
            if (field->asContent(content))
                content->compile();
            else if (field->asFormula(formula))
                stop = formula->compile() != succeeded() || stop;
        });
    }
    if (stop)
        return;
    eachActedOn([](ModelOfTableField* field) {
        ModelOfTableSequence* sequence = nullptr;
        if (field->asSequence(sequence))
            sequence->findUnique();
    });
}

void Framework::completeNames()
{
    Choices::Iterate choices(this);
    while (ModelOfChoice* choice = choices.next())
        choice->prepareTitleWords();
    eachTable(this, [](ModelOfTable* table) { table->completeNames(); });
}

void Framework::setChoiceItemTitle(ModelOfChoiceItem* item, com::String const& title)
{
    COM_ASSERT(item);
    item->setTitle(title);
    item->choice()->resortItem(item);
}

void Framework::setFieldTitle(ModelOfTableField* field, com::String const& title)
{
    COM_ASSERT(field);
    field->setTitle(title);
}

void Framework::setTableTitle(ModelOfTable* table, com::String const& title)
{
    COM_ASSERT(table);
    table->setTitle(title);
}

void Framework::loadChoiceItems(odbc::Command* command, com::Progress* progress)
{
    std::vector<ModelOfChoice*> lists;
    Choices::Iterate walk(this);
    while (ModelOfChoice* choice = walk.next())
        lists.push_back(choice);
    com::Progress* step = progress
        ? progress->stepOfItems(com::String("Load choice items"), com::String("Choice"), int32_t(lists.size()))
        : nullptr;
    ModelOfChoice::loadItems(command, lists, step);
    command->reset();
}

xml::Item* Framework::ddlXml()
{
    xml::Item* document = xml::Item::createDocument();
    xml::Item* root = document->addElement("application");
    Choices::Iterate choices(this);
    while (ModelOfChoice* choice = choices.next())
        choice->write(root);
    eachTable(this, [root](ModelOfTable* table) { table->writeXml(root); });
    return root;
}

void Framework::ddlHash(com::String& out)
{
    try {
        com::AutoreleaseScope scope;
        com::MD5Sink sink;
        // Compact: nothing between the items, so that layout never changes the fingerprint.
        ddlXml()->parentItem()->writeDocument(sink, 2);
        sink.hexDigest(out);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not calculate Framework hash (of DDL)");
        throw;
    }
}

}  // namespace framework
