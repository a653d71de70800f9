// The training organisation pages: the view of the installation's own organisation with the state
// bodies it reports to and its brands, the editor that compares the national RTO number, name and
// type with the national training register, and the delete.
//
// The table is meant to hold one row; the view shows the first the database returns and reads the
// organisation into the application again every time it is drawn, so that what the program knows
// of the bodies reported to (and of the brands) follows the rows at once. The report-to pages are
// another module's: the grid opens them by name through PageFactories.
//
// The editor and the delete are a family of `Shared/RowFamily.h` over the table
// `TrainingOrganisation` (`trainingOrganisationFamily`). The family's list, picker and view do not
// fit one row: there is no list or picker, and the view is the organisation itself, found without
// an identity, with "Add {TrainingOrganisation}" in place of the edit link while there is none, and
// with no created, modified or archived facts; it takes the family's captions and refusals. Its edit
// opens the editor on the view's own process.
//
// Rights are the signed-in user's on the "trainingOrganisation" entry: links are written greyed by
// them and each action asks them again when it runs (e::AccessDenied). Without the edit right both
// grids are read-only (view only). Pages are made autoreleased by their create functions and own
// their records, entries and grids as members; identities are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "entries/Tga.h"
#include "entries/TgaEntries.h"
#include "recordclasses/alter/TrainingOrganisationAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"

// The organisation as a family: the "trainingOrganisation" entry's rights and the pages below.
const RowFamily& trainingOrganisationFamily();

class EditTrainingOrganisationPage : public EditRowPage {
public:
    // An identity without a value adds the organisation, and holds the new one's after the save.
    static EditTrainingOrganisationPage* create(var::Identity* identity);

    void dealloc() override;
    // A stored number the register knows makes it the match source.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The typed number is looked up in the register; the markers follow.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The ABN is required while the organisation reports to Victoria.
    bool allowsNull(fabrication::Entry* entry) override;

    // The register organisation the number matches, or none.
    fabrication::TgaObject* matchSource() const { return _source; }

    TrainingOrganisationAlter row;
    fabrication::TgaIdentifierEntry identifierEntry;
    fabrication::TgaCodeEntry typeEntry;
    fabrication::TgaNamesEntry nameEntry;
    fabrication::StringEntry abnEntry;
    fabrication::AddressEntry addressEntry;
    fabrication::StringEntry contactEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry facsimileEntry;
    fabrication::StringEntry emailEntry;

private:
    EditTrainingOrganisationPage(var::Identity* identity, fabrication::TgaTrainingOrganisation* lookup);
    void lookUpTyped();
    void redrawMarkers();

    com::Retained<fabrication::TgaTrainingOrganisation> _lookup;
    fabrication::TgaObject* _source = nullptr;
    // The number last looked up: leaving the field reports the text again, and a second look-up
    // of the same number would see no change of organisation.
    com::String _lookedUp;
};

class DeleteTrainingOrganisationPage : public DeleteRowPage {
public:
    static DeleteTrainingOrganisationPage* create(var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    TrainingOrganisationAlter row;

private:
    DeleteTrainingOrganisationPage();
};

class ViewTrainingOrganisationPage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    class TrainingOrganisationQuery : public fabrication::Query {
    public:
        TrainingOrganisationQuery();
        ~TrainingOrganisationQuery() override;
        fabrication::StringValue abn;
        fabrication::AddressValue address;
        fabrication::StringValue contact;
        fabrication::StringValue email;
        fabrication::StringValue facsimile;
        fabrication::IdentifierValue identifier;
        fabrication::StringValue name;
        fabrication::StringValue phone;
        fabrication::ClassificationValue type;
    };

    class ReportToQuery : public fabrication::Query {
    public:
        ReportToQuery();
        ~ReportToQuery() override;
        fabrication::IdentifierValue identifier;
        fabrication::AvetmissStateValue state;
        fabrication::ReferValue trainingOrganisation;
        fabrication::Sort byState;
        fabrication::SortBy byStateTerm;
    };

    class ReportToGrid : public fabrication::SimpleGridEntry {
    public:
        explicit ReportToGrid(ViewTrainingOrganisationPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // Add, "Add {ReportTo} {AvetmissState.ncver}", then view, edit, delete and the sorts; both
        // add links greyed, saying why, while the page shows no organisation.
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        ReportToQuery query;

        // Why both add links are greyed while no organisation is saved.
        static constexpr const char* NoOrganisation =
            "Add the {TrainingOrganisation} first: each {ReportTo} belongs to it.";

    private:
        void addNcverClicked(qv::Link*);
        // Says so, and answers true, while no organisation is saved (a shortcut reaches a greyed
        // link's action).
        bool refuseWithoutOrganisation();

        ViewTrainingOrganisationPage& _page;
        fabrication::GridLinkRights _rights;
    };

    class BrandQuery : public fabrication::Query {
    public:
        BrandQuery();
        ~BrandQuery() override;
        fabrication::StringValue name;
        fabrication::Sort byName;
        fabrication::SortBy byNameTerm;
    };

    // The brands, listed only: no links at all.
    class BrandGrid : public fabrication::SimpleGridEntry {
    public:
        explicit BrandGrid(ViewTrainingOrganisationPage& page);
        void writeGridMenu(fabrication::MenuWriter&, bool) override {}
        const fabrication::GridLinkRights& linkRights() override;

        BrandQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    static ViewTrainingOrganisationPage* create();

    void dealloc() override;
    // The organisation's identity as the last build read it (0 while there is none).
    com::Object* pageIdentity() override { return _identity; }
    void detail(com::String& out) override { out = _name; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

    ReportToGrid& reportToGrid() { return _reportTo; }
    BrandGrid& brandGrid() { return _brands; }

private:
    ViewTrainingOrganisationPage();
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _name;
    ReportToGrid _reportTo;
    BrandGrid _brands;
};
