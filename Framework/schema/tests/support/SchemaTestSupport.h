// Helpers of the schema model's tests: a current Framework for the length of a test, framework
// XML read from text, and the error list as lines that a test can compare.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "XmlTestSupport.h"
#include "core/comObject.h"
#include "formats/xmlItem.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

namespace schematest {

// XML text read as a framework file of the given name (indentation skipped, strict).
inline xml::Item* readXml(const std::string& text, const char* fileName = "Test.xml")
{
    return xmltest::parse(text, 1, false, 16384, xml::Automatic, com::Atom::intern(fileName));
}

// Each error of a framework as "line:column: message", in the order reported.
inline std::vector<std::string> placedErrors(framework::Framework* framework)
{
    std::vector<std::string> lines;
    framework::FrameworkErrorContainer::Iterate walk(framework);
    while (framework::FrameworkError* error = walk.next())
        lines.push_back(std::to_string(error->line()) + ":" + std::to_string(error->column()) + ": " +
                        error->message().cString());
    return lines;
}

// A framework on an empty "application" document, current while the object lives. The test's
// own autorelease scope must outlive it.
class CurrentFramework {
public:
    CurrentFramework()
    {
        xml::Item* document = xml::Item::createDocument();
        xml::Item* root = document->addElement("application");
        _framework.adopt(new framework::Framework(framework::FrameworkSourceXml::forDocumentElement(root)));
        _framework->becomeCurrent();
    }
    ~CurrentFramework()
    {
        EXPECT_EQ(_framework.get(), framework::Framework::current());
        _framework.clear();
    }
    CurrentFramework(const CurrentFramework&) = delete;
    CurrentFramework& operator=(const CurrentFramework&) = delete;

    framework::Framework* operator->() const { return _framework; }
    framework::Framework* get() const { return _framework; }

    // Each error as "location @ line:column: message", in the order reported.
    std::vector<std::string> errors() const
    {
        std::vector<std::string> lines;
        framework::FrameworkErrorContainer::Iterate walk(_framework.get());
        while (framework::FrameworkError* error = walk.next())
            lines.push_back(std::string(error->locationText().cString()) + ": " + error->message().cString());
        return lines;
    }
    // Each error as "line:column: message".
    std::vector<std::string> placed() const { return placedErrors(_framework.get()); }
    // The messages alone.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> lines;
        framework::FrameworkErrorContainer::Iterate walk(_framework.get());
        while (framework::FrameworkError* error = walk.next())
            lines.push_back(error->message().cString());
        return lines;
    }
    void clearErrors() { _framework->FrameworkErrorContainer::removeAll(); }

private:
    com::Retained<framework::Framework> _framework;
};

using xmltest::failure;

inline com::Atom* atom(const char* text) { return com::Atom::intern(text); }

inline std::string text(com::String const& string) { return string.isNull() ? std::string() : string.cString(); }

// A table as the schema builder makes one: name and flags, its system columns, then its place in
// the current framework.
inline framework::ModelOfTable* makeTable(const char* name, bool modified = true, bool archived = false,
                                          bool singleton = false, bool memory = false)
{
    auto* table = new framework::ModelOfTable(nullptr);
    table->setName(atom(name));
    table->setModified(modified);
    table->setArchived(archived);
    table->setSingleton(singleton);
    table->setMemory(memory);
    table->addSystemFields();
    framework::Framework::singleton()->addTable(table);
    table->release();
    return table;
}

// A field built in code and put into its table.
template <class Field, class... Arguments>
Field* addField(framework::ModelOfTable* table, const char* name, Arguments... arguments)
{
    auto* field = new Field(nullptr, arguments...);
    field->setName(atom(name));
    table->addField(field);
    field->release();
    field->completeNames();
    return field;
}

// Makes the field kind of a field element, or null for an element the reader does not know.
using FieldMaker = std::function<framework::ModelOfTableField*(com::Atom* element, framework::FrameworkSource* source)>;

// The kinds these tests read: plain columns of a type by element name, and the five references.
inline framework::ModelOfTableField* makeTestField(com::Atom* element, framework::FrameworkSource* source)
{
    using namespace framework;
    static const std::pair<const char*, FrameworkType const*> columns[] = {
        {"string-field", &frameworkType::string},
        {"number-field", &frameworkType::number},
        {"boolean-field", &frameworkType::boolean},
        {"date-field", &frameworkType::date},
    };
    for (auto const& [name, type] : columns)
        if (element->equalsText(name, int(strlen(name))))
            return new ModelOfTableStorage(source, type);
    static const std::pair<const char*, ModelOfTableRefer::Strength> refers[] = {
        {"refer-field", ModelOfTableRefer::Refer},         {"parent-field", ModelOfTableRefer::Parent},
        {"container-field", ModelOfTableRefer::Container}, {"extend-field", ModelOfTableRefer::Extend},
        {"super-field", ModelOfTableRefer::Super},
    };
    for (auto const& [name, strength] : refers)
        if (element->equalsText(name, int(strlen(name))))
            return new ModelOfTableRefer(source, strength);
    static const std::pair<const char*, void (ModelOfTableChoice::*)()> presets[] = {
        {"choice-field", nullptr},
        {"state-field", &ModelOfTableChoice::bindState},
        {"avetmiss-state-field", &ModelOfTableChoice::bindAvetmissState},
        {"avetmiss-system-field", &ModelOfTableChoice::bindAvetmissSystem},
        {"avetmiss-release-field", &ModelOfTableChoice::bindAvetmissRelease},
    };
    for (auto const& [name, preset] : presets) {
        if (!element->equalsText(name, int(strlen(name))))
            continue;
        auto* field = new ModelOfTableChoice(source);
        if (preset)
            (field->*preset)();
        return field;
    }
    if (element->equalsText("classification-field", 20))
        return new ModelOfTableClassification(source);
    return nullptr;
}

