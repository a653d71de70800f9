#include "schema/Localize.h"

#include <cstdarg>
#include <strings.h>

#include <cstring>
#include <string>

#include "schema/Article.h"
#include "schema/Framework.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableRefer.h"

namespace framework {

namespace {

// A word in U spoken "you" ("User", "Unit", "Usual") takes "a" although it begins with a vowel.
bool soundsLikeYou(char const* text)
{
    static const char* const beginnings[] = {"uni", "use", "usi", "usu", "uti", "ura", "ure", "uri", "uro"};
    for (const char* beginning : beginnings)
        if (strncasecmp(text, beginning, 3) == 0)
            return true;
    return false;
}

}  // namespace

// An abbreviation (two capitals) by how its first letter is spoken, a word by its first sound.
const char* indefiniteArticle(char const* text)
{
    const char first = text ? text[0] : 0;
    if (first >= 'A' && first <= 'Z' && text[1] >= 'A' && text[1] <= 'Z')
        // U is spoken "you": "a USI".
        return std::strchr("AEFILMNORS", first) ? "an" : "a";
    if (first && std::strchr("AEHIOUaehiou", first) && !soundsLikeYou(text))
        return "an";
    return "a";
}

namespace {

// Character classes of the scanner.
enum Class : int { other, open, close, dot, bar, letterA, letterS, alnum, dash, space };

int classOf(char c)
{
    switch (c) {
    case '{': return open;
    case '}': return close;
    case '.': return dot;
    case '|': return bar;
    case 'a': return letterA;
    case 's': return letterS;
    case '-': return dash;
    case ' ': return space;
    default: break;
    }
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return alnum;
    return other;
}

// The new state by the state and the class of the character just copied. 0 is plain text; 1 an
// opening brace; 2 a doubled brace; 3 an empty marker; 4 "{a"; 5 "{a "; 6 a name; 7 a name and
// "-"; 8 a name and "|"; 9 "|s"; 10 the marker's end; 11 the dot before a member; 12 a member;
// 13 a member and "-"; 14 a member and "|"; 15 its "|s"; 16 the end of a marker with a member.
constexpr unsigned char transitions[17][10] = {
    //  other {  }   .   |  a   s   alnum -  space
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
    {0, 2, 3, 0, 0, 4, 6, 6, 0, 0},  // 1
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 2
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 3
    {0, 1, 10, 11, 8, 6, 6, 6, 0, 5},  // 4
    {0, 1, 0, 0, 0, 6, 6, 6, 0, 0},  // 5
    {0, 1, 10, 11, 8, 6, 6, 6, 7, 0},  // 6
    {0, 1, 10, 0, 8, 0, 0, 0, 0, 0},  // 7
    {0, 1, 0, 0, 0, 0, 9, 0, 0, 0},  // 8
    {0, 1, 10, 0, 0, 0, 0, 0, 0, 0},  // 9
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 10
    {0, 1, 0, 0, 0, 12, 12, 12, 0, 0},  // 11
    {0, 1, 16, 0, 14, 12, 12, 12, 13, 0},  // 12
    {0, 1, 16, 0, 14, 12, 12, 12, 0, 0},  // 13
    {0, 1, 0, 0, 0, 0, 15, 0, 0, 0},  // 14
    {0, 1, 16, 0, 0, 0, 0, 0, 0, 0},  // 15
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0},  // 16
};

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

void appendArticle(std::string& out, char const* text)
{
    out += indefiniteArticle(text);
    out += ' ';
}

// Captions that name themselves would expand without end; deeper than this they stay as written.
constexpr int deepest = 8;

class Localize : public com::DisableCopying {
public:
    Localize(std::string& out, bool adding, bool leadingArticle, int depth)
        : _out(out), _adding(adding), _leadingArticle(leadingArticle), _depth(depth)
    {}

    void expand(char const* text, int length);

private:
    // The name from its start to the character before the one just copied; once per marker.
    bool lookUpName();
    bool lookUpMember();
    void insertCaption(com::String const& caption);
    void beginMarker();

