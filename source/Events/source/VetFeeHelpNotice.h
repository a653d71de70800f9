// What the assistance notice's editor and view write alike: the loan column headers and the
// linked invoice notice with its units and totals (EditEventVetFeeHelp.h). GUI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Events/EditEventVetFeeHelp.h"

namespace editeventvetfeehelp {

// The six loan column headers in their order.
void writeLoanHeaders(fabrication::GridWriter& writer);
// Tuition fee, upfront payment, loan, loan fee ("No" without a fee) and debt, one cell each.
void writeAmountCells(fabrication::GridWriter& writer, fabrication::MoneyValue& tuitionFee,
                      fabrication::MoneyValue& upfrontPayment, fabrication::MoneyValue& loan,
                      fabrication::MoneyValue& loanFee, fabrication::MoneyValue& debt, bool noFee);
// "Total:" over three columns, then the notice's five totals.
void writeTotalsRow(fabrication::GridWriter& writer, EditEventDelegate_vetFeeHelpCan::InEvent& notice);
// The linked invoice notice (the VetFeeHelpIn row `in`): its date, census date and loan fee, then
// its units with their amounts and the totals into the grid; each unit goes through `unit` before
// its row is written. Nothing for no notice.
void writeLinkedNotice(fabrication::SectWriter& section, fabrication::FormWriter& form,
                       EditEventDelegate_vetFeeHelpCan::InEvent& notice, std::int32_t in, fabrication::GridEntry& grid,
                       const std::function<void(EditEventDelegate_vetFeeHelpCan::InUnitOfStudyQuery&)>& unit);

}  // namespace editeventvetfeehelp
