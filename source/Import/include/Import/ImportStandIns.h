// A value an import stores in place of one its source left empty or could not read: a module
// enrolment's start taken from its enrolment's, hours as 0 where the source gives none, "?" for a
// character no reader could give. An import stores what it read; where its rules fill a field all
// the same, the value put in is said where it was put in and wherever it is lodged.
//
// An import makes one stand-in for each such value and writes it beside the row it belongs to, in
// that row's transaction: a row of ImportStandIn holding the record as the AVETMISS export names it
// (its error type and identity), the NAT file and field that write the value, the value as that
// field writes it and in words, and what the source held there. Once the row is in, the import
// lists a warning with the same words, beside the record's own lines. The export warns at each
// record it writes whose field still writes the value put in (AvetmissExportBaseThread), so that a
// value nobody gave is never lodged without a word; a person who gives the field a value of its
// own ends that warning.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comException.h"
#include "core/comString.h"
#include "values/comClock.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace odbc {
class Transaction;
}

class ImportStandIn {
public:
    // `natFile` is the index of the NAT file that writes the value (AvetmissCollection), `natField`
    // the field's title there ("Start Date"), `written` the value as that field writes it
    // ("01032019", "0000"); `stored` the value in words with where it came from ("01/03/2019, the
    // first start date of its enrolment"), `source` where the source held it and what it held
    // ("NAT00120.txt line 28, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"").
    ImportStandIn(int natFile, const char* natField, com::String written, com::String stored, com::String source);

    int natFile;
    com::String natField;
    com::String written;
    com::String stored;
    com::String source;
    // The value as the read left it (blank, or read as far as it could be), which a value a rule
    // of the import puts in the field's place stands for instead (settled).
    bool asRead = false;

    // The stand-ins of one record to write and list: each field's once, a value a rule put in
    // before the value as the read left it.
    static std::vector<const ImportStandIn*> settled(const std::vector<ImportStandIn>& standIns);

    // The warning an import lists once its row is in; the record's own lines follow it.
    e::Failure warning() const;
    // Writes the stand-in of the record of the error type and identity the export names it by, in
    // the transaction of the record's row.
    void write(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type, int32_t identity) const;

    // What the source held where its value gave nothing: the place, "none read".
    static com::String noneRead(const com::String& place);
    // The forms of the values put in: a date as the NAT files write it and as a person reads it,
    // a number as a field of `width` digits writes it.
    static com::String writtenDate(const com::Clock& date);
    static com::String dateInWords(const com::Clock& date);
    static com::String writtenNumber(int32_t value, int width);
};
