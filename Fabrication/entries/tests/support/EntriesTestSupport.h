// Helpers of the entries' tests: a small schema with an Agent record, a text entry over a string
// value, a root container that keeps its settings and "Attention" messages, an application whose
// showItem can refuse items, and readers of the glyph tree the writers build.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SchemaTestSupport.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "entries/Entry.h"
#include "entries/FabricationApplication.h"
#include "entries/LinkRule.h"
#include "formats/Json.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvEdit.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPara.h"
#include "toolkit/qvPartOfPara.h"
#include "toolkit/qvShortCutText.h"
#include "toolkit/qvTick.h"
#include "toolkit/qvWrite.h"

namespace entriestest {

inline std::string text(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

// A suggestion's text with the highlighted stretches in brackets.
inline std::string marked(const qv::Edit::Suggestion::Highlighted& text)
{
    std::string plain = entriestest::text(text.text());
    std::string out;
    std::size_t at = 0;
    for (const auto& stretch : text.stretches()) {
        out += plain.substr(at, std::size_t(stretch.gap));
        at += std::size_t(stretch.gap);
        out += "[" + plain.substr(at, std::size_t(stretch.length)) + "]";
        at += std::size_t(stretch.length);
    }
    return out + plain.substr(at);
}

// The failure's whole message.
template <class Call>
std::string failureOf(Call call)
{
    try {
        call();
    } catch (const com::Exception& failure) {
        return text(failure.traceText());
    }
    return "no failure";
}

// The schema: an Agent with a required name, an optional note, an immutable code and an optional
// reference to its Office; the Office table's title is a brace template of its own.
struct Schema {
    schematest::CurrentFramework framework;
    framework::ModelOfTable* office = table("Office", "Office");
    framework::ModelOfTableString* officeName = stringField(office, "name", "Name", false, false);
    framework::ModelOfTable* agent = table("Agent", "Agent");
    framework::ModelOfTableString* name = stringField(agent, "name", "Name", false, false);
    framework::ModelOfTableString* note = stringField(agent, "note", "Note", true, false);
    framework::ModelOfTableString* code = stringField(agent, "code", "Code", true, true);
    framework::ModelOfTableRefer* agentOffice = referField(agent, "office", "Office", office);

    static framework::ModelOfTable* table(const char* name, const char* title)
    {
        framework::ModelOfTable* made = schematest::makeTable(name, false);
        made->setTitle(title);
        return made;
    }
    static framework::ModelOfTableString* stringField(framework::ModelOfTable* table, const char* name,
                                                      const char* title, bool nullable, bool immutable)
    {
        auto* field =
            schematest::addField<framework::ModelOfTableString>(table, name, &framework::frameworkType::string);
        field->setLength(40);
        field->setNullable(nullable);
        field->setImmutable(immutable);
        field->setTitle(title);
        com::String abbreviation;
        abbreviation.setLeft(com::String(title), 2);
        field->setAbbreviation(abbreviation);
        return field;
    }
    static framework::ModelOfTableRefer* referField(framework::ModelOfTable* table, const char* name, const char* title,
                                                    framework::ModelOfTable* referred)
    {
        auto* field =
            schematest::addField<framework::ModelOfTableRefer>(table, name, framework::ModelOfTableRefer::Refer);
        field->setTable(referred);
        field->setNullable(true);
        field->setTitle(title);
        return field;
    }
};

struct Agent : fabrication::Record {
    explicit Agent(Schema& schema)
        : Record(schema.agent), name(*this, schema.name), note(*this, schema.note), code(*this, schema.code),
          office(*this, schema.agentOffice)
    {}
    fabrication::StringValue name;
    fabrication::StringValue note;
    fabrication::StringValue code;
    fabrication::ReferValue office;
};

// A text entry over a string value: an edit of the value's text, made when written.
class TextEntry : public fabrication::ValueEntry {
public:
    TextEntry(fabrication::EntryContainer& container, fabrication::StringValue& value)
        : ValueEntry(container), _value(value), _text(40)
    {}

    qv::Field* field() override { return _edit; }
    bool validate(bool enter) override
    {
        ++validations;
        return valid;
    }
    void makeField(qv::Write* write) override
    {
        if (failsToDraw)
            return;
        _edit = write->editText(_text, com::String("Sample"), 10);
    }
    void storeField() override {}
    fabrication::Value& value() override { return _value; }
    const fabrication::Value& value() const override { return _value; }
    void prepare(bool adding) override { log("prepare"); }
    void releaseFields() override
    {
        log("release");
        _edit.clear();
    }
    void refresh() override { log("refresh"); }
    void store() override { log("store"); }
    void afterWrite() override { log("after write"); }
    void entryChanged(fabrication::Entry*, bool, bool) override { log("changed"); }
    bool check() override
    {
        log("check");
        return ValueEntry::check();
    }

    void log(const char* what)
    {
        if (journal != nullptr)
            journal->push_back(std::string(what) + " " + label);
    }

    std::vector<std::string>* journal = nullptr;
    std::string label;
    bool valid = true;
    bool failsToDraw = false;
    int validations = 0;

private:
    fabrication::StringValue& _value;
    com::EditText _text;
    com::Retained<qv::Edit> _edit;
};

// A root container without a page: it keeps its settings object and the messages it was asked to
// show, and answers the identity it was given.
class RootEntries : public fabrication::EntryBase {
public:
    qv::Page* page() override { return nullptr; }
    bool settings(json::JsonObject*& out, bool forWriting) override
    {
        if (!stored && forWriting)
            stored = json::JsonObject::create();
        out = stored;
        if (forWriting)
            changed = true;
        return stored;
    }
    bool showAttention(const com::String& text) override
    {
        messages.push_back(entriestest::text(text));
        return false;
    }
    bool showAttentionForException(const com::Exception& exception) override
    {
        return showAttention(exception.traceText());
    }
    bool showAttentionLines(e::Trace* lines) override { return false; }
    com::Object* pageIdentity() override { return identity; }
    void prepareOwn(bool adding) override { log("own prepare"); }
    void storeOwn() override { log("own store"); }
    void entryChangedOwn(fabrication::Entry*, bool, bool) override { log("own changed"); }
    void advanceFrom(fabrication::Entry* entry) override { advancedFrom = entry; }

    void log(const char* what)
    {
        if (journal != nullptr)
            journal->push_back(what);
    }

    com::Retained<json::JsonObject> stored;
    bool changed = false;
    std::vector<std::string> messages;
    std::vector<std::string>* journal = nullptr;
    com::Object* identity = nullptr;
    fabrication::Entry* advancedFrom = nullptr;
};

// A root that also keeps every change report, as "empty valid", "text unchecked" and so on.
class ReportingRoot : public RootEntries {
public:
    void entryChangedOwn(fabrication::Entry*, bool empty, bool valid) override
    {
        pairs.push_back(std::string(empty ? "empty" : "text") + (valid ? " valid" : " unchecked"));
    }
    std::vector<std::string> pairs;
};

// The application of the tests: its showItem leaves disabled items out when asked to.
class HooksApplication : public fabrication::FabricationApplication {
public:
    HooksApplication() : FabricationApplication("Vanto") {}
    int main() override { return 0; }
    bool showItem(bool disabled) override
    {
        ++asked;
        return !(disabled && hideDisabled) && !refuseAll;
    }

    bool hideDisabled = false;
    bool refuseAll = false;
    int asked = 0;
};

// A rule that greys its link for a reason of no right.
inline fabrication::LinkRule greyedForTest() { return fabrication::LinkRule::greyed(com::String("Not yet.")); }

// The parts of a paragraph as words: "text Name*:", "link", "greyed" (a greyed link), "end", "label", "end label", "edit",
// "grid", "marker", "end marker", "tick", "cap Ctrl+", "break", "indent", "skip 10".
inline std::vector<std::string> partsOf(qv::Para* para)
{
    std::vector<std::string> words;
    for (qv::PartOfPara* part = para != nullptr ? para->firstPart() : nullptr; part != nullptr;
         part = part->nextPart()) {
        qv::Text* run = nullptr;
        qv::Link* link = nullptr;
        if (part->asText(run))
            words.push_back("text " + text(run->text()));
        else if (part->asLink(link))
            words.push_back(link->isGreyed() ? "greyed" : "link");
        else if (dynamic_cast<qv::EndOfLink*>(part) != nullptr)
            words.push_back("end");
        else if (dynamic_cast<qv::Label*>(part) != nullptr)
            words.push_back("label");
        else if (dynamic_cast<qv::EndOfLabel*>(part) != nullptr)
            words.push_back("end label");
        else if (dynamic_cast<qv::Edit*>(part) != nullptr)
            words.push_back("edit");
        else if (dynamic_cast<qv::Grid*>(part) != nullptr)
            words.push_back("grid");
        else if (dynamic_cast<qv::Tick*>(part) != nullptr)
            words.push_back("tick");
        else if (dynamic_cast<qv::Marker*>(part) != nullptr)
            words.push_back("marker");
        else if (dynamic_cast<qv::EndMarker*>(part) != nullptr)
            words.push_back("end marker");
        else if (auto* cap = dynamic_cast<qv::ShortCutText*>(part))
            words.push_back(std::string("cap ") + (cap->leadingSpace() ? "_" : "") + text(cap->keyName()) +
                            (cap->plus() ? "+" : ""));
        else if (dynamic_cast<qv::LineBreak*>(part) != nullptr)
            words.push_back("break");
        else if (dynamic_cast<qv::IndentSpace*>(part) != nullptr)
            words.push_back("indent");
        else if (auto* skip = dynamic_cast<qv::HorizontalSkip*>(part))
            words.push_back("skip " + std::to_string(skip->width()));
        else
            words.push_back("other");
    }
    return words;
}

// The texts of a paragraph run together.
inline std::string textOf(qv::Para* para)
{
    std::string all;
    for (qv::PartOfPara* part = para != nullptr ? para->firstPart() : nullptr; part != nullptr;
         part = part->nextPart()) {
        qv::Text* run = nullptr;
        if (part->asText(run))
            all += text(run->text());
    }
    return all;
}

// The first text run of a paragraph.
inline qv::Text* firstText(qv::Para* para)
{
    for (qv::PartOfPara* part = para != nullptr ? para->firstPart() : nullptr; part != nullptr;
         part = part->nextPart()) {
        qv::Text* run = nullptr;
        if (part->asText(run))
            return run;
    }
    return nullptr;
}

// One cell of a grid block: its row, first column, column count and the text of its paragraphs.
struct CellPlan {
    int row;
    int column;
    int columns;
    std::string text;
    int alignment;
    bool operator==(const CellPlan&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const CellPlan& cell)
{
    return out << "{" << cell.row << ", " << cell.column << ", " << cell.columns << ", \"" << cell.text << "\", "
               << cell.alignment << "}";
}

inline std::vector<CellPlan> cellsOf(qv::Block* block)
{
    std::vector<CellPlan> cells;
    for (qv::Cell* cell = block != nullptr ? block->firstCell() : nullptr; cell != nullptr; cell = cell->nextCell()) {
        std::string all;
        int alignment = -1;
        for (qv::Para* para = cell->firstPara(); para != nullptr; para = para->nextPara()) {
            all += textOf(para);
            if (alignment < 0)
                alignment = para->alignment();
        }
        cells.push_back({cell->row(), cell->firstColumn(), cell->columns(), all, alignment});
    }
    return cells;
}

}  // namespace entriestest
