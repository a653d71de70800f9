// A typed reference shown in an entry page: the form writer, which knows only the base reference,
// writes the summary of the reference's own table, its nested references' summaries included.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "RecordClassesTestSupport.h"
#include "ToolkitTestSupport.h"
#include "entries/FormWriter.h"
#include "entries/SectWriter.h"
#include "recordclasses/References.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"

namespace {

using recordclassestest::Owner;

class FormSummary : public testing_support::ToolkitDesk {
protected:
    void SetUp() override
    {
        ToolkitDesk::SetUp();
        ASSERT_TRUE(schemadefinitiontest::builtSchema());
        page = std::make_unique<fabrication::PageWriter>(document);
    }
    void TearDown() override
    {
        page.reset();
        ToolkitDesk::TearDown();
    }

    // Writes the reference with its label, as a page does, and returns the texts of the cells.
    std::vector<std::string> cellsWritten(fabrication::ReferValue& refer)
    {
        fabrication::FormWriter writer(*page, false);
        writer.writeReferValueWithLabel(refer);
        writer.closeBlock();
        std::vector<std::string> texts;
        for (const entriestest::CellPlan& cell : entriestest::cellsOf(writer.grid()->firstBlock()))
            texts.push_back(cell.text);
        return texts;
    }

    com::Retained<qv::Document> document = qv::Document::create();
    std::unique_ptr<fabrication::PageWriter> page;
};

// The label the form gives the column, optional as a summary's labels are.
std::string label(const framework::ModelOfTableField* field)
{
    return recordclassestest::text(framework::localizeWithArticle(field->title(), false)) + ":";
}
std::string label(const fabrication::Value& value) { return label(value.model()); }

TEST_F(FormSummary, ATypedReferenceWritesItsTablesSummary)
{
    Owner owner(schema::table::Enrolment);
    EnrolmentRefer enrolment(owner.record, owner.column);
    recordclassestest::enrolment(enrolment, false);

    // The report-to body and the trainer are null: nothing for the first, the label alone for the
    // second. The base summary would have been the identity, "#42".
    const std::vector<std::string> expected = {
        label(owner.column),
        "",
        label(enrolment.student),
        "S0001",
        label(enrolment.student.person),
        "Smith, Ann",
        label(enrolment.course),
        "BSB40215 Certificate IV in Business",
        label(enrolment.enrolmentDate),
        "",
        label(enrolment.trainer),
        "",
    };
    EXPECT_EQ(expected, cellsWritten(enrolment));
}

TEST_F(FormSummary, AReferenceWithoutASummaryOfItsOwnWritesItsIdentity)
{
    Owner owner(schema::table::Invoice);
    InvoiceRefer invoice(owner.record, owner.column);
    invoice.storeIdentity(7);
    invoice.event.storeIdentity(8);
    EXPECT_EQ((std::vector<std::string>{label(owner.column), "#7"}), cellsWritten(invoice));
}

}  // namespace
