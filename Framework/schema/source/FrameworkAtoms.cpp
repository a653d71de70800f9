/*
 * Interns a fixed set of names during static initialization, so that look-ups can compare atom
 * pointers instead of texts; another file's static initializers may run earlier and still find
 * these null.
 */
#include "schema/FrameworkAtoms.h"

namespace framework::atom {

com::Atom* const AvetmissRelease = com::Atom::intern("AvetmissRelease");
com::Atom* const AvetmissState = com::Atom::intern("AvetmissState");
com::Atom* const AvetmissSystem = com::Atom::intern("AvetmissSystem");
com::Atom* const Country = com::Atom::intern("Country");
com::Atom* const State = com::Atom::intern("State");
com::Atom* const createdBy = com::Atom::intern("createdBy");
com::Atom* const modifiedBy = com::Atom::intern("modifiedBy");
com::Atom* const summary = com::Atom::intern("summary");

}  // namespace framework::atom
