// The AVETMISS address check of an address entry and the box that shows its result: the errors and
// warnings of the address parser, the address as typed and its translation into the AVETMISS parts,
// a one-click fix of a misspelt street type, and the way back to editing or, for warnings only, on.
//
// A lightbox is made for one check and counted like every lightbox: the page that shows it retains
// it while it is shown. The address entry it checks is not owned and outlives it. GUI thread only.
#pragma once

#include "core/comString.h"
#include "entries/EntryLightbox.h"
#include "reference/AvetmissAddress.h"

namespace fabrication {

class AddressEntry;
class SectWriter;

class AddressLightbox : public EntryLightbox {
public:
    // Autoreleased.
    static AddressLightbox* create(AddressEntry& address);

    // Parses the street lines (tidied); true when the parser found nothing to say or the address
    // is not Australian.
    bool check();
    void writeBody(SectWriter& writer) override;

    // The actions written into the box.
    void continueEditing(qv::Link* = nullptr) { accept(); }
    void ignoreWarnings(qv::Link* = nullptr);
    void fix(qv::Link* = nullptr);

    const avetmiss::AvetmissAddress& parsed() const { return _parsed; }
    const com::String& correction() const { return _correction; }

private:
    explicit AddressLightbox(AddressEntry& address) : _address(address) {}
    void writeWarning(SectWriter& writer, const com::String& warning);

    AddressEntry& _address;
    avetmiss::AvetmissAddress _parsed;
    com::String _correction;
    com::String _spellingWrong;
};

}  // namespace fabrication