// Reads the "table" elements of a framework text into the current framework the way the loader
// goes: every table with its system columns; then the fields and keys of each (attributes only);
// then the items of every field and key; then the affects of references and the keys that extend-
// fields need. The document stays alive with the framework's sources.
inline void readTables(const std::string& text, FieldMaker make = makeTestField)
{
    using namespace framework;
    xml::Item* document = readXml(text);
    xml::Item* root = document->body();
    std::vector<std::pair<ModelOfTable*, xml::Item*>> tables;
    xml::Item::Iterate walk(root, xml::Element, "table");
    xml::Item* element;
    while (walk.next(element)) {
        FrameworkSourceXml::At at(element);
        auto* table = new ModelOfTable(at.source());
        table->setName(atom(element->attributeText("name").cString()));
        table->setArchived(element->attributeText("archived") == "yes");
        table->setModified(element->attributeText("modified") != "no");
        table->setSingleton(element->attributeText("singleton") == "yes");
        table->setMemory(element->attributeText("memory") == "yes");
        table->addSystemFields();
        Framework::singleton()->addTable(table);
        table->release();
        tables.emplace_back(table, element);
    }
    for (auto const& [table, tableElement] : tables) {
        xml::Item::Iterate children(tableElement, xml::Element);
        xml::Item* child;
        while (children.next(child)) {
            FrameworkSourceXml::At at(child);
            if (child->name()->equalsText("unique", 6)) {
                com::Retained<ModelOfTableUnique> unique;
                unique.adopt(new ModelOfTableUnique(at.source()));
                if (unique->finishAttributes(table) == &com::Success::succeeded)
                    table->addUnique(unique);
                continue;
            }
            if (child->name()->equalsText("index", 5)) {
                com::Retained<ModelOfTableIndex> index;
                index.adopt(new ModelOfTableIndex(at.source()));
                if (index->finishAttributes(table) == &com::Success::succeeded)
                    table->addIndex(index);
                continue;
            }
            com::Retained<ModelOfTableField> field;
            field.adopt(make(child->name(), at.source()));
            if (!field) {
                at->error("Unexpected element");
                continue;
            }
            if (field->finishAttributes(table) == &com::Success::succeeded)
                table->addField(field);
        }
    }
    for (auto const& [table, tableElement] : tables) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next())
            field->readItems(table);
        ModelOfTable::Uniques::Iterate uniques(table);
        while (ModelOfTableUnique* unique = uniques.next())
            unique->readItems();
        ModelOfTable::Indexes::Iterate indexes(table);
        while (ModelOfTableIndex* index = indexes.next())
            index->readItems();
    }
    for (auto const& [table, tableElement] : tables) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next()) {
            ModelOfTableRefer* refer = nullptr;
            if (!field->asRefer(refer))
                continue;
            refer->readAffects();
            if (refer->strength() == ModelOfTableRefer::Extend)
                refer->findExtendUnique();
        }
    }
    for (auto const& [table, tableElement] : tables) {
        ModelOfTable::Fields::Iterate fields(table);
        while (ModelOfTableField* field = fields.next())
            if (auto* sequence = dynamic_cast<ModelOfTableSequence*>(field))
                sequence->findUnique();
    }
}

// Reads the children of a framework text's root into the current framework, with every pass the
// loader makes after them (the built-ins are the test's business). The document stays alive with
// the framework's sources.
inline void loadTables(const std::string& text)
{
    framework::Framework::singleton()->readChildren(readXml(text)->body());
}

// Reads the "classification" elements of a framework text against the open catalogue: each that
// builds joins the framework (faults go to its error list); then the national limits are bound.
inline void readClassifications(framework::Framework* framework, const std::string& text)
{
    using namespace framework;
    xml::Item* root = readXml(text)->body();
    xml::Item::Iterate walk(root, xml::Element);
    xml::Item* element;
    while (walk.next(element)) {
        FrameworkSourceXml::At at(element);
        com::Retained<ModelOfClassification> classification;
        classification.adopt(new ModelOfClassification(at.source()));
        if (classification->build(framework, true) == &com::Success::succeeded)
            framework->addClassification(classification);
    }
    Framework::Classifications::Iterate each(framework);
    while (ModelOfClassification* classification = each.next())
        classification->bindNationalLimit(framework);
}

// The table of that name in the current framework; fails the test when there is none.
inline framework::ModelOfTable* table(const char* name)
{
    framework::ModelOfTable* found = nullptr;
    EXPECT_TRUE(framework::Framework::singleton()->findTableByName(found, atom(name))) << name;
    return found;
}

// The dotted path of a table variable from its table, through the joins that hold it.
inline std::string variablePath(framework::ModelOfTableVariable* variable)
{
    std::string out = com::Atom::text(variable->name());
    framework::ModelOfTableVariableJoin* join = nullptr;
    while (variable->parentVariable(join)) {
        out = std::string(com::Atom::text(join->name())) + "." + out;
        variable = join;
    }
    return out;
}

// The names of a table's fields in list order, joined by blanks.
inline std::string fieldNames(framework::ModelOfTable* table)
{
    std::string names;
    framework::ModelOfTable::Fields::Iterate walk(table);
    while (framework::ModelOfTableField* field = walk.next())
        names += (names.empty() ? "" : " ") + std::string(com::Atom::text(field->name()));
    return names;
}

}  // namespace schematest
