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
// in the reverse order of their registration. Look-ups compare atoms by identity and walk the
// lists, but for tables, whose first of each name an index answers (a load looks a table up for
// every table and reference it reads): tables enter the list through addTable, which keeps the
// index, and a table renamed in the list or gone from it has the index rebuilt at the next
// look-up. The framework is made and completed during start-up and only read afterwards, from
// any thread; nothing here takes a lock.
#pragma once

#include <unordered_map>

#include "containers/comAtom.h"
#include "containers/comContains.h"
#include "formats/xmlInclude.h"
#include "io/filePath.h"
#include "schema/FrameworkError.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfClassification.h"
#include "schema/ModelOfFunction.h"
#include "schema/ModelOfObject.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAliased.h"
#include "values/comClock.h"

namespace com {
class Progress;
}
namespace odbc {
class Command;
}

namespace framework {

class FieldCompiler;
class ModelOfChoiceItem;

// The include directives of a framework file: an include named Common is read from Common.xml in
// the folder of the main file, and its document is named Common.xml, so that its errors name it.
class FrameworkInclude : public ::xml::Include {
public:
    // The folder with its final "/", or empty.
    explicit FrameworkInclude(com::String const& folder) : _folder(folder) {}
    ::xml::Item* loadSource(com::String const& name) override;
    com::String const& folder() const { return _folder; }

private:
    com::String _folder;
};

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

    // The current framework, or a new current one (autoreleased: the caller retains it) with only
    // the built-in parts, for a schema declared in code; e::Failure "Failed to build empty
    // framework" when they cannot be added.
    static Framework* buildEmpty();
    // The current framework, or a new current one read from a framework file with its includes.
    // Faults of the file are left in the error list; a file that cannot be read or parsed raises.
    static Framework* loadFromFile(file::Path const& path);
    // The classification tables of the open catalogue (when one is open), the parts the modules
    // above install (the function library and the compiler of formula and content fields), and
    // the four built-in choice lists.
    com::Success* addBuiltIns();
    // What the modules above add to every framework made; installed once at start-up.
    using BuiltIns = void (*)(Framework* framework);
    static void setBuiltIns(BuiltIns builtIns) { _builtIns = builtIns; }
    // The children of the root element, then the passes that resolve what they name. Always
    // succeeds once the built-ins are in; the error list tells whether the schema is usable.
    com::Success* readXml();
    // The children of an "application" element and the passes after them, without the built-ins
    // (which readXml adds first).
    void readChildren(::xml::Item* application);
    // What compiles formula and content fields in the last passes (not owned); without one they
    // stay uncompiled: a formula keeps the type any, a content no tree.
    void setCompiler(FieldCompiler* compiler) { _compiler = compiler; }
    FieldCompiler* compiler() const { return _compiler; }

    // The title words of every choice list and the natural names of every table and field.
    void completeNames();
    // Captions replaced once the schema is complete; an item takes its new place in its list.
    void setChoiceItemTitle(ModelOfChoiceItem* item, com::String const& title);
    void setFieldTitle(ModelOfTableField* field, com::String const& title);
    void setTableTitle(ModelOfTable* table, com::String const& title);

    // The identities of the items of every list in the database, in one batch (one statement a
    // list on Firebird); lists in memory are numbered 1, 2, 3. The progress may be null.
    void loadChoiceItems(odbc::Command* command, com::Progress* progress);
    // The structure document: every database choice list, then every table (memory ones write
    // nothing). Answers its "application" element; the document is autoreleased.
    ::xml::Item* ddlXml();
    // The MD5 of the compact text of the structure document, 32 lower-case hexadecimal digits.
    void ddlHash(com::String& out);

    // The children, in the order of their lists (e::Assertion "child!=0" for a null child and
    // "item->_parent==0" for one that already has a framework). A function goes to the head.
    void addChoice(ModelOfChoice* choice) { Choices::addSorted(choice, &ModelOfChoice::compare); }
    void addClassification(ModelOfClassification* classification)
    {
        Classifications::addSorted(classification, &ModelOfClassification::compare);
    }
    void addFunction(ModelOfFunction* function) { Functions::addFirst(function); }
    void addTable(ModelOfTable* table);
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
    // A new table's or aliased table's name, refused at the reader when a table, an aliased table
    // ("Duplicate table name") or a choice list ("Duplicate table name (match with choice)") has it.
    com::Success* refuseTakenTableName(ModelOfObject const* reader, com::Atom const* name) const;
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
    // The version of a schema declared in code, and when it was generated.
    void setVersion(int number, com::String const& hash)
    {
        _version = number;
        _declaredHash = hash;
    }
    com::Clock const& stamp() const { return _stamp; }
    void setStamp(com::Clock const& stamp) { _stamp = stamp; }

    void dealloc() override;

private:
    friend class ModelOfTable;

    static BuiltIns _builtIns;

    // The first table of the name, by the index, which a table missing from it or gone from the
    // list makes rebuilt from the list.
    ModelOfTable* indexedTable(com::Atom const* name) const;
    // A table of the list changed its name: the index is rebuilt at the next look-up.
    void tableRenamed() { _tablesByNameKnown = false; }

    // The passes after the root's children are read.
    void resolve();
    // "number" and "hash" of the "version" element.
    void readVersion(FrameworkSourceXml* source);

    static Framework* _singleton;

    ModelOfChoice* _avetmissRelease = nullptr;
    ModelOfChoice* _avetmissState = nullptr;
    ModelOfChoice* _avetmissSystem = nullptr;
    FieldCompiler* _compiler = nullptr;
    com::Clock _fileTime;
    file::Path _path;
    ModelOfChoice* _state = nullptr;
    com::String _declaredHash;
    com::Clock _stamp;
    int _version = 0;
    // The first table of each name. It retains them, so that an entry for a table another hand
    // removed from the list is only ever found stale, never freed under the index.
    mutable std::unordered_map<com::Atom const*, com::Retained<ModelOfTable>> _tablesByName;
    mutable bool _tablesByNameKnown = true;
};

// The look-ups of the current framework, which must exist.
bool findChoice(ModelOfChoice*& choice, com::Atom const* name);
bool findClassification(ModelOfClassification*& classification, com::Atom const* name);
// Aliased tables included.
bool findTable(ModelOfTable*& table, com::Atom const* name);
bool findTableByNaturalName(ModelOfTable*& table, com::Atomi::Chain const* naturalName);

}  // namespace framework
