// The AVETMISS address check and its lightbox.

#include "entries/AddressLightbox.h"

#include <string>
#include <vector>

#include "WriterSupport.h"
#include "core/comException.h"
#include "entries/AddressEntry.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "records/NamesValue.h"
#include "toolkit/qvLink.h"

namespace fabrication {

namespace {

// writeWarning() recognises a spelling warning by this exact lead and finds the wrong word by its
// length, so the text must match the parser's wording, trailing space included.
constexpr const char* SpellingLead = "Spelling mistake in street type ";
constexpr const char* ShouldBe = " should be ";

com::String tidied(const com::String& text)
{
    // The tidying is done on a new string, so the entry keeps what the user typed until fix()
    // writes a line back.
    com::String copy(text.text());
    avetmiss::AvetmissAddress::tidy(copy);
    return copy;
}

std::vector<com::String> listOf(const adt::List<com::String>& list)
{
    std::vector<com::String> out;
    adt::List<com::String>::Iterate items(&list);
    com::String item;
    while (items.next(item))
        out.emplace_back(item.text());
    return out;
}

// Every word with its first letter in upper case and the rest in lower case.
com::String capitalised(const com::String& text)
{
    com::String out;
    // A space alone starts a new word, so " MAIN ROAD" gives " Main Road" and "SMITH-JONES" gives
    // "Smith-jones".
    bool wordStart = true;
    for (const char* c = text.text(); *c; ++c) {
        char ch = *c;
        if (ch >= 'a' && ch <= 'z' && wordStart)
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch >= 'A' && ch <= 'Z' && !wordStart)
            ch = static_cast<char>(ch - 'A' + 'a');
        wordStart = ch == ' ';
        out.appendCharacter(ch);
    }
    return out;
}

}  // namespace

AddressLightbox* AddressLightbox::create(AddressEntry& address)
{
    return com::autorelease(new AddressLightbox(address));
}

// Parses the two lines again and passes only if that gives neither errors nor warnings. An address
// outside Australia passes at once, and _parsed is left as it was.
bool AddressLightbox::check()
{
    if (!_address.country.isAustralian())
        return true;
    _parsed.parseLines(_address.kind(), tidied(_address.line1.text()), tidied(_address.line2.text()));
    return _parsed.errors().count() == 0 && _parsed.warnings().count() == 0;
}

