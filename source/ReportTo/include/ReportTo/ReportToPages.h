// The bodies a training organisation reports its AVETMISS data to, each a row of ReportTo with the
// organisation's number at that body: the view, the editor (with its NCVER form, which adds the
// national row), the delete page, and the step of the add-enrolment process that chooses the body a
// new enrolment reports to. The rights are the user's on the "trainingOrganisation" entry; the links
// are greyed by them and the actions ask again, since a greyed link can still be reached.
//
// The pages retain their identities and the detail; records and entries are members. GUI thread
// only.
#pragma once

#include <utility>
#include <vector>

#include "entries/ChoiceEntries.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/TextEntries.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/ReportToAlter.h"
#include "records/ChoiceValues.h"
#include "records/IdentifierValue.h"
#include "records/Query.h"
#include "values/varVariable.h"

class AddEnrolmentDetail;
namespace qv {
class Link;
}

class ViewReportToPage : public fabrication::EntryPage {
public:
    fabrication::Right pageRight() override;
    // The row as the view shows it.
    class ReportToQuery : public fabrication::Query {
    public:
        ReportToQuery();
        ~ReportToQuery() override;

        fabrication::IdentifierValue identifier;
        fabrication::AvetmissStateValue state;
        TrainingOrganisationRefer trainingOrganisation;
    };

    // Autoreleased; assertion "identity" without one.
    static ViewReportToPage* create(var::Identity* identity);

    ~ViewReportToPage() override;
    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    // The organisation's number at the body.
    void detail(com::String& out) override { out = _detail; }
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

private:
    explicit ViewReportToPage(var::Identity* identity);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _detail;
};

class EditReportToPage : public fabrication::EditPage {
public:
    // Autoreleased: the row of the identity (0 adds one, into the organisation when one is given;
    // editing leaves the row's organisation as it is).
    static EditReportToPage* create(var::Identity* identity, var::Identity* organisation);
    // The same adding the organisation's NCVER row: the state is NCVER and not asked.
    static EditReportToPage* createNational(var::Identity* identity, var::Identity* organisation);

    ~EditReportToPage() override;
    void dealloc() override;
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The organisation's add right for a new row, its edit right otherwise.
    fabrication::LinkRule saveRule() override;

    ReportToAlter& row() { return _row; }
    fabrication::AvetmissStateEntry& stateEntry() { return _stateEntry; }
    fabrication::IdentifierEntry& identifierEntry() { return _identifierEntry; }
    bool isNational() const { return _national; }

private:
    EditReportToPage();

    ReportToAlter _row;
    com::Retained<var::Identity> _organisation;
    bool _national = false;
    fabrication::AvetmissStateEntry _stateEntry;
    fabrication::IdentifierEntry _identifierEntry;
};

class DeleteReportToPage : public fabrication::DeletePage {
public:
    // Autoreleased.
    static DeleteReportToPage* create(var::Identity* identity);

    ~DeleteReportToPage() override;
    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The organisation's delete right, inside the transaction before anything is deleted.
    fabrication::LinkRule deleteRule() override;

    ReportToAlter& row() { return _row; }

private:
    DeleteReportToPage();

    ReportToAlter _row;
};

// One centred link for each body the signed-in organisation reports to, less the NCVER row the
// application keeps from choices; the chosen one fills the detail's report-to and state and the
// step completes.
class SelectReportToPage : public fabrication::EntryPage {
public:
    // Autoreleased; assertion "detail" without one.
    static SelectReportToPage* create(AddEnrolmentDetail* detail);

    ~SelectReportToPage() override;
    void dealloc() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    // The links written, in their order, with the index of the body each stands for.
    const std::vector<std::pair<com::Retained<qv::Link>, int>>& links() const { return _links; }
    void bodyClicked(qv::Link* link);

private:
    explicit SelectReportToPage(AddEnrolmentDetail* detail);
    void cancelClicked(qv::Link*);
    void writeWhatToSetUp(fabrication::SectWriter& writer);
    void setUpClicked(qv::Link*);

    com::Retained<AddEnrolmentDetail> _detail;
    std::vector<std::pair<com::Retained<qv::Link>, int>> _links;
};

// Registers the four pages with PageFactories: "ViewReportToPage" (the row as the number),
// "EditReportToPage" and "EditReportToPage.forNcver" (the row's identity as the object, the
// organisation to add into as the number), "DeleteReportToPage" (the row as the number) and
// "SelectReportToPage" (the AddEnrolmentDetail as the object).
void registerReportToPages();