    std::string& _out;
    bool _adding;
    bool _leadingArticle;
    int _depth;

    size_t _brace = 0;
    size_t _nameStart = 0;
    size_t _memberStart = 0;
    bool _article = false;
    bool _short = false;
    bool _plural = false;
    bool _nameLookedUp = false;
    bool _memberLookedUp = false;
    ModelOfTable* _table = nullptr;
    ModelOfChoice* _choice = nullptr;
    ModelOfTableField* _field = nullptr;
    ModelOfChoiceItem* _item = nullptr;
};

void Localize::beginMarker()
{
    _article = _leadingArticle;
    _leadingArticle = false;
    _short = _plural = false;
    _nameLookedUp = _memberLookedUp = false;
    _table = nullptr;
    _choice = nullptr;
    _field = nullptr;
    _item = nullptr;
    _brace = _out.size() - 1;
    _nameStart = _out.size();
}

bool Localize::lookUpName()
{
    if (_nameLookedUp)
        return _table || _choice;
    _nameLookedUp = true;
    const size_t end = _out.size() - 1;
    com::Atom* name = nullptr;
    Framework* framework = Framework::current();
    if (!framework || end <= _nameStart || !com::Atom::find(_out.data() + _nameStart, int(end - _nameStart), name) ||
        !name)
        return false;
    if (framework->findTableByName(_table, name) && _table)
        return true;
    _table = nullptr;
    return framework->findChoiceByName(_choice, name);
}

bool Localize::lookUpMember()
{
    if (_memberLookedUp)
        return _field || _item;
    _memberLookedUp = true;
    const size_t end = _out.size() - 1;
    com::Atom* name = nullptr;
    if (end <= _memberStart || !com::Atom::find(_out.data() + _memberStart, int(end - _memberStart), name) || !name)
        return false;
    // The member of a choice list is one of its items.
    if (_choice)
        return _choice->findItemByName(_item, name);
    if (!_table)
        return false;
    if (_table->findFieldByName(_field, name))
        return true;
    if (ModelOfTableRefer* super = _table->super(); super && super->refer())
        return super->refer()->findFieldByName(_field, name);
    return false;
}

void Localize::insertCaption(com::String const& caption)
{
    _out.resize(_brace);
    const size_t start = _out.size();
    if (_depth >= deepest) {
        _out.append(caption.text(), size_t(caption.length()));
    } else {
        Localize nested(_out, false, _article, _depth + 1);
        nested.expand(caption.text(), caption.length());
    }
    if (_plural) {
        com::String inserted(_out.data() + start, int(_out.size() - start));
        com::String plural = pluralize(inserted);
        _out.resize(start);
        _out.append(plural.text(), size_t(plural.length()));
    }
}

void Localize::expand(char const* text, int length)
{
    if (_leadingArticle && (length == 0 || text[0] != '{')) {
        _leadingArticle = false;
        appendArticle(_out, text);
    }
    int state = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        _out += c;
        state = transitions[state][classOf(c)];
        switch (state) {
        case 1: beginMarker(); break;
        case 2: _out.pop_back(); break;
        case 3: _out.resize(_brace); break;
        case 5:
            _article = true;
            _nameStart = _out.size();
            break;
        case 7:
            if (lookUpName())
                _short = true;
            else
                state = 0;
            break;
        case 8:
            if (lookUpName())
                _plural = true;
            else
                state = 0;
            break;
        case 10:
            if (lookUpName()) {
                com::String caption;
                if (_table)
                    caption = _short ? _table->abbreviation() : _table->title();
                else
                    caption = _choice->title();
                insertCaption(caption);
            } else if (!_article && _out.compare(_nameStart, std::string::npos, "Add}") == 0) {
                _out.resize(_brace);
                _out += _adding ? "Add" : "Edit";
            }
            state = 0;
            break;
        case 11:
            if (lookUpName())
                _memberStart = _out.size();
            else
                state = 0;
            break;
        case 13:
        case 14:
            if (!lookUpMember())
                state = 0;
            else if (state == 13)
                _short = true;
            else
                _plural = true;
            break;
        case 16:
            if (lookUpMember() && _field)
                insertCaption(_short ? _field->abbreviation() : _field->title());
            else if (_item)
                insertCaption(_short ? _item->abbreviation() : _item->title());
            state = 0;
            break;
        default: break;
        }
    }
}

