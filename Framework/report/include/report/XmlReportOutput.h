// The message body an XML run builds: a new XML tree written to the run's stream at the end.
//
// The execution tells the output what it meets in the template, in template order: an element
// entered or left, a run of white space, a comment, text, a sentence made only of statements, and
// whether output is being skipped at that moment. Three rules shape the result:
// - An output element is made only when something is written inside it, or when it is left
//   without having been marked removable; an element whose only sentences are statements vanishes
//   when they wrote nothing.
// - White space and comments wait on their level and reach the output only when content follows
//   them there; white space before an element that vanished is dropped when the next arrives.
// - Skipped regions may cross element boundaries. Elements entered while skipping are kept apart;
//   when output resumes, one identical to the element kept open at its depth (same name, same
//   attributes in the same order) continues it, so a paragraph split by a false {If} stays one;
//   a different one closes the kept element and takes its place.
//
// Levels and pending white items grow as the template needs them: the structure check bounds the
// depth, and editor-made HTML is full of white space and comments.
//
// Text of values may hold anything: every "&" of it is written as "&amp;". Text and attributes of
// the template keep the references the XML reader made for characters outside Windows-1252, and
// every other "&" is escaped the same way.
//
// One output serves one run on one thread.
#pragma once

#include <deque>
#include <vector>

#include "formats/xmlItem.h"
#include "io/comStream.h"
#include "report/ReportOutput.h"

namespace framework {

class XmlReportOutput : public ReportOutput {
public:
    explicit XmlReportOutput(com::Stream* stream);
    ~XmlReportOutput() override;

    // The template's document node heads level 0; the output document is made.
    void start(xml::Item* templateDocument);
    // A template element (or the execution's own "b" and "span") begins and ends.
    void enterElement(bool skipping, xml::Item* element);
    void leaveElement(bool skipping);
    // A template sentence of white space only, and a template comment: queued on the level.
    void writeWhite(bool skipping, com::String const& text);
    void writeComment(bool skipping, xml::Item* comment);
    // The current element holds a sentence made only of statements.
    void markRemovable(bool skipping);
    // Text of a value into the current element.
    void writeText(const char* data, int length) override;
    void writeRaw(const char* data, int length) override { writeText(data, length); }
    using ReportOutput::writeRaw;
    using ReportOutput::writeText;
    // Text of the template into the current element.
    void writeTemplateText(com::String const& text);
    // A new output element in the current one ("b", "sup", "br"); the text goes in as value text.
    xml::Item* addElement(char const* name, com::String const& text);
    // Closes everything and writes the document (compact, CR LF) to the stream.
    void finish();

    // The depth of the template element being walked (0 the document).
    int depth() const { return _elementAt; }

    // Every "&" as "&amp;"; and every "&" but those that begin a numeric character reference.
    static com::String escapeEvery(com::String const& text);
    static com::String escapeTemplate(com::String const& text);

private:
    struct WhiteItem {
        bool comment = false;
        com::String text;
    };
    struct ElementState {
        com::Retained<xml::Item> in;
        bool removable = false;
        std::vector<WhiteItem> white;
        bool stale = false;
        bool isZero() const { return !in && !removable && white.empty() && !stale; }
        void drop();
        void push(bool comment, com::String const& text);
    };
    struct Level {
        ElementState kept;
        com::Retained<xml::Item> out;
        ElementState skip;
        com::String text;
    };

    Level& level(int at);
    void flushText(Level& level);
    void flushWhite(Level& level);
    void materialise(int at);
    void materialisePath();
    void settle();
    void closeKept();
    void appendText(com::String const& text);
    static bool sameElement(ElementState const& first, ElementState const& second);

    std::deque<Level> _element;
    int _elementAt = 0;
    int _elementKept = 0;
    int _elementSkip = 0;
    com::Retained<com::Stream> _stream;
};

}  // namespace framework
