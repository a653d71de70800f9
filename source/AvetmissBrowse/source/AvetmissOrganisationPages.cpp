/*
 * Defines the browse pages for training organisations: the record page, the list and the list of
 * changes to a field. The column table serves the two lists, and writeRows() sets out the same
 * fields in the same order for a single record. The last three fields belong to one state each,
 * Victoria or Western Australia, and the vendor email also depends on the release. Their
 * conditions are used in both places so that the pages agree.
 */
#include "AvetmissBrowse/AvetmissOrganisationPages.h"

namespace {

using avetmissconditions::victorian;
using avetmissconditions::westernAustralian;

// Narrower than the test for the vendor software: on a Victorian page outside the releases that
// release7or8 accepts, the software is shown and the email is not.
bool victorianWithVendorEmail(const AvetmissBasePage& page)
{
    return victorian(page) && avetmissconditions::release7or8(page);
}

// The order is plain, added, changed, deleted, and it must be kept, as the texts are told apart by
// position.
const AvetmissTitles OrganisationTitles = {"Training Organisation", "Added Training Organisation",
                                           "Changed Training Organisation", "Deleted Training Organisation"};
const AvetmissTitles OrganisationsTitles = {"Training Organisations", "Added Training Organisations",
                                            "Changed Training Organisations", "Deleted Training Organisations"};

// Organisations lead to three other lists. The texts must equal the names registered with the
// suffix "Organisation" for locations, activities and qualifications, since they are matched when
// the program runs and not when it is compiled.
const std::vector<AvetmissRelatedList>& organisationRelated()
{
    static const std::vector<AvetmissRelatedList> related = {
        {"View Delivery Locations", "AvetmissViewLocationsPage.forOrganisation"},
        {"View Training Activities", "AvetmissViewActivitiesPage.forOrganisation"},
        {"View Programs Completed", "AvetmissViewQualificationsPage.forOrganisation"},
    };
    return related;
}

using Organisation = AvetmissOrganisation;

const AvetmissColumns<Organisation>& organisationColumns()
{
    namespace c = avetmisscolumns;
    // Built on the first call and shared from then on by the pages of this kind, so it must not
    // depend on a particular page. That is why the state and release tests are stored as
    // functions, to be asked with a page, and not worked out here. Field numbers 0 to 14 equal the
    // table positions, so no display orders are given at the end.
    static const AvetmissColumns<Organisation> columns = {
        {
            c::identifier<Organisation>("RTO #", 0),
            c::name<Organisation>("Name", 1, " Show Name"),
            c::text<Organisation, &Organisation::typeIdentifier>("Type", 2, " Show Type"),
            c::text<Organisation, &Organisation::address1>("Address 1", 3, " Show Address 1"),
            c::text<Organisation, &Organisation::address2>("Address 2", 4, " Show Address 2"),
            c::text<Organisation, &Organisation::suburb>("Suburb", 5, " Show Suburb"),
            c::text<Organisation, &Organisation::postcode>("Postcode", 6, " Show Postcode"),
            c::state<Organisation, &Organisation::state>("State", 7, " Show State"),
            c::text<Organisation, &Organisation::contactName>("Contact", 8, " Show Contact"),
            c::text<Organisation, &Organisation::telephone>("Phone", 9, " Show Phone"),
            c::text<Organisation, &Organisation::facsimile>("Facsimile", 10, " Show Facsimile"),
            c::text<Organisation, &Organisation::email>("Email", 11, " Show Email"),
            c::text<Organisation, &Organisation::vendorSoftware>("Vendor Software", 12, " Show Vendor Software",
                                                                 victorian),
            c::text<Organisation, &Organisation::vendorEmail>("Vendor Email", 13, " Show Vendor Email",
                                                              victorianWithVendorEmail),
            c::text<Organisation, &Organisation::publicPrivate>("Public Private", 14, " Show Public Private",
                                                                westernAustralian),
        },
        2,
        1,
        {{0, "Row Number", &Organisation::compareBySequence},
         {1, "Identifier", &Organisation::compareByIdentifier},
         {2, "Name", &Organisation::compareByName}},
        2,
        organisationRelated(),
    };
    return columns;
}

}  // namespace

AvetmissViewOrganisationPage::AvetmissViewOrganisationPage(AvetmissOrganisation* record, int mark)
    : AvetmissKindPage(OrganisationTitles, record, mark, organisationRelated())
{}

AvetmissViewOrganisationPage* AvetmissViewOrganisationPage::create(AvetmissOrganisation* record, int mark)
{
    // The record is checked before the constructor hands it to the base class.
    checkRecord(record);
    return com::autorelease(new AvetmissViewOrganisationPage(record, mark));
}

void AvetmissViewOrganisationPage::writeRows()
{
    // The identifier carries the heading "RTO #" here, the same heading that a location uses for
    // its reference to an organisation.
    identifierRow("RTO #");
    textRow("Name", &Organisation::nameText);
    // The type is written as a code with its title, while the list column holds the code alone.
    codeRow("Type", &Organisation::typeIdentifier, &Organisation::typeTitle);
    textRow("Address 1", &Organisation::address1);
    textRow("Address 2", &Organisation::address2);
    textRow("Suburb", &Organisation::suburb);
    textRow("Postcode", &Organisation::postcode);
    // The state has a row function of its own, as it has a column function of its own in the
    // table, and is not written as plain text.
    stateRow("State", &Organisation::state);
    textRow("Contact", &Organisation::contactName);
    textRow("Phone", &Organisation::telephone);
    textRow("Facsimile", &Organisation::facsimile);
    textRow("Email", &Organisation::email);
    // The three tests are separate and not an else chain, because the first two can both hold: a
    // Victorian page on an accepted release gets the software row and the email row.
    if (victorian(*this))
        textRow("Vendor Software", &Organisation::vendorSoftware);
    if (victorianWithVendorEmail(*this))
        textRow("Vendor Email", &Organisation::vendorEmail);
    // Follows the same condition as the "Public Private" column.
    if (westernAustralian(*this))
        textRow("Public Private", &Organisation::publicPrivate);
}

AvetmissViewOrganisationsPage::AvetmissViewOrganisationsPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(OrganisationsTitles, organisationColumns(), collection, mark)
{}

AvetmissViewOrganisationsPage* AvetmissViewOrganisationsPage::create(AvetmissCollection* collection, int mark)
{
    // A missing collection is refused before anything is allocated.
    checkCollection(collection);
    return com::autorelease(new AvetmissViewOrganisationsPage(collection, mark));
}

AvetmissChangedOrganisationsPage::AvetmissChangedOrganisationsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(organisationColumns(), collection, field)
{}

AvetmissChangedOrganisationsPage* AvetmissChangedOrganisationsPage::create(AvetmissCollection* collection, int field)
{
    // The changed list uses the full column table too, so a column added for the list also reaches
    // this page.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedOrganisationsPage(collection, field));
}
