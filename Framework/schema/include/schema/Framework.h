// The schema of the running program: one object that owns every choice list, classification,
// built-in function, table and aliased table, collects the errors found while the schema is read
// or resolved, and records the schema's version.
//
// There is at most one current framework, reached through singleton(). The framework is made
// current before its file is read, so that the sources of the file can report into its error
// list; the program's owner of it (the application shell) holds the counted reference, the
// singleton pointer holds none. When the last reference goes, the framework stops being the
// current one (only if it was), empties its error list and releases its children.
//
// The lists of choices, classifications, tables and aliased tables are kept in byte order of the
// names (a null name first); a new child goes before the first that compares greater, so children
// of equal names keep their order of arrival and the look-ups find the first. Functions are kept
// in the reverse order of their registration. Look-ups walk the lists (no index) and compare atoms
// by identity. The framework is made and completed during start-up and only read afterwards, from
// any thread; nothing here takes a lock.
#pragma once

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "io/filePath.h"
#include "schema/FrameworkError.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfFunction.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAliased.h"
#include "values/comClock.h"

namespace framework {

class Framework : public ModelOfObject,
                  public FrameworkErrorContainer,
                  public com::Contains<Framework, ModelOfChoice>,
                  public com::Contains<Framework, ModelOfClassification>,
                  public com::Contains<Framework, ModelOfFunction>,
                  public com::Contains<Framework, ModelOfTable>,
                  public com::Contains<Framework, ModelOfTableAliased> {
public:
    using Choices = com::Contains<Framework, ModelOfChoice>;
    using Classifications = com::Contains<Framework, ModelOfClassification>;
    using Functions = com::Contains<Framework, ModelOfFunction>;
    using Tables = com::Contains<Framework, ModelOfTable>;
    using TablesAliased = com::Contains<Framework, ModelOfTableAliased>;

    // A framework on the source of its root element; it is not the current one until it becomes so.
    explicit Framework(FrameworkSource* source);

    // The current framework; e::Assertion "_singleton!=0" when there is none.
    static Framework* singleton();
    // The current framework, or null.
    static Framework* current() { return _singleton; }
    // Makes this framework the current one; e::Assertion "_singleton==0" when another is.
    void becomeCurrent();

    // The children, in the order of their lists (e::Assertion "child!=0" for a null child and
    // "item->_parent==0" for one that already has a framework). A function goes to the head.
    void addChoice(ModelOfChoice* choice) { Choices::addSorted(choice, &ModelOfChoice::compare); }
    void addClassification(ModelOfClassification* classification)
    {
        Classifications::addSorted(classification, &ModelOfClassification::compare);
    }
    void addFunction(ModelOfFunction* function) { Functions::addFirst(function); }
    void addTable(ModelOfTable* table) { Tables::addSorted(table, &ModelOfTable::compare); }
    void addTableAliased(ModelOfTableAliased* aliased)
    {
        TablesAliased::addSorted(aliased, &ModelOfTableAliased::compare);
    }

    // Look-ups: true with the first child that matches, or false leaving the argument alone.
    bool findChoiceByName(ModelOfChoice*& choice, com::Atom const* name) const;
    bool findClassificationByName(ModelOfClassification*& classification, com::Atom const* name) const;
    // The tables first; then the aliased tables, where a match gives the table the alias stands for
    // (null while the alias is not yet resolved, so that an alias already claims its name).
    bool findTableByName(ModelOfTable*& table, com::Atom const* name) const;
    // The same order, comparing natural names word by word without regard to case.
    bool findTableByNaturalName(ModelOfTable*& table, com::Atomi::Chain const* naturalName) const;
    // The first function in list order whose match test accepts the name (or caption words) and
    // the argument types.
    bool findFunctionByNameAndTypes(ModelOfFunction*& function, com::Atom const* name,
                                    FrameworkType const* const* types, int count) const;
    bool findFunctionByPathAndTypes(ModelOfFunction*& function, com::Atomi::Chain const* path,
                                    FrameworkType const* const* types, int count) const;

    // Makes the four built-in choice lists (AvetmissRelease, AvetmissState, AvetmissSystem, State)
    // and keeps them at hand.
    void addBuiltInChoices();

    int choiceCount() const { return Choices::count(); }
    int tableCount() const { return Tables::count(); }

    // The built-in choice lists (owned by the choice list, not counted here).
    ModelOfChoice* avetmissRelease() const { return _avetmissRelease; }
    ModelOfChoice* avetmissState() const { return _avetmissState; }
    ModelOfChoice* avetmissSystem() const { return _avetmissSystem; }
    ModelOfChoice* state() const { return _state; }
    // Names the lists that stand for the states (held by the choice list, not counted here); the
    // built-in lists are made with the framework.
    void setStateChoices(ModelOfChoice* state, ModelOfChoice* avetmissState)
    {
        _state = state;
        _avetmissState = avetmissState;
    }
    // The last-write time of the framework file in local time, or the moment an empty framework
    // was made.
    com::Clock const& fileTime() const { return _fileTime; }
    // The folder of the framework file, with its final separator; empty for an empty framework.
    file::Path const& path() const { return _path; }
    com::String const& declaredHash() const { return _declaredHash; }
    int version() const { return _version; }

    void dealloc() override;

private:
    static Framework* _singleton;

    ModelOfChoice* _avetmissRelease = nullptr;
    ModelOfChoice* _avetmissState = nullptr;
    ModelOfChoice* _avetmissSystem = nullptr;
    com::Clock _fileTime;
    file::Path _path;
    ModelOfChoice* _state = nullptr;
    com::String _declaredHash;
    int _version = 0;
};

// The look-ups of the current framework, which must exist.
bool findChoice(ModelOfChoice*& choice, com::Atom const* name);
bool findClassification(ModelOfClassification*& classification, com::Atom const* name);
// Aliased tables included.
bool findTable(ModelOfTable*& table, com::Atom const* name);
bool findTableByNaturalName(ModelOfTable*& table, com::Atomi::Chain const* naturalName);

}  // namespace framework
