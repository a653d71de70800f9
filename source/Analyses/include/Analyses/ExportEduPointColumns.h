// The EduPoint export's sheets, each an ordered list of columns in EduPoint's import layout: the
// columns' captions and field names are the sheet's first two rows, and for every record each
// visible column writes one cell (or none) of its row.
//
// A kind binds its value to the sheet's query (or to a row joined to it) as it is constructed, so
// declaring the columns declares what the sheet selects and joins: a parent column comes before
// its children, and a column naming another (Alias, ChoiceIn, CodeItem) after it. Each column
// links itself at the end of its sheet's list and leaves it when destroyed.
//
// The export's worker thread alone builds and uses them.
#pragma once

#include <cstdint>

#include "containers/comContains.h"
#include "core/comString.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReferValue.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

namespace excel {
class ExcelWriter;
}

namespace framework {
class ModelOfChoiceItem;
}

class ExportEduPointColumn;

// The columns of the sheet being written, and the routine that writes a sheet of them.
class ExportEduPointSheet : public com::Contains<ExportEduPointSheet, ExportEduPointColumn> {
public:
    // The sheet of that name in the writer's book: "FIELD:" and the captions, "DB FIELD (MXL
    // Only):" and the field names, "Example Row Only", then a row a record of the query (every
    // row, in the order the database gives them), each visible column writing its cell. Each
    // record counts an item on a step of `progress` made for the query's count. More records than
    // a sheet holds fail with the writer's full sheet failure naming the sheet.
    void write(excel::ExcelWriter& writer, fabrication::Query& query, const com::String& name, com::Progress* progress);
};

class ExportEduPointColumn : public com::DisableCopying,
                             public com::Contains<ExportEduPointSheet, ExportEduPointColumn>::Item {
public:
    // Null texts are absent: a column given neither takes no cell; empty texts are visible.
    ExportEduPointColumn(ExportEduPointSheet& sheet, const char* caption, const char* fieldName, int textForm = 0);
    virtual ~ExportEduPointColumn();

    // Where child columns bind their values: a query, reference or reverse column's row; any
    // other fails "Should not get here!" (a sheet declared wrongly).
    virtual fabrication::ValueContainer& container();
    // The cell of the current record: 0 the default text form, 1 an identifier, 2 a title.
    virtual void write(excel::ExcelWriter& writer, int form) = 0;

    void writeCaption(excel::ExcelWriter& writer) const;
    void writeFieldName(excel::ExcelWriter& writer) const;

    ExportEduPointSheet& sheet() const { return *_sheet; }

    const com::String fieldName;
    const int textForm;
    const bool hidden;
    const com::String caption;

private:
    ExportEduPointSheet* _sheet;
};

// Column A: the sheet's query; "FIELD:" over "DB FIELD (MXL Only):", no cell in the rows.
class ExportEduPointColumnQuery : public ExportEduPointColumn {
public:
    ExportEduPointColumnQuery(ExportEduPointSheet& sheet, framework::ModelOfTable* table);
    fabrication::ValueContainer& container() override { return query; }
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::Query query;
};

// The row a reference of the parent's row names; hidden.
class ExportEduPointColumnRefer : public ExportEduPointColumn {
public:
    ExportEduPointColumnRefer(ExportEduPointColumn& parent, framework::ModelOfTableRefer* field);
    fabrication::ValueContainer& container() override { return refer; }
    void write(excel::ExcelWriter&, int) override {}
    fabrication::ReferValue refer;
};

// The row of another table whose reference names the parent's row; hidden.
class ExportEduPointColumnReverse : public ExportEduPointColumn {
public:
    ExportEduPointColumnReverse(ExportEduPointColumn& parent, framework::ModelOfTableRefer* field);
    fabrication::ValueContainer& container() override { return reverse; }
    void write(excel::ExcelWriter&, int) override {}
    fabrication::ReverseValue reverse;
};

// A text cell always, empty for null.
class ExportEduPointColumnString : public ExportEduPointColumn {
public:
    ExportEduPointColumnString(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                               framework::ModelOfTableString* field);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::StringValue value;
};

// Null: no cell; else a date cell.
class ExportEduPointColumnDate : public ExportEduPointColumn {
public:
    ExportEduPointColumnDate(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                             framework::ModelOfTableDate* field);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::DateValue value;
};

// Null: no cell; else an integer cell.
class ExportEduPointColumnNumber : public ExportEduPointColumn {
public:
    ExportEduPointColumnNumber(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                               framework::ModelOfTableNumber* field);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::NumberValue value;
};

