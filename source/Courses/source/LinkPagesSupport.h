// What the pages that add a course's link rows on a worker thread share: the title document with
// a progress display under it, the "Cancel" side menu, and the savepoint statements around each
// insert (the person-word insert's own, empty where a product has none).
#pragma once

#include "Shared/ProgressDocument.h"
#include "core/comObject.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcException.h"
#include "recordclasses/PersonWords.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "records/StringValue.h"
#include "system/comClosure.h"
#include "system/comProgress.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPage.h"
#include "toolkit/qvSect.h"
#include "toolkit/qvWrite.h"

namespace courselinks {

using shared::cancelMenu;
using shared::documentWithProgress;

inline void executeIfAny(odbc::Command& command, const com::String& sql)
{
    if (sql.isEmpty())
        return;
    command.execute(sql);
    command.reset();
}

// One insert under a savepoint: true when it went in, false when the database refused it as a
// duplicate (rolled back to the savepoint, the transaction still good on every server).
template <class Insert>
bool insertUnlessDuplicate(odbc::Command& command, Insert insert)
{
    const std::int32_t kind = command.dbmsKind();
    executeIfAny(command, PersonWords::savepoint(kind));
    try {
        insert();
    } catch (e::Duplicate&) {
        executeIfAny(command, PersonWords::rollbackToSavepoint(kind));
        return false;
    }
    executeIfAny(command, PersonWords::releaseSavepoint(kind));
    return true;
}

// The course's code and name with their labels, as the pickers of a course's rows head their body.
inline void writeCourse(fabrication::SectWriter& writer, std::int32_t course)
{
    struct CourseQuery : fabrication::Query {
        CourseQuery()
            : Query(schema::table::Course), identifier(*this, schema::column::Course_identifier),
              name(*this, schema::column::Course_name)
        {}
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
    } query;
    query.addIdentityEquals(course);
    query.select();
    const bool found = query.fetch();
    fabrication::FormWriter form(writer, false);
    if (found) {
        form.writeValueWithLabel(query.identifier);
        form.writeValueWithLabel(query.name);
    }
    query.close();
}

}  // namespace courselinks
