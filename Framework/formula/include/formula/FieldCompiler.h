// The compiler of formula and content fields that the Framework's last passes call: a formula is
// parsed, and a template read, in the scope of the field's table (so that names are its fields and
// what they reach). installBuiltIns makes every Framework made afterwards take the function
// library and this compiler; the application calls it once at start-up, before the framework is
// made.
#pragma once

#include "schema/Framework.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableFormula.h"

namespace framework {

class FormulaFieldCompiler : public FieldCompiler {
public:
    // The parsed value becomes the field's; failed (the parser has reported) when it does not parse.
    com::Success* compileFormula(ModelOfTableFormula& field) override;
    // The template read into a content root that becomes the field's when it reads cleanly; the
    // reader's errors are in the list, and failed when it left a node out. A composite has built
    // its own.
    com::Success* compileContent(ModelOfTableContent& field) override;
    // The content of a names field or an address.
    void buildComposite(ModelOfTableContent& field) override;

    // The content of a names field, over variables of its parts: the surname in bold, ", ", the
    // given name and, when there are any, a blank and the middle names; nothing without a surname.
    void makeNamesContent(ModelOfTableNames& field);
    // The content of an address, over variables of its parts: "No Address" without street 1; an
    // overseas address in lines, the last the country's title; any other with suburb, state
    // abbreviation and postcode on its last line. Street 2 and its line end only when not empty.
    void makeAddressContent(ModelOfTableAddress& field);

    // The one compiler every framework uses (it holds nothing).
    static FormulaFieldCompiler* shared();
};

void installBuiltIns();

}  // namespace framework
