#include "Avetmiss/AvetmissRecord.h"

#include <cstring>

namespace {

// The identifier and name of the kinds without one.
const com::String& emptyText()
{
    static const com::String empty("");
    return empty;
}

// C string order of two texts, bytes taken unsigned (so a Windows-1252 letter sorts after ASCII);
// a null text reads as the empty one (com::String::compareTo puts any text after a null one, both
// ways round, which would leave two keyless records unordered).
int compareTexts(const com::String& a, const com::String& b)
{
    const int order = std::strcmp(a.text(), b.text());
    return (order > 0) - (order < 0);
}

}  // namespace

const com::String& AvetmissRecord::identifier() const { return emptyText(); }

const com::String& AvetmissRecord::name() const { return emptyText(); }

int AvetmissRecord::compareByIdentifier(const AvetmissRecord* a, const AvetmissRecord* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareTexts(a->identifier(), b->identifier()))
        return order;
    return a->sequence - b->sequence;
}

int AvetmissRecord::compareByName(const AvetmissRecord* a, const AvetmissRecord* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareTexts(a->name(), b->name()))
        return order;
    return a->sequence - b->sequence;
}

const com::String& AvetmissRAPTName::formatName() const
{
    _name.format("%s, %s", surname.text(), givenNames.text());
    return _name;
}

int AvetmissFunding::compare(const AvetmissFunding* a, const AvetmissFunding* b)
{
    if (int order = compareTexts(a->fundingState, b->fundingState))
        return order;
    if (int order = compareTexts(a->purchasingContract, b->purchasingContract))
        return order;
    return compareTexts(a->purchasingSchedule, b->purchasingSchedule);
}

int AvetmissOutcome::compare(const AvetmissOutcome* a, const AvetmissOutcome* b)
{
    if (int order = compareTexts(a->outcomeNational, b->outcomeNational))
        return order;
    return compareTexts(a->outcomeOrganisation, b->outcomeOrganisation);
}

int AvetmissRAPTFunding::compare(const AvetmissRAPTFunding* a, const AvetmissRAPTFunding* b)
{
    if (int order = compareTexts(a->contractedProgramOfStudy, b->contractedProgramOfStudy))
        return order;
    return compareTexts(a->intake, b->intake);
}

com::String AvetmissStudent::proficiencyBeside(const com::String& language, const com::String& proficiency)
{
    for (const char* english : {"1201", "9700", "9701", "9702", "9799", "@@@@"})
        if (language.equalsText(english))
            return com::String("");
    return proficiency.isEmpty() ? com::String("@") : proficiency;
}
