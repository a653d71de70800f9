// The policy page ("Policy"): every policy of the organisation as a tick, date, number, choice or
// text, under headings by subject, saved all at once as the "Policy" setting.
//
// The page edits a copy. Its record (PolicyAlter, over a table that stores no rows) is never loaded
// or saved: its values only stand behind the entries. Each policy has one editor
// (ManagePolicyValue), in the order of the policy's own list, which is the order its members are
// written in; an editor copies the policy in use into its entry when the page loads and writes the
// entry back into the object a save stores. A few ticks control other editors, which are greyed
// while the tick is clear.
//
// "Save Changes" needs the signed-in user's edit right on users: without it every editor and the
// link are greyed, and a save reached all the same (Ctrl+S, a page left standing since the rights
// changed) is refused with e::AccessDenied before anything is stored. A store that fails leaves
// the policy in use as it was and the page open with the error.
//
// The page owns its record, editors and entries; made autoreleased by create. GUI thread only.
#pragma once

#include "Application/Policy.h"
#include "containers/comContains.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EntryPage.h"
#include "entries/NumberEntries.h"
#include "entries/TextEntries.h"
#include "formats/Json.h"
#include "recordclasses/alter/PolicyAlter.h"

namespace fabrication {
class FormWriter;
}

class ManagePolicyPage;

// The editor of one policy: its key, its entry (bound to the record's value of the same name) and
// the tick that controls it, if one does.
class ManagePolicyValue : public com::DisableCopying, public com::Contains<ManagePolicyPage, ManagePolicyValue>::Item {
public:
    virtual ~ManagePolicyValue() = default;

    const char* key() const { return _key; }
    ManagePolicyValue* controller() const { return _controller; }
    void setController(ManagePolicyValue* controller) { _controller = controller; }
    virtual fabrication::ValueEntry& entry() = 0;
    // The row: the field's caption as its label, then the field.
    virtual void writeRow(fabrication::FormWriter& form);

    virtual void setEnabled(bool enabled) { entry().setEnabled(enabled); }
    // Whether the entry is this editor's tick; its state in `ticked` when it is.
    virtual bool controls(fabrication::Entry* entry, bool& ticked) { return false; }
    virtual bool isOff() { return false; }
    // The policy's value in the entry's value.
    virtual void loadValue(const Policy& policy) = 0;
    // The entry's value under the policy's key, in the stored form.
    virtual void store(json::JsonObject* object) = 0;

protected:
    explicit ManagePolicyValue(const char* key) : _key(key) {}
    // The policy's value of the kind; e::Assertion when the policy has none under the key.
    template <class Kind>
    static const Kind& policyValue(const Policy& policy, const char* key);

private:
    const char* _key;
    ManagePolicyValue* _controller = nullptr;
};

class ManagePolicyBoolean : public ManagePolicyValue {
public:
    ManagePolicyBoolean(fabrication::EntryContainer& page, const char* key, fabrication::BooleanValue& value);
    fabrication::ValueEntry& entry() override { return _entry; }
    void writeRow(fabrication::FormWriter& form) override;
    bool controls(fabrication::Entry* entry, bool& ticked) override;
    bool isOff() override { return !_entry.booleanValue(); }
    void loadValue(const Policy& policy) override;
    void store(json::JsonObject* object) override;
    fabrication::BooleanEntry& tick() { return _entry; }

private:
    fabrication::BooleanValue& _value;
    fabrication::BooleanEntry _entry;
};

// An item of the choice UniqueStudentIdentifierRequired, stored as its name.
class ManagePolicyChoice : public ManagePolicyValue {
public:
    ManagePolicyChoice(fabrication::EntryContainer& page, const char* key, fabrication::ChoiceValue& value);
    fabrication::ValueEntry& entry() override { return _entry; }
    void loadValue(const Policy& policy) override;
    void store(json::JsonObject* object) override;

private:
    fabrication::ChoiceValue& _value;
    fabrication::ChoiceEntry _entry;
};

// A date, stored as "%04d-%02d-%02d", or as empty text for none.
class ManagePolicyDate : public ManagePolicyValue {
public:
    ManagePolicyDate(fabrication::EntryContainer& page, const char* key, fabrication::DateValue& value);
    fabrication::ValueEntry& entry() override { return _entry; }
    void loadValue(const Policy& policy) override;
    void store(json::JsonObject* object) override;

private:
    fabrication::DateValue& _value;
    fabrication::DateEntry _entry;
};

// A whole number within its field's range. An empty entry (where the field allows one) stores
// nothing, so that the policy takes its default again.
class ManagePolicyNumber : public ManagePolicyValue {
public:
    ManagePolicyNumber(fabrication::EntryContainer& page, const char* key, fabrication::NumberValue& value);
    fabrication::ValueEntry& entry() override { return _entry; }
    void loadValue(const Policy& policy) override;
    void store(json::JsonObject* object) override;

private:
    fabrication::NumberValue& _value;
    fabrication::NumberEntry _entry;
};

// A text; an empty field is stored as empty text.
class ManagePolicyString : public ManagePolicyValue {
public:
    ManagePolicyString(fabrication::EntryContainer& page, const char* key, fabrication::StringValue& value);
    fabrication::ValueEntry& entry() override { return _entry; }
    void loadValue(const Policy& policy) override;
    void store(json::JsonObject* object) override;

private:
    fabrication::StringValue& _value;
    fabrication::StringEntry _entry;
};

class ManagePolicyPage : public fabrication::EntryPage, public com::Contains<ManagePolicyPage, ManagePolicyValue> {
public:
    using Editors = com::Contains<ManagePolicyPage, ManagePolicyValue>;

    static ManagePolicyPage* create();
    // Pushes a new page from the page given.
    static void open(qv::Page* from);
    ~ManagePolicyPage() override;

    // The users' view right, which the management page's "Manage Policy" asks: the page shows
    // every policy of the organisation, whichever page opened it.
    fabrication::Right pageRight() override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;

    // "Save Changes": the right asked again (e::AccessDenied), every entry checked, the object
    // stored and installed, and the process moved on; a failing store shows its error and keeps
    // the page.
    void save(qv::Link* link = nullptr);
    // "Discard Changes": back, nothing stored.
    void discard(qv::Link* link = nullptr);

    // The editor of the policy of that key; null when none.
    ManagePolicyValue* editor(const char* key) const;
    PolicyAlter& record() { return _record; }

private:
    ManagePolicyPage();
    static bool editDenied();

    PolicyAlter _record;
};
