// The pages that keep the event templates: the list (ManageEventTemplatesPage), the read-only view,
// the edit page (adding and editing) and the delete page. Every right comes from the signed-in
// user's entry permission for event templates.
//
// Each page owns its grid, queries, record and entries as members; the factories hand pages out
// autoreleased. A built-in template (one with a row of EventTemplateBuiltin) keeps its type and
// module type and is never deleted from these pages: its row would either refuse the delete or be
// left behind without a template and block the key's reinstallation. GUI thread only.
#pragma once

#include <cstdint>

#include "Application/Permissions.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/ReferOptionEntries.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/EventTemplateAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"
#include "values/comCalendar.h"

namespace var {
class Identity;
}

// The signed-in user's rights on event templates.
const PermissionEntry& eventTemplateRights();

class ManageEventTemplatesPage : public fabrication::EntryPage {
public:
    static ManageEventTemplatesPage* create();

    class EventTemplateGrid : public fabrication::SimpleGridEntry {
    public:
        explicit EventTemplateGrid(ManageEventTemplatesPage& page);

        void addRecord(var::Identity* identity) override;
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        // A row is marked built-in (true) or not.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        // With one row selected, that template one place up or down the sequence, in a
        // transaction of its own; then the page again.
        void moveUpClicked(qv::Link* link);
        void moveDownClicked(qv::Link* link);

        class TemplateQuery : public fabrication::Query {
        public:
            TemplateQuery();
            ~TemplateQuery() override;

            fabrication::ReverseValue builtin;
            fabrication::BooleanValue isEnabled;
            fabrication::StringValue builtinName;
            fabrication::StringValue name;
            fabrication::SequenceValue sequence;
            fabrication::Sort bySequence;
            fabrication::SortBy bySequenceTerm;
        };
        TemplateQuery query;
        CustomColumn nameColumn;
        CustomColumn builtinColumn;

    private:
        void move(bool up);
        // Whether the grid's first (or last) row is among the selected.
        bool endSelected(bool first) const;
        bool switchedOff() const;

        ManageEventTemplatesPage& _page;
    };

    void dealloc() override;
    // Resets the template cache, so that the enrolment pages read the templates afresh.
    void writeBody(fabrication::SectWriter& writer) override;
    EventTemplateGrid& grid() { return _grid; }

private:
    ManageEventTemplatesPage();
    EventTemplateGrid _grid;
};

class ViewEventTemplatePage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    static ViewEventTemplatePage* create(var::Identity* identity);

    class EventTemplateQuery : public fabrication::Query {
    public:
        EventTemplateQuery();
        ~EventTemplateQuery() override;

        fabrication::ReverseValue builtin;
        MarkRefer mark;
        fabrication::ChoiceValue moduleType;
        fabrication::ChoiceValue modules;
        fabrication::StringValue name;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::StringValue subject;
        fabrication::ChoiceValue type;
    };

    void dealloc() override;
    void detail(com::String& out) override;
    void writeBody(fabrication::SectWriter& writer) override;
    // Edit and Delete; Delete greyed too for a built-in template.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    bool isBuiltin() const { return _builtin; }

private:
    explicit ViewEventTemplatePage(var::Identity* identity);
    void writeProposed(fabrication::FormWriter& form, fabrication::DateValue& date, fabrication::ChoiceValue& type,
                       fabrication::NumberValue& count);
    void editClicked(qv::Link* link);
    void deleteClicked(qv::Link* link);

    com::Retained<var::Identity> _identity;
    EventTemplateQuery _query;
    com::String _name;
    bool _builtin = false;
};

class EditEventTemplatePage : public fabrication::EditPage {
public:
    // The empty identity (0) adds a template.
    static EditEventTemplatePage* create(var::Identity* identity);

    void dealloc() override;
    // What the proposed types do not use is emptied before the save.
    void afterStore() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // The save asks the right to add templates, or to edit them.
    fabrication::LinkRule saveRule() override;
    bool allowsNull(fabrication::Entry* entry) override;
    using fabrication::EditPage::allowsNull;
    bool accepts(fabrication::Entry* entry) override;

    // The day the previews count from; today unless a test gives another.
    void setToday(const com::Calendar& today) { _today = today; }
    bool isBuiltin() const { return _builtin; }
    // An assessed template whose mark list holds no mark at all: the form says so beside it.
    bool saysNoMarks() const { return _saysNoMarks; }
    void manageMarksClicked(qv::Link* link);

    EventTemplateAlter templateRecord;
    fabrication::StringEntry nameEntry;
    fabrication::BooleanEntry isEnabledEntry;
    fabrication::ChoiceEntry typeEntry;
    fabrication::StringEntry subjectEntry;
    fabrication::ChoiceEntry modulesEntry;
    fabrication::ChoiceEntry moduleTypeEntry;
    fabrication::ChoiceEntry proposedEndTypeEntry;
    fabrication::NumberEntry proposedEndCountEntry;
    fabrication::DateEntry proposedEndDateEntry;
    fabrication::ChoiceEntry proposedStartTypeEntry;
    fabrication::NumberEntry proposedStartCountEntry;
    fabrication::DateEntry proposedStartDateEntry;
    fabrication::ReferEntryAsOption markEntry;

private:
    EditEventTemplatePage();
    bool offersNoMark();
    void writeMarkNote(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    bool referencingType() const;
    bool takesModules() const;
    bool endTypeAllowed() const;
    void startPreview();
    void endPreview();
    odbc::Date todayDate() const;

    bool _builtin = false;
    bool _saysNoMarks = false;
    fabrication::Marker _markNote;
    com::Calendar _today;
};

// "Confirm Delete" is greyed while the user may not delete templates, and the delete refused then
// (e::AccessDenied "Delete EventTemplate"): the page may be drawn after the right went.
class DeleteEventTemplatePage : public fabrication::DeletePage {
public:
    static DeleteEventTemplatePage* create(var::Identity* identity);

    void dealloc() override;
    fabrication::LinkRule deleteRule() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    EventTemplateAlter templateRecord;

private:
    DeleteEventTemplatePage();
};
