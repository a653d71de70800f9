#include "AvetmissBrowse/AvetmissOrganisationPages.h"

namespace {

constexpr int VictorianSystem = 2;
constexpr int WesternAustralianSystem = 5;

bool victorian(const AvetmissBasePage& page) { return page.system.identity() == VictorianSystem; }
// Release 7.0 and 8.0.
bool victorianWithVendorEmail(const AvetmissBasePage& page)
{
    return victorian(page) && (page.release.identity() == 2 || page.release.identity() == 3);
}
bool westernAustralian(const AvetmissBasePage& page) { return page.system.identity() == WesternAustralianSystem; }

const AvetmissTitles OrganisationTitles = {"Training Organisation", "Added Training Organisation",
                                           "Changed Training Organisation", "Deleted Training Organisation"};
const AvetmissTitles OrganisationsTitles = {"Training Organisations", "Added Training Organisations",
                                            "Changed Training Organisations", "Deleted Training Organisations"};

const std::vector<AvetmissRelatedList>& organisationRelated()
{
    static const std::vector<AvetmissRelatedList> related = {
        {"View Delivery Locations", "AvetmissViewLocationsPage.forOrganisation"},
        {"View Training Activities", "AvetmissViewActivitiesPage.forOrganisation"},
        {"View Programs Completed", "AvetmissViewQualificationsPage.forOrganisation"},
    };
    return related;
}

using O = AvetmissOrganisation;

const AvetmissColumns<O>& organisationColumns()
{
    namespace c = avetmisscolumns;
    static const AvetmissColumns<O> columns = {
        {
            c::identifier<O>("RTO #", 0),
            c::name<O>("Name", 1, " Show Name"),
            c::text<O, &O::typeIdentifier>("Type", 2, " Show Type"),
            c::text<O, &O::address1>("Address 1", 3, " Show Address 1"),
            c::text<O, &O::address2>("Address 2", 4, " Show Address 2"),
            c::text<O, &O::suburb>("Suburb", 5, " Show Suburb"),
            c::text<O, &O::postcode>("Postcode", 6, " Show Postcode"),
            c::state<O, &O::state>("State", 7, " Show State"),
            c::text<O, &O::contactName>("Contact", 8, " Show Contact"),
            c::text<O, &O::telephone>("Phone", 9, " Show Phone"),
            c::text<O, &O::facsimile>("Facsimile", 10, " Show Facsimile"),
            c::text<O, &O::email>("Email", 11, " Show Email"),
            c::text<O, &O::vendorSoftware>("Vendor Software", 12, " Show Vendor Software", victorian),
            c::text<O, &O::vendorEmail>("Vendor Email", 13, " Show Vendor Email", victorianWithVendorEmail),
            c::text<O, &O::publicPrivate>("Public Private", 14, " Show Public Private", westernAustralian),
        },
        2,
        1,
        {{0, "Row Number", &O::compareBySequence},
         {1, "Identifier", &O::compareByIdentifier},
         {2, "Name", &O::compareByName}},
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
    checkRecord(record);
    return com::autorelease(new AvetmissViewOrganisationPage(record, mark));
}

void AvetmissViewOrganisationPage::writeRows()
{
    identifierRow("RTO #");
    textRow("Name", &O::nameText);
    codeRow("Type", &O::typeIdentifier, &O::typeTitle);
    textRow("Address 1", &O::address1);
    textRow("Address 2", &O::address2);
    textRow("Suburb", &O::suburb);
    textRow("Postcode", &O::postcode);
    stateRow("State", &O::state);
    textRow("Contact", &O::contactName);
    textRow("Phone", &O::telephone);
    textRow("Facsimile", &O::facsimile);
    textRow("Email", &O::email);
    if (victorian(*this))
        textRow("Vendor Software", &O::vendorSoftware);
    if (victorianWithVendorEmail(*this))
        textRow("Vendor Email", &O::vendorEmail);
    if (westernAustralian(*this))
        textRow("Public Private", &O::publicPrivate);
}

AvetmissViewOrganisationsPage::AvetmissViewOrganisationsPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(OrganisationsTitles, organisationColumns(), collection, mark)
{}

AvetmissViewOrganisationsPage* AvetmissViewOrganisationsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewOrganisationsPage(collection, mark));
}

AvetmissChangedOrganisationsPage::AvetmissChangedOrganisationsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(organisationColumns(), collection, field)
{}

AvetmissChangedOrganisationsPage* AvetmissChangedOrganisationsPage::create(AvetmissCollection* collection, int field)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedOrganisationsPage(collection, field));
}
