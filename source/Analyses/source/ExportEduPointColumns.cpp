/*
 * Writes one worksheet from a database query, with one row per fetched record and one cell per
 * visible column. A column adds itself to its sheet while it is being constructed, so construction
 * order becomes the order of the cells from left to right. Columns read through the container of a
 * parent column, which follows the row that the write loop has just fetched. Hidden columns serve
 * as sources for other columns and get no cell. A visible column has to write or skip exactly one
 * cell per row, or the values after it move under the wrong headings.
 */
#include "Analyses/ExportEduPointColumns.h"

#include "core/comException.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "system/comProgress.h"

namespace {

// Lets a heading be passed as null: the stored text is then empty, while the column constructor
// can still test the raw pointer.
com::String textOf(const char* text) { return text != nullptr ? com::String(text) : com::String(""); }

}  // namespace

void ExportEduPointSheet::write(excel::ExcelWriter& writer, fabrication::Query& query, const com::String& name,
                                com::Progress* progress)
{
    // The count is taken before the query is selected and sizes the progress step; the loop then
    // reports one item per fetched row. progress is used at once and must not be null.
    com::Progress* step = progress->nextStepOfItems(com::String("#"), query.count());
    writer.addSheet(name);
    writer.newRow();
    // Captions, field names and values each get a fresh Iterate with the same hidden test, which
    // keeps the three kinds of row aligned.
    Iterate captions(this);
    while (ExportEduPointColumn* column = captions.next())
        if (!column->hidden)
            column->writeCaption(writer);
    writer.newRow();
    Iterate fields(this);
    while (ExportEduPointColumn* column = fields.next())
        if (!column->hidden)
            column->writeFieldName(writer);
    writer.newRow();
    // Fills just the first cell of the third row, so data starts in the fourth.
    writer.writeString(com::String("Example Row Only"));
    const int headingRow = writer.rowIndex();
    query.select();
    // Closes the query on every way out, including the exception thrown below when the sheet is
    // full.
    fabrication::QueryClosing closing(query);
    while (query.fetch()) {
        // Temporaries made for one row are released before the next one, so they do not pile up
        // over a long table.
        com::AutoreleaseScope row;
        step->nextItem();
        // EduPoint's import reads one sheet of each name: a table longer than a sheet is refused,
        // never cut or continued elsewhere.
        if (writer.sheetIsFull())
            throw excel::ExcelWriter::sheetFullFailure(name.cString(), headingRow);
        writer.newRow();
        // The text form is passed in, not looked up inside write, so that an alias can ask the
        // same column for a different form.
        Iterate columns(this);
        while (ExportEduPointColumn* column = columns.next())
            if (!column->hidden)
                column->write(writer, column->textForm);
    }
}

// A column is hidden when both headings are null. An empty string still counts as a heading and
// keeps the column visible.
ExportEduPointColumn::ExportEduPointColumn(ExportEduPointSheet& sheet, const char* caption_, const char* fieldName_,
                                           int textForm_)
    : fieldName(textOf(fieldName_)), textForm(textForm_), hidden(caption_ == nullptr && fieldName_ == nullptr),
      caption(textOf(caption_)), _sheet(&sheet)
{
    // The sheet is given this object's address, so the column must stay where it is and live until
    // the sheet has been written.
    sheet.add(this);
}

ExportEduPointColumn::~ExportEduPointColumn() = default;

// Reached when a column without rows of its own is used as a parent; the failure comes while the
// child column is being constructed.
fabrication::ValueContainer& ExportEduPointColumn::container()
{
    throw e::ShouldNotGetHere("source/Export/EduPoint", __LINE__);
}

void ExportEduPointColumn::writeCaption(excel::ExcelWriter& writer) const { writer.writeString(caption); }

void ExportEduPointColumn::writeFieldName(excel::ExcelWriter& writer) const { writer.writeString(fieldName); }

// Constructed first, this column puts its two labels at the left edge of the heading rows, above
// the example text.
ExportEduPointColumnQuery::ExportEduPointColumnQuery(ExportEduPointSheet& sheet, framework::ModelOfTable* table)
    : ExportEduPointColumn(sheet, "FIELD:", "DB FIELD (MXL Only):"), query(table)
{}

// Data rows leave the label column blank, but the skip is still needed to move on to the next
// cell.
void ExportEduPointColumnQuery::write(excel::ExcelWriter& writer, int) { writer.skipCell(); }

