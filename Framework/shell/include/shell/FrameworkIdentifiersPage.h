// The page "Automatic Identifiers": every identifier field of the schema with automatic
// numbering, with the numbering stored for it in FrameworkIdentifier, and the lightbox that
// enables one with a format and a last number, lets it share the counter of another, or changes
// it. The page reads and writes the rows with its own statements, guarded by their row versions.
//
// The rows are read once per page object; what the page writes is copied back into its items
// only after the database took it, so a refused change leaves them as they were. GUI thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcBuffer.h"
#include "schema/ModelOfTableIdentifier.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLightbox.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPage.h"
#include "values/comEditText.h"

namespace framework {

class FrameworkIdentifiersPage : public qv::Page {
public:
    // The seven columns of one row.
    struct Data : com::DisableCopying {
        odbc::Char<100> format;
        odbc::Integer identity;
        odbc::Integer isEnabled;
        odbc::Char<200> name;
        odbc::Integer ordinal;
        odbc::Integer previous;
        odbc::Char<200> share;

        void assign(const Data& other);
    };

    class Item : public com::Object {
    public:
        explicit Item(ModelOfTableIdentifier* field) : model(field) {}
        // "<table title> <field title>".
        com::String title() const;
        Data data;
        com::Retained<ModelOfTableIdentifier> model;
        com::Retained<Item> shared;
    };
    using Items = std::vector<com::Retained<Item>>;

    static FrameworkIdentifiersPage* create();

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    qv::Menu* makeGridMenu(qv::Grid* grid, bool hasFocus) override;
    void willRefresh() override { remember(); }
    void didRevokeFore() override { remember(); }
    void dealloc() override;

    // Reads the schema's identifiers and their rows (once).
    void loadItems();
    // Disables the item of the first selected row.
    void disableSelected();
    // Opens the edit lightbox for the item of the first selected row.
    void editSelected();

    const Items& items() const { return _items; }
    qv::Grid* grid() const { return _grid; }
    Item* selectedItem() const;
    // Selects the item's row (and remembers it for the next rebuild).
    void select(Item* item);

private:
    FrameworkIdentifiersPage();
    void remember();
    void activated(qv::Grid*) { editSelected(); }
    void editLink(qv::Link*) { editSelected(); }
    void toggleLink(qv::Link* link);
    void edited(qv::Lightbox* lightbox, com::Object* answer, bool& accepted) { refresh(); }

    bool _loaded = false;
    Items _items;
    com::Retained<qv::Grid> _grid;
    com::Retained<Item> _remembered;
};

class FrameworkIdentifiersEdit : public qv::Lightbox {
public:
    // Asserts "item".
    static FrameworkIdentifiersEdit* create(const FrameworkIdentifiersPage::Items& items,
                                            FrameworkIdentifiersPage::Item* item);

    qv::Document* makeDocument(qv::Glyph*& focus) override;
    void dealloc() override;

    // The checks of the two fields; false with the attention shown and the field focused.
    bool checkFormat();
    bool checkPrevious();
    // Checks, stores and accepts; false when a check failed (a database failure is thrown).
    bool saveChanges();
    // Writes the row and copies it into the item once the database took it.
    void store();

    com::EditText& formatText() { return *_formatText; }
    com::EditText& previousText() { return *_previousText; }
    qv::OptionValue& shareValue() { return _shareValue; }
    qv::Edit* formatEdit() const { return _formatEdit; }
    qv::Edit* previousEdit() const { return _previousEdit; }
    qv::OptionMenu* shareMenu() const { return _shareMenu; }
    const com::String& attention() const { return _attention; }

private:
    FrameworkIdentifiersEdit(const FrameworkIdentifiersPage::Items& items, FrameworkIdentifiersPage::Item* item);
    FrameworkIdentifiersPage::Item* chosenShare() const;
    void fail(qv::Glyph* field, const com::String& message);
    void enableFields();
    void shareChanged(qv::OptionMenu*) { enableFields(); }
    void shareEntered(qv::OptionMenu* menu);
    void formatEntered(qv::Edit* edit);
    void previousEntered(qv::Edit* edit) { saveChanges(); }
    void saveLink(qv::Link*) { saveChanges(); }
    void discardLink(qv::Link*) { cancel(); }

    FrameworkIdentifiersPage::Items _items;
    com::Retained<FrameworkIdentifiersPage::Item> _item;
    std::unique_ptr<com::EditText> _formatText;
    std::unique_ptr<com::EditText> _previousText;
    qv::OptionValue _shareValue;
    com::Retained<qv::Edit> _formatEdit, _previousEdit;
    com::Retained<qv::OptionMenu> _shareMenu;
    com::String _attention;
};

}  // namespace framework
