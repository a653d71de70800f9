// A pre-event's pages: the editor (adding with a type or for a pre-enrolment task, and editing),
// the view and the delete page. A pre-event is a dated entry in a pre-enrolment's history; its
// record recomputes the pre-enrolment's status and finish date in the save's or the delete's
// transaction from the cancelled and finished pre-events, the latest (by date, then identity)
// deciding. A saved `finished` pre-event starts the add-enrolment sequence for its pre-enrolment
// while that has no enrolment yet, so correcting a finished pre-event later starts no second one.
//
// The editor and the delete page grey "Save Changes" and "Confirm Delete" by the signed-in user's
// "preEnrolment" right and ask it again when they save or delete, refusing with e::AccessDenied
// before anything is written; the view greys its links by it. A delete asks the edit right, as
// the view's "Delete {PreEvent}" and the pre-enrolment's event grid do: a pre-event has no right
// of its own, and deleting one changes its pre-enrolment's history, not the pre-enrolment's
// existence. Pages are made autoreleased and own their records and entries; holders are retained.
// GUI thread only.
#pragma once

#include "PreEnrolments/PreEnrolmentLinks.h"
#include "ViewPage/ViewPage.h"
#include "entries/DateEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/alter/PreEventAlter.h"
#include "records/ReverseValue.h"

namespace framework {
class ModelOfChoiceItem;
}

class EditPreEventPage : public fabrication::EditPage {
public:
    static EditPreEventPage* create(var::Identity* identity);
    // A new pre-event of the type (subject its title) for the pre-enrolment.
    static EditPreEventPage* createWithType(var::Identity* identity, var::Identity* preEnrolment,
                                            framework::ModelOfChoiceItem* type);
    // A new `taskComplete` pre-event completing the pre-task (subject its name).
    static EditPreEventPage* createForTask(var::Identity* identity, var::Identity* preEnrolment, var::Identity* task);
    static void open(fabrication::EntryStart& opener, var::Identity* identity);
    static void openWithType(fabrication::EntryStart& opener, var::Identity* identity, var::Identity* preEnrolment,
                             framework::ModelOfChoiceItem* type);
    static void openForTask(fabrication::EntryStart& opener, var::Identity* identity, var::Identity* preEnrolment,
                            var::Identity* task);

    void dealloc() override;
    void afterLoad() override;
    void getTitle(com::String& title, com::String& detail) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    fabrication::LinkRule saveRule() override;
    void afterSave(odbc::Transaction& transaction) override;
    // After the save, a finished pre-event of a pre-enrolment not yet enrolled starts the
    // add-enrolment sequence from the page that opened the editor.
    void finish() override;

    PreEventAlter record;
    fabrication::DateEntry dateEntry;
    fabrication::StringEntry subjectEntry;
    fabrication::MemoEntry commentEntry;

protected:
    EditPreEventPage();

private:
    com::Retained<var::Identity> _preEnrolment;
    com::Retained<var::Identity> _task;
    framework::ModelOfChoiceItem* _type = nullptr;
    bool _startsEnrolment = false;
    PreEnrolmentLinks _links{*this};
};

class ViewPreEventPage : public ViewPage {
public:
    fabrication::Right pageRight() override;
    // The pre-event with its created and modified facts and users.
    class DetailQuery : public ViewPage::ModifiedByQuery {
    public:
        DetailQuery();
        ~DetailQuery() override;
    };
    class PreEventQuery : public DetailQuery {
    public:
        PreEventQuery();
        ~PreEventQuery() override;
        fabrication::MemoValue comment;
        fabrication::DateValue date;
        PreEnrolmentRefer enrolment;
        fabrication::StringValue subject;
        fabrication::ReverseValue eventTask;
        PreTaskRefer task;
        fabrication::ChoiceValue type;
    };

    // A page context hides the action menu (the pre-enrolment page's own context handed on).
    static ViewPreEventPage* create(var::Identity* identity, fabrication::PageContext* context);
    static void open(fabrication::EntryStart& opener, var::Identity* identity, fabrication::PageContext* context);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    ViewPreEventPage();
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _detail;
    framework::ModelOfChoiceItem* _type = nullptr;
    PreEnrolmentLinks _links{*this};
};

class DeletePreEventPage : public fabrication::DeletePage {
public:
    static DeletePreEventPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& opener, var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    fabrication::LinkRule deleteRule() override;

    PreEventAlter record;

private:
    DeletePreEventPage();

    PreEnrolmentLinks _links{*this};
};