// Null headings hide the column. Since it starts from the parent's container, references can be
// chained, for example from enrolment to funding to funding type.
ExportEduPointColumnRefer::ExportEduPointColumnRefer(ExportEduPointColumn& parent, framework::ModelOfTableRefer* field)
    : ExportEduPointColumn(parent.sheet(), nullptr, nullptr), refer(parent.container(), field)
{}

// Follows a reference backwards: the field belongs to the other table and points at the parent's
// row.
ExportEduPointColumnReverse::ExportEduPointColumnReverse(ExportEduPointColumn& parent,
                                                         framework::ModelOfTableRefer* field)
    : ExportEduPointColumn(parent.sheet(), nullptr, nullptr), reverse(parent.container(), field)
{}

ExportEduPointColumnString::ExportEduPointColumnString(ExportEduPointColumn& parent, const char* caption_,
                                                       const char* fieldName_, framework::ModelOfTableString* field)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), field)
{}

void ExportEduPointColumnString::write(excel::ExcelWriter& writer, int)
{
    // A null value is written as empty text here, whereas date and number columns skip the cell.
    writer.writeString(value.isNull() ? com::String("") : value.displayText());
}

ExportEduPointColumnDate::ExportEduPointColumnDate(ExportEduPointColumn& parent, const char* caption_,
                                                   const char* fieldName_, framework::ModelOfTableDate* field)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), field)
{}

void ExportEduPointColumnDate::write(excel::ExcelWriter& writer, int)
{
    // A missing date still uses up its cell; returning without the skip would shift the rest of
    // the row to the left.
    if (value.isNull())
        writer.skipCell();
    else
        writer.writeClock(value.storage().clock());
}

ExportEduPointColumnNumber::ExportEduPointColumnNumber(ExportEduPointColumn& parent, const char* caption_,
                                                       const char* fieldName_, framework::ModelOfTableNumber* field)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), field)
{}

void ExportEduPointColumnNumber::write(excel::ExcelWriter& writer, int)
{
    if (value.isNull())
        writer.skipCell();
    else
        writer.writeInteger(value.storage().value());
}

ExportEduPointColumnYesNo::ExportEduPointColumnYesNo(ExportEduPointColumn& parent, const char* caption_,
                                                     const char* fieldName_, framework::ModelOfTableBoolean* field)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), field)
{}

void ExportEduPointColumnYesNo::write(excel::ExcelWriter& writer, int)
{
    // Three outcomes: no value skips the cell, zero gives "N" and any other value gives "Y".
    if (value.isNull())
        writer.skipCell();
    else
        writer.writeString(com::String(value.storage().value() != 0 ? "Y" : "N"));
}

ExportEduPointColumnChoice::ExportEduPointColumnChoice(ExportEduPointColumn& parent, const char* caption_,
                                                       const char* fieldName_, framework::ModelOfTableChoice* field,
                                                       int textForm_)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_, textForm_), value(parent.container(), field)
{}

void ExportEduPointColumnChoice::write(excel::ExcelWriter& writer, int form)
{
    // Form 1 writes the identifier and every other form writes the title.
    if (value.item() == nullptr)
        writer.skipCell();
    else
        writer.writeString(form == 1 ? value.identifier() : value.itemTitle());
}

ExportEduPointColumnClassification::ExportEduPointColumnClassification(ExportEduPointColumn& parent,
                                                                       const char* caption_, const char* fieldName_,
                                                                       framework::ModelOfTableClassification* field)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), field)
{}

void ExportEduPointColumnClassification::write(excel::ExcelWriter& writer, int)
{
    if (value.isNull())
        writer.skipCell();
    else
        writer.writeString(value.code());
}

ExportEduPointColumnIdentity::ExportEduPointColumnIdentity(ExportEduPointColumn& parent, const char* caption_,
                                                           const char* fieldName_)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _row(parent.container())
{}

void ExportEduPointColumnIdentity::write(excel::ExcelWriter& writer, int) { writer.writeInteger(_row.identity()); }

ExportEduPointColumnArchived::ExportEduPointColumnArchived(ExportEduPointColumn& parent, const char* caption_,
                                                           const char* fieldName_, framework::ModelOfTable* table)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), value(parent.container(), table)
{}

// The stored value marks an archived record, so the result is inverted: a null value writes true
// under an "Active" heading.
void ExportEduPointColumnArchived::write(excel::ExcelWriter& writer, int) { writer.writeBoolean(value.isNull()); }

