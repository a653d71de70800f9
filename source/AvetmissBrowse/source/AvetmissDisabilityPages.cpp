/*
 * Defines the browse pages for a client's disability records: the single record, the list, which
 * can also be opened for one student, and the list of changes to a field. A record here is a part
 * of a client, so the pages build on the client-part classes, and the student stands first both in
 * the rows and in the columns.
 */
#include "AvetmissBrowse/AvetmissDisabilityPages.h"

namespace {

using Disability = AvetmissDisability;

const AvetmissTitles DisabilityTitles = {"Disability", "Added Disability", "Changed Disability", "Deleted Disability"};
const AvetmissTitles DisabilitiesTitles = {"Disabilities", "Added Disabilities", "Changed Disabilities",
                                           "Deleted Disabilities"};

const AvetmissColumns<Disability>& disabilityColumns()
{
    namespace c = avetmisscolumns;
    // Neither column has a " Show ..." text or a condition, unlike the optional columns of larger
    // kinds. The sort choices come from the shared byClient helper instead of being listed here,
    // and the empty braces at the end mean that there are no related lists.
    static const AvetmissColumns<Disability> columns = {
        {
            c::reference<Disability, &Disability::student>("Student", 0),
            c::text<Disability, &Disability::disabilityType>("Disability", 1),
        },
        2,
        2,
        c::byClient<Disability>(),
        2,
        {},
    };
    return columns;
}

}  // namespace

AvetmissViewDisabilityPage::AvetmissViewDisabilityPage(AvetmissDisability* record, int mark)
    : AvetmissClientPartPage(DisabilityTitles, record, mark, {})
{}

AvetmissViewDisabilityPage* AvetmissViewDisabilityPage::create(AvetmissDisability* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewDisabilityPage(record, mark));
}

void AvetmissViewDisabilityPage::writeRows()
{
    studentRow();
    // Writes the type code with its title; the list column of the same heading takes the code
    // alone.
    codeRow("Disability", &Disability::disabilityType, &Disability::disabilityTitle);
}

AvetmissViewDisabilitiesPage::AvetmissViewDisabilitiesPage(AvetmissCollection* collection, int mark)
    : AvetmissClientPartListPage(DisabilitiesTitles, disabilityColumns(), collection, mark)
{}

AvetmissViewDisabilitiesPage* AvetmissViewDisabilitiesPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewDisabilitiesPage(collection, mark));
}

AvetmissViewDisabilitiesPage* AvetmissViewDisabilitiesPage::createForStudent(AvetmissStudent* student, int mark)
{
    // Must come first, because the next line reads the collection through the student pointer.
    avetmissCheckRecord(student);
    // The list covers the student's whole collection and is then preset to this student in filter
    // row 0. The new page goes straight to presetRow, and what that returns is handed back, so
    // there is no autorelease call here as there is in create().
    return presetRow(new AvetmissViewDisabilitiesPage(student->collection(), mark), 0, student);
}

AvetmissChangedDisabilitiesPage::AvetmissChangedDisabilitiesPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(disabilityColumns(), collection, field)
{}

AvetmissChangedDisabilitiesPage* AvetmissChangedDisabilitiesPage::create(AvetmissCollection* collection, int field)
{
    // The collection is refused here if missing, before the constructor passes it to the base
    // class.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedDisabilitiesPage(collection, field));
}
