// The errors of one report template: every statement error that the interpreter recorded while it
// read the template, in the order recorded, under the template's name.
//
// The list is filled through the template's positions (FrameworkSourceReport) and read by the
// runners, which refuse to run a template that has any and show them on an error page. It owns
// its errors; they go when the list goes.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "schema/FrameworkError.h"

namespace framework {

class ReportErrors : public com::Object, public FrameworkErrorContainer {
public:
    // Autoreleased.
    static ReportErrors* create(com::String const& templateName);

    com::String const& templateName() const { return _templateName; }

    void dealloc() override;

private:
    explicit ReportErrors(com::String const& templateName) : _templateName(templateName) {}

    com::String _templateName;
};

}  // namespace framework