ExportEduPointColumnChoiceIn::ExportEduPointColumnChoiceIn(ExportEduPointColumn& parent, const char* caption_,
                                                           const char* fieldName_, ExportEduPointColumnChoice& choice,
                                                           const framework::ModelOfChoiceItem* const* items, int count)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _choice(choice), _items(items), _count(count)
{}

void ExportEduPointColumnChoiceIn::write(excel::ExcelWriter& writer, int)
{
    // An unset choice skips the cell, which keeps it apart from a choice that is set but not
    // listed, written as false.
    const framework::ModelOfChoiceItem* item = _choice.value.item();
    if (item == nullptr) {
        writer.skipCell();
        return;
    }
    // Items are compared by address, so the list must hold the schema's own item objects. The
    // search stops at the first match.
    bool listed = false;
    for (int i = 0; i < _count && !listed; ++i)
        listed = _items[i] == item;
    writer.writeBoolean(listed);
}

// The child table is taken from childRefer, so childCode has to be a field of that same table.
ExportEduPointColumnCodeFlag::ExportEduPointColumnCodeFlag(ExportEduPointColumn& parent, const char* caption_,
                                                           const char* fieldName_,
                                                           framework::ModelOfTableClassification* flag,
                                                           framework::ModelOfTableRefer* childRefer,
                                                           framework::ModelOfTableClassification* childCode)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _row(parent.container()), _flag(_row, flag),
      _children(childRefer->table()), _childRefer(_children, childRefer), _childCode(_children, childCode)
{}

void ExportEduPointColumnCodeFlag::write(excel::ExcelWriter& writer, int)
{
    const com::String code = _flag.code();
    writer.writeString(code.isEmpty() ? com::String("") : code);
    // The previous row's children are dropped before the code is tested. Otherwise a row with "N"
    // after one with "Y" could hand out children of the earlier record.
    _children.close();
    _hasNext = false;
    // Exactly "Y": a lower-case "y" or any other code has no child rows written.
    if (code.equals("Y")) {
        // The old condition is cleared first, so that the children are matched to the current row
        // alone.
        _children.Where::clear();
        _childRefer.whereEquals(_row.identity());
        _children.select();
        _hasNext = _children.fetch();
    }
}

// Hands out one child code per call, from left to right. With two children, the first two calls
// write their codes and later calls skip their cells.
void ExportEduPointColumnCodeFlag::writeNextItem(excel::ExcelWriter& writer)
{
    if (!_hasNext) {
        writer.skipCell();
        return;
    }
    const com::String code = _childCode.code();
    writer.writeString(code.isEmpty() ? com::String("") : code);
    // Reads one child ahead, so the next call knows whether there is something to write.
    _hasNext = _children.fetch();
}

ExportEduPointColumnCodeItem::ExportEduPointColumnCodeItem(ExportEduPointColumn& parent, const char* caption_,
                                                           const char* fieldName_, ExportEduPointColumnCodeFlag& flag)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _flag(flag)
{}

ExportEduPointColumnAlias::ExportEduPointColumnAlias(ExportEduPointColumn& parent, const char* caption_,
                                                     const char* fieldName_, ExportEduPointColumn& target,
                                                     int textForm_)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_, textForm_), _target(target)
{}

// Calls the target directly, so a hidden target can be written too. A form of 0 means the target's
// own form; with form 1 over a target of form 2, the identifier is written instead of the title.
void ExportEduPointColumnAlias::write(excel::ExcelWriter& writer, int form)
{
    _target.write(writer, form != 0 ? form : _target.textForm);
}

ExportEduPointColumnAscii::ExportEduPointColumnAscii(ExportEduPointColumn& parent, const char* caption_,
                                                     const char* fieldName_, const char* text)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _text(text)
{}

void ExportEduPointColumnAscii::write(excel::ExcelWriter& writer, int) { writer.writeString(com::String(_text)); }

ExportEduPointColumnInteger::ExportEduPointColumnInteger(ExportEduPointColumn& parent, const char* caption_,
                                                         const char* fieldName_, std::int32_t number)
    : ExportEduPointColumn(parent.sheet(), caption_, fieldName_), _number(number)
{}

void ExportEduPointColumnInteger::write(excel::ExcelWriter& writer, int) { writer.writeInteger(_number); }

ExportEduPointColumnEmpty::ExportEduPointColumnEmpty(ExportEduPointSheet& sheet, const char* caption_,
                                                     const char* fieldName_)
    : ExportEduPointColumn(sheet, caption_, fieldName_)
{}

void ExportEduPointColumnEmpty::write(excel::ExcelWriter& writer, int) { writer.skipCell(); }
