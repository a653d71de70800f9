/*
 * Collects rules and an optional identity, and writes them as the where condition of a statement.
 * Brackets are rules in the same list: writing walks it in order, while a chain of levels tracks
 * the open brackets and supplies the joining words. A level's opening text is held back until a
 * condition inside it is written, so an empty pair of brackets leaves nothing behind.
 */
#include "records/Where.h"

#include "odbc/odbcCommand.h"
#include "records/Numbering.h"

namespace fabrication {

// Opens the outer levels first, then this one. For open(false), A, B, close, the first condition
// writes " where (" before A, and the second finds nothing pending and writes " or " before B.
void Where::Stack::beginCondition(com::String& text)
{
    if (!_pending) {
        text.appendText(_joiner);
        return;
    }
    if (_parent)
        _parent->beginCondition(text);
    text.appendText(_pending);
    _pending = nullptr;
}

void Where::Stack::push(Stack*& level)
{
    // Set anew on each push, since the level lives in its rule and an earlier write has used up
    // the bracket.
    _pending = "(";
    _parent = level;
    level = this;
}

void Where::Stack::pop(com::String& text, Stack*& level)
{
    // A bracket whose "(" is still pending had nothing written inside: it leaves no trace.
    if (!_pending)
        text.appendCharacter(')');
    level = _parent;
}

Where::Where() = default;

Where::~Where() = default;

bool Where::isQuery(const Query*) const { return false; }

void Where::clear()
{
    Rules::removeAll();
    _depth = 0;
    _identity.setNull();
    _driver.clear();
}

void WhereDriver::writeForRows(com::String& text, odbc::Command& command, std::uint16_t& parameter, const Sort*, int)
{
    write(text, command, parameter);
}

bool WhereDriver::narrowsPagesUnder(const Sort*) const { return false; }

void Where::driveBy(WhereDriver* driver) { _driver.adopt(driver); }

void Where::setIdentity(std::int32_t identity) { _identity.setOrNull(identity); }

void Where::addRule(WhereRule* rule)
{
    Rules::add(rule);
    // The list keeps the rule alive from here on; this gives up the reference held since its
    // creation.
    rule->release();
}

void Where::open(bool all)
{
    addRule(new WhereOpen(all));
    ++_depth;
}

void Where::close()
{
    // A close without an open is dropped, so the outermost level is never popped.
    if (_depth <= 0)
        return;
    addRule(new WhereClose());
    --_depth;
}

void Where::closeAll()
{
    while (_depth > 0)
        close();
}

void Where::write(com::String& text, odbc::Command& command, std::uint16_t& parameter, bool whereWritten)
{
    if (_identity.isNull() && !Rules::first())
        return;
    Stack outermost(whereWritten ? " and " : " where ", " and ", nullptr);
    Stack* level = &outermost;
    if (!_identity.isNull()) {
        outermost.beginCondition(text);
        text.appendFormat("[%s].[_identity] = ?", com::Atom::text(whereAlias()));
        command.bindIntegerParameter(nextNumber(parameter), InputParameter, _identity);
    }
    if (!Rules::first())
        return;
    // The closing rules stay in the list and _depth returns to zero, so writing again adds no
    // further ones.
    closeAll();
    Rules::Iterate walk(this);
    while (WhereRule* rule = walk.next())
        rule->write(text, command, parameter, level);
}

WhereOpen::WhereOpen(bool all) : _level("(", all ? " and " : " or ", nullptr) {}

void WhereOpen::write(com::String&, odbc::Command&, std::uint16_t&, Where::Stack*& level) { _level.push(level); }

void WhereClose::write(com::String& text, odbc::Command&, std::uint16_t&, Where::Stack*& level)
{
    level->pop(text, level);
}

}  // namespace fabrication
