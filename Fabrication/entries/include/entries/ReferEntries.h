// The reference entries: a search field that edits a reference (a link to one row of the referred
// table). Typing two characters or more lists up to ten matching rows under the field; choosing
// one stores its identity. The button beside the field, or Enter on text that does not resolve,
// starts a selection page for the referred table (asked of the entry's containers) or the page's
// own picker, and stores the row chosen there.
//
// The kinds decide how the row is shown, searched and matched: by name, by identifier and name,
// by person names and by identifier and person names. The values they show live inside the
// reference (or one reference further), so reading the reference reads them too.
//
// The same entries serve as search filters of list and selection pages: in filter mode the entry
// stores nothing and the page puts its choice or text into its own query (fillRecord,
// fillReferValue).
//
// Typed text reaches the database only as a bound parameter. The person-name words are written
// into the statement as literals, which is safe because Names keeps ASCII letters alone. LIKE
// wild cards that the user types are not escaped: they only widen the search.
//
// The entry is also a container that stands for the referred row (it answers by asking the
// reference) and a Where whose rules a page may add: they narrow every suggestion query. GUI
// thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "records/Value.h"
#include "records/Where.h"
#include "system/comClosure.h"
#include "toolkit/qvEdit.h"
#include "values/comEditText.h"
#include "values/varVariable.h"

namespace framework {
class ModelOfTableRefer;
}

namespace var {
class Identity;
}

namespace fabrication {

class NamesValue;
class Names;
class Query;
class ReferValue;
class RestrictValue;
class StringValue;

class ReferEntry : public ValueEntry, public ValueContainer, public Where {
public:
    using Picker = com::Closure<ReferEntry*>;

    // The action under which the entry asks its containers for a selection page
    // (EntryContainer::pageFor): the argument is the restriction (the restricting identity for a
    // restriction to a field, 1 for "yes", else 0). The page takes from the entry the typed text
    // (text) and the answer (selectionAnswer): an identity that holds the current row (0 for
    // none) and into which the page puts the row chosen before it moves on.
    static constexpr int SelectionPage = 1;

    ReferEntry(EntryContainer& container, ReferValue& value, int maximumLength);
    ~ReferEntry() override;

    // ---- Entry ----
    using EntryWithFocus::check;
    qv::Field* field() override;
    bool validate(bool enter) override;
    void makeField(qv::Write* write) override;
    // The reference is stored as soon as a row is chosen.
    void storeField() override {}
    void store() override {}
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override;
    void releaseFields() override;
    void refresh() override;
    void entryChanged(Entry* entry, bool empty, bool valid) override { filterChanged(entry, empty, valid); }

    // ---- What the kinds supply ----
    // The identifier of the referred row, shown as the field's message.
    virtual bool displayIdentifier(com::String& out) { return false; }
    virtual com::String displayName() { return com::String(""); }
    virtual void suggest(qv::Edit::Suggestions& list) {}
    // Resolves the typed text to one row and loads it into the reference.
    virtual bool storeTyped() { return false; }
    // The entry's choice or text as a condition on a query over the referred table: the chosen
    // row, else the kind's rules on the text.
    virtual void fillRecord(Query& query);
    // The same on another reference to the referred table, in the query that holds it.
    virtual void fillReferValue(Where& where, ReferValue& refer);
    // The kind's rules on the typed text, about the values of the holder (the query, or the
    // reference inside it); nothing for a text that puts no condition.
    virtual void addTextRules(Where& where, ValueContainer& holder, bool inQuery) = 0;
    // Another entry changed: the restricting value drops the chosen row.
    virtual void filterChanged(Entry* entry, bool empty, bool valid);

    // ---- For pages ----
    framework::ModelOfTable* referredTable() const;
    // The row of the identity (none clears the entry).
    void setIdentity(std::int32_t identity);
    // The chosen row read again and shown as it is now, quietly; false when it is gone or none is
    // chosen.
    bool reloadChosen();
    // Makes the reference null.
    void clear();
    // The field's initial text, kept by the next prepare although the reference is null.
    void setSearchText(const com::String& text);
    void openPicker();
    // The row chosen in a picker; nothing when it does not load.
    void pickerReturned(std::int32_t identity);
    // The completion of the selection page: an identity answer other than 0 is the row chosen.
    void pickerClosed(qv::Page* parent, com::Object* answer, bool& accepted);
    void setPicker(const Picker& picker) { _picker = picker; }
    void setFilter(bool filter) { _isFilter = filter; }
    bool isFilter() const { return _isFilter; }
    com::String text() const { return _text.text(); }
    com::EditText& editText() { return _text; }
    const com::String& message() const { return _text.message(); }
    // The chosen row's identity, 0 when none.
    std::int32_t identityChosen() const;
    // The answer of the selection page being asked for or shown; none before the first.
    var::Identity* selectionAnswer() const { return _selectionAnswer; }
    // The handlers of the field; the field calls them, tests may too.
    void textChanged();
    void suggestionChosen(std::int32_t identity);
    void buttonClicked();

    // ---- ValueContainer: the referred row ----
    void makeAlias(TableAlias& alias) override;
    bool findContainerOfTable(ValueContainer*& container, const framework::ModelOfTable* table) override;
    std::int32_t identity() const override;
    bool isNew() const override;
    bool asQuery(Query*& query) override;
    bool asRecord(Record*& record) override;
    bool asWhere(Where*& where) override;
    bool isExtension() const override;
    void addSubQuery(SubQuery& subQuery) override;
    void removeSubQuery(SubQuery& subQuery) override;
    com::Atom* alias() const override;
    com::Atom* identityColumn() const override;
    bool tableName(com::Atom*& table) const override;
    framework::ModelOfTable* model() const override;

