// What the AVETMISS import keeps of a record that the next export would refuse, or that the files
// did not give: a code none of its list, a text the export requires left blank, and the values put
// in place of ones the files do not give (hours of no number, a flag of neither Y nor N, "?" for a
// character no reader could give). The row is imported as the files have it (hours the column
// cannot leave blank: the row's own, or 0 for a new one), and each such field is a warning naming
// the record and its place in the files, listed once the row is in; a value put in is written
// beside the row as a stand-in (Import/ImportStandIns.h), which the export warns of while the
// field holds it. A record that fails is one error, whatever its fields.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "Import/ImportAvetmissThread.h"
#include "Import/ImportStandIns.h"
#include "core/comException.h"
#include "core/comString.h"
#include "odbc/odbcTransaction.h"
#include "records/ClassificationValue.h"
#include "records/ScalarValues.h"
#include "values/AvetmissSystem.h"

namespace importfieldwarnings {

// The field of the title as the record's line writes it (trailing blanks cut).
template <class Kind>
std::function<com::String(int)> writtenOf(const Kind& record, const avetmiss::AvetmissRelease& release,
                                          const avetmiss::AvetmissSystem& system)
{
    return [&record, release, system](int title) {
        AvetmissLineFormat format;
        format.release = release;
        format.system = system;
        // The visitor keeps the list of titles by reference.
        const std::vector<int> titles{title};
        avetmisslayout::KeyTexts texts(titles);
        // The visitor only reads the record.
        const_cast<Kind&>(record).visitFields(format, texts);
        return texts.texts[0];
    };
}

// The fields of the NAT files the import keeps nothing of (the file's index, the field's title),
// which the export then writes its own way or not at all, and why: the one list of them. A line
// that gives one is warned of at the field.
struct NotKept {
    int file, title;
    const char* because;
};
inline const std::vector<NotKept>& notKeptFields()
{
    static const std::vector<NotKept> fields = {
        {0, 14, "the AVETMISS export writes the organisation private (2)"},
        {1, 7, "the AVETMISS export writes none"},
        {2, 8, "the AVETMISS export writes the program's identifier"},
        {3, 6, "the AVETMISS export writes the subject's identifier"},
        {4, 23, "the AVETMISS export writes none"},
        {4, 24, "the AVETMISS export writes none"},
        {8, 17, "the AVETMISS export writes its funding type's"},
        {8, 18, "the AVETMISS export writes the type of the enrolment's school, which the import does not make"},
        {8, 28, "the AVETMISS export writes the course of the enrolment it supersedes, which the import does not link"},
        {8, 39,
         "the AVETMISS export writes the enrolment's other fees from its fee events, which the import does not "
         "make"},
        {8, 41, "the AVETMISS export writes none"},
        {8, 31, "the AVETMISS export writes none"},
    };
    return fields;
}

// Each field of the file's line that the import keeps nothing of and the line gives: a warning at
// the field (`place` adds the lines of the record, file, line and field), and no stand-in for a
// value the read could not take there, which nothing keeps either.
template <class Place>
void warnOfNotKept(int file, const std::function<com::String(int)>& writtenOf, Place&& place,
                   std::vector<e::Failure>& warnings, std::vector<ImportStandIn>& standIns)
{
    for (const NotKept& each : notKeptFields()) {
        if (each.file != file)
            continue;
        const com::String given = writtenOf(each.title);
        if (given.isEmpty())
            continue;
        const char* const field = AvetmissCollection::field(file, each.title);
        e::Failure warning(com::String::formatted(
            "Warning: Imported without the %s the files give, which the import does not keep: %s", field,
            each.because));
        place(warning, each.title);
        warning.add(" - Given: \"%s\"", avetmissVisibleBytes(given).text());
        warnings.push_back(warning);
        standIns.erase(std::remove_if(standIns.begin(), standIns.end(),
                                      [&](const ImportStandIn& standIn) {
                                          return standIn.asRead && standIn.natFile == file &&
                                              standIn.natField.equalsText(field);
                                      }),
                       standIns.end());
    }
}

// `Kind` is a NAT record kind: its identifier, name, line read and fieldLine.
template <class Kind>
class FieldWarnings {
public:
    // `namedBy` is the record whose identifier and name the warnings give, where it is not the
    // record's own (a client's for its postal line).
    FieldWarnings(ImportAvetmissThread& thread, const Kind& record, const avetmiss::AvetmissRelease& release,
                  const avetmiss::AvetmissSystem& system, const AvetmissRecord* namedBy = nullptr)
        : _thread(thread), _record(record), _namedBy(namedBy ? *namedBy : record), _release(release), _system(system)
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
    // own where the database holds it, with a warning, or 0, which stands in for them.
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
        putInPlace(title, ImportStandIn::writtenNumber(0, 4), com::String("0, as the files give no nominal hours"),
                   com::String("none read"));
    }
    // A flag read as Y exactly: any other text of the files is stored as N, which stands in for it.
    bool flag(const com::String& text, int title)
    {
        if (!text.equalsText("Y") && !text.equalsText("N"))
            putInPlace(title, com::String("N"), com::String("N, as the flag is neither Y nor N"),
                       text.isEmpty() ? com::String("blank")
                                      : com::String::formatted("\"%s\"", avetmissVisibleBytes(text).text()));
        return text.equalsText("Y");
    }
    // Each value of the line the read could not take as it stood: a text with "?" for a character
    // no reader could give, a number without its fraction, and what could not be read at all.
    void unreadValues()
    {
        _thread.unreadValues(Kind::File, _record.lineRead, writtenOf(_record, _release, _system), _standIns);
    }
    // The fields of the line the import keeps nothing of, each warned of where the line gives it
    // (after unreadValues).
    void notKept()
    {
        warnOfNotKept(
            Kind::File, writtenOf(_record, _release, _system),
            [&](e::Failure& warning, int title) {
                warning.add(" - Identifier: %s", _namedBy.identifier().text());
                warning.add(" - Name: %s", _namedBy.name().text());
                _thread.addPlaceLines(warning, Kind::File, _record.lineRead,
                                      _record.fieldLine(_release, _system, title));
            },
            _warnings, _standIns);
    }

