/*
 * Runs the audit checks in two passes over one batch command and draws their findings as links.
 * The first pass lets the checks add their queries, startReading switches to the results, and the
 * second pass calls the same run methods again to write headings, labels and lines. A line that is
 * not greyed has its link bound to its check and recorded there, so a click comes back through
 * linkClicked to the check's open.
 */
#include "Audit/Audit.h"

#include <algorithm>
#include <cstdarg>

#include "Application/LinkRights.h"
#include "core/comException.h"
#include "entries/LinkNumber.h"
#include "entries/SectWriter.h"
#include "odbc/odbcDatabase.h"
#include "shell/FrameworkApplication.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPage.h"

Audit::Audit(qv::Page* page) : _page(page) { com::Object::assertValid(page, "page", __FILE__, __LINE__); }

Audit::~Audit() = default;

void Audit::linkClicked(qv::Link* link)
{
    // Matches by the link object itself, not its text, so a link that is no longer among the
    // check's recorded lines is ignored.
    const auto drawn =
        std::find_if(_lines.begin(), _lines.end(), [link](const Line& line) { return line.link.get() == link; });
    if (drawn != _lines.end())
        open(_page, link);
}

namespace {

// MariaDB sends a batch only over a connection opened with its multi-statement option, which the
// database keeps to the commands it hands out for batches.
odbc::Command* batchCommand() { return framework::FrameworkApplication::singleton()->database()->batchCommand(); }

}  // namespace

AuditWriter::AuditWriter(fabrication::SectWriter& section)
    : MultipleCommand(batchCommand()), _form(false), _section(section)
{}

AuditWriter::~AuditWriter() = default;

void AuditWriter::add(Audit* check)
{
    // Checked before the write, so the last index used is Capacity - 1.
    if (!(_count < Capacity))
        throw e::Assertion("_count<sizeOfArray(_array)", __FILE__, __LINE__);
    _array[_count++] = check;
}

void AuditWriter::run()
{
    _ready = false;
    for (int i = 0; i < _count; ++i)
        _array[i]->run(*this);
    // Both loops visit the checks in the same order, because a batch returns its results in the
    // order of its statements.
    startReading();
    for (int i = 0; i < _count; ++i) {
        _current = _array[i];
        // Forgets the lines of an earlier run, so that old links no longer reach open.
        _current->_lines.clear();
        _array[i]->run(*this);
    }
    _current = nullptr;
    reset();
}

void AuditWriter::heading(const com::String& text)
{
    // Nothing reaches the page until some check reports.
    if (_first) {
        _form.restart(_section, false);
        _first = false;
    }
    _form.writeHeading(text);
    // Without this, a link parameter set after the heading would land on the previous finding's
    // link.
    _link.clear();
    _lineInCell = false;
    _ready = true;
}

void AuditWriter::label(const com::String& text)
{
    requireReady(__LINE__);
    _form.writeLabelOnSide(0, text, true);
    _link.clear();
    // The next line starts a fresh cell: a label followed by two lines gets one break, between the
    // lines.
    _lineInCell = false;
}

void AuditWriter::line(framework::ModelOfChoiceItem* viewEntry, const com::String& text)
{
    requireReady(__LINE__);
    if (_lineInCell)
        _form.breakLine();
    // The line's list by the right to view what it lists, which its follow asks.
    const fabrication::LinkRule rule = viewEntry != nullptr
        ? fabrication::LinkRule(entryRight(viewEntry, fabrication::Right::View))
        : fabrication::LinkRule();
    const bool disabled = rule.greys();
    _form.writeTextLink(rule, text);
    _lineInCell = true;
    _link.clear();
    qv::Link* made = nullptr;
    // A greyed line leaves _link empty and is not recorded, so it cannot be followed.
    if (!disabled && _form.lastLink() != nullptr && _form.lastLink()->asLink(made) && _current != nullptr) {
        made->action().bind(_current, &Audit::linkClicked);
        _current->_lines.push_back({made, viewEntry, text});
        _link = made;
    }
}

void AuditWriter::lineFormat(framework::ModelOfChoiceItem* viewEntry, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    com::String text;
    text.formatList(format, arguments);
    va_end(arguments);
    line(viewEntry, text);
}

void AuditWriter::setLinkInteger(int number)
{
    requireReady(__LINE__);
    // Applies to the latest line; does nothing when that line was greyed, so checks can call it
    // without testing the right.
    if (_link)
        fabrication::setLinkNumber(_link, number);
}

void AuditWriter::setLinkObject(com::Object* object)
{
    requireReady(__LINE__);
    if (_link)
        _link->setParameterObject(object);
}

// Takes the caller's line number so that the assertion points at the method called before any
// heading.
void AuditWriter::requireReady(int line) const
{
    if (!_ready)
        throw e::Assertion("_ready", __FILE__, line);
}
