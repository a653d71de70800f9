#include "schema/FrameworkAtoms.h"

namespace framework::atom {

com::Atom* const createdBy = com::Atom::intern("createdBy");
com::Atom* const modifiedBy = com::Atom::intern("modifiedBy");
com::Atom* const summary = com::Atom::intern("summary");

}  // namespace framework::atom
