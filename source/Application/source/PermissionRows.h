// The permission rows as the sign-in reads them, shared by the sign-in and the administrator guard,
// so that a guarded change judges the rights exactly as the next sign-in will give them: the same
// statements, the same column order, the same reading of the "Permission" choice.
//
// The selects are texts for a batch (the sign-in) or for one statement at a time (the guard, inside
// a change's transaction); the reader reads the result set its command stands on. A row whose
// object is no item of the schema's choice names nothing the pages can ask about and is passed by.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "Application/Permissions.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"

namespace permissionrows {

inline framework::ModelOfChoice* choiceNamed(const char* name)
{
    framework::ModelOfChoice* choice = nullptr;
    return framework::Framework::current() && framework::findChoice(choice, com::Atom::intern(name)) ? choice : nullptr;
}

inline framework::ModelOfChoiceItem* itemOf(framework::ModelOfChoice* choice, const odbc::Integer& value)
{
    framework::ModelOfChoiceItem* item = nullptr;
    if (!choice || value.isNull() || !choice->findItemByIdentity(item, value.value()))
        return nullptr;
    return item;
}

inline framework::ModelOfChoiceItem* itemNamed(framework::ModelOfChoice* choice, const char* name)
{
    framework::ModelOfChoiceItem* item = nullptr;
    if (!choice || !choice->findItemByName(item, com::Atom::intern(name)))
        return nullptr;
    return item;
}

inline bool named(framework::ModelOfChoiceItem* item, const char* name)
{
    return item && item->name() && std::strcmp(item->name()->text(), name) == 0;
}

// The role each role row inherits: (inherit, role), the sign-in's step "Role Inheritance".
inline const char* const InheritSelect = "select [inherit], [role] from [RoleInherit]";

// Entry and event rows: [object,] sequence, role, add, drop, edit, view; default rows by sequence,
// the others by object, then sequence.
inline com::String entrySelect(const char* table, const char* object)
{
    const char* const columns = "[sequence], [role], [add], [drop], [edit], [view]";
    if (object == nullptr)
        return com::String::formatted("select %s from [%s] order by [sequence]", columns, table);
    return com::String::formatted("select [%s], %s from [%s] order by [%s], [sequence]", object, columns, table,
                                  object);
}

// Feature and report rows: [object,] sequence, role, execute; in the order of entrySelect.
inline com::String rightSelect(const char* table, const char* object)
{
    const char* const columns = "[sequence], [role], [execute]";
    if (object == nullptr)
        return com::String::formatted("select %s from [%s] order by [sequence]", columns, table);
    return com::String::formatted("select [%s], %s from [%s] order by [%s], [sequence]", object, columns, table,
                                  object);
}

// Reads the result set the command stands on, with the "Permission" choice's items.
class Reader {
public:
    Reader() : _permission(choiceNamed("Permission")) {}

    Permission permission(odbc::Command& rows, std::uint16_t column) const
    {
        odbc::Integer value;
        rows.getInteger(column, value);
        framework::ModelOfChoiceItem* item = itemOf(_permission, value);
        if (named(item, "allow"))
            return Permission::Allow;
        if (named(item, "deny"))
            return Permission::Deny;
        return Permission::Skip;
    }

    static std::uint32_t integer(odbc::Command& rows, std::uint16_t column)
    {
        odbc::Integer value;
        rows.getInteger(column, value);
        return static_cast<std::uint32_t>(value.value());
    }

    // The rows of an entrySelect; with objects, those of an item of the choice.
    void entryRows(odbc::Command& rows, framework::ModelOfChoice* objects,
                   std::vector<PermissionTables::EntryRow>& into) const
    {
        const std::uint16_t first = objects ? 2 : 1;
        while (rows.fetch()) {
            framework::ModelOfChoiceItem* item = nullptr;
            if (objects) {
                odbc::Integer value;
                rows.getInteger(1, value);
                if (!(item = itemOf(objects, value)))
                    continue;
            }
            into.push_back({item, integer(rows, first + 1), permission(rows, first + 2), permission(rows, first + 3),
                            permission(rows, first + 4), permission(rows, first + 5)});
        }
    }

    // The rows of a rightSelect: of a feature item, of a report, or defaults.
    void rightRows(odbc::Command& rows, framework::ModelOfChoice* features, bool reports,
                   std::vector<PermissionTables::RightRow>& into) const
    {
        const std::uint16_t first = features || reports ? 2 : 1;
        while (rows.fetch()) {
            framework::ModelOfChoiceItem* item = nullptr;
            std::uint32_t report = 0;
            if (features) {
                odbc::Integer value;
                rows.getInteger(1, value);
                if (!(item = itemOf(features, value)))
                    continue;
            } else if (reports) {
                report = integer(rows, 1);
            }
            into.push_back({item, report, integer(rows, first + 1), permission(rows, first + 2)});
        }
    }

    // The (role, inherit) pairs of an InheritSelect.
    static void inheritRows(odbc::Command& rows, std::vector<std::pair<std::uint32_t, std::uint32_t>>& into)
    {
        while (rows.fetch()) {
            std::uint32_t inherit = integer(rows, 1);
            into.emplace_back(integer(rows, 2), inherit);
        }
    }

private:
    framework::ModelOfChoice* _permission;
};

}  // namespace permissionrows