void AddressLightbox::writeWarning(SectWriter& writer, const com::String& warning)
{
    writer.openParagraph();
    writer.writeText(warning);
    if (!warning.hasPrefix(SpellingLead))
        return;
    int should = 0;
    if (!warning.findText(ShouldBe, should))
        throw e::Assertion("message.findFirst(\" should be \", _should_be_)", __FILE__, __LINE__);
    // One back from the lead's 32 characters, to take the space before the word too. In "Spelling
    // mistake in street type RAOD should be ROAD" the start is 31 and should is 36, so the five
    // characters " RAOD" are kept for fix().
    const int wrongStart = static_cast<int>(std::char_traits<char>::length(SpellingLead)) - 1;
    _spellingWrong.setSubstring(warning, wrongStart, should - wrongStart);
    // The correction keeps its leading space; of two ("RD or ROAD") the second, the word in full.
    int from = should + static_cast<int>(std::char_traits<char>::length(ShouldBe)) - 1;
    int alternative = 0;
    // For "RD or ROAD" from moves to the space after "or", three characters on from the space
    // before it, which leaves " ROAD".
    if (warning.findTextFrom(from, " or ", alternative))
        from = alternative + 3;
    com::String correction;
    correction.setFromIndex(warning, from);
    _correction = capitalised(correction);
    writer.writeText(com::String(" "));
    writer.link(noRight(), com::String("Fix"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &AddressLightbox::fix);
}

// The body reads as one sentence built from pieces: the messages, the address as typed, then the
// parsed parts. With no messages the wording changes to say that the translation has been done.
void AddressLightbox::writeBody(SectWriter& writer)
{
    const std::vector<com::String> errors = listOf(_parsed.errors());
    const std::vector<com::String> warnings = listOf(_parsed.warnings());
    const size_t messages = errors.size() + warnings.size();

    writer.heading(writing::caption(_address.address()));
    if (!errors.empty()) {
        writer.openParagraph();
        writer.writeText(com::String(errors.size() == 1 ? "The following error:" : "The following errors:"));
        for (const com::String& error : errors) {
            writer.openParagraph();
            writer.writeText(error);
        }
    }
    if (!warnings.empty()) {
        writer.openParagraph();
        // With errors above, this goes on from their sentence: one error and two warnings give
        // "The following error:" and later "and warnings:".
        com::String lead(errors.empty() ? "The following warning" : "and warning");
        lead.appendText(warnings.size() == 1 ? ":" : "s:");
        writer.writeText(lead);
        for (const com::String& warning : warnings)
            writeWarning(writer, warning);
    }

    AddressValue& address = _address.address();
    writer.openParagraph();
    writer.writeText(com::String(messages == 0       ? "The following address:"
                                     : messages == 1 ? "was encounted whilst the following address:"
                                                     : "where encounted whilst the following address:"));
    {
        FormWriter form(writer, false);
        form.writeFieldLabel(com::String("Line 1"), true);
        form.writeText(_address.line1.text());
        form.writeFieldLabel(com::String("Line 2"), true);
        form.writeText(_address.line2.text());
        form.writeFieldLabel(com::String("Suburb"), true);
        com::String suburb = address.suburb.isNull() ? com::String() : address.suburb.displayText();
        // The state and postcode are appended even when the suburb is null, and a null postcode
        // prints as nothing.
        suburb.appendFormat(" %s %s", address.state.get().code(),
                            address.postcode.isNull() ? "" : address.postcode.displayText().text());
        form.writeText(suburb);
    }
    writer.openParagraph();
    writer.writeText(com::String(messages != 0 ? "was being tranlated into AVETMISS release 7.0 format:"
                                               : "has been tranlated into AVETMISS release 7.0 format:"));
    {
        FormWriter form(writer, false);
        const std::pair<const char*, const com::String*> rows[] = {
            {"Building", &_parsed.buildingName()},
            {"Flat", &_parsed.flatUnit()},
            {"Number", &_parsed.streetNumber()},
            {"Street", &_parsed.streetName()},
        };
        for (const auto& [label, part] : rows) {
            form.writeFieldLabel(com::String(label), true);
            form.writeText(*part);
        }
        if (_address.kind() == avetmiss::AvetmissAddress::PostalAllowed) {
            form.writeFieldLabel(com::String("Delivery Box"), true);
            form.writeText(_parsed.deliveryBox());
        }
    }

    writer.linkLine(noRight(), com::String("Continue Editing"));
    if (qv::Link* link = writer.lastLink())
        link->action().bind(this, &AddressLightbox::continueEditing);
    // Warnings can be waved through but errors cannot, so a single error among the messages
    // removes this link.
    if (errors.empty() && !warnings.empty()) {
        writer.linkLine(noRight(), com::String(warnings.size() == 1 ? "Ignore Warning" : "Ignore Warnings"));
        if (qv::Link* link = writer.lastLink())
            link->action().bind(this, &AddressLightbox::ignoreWarnings);
    }
}

void AddressLightbox::ignoreWarnings(qv::Link*)
{
    _address.setPassedCheck(true);
    accept();
}

void AddressLightbox::fix(qv::Link*)
{
    StringEntry& line = _address.line2.text().isEmpty() ? _address.line1 : _address.line2;
    com::String text = tidied(line.text());
    if (!text.hasSuffixIgnoringCase(_spellingWrong))
        throw e::Assertion("line.hasPostfixi(_spellingWrong)", __FILE__, __LINE__);
    // With " RAOD" and " Road", "12 Main Raod" is cut from 12 characters to 7 and becomes "12 Main
    // Road". Both words carry their leading space, so the spacing holds.
    text.setLeft(text, text.length() - _spellingWrong.length());
    text.append(_correction);
    line.buffer().setString(text);
    // The corrected address is parsed afresh, since other messages may remain; in that case the
    // lightbox is redrawn instead of accepted.
    if (check()) {
        _address.setPassedCheck(true);
        accept();
    } else {
        refresh();
    }
}

}  // namespace fabrication
