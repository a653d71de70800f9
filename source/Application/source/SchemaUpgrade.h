// The application's upgrade hooks speak of tables, columns, choices and items by their present
// names; this finds them in the schema being created and hands them to the creation worker.
//
// The schema is the one the job creates, looked up by name each time: a test's smaller schema
// lacks most of them, and an operation whose present table, column or item the schema does not
// have is left out, as nothing could be made of it. The worker is the job's, not owned; an
// object of this class lives for one hook.
#pragma once

#include "core/comException.h"
#include "creation/CreateDatabaseWorker.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"

namespace applicationupgrade {

class SchemaUpgrade {
public:
    explicit SchemaUpgrade(framework::CreateDatabaseWorker& worker) : _worker(worker) {}
    SchemaUpgrade(const SchemaUpgrade&) = delete;
    SchemaUpgrade& operator=(const SchemaUpgrade&) = delete;

    framework::CreateDatabaseWorker& worker() { return _worker; }

    // The present models; null when the schema has none of that name.
    static framework::ModelOfTable* table(const char* name)
    {
        framework::ModelOfTable* model = nullptr;
        if (!framework::Framework::current() || !framework::findTable(model, com::Atom::intern(name)))
            return nullptr;
        return model;
    }
    static framework::ModelOfTableField* field(const char* tableName, const char* column)
    {
        framework::ModelOfTable* model = table(tableName);
        framework::ModelOfTableField* found = nullptr;
        if (!model || !model->findFieldByName(found, com::Atom::intern(column)))
            return nullptr;
        return found;
    }
    static framework::ModelOfChoice* choice(const char* name)
    {
        framework::ModelOfChoice* model = nullptr;
        if (!framework::Framework::current() || !framework::findChoice(model, com::Atom::intern(name)))
            return nullptr;
        return model;
    }
    static framework::ModelOfChoiceItem* item(const char* choiceName, const char* name)
    {
        framework::ModelOfChoice* model = choice(choiceName);
        framework::ModelOfChoiceItem* found = nullptr;
        if (!model || !model->findItemByName(found, com::Atom::intern(name)))
            return nullptr;
        return found;
    }

    // The number of the schema's item; e::Assertion naming the choice and the item when it has
    // none (the assertion keeps its text: an interned one lives as long as the process).
    static std::int32_t itemNumber(const char* choiceName, const char* name)
    {
        framework::ModelOfChoiceItem* found = item(choiceName, name);
        if (!found)
            throw e::Assertion(
                com::Atom::intern(com::String::formatted("CHOICE(%s, %s)", choiceName, name).text())->text(), __FILE__,
                __LINE__);
        return found->identity();
    }

    // Questions about the stored structure; each makes the table current first.
    bool exists(const char* tableName) { return _worker.findTable(tableName); }
    bool hasColumn(const char* tableName, const char* column)
    {
        return _worker.findTable(tableName) && _worker.hasColumn(column);
    }
    bool hasForeignKey(const char* tableName, const char* column)
    {
        return _worker.findTable(tableName) && _worker.hasForeignKeyOnColumn(column);
    }
    bool hasUnique(const char* tableName, const char* fieldName)
    {
        return _worker.findTable(tableName) && _worker.hasUniqueIndex(fieldName);
    }

    // Column renames to the present field, by the kind of its column.
    void renameInteger(const char* old, const char* tableName, const char* column)
    {
        if (framework::ModelOfTableField* present = field(tableName, column))
            _worker.renameIntegerField(old, present);
    }
    void renameReference(const char* old, const char* tableName, const char* column)
    {
        if (framework::ModelOfTableField* present = field(tableName, column))
            _worker.renameReferenceField(old, present);
    }
    // A text column; a classification's keeps the length of its codes.
    void renameString(const char* old, const char* tableName, const char* column)
    {
        framework::ModelOfTableField* present = field(tableName, column);
        framework::ModelOfTableClassification* classification = nullptr;
        if (present && present->asClassification(classification))
            _worker.renameClassificationField(old, present);
        else if (present)
            _worker.renameStringField(old, present);
    }
    void renameDate(const char* old, const char* tableName, const char* column)
    {
        if (framework::ModelOfTableField* present = field(tableName, column))
            _worker.renameDateField(old, present);
    }

    void renameTable(const char* old, const char* tableName)
    {
        if (framework::ModelOfTable* present = table(tableName))
            _worker.renameTableTo(old, present);
    }
    void renameChoice(const char* old, const char* choiceName)
    {
        if (framework::ModelOfChoice* present = choice(choiceName))
            _worker.renameChoice(old, present);
    }
    void renameItem(const char* old, const char* choiceName, const char* name)
    {
        if (framework::ModelOfChoiceItem* present = item(choiceName, name))
            _worker.renameChoiceItem(old, present);
    }
    void dropItem(const char* choiceName, const char* name)
    {
        if (framework::ModelOfChoice* present = choice(choiceName))
            _worker.dropChoiceItem(present, name);
    }

    void dropForeignKey(const char* tableName, const char* column)
    {
        _worker.dropForeignKeyOnColumn(tableName, column);
    }
    void dropUnique(const char* tableName, const char* fieldName) { _worker.dropUniqueIndex(tableName, fieldName); }
    void dropColumn(const char* tableName, const char* column) { _worker.dropColumn(tableName, column); }
    void dropTable(const char* tableName) { _worker.dropTable(tableName); }

private:
    framework::CreateDatabaseWorker& _worker;
};

}  // namespace applicationupgrade
