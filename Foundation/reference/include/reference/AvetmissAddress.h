// Address lines split into the parts that AVETMISS files carry, and checked against their lengths.
//
// Users type an address as one or two free-text lines; AVETMISS wants the building/property name,
// the flat/unit details, the street number, the street name and the postal delivery information
// (a PO box or the like) apart. AvetmissAddress finds them with fixed, case-insensitive word
// matchers (delivery keywords, street types and suffixes, common misspellings of street types,
// flat/unit type words), working mostly from the end of a line backwards, since the street number
// and name close an Australian address line.
//
// Nothing is thrown: every finding is a message in the error list (the address cannot be exported)
// or the warning list (it can, but looks odd), in the order found. The parts keep the letter case
// the user typed.
#pragma once

#include "containers/adtList.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace avetmiss {

class AvetmissAddressBase : public com::DisableCopying {
public:
    ~AvetmissAddressBase() override = default;
};

class AvetmissAddress : public AvetmissAddressBase {
public:
    // The kind of address that may be postal; any other kind refuses a delivery box.
    static constexpr int PostalAllowed = 1;
    // The AVETMISS field lengths.
    static constexpr int BuildingNameLength = 50;
    static constexpr int FlatUnitLength = 30;
    static constexpr int StreetNumberLength = 15;
    static constexpr int StreetNameLength = 70;
    static constexpr int DeliveryBoxLength = 22;

    AvetmissAddress();

    // Parses one line, or two; true when no error was found.
    bool parseLine(int kind, const com::String& line);
    bool parseLines(int kind, const com::String& line1, const com::String& line2);

    // Removes leading spaces and commas, folds each run of spaces into one and removes trailing
    // commas, full stops and spaces; true when the text changed.
    static bool tidy(com::String& text);

    const com::String& buildingName() const { return _buildingName; }
    const com::String& deliveryBox() const { return _deliveryBox; }
    const adt::List<com::String>& errors() const { return _errors; }
    const com::String& flatUnit() const { return _flatUnit; }
    bool isPostal() const { return _postal; }
    const com::String& streetName() const { return _streetName; }
    const com::String& streetNumber() const { return _streetNumber; }
    const adt::List<com::String>& warnings() const { return _warnings; }

private:
    class Parser;
    friend class Parser;
    void reset();

    com::String _buildingName;
    com::String _deliveryBox;
    adt::List<com::String> _errors;
    com::String _flatUnit;
    bool _postal = false;
    com::String _streetName;
    com::String _streetNumber;
    adt::List<com::String> _warnings;
};

}  // namespace avetmiss
