/*
 * Defines the browse pages for delivery locations: the record page, the list with a filter by
 * training organisation, and the list of changes to a field. Some address fields exist only for
 * certain releases or for Victoria, and the two condition functions at the top decide this for
 * both the column table and the record page. The list can be opened over a whole collection or,
 * through createForOrganisation(), with its organisation filter already set.
 */
#include "AvetmissBrowse/AvetmissLocationPages.h"

namespace {

using Location = AvetmissLocation;

// Takes the page and not the release because a column's condition has this signature; the record
// page calls it with *this. Identity 1 is the single release that passes, so a page on release
// identity 2 shows no such field.
bool hasStatisticalLocalArea(const AvetmissBasePage& page) { return page.release.identity() == 1; }
// Both parts must hold: a Victorian page on another release, or a page of the right release for
// another state, leaves these four fields out.
bool hasVictorianAddressParts(const AvetmissBasePage& page)
{
    return avetmissconditions::victorian(page) && avetmissconditions::release7or8(page);
}

const AvetmissTitles LocationTitles = {"Delivery Location", "Added Delivery Location", "Changed Delivery Location",
                                       "Deleted Delivery Location"};
const AvetmissTitles LocationsTitles = {"Delivery Locations", "Added Delivery Locations", "Changed Delivery Locations",
                                        "Deleted Delivery Locations"};

// The name has to equal the one registered for activities with the "Location" suffix, or the link
// finds no page.
const std::vector<AvetmissRelatedList>& locationRelated()
{
    static const std::vector<AvetmissRelatedList> related = {
        {"View Training Activities", "AvetmissViewActivitiesPage.forLocation"},
    };
    return related;
}

const AvetmissColumns<Location>& locationColumns()
{
    namespace c = avetmisscolumns;
    // Built once, on first use. The numbers 0 to 11 after the headings are field numbers and run
    // in table order. A column with no condition as its last argument is offered whatever the
    // release; the last five carry one and depend on the page.
    static const AvetmissColumns<Location> columns = {
        {
            c::reference<Location, &Location::organisation>("RTO #", 0),
            c::identifier<Location>("Identifier", 1),
            c::name<Location>("Name", 2, " Show Name"),
            c::text<Location, &Location::postcode>("Postcode", 3, " Show Postcode"),
            c::state<Location, &Location::state>("State", 4, " Show State"),
            c::text<Location, &Location::suburb>("Suburb", 5, " Show Suburb"),
            c::text<Location, &Location::countryIdentifier>("Country", 6, " Show Country"),
            c::text<Location, &Location::statisticalLocalArea>("Statistical Local Area", 7,
                                                               " Show Statistical Local Area", hasStatisticalLocalArea),
            c::text<Location, &Location::building>("Building", 8, " Show Building", hasVictorianAddressParts),
            c::text<Location, &Location::flat>("Flat", 9, " Show Flat", hasVictorianAddressParts),
            c::text<Location, &Location::streetNumber>("Street Number", 10, " Show Street Number",
                                                       hasVictorianAddressParts),
            c::text<Location, &Location::streetName>("Street Name", 11, " Show Street Name", hasVictorianAddressParts),
        },
        3,
        2,
        {{0, "Row Number", &Location::compareBySequence},
         {1, "Identifier", &Location::compareByIdentifier},
         {2, "Name", &Location::compareByName}},
        2,
        locationRelated(),
    };
    return columns;
}

const std::vector<AvetmissFilterKind<Location>>& locationFilters()
{
    // The list has this single filter row, which compares a location's organisation with the
    // chosen one. Its position, 0, is what createForOrganisation() passes to presetRow, so a
    // filter put in front of it would need that number changed.
    static const std::vector<AvetmissFilterKind<Location>> filters = {
        avetmissfilters::row<Location, AvetmissOrganisation, &Location::organisation>("RTO #: ")};
    return filters;
}

}  // namespace

// ---- The record page ---------------------------------------------------------------------------

AvetmissViewLocationPage::AvetmissViewLocationPage(AvetmissLocation* record, int mark)
    : AvetmissKindPage(LocationTitles, record, mark, locationRelated())
{}

AvetmissViewLocationPage* AvetmissViewLocationPage::create(AvetmissLocation* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewLocationPage(record, mark));
}

void AvetmissViewLocationPage::writeRows()
{
    // The organisation comes first, as in the columns, since a location is listed under the
    // organisation it belongs to.
    referenceRow("RTO #", &Location::organisation);
    identifierRow("Identifier");
    textRow("Name", &Location::nameText);
    textRow("Postcode", &Location::postcode);
    stateRow("State", &Location::state);
    textRow("Suburb", &Location::suburb);
    codeRow("Country", &Location::countryIdentifier, &Location::countryTitle);
    // The same function guards the column of this name, so the page and the list agree on when the
    // field exists.
    if (hasStatisticalLocalArea(*this))
        textRow("Statistical Local Area", &Location::statisticalLocalArea);
    // One test covers the four rows, where the table has to repeat the condition on each of the
    // four columns.
    if (hasVictorianAddressParts(*this)) {
        textRow("Building", &Location::building);
        textRow("Flat", &Location::flat);
        textRow("Street Number", &Location::streetNumber);
        textRow("Street Name", &Location::streetName);
    }
}

// ---- The list ----------------------------------------------------------------------------------

AvetmissViewLocationsPage::AvetmissViewLocationsPage(AvetmissCollection* collection, int mark)
    : AvetmissFilterRowsListPage(LocationsTitles, locationColumns(), locationFilters(), collection, mark, true)
{}

AvetmissViewLocationsPage* AvetmissViewLocationsPage::create(AvetmissCollection* collection, int mark)
{
    checkCollection(collection);
    return com::autorelease(new AvetmissViewLocationsPage(collection, mark));
}

AvetmissViewLocationsPage* AvetmissViewLocationsPage::createForOrganisation(AvetmissOrganisation* organisation,
                                                                            int mark)
{
    // A null organisation has to be stopped here, since the next line calls collection() on it.
    avetmissCheckRecord(organisation);
    // For organisation A the page is built over the full collection that A belongs to, and filter
    // row 0, "RTO #: ", is then set to A. The user thus gets the ordinary list with a filter
    // chosen, not a list of a separate kind.
    return presetRow(new AvetmissViewLocationsPage(organisation->collection(), mark), 0, organisation);
}

// ---- The changed-field list --------------------------------------------------------------------

AvetmissChangedLocationsPage::AvetmissChangedLocationsPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(locationColumns(), collection, field)
{}

AvetmissChangedLocationsPage* AvetmissChangedLocationsPage::create(AvetmissCollection* collection, int field)
{
    // The check comes before the page is allocated, and the finished page goes to
    // com::autorelease, so nothing here keeps or releases it.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedLocationsPage(collection, field));
}
