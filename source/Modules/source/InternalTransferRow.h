// What applying an internal transfer writes of a module enrolment and what taking it back clears:
// the reference to the module enrolment it transfers from, and the status.
#pragma once

#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"

namespace modules {

class InternalTransferRow : public fabrication::Record {
public:
    InternalTransferRow()
        : Record(schema::table::ModuleEnrolment),
          internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
          status(*this, schema::column::ModuleEnrolment_status)
    {}
    fabrication::ReferValue internalTransfer;
    fabrication::ChoiceValue status;
};

}  // namespace modules
