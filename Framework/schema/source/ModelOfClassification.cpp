#include "schema/ModelOfClassification.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "SchemaCommon.h"
#include "reference/catCycle.h"
#include "reference/catField.h"
#include "reference/catSchema.h"
#include "reference/catSuggest.h"
#include "reference/catTable.h"
#include "schema/Framework.h"

namespace e {

ClassificationNotInCatalogue::ClassificationNotInCatalogue() { addText("Classification not found in catalogue!"); }

void ClassificationNotInCatalogue::describe(com::Retained<Trace>&) const {}

}  // namespace e

namespace framework {

using namespace schemacommon;

namespace {

cat::Schema* theCatalogue = nullptr;

// The tables every classification reads its properties and folders from.
struct Shared {
    cat::Table* classification = nullptr;
    cat::Atom* name = nullptr;
    cat::String* title = nullptr;
    cat::Number* size = nullptr;
    cat::Boolean* hasArchive = nullptr;
    cat::Boolean* hasDescription = nullptr;
    cat::Boolean* hasNational = nullptr;
    cat::Atom* hasNationalLimit = nullptr;
    cat::Boolean* hasSpecial = nullptr;
    cat::Boolean* hasSpecific = nullptr;
    cat::Boolean* hasState = nullptr;
    cat::Cycle* byName = nullptr;
    cat::Table* folder = nullptr;
    cat::Atom* folderName = nullptr;
    cat::Number* folderSize = nullptr;
    cat::Boolean* canSelect = nullptr;
    cat::Cycle* bySize = nullptr;
} shared;

// Bit n of an entry's state number for com::State n; a state beyond the 32 bits selects none.
unsigned bitOf(int state) { return state >= 0 && state <= 31 ? 1u << state : 0u; }

char const* codeOf(ModelOfClassification::Entries const& entries) { return entries.code->value(); }

char const* descriptionOf(ModelOfClassification::Entries const& entries) { return entries.description->value(); }

unsigned stateOf(ModelOfClassification::Entries const& entries)
{
    return entries.state ? unsigned(entries.state->value()) : 0u;
}

// Walks a cycle until the test holds; the cycle's table stays on that record.
template <class Test>
bool walkUntil(cat::Cycle* cycle, Test test)
{
    cat::Cycle::Iterate walk(cycle);
    cat::Table* concrete = nullptr;
    while (walk.next(concrete))
        if (test())
            return true;
    return false;
}

// Where the typed text stands in a text, ignoring the case of ASCII letters; -1 when nowhere.
int findIgnoringCase(char const* text, com::String const& typed)
{
    const int length = typed.length();
    char const* pattern = typed.cString();
    for (int start = 0; text[start]; ++start) {
        int i = 0;
        while (i < length && text[start + i] &&
               std::tolower(static_cast<unsigned char>(text[start + i])) ==
                   std::tolower(static_cast<unsigned char>(pattern[i])))
            ++i;
        if (i == length)
            return start;
    }
    return -1;
}

}  // namespace

ModelOfClassification::ModelOfClassification(FrameworkSource* source) : ModelOfObject(source), _type(this) {}

ModelOfClassification::~ModelOfClassification() = default;

bool ModelOfClassification::ClassificationType::typeOfClassification(ModelOfClassification*& classification) const
{
    classification = _classification;
    return true;
}

com::String ModelOfClassification::ClassificationType::title() const
{
    return com::String::formatted("Classification of %s", com::Atom::text(_classification->name()));
}

void ModelOfClassification::setCatalogue(cat::Schema* catalogue) { theCatalogue = catalogue; }

cat::Schema* ModelOfClassification::catalogue() { return theCatalogue; }

void ModelOfClassification::bindCatalogue()
{
    com::Object::assertValid(theCatalogue, "CATALOGUE", __FILE__, __LINE__);
    try {
        Shared bound;
        bound.classification = theCatalogue->table("Classification");
        bound.name = bound.classification->atomField("name");
        bound.title = bound.classification->stringField("title");
        bound.size = bound.classification->numberField("size");
        bound.hasArchive = bound.classification->booleanField("hasArchive");
        bound.hasDescription = bound.classification->booleanField("hasDescription");
        bound.hasNational = bound.classification->booleanField("hasNational");
        bound.hasNationalLimit = bound.classification->atomField("hasNationalLimit");
        bound.hasSpecial = bound.classification->booleanField("hasSpecial");
        bound.hasSpecific = bound.classification->booleanField("hasSpecific");
        bound.hasState = bound.classification->booleanField("hasState");
        bound.byName = bound.classification->cycle("byName");
        bound.folder = theCatalogue->table("ClassificationFolder");
        bound.folderName = bound.folder->atomField("name");
        bound.folderSize = bound.folder->numberField("size");
        bound.canSelect = bound.folder->booleanField("canSelect");
        bound.bySize = bound.folder->cycle("bySize");
        shared = bound;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Cannot initialize classifications");
        throw;
    }
}

com::Success* ModelOfClassification::readElement(Framework* framework)
{
    FrameworkSourceXml::Children attributes(xml(), xml::Attribute);
    xml::Item* item;
    while (attributes.next(item)) {
        FrameworkSourceXml::At at(item);
        if (named(item->name(), "name")) {
            if (_name) {
                at->error("Name already set");
                continue;
            }
            com::Atom* name = nullptr;
            if (at->readName(nullptr, name, true) != succeeded())
                continue;
            ModelOfClassification* existing = nullptr;
            if (framework->findClassificationByName(existing, name))
                return error("Duplicate classification");
            _name = name;
        } else if (named(item->name(), "length")) {
            if (_codeLength != 0) {
                at->error("Code length already set");
                continue;
            }
            int length = 0;
            if (at->readInteger(nullptr, length) != succeeded())
                continue;
            if (length < 1 || length > 20)
                return at->error("Length must be between 1 and 20");
            _codeLength = length;
        } else {
            at->error("Unexpected attribute");
        }
    }
    if (!_name)
        return error("Name is missing");
    if (_codeLength == 0)
        return error("Code length is missing");
    FrameworkSourceXml::Children children(xml());
    while (children.next(item)) {
        const int kind = item->type();
        if (kind == xml::Comment || kind == xml::Attribute)
            continue;
        FrameworkSourceXml::At at(item);
        com::String text;
        if (kind != xml::Element)
            at->error("Unexpected item");
        else if (!named(item->name(), "title"))
            at->error("Unexpected element");
        else if (at->readText(text) == succeeded() && !text.isEmpty())
            _title = text;
    }
    return succeeded();
}

void ModelOfClassification::bindEntries(Entries& entries, char const* tableName, bool specific, char const* byCode,
                                        bool listCycles) const
{
    entries.table = theCatalogue->table(tableName);
    entries.code = entries.table->codeField("code");
    entries.description = entries.table->stringField("description");
    if (_hasState || _hasArchive)
        entries.state = entries.table->numberField("state");
    if (_hasNational)
        entries.national = entries.table->codeField("national");
    if (specific && _hasSpecific)
        entries.specific = entries.table->stringField("specific");
    entries.byCode = entries.table->cycle(byCode);
    if (listCycles) {
        entries.byDescription = entries.table->cycle("byDescription");
        entries.suggest = entries.table->suggest("suggest");
    }
}

com::Success* ModelOfClassification::build(Framework* framework, bool fromSource)
{
    if (fromSource && readElement(framework) != succeeded())
        return failed();
    COM_ASSERT(shared.classification!=0);
    if (!walkUntil(shared.byName, [&] { return shared.name->value() == _name; })) {
        if (!fromSource)
            throw e::ClassificationNotInCatalogue();
        return error("Classification not found in catalogue!");
    }
    _hasArchive = shared.hasArchive->value();
    _hasDescription = shared.hasDescription->value();
    _hasNational = shared.hasNational->value();
    _hasNationalLimit = shared.hasNationalLimit->value();
    _hasSpecial = shared.hasSpecial->value();
    _hasSpecific = shared.hasSpecific->value();
    _hasState = shared.hasState->value();
    const int size = shared.size->value();
    if (_codeLength != size)
        return errorFormat("Code Length (%d) does not match Classification size (%d) found in catalogue!", _codeLength,
                           size);
    if (_title.isEmpty())
        _title.setText(shared.title->value());
    _numberOfFolders = 0;
    cat::Cycle::Iterate folders(shared.bySize);
    while (folders.next()) {
        if (_numberOfFolders == maximumFolders)
            throw e::Failure("To many folders!");
        Folder& folder = _folders[_numberOfFolders++];
        folder._classification = this;
        folder._canSelect = shared.canSelect->value();
        folder._name = shared.folderName->value();
        folder._size = shared.folderSize->value();
        _canSelectFolder = _canSelectFolder || folder._canSelect;
    }
    char const* name = com::Atom::text(_name);
    _hasBase = _hasSpecial || _canSelectFolder || _hasDescription;
    if (_hasBase)
        bindEntries(_base, name, false, "baseByCode", true);
    for (int i = 0; i < _numberOfFolders; ++i)
        bindEntries(_folders[i]._entries,
                    com::String::formatted("%s%s", name, com::Atom::text(_folders[i]._name)).cString(), false, "byCode",
                    false);
    bindEntries(_code, _hasBase ? com::String::formatted("%sCode", name).cString() : name, true, "byCode", !_hasBase);
    _codeIndex.clear();
    _hasCodeIndex = false;
    if (_hasDescription)
        bindEntries(_description, com::String::formatted("%sDescription", name).cString(), false, "inCode", false);
    if (_hasSpecial)
        bindEntries(_special, com::String::formatted("%sSpecial", name).cString(), true, "byCode", false);
    return succeeded();
}

void ModelOfClassification::bindNationalLimit(Framework* framework)
{
    if (!_hasNationalLimit)
        return;
    COM_ASSERT(framework->findClassificationByName(_nationalLimit, _hasNationalLimit));
    _limit = theCatalogue->table(com::String::formatted("%sLimit", com::Atom::text(_name)).cString());
    _limitCode = _limit->linkField("code");
    _limitByCode = _limit->cycle("byCode");
}

unsigned ModelOfClassification::stateBit(com::State const& state) const
{
    return _hasState ? bitOf(state.value()) : 0u;
}

bool ModelOfClassification::applies(Entries const& entries, unsigned bit) const
{
    return !_hasState || (stateOf(entries) & bit) != 0;
}

bool ModelOfClassification::isCurrent(Entries const& entries) const
{
    return !_hasArchive || (stateOf(entries) & 1u) != 0;
}

void ModelOfClassification::indexCodes() const
{
    if (_hasCodeIndex)
        return;
    _codeIndex.clear();
    indexCodesFrom(0);
    std::stable_sort(_codeIndex.begin(), _codeIndex.end(),
                     [](auto const& a, auto const& b) { return a.first < b.first; });
    _hasCodeIndex = true;
}

// The codes' cycle belongs to the deepest folder a code stands in, so the index walks every folder
// of every level down to the codes: one folder's cycle alone would leave out the codes of the
// others.
void ModelOfClassification::indexCodesFrom(int level) const
{
    if (level < _numberOfFolders) {
        cat::Cycle::Iterate folders(_folders[level]._entries.byCode);
        while (folders.next())
            indexCodesFrom(level + 1);
        return;
    }
    cat::Table* table = _code.byCode->table();
    cat::Table* concrete = nullptr;
    cat::Cycle::Iterate walk(_code.byCode);
    while (walk.next(concrete))
        _codeIndex.emplace_back(codeOf(_code), table->schema()->addressOf(table->current()));
}

bool ModelOfClassification::standOnCode(com::String const& code, unsigned bit) const
{
    indexCodes();
    cat::Table* table = _code.byCode->table();
    cat::Table* concrete = nullptr;
    const std::string_view wanted(code.text());
    auto entry = std::lower_bound(_codeIndex.begin(), _codeIndex.end(), wanted,
                                  [](auto const& each, std::string_view text) { return each.first < text; });
    for (; entry != _codeIndex.end() && entry->first == wanted; ++entry)
        if (table->moveTo(entry->second, concrete) && applies(_code, bit))
            return true;
    table->moveTo(0);
    return false;
}

template <class Field>
bool ModelOfClassification::lookUp(com::String const& code, com::String& answer, com::State const& state,
                                   Field* Entries::*field) const
{
    const unsigned bit = stateBit(state);
    if (_hasState && (state.value() == 0 || bit == 0))
        return false;
    auto matches = [&](Entries const& entries) { return applies(entries, bit) && code.equalsText(codeOf(entries)); };
    indexCodes();
    if (_hasSpecial && walkUntil(_special.byCode, [&] { return matches(_special); })) {
        answer.setText((_special.*field)->value());
        return true;
    }
    if (!_hasState) {
        for (int i = 0; i < _numberOfFolders; ++i) {
            Entries const& folder = _folders[i]._entries;
            if (!walkUntil(folder.byCode, [&] { return code.hasPrefix(codeOf(folder)); }))
                return false;
        }
    }
    if (!standOnCode(code, bit))
        return false;
    answer.setText((_code.*field)->value());
    return true;
}

bool ModelOfClassification::findTitle(com::String const& code, com::String& title, com::State const& state) const
{
    return lookUp(code, title, state, &Entries::description);
}

bool ModelOfClassification::findNational(com::String const& code, com::String& national, com::State const& state) const
{
    COM_ASSERT(_hasNational);
    return lookUp(code, national, state, &Entries::national);
}

bool ModelOfClassification::findSpecific(com::String const& code, com::String& specific, com::State const& state) const
{
    COM_ASSERT(_hasSpecific);
    return lookUp(code, specific, state, &Entries::specific);
}

bool ModelOfClassification::findCodeByTitle(com::String const& title, com::String& code, com::State const& state) const
{
    code.clear();
    const unsigned bit = stateBit(state);
    if (_hasState && (state.value() == 0 || bit == 0))
        return false;
    if (_hasBase) {
        // The descriptions come in case-insensitive order: the walk ends once they pass the title.
        cat::Cycle::Iterate walk(_base.byDescription);
        cat::Table* concrete = nullptr;
        while (walk.next(concrete)) {
            if (!applies(_base, bit))
                continue;
            const int order = title.compareIgnoringCase(descriptionOf(_base));
            if (order < 0)
                break;
            if (order > 0)
                continue;
            if (!code.isEmpty())
                return false;
            code.setText(codeOf(_base));
        }
        return !code.isEmpty();
    }
    if (walkUntil(_code.byDescription,
                  [&] { return applies(_code, bit) && title.compareIgnoringCase(descriptionOf(_code)) == 0; }))
        code.setText(codeOf(_code));
    return !code.isEmpty();
}

bool ModelOfClassification::defaultCodeForNational(com::String& code, com::String const& national,
                                                   com::State const& state) const
{
    COM_ASSERT(_nationalLimit);
    if (national.isEmpty()) {
        if (!_nationalLimit->isEmpty(state) || !walkUntil(_code.byCode, [&] { return isCurrent(_code); }))
            return false;
        code.setText(codeOf(_code));
        return true;
    }
    com::String title;
    if (!_nationalLimit->findTitle(national, title, state))
        return false;
    // The national list's look-up left its code table on the national code, which owns the limits.
    if (!walkUntil(_limitByCode, [&] { return _limitCode->follow() && isCurrent(_code); }))
        return false;
    code.setText(codeOf(_code));
    return true;
}

bool ModelOfClassification::isEmpty(com::State const& state) const
{
    if (_hasState) {
        const unsigned bit = stateBit(state);
        if (state.value() == 0)
            return false;
        auto applying = [&](Entries const& entries) { return applies(entries, bit) && isCurrent(entries); };
        if (bit != 0 && _hasSpecial && walkUntil(_special.byCode, [&] { return applying(_special); }))
            return false;
        return bit == 0 || !walkUntil(_code.byCode, [&] { return applying(_code); });
    }
    if (_hasSpecial && walkUntil(_special.byCode, [&] { return isCurrent(_special); }))
        return false;
    if (_numberOfFolders > 0)
        return false;
    return !walkUntil(_code.byCode, [&] { return isCurrent(_code); });
}

ModelOfClassification::Folder const& ModelOfClassification::folder(int indexOfFolder) const
{
    COM_ASSERT(indexOfFolder>=0 && indexOfFolder<_numberOfFolders);
    return _folders[indexOfFolder];
}

bool ModelOfClassification::Folder::contains(com::String const& code) const
{
    COM_ASSERT(_classification);
    for (int i = 0; i < _classification->_numberOfFolders; ++i) {
        Entries const& level = _classification->_folders[i]._entries;
        if (!walkUntil(level.byCode, [&] { return code.hasPrefix(codeOf(level)); }))
            return false;
        if (&_classification->_folders[i] == this)
            return true;
    }
    return false;
}

bool ModelOfClassification::Folder::singleCode(com::String& code, com::String& title, com::State const& state) const
{
    COM_ASSERT(_classification);
    ModelOfClassification const* owner = _classification;
    if (owner->_numberOfFolders == 0)
        return false;
    for (int i = int(this - owner->_folders) + 1; i < owner->_numberOfFolders; ++i) {
        cat::Table* concrete = nullptr;
        if (!owner->_folders[i]._entries.byCode->only(concrete))
            return false;
    }
    cat::Table* concrete = nullptr;
    if (!owner->_code.byCode->only(concrete))
        return false;
    unsigned mask = 0;
    if (owner->_hasState)
        mask = bitOf(state.value()) | (owner->_hasArchive ? 1u : 0u);
    else if (owner->_hasArchive)
        mask = 1u;
    if (owner->_hasState && bitOf(state.value()) == 0)
        return false;
    if ((stateOf(owner->_code) & mask) != mask)
        return false;
    code.setText(codeOf(owner->_code));
    title.setText(descriptionOf(owner->_code));
    return true;
}

bool ModelOfClassification::Folder::Iterate::next(com::String& code, com::String& title)
{
    cat::Table* concrete = nullptr;
    const bool more = _first ? _folder._entries.byCode->first(concrete) : _folder._entries.byCode->next(concrete);
    _first = false;
    if (!more)
        return false;
    code.setText(codeOf(_folder._entries));
    title.setText(descriptionOf(_folder._entries));
    return true;
}

ModelOfClassification::CodeIterate::CodeIterate(ModelOfClassification* classification, com::State const& state)
    : _entries(classification->_code), _mask(0)
{
    if (classification->_hasState)
        // A state that selects no bit is asked for with a bit no entry has.
        _mask = bitOf(state.value()) ? bitOf(state.value()) : 0x80000000u;
    if (classification->_hasArchive)
        _mask |= 1u;
}

bool ModelOfClassification::CodeIterate::next(com::String& code, com::String& title)
{
    cat::Table* concrete = nullptr;
    for (;;) {
        const bool more = _first ? _entries.byCode->first(concrete) : _entries.byCode->next(concrete);
        _first = false;
        if (!more)
            return false;
        if ((stateOf(_entries) & _mask) == _mask)
            break;
    }
    code.setText(codeOf(_entries));
    title.setText(descriptionOf(_entries));
    return true;
}

ModelOfClassification::SpecialIterate::SpecialIterate(ModelOfClassification* classification)
    : _classification(classification)
{}

bool ModelOfClassification::SpecialIterate::next(com::String& code, com::String& title)
{
    if (!_classification->_hasSpecial)
        return false;
    Entries const& entries = _classification->_special;
    cat::Table* concrete = nullptr;
    for (;;) {
        const bool more = _first ? entries.byCode->first(concrete) : entries.byCode->next(concrete);
        _first = false;
        if (!more)
            return false;
        if (_classification->isCurrent(entries))
            break;
    }
    code.setText(codeOf(entries));
    title.setText(descriptionOf(entries));
    return true;
}

bool ModelOfClassification::isShort() const
{
    constexpr int most = 16;
    if (_hasDescription || _numberOfFolders > 0)
        return false;
    auto count = [&](Entries const& entries, unsigned bit, int& counted) {
        cat::Cycle::Iterate walk(entries.byCode);
        cat::Table* concrete = nullptr;
        while (walk.next(concrete))
            if (isCurrent(entries) && (bit == 0 || (stateOf(entries) & bit) != 0))
                ++counted;
    };
    if (_hasState) {
        for (int state = 1; state <= 9; ++state) {
            int counted = 0;
            count(_code, bitOf(state), counted);
            if (_hasSpecial)
                count(_special, bitOf(state), counted);
            if (counted > most)
                return false;
        }
        return true;
    }
    // A list that is not split by state counts its current entries as a whole (its entries carry
    // no state bits to count by).
    int counted = 0;
    count(_code, 0, counted);
    if (_hasSpecial)
        count(_special, 0, counted);
    return counted <= most;
}

void ModelOfClassification::fillOptions(OptionList& options, bool withNone, com::String const& current,
                                        com::State const& state, bool withSpecials) const
{
    options.removeAll();
    if (_hasState && state.value() == 0)
        return;
    if (withNone)
        options.append(0, com::String(), com::String("---"));
    const unsigned bit = stateBit(state);
    auto fill = [&](Entries const& entries) {
        cat::Cycle::Iterate walk(entries.byCode);
        cat::Table* concrete = nullptr;
        while (walk.next(concrete)) {
            if (!applies(entries, bit) || (!isCurrent(entries) && !current.equalsText(codeOf(entries))))
                continue;
            options.append(1, com::String(codeOf(entries)), com::String(descriptionOf(entries)));
        }
    };
    fill(_code);
    if (_hasSpecial && withSpecials)
        fill(_special);
}

void ModelOfClassification::appendCurrent(OptionList& options, com::String const& current) const
{
    if (isCurrent(_code) || current.equalsText(codeOf(_code)))
        options.append(1, com::String(codeOf(_code)), com::String(descriptionOf(_code)));
}

void ModelOfClassification::fillNationalOptions(OptionList& options, bool withNone, com::String const& current,
                                                com::String const& national, com::State const& state) const
{
    COM_ASSERT(_nationalLimit);
    options.removeAll();
    com::String title;
    if (national.isEmpty() ? !_nationalLimit->isEmpty(state) : !_nationalLimit->findTitle(national, title, state))
        return;
    if (withNone)
        options.append(0, com::String(), com::String("---"));
    cat::Table* concrete = nullptr;
    if (national.isEmpty()) {
        cat::Cycle::Iterate walk(_code.byCode);
        while (walk.next(concrete))
            appendCurrent(options, current);
        return;
    }
    cat::Cycle::Iterate walk(_limitByCode);
    while (walk.next(concrete))
        if (_limitCode->follow())
            appendCurrent(options, current);
}

bool ModelOfClassification::findCodeForText(com::String const& text, com::String& code, com::State const& state) const
{
    if (_hasState && state.value() == 0)
        return false;
    const com::String current = code;
    code.clear();
    const unsigned bit = stateBit(state);
    if (_hasBase) {
        cat::Cycle::Iterate walk(_base.byDescription);
        cat::Table* concrete = nullptr;
        while (walk.next(concrete)) {
            if (!applies(_base, bit))
                continue;
            const int order = text.compareIgnoringCase(descriptionOf(_base));
            if (order < 0)
                break;
            if (order > 0)
                continue;
            code.setText(codeOf(_base));
            if (code.equals(current))
                return true;
        }
        return !code.isEmpty();
    }
    if (walkUntil(_code.byDescription,
                  [&] { return applies(_code, bit) && text.compareIgnoringCase(descriptionOf(_code)) == 0; }))
        code.setText(codeOf(_code));
    return !code.isEmpty();
}

void ModelOfClassification::suggest(com::String const& text, SuggestionList& suggestions, com::String const& current,
                                    com::State const& state) const
{
    if (text.isEmpty())
        return;
    // A list split by state asks for the state's bit (bit 0 for no state); a state beyond the
    // bits gets none.
    const unsigned bit = _hasState ? bitOf(state.value()) : 0u;
    if (_hasState && bit == 0)
        return;
    Entries const& entries = listed();
    auto offered = [&] {
        return (bit == 0 || (stateOf(entries) & bit) != 0) &&
            (isCurrent(entries) || current.equalsText(codeOf(entries)));
    };
    cat::Table* concrete = nullptr;
    cat::Suggest::Iterate words(entries.suggest, text.cString());
    while (words.next(concrete)) {
        char const* description = descriptionOf(entries);
        const int at = findIgnoringCase(description, text);
        if (at < 0 || !offered())
            continue;
        Suggestion suggestion;
        suggestion.clear();
        suggestion.first.setHighlighted(com::String(description), at, text.length());
        suggestion.second.set(com::String(codeOf(entries)));
        suggestions.add(suggestion);
        if (suggestions.isFull())
            return;
    }
    // Answers whether the list is full.
    auto offerCode = [&] {
        const com::String code(codeOf(entries));
        if (!code.hasPrefixIgnoringCase(text) || !offered())
            return false;
        Suggestion suggestion;
        suggestion.clear();
        suggestion.first.set(com::String(descriptionOf(entries)));
        suggestion.second.setHighlighted(code, 0, text.length());
        suggestions.add(suggestion);
        return suggestions.isFull();
    };
    // A list kept in folders has its codes' cycle under the deepest folders, so that the cycle
    // alone lists only the codes of the folder it last stood in: the codes come from the index over
    // every folder instead.
    if (!_hasBase && _numberOfFolders > 0) {
        indexCodes();
        cat::Table* table = _code.byCode->table();
        for (auto const& [code, address] : _codeIndex)
            if (com::String(code.c_str()).hasPrefixIgnoringCase(text) && table->moveTo(address, concrete) &&
                offerCode())
                return;
        return;
    }
    cat::Cycle::Iterate codes(entries.byCode);
    while (codes.next(concrete))
        if (offerCode())
            return;
}

}  // namespace framework
