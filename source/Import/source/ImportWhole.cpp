/*
 * Builds and throws the failure for a text that doesn't fit its field. The table and field names
 * go in as far as the value's model is known, then the length and the start of the text.
 */
#include "Import/ImportWhole.h"

#include "core/comException.h"
#include "records/Value.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"

namespace importwhole {

namespace {

// Enough of a long text to find it by in the source.
constexpr int ShownStart = 40;

}  // namespace

void refuseCut(const fabrication::Value& field, int room, const com::String& text)
{
    const framework::ModelOfTableField* model = field.model();
    e::Failure failure("The value is longer than the field it goes into");
    if (model != nullptr && model->table() != nullptr)
        failure.add(" - Table: %s", com::Atom::text(model->table()->name()));
    if (model != nullptr)
        failure.add(" - Field: %s", com::Atom::text(model->name()));
    // A text can be short enough as it stands and still overflow once laid out. With room 10, 12
    // characters report "12, at most 10", while 8 report "more than 10 once laid out".
    if (text.length() > room)
        failure.add(" - Length: %d, at most %d", text.length(), room);
    else
        failure.add(" - Length: more than %d once laid out", room);
    if (text.length() > ShownStart)
        failure.add(" - Value: %s...", com::String(text.text(), ShownStart).text());
    else
        failure.add(" - Value: %s", text.text());
    throw failure;
}

}  // namespace importwhole
