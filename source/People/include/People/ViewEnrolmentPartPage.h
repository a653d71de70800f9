// The base of the view pages that show one record belonging to an enrolment (a placement, for
// one): above the record's own rows it writes a short summary of the owning enrolment (report-to
// body, student, course, enrolment date) and keeps that enrolment's identity, so that the page's
// links and menus can act on the enrolment.
//
// The identity is a plain number, 0 until the first build and replaced by every summary written:
// links and menus act on the enrolment of the latest build. writeBody stays for the derived page,
// which opens its form, loads its row and calls writeEnrolmentSummary before any row of its own.
// GUI thread only.
#pragma once

#include <cstdint>

#include "ViewPage/ViewPage.h"

namespace fabrication {
class FormWriter;
}
namespace var {
class Identity;
}

class EnrolmentRefer;

class ViewEnrolmentPartPage : public ViewPage {
public:
    // The title is a page-title template ("{Placement}").
    explicit ViewEnrolmentPartPage(const com::String& title);
    ~ViewEnrolmentPartPage() override;

    // The enrolment's rows into the form, from a reference whose joined values are loaded; a null
    // reference keeps 0 and still writes the four labels.
    void writeEnrolmentSummary(fabrication::FormWriter& form, EnrolmentRefer& enrolment);
    // A new identity object, autoreleased, holding the enrolment of the last summary (0 before).
    var::Identity* enrolmentIdentity() const;
    std::int32_t enrolment() const { return _enrolment; }

private:
    std::int32_t _enrolment = 0;
};
