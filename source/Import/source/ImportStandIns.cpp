#include "Import/ImportStandIns.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/NatField.h"
#include "Import/ImportWhole.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/ImportStandInRows.h"
#include "recordclasses/raw/RawImportStandIn.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

// The file as the export's errors name it ("NAT00120"), by its plain name, whichever of the names
// the organisation and program files take ("NAT00010A") a set was read or is written under.
com::String natFileName(int file)
{
    static const char* const Names[] = {"NAT00010", "NAT00020", "NAT00030",     "NAT00060",
                                        "NAT00080", "NAT00085", "NAT00090",     "NAT00100",
                                        "NAT00120", "NAT00130", "RAPT Student", "RAPT Enrolment"};
    static_assert(std::size(Names) == AvetmissCollection::FileCount);
    return com::String(file >= 0 && file < AvetmissCollection::FileCount ? Names[file] : "");
}

}  // namespace

ImportStandIn::ImportStandIn(int file, const char* field, com::String given, com::String words, com::String from)
    : natFile(file), natField(field), written(std::move(given)), stored(std::move(words)), source(std::move(from))
{}

std::vector<const ImportStandIn*> ImportStandIn::settled(const std::vector<ImportStandIn>& standIns)
{
    std::vector<const ImportStandIn*> kept;
    for (const ImportStandIn& each : standIns) {
        const bool putInstead =
            each.asRead && std::any_of(standIns.begin(), standIns.end(), [&](const ImportStandIn& other) {
                return !other.asRead && other.natFile == each.natFile && other.natField.equals(each.natField);
            });
        if (!putInstead)
            kept.push_back(&each);
    }
    return kept;
}

e::Failure ImportStandIn::warning() const
{
    e::Failure warning(natFile < 0 ? "Warning: Imported with a value in place of one its source does not give"
                                   : "Warning: Imported with a value in place of one its source does not give, which "
                                     "the AVETMISS export warns of while the field holds it");
    warning.add(" - Field: %s", natField.text());
    warning.add(" - Stored: %s", stored.text());
    warning.add(" - Read: %s", source.text());
    return warning;
}

void ImportStandIn::write(odbc::Transaction& transaction, const framework::ModelOfChoiceItem* type,
                          int32_t identity) const
{
    // A value no export writes is said at the import alone.
    if (natFile < 0)
        return;
    // An import of the set again puts the same value in: one row a field of a record, its latest.
    if (importstandins::standsInAlready(transaction, type, identity, natFileName(natFile), natField, written))
        return;
    RawImportStandIn row;
    row.type.storage().set(type->identity());
    row.record.storage().set(identity);
    whole(row.natFile).set(natFileName(natFile));
    whole(row.natField).set(natField);
    // The words and the place are the person's reading of it: a long one keeps its beginning.
    row.written.set(written);
    row.stored.set(stored);
    row.source.set(source);
    row.save(transaction);
}

com::String ImportStandIn::noneRead(const com::String& place)
{
    return com::String::formatted("%s: none read", place.text());
}

com::String ImportStandIn::writtenDate(const com::Clock& date)
{
    com::String text("");
    NatField::writeDate(text, date);
    return text;
}

com::String ImportStandIn::dateInWords(const com::Clock& date) { return com::String(date.dateText()); }

com::String ImportStandIn::writtenNumber(int32_t value, int width)
{
    com::String text("");
    NatField::writeNumber(text, value, false, width);
    return text;
}
