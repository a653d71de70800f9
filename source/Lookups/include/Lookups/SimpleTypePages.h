// The five pages that serve every simple lookup kind (industries, programs, study modes, agent and
// employer groups, payment methods, other fees, event reference types) from its descriptor: the
// table, its name field, the criteria field its search box binds to, the captions and the rights.
// They show and edit the name alone.
//
// The program reaches them by name, "<Page>.<Table>" ("SelectSimpleTypePage.Industry"), registered
// for each kind by `registerSimpleTypePages`: the number is the row (0 for none), the object the
// identity holder where there is one and the text what the user typed in the asking picker.
//
// Each page keeps its kind's family (and through it the descriptor, which lives as long as the
// application) by value, and retains the holders it is given. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"

class SimpleType;

// A reference to a row of a kind's table carrying the row's name.
class SimpleTypeRefer : public fabrication::ReferValue {
public:
    SimpleTypeRefer(fabrication::ValueContainer& container, SimpleType& kind);
    ~SimpleTypeRefer() override;
    void write(fabrication::Display& display) override;
    void writeSummary(fabrication::SummaryWriter& writer) override;

    fabrication::StringValue name;
};

// The kind a page serves, as a base made before the page's own bases, which read its captions.
class SimpleTypeOf {
public:
    explicit SimpleTypeOf(SimpleType& kind) : family(kind) {}
    SimpleType& kind() const { return family.kind(); }

    SimpleTypeFamily family;
};

// The row an edit or delete page acts on, with its name.
class SimpleTypeRow : public SimpleTypeOf {
public:
    explicit SimpleTypeRow(SimpleType& kind);
    ~SimpleTypeRow();

    fabrication::Record row;
    fabrication::StringValue name;
};

// A kind's rows by name: one value, one sort ("{T.name}", by name ascending).
class SimpleTypeQuery : public fabrication::Query {
public:
    SimpleTypeQuery(SimpleType& kind, const com::String& sortTitle);
    ~SimpleTypeQuery() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

// What both search pages hold after their bases: the criteria record and the search box on the
// kind's criteria field, in filter mode.
class SimpleTypeSearch {
public:
    SimpleTypeSearch(fabrication::EntryContainer& page, SimpleType& kind);
    ~SimpleTypeSearch();

    SearchAlter search;
    SimpleTypeRefer searched;
    fabrication::ReferEntryWithName box;
};

class ManageSimpleTypesPage : public SimpleTypeOf, public ManageRowsPage {
public:
    class Grid : public FamilyGrid {
    public:
        Grid(ManageSimpleTypesPage& page, SimpleType& kind);
        SimpleTypeQuery query;
    };

    static ManageSimpleTypesPage* create(SimpleType& kind);

    fabrication::ReferEntry& picker() override { return searching.box; }
    Grid& grid() override { return _grid; }
    // The label of the name, then the box.
    void writeSearchRow(fabrication::FormWriter& form) override;

    SimpleTypeSearch searching;

private:
    explicit ManageSimpleTypesPage(SimpleType& kind);

    Grid _grid;
};

class SelectSimpleTypePage : public SimpleTypeOf, public PickRowPage {
public:
    class Grid : public FamilyPickerGrid {
    public:
        Grid(SelectSimpleTypePage& page, SimpleType& kind);
        SimpleTypeQuery query;
    };

    // The holder is required (assertion "holder"); opened on its row when it holds one, else with
    // the typed text searched.
    static SelectSimpleTypePage* create(SimpleType& kind, var::Identity* holder, const com::String& typed);

    fabrication::ReferEntry& picker() override { return searching.box; }
    Grid& grid() override { return _grid; }
    void writeSearchRow(fabrication::FormWriter& form) override;

    SimpleTypeSearch searching;

private:
    SelectSimpleTypePage(SimpleType& kind, var::Identity* holder);

    Grid _grid;
};

class ViewSimpleTypePage : public SimpleTypeOf, public ViewRowPage {
public:
    class ViewQuery : public ViewPage::ArchivedQuery {
    public:
        explicit ViewQuery(SimpleType& kind);
        ~ViewQuery() override;
        fabrication::StringValue name;
    };
    // The same for a table that keeps no archived flag.
    class UnarchivedQuery : public ViewPage::ModifiedQuery {
    public:
        explicit UnarchivedQuery(SimpleType& kind);
        ~UnarchivedQuery() override;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewSimpleTypePage* create(SimpleType& kind, var::Identity* identity);

    // The name with its label; the detail is the name.
    void writeBody(fabrication::SectWriter& section) override;

protected:
    ViewSimpleTypePage(SimpleType& kind, var::Identity* row);

private:
    template <class Query>
    void writeName(fabrication::SectWriter& section);
};

class EditSimpleTypePage : public SimpleTypeRow, public EditRowPage {
public:
    // An identity without a value adds a row, and holds the new one's after the save.
    static EditSimpleTypePage* create(SimpleType& kind, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    fabrication::StringEntry nameEntry;

private:
    EditSimpleTypePage(SimpleType& kind, var::Identity* identity);
};

class DeleteSimpleTypePage : public SimpleTypeRow, public DeleteRowPage {
public:
    static DeleteSimpleTypePage* create(SimpleType& kind, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

private:
    DeleteSimpleTypePage(SimpleType& kind, var::Identity* identity);
};

// The five pages of a kind under their "<Page>.<Table>" names, for the table's schema name. The
// kind's descriptor is asked for when a page is made, not here: the program registers its pages
// before a schema is made (and without one for "--help").
void registerSimpleTypePages(const char* table, SimpleType* (*kind)());
template <class Kind>
void registerSimpleTypePages(const char* table)
{
    registerSimpleTypePages(table, []() -> SimpleType* { return Kind::instance(); });
}
