// The address entry: two street lines, the suburb (which fills state and postcode from the postcode
// listing) and the country, edited as one composite entry of an edit page. It keeps whether the
// address passed the AVETMISS address check since its last change, runs that check (showing the
// address lightbox when it fails) before the page may go on, shows the address's AVETMISS
// translation on request, and can mirror another address entry (a postal address that repeats the
// street address).
//
// The entry is a member of its page (or of another composite) and owns its four parts; the address
// value belongs to the record. A linked entry is a plain pointer that the page sets and clears.
// GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/OptionEntry.h"
#include "entries/SuburbEntry.h"
#include "entries/TextEntries.h"

namespace com {
class Locadex;
}

namespace fabrication {

class AddressValue;
class CountryValue;

// An option menu of countries: "Other..." (which opens the country picker), "Australia" and the
// stored country when it is another one. Codes are four digits; 1100 to 1199 are Australian.
class CountryEntry : public OptionEntry {
public:
    static constexpr int Other = 9999;
    static constexpr int Australia = 1101;

    // Asserts "!_value.classification()->hasState()" and "!_value.model()->national()".
    CountryEntry(EntryContainer& container, CountryValue& value);

    bool isAustralian() const { return _isAustralian; }
    // The selected code as four digits; empty for nothing or "Other...".
    com::String code() const;
    void setCode(const com::String& code);
    void copyFrom(const CountryEntry& other) { setCode(other.code()); }

    Value& value() override;
    const Value& value() const override;
    bool validate(bool enter) override;
    void storeField() override;
    void prepare(bool adding) override { refresh(); }
    void refresh() override;
    void entryChanged(Entry*, bool, bool) override {}

    // The picker's completion.
    void chosen(qv::Page* parent, com::Object* answer, bool& accepted);

protected:
    void userSelected() override;

private:
    // Adds the code's item with its title ("Error" when the classification lacks it).
    void addCode(int number);
    void report();

    bool _isAustralian = true;
    CountryValue& _value;
};

class AddressEntry : public EntryAndContainer {
public:
    // kind 0 a street address, 1 a postal one (a delivery box is allowed); `reportEveryChange` is
    // given to both street lines.
    AddressEntry(EntryContainer& container, AddressValue& value, int kind, bool reportEveryChange,
                 com::Locadex* cursor = nullptr);

    void setEnabled(bool enabled);
    void copyFrom(AddressEntry& other);
    void linkTo(AddressEntry* other);
    void unlink() { _linked = nullptr; }

    // The parts come first: a part that does not check fails, then the AVETMISS check.
    bool check() override;
    // Both clear the flag first.
    void prepare(bool adding) override;
    void refresh() override;
    void storeOwn() override;
    void writeFormHead(FormWriter& writer) override;
    void writeFormBody(FormWriter& writer) override;
    void entryChanged(Entry* entry, bool empty, bool valid) override;
    // The suburb's editing is done and valid: the AVETMISS check, then the focus moves on.
    void acceptAfterCheck();
    // Runs the check; a failure shows the lightbox over the page. True when the address passed.
    bool checkWithLightbox();
    // The lightbox of the address's translation ("AVETMISS release 7.0").
    void showTranslation(qv::Link* link = nullptr);
    // Sets or clears the flag here and along the linked chain.
    void setPassedCheck(bool passed);

    StringEntry line1;
    StringEntry line2;
    CountryEntry country;
    bool passedCheck() const { return _passedCheck; }
    bool enabled() const { return _enabled; }
    AddressEntry* linked() const { return _linked; }
    SuburbEntry suburb;
    int kind() const { return _kind; }
    AddressValue& address() const { return _value; }

private:
    void enableParts();

    bool _enabled = true;
    bool _passedCheck = false;
    AddressEntry* _linked = nullptr;
    int _kind;
    AddressValue& _value;
};

}  // namespace fabrication