    // A value of the field of the title put in place of what the files hold there (`held`, where
    // the read kept no problem of the field).
    void putInPlace(int title, const com::String& written, const com::String& stored, const com::String& held)
    {
        _standIns.emplace_back(
            Kind::File, AvetmissCollection::field(Kind::File, title), written, stored,
            _thread.readOf(Kind::File, _record.lineRead, title, _record.fieldLine(_release, _system, title), held));
    }

    // The stand-ins of the record, for the routines that put a value in a field's place.
    std::vector<ImportStandIn>& standIns() { return _standIns; }

    // Writes the stand-ins beside the record's row, of the error type the export names the record
    // by, in the row's transaction.
    void write(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type, int32_t identity) const
    {
        for (const ImportStandIn* standIn : ImportStandIn::settled(_standIns))
            standIn->write(transaction, type, identity);
    }
    // Lists the warnings: the record's row is in.
    void list() const
    {
        for (const e::Failure& warning : _warnings)
            _thread.addError(warning);
        for (const ImportStandIn* standIn : ImportStandIn::settled(_standIns)) {
            e::Failure warning = standIn->warning();
            warning.add(" - Identifier: %s", _namedBy.identifier().text());
            warning.add(" - Name: %s", _namedBy.name().text());
            _thread.addError(warning);
        }
    }

private:
    e::Failure& add(const char* text, int title)
    {
        _warnings.emplace_back(text);
        e::Failure& failure = _warnings.back();
        failure.add(" - Identifier: %s", _namedBy.identifier().text());
        failure.add(" - Name: %s", _namedBy.name().text());
        _thread.addPlaceLines(failure, Kind::File, _record.lineRead, _record.fieldLine(_release, _system, title));
        return failure;
    }
    ImportAvetmissThread& _thread;
    const Kind& _record;
    const AvetmissRecord& _namedBy;
    avetmiss::AvetmissRelease _release;
    avetmiss::AvetmissSystem _system;
    std::vector<e::Failure> _warnings;
    std::vector<ImportStandIn> _standIns;
};

}  // namespace importfieldwarnings
