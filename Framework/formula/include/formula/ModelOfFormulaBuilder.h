// The formula parser: turns the text of a formula (a formula field's, a test of conditional
// content) into a tree of model values. A hand-written lexer and a recursive descent over eleven
// precedence levels; every operator becomes a call of the built-in function named by it, found by
// its operands' types, and every name is a constant ("Null.number", "Choice.item") or resolved by
// the caller's ModelOfContext.
//
// Reading a definition never throws: each syntax, name or type error is recorded at the source
// with its byte offset or range in the text, and parseFormula answers com::Success::failed. Number
// and money literals must fit 32 bits; a call holds at most 20 parameters and a choice(...) at most
// five is/then pairs, each refused with a recorded error.
//
// One builder parses one text once, on the caller's stack. It retains its source; the context is
// the caller's. The nodes it makes are autoreleased.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "schema/FrameworkSource.h"
#include "schema/ModelOfContext.h"
#include "schema/ModelOfValue.h"
#include "system/comArgument.h"

namespace framework {

class ModelOfFormulaBuilder : public com::DisableCopying {
public:
    static constexpr int MaximumParameters = 20;
    static constexpr int MaximumChoicePairs = 5;
    // Brackets, call parameters and prefix operators nest by recursion of the parser, a dozen calls
    // for each level of brackets; deeper texts are refused before they can exhaust the stack.
    static constexpr int MaximumNesting = 128;

    // The context may be null when the text names nothing but constants.
    ModelOfFormulaBuilder(FrameworkSource* source, com::String const& text, ModelOfContext* context);
    ~ModelOfFormulaBuilder() override;

    // The whole text as one expression; out is the root on success.
    com::Success* parseFormula(ModelOfValue*& out);

private:
    enum class Token { End, Operator, Name, Literal };

    // The character at the position, 0 past the end.
    char at(int position) const { return unsigned(position) < unsigned(_length) ? _characters[position] : 0; }
    com::Success* nextToken();
    com::Success* readName(int first);
    com::Success* readNumber();
    com::Success* readMoney();
    com::Success* readString();
    // Whether the token is the operator of that place in the operator table.
    bool isOperator(int index) const;

    com::Success* parseExpression(ModelOfValue*& out);
    // Runs `parse` one level deeper, or records "Formula nested too deeply" when that is too deep.
    template <class Parse>
    com::Success* nested(Parse&& parse);
    // An operand and the infix operators that follow it from that level up (0: all of them).
    com::Success* parseInfix(ModelOfValue*& out, int level);
    com::Success* parsePrefix(ModelOfValue*& out);
    com::Success* parsePrimary(ModelOfValue*& out);
    com::Success* parseName(ModelOfValue*& out);
    com::Success* parseCall(ModelOfValue*& out, com::Atom* name, int start);
    com::Success* parseChoice(ModelOfValue*& out, FrameworkSource* at, ModelOfValue* const* parameters, int count);
    com::Success* call(ModelOfValue*& out, com::Atom* name, int start, ModelOfValue* const* parameters, int count);

    com::Retained<FrameworkSource> _source;
    com::String _text;
    // The text's characters, which _text keeps: the lexer reads them several times a character.
    char const* _characters;
    int _length;
    ModelOfContext* _context;
    int _position = 0;
    Token _token = Token::End;
    com::Atom* _atom = nullptr;
    int _operator = -1;
    int _tokenStart = 0;
    int _nesting = 0;
    bool _fullyQualified = false;
    com::Retained<com::Object> _literalObject;
    ModelOfValue* _literal = nullptr;
};

}  // namespace framework
