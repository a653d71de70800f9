// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EventAlter.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

EventAlter::RefresherLetter::Suggestion::Suggestion(EventAlter::RefresherLetter& parent)
    : RecordChild(parent, schema::column::RefresherLetterSuggestion_letter),
      isPrimary(record(), schema::column::RefresherLetterSuggestion_isPrimary),
      module(record(), schema::column::RefresherLetterSuggestion_module),
      moduleExpiry(record(), schema::column::RefresherLetterSuggestion_moduleExpiry),
      suggestedExpiry(record(), schema::column::RefresherLetterSuggestion_suggestedExpiry)
{
}

EventAlter::RefresherLetter::Suggestion::~Suggestion() = default;

EventAlter::RefresherLetter::RefresherLetter(EventAlter& parent)
    : RecordExtend(parent, schema::column::RefresherLetter_event),
      suggestions(*this, [this] { return new Suggestion(*this); }),
      primary(*this, schema::column::RefresherLetter_primary)
{
}

EventAlter::RefresherLetter::~RefresherLetter() = default;
