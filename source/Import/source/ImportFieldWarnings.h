// What the AVETMISS import keeps of a record that the next export would refuse, or that the files
// did not give: a code none of its list, a text the export requires left blank, hours of no
// number. The row is imported as the files have it (hours the column cannot leave blank: the row's
// own, or 0 for a new one), and each such field is a warning naming the record and its place in
// the files, listed once the row is in; a record that fails is one error, whatever its fields.
#pragma once

#include <vector>

#include "Import/ImportAvetmissThread.h"
#include "core/comException.h"
#include "core/comString.h"
#include "records/ClassificationValue.h"
#include "records/ScalarValues.h"
#include "values/AvetmissSystem.h"

namespace importfieldwarnings {

// `Kind` is a NAT record kind: its identifier, name, line read and fieldLine.
template <class Kind>
class FieldWarnings {
public:
    FieldWarnings(ImportAvetmissThread& thread, const Kind& record, const avetmiss::AvetmissRelease& release,
                  const avetmiss::AvetmissSystem& system)
        : _thread(thread), _record(record), _release(release), _system(system)
    {}

    // A code the export checks against its list: a code of none of it (the list not empty) is
    // refused there.
    void code(const fabrication::ClassificationValue& value, int title)
    {
        const com::String code = value.code();
        if (code.isEmpty() || value.listIsEmpty() || value.isKnown())
            return;
        e::Failure& failure =
            add("Warning: Imported with a code that is none of its list, which the AVETMISS export refuses", title);
        failure.add(" - Code: '%s'", code.text());
    }
    // A USI the USI rules refuse: kept as the files have it, as the student's page shows it, and
    // refused by the export.
    void usi(const com::String& text, int title)
    {
        try {
            text.validateUSI();
        } catch (const com::Exception& refused) {
            e::Failure& failure =
                add("Warning: Imported with a USI that the USI rules refuse, which the AVETMISS export refuses", title);
            failure.add(" - USI: \"%s\"", text.text());
            const e::Trace* line = refused.trace();
            failure.add(" - Refused: %s", line->text().text());
            for (line = line->next(); line != nullptr; line = line->next())
                failure.add("%s", line->text().text());
        }
    }
    // A text the export requires.
    void required(const com::String& text, int title)
    {
        com::String trimmed(text);
        trimmed.trimLeft();
        trimmed.trimRight();
        if (trimmed.isEmpty())
            add("Warning: Imported with a field blank that the AVETMISS export requires", title);
    }
    // Hours for a column that takes no null: the files' own, else (blank, or no number) the row's
    // own where the database holds it, or 0, with a warning.
    void hours(fabrication::NumberValue& hours, bool isNull, int32_t value, bool existing, int title)
    {
        if (!isNull) {
            hours.storage().set(value);
            return;
        }
        if (existing && !hours.isNull()) {
            add("Warning: Imported keeping the nominal hours the database holds: the files give none", title);
            return;
        }
        hours.storage().set(0);
        add("Warning: Imported with nominal hours of 0: the files give none", title);
    }

    // Lists the warnings: the record's row is in.
    void list() const
    {
        for (const e::Failure& warning : _warnings)
            _thread.addError(warning);
    }

private:
    e::Failure& add(const char* text, int title)
    {
        _warnings.emplace_back(text);
        e::Failure& failure = _warnings.back();
        failure.add(" - Identifier: %s", _record.identifier().text());
        failure.add(" - Name: %s", _record.name().text());
        _thread.addPlaceLines(failure, Kind::File, _record.lineRead, _record.fieldLine(_release, _system, title));
        return failure;
    }

    ImportAvetmissThread& _thread;
    const Kind& _record;
    avetmiss::AvetmissRelease _release;
    avetmiss::AvetmissSystem _system;
    std::vector<e::Failure> _warnings;
};

}  // namespace importfieldwarnings
