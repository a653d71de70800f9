// Fields computed from the row rather than stored: a formula field, whose value is a formula over
// the table's fields, and a content field, whose value is a text template over them.
//
// Both are read from their elements in the framework's passes: the text of a formula and the
// template of a content are kept while the tables are read, and compiled once every alias and
// identifier base is resolved. Compiling needs the formula parser and the content reader, which
// stand in the module above this one: it goes through the Framework's compiler, which that module
// installs (FieldCompiler). A formula field retains its value (a counted model value) and the
// source of its text; a content field retains its content and the source of its template.
#pragma once

#include <vector>

#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableString.h"

namespace framework {

class FieldCompiler;
class ModelOfValue;

// Where the compilation of a formula or content field stands. A field is compiled once, by the
// Framework's last pass or earlier when another field's content names it; while it runs, a content
// that names the field again would show itself.
class FieldCompilation {
public:
    enum State { NotYet, Running, Done, Failed };

    State state() const { return _state; }
    // Runs the compilation the first time (without a compiler installed the field stays NotYet
    // and succeeds); afterwards answers as the first run did. A compilation that raises leaves
    // the state Failed.
    template <class Compile>
    com::Success* run(Compile compile);

private:
    State _state = NotYet;
};

class ModelOfTableFormula : public ModelOfTableField {
public:
    explicit ModelOfTableFormula(FrameworkSource* source);
    ~ModelOfTableFormula() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asFormula(ModelOfTableFormula*& field) override;
    // "value" with its "formula"; the rest as a field's.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // "Formula value is missing" when no formula was given.
    void readItems(ModelOfTable* table) override;

    // Keeps the value (a counted object: e::Assertion otherwise) and takes its type.
    void setValue(ModelOfValue* value);
    // The formula parsed through the Framework's compiler, once.
    com::Success* compile();
    FieldCompilation::State compilation() const { return _compilation.state(); }

    ModelOfValue* value() const { return _value; }
    com::String const& formula() const { return _formula; }
    // The "formula" attribute the text was read from; null for a field built in code.
    FrameworkSourceXml* formulaSource() const { return _formulaSource; }

    void dealloc() override;

private:
    com::String _formula;
    FieldCompilation _compilation;
    com::Retained<FrameworkSourceXml> _formulaSource;
    ModelOfValue* _value = nullptr;
    com::Retained<com::Object> _valueObject;
};

class ModelOfTableContent : public ModelOfTableField {
public:
    explicit ModelOfTableContent(FrameworkSource* source);
    ~ModelOfTableContent() override;

    void accept(ModelOfTableVisitor& visitor) override;
    bool asContent(ModelOfTableContent*& field) override;
    // "value", the element of the template; the rest as a field's.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // "Content value is missing" when no template was given.
    void readItems(ModelOfTable* table) override;
    // The columns a composite (names, address) makes beside itself, in the order they enter the
    // table; none for a plain content field.
    virtual std::vector<ModelOfTableField*> parts() const;

    // The content tree (a content node of the module above; retained).
    ModelOfObject* content() const { return _content; }
    void setContent(ModelOfObject* content) { _content = content; }
    // The template read through the Framework's compiler, once: failed when the reading left out
    // a node.
    com::Success* compile();
    FieldCompilation::State compilation() const { return _compilation.state(); }
    // The "value" element; null for a field built in code.
    FrameworkSourceXml* valueSource() const { return _valueSource; }

    void dealloc() override;

private:
    FieldCompilation _compilation;
    com::Retained<ModelOfObject> _content;
    com::Retained<FrameworkSourceXml> _valueSource;
};

// A part of a names field: a plain string column that the names field makes and names; it has no
// element of its own to read.
class ModelOfTableNamesString : public ModelOfTableString {
public:
    explicit ModelOfTableNamesString(FrameworkSource* source);
    void readItems(ModelOfTable* table) override;
};

// A person's names: the columns givenName, middleNames and surname (its parts, which the table
// holds beside it), shown as "Surname, Given Middle" with the surname in bold. Its content is
// built, not read, by the compiler when the framework is complete. It retains its parts.
class ModelOfTableNames : public ModelOfTableContent {
public:
    explicit ModelOfTableNames(FrameworkSource* source);
    ~ModelOfTableNames() override;

    void accept(ModelOfTableVisitor& visitor) override;
    // The parts made, then the name read; "Duplicate field" and "Duplicate field (givenName)" and
    // the like when the table has one of the names already.
    com::Success* finishAttributes(ModelOfTable* table) override;
    // "value" is refused: the content is built.
    com::Success* readElement(ModelOfTable* table, FrameworkSourceXml* source, com::Atom* element) override;
    // The content built (when the framework has a compiler), then the child elements.
    void readItems(ModelOfTable* table) override;
    std::vector<ModelOfTableField*> parts() const override;
    // The three parts, named, titled and shaped (length 40, shortest 5).
    void makeParts();

    ModelOfTableNamesString* givenName() const { return _givenName; }
    ModelOfTableNamesString* middleNames() const { return _middleNames; }
    ModelOfTableNamesString* surname() const { return _surname; }

    void dealloc() override;

private:
    com::Retained<ModelOfTableNamesString> _givenName;
    com::Retained<ModelOfTableNamesString> _middleNames;
    com::Retained<ModelOfTableNamesString> _surname;
};

// What compiles formula and content fields for the Framework's last passes: the formula parsed in
// the scope of its table, the template read in it; and what builds the content of a composite
// (names, address) over its parts when it reads its items. Installed on the Framework by the
// module that holds the parser; not owned by it.
class FieldCompiler {
public:
    virtual com::Success* compileFormula(ModelOfTableFormula& field) = 0;
    virtual com::Success* compileContent(ModelOfTableContent& field) = 0;
    virtual void buildComposite(ModelOfTableContent& field) = 0;

protected:
    ~FieldCompiler() = default;
};

}  // namespace framework
