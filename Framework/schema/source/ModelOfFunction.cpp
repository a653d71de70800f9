#include "schema/ModelOfFunction.h"

#include <cctype>

#include "schema/Framework.h"
#include "schema/FrameworkAssertion.h"
#include "schema/FrameworkType.h"

namespace framework {

namespace {

constexpr char const* functionSource = "Framework/source/ModelOfFunction";

bool partOfName(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

ModelOfFunction::ModelOfFunction(FrameworkType const& resultType, com::Atom* name, com::Atomi::Chain* caption,
                                 FrameworkType const* const* parameterTypes, int parameterCount)
    : _name(name), _caption(caption), _parameterType{}, _parameterCount(parameterCount), _resultType(&resultType)
{
    FRAMEWORK_CHECK(parameterCount >= 0 && parameterCount <= MaximumParameters,
                    "parameterCount>=0 && parameterCount<=sizeOfArray(_parameterType)", functionSource);
    for (int i = 0; i < parameterCount; ++i)
        _parameterType[i] = parameterTypes[i];
}

ModelOfFunction::~ModelOfFunction() = default;

FrameworkType const& ModelOfFunction::parameterType(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at < _parameterCount, "at>=0 && at<_parameterCount", functionSource);
    return *_parameterType[at];
}

bool ModelOfFunction::hasCaption(com::Atomi::Chain const* caption) const
{
    return com::Atomi::Chain::equals(_caption, caption);
}

bool ModelOfFunction::matchesTypes(FrameworkType const* const* types, int count) const
{
    if (count != _parameterCount)
        return false;
    if (count == 0)
        return true;
    FRAMEWORK_CHECK(types != nullptr, "parameterType!=0", functionSource);
    for (int i = 0; i < count; ++i) {
        FRAMEWORK_CHECK(_parameterType[i] != nullptr, "_parameterType[i]!=0", functionSource);
        if (!types[i] || !types[i]->typeIs(*_parameterType[i]))
            return false;
    }
    return true;
}

int ModelOfFunction::templateOf(odbc::DbmsKind kind)
{
    switch (kind) {
    case odbc::MySql: return 1;
    case odbc::PostgreSql: return 2;
    case odbc::SqlServer: return 3;
    case odbc::Firebird: return 4;
    default: return 0;
    }
}

void ModelOfFunction::setSql(char const* sqlTemplate)
{
    for (Template& each : _templates)
        each.enabled = false;
    _sqlBufferUsed = 0;
    if (sqlTemplate)
        parse(_templates[0], sqlTemplate);
}

void ModelOfFunction::setSql(odbc::DbmsKind kind, char const* sqlTemplate)
{
    int const at = templateOf(kind);
    FRAMEWORK_CHECK(at != 0, "kind has a dialect", functionSource);
    _templates[at].enabled = false;
    if (sqlTemplate)
        parse(_templates[at], sqlTemplate);
}

// Cuts the template into pieces around its placeholders, each non-empty piece stored with its
// terminator in the buffer; an empty piece is none. Nothing is kept from a template that fails.
void ModelOfFunction::parse(Template& into, char const* sqlTemplate)
{
    Template parsed;
    int at = _sqlBufferUsed;
    int sqlAt = 0;
    int pieceStart = at;
    bool numbered = false;
    bool named[MaximumParameters] = {};
    auto endPiece = [&](int index) {
        if (at == pieceStart) {
            parsed.piece[index] = -1;
        } else {
            FRAMEWORK_CHECK(at + 1 < SqlBufferSize, "sqlBufferAt+1<sizeOfArray(_sqlBuffer)", functionSource);
            _sqlBuffer[at++] = '\0';
            parsed.piece[index] = int16_t(pieceStart);
        }
        pieceStart = at;
    };
    for (char const* c = sqlTemplate; *c; ++c) {
        bool const placeholder = *c == '_' && (c == sqlTemplate || !partOfName(c[-1]));
        if (!placeholder) {
            FRAMEWORK_CHECK(at + 1 < SqlBufferSize, "sqlBufferAt+1<sizeOfArray(_sqlBuffer)", functionSource);
            _sqlBuffer[at++] = *c;
            continue;
        }
        int parameter = sqlAt;
        if (c[1] >= '1' && c[1] <= '7') {
            numbered = true;
            parameter = c[1] - '1';
            ++c;
        }
        FRAMEWORK_CHECK(parameter < _parameterCount, "sqlAt<_parameterCount", functionSource);
        FRAMEWORK_CHECK(sqlAt < MaximumPieces - 1 || (numbered && sqlAt < MaximumPieces), "sqlAt<_parameterCount",
                        functionSource);
        endPiece(sqlAt);
        parsed.parameter[sqlAt] = int8_t(parameter);
        named[parameter] = true;
        ++sqlAt;
    }
    if (numbered) {
        for (int i = 0; i < _parameterCount; ++i)
            FRAMEWORK_CHECK(named[i], "sqlAt==_parameterCount", functionSource);
    } else {
        FRAMEWORK_CHECK(sqlAt == _parameterCount, "sqlAt==_parameterCount", functionSource);
    }
    endPiece(sqlAt);
    parsed.placeholders = int8_t(sqlAt);
    parsed.enabled = true;
    into = parsed;
    _sqlBufferUsed = at;
}

char const* ModelOfFunction::sqlPiece(int at) const
{
    FRAMEWORK_CHECK(at >= 0 && at <= _parameterCount, "at>=0 && at<=_parameterCount", functionSource);
    Template const& used = _templates[0];
    if (!used.enabled || used.piece[at] < 0)
        return nullptr;
    return _sqlBuffer + used.piece[at];
}

com::String ModelOfFunction::sqlText(odbc::DbmsKind kind, com::String const* arguments, int count) const
{
    FRAMEWORK_CHECK(sqlEnabled(), "function->sqlEnabled()", functionSource);
    FRAMEWORK_CHECK(count == _parameterCount, "count==_parameterCount", functionSource);
    Template const* used = &_templates[templateOf(kind)];
    if (!used->enabled)
        used = &_templates[0];
    com::String text;
    for (int i = 0; i <= used->placeholders; ++i) {
        if (used->piece[i] >= 0)
            text.appendText(_sqlBuffer + used->piece[i]);
        if (i < used->placeholders)
            text.append(arguments[used->parameter[i]]);
    }
    return text;
}

void ModelOfFunction::dealloc()
{
    _caption.clear();
    com::Object::dealloc();
}

}  // namespace framework