// Null: no cell; else "Y" or "N".
class ExportEduPointColumnYesNo : public ExportEduPointColumn {
public:
    ExportEduPointColumnYesNo(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                              framework::ModelOfTableBoolean* field);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::BooleanValue value;
};

// No item: no cell; text form 1 the item's identifier, else its title.
class ExportEduPointColumnChoice : public ExportEduPointColumn {
public:
    ExportEduPointColumnChoice(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                               framework::ModelOfTableChoice* field, int textForm);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::ChoiceValue value;
};

// Null: no cell; else the code.
class ExportEduPointColumnClassification : public ExportEduPointColumn {
public:
    ExportEduPointColumnClassification(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                       framework::ModelOfTableClassification* field);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::ClassificationValue value;
};

// The identity of the parent's current row, 0 when it has none.
class ExportEduPointColumnIdentity : public ExportEduPointColumn {
public:
    ExportEduPointColumnIdentity(ExportEduPointColumn& parent, const char* caption, const char* fieldName);
    void write(excel::ExcelWriter& writer, int form) override;

private:
    fabrication::ValueContainer& _row;
};

// TRUE for a row not archived, FALSE for an archived one.
class ExportEduPointColumnArchived : public ExportEduPointColumn {
public:
    ExportEduPointColumnArchived(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                 framework::ModelOfTable* table);
    void write(excel::ExcelWriter& writer, int form) override;
    fabrication::ArchivedValue value;
};

// The choice column's item one of the list: TRUE or FALSE; no item: no cell. The list is held,
// not copied.
class ExportEduPointColumnChoiceIn : public ExportEduPointColumn {
public:
    ExportEduPointColumnChoiceIn(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                 ExportEduPointColumnChoice& choice, const framework::ModelOfChoiceItem* const* items,
                                 int count);
    void write(excel::ExcelWriter& writer, int form) override;

private:
    ExportEduPointColumnChoice& _choice;
    const framework::ModelOfChoiceItem* const* _items;
    int _count;
};

// A flag's code as text; for "Y" the child rows that name the parent's row are read, and the
// CodeItem columns that follow write their codes one a column.
class ExportEduPointColumnCodeFlag : public ExportEduPointColumn {
public:
    ExportEduPointColumnCodeFlag(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                 framework::ModelOfTableClassification* flag, framework::ModelOfTableRefer* childRefer,
                                 framework::ModelOfTableClassification* childCode);
    void write(excel::ExcelWriter& writer, int form) override;
    // The next child row's code (empty text for null), or no cell once they have run out.
    void writeNextItem(excel::ExcelWriter& writer);

private:
    fabrication::ValueContainer& _row;
    fabrication::ClassificationValue _flag;
    bool _hasNext = false;
    fabrication::Query _children;
    fabrication::ReferValue _childRefer;
    fabrication::ClassificationValue _childCode;
};

class ExportEduPointColumnCodeItem : public ExportEduPointColumn {
public:
    ExportEduPointColumnCodeItem(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                 ExportEduPointColumnCodeFlag& flag);
    void write(excel::ExcelWriter& writer, int form) override { _flag.writeNextItem(writer); }

private:
    ExportEduPointColumnCodeFlag& _flag;
};

// The target column's cell again, in the alias's text form when it has one.
class ExportEduPointColumnAlias : public ExportEduPointColumn {
public:
    ExportEduPointColumnAlias(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                              ExportEduPointColumn& target, int textForm = 0);
    void write(excel::ExcelWriter& writer, int form) override;

private:
    ExportEduPointColumn& _target;
};

// A constant text, held not copied.
class ExportEduPointColumnAscii : public ExportEduPointColumn {
public:
    ExportEduPointColumnAscii(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                              const char* text);
    void write(excel::ExcelWriter& writer, int form) override;

private:
    const char* _text;
};

class ExportEduPointColumnInteger : public ExportEduPointColumn {
public:
    ExportEduPointColumnInteger(ExportEduPointColumn& parent, const char* caption, const char* fieldName,
                                std::int32_t number);
    void write(excel::ExcelWriter& writer, int form) override;

private:
    std::int32_t _number;
};

// No cell in any row.
class ExportEduPointColumnEmpty : public ExportEduPointColumn {
public:
    ExportEduPointColumnEmpty(ExportEduPointSheet& sheet, const char* caption, const char* fieldName);
    void write(excel::ExcelWriter& writer, int form) override;
};
