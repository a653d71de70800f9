// What the writers share: the text of their printf-style operations, the application's say on
// whether an item is written, and the captions of a value's field.
#pragma once

#include <cstdarg>

#include "core/comString.h"
#include "entries/FabricationApplication.h"
#include "records/Display.h"
#include "records/Value.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace fabrication::writing {

inline com::String formatted(const char* format, va_list arguments)
{
    com::String text;
    text.formatList(format, arguments);
    return text;
}

// Every item is written while there is no application.
inline bool showItem(bool disabled)
{
    FabricationApplication* application = FabricationApplication::instance();
    return application == nullptr || application->showItem(disabled);
}

// The value's text as it is written, which names its link's refusal: not every value has a text
// of its own (a person's name writes its parts).
inline com::String writtenText(Value& value)
{
    TextDisplay written;
    value.write(written);
    return written.result();
}

// The title (or abbreviation) of the value's field; empty for a value without one.
inline const com::String& caption(const Value& value, bool abbreviation = false)
{
    const framework::ModelOfTableField* model = value.model();
    if (model == nullptr)
        return com::String::empty();
    return abbreviation ? model->abbreviation() : model->title();
}

}  // namespace fabrication::writing
