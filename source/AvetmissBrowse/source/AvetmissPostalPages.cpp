/*
 * Defines the browse pages for client postal details: the record page, the list, which can also be
 * opened for one student, and the list of changes to a field. The address takes one of two forms
 * by release: two address lines, or separate building, flat, street and delivery box fields. The
 * same release conditions steer the columns and writeRows(). Table order, field numbers and
 * display order are three different things here, and postalColumns() ties them together.
 */
#include "AvetmissBrowse/AvetmissPostalPages.h"

namespace {

namespace when = avetmissconditions;
using Postal = AvetmissPostal;

const AvetmissTitles PostalTitles = {"Client Postal Detail", "Added Client Postal Detail",
                                     "Changed Client Postal Detail", "Deleted Client Postal Detail"};
const AvetmissTitles PostalsTitles = {"Client Postal Details", "Added Client Postal Details",
                                      "Changed Client Postal Details", "Deleted Client Postal Details"};

// The columns by field number from 4 on; the list's fixed given name and surname stand before the
// ticked title in the table, and after it on the page.
const AvetmissColumns<Postal>& postalColumns()
{
    namespace c = avetmisscolumns;
    // The two orders at the end hold table positions: 0, 3, 1, 2 reads student, title, given name,
    // surname, which is also the order of writeRows(). The title is at position 3 but has field
    // number 1. Both orders list the 19 positions 0 to 18, so a new column has to be added to
    // each. The sort choice labelled "Identifier" compares by student, as the table has no
    // identifier column of its own.
    static const AvetmissColumns<Postal> columns = {
        {
            c::reference<Postal, &Postal::student>("Student", 0),
            c::text<Postal, &Postal::givenNames>("Given Name", 2, " Show Given Name"),
            c::text<Postal, &Postal::surname>("Surname", 3, " Show Surname"),
            c::text<Postal, &Postal::title>("Title", 1, " Show Title"),
            c::text<Postal, &Postal::address1>("Address 1", 4, " Show Address 1", when::release61),
            c::text<Postal, &Postal::address2>("Address 2", 5, " Show Address 2", when::release61),
            c::text<Postal, &Postal::building>("Building", 6, " Show Building", when::release7or8),
            c::text<Postal, &Postal::flat>("Flat", 7, " Show Flat", when::release7or8),
            c::text<Postal, &Postal::streetNumber>("Street Number", 8, " Show Street Number", when::release7or8),
            c::text<Postal, &Postal::streetName>("Street Name", 9, " Show Street Name", when::release7or8),
            c::text<Postal, &Postal::deliveryBox>("Delivery Box", 10, " Show Delivery Box", when::release7or8),
            c::text<Postal, &Postal::suburb>("Suburb", 11, " Show Suburb"),
            c::text<Postal, &Postal::postcode>("Postcode", 12, " Show Postcode"),
            c::state<Postal, &Postal::state>("State", 13, " Show State"),
            c::text<Postal, &Postal::phoneHome>("Phone Home", 14, " Show Phone Home"),
            c::text<Postal, &Postal::phoneWork>("Phone Work", 15, " Show Phone Work"),
            c::text<Postal, &Postal::mobile>("Mobile", 16, " Show Mobile"),
            c::text<Postal, &Postal::email>("Email", 17, " Show Email"),
            c::text<Postal, &Postal::emailAlternative>("Email Alternative", 18, " Show Email Alternative",
                                                       when::release80),
        },
        3,
        1,
        {{0, "Row Number", &Postal::compareBySequence},
         {1, "Identifier", &Postal::compareByStudent},
         {2, "Name", &Postal::compareByName}},
        2,
        {},
        {0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
        {0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
    };
    return columns;
}

}  // namespace

// ---- The record page ---------------------------------------------------------------------------

AvetmissViewPostalPage::AvetmissViewPostalPage(AvetmissPostal* record, int mark)
    : AvetmissClientPartPage(PostalTitles, record, mark, {})
{}

AvetmissViewPostalPage* AvetmissViewPostalPage::create(AvetmissPostal* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewPostalPage(record, mark));
}

void AvetmissViewPostalPage::writeRows()
{
    // The record is known by its student, so this row takes the place of the identifier row that
    // other kinds begin with.
    studentRow();
    textRow("Title", &Postal::title);
    textRow("Given Name", &Postal::givenNames);
    textRow("Surname", &Postal::surname);
    // The older form of the address. These two rows share their condition with the "Address 1" and
    // "Address 2" columns.
    if (when::release61(*this)) {
        textRow("Address 1", &Postal::address1);
        textRow("Address 2", &Postal::address2);
    }
    // The newer form, with the street address split into parts. This is a test of its own and not
    // an else, so a release that meets neither condition gets neither form and goes on to the
    // suburb.
    if (when::release7or8(*this)) {
        textRow("Building", &Postal::building);
        textRow("Flat", &Postal::flat);
        textRow("Street Number", &Postal::streetNumber);
        textRow("Street Name", &Postal::streetName);
        textRow("Delivery Box", &Postal::deliveryBox);
    }
    textRow("Suburb", &Postal::suburb);
    textRow("Postcode", &Postal::postcode);
    stateRow("State", &Postal::state);
    textRow("Phone Home", &Postal::phoneHome);
    textRow("Phone Work", &Postal::phoneWork);
    textRow("Mobile", &Postal::mobile);
    textRow("Email", &Postal::email);
    // A narrower test than release7or8: the second email address is tied to release80 alone, here
    // and in its column.
    if (when::release80(*this))
        textRow("Email Alternative", &Postal::emailAlternative);
}

// ---- The list ----------------------------------------------------------------------------------

AvetmissViewPostalsPage::AvetmissViewPostalsPage(AvetmissCollection* collection, int mark)
    : AvetmissClientPartListPage(PostalsTitles, postalColumns(), collection, mark)
{}

AvetmissViewPostalsPage* AvetmissViewPostalsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewPostalsPage(collection, mark));
}

AvetmissViewPostalsPage* AvetmissViewPostalsPage::createForStudent(AvetmissStudent* student, int mark)
{
    // Stops a null student before collection() is called on it.
    avetmissCheckRecord(student);
    // The page is built over the student's whole collection, then filter row 0 is set to the
    // student. The mark is passed through unchanged, as in create().
    return presetRow(new AvetmissViewPostalsPage(student->collection(), mark), 0, student);
}

// ---- The changed-field list --------------------------------------------------------------------

AvetmissChangedPostalsPage::AvetmissChangedPostalsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(postalColumns(), collection, field)
{}

AvetmissChangedPostalsPage* AvetmissChangedPostalsPage::create(AvetmissCollection* collection, int field)
{
    // Here too the check precedes the new, so a refused collection costs no allocation.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedPostalsPage(collection, field));
}
