// A content field: no column of its own, only a layout (a content model) over other fields of the
// same row, whose values stand beside it in the same container. The value renders that layout
// into a display or into plain text; the compounds (names, addresses) derive from it and add their
// own members.
//
// The rendering walks the content model with a ContentValueVisitor, which resolves each field of
// the model to the value of that field in the container and formats each kind of value.
#pragma once

#include "core/comString.h"
#include "formula/ModelOfContent.h"
#include "records/Display.h"
#include "records/Value.h"
#include "schema/FrameworkContext.h"
#include "schema/FrameworkValue.h"

namespace framework {
class ModelOfTableContent;
}

namespace fabrication {

class ContentValue : public Value {
public:
    ContentValue(ValueContainer& container, framework::ModelOfTableContent* model);
    ContentValue(ValueContainer* container, framework::ModelOfTableContent* model);
    ~ContentValue() override;

    framework::ModelOfTableContent* typedModel() const { return _model; }

    // Never null: the members hold the data, and each may be null on its own.
    bool isNull() const override { return false; }
    // Nothing to clear, set or copy: the members do that.
    void clear() override {}
    void setNull() override {}
    void assign(const Value&) override {}
    // The content rendered into the document.
    void write(Display& display) override;
    // No column: nothing to bind, read or write.
    void bindColumn(odbc::Command&, std::uint16_t&) override {}
    void bindColumnIfSelected(odbc::Command&, const SelectedValues&, std::uint16_t&) override {}
    void getData(odbc::Command&, std::uint16_t&) override {}
    void bindParameter(odbc::Command&, std::uint16_t&) override {}
    void writeSelectColumnIfSelected(SqlSelect&, const SelectedValues&) override {}
    void writeGroupByIfSelected(SqlSelect&, const SelectedValues&, bool&) override {}
    void writeInsertColumn(com::String&, odbc::Command&, std::uint16_t&) override {}
    void writeInsertValue(com::String&) override {}
    void writeWhereEquals(SqlSelect&, odbc::Command&, std::uint16_t&) override {}
    void writeSelectColumn(SqlSelect&, odbc::Command&, std::uint16_t&) override {}
    void writeUpdateColumn(com::String&, odbc::Command&, std::uint16_t&) override {}

    // The content rendered as one line of text: line breaks become blanks.
    virtual com::String text() const;

private:
    framework::ModelOfTableContent* _model;
};

// Renders a content model over the values of one container into a display (a TextDisplay for the
// plain text). Values shown through a value item take the item's format: 10 shows a choice's
// abbreviation, 11 a classification's title without its code.
class ContentValueVisitor : public com::DisableCopying,
                            public framework::FrameworkContext,
                            public framework::FrameworkValueVisitor,
                            public framework::ModelOfContentVisitor {
public:
    // The format of a value item that shows a choice's abbreviation, and a classification's title.
    static constexpr int AbbreviationStyle = 10;
    static constexpr int TitleOnlyStyle = 11;

    ContentValueVisitor(ValueContainer& container, Display& display);
    ~ContentValueVisitor() override;

    // Walks the content (a content model node; "content!=0").
    void render(framework::ModelOfObject* content);

    // The items of the content model.
    void visitContent(framework::ModelOfContent* node) override;
    void visitBold(framework::ModelOfContentBold* node) override;
    void visitChoose(framework::ModelOfContentChoose* node) override;
    void visitEol(framework::ModelOfContentEol* node) override;
    // Its items in a grey stretch of the display.
    void visitGrey(framework::ModelOfContentGrey* node) override;
    void visitIf(framework::ModelOfContentIf* node) override;
    void visitLabel(framework::ModelOfContentLabel* node) override;
    void visitText(framework::ModelOfContentText* node) override;
    void visitTitle(framework::ModelOfContentTitle* node) override;
    void visitValue(framework::ModelOfContentValue* node) override;
    using framework::ModelOfContentVisitor::visitQuery;

    // The values of the fields.
    void visitBoolean(framework::FrameworkValueBoolean* value) override;
    void visitChoice(framework::FrameworkValueChoice* value) override;
    void visitClassification(framework::FrameworkValueClassification* value) override;
    void visitContent(framework::FrameworkValueContent* value) override;
    void visitDate(framework::FrameworkValueDate* value) override;
    void visitEFTSL(framework::FrameworkValueEFTSL* value) override;
    void visitIdentity(framework::FrameworkValueIdentity* value) override;
    void visitMemo(framework::FrameworkValueMemo* value) override;
    void visitMoney(framework::FrameworkValueMoney* value) override;
    void visitNumber(framework::FrameworkValueNumber* value) override;
    void visitPercent(framework::FrameworkValuePercent* value) override;
    void visitQuery(framework::FrameworkValueQuery* value) override;
    void visitString(framework::FrameworkValueString* value) override;
    void visitSuburb(framework::FrameworkValueSuburb* value) override;
    void visitTime(framework::FrameworkValueTime* value) override;
    void visitTimeOfDay(framework::FrameworkValueTimeOfDay* value) override;

protected:
    // A field of the content is the value of that field in the container.
    bool findGlobalValueOfModel(framework::FrameworkValue*& out, framework::ModelOfObject const* model) override;
    bool findGlobalValueOfVariable(framework::FrameworkValue*& out,
                                   framework::ModelOfTableVariable const* variable) override;

private:
    void append(const com::String& text) { _display.text(text); }
    // "[%s]" with the name of the value's type: kinds that have no text of their own.
    void appendTypeName(framework::FrameworkValue* value);

    ValueContainer& _container;
    Display& _display;
    int _style = 1;
};

}  // namespace fabrication
