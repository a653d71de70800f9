// The reference entries that list every candidate row of the referred table in an option menu
// instead of searching: by a name of the rows (honouring the field's restriction, keeping
// archived rows out except the one chosen), or by the caption of a choice that each row carries.
// Item 0 stands for no row. Neither owns its reference. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/OptionEntry.h"

namespace fabrication {

class ChoiceValue;
class ReferValue;
class RestrictValue;
class StringValue;

class ReferEntryAsOption : public OptionEntry {
public:
    // The name must be a value of the referred row (or of a row one reference further).
    ReferEntryAsOption(EntryContainer& container, ReferValue& value, StringValue& name);

    Value& value() override;
    const Value& value() const override;
    // The reference follows every selection.
    void storeField() override {}
    // Loads the rows; a single row is chosen at once.
    void makeField(qv::Write* write) override;
    // Loads the rows again and selects the reference's.
    void prepare(bool adding) override;
    // As prepare, with the rows another entry over the same reference column holds already, so
    // that a grid of many such entries reads them once; an entry whose rows follow a restricting
    // value, or one of another column, loads its own.
    void prepareLike(const ReferEntryAsOption& loaded, bool adding);
    void refresh() override;
    bool validate(bool enter) override;
    // The restricting value changed: the rows are loaded again for it, or removed.
    void entryChanged(Entry* entry, bool empty, bool valid) override;

    std::int32_t identity() const;
    bool isNew() const;
    bool selectIdentity(std::int32_t identity);
    void clear();
    // Whether a no-row item is offered where the entry may be empty.
    void setOfferNone(bool offer) { _offerNone = offer; }

protected:
    void userSelected() override;

private:
    void fillOptions();
    // A list with no row to choose says so beside its field, with a link to where the rows are
    // kept; the page shown again after any other, the rows are read again.
    void writeNoRows(qv::Write* write);
    void openRowsKeptAt(qv::Link* link);

    bool _offerNone = true;
    bool _filled = false;
    StringValue& _name;
    Value* _restrict = nullptr;
    RestrictValue* _restrictToField = nullptr;
    ReferValue& _value;
};

class ReferEntryWithChoice : public OptionEntry {
public:
    // The choice must be a value of the referred row.
    ReferEntryWithChoice(EntryContainer& container, ReferValue& value, ChoiceValue& choice);

    Value& value() override;
    const Value& value() const override;
    bool isEntryFor(const Value* value) override;
    void storeField() override {}
    void makeField(qv::Write* write) override;
    // The rows ("Any" first where the entry may be empty); a reference to none of them takes the
    // only row there is.
    void prepare(bool adding) override;
    void refresh() override;
    bool validate(bool enter) override;

protected:
    void userSelected() override;

private:
    // Selects the reference's row; with exactly one item and no match, that item's row is loaded.
    void selectReference();

    ChoiceValue& _choice;
    ReferValue& _value;
};

}  // namespace fabrication
