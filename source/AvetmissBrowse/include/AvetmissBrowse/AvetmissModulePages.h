// The subjects of a collection (NAT00060): the record page, the list and the changed-field list.
// The subject flag is Release 6.1's and 7.0's; the WA code, labelled "Code" as the identifier is,
// Western Australia's.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewModulePage : public AvetmissKindPage<AvetmissModule> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewModulePage* create(AvetmissModule* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewModulePage(AvetmissModule* record, int mark);
};

class AvetmissViewModulesPage : public AvetmissRecordListPage<AvetmissModule, AvetmissViewModulePage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewModulesPage* create(AvetmissCollection* collection, int mark);

private:
    AvetmissViewModulesPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedModulesPage : public AvetmissChangedListPage<AvetmissModule, AvetmissViewModulePage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedModulesPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedModulesPage(AvetmissCollection* collection, int field);
};
