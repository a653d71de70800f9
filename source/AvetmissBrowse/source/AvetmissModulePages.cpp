/*
 * Defines the browse pages for modules, shown to the user as subjects: the record page, the list
 * and the list of changes to a field. The two lists read one column table, which also holds two
 * display orders, because the subject flag stands in a different place on each. The flag and the
 * Western Australian code depend on the page's release or state, and writeRows() applies the same
 * conditions as the columns.
 */
#include "AvetmissBrowse/AvetmissModulePages.h"

namespace {

using avetmissconditions::westernAustralian;
using Module = AvetmissModule;

// Release 6.1 or 7.0: the subject flag went with Release 8.0.
bool hasSubjectFlag(const AvetmissBasePage& page)
{
    return page.release.identity() == 1 || page.release.identity() == 2;
}

const AvetmissTitles ModuleTitles = {"Subject", "Added Subject", "Changed Subject", "Deleted Subject"};
const AvetmissTitles ModulesTitles = {"Subjects", "Added Subjects", "Changed Subjects", "Deleted Subjects"};

const std::vector<AvetmissRelatedList>& moduleRelated()
{
    // One link, to the activities list made for a module; the text must match the name registered
    // with the suffix "Module".
    static const std::vector<AvetmissRelatedList> related = {
        {"View Training Activities", "AvetmissViewActivitiesPage.forModule"},
    };
    return related;
}

const AvetmissColumns<Module>& moduleColumns()
{
    namespace c = avetmisscolumns;
    // Table position and field number differ here: the flag is at position 2 but has field number
    // 0, while the code is at position 0 with field number 1. The two orders at the end hold
    // positions. For the list, 2, 0, 1 reads flag, code, name; for the changed list, 0, 2, 1 reads
    // code, flag, name. A new column needs its position added to both orders.
    static const AvetmissColumns<Module> columns = {
        {
            c::identifier<Module>("Code", 1),
            c::name<Module>("Name", 2, " Show Name"),
            c::text<Module, &Module::subjectFlag>("Flag", 0, " Show Flag", hasSubjectFlag),
            c::text<Module, &Module::fieldOfEducation>("Field Of Education", 3, " Show Field Of Education"),
            c::text<Module, &Module::vetFlag>("Is Vet", 4, " Show Is Vet"),
            c::number<Module, &Module::nominalHours, &Module::nominalHoursNull>("Nominal Hours", 5,
                                                                                " Show Nominal Hours"),
            c::text<Module, &Module::waCode>("Code", 6, " Show Code", westernAustralian),
        },
        2,
        1,
        {{0, "Row Number", &Module::compareBySequence},
         {1, "Identifier", &Module::compareByIdentifier},
         {2, "Name", &Module::compareByName}},
        2,
        moduleRelated(),
        // The flag, when shown, stands left of the code on the list, after it on the changed list.
        {2, 0, 1, 3, 4, 5, 6},
        {0, 2, 1, 3, 4, 5, 6},
    };
    return columns;
}

}  // namespace

AvetmissViewModulePage::AvetmissViewModulePage(AvetmissModule* record, int mark)
    : AvetmissKindPage(ModuleTitles, record, mark, moduleRelated())
{}

AvetmissViewModulePage* AvetmissViewModulePage::create(AvetmissModule* record, int mark)
{
    checkRecord(record);
    return com::autorelease(new AvetmissViewModulePage(record, mark));
}

void AvetmissViewModulePage::writeRows()
{
    // Written before the code, which is the place the flag has on the list. For a release identity
    // other than 1 or 2 the page starts with the code.
    if (hasSubjectFlag(*this))
        textRow("Flag", &Module::subjectFlag);
    identifierRow("Code");
    textRow("Name", &Module::nameText);
    codeRow("Field Of Education", &Module::fieldOfEducation, &Module::fieldOfEducationTitle);
    textRow("Is Vet", &Module::vetFlag);
    // The separate null flag lets an empty value be told from zero hours.
    integerRow("Nominal Hours", &Module::nominalHours, &Module::nominalHoursNull);
    // Matches the condition on the last column of the table; change the two together.
    if (westernAustralian(*this))
        textRow("Code", &Module::waCode);
}

AvetmissViewModulesPage::AvetmissViewModulesPage(AvetmissCollection* collection, int mark)
    : AvetmissRecordListPage(ModulesTitles, moduleColumns(), collection, mark)
{}

AvetmissViewModulesPage* AvetmissViewModulesPage::create(AvetmissCollection* collection, int mark)
{
    // Refuses a missing collection before the page is built around it.
    checkCollection(collection);
    return com::autorelease(new AvetmissViewModulesPage(collection, mark));
}

AvetmissChangedModulesPage::AvetmissChangedModulesPage(AvetmissCollection* collection, int field)
    : AvetmissChangedListPage(moduleColumns(), collection, field)
{}

AvetmissChangedModulesPage* AvetmissChangedModulesPage::create(AvetmissCollection* collection, int field)
{
    // The number passed on is a field, not a mark as in the list's create function, although both
    // are plain ints and would compile if swapped.
    checkCollection(collection);
    return com::autorelease(new AvetmissChangedModulesPage(collection, field));
}
