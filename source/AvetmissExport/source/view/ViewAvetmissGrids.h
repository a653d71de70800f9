// The grids of the export view page: the seven error grids (one an AvetmissErrorType, each with
// the columns of the record at fault, then "File", "Field" and "Message", its errors by that
// record and then as found, its warnings after them as found) and the claimed enrolments and
// funding types. Private to the page's sources.
//
// Each error grid's "View %s" follows the view right of the entry it opens and is greyed on a row
// whose record has gone (an empty reference, or one whose row is no longer there).
#pragma once

#include <cstdint>
#include <memory>

#include "AvetmissExport/ViewAvetmissPage.h"
#include "entries/GridEntry.h"
#include "entries/SimpleGridEntry.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

namespace framework {
class ModelOfChoiceItem;
}

namespace viewavetmiss {

// The error rows of one export and type.
class ErrorQuery : public fabrication::Query {
public:
    ErrorQuery();
    ~ErrorQuery() override;
    fabrication::ReferValue avetmiss;
    fabrication::StringValue message;
    fabrication::ChoiceValue type;
    fabrication::StringValue natFile;
    fabrication::StringValue natField;
    fabrication::BooleanValue isWarning;
};

void writeStudentAndCourseHeaders(fabrication::GridWriter& writer);
void writeStudentAndCourse(fabrication::GridWriter& writer, EnrolmentRefer& enrolment);

}  // namespace viewavetmiss

class ViewAvetmissPage::ErrorGrid : public fabrication::GridEntry {
public:
    // The row's identity and the identity of the record the view opens (0 when it has gone).
    class Item : public com::Object {
    public:
        Item(std::int32_t row, std::int32_t referenced);
        const std::int32_t row;
        const std::int32_t referenced;
    };

    // The kind name is a page text ("{Course}"); `opens` the name of the page the view opens and
    // `rights` the entry whose view right it follows. A missing type fails "type".
    ErrorGrid(ViewAvetmissPage& page, const char* kindName, framework::ModelOfChoiceItem* type, const char* opens,
              const char* rights);
    ~ErrorGrid() override;

    // The heading and the grid when the export has rows of the type; nothing otherwise.
    virtual void writeIfAny(fabrication::SectWriter& writer);
    virtual void openReferenced(var::Identity* identity);
    // The selected row's record opened; a double click or Enter (`asksRight`) passes the link by
    // and asks its right itself.
    void viewSelected(bool asksRight);
    virtual void writeReferenceHeaders(fabrication::GridWriter& writer);
    virtual void writeReferenceCells(fabrication::GridWriter& writer);

    void activate() override { viewSelected(true); }
    // Titled as the heading: "{Course} Warnings" for a grid that holds only warnings.
    qv::Menu* makeGridMenu(bool focused) override;
    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
    void writeGrid(fabrication::GridWriter& writer) override;

protected:
    // The record at fault is what the view opens (not so for the organisation's grid).
    virtual bool opensReferenced() const { return _reference != nullptr; }
    virtual std::int32_t referencedIdentity();
    // The reference value of the rows, and a value of its join that is set whenever its row is
    // there; the reference sorts the rows first.
    void setReference(fabrication::ReferValue& reference, fabrication::Value& present);
    // The view link's right, and its caption.
    fabrication::Right viewRight() const;
    com::String viewCaption() const;

    ViewAvetmissPage& _page;
    viewavetmiss::ErrorQuery _query;

private:
    void viewClicked(qv::Link*) { viewSelected(false); }
    void restrict(bool warningsOnly);
    Item* selectedItem() const;

    com::String _heading;
    const char* _kindName;
    framework::ModelOfChoiceItem* _type;
    const char* _opens;
    const char* _rights;
    fabrication::Sort _sort;
    fabrication::Sort _found;
    std::unique_ptr<fabrication::SortBy> _referenceTerm;
    fabrication::ReferValue* _reference = nullptr;
    fabrication::Value* _present = nullptr;
};

namespace viewavetmiss {

using ErrorGrid = ViewAvetmissPage::ErrorGrid;

class TrainingOrganisationErrorGrid : public ErrorGrid {
public:
    explicit TrainingOrganisationErrorGrid(ViewAvetmissPage& page);
    void openReferenced(var::Identity* identity) override;
    void writeReferenceHeaders(fabrication::GridWriter& writer) override;
    void writeReferenceCells(fabrication::GridWriter& writer) override;
};

class DeliveryLocationErrorGrid : public ErrorGrid {
public:
    explicit DeliveryLocationErrorGrid(ViewAvetmissPage& page);
    DeliveryLocationRefer location;
};

class CourseErrorGrid : public ErrorGrid {
public:
    explicit CourseErrorGrid(ViewAvetmissPage& page);
    CourseRefer course;
};

class ModuleErrorGrid : public ErrorGrid {
public:
    explicit ModuleErrorGrid(ViewAvetmissPage& page);
    ModuleRefer module;
};

class StudentErrorGrid : public ErrorGrid {
public:
    explicit StudentErrorGrid(ViewAvetmissPage& page);
    StudentRefer student;
};

class EnrolmentErrorGrid : public ErrorGrid {
public:
    explicit EnrolmentErrorGrid(ViewAvetmissPage& page);
    void writeReferenceHeaders(fabrication::GridWriter& writer) override;
    void writeReferenceCells(fabrication::GridWriter& writer) override;
    EnrolmentRefer enrolment;
};

class ModuleEnrolmentErrorGrid : public ErrorGrid {
public:
    explicit ModuleEnrolmentErrorGrid(ViewAvetmissPage& page);
    void writeReferenceHeaders(fabrication::GridWriter& writer) override;
    void writeReferenceCells(fabrication::GridWriter& writer) override;
    ModuleEnrolmentRefer moduleEnrolment;
    EnrolmentRefer enrolment;

protected:
    std::int32_t referencedIdentity() override;
};

}  // namespace viewavetmiss

// The claims of the export: its enrolments (APL) and its funding types (CSQ, BERT), without links.
namespace viewavetmiss {

class EnrolmentClaims : public fabrication::Query {
public:
    EnrolmentClaims();
    ~EnrolmentClaims() override;
    fabrication::ReferValue avetmiss;
    EnrolmentRefer enrolment;
};

class FundingClaims : public fabrication::Query {
public:
    FundingClaims();
    ~FundingClaims() override;
    fabrication::ReferValue avetmiss;
    FundingTypeRefer type;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

}  // namespace viewavetmiss

namespace viewavetmiss {

// The query first among the grid's bases, so that it is made before the grid that shows it.
template <class Claims>
struct Holding {
    Claims claims;
};

}  // namespace viewavetmiss

class ViewAvetmissPage::EnrolmentGrid : public viewavetmiss::Holding<viewavetmiss::EnrolmentClaims>,
                                        public fabrication::SimpleGridEntry {
public:
    explicit EnrolmentGrid(ViewAvetmissPage& page);
    ~EnrolmentGrid() override;
    void writeLinks(fabrication::MenuWriter&, const fabrication::GridLinkRights&, bool, int) override {}
};

class ViewAvetmissPage::FundingGrid : public viewavetmiss::Holding<viewavetmiss::FundingClaims>,
                                      public fabrication::SimpleGridEntry {
public:
    explicit FundingGrid(ViewAvetmissPage& page);
    ~FundingGrid() override;
    void writeLinks(fabrication::MenuWriter&, const fabrication::GridLinkRights&, bool, int) override {}
};
