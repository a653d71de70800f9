/*
 * Feeds short CSV texts to a CSVReader and compares the fields, the counters and the exact failure
 * texts. The fixture holds one reader per test: open gives it a new input, record copies the
 * fields of the current record, and failure tries the next record and returns what was raised.
 * Options such as multi-line or UTF-8 reading stay set across open, so within a test the order of
 * the setters matters. The last test compares the reader with the csv module of Python.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FormatsTestSupport.h"
#include "core/comException.h"
#include "formats/CSV.h"
#include "io/comMemoryStream.h"

namespace csv_test {

using csv::CSVReader;

class CSVTest : public ::testing::Test {
protected:
    void open(const std::string& text) { csv.open(formatstest::streamOf(text)); }

    // Fields are copied with their length, so the comparison does not stop at a zero byte, and
    // they stay valid when the reader moves on.
    std::vector<std::string> record()
    {
        std::vector<std::string> fields;
        for (int i = 0; i < csv.fieldCount(); ++i) {
            com::String field = csv.field(i);
            fields.emplace_back(field.text(), field.length());
        }
        return fields;
    }

    // The text of the failure of the next readRecord.
    std::string failure()
    {
        // Only an exception counts: a record that was read and a plain end of input both give "no
        // failure".
        try {
            csv.readRecord();
        } catch (const com::Exception& caught) {
            return caught.traceText().cString();
        }
        return "no failure";
    }

    // Reads one record only. The text must give at least one field, since element 0 is taken
    // unchecked.
    std::string firstField(const std::string& text)
    {
        open(text);
        if (!csv.readRecord())
            return "<no record>";
        return record()[0];
    }

    std::string firstFailure(const std::string& text)
    {
        open(text);
        return failure();
    }

    // Declared before the reader, so it is opened first and closed only after the reader has been
    // destroyed.
    com::AutoreleaseScope scope;
    CSVReader csv;
};

using Fields = std::vector<std::string>;

TEST_F(CSVTest, SelfCheckPasses) { EXPECT_NO_THROW(CSVReader::test()); }

TEST_F(CSVTest, RecordsAndTheEndOfInput)
{
    // Four records: quoted commas and doubled quotes, a lone comma that makes two empty fields, an
    // empty quoted field, and a last line without a line end. Both kinds of line end occur.
    open("a,\"b,c\",\"d\"\"e\"\r\n,\r\n\"\"\nlast");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"a", "b,c", "d\"e"}));
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"", ""}));
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{""}));
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"last"}));
    // At the end of input the fields of the last record are gone too, so the count drops to 0.
    EXPECT_FALSE(csv.readRecord());
    EXPECT_EQ(csv.fieldCount(), 0);
}

TEST_F(CSVTest, OpenQuoteFailsOnTheFollowingRecordWithoutContext)
{
    open("\"abc\nnext\n");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"abc"}));
    // The record with the open quote is still handed out, and the failure waits for the next call.
    // That call consumes no input, so "next" is read by the call after it.
    EXPECT_EQ(failure(), "Quoted field open at end of line");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"next"}));

    open("x,\"abc");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"x", "abc"}));
    EXPECT_EQ(failure(), "Quoted field open at end of file");
    EXPECT_FALSE(csv.readRecord());

    csv.setMultiLine(true);
    // In multi-line mode the line end belongs to the field, so both lines form one record and the
    // open quote shows only at the end of the input.
    open("\"x\ny");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"x\ny"}));
    EXPECT_EQ(failure(), "Quoted field open at end of file");
}

TEST_F(CSVTest, FailuresNameTheRecordAndTheLine)
{
    EXPECT_EQ(firstFailure("a\"b"),
              "Could not parse CSV record\n - record # 1\nQuote character inside an un-quoted field");
    EXPECT_EQ(firstFailure("\"a\"b"), "Could not parse CSV record\n - record # 1\nCharacters after a quoted field");
    // Columns count bytes from 1: "a" is 1, the comma 2, the control byte 3.
    EXPECT_EQ(firstFailure("a,\x01"),
              "Could not parse CSV record\n - record # 1\nnon-printable character\n - column: 3\n - character: 1");
    EXPECT_EQ(firstFailure("\x7F"),
              "Could not parse CSV record\n - record # 1\nnon-printable character\n - column: 1\n - character: 127");
    EXPECT_EQ(firstFailure("\x80"),
              "Could not parse CSV record\n - record # 1\nnon-printable character\n - column: 1\n - character: 128");
    // Tab is the control character that is let through.
    EXPECT_EQ(firstField("a\tb"), "a\tb");

    csv.setMultiLine(true);
    // The line number is added in multi-line mode, where it can differ from the record number.
    EXPECT_EQ(firstFailure("\"x\ny\"z"),
              "Could not parse CSV record\n - record # 1\n - line # 2\nCharacters after a quoted field");
    open("a\n\"b\nc\"\nd\"");
    ASSERT_TRUE(csv.readRecord());
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"b\nc"}));
    EXPECT_EQ(failure(),
              "Could not parse CSV record\n - record # 3\n - line # 4\nQuote character inside an un-quoted field");
    // The reader stays open after a failure.
    EXPECT_FALSE(csv.readRecord());
}

TEST_F(CSVTest, MultiLineFieldsKeepOnePartPerLine)
{
    csv.setMultiLine(true);
    open("\"x\r\n\r\ny\",z\r\nnext");
    ASSERT_TRUE(csv.readRecord());
    // The parts are joined with a bare line feed although the input had carriage returns. The
    // empty middle line is a part of its own, which makes three.
    EXPECT_EQ(record(), (Fields{"x\n\ny", "z"}));
    EXPECT_EQ(csv.fieldPartCount(0), 3);
    EXPECT_FALSE(csv.fieldIsEmpty(0));
    EXPECT_EQ(std::string(csv.fieldPart(0, 1).text()), "");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"next"}));
    EXPECT_EQ(csv.lineNumber(), 4);
    EXPECT_EQ(csv.recordNumber(), 2);
}

TEST_F(CSVTest, Utf8OptionKeepsWhatWindows1252Holds)
{
    csv.setUtf8(true);
    EXPECT_EQ(firstField("abc\xC3\xA9"), "abc\xE9");
    // The literal is split because "\xAC5" would be read as one hexadecimal escape. The same holds
    // for the letters after the byte order mark below.
    EXPECT_EQ(firstField("\xE2\x82\xAC"
                         "5"),
              "\x80"
              "5");
    // Each character without a Windows-1252 byte gives one "?", whether it took three bytes or
    // four.
    EXPECT_EQ(firstField("\xE4\xB8\xAD\xF0\x9F\x98\x80"), "??");
    EXPECT_EQ(firstField("\x80\xBF"), "?");
    // This is an overlong spelling of 0x41, and it must not come back as "A".
    EXPECT_EQ(firstField("\xC1\x81"), "?");
    EXPECT_EQ(firstFailure("a\x80"
                           "A"),
              "Could not parse CSV record\n - record # 1\ninvalid UTF-8 secondary byte\n - column: 3\n - byte: 0x41");
    // The column is that of the first byte of the cut-off sequence, not of the end of the text.
    EXPECT_EQ(
        firstFailure("ab\x80"),
        "Could not parse CSV record\n - record # 1\ninvalid UTF-8 short byte sequence\n - column: 3\n - byte: 0x80");
    EXPECT_EQ(firstFailure("\xF8\x80\x80\x80\x80"),
              "Could not parse CSV record\n - record # 1\ninvalid UTF-8 first byte\n - column: 1\n - byte: 0xf8");
    EXPECT_EQ(firstFailure("\"x\"\xC3\xA9"),
              "Could not parse CSV record\n - record # 1\nCharacters after a quoted field");
    csv.setLenientQuotes(true);
    // With lenient quotes the opening quote is dropped, but the closing one is kept as text
    // because more characters follow it.
    EXPECT_EQ(firstField("\"x\"\xC3\xA9"), "x\"\xE9");

    // The byte order mark is dropped at the start of the first line only.
    open("\xEF\xBB\xBF"
         "a\n\xEF\xBB\xBF"
         "b");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"a"}));
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"?b"}));
}

TEST_F(CSVTest, MinimumFieldCountFillsUp)
{
    csv.setMinimumFieldCount(8);
    open("a,b,c");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(record(), (Fields{"a", "b", "c", "", "", "", "", ""}));
    for (int i = 3; i < 8; ++i)
        EXPECT_TRUE(csv.fieldIsEmpty(i));
    // The values just outside 0 to 100 are refused before anything is stored, so the setting of 8
    // is still in place afterwards.
    for (int bad : {-1, 101}) {
        try {
            csv.setMinimumFieldCount(bad);
            FAIL() << bad;
        } catch (const e::Assertion& failure) {
            EXPECT_STREQ(failure.expression(), "as>=0 && as<=sizeOfArray(_field)");
        }
    }
    EXPECT_EQ(csv.minimumFieldCount(), 8);
}

TEST_F(CSVTest, TablesAreBoundedWithoutOverrun)
{
    csv.setMultiLine(true);
    // Builds one quoted field of the given number of lines: 3 gives x, x and x with two line feeds
    // between them.
    auto lines = [](int parts) {
        std::string text = "\"";
        for (int i = 1; i < parts; ++i)
            text += "x\n";
        return text + "x\"";
    };
    open(lines(199));
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(csv.fieldPartCount(0), 199);
    // A field over 200 lines is the file's fault, refused as input like too many fields.
    open(lines(200));
    EXPECT_EQ(failure(), "Could not parse CSV record\n - record # 1\n - line # 200\n_partCount<sizeOfArray(_part)");

    // The numbers 0 to 99 fill the table exactly. The second line adds one more field and fails on
    // that record alone.
    std::string hundred;
    for (int i = 0; i < 100; ++i)
        hundred += (i ? "," : "") + std::to_string(i);
    open(hundred + "\n" + hundred + ",100");
    ASSERT_TRUE(csv.readRecord());
    EXPECT_EQ(csv.fieldCount(), 100);
    EXPECT_EQ(failure(), "Could not parse CSV record\n - record # 2\nToo many fields in CSV record\n - Maximum: 100");
}

TEST_F(CSVTest, FieldAccess)
{
    csv.setMultiLine(true);
    // Three fields: one of two lines, one whose blanks are kept until trimField, and an empty one
    // after the last comma.
    open("\"a\nb\", x ,");
    ASSERT_TRUE(csv.readRecord());
    auto text = [](const com::Exception& failure) { return std::string(failure.traceText().cString()); };
    try {
        csv.field(5);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(text(failure), "CSV field does not exist\n - field: 5 of 3\n - record # 1");
    }
    try {
        csv.fieldPart(0, 2);
        FAIL();
    } catch (const e::Failure& failure) {
        EXPECT_EQ(text(failure), "CSV field does not exist\n - field: 0 of 3\n - part: 2 of 2\n - record # 1");
    }
    try {
        csv.fieldPart(-1, 0);
        FAIL();
    } catch (const e::Failure& failure) {
        // A field that does not exist has no number of parts, hence the question mark.
        EXPECT_EQ(text(failure), "CSV field does not exist\n - field: -1 of 3\n - part: 0 of ?\n - record # 1");
    }
    // These forms return false instead of raising, and they clear the result, so the old text
    // "keep" cannot be taken for a field.
    com::String result = "keep";
    EXPECT_FALSE(csv.field(result, 3));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_FALSE(csv.fieldPart(result, 0, 2));
    EXPECT_EQ(csv.fieldPartCount(7), 0);
    EXPECT_TRUE(csv.fieldIsEmpty(2));
    EXPECT_TRUE(csv.fieldIsEmpty(9));

    csv.trimField(1);
    // Replaces the second line of the field and leaves the first, while setField below replaces
    // all the lines at once. Setting a field past the end changes nothing and adds no field.
    csv.setFieldPart(0, 1, "c");
    EXPECT_EQ(record(), (Fields{"a\nc", "x", ""}));
    csv.setField(0, "one");
    csv.setField(9, "ignored");
    EXPECT_EQ(record(), (Fields{"one", "x", ""}));
}

TEST_F(CSVTest, AgreesWithPythonOnQuotedMultiLineAndEmptyFields)
{
    // Python writes the rows with its csv module and reports each field in hex.
    std::string script = R"(
import csv, io, sys
rows = [
    ['plain', 'with,comma', 'with "quotes"', ''],
    ['', '', ''],
    ['multi\nline', 'x', 'two\n\nblank lines\n'],
    [' spaced ', '"', '""', ',', 'tab\there'],
    ['last'],
]
out = io.StringIO(newline='')
csv.writer(out).writerows(rows)
text = out.getvalue()
back = list(csv.reader(io.StringIO(text, newline='')))
assert back == rows
sys.stdout.write(text + '\x00' + '\n'.join(','.join(f.encode().hex() for f in row) for row in back))
)";
    std::string output = formatstest::python(script);
    size_t zero = output.find('\0');
    // Must stop the test here: adding 1 to npos would wrap to 0 and the whole output would be
    // taken for the hex list.
    ASSERT_NE(zero, std::string::npos);
    std::vector<Fields> expected;
    std::stringstream lines(output.substr(zero + 1));
    for (std::string line; std::getline(lines, line);) {
        Fields row;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            std::string bytes;
            // Two hex digits make one byte: "2c" becomes a comma.
            for (size_t i = 0; i + 1 < field.size(); i += 2)
                bytes += char(std::stoi(field.substr(i, 2), nullptr, 16));
            row.push_back(bytes);
        }
        // getline gives no field after a trailing comma. Three empty fields arrive as ",," and
        // yield only two, so the third is added here.
        if (!line.empty() && line.back() == ',')
            row.push_back("");
        // A row of a single empty field would be an empty line, for which the loop above does not
        // run at all.
        if (line.empty())
            row.push_back("");
        expected.push_back(row);
    }
    csv.setMultiLine(true);
    open(output.substr(0, zero));
    std::vector<Fields> ours;
    while (csv.readRecord())
        ours.push_back(record());
    EXPECT_EQ(ours, expected);
}

}  // namespace csv_test