    // ---- Where: the page's own rules on the candidates ----
    framework::ModelOfTable* whereModel() const override { return referredTable(); }
    com::Atom* whereAlias() const override;
    bool whereValueIsValid(const Value* value) const override { return containsValue(value); }
    bool containsValue(const Value* value) const;

protected:
    // The caption of the reference field, for messages.
    com::String caption() const;
    // Runs the statement limited to 10 rows on a query command of the application's database.
    static odbc::Command* queryCommand();
    // The archived clause (" and [alias].[_archived] is null") when the table keeps one.
    void writeNotArchived(com::String& sql) const;
    // The page's rules, then the restriction, numbered after the parameters already bound.
    void writeCandidateConditions(com::String& sql, odbc::Command& command, std::uint16_t& parameter);
    // The restricting value copied into the referred row's restrict value, for a look-up by both.
    bool restrictValueForLookup(Value*& restrict);
    // The pattern "%" + text + "%", in a buffer of the room given.
    static void containsPattern(odbc::CharN& pattern, const com::String& text);
    void setSampleAndWidth(const com::String& sample, int width)
    {
        _sample = sample;
        _width = width;
    }
    ReferValue& refer() { return _value; }
    const ReferValue& refer() const { return _value; }
    std::int32_t dbmsKind() const;

private:
    // The page's picker, else the selection page; keeps whether Enter opened it.
    void startPicker();
    void startSelectionPage();
    // Shows the chosen row's name and identifier, without taking it as typing.
    void showChosen(bool initial);
    // Loads the row and shows it, reporting a change of row; false when it does not load.
    bool loadChosen(std::int32_t identity);
    void setTextQuietly(const com::String& text, bool initial);
    void editChanged(qv::Edit*);
    void editEnter(qv::Edit*);
    void editButton(qv::Edit*);
    void editSuggest(qv::Edit*, qv::Edit::Suggestions& list);
    void editChoose(qv::Edit*, qv::Edit::Suggestions& list, int value, com::Object* object);

    Picker _picker;
    com::Retained<var::Identity> _selectionAnswer;
    com::EditText _text;
    bool _textEmpty = true;
    com::Retained<qv::Edit> _edit;
    bool _updating = false;
    bool _presetText = false;
    bool _openedByEnter = false;
    Value* _restrict = nullptr;
    RestrictValue* _restrictToField = nullptr;
    com::String _sample;
    int _width = 0;
    bool _isFilter = false;
    ReferValue& _value;
};

// By name: a name that exactly one row has resolves when typed.
class ReferEntryWithName : public ReferEntry {
public:
    ReferEntryWithName(EntryContainer& container, ReferValue& value, StringValue& name);

    com::String displayName() override;
    void suggest(qv::Edit::Suggestions& list) override;
    bool storeTyped() override;
    void addTextRules(Where& where, ValueContainer& holder, bool inQuery) override;

    // The suggestion statement with the pattern bound, in the form of the product kind given
    // (odbc::DbmsKind; the command's own in the suggestions).
    com::String suggestionText(odbc::Command& command, odbc::CharN& pattern, std::int32_t dbmsKind);

private:
    StringValue& _name;
};

// By identifier and name: the identifier is the field's message.
class ReferEntryWithIdentifierAndName : public ReferEntry {
public:
    ReferEntryWithIdentifierAndName(EntryContainer& container, ReferValue& value, StringValue& identifier,
                                    StringValue& name);

    bool displayIdentifier(com::String& out) override;
    com::String displayName() override;
    void suggest(qv::Edit::Suggestions& list) override;
    void addTextRules(Where& where, ValueContainer& holder, bool inQuery) override;

private:
    StringValue& _identifier;
    StringValue& _name;
};

// By person names: every typed word must begin a word of the person's names.
class ReferEntryWithNames : public ReferEntry {
public:
    ReferEntryWithNames(EntryContainer& container, ReferValue& value, NamesValue& names);

    com::String displayName() override;
    void suggest(qv::Edit::Suggestions& list) override;
    void addTextRules(Where& where, ValueContainer& holder, bool inQuery) override;

protected:
    // One person-name rule per word, in an and-group when there are several.
    static void addWordRules(Where& where, ValueContainer& person, const Names& words);
    NamesValue& names() { return _names; }
    // Runs the person search, each fetched row made a suggestion by the reader; the names read
    // into the reference's own values never stay in a null reference.
    void runPersonSearch(odbc::Command& command, com::String& sql, qv::Edit::Suggestions& list,
                         const std::function<void(qv::Edit::Suggestion&)>& read);

private:
    NamesValue& _names;
};

// By identifier and person names: the identifier contains the text, or every word matches.
class ReferEntryWithIdentifierAndNames : public ReferEntryWithNames {
public:
    ReferEntryWithIdentifierAndNames(EntryContainer& container, ReferValue& value, StringValue& identifier,
                                     NamesValue& names);

    bool displayIdentifier(com::String& out) override;
    void suggest(qv::Edit::Suggestions& list) override;
    void addTextRules(Where& where, ValueContainer& holder, bool inQuery) override;

    // The same, with the words of the text.
    com::String suggestionText(odbc::Command& command, odbc::CharN& pattern, const Names& words, std::int32_t dbmsKind);

private:
    StringValue& _identifier;
};

}  // namespace fabrication