com::String expanded(com::String const& text, bool adding)
{
    if (!text.contains('{'))
        return text;
    std::string out;
    out.reserve(size_t(text.length()) + 64);
    Localize scanner(out, adding, false, 0);
    scanner.expand(text.cString(), text.length());
    return com::String(out.data(), int(out.size()));
}

__attribute__((format(printf, 2, 0))) com::String expandedFormat(bool adding, char const* format, va_list arguments)
{
    com::String text;
    text.formatList(format, arguments);
    return expanded(text, adding);
}

struct Irregular {
    char const* singular;
    char const* plural;
};

constexpr Irregular irregulars[] = {
    {"child", "children"}, {"foot", "feet"},     {"goose", "geese"}, {"man", "men"},
    {"mouse", "mice"},     {"person", "people"}, {"tooth", "teeth"}, {"woman", "women"},
};

bool isVowel(char c) { return c && std::strchr("aeiouAEIOU", c); }

}  // namespace

com::String pluralize(com::String const& text)
{
    std::string all(text.text(), size_t(text.length()));
    std::string suffix;
    if (!all.empty() && all.back() == '?') {
        suffix = "?";
        all.pop_back();
    }
    size_t start = all.size();
    while (start > 0 && all[start - 1] != ' ')
        --start;
    std::string word = all.substr(start);
    all.resize(start);
    // The noun is not always last: "Unit of study" makes its first part plural, and so does a
    // participle after its noun ("Training Plan Revised" gives "Training Plans Revised").
    // Captions are written in either case ("Unit of study", "Unit Of Study").
    const bool ofStudy = strcasecmp(word.c_str(), "study") == 0 && all.size() > 3 + 4 &&
        strncasecmp(all.c_str() + all.size() - 4, " of ", 4) == 0;
    const bool participle = word.size() > 4 && word.compare(word.size() - 2, 2, "ed") == 0 &&
        word[word.size() - 3] != 'e' && all.size() > 1 && all[all.size() - 1] == ' ';
    if (ofStudy || participle) {
        const size_t cut = ofStudy ? all.size() - 4 : all.size() - 1;
        const std::string tail = all.substr(cut) + word + suffix;
        all.resize(cut);
        return com::String((std::string(pluralize(com::String(all.c_str())).text()) + tail).c_str());
    }
    // A word of one or two letters is no noun to make plural ("about us?").
    if (word.size() > 2) {
        bool capitals = true;
        for (char c : word)
            capitals = capitals && !(c >= 'a' && c <= 'z');
        bool done = false;
        for (Irregular const& irregular : irregulars) {
            if (strcasecmp(word.c_str(), irregular.singular) == 0) {
                std::string plural = irregular.plural;
                if (isUpper(word[0]))
                    plural[0] = char(plural[0] - 'a' + 'A');
                word = plural;
                done = true;
                break;
            }
        }
        const size_t n = word.size();
        const char last = word[n - 1];
        const char before = n > 1 ? word[n - 2] : 0;
        if (done) {
        } else if (capitals) {
            word += 's';
        } else if (last == 's' || last == 'x' || last == 'z' || (last == 'h' && (before == 'c' || before == 's'))) {
            word += "es";
        } else if (last == 'y' && n > 1 && !isVowel(before)) {
            word.replace(n - 1, 1, "ies");
        } else {
            word += 's';
        }
    }
    all += word;
    all += suffix;
    return com::String(all.data(), int(all.size()));
}

com::String localize(com::String const& text) { return expanded(text, false); }

com::String localizeWithArticle(com::String const& text, bool adding) { return expanded(text, adding); }

com::String localizeFormat(char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = expandedFormat(false, format, arguments);
    va_end(arguments);
    return text;
}

com::String localizeFormatWithArticle(bool adding, char const* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text = expandedFormat(adding, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace framework
