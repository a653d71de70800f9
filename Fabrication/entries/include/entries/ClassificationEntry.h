// The entry of a classification code. A classification short enough (the classification decides:
// at most 16 codes, no descriptions, no folders) shows an option menu of every applicable code by
// its title; a longer one shows a search field with the stored code's title and the code itself
// as the field's message, offers suggestions from the catalogue, resolves typed text as a title
// and opens the classification selection page from its button or when the text does not resolve.
//
// A classification whose codes depend on the state takes the state from the record's AVETMISS
// state value; one limited by a national classification lists only the codes that the national
// code chosen in another entry allows. The entry follows those entries' changes. GUI thread only.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "entries/Entry.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvOptionValue.h"
#include "values/comEditText.h"
#include "values/comState.h"

namespace framework {
class ModelOfClassification;
}

namespace fabrication {

class AvetmissStateValue;
class ClassificationValue;

class ClassificationEntry : public ValueEntry {
public:
    ClassificationEntry(EntryContainer& container, ClassificationValue& value);
    ~ClassificationEntry() override;

    qv::Field* field() override;
    bool validate(bool enter) override;
    void makeField(qv::Write* write) override;
    // The selected code (option mode) or the resolved one (text mode); no code for the state
    // stores an empty code, not null.
    void storeField() override;
    Value& value() override;
    const Value& value() const override;
    void prepare(bool adding) override { load(); }
    void releaseFields() override;
    void refresh() override { load(); }
    void store() override { storeField(); }
    // The state or the national code changed: the codes follow it.
    void entryChanged(Entry* entry, bool empty, bool valid) override;

    // Chooses the presentation for the classification and shows the value's code in it.
    void load();

    // The current code: the selected item's, or the field's message.
    com::String text() const;
    bool textEquals(const com::String& code) const { return text() == code; }
    template <class... Codes>
    bool textIsOneOf(const Codes&... codes) const
    {
        const com::String current = text();
        return ((current == com::String(codes)) || ...);
    }
    bool isEmpty() const;
    bool hasOption(const com::String& code) const;
    void removeOption(const com::String& code);
    void setOptionText(const com::String& code, const com::String& text);
    void selectSingleOption();
    void setCode(const com::String& code);
    bool setTitle(const com::String& text);
    void clear();
    void setWithSpecial(bool withSpecial) { _withSpecial = withSpecial; }

    bool usesOptions() const { return _useOption; }
    bool noCodes() const { return _noCodes; }
    qv::OptionValue& options() { return _options; }
    com::EditText& editText() { return _text; }
    framework::ModelOfClassification* classification() const;
    // The state the codes are chosen for (none for a classification without states).
    com::State state() const;

    // The handlers of the fields; the fields call them, tests may too.
    void textChanged();
    void suggest(qv::Edit::Suggestions& list);
    void suggestionChosen();
    void optionChanged();
    void openSelectionPage();
    // The completion of the selection page: a classification answer with a code is the choice.
    void pickerClosed(qv::Page* parent, com::Object* answer, bool& accepted);

private:
    // The items for the state (or the national code), the blank item first where allowed.
    void fillItems(const com::String& current);
    void selectCode(const com::String& code);
    void setTextQuietly(const com::String& text);
    void editChanged(qv::Edit*);
    void editEnter(qv::Edit*);
    void editButton(qv::Edit*);
    void editSuggest(qv::Edit*, qv::Edit::Suggestions& list);
    void editChoose(qv::Edit*, qv::Edit::Suggestions& list, int value, com::Object* object);
    void menuChanged(qv::OptionMenu*);
    void menuEnter(qv::OptionMenu*);
    com::String caption() const;
    void report(const com::String& before);

    bool _noCodes = false;
    com::Retained<qv::Edit> _edit;
    com::EditText _text;
    bool _withSpecial = true;
    bool _updating = false;
    ClassificationValue* _national = nullptr;
    com::String _nationalCode;
    bool _openedByEnter = false;
    com::Retained<qv::OptionMenu> _menu;
    qv::OptionValue _options;
    bool _useOption = false;
    AvetmissStateValue* _state = nullptr;
    ClassificationValue& _value;
};

}  // namespace fabrication
