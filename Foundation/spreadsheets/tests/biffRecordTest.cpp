// The BIFF record reader and writer: framing, CONTINUE records, strings in both widths, padding,
// placeholders and the failure texts, on streams in memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SpreadsheetTestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "spreadsheets/biffReader.h"
#include "spreadsheets/biffWriter.h"

namespace biff_record_test {

using spreadsheettest::memoryStream;
using spreadsheettest::testTypes;
using streamtest::failureText;

constexpr uint16_t BOF = 0x0809;
constexpr uint16_t CONTINUE = 0x003C;
constexpr uint16_t LABEL = 0x0204;
constexpr uint16_t SST = 0x00FC;
constexpr uint16_t EndOfFile = 0x000A;

// A record's bytes: header and data.
std::string record(uint16_t type, const std::string& data)
{
    // Type and size are written low byte first: record(BOF, "ab") gives 09 08 02 00 61 62. The
    // size is not checked against the 8,224 bytes a record may hold, so that the cases can also
    // make headers the reader must refuse.
    std::string bytes;
    bytes += char(type & 0xFF);
    bytes += char(type >> 8);
    bytes += char(data.size() & 0xFF);
    bytes += char(data.size() >> 8);
    return bytes + data;
}

std::string u16(uint16_t value) { return std::string{char(value & 0xFF), char(value >> 8)}; }

// The bytes a writer leaves in a memory stream.
std::string written(const std::function<void(biff::Writer*)>& write)
{
    // The action has to end with flush or finish, as the writer holds the open record back until
    // then. The content is copied out before the scope releases the stream.
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    biff::Writer* writer = biff::Writer::create(stream, CONTINUE);
    write(writer);
    return spreadsheettest::contentOf(stream);
}

// What a reader over the bytes makes of them: the outcome the action returns, or the failure.
std::string readBack(const std::string& bytes, const std::function<std::string(biff::Reader*)>& read)
{
    // A failure becomes the outcome as its trace text, so one expected string serves both the
    // cases that read and those that fail.
    com::AutoreleaseScope scope;
    try {
        return read(biff::Reader::create(memoryStream(bytes), &testTypes));
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
}

// Every record the reader moves to (next), as "type:size" items.
std::string recordList(biff::Reader* reader)
{
    // Starts with the current record, since create has already moved to the first one; calling
    // next first would leave it out.
    std::string list = std::to_string(reader->recordType()) + ":" + std::to_string(reader->recordLength());
    while (reader->next())
        list += " " + std::to_string(reader->recordType()) + ":" + std::to_string(reader->recordLength());
    return list;
}

std::string longString(biff::Reader* reader)
{
    com::String text;
    reader->readLongString(text);
    return text.cString();
}

// The string, then the byte after it.
std::string stringThenByte(biff::Reader* reader)
{
    // The extra byte shows where the string reader stopped: a count not fully consumed, or a run
    // left unskipped, would give another character.
    std::string text = longString(reader);
    return text + char(reader->read8());
}

const std::string tenThousand = [] {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += char('a' + i % 26);
    return text;
}();

// "€ “quoted” – dash" in Windows-1252.
const std::string quoted = "\x80 \x93quoted\x94 \x96 dash";

struct Case {
    const char* name;
    std::function<std::string()> bytes;
    std::function<std::string(biff::Reader*)> read;
    std::string expected;
};

// The entries copy tenThousand and quoted, so those must stay above the table: objects of one file
// are initialised in the order they are defined. An entry's place gives its test name.
const Case cases[] = {
    {"a string of 10,000 8-bit characters comes back whole",
     [] {
         return written([](biff::Writer* w) {
             w->begin(LABEL);
             w->writeString(tenThousand.c_str());
             w->flush();
         });
     },
     longString, tenThousand},
    {"it spans its record and one CONTINUE record, which begins with the option byte 0",
     [] {
         return written([](biff::Writer* w) {
             w->begin(LABEL);
             w->writeString(tenThousand.c_str());
             w->flush();
         });
     },
     [](biff::Reader* r) {
         // The string takes 3 + 10,000 bytes, the 3 being its count and option byte. The first
         // record is full at 8,224 and so holds 8,221 characters; the other 1,779 follow behind a
         // new option byte, which makes 1,780.
         std::string layout = std::to_string(r->recordLength());
         r->skipWithin(r->recordLength());
         EXPECT_TRUE(r->nextContinue());
         layout += " " + std::to_string(r->recordLength()) + " " + std::to_string(r->read8());
         return layout + (r->nextContinue() ? " more" : " end");
     },
     "8224 1780 0 end"},
    {"a 16-bit string split over two records reads an 8-bit rest",
     [] {
         // The count of 6 covers both records: three 16-bit characters here, and three 8-bit ones
         // after the option byte 0 of the CONTINUE record. Each part has its own width. The length
         // 4 is given since the literal begins with a zero.
         return record(LABEL, u16(6) + "\x01" + u16('A') + u16('B') + u16(0x20AC)) +
             record(CONTINUE, std::string("\0cde", 4));
     },
     longString,
     "AB\x80"
     "cde"},
    {"a short string with a count of 200 reads 200 characters",
     [] { return record(LABEL, std::string("\xC8\0", 2) + std::string(200, 'z')); },
     [](biff::Reader* r) {
         // The count is the single byte C8, which must be taken as unsigned: as a signed char it
         // would be -56. The option byte follows, and nothing is left over after the characters.
         com::String text;
         r->readShortString(text);
         return std::to_string(text.length()) + " " + std::to_string(r->remaining());
     },
     "200 0"},
    {"characters that Windows-1252 lacks read as \"?\", a surrogate pair as one",
     [] {
         // Six 16-bit units make five characters, as D83D and DE00 are one pair. 0xE9 is the same
         // in Windows-1252, and the dash 0x2013 is 0x96 there.
         return record(LABEL,
                       u16(6) + "\x01" + u16(0x4E2D) + u16(0xD83D) + u16(0xDE00) + u16('x') + u16(0xE9) + u16(0x2013));
     },
     longString, "??x\xE9\x96"},
    {"8-bit characters are Latin-1: 0x80 is a control character, not \"€\"",
     [] { return record(LABEL, u16(3) + std::string("\0\x80\xE9\x81", 4)); }, longString, "?\xE9\x81"},
    {"a string ends at its first zero character and its count is consumed",
     [] { return record(LABEL, u16(4) + std::string("\0ab\0c", 5) + "!"); }, stringThenByte, "ab!"},
    {"runs and extension data after the characters are skipped, also into a CONTINUE record",
     [] {
         // The option byte 0C announces runs and extension data. Their sizes come before the
         // characters: 1 run of 4 bytes and 3 bytes of extension. After "ab" come "rrrr" and "x",
         // then "yz" in the CONTINUE record, which has no option byte because no characters go on
         // there. The next byte is "!".
         return record(SST, u16(2) + "\x0C" + u16(1) + std::string("\x03\0\0\0", 4) + "ab" + "rrrr" + "x") +
             record(CONTINUE, "yz!");
     },
     stringThenByte, "ab!"},
    {"a string without the CONTINUE record it needs is too short",
     [] { return record(LABEL, u16(3) + std::string("\0ab", 3)); }, longString,
     "Record is too short\n - Record: 0204 LABEL\n - Position: 0005\n - Available: 0 bytes\n"
     " - Expecting: 1 bytes\n - Description: 8-bit Integer"},
    {"\"€ “quoted” – dash\" goes out as UTF-16 and comes back",
     [] {
         return written([](biff::Writer* w) {
             w->begin(LABEL);
             w->writeString(quoted.c_str());
             w->flush();
         });
     },
     [](biff::Reader* r) {
         // The 17 characters take 2 bytes each, even the plain letters, since one option byte sets
         // the width for all: 3 + 34 = 37.
         EXPECT_EQ(r->recordLength(), 3 + 2 * int(quoted.size()));
         return longString(r);
     },
     quoted},
    {"a string that Latin-1 holds goes out in 8 bits",
     [] {
         return written([](biff::Writer* w) {
             w->begin(LABEL);
             w->writeString("caf\xE9");
             w->flush();
         });
     },
     [](biff::Reader* r) { return std::to_string(r->recordLength()) + " " + longString(r); }, "7 caf\xE9"},
    {"a stream of one record padded to 4,096 bytes reads as one record, then the end",
     [] {
         // The record takes 4 + 96 = 100 bytes. The reader has consumed 104, because it reads the
         // next header ahead; the zeros of the padding count there as the end and not as a record.
         // 2057 is 0x0809.
         return written([](biff::Writer* w) {
             w->begin(BOF);
             w->write(std::string(96, 'b').data(), 96);
             w->finish();
         });
     },
     [](biff::Reader* r) { return std::to_string(r->consumed()) + " " + recordList(r); }, "104 2057:96"},
    {"the first record is a CONTINUE record", [] { return record(CONTINUE, "ab"); }, recordList,
     "First record is of type 'continue' in the BIFF stream"},
    {"the first record has size 8,225", [] { return record(BOF, std::string(8225, 'x')); }, recordList,
     "Record size overflow in first record of BIFF stream"},
    {"the next record has size 8,225", [] { return record(BOF, "ab") + record(EndOfFile, std::string(8225, 'x')); },
     recordList, "Record size overflow in next record of BIFF stream"},
    {"after a header it cannot use the reader reads nothing more",
     [] { return record(BOF, "ab") + record(LABEL, "cd") + record(EndOfFile, std::string(8225, 'x')); },
     [](biff::Reader* r) {
         // The header at fault is that of the third record, yet the move to the second already
         // fails, since next reads one header ahead. After that it answers false and does not
         // throw again.
         std::string text = failureText([&] { r->next(); });
         return text + (r->next() ? " more" : " end");
     },
     "Record size overflow in next record of BIFF stream end"},
    {"a 3-byte tail after the last record", [] { return record(BOF, "ab") + "xyz"; }, recordList,
     "Could not read next record header of BIFF stream"},
    {"a record cut short by the end of the stream",
     [] { return record(BOF, "ab") + record(EndOfFile, "abcd").substr(0, 6); }, recordList,
     "Read 2 bytes, had asked for 4 bytes"},
    {"CONTINUE records are skipped by next and entered by nextContinue",
     [] { return record(BOF, "a") + record(CONTINUE, "bc") + record(CONTINUE, "d") + record(EndOfFile, ""); },
     [](biff::Reader* r) {
         // nextContinue enters "bc", 2 bytes long. recordList then starts from there (60 is 0x3C),
         // and next passes over the second CONTINUE record to the end record, type 10.
         std::string moves = r->nextContinue() ? "c" : "-";
         moves += std::to_string(r->recordLength());
         return moves + " " + recordList(r);
     },
     "c2 60:2 10:0"},
    {"expect16 of 0x0600 on 0x0500", [] { return record(BOF, u16(0x0500)); },
     [](biff::Reader* r) {
         r->expect16(0x0600);
         return std::string();
     },
     "Record data mismatch\n - Record: 0809 BOF\n - Position: 0002\n - Integer16: 0500\n - Expecting: 0600"},
    {"expect8 and expect32 name their widths", [] { return record(BOF, "\x07" + u16(1) + u16(0)); },
     [](biff::Reader* r) {
         // The byte 7 matches and is consumed, so the mismatch is reported after the integer, at 1
         // + 4 = 5.
         r->expect8(7);
         return failureText([&] { r->expect32(2); });
     },
     "Record data mismatch\n - Record: 0809 BOF\n - Position: 0005\n - Integer32: 00000001\n - Expecting: 00000002"},
    {"a read beyond the record", [] { return record(BOF, "ab"); },
     [](biff::Reader* r) { return std::to_string(r->read32()); },
     "Record is too short\n - Record: 0809 BOF\n - Position: 0000\n - Available: 2 bytes\n"
     " - Expecting: 4 bytes\n - Description: 32-bit Integer"},
    {"another record than the one expected", [] { return record(BOF, ""); },
     [](biff::Reader* r) {
         r->expectRecord(SST);
         return std::string();
     },
     "Unexpected record\n - Expect: 00fc SST\n - Record: 0809 BOF"},
    {"a record looked for up to the end", [] { return record(BOF, "") + record(LABEL, ""); },
     [](biff::Reader* r) {
         r->findRecord(SST);
         return std::string();
     },
     "Expecting to find record\n - Record: 00fc SST"},
    {"either of two records looked for up to the end", [] { return record(BOF, ""); },
     [](biff::Reader* r) {
         // testTypes has no name for 0x1234, so its line ends after the number and a blank.
         r->findEither(SST, 0x1234);
         return std::string();
     },
     "Expecting to find either record\n - Record: 00fc SST\n - Record: 1234 "},
    {"findRecord stops on the record, nextExpected fails after the last",
     [] { return record(BOF, "") + record(LABEL, "") + record(EndOfFile, ""); },
     [](biff::Reader* r) {
         r->findRecord(LABEL);
         r->nextExpected();
         EXPECT_EQ(r->recordType(), EndOfFile);
         r->nextExpected();
         return std::string();
     },
     "Expecting more records after\n - Record: 000a EOF"},
    {"skipBytes runs on into CONTINUE records, and needs them",
     [] { return record(SST, "abc") + record(CONTINUE, "defg") + record(EndOfFile, ""); },
     [](biff::Reader* r) {
         // Five bytes are "abc" and "de", so "f" is read next. Only "g" is left then, and the
         // record that follows is no CONTINUE record.
         r->skipBytes(5);
         std::string at(1, char(r->read8()));
         return at + failureText([&] { r->skipBytes(2); });
     },
     "fExpecting continue\n - Record: 003c CONTINUE"},
};

class BiffCase : public ::testing::TestWithParam<Case> {};

TEST_P(BiffCase, ReadsAsExpected)
{
    const Case& c = GetParam();
    EXPECT_EQ(readBack(c.bytes(), c.read), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Records, BiffCase, ::testing::ValuesIn(cases), [](const ::testing::TestParamInfo<Case>& test) {
    return "Case" + std::to_string(test.index);
});

TEST(BiffWriter, FinishPadsShortStreamsOnly)
{
    // 4 + 96 bytes, then 3,996 zeros up to 4,096. The second stream is already longer and stays at
    // 4 + 4,996 = 5,000: it is not rounded up to a multiple.
    std::string hundred = written([](biff::Writer* w) {
        w->begin(BOF);
        w->write(std::string(96, 'x').data(), 96);
        w->finish();
    });
    EXPECT_EQ(hundred.size(), 4096u);
    EXPECT_EQ(hundred.substr(100), std::string(3996, '\0'));
    std::string large = written([](biff::Writer* w) {
        w->begin(BOF);
        w->write(std::string(4996, 'x').data(), 4996);
        w->finish();
    });
    EXPECT_EQ(large.size(), 5000u);
}

TEST(BiffWriter, Delayed32PatchesTheStreamOrTheOpenRecord)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(0);
    biff::Writer* writer = biff::Writer::create(stream, CONTINUE);
    writer->begin(BOF);
    writer->write16(1);
    // Puts four zero bytes in the record and remembers their place in the stream: 6, after the
    // header of 4 and the 2 bytes of write16.
    biff::Writer::Delayed32* flushed = writer->delayed32();
    writer->flush();
    int32_t end = stream->position();
    flushed->set(0x11223344);
    // set goes back to patch bytes already in the stream and must return to the end, or the next
    // record would be written in the wrong place.
    EXPECT_EQ(stream->position(), end);
    // Set while its record is still open: the flush must not write the zero over it.
    writer->begin(LABEL);
    biff::Writer::Delayed32* open = writer->delayed32();
    open->set(0xA1B2C3D4);
    writer->flush();
    EXPECT_EQ(flushed->position(), 6);
    EXPECT_EQ(open->position(), end + 4);
    std::string bytes = spreadsheettest::contentOf(stream);
    EXPECT_EQ(bytes, record(BOF, u16(1) + "\x44\x33\x22\x11") + record(LABEL, "\xD4\xC3\xB2\xA1"));
}

TEST(BiffWriter, Delayed32BeginsAContinueRecordWhenFourBytesDoNotFit)
{
    std::string bytes = written([](biff::Writer* w) {
        w->begin(BOF);
        // Leaves 2 of the 8,224 bytes free. The value is not split over two records but goes whole
        // into the CONTINUE record, which has no option byte as it carries no characters.
        w->write(std::string(8222, 'x').data(), 8222);
        w->delayed32()->set(0x01020304);
        w->flush();
    });
    EXPECT_EQ(bytes, record(BOF, std::string(8222, 'x')) + record(CONTINUE, "\x04\x03\x02\x01"));
}

// A string that fits whole in an empty record is not split; a longer one starts where it is.
TEST(BiffWriter, StringsBeginAContinueRecordOnlyWhenTheyWouldFitWhole)
{
    std::string bytes = written([](biff::Writer* w) {
        w->begin(SST);
        // Leaves 24 bytes free, too few for the string's 3 + 30 = 33. It fits whole in an empty
        // record and moves there, so the CONTINUE record starts with the count and not with a lone
        // option byte.
        w->write(std::string(8200, 'x').data(), 8200);
        w->writeString(std::string(30, 'a').c_str());
        w->flush();
    });
    EXPECT_EQ(bytes, record(SST, std::string(8200, 'x')) + record(CONTINUE, u16(30) + '\0' + std::string(30, 'a')));
}

TEST(BiffWriter, WideCharactersAreNotSplitAcrossRecords)
{
    std::string text(5000, '\x80');
    std::string bytes = written([&](biff::Writer* w) {
        w->begin(LABEL);
        // With this byte and the string's 3, an even 8,220 bytes are left, which the two-byte
        // characters fill to the last one.
        w->write("x", 1);
        w->writeString(text.c_str());
        w->flush();
    });
    // 1 + 3 header bytes, then 4,110 characters (8,220 bytes) fill the record; the rest follows
    // the option byte 1.
    ASSERT_EQ(bytes.size(), size_t(4 + 8224 + 4 + 1 + 2 * (5000 - 4110)));
    // Offset 8,228 is past the first header and 8,224 bytes of data. The remaining 890 characters
    // and the option byte make a size of 1,781.
    EXPECT_EQ(bytes.substr(8228, 5), record(CONTINUE, "").substr(0, 2) + u16(1 + 2 * 890) + "\x01");
    EXPECT_EQ(readBack(bytes,
                       [](biff::Reader* r) {
                           r->skipWithin(1);
                           return longString(r);
                       }),
              text);
}

TEST(BiffWriter, StringsOver65535CharactersAreRefused)
{
    std::string text = failureText([] {
        written([](biff::Writer* w) {
            w->begin(LABEL);
            w->writeString(std::string(65536, 'a').c_str());
        });
    });
    EXPECT_EQ(text, "String is too long for a BIFF record\n - Length: 65536\n - Maximum: 65535");
    // The largest value of the 16-bit count must still go through; the characters then take the
    // first record and seven CONTINUE records.
    std::string longest = std::string(65535, 'a');
    std::string bytes = written([&](biff::Writer* w) {
        w->begin(LABEL);
        w->writeString(longest.c_str());
        w->flush();
    });
    EXPECT_EQ(readBack(bytes, longString), longest);
}

TEST(BiffWriter, RichStringsCarryTheirRunCount)
{
    std::string bytes = written([](biff::Writer* w) {
        w->begin(SST);
        w->writeRichString("ab", 2);
        // The string carries only the count; the caller writes the runs, 4 bytes each. With a
        // count of 0 the second string has neither the flag 08 nor a count, just the option byte 1
        // for 16 bits.
        w->write(std::string(8, 'r').data(), 8);
        w->writeWideRichString("c", 0);
        w->flush();
    });
    EXPECT_EQ(bytes, record(SST, u16(2) + "\x08" + u16(2) + "ab" + std::string(8, 'r') + u16(1) + "\x01" + u16('c')));
    EXPECT_EQ(readBack(bytes,
                       [](biff::Reader* r) {
                           com::String first, second;
                           int32_t runs = 0, extension = 0;
                           r->readRichString(first, runs, extension);
                           // Skips 4 bytes a run, which readRichString leaves unread; without it
                           // the second string would begin in the runs.
                           r->skipQuads(runs);
                           r->readLongString(second);
                           return std::string(first.cString()) + std::to_string(runs) + second.cString();
                       }),
              "ab2c");
}

TEST(BiffReader, DumpShowsTheRecordFromTheReadPosition)
{
    com::AutoreleaseScope scope;
    std::string data = "ABCDEFGHIJKLMNOPQRSTU\x01\x7F";
    biff::Reader* reader = biff::Reader::create(memoryStream(record(BOF, data)), &testTypes);
    // The rows still start at multiples of 16: the first covers 0 to 15 with its first five places
    // blank, though its label is the read position 5.
    reader->skipWithin(5);
    // Bytes before the read position and after the record's end are blanks, in both columns.
    std::string first = "0005:" + std::string(5 * 3, ' ') + " 46 47 48 49 4a 4b 4c 4d 4e 4f 50  " +
        std::string(5, ' ') + "FGHIJKLMNOP\n";
    // The data has 23 bytes, so 7 fall in this row. The bytes 01 and 7F are not printable and show
    // as dots.
    std::string last =
        "0010: 51 52 53 54 55 01 7f" + std::string(9 * 3, ' ') + "  QRSTU.." + std::string(9, ' ') + "\n";
    EXPECT_EQ(std::string(reader->dumpText().cString()), "RECORD 0809 BOF\n" + first + last);
}

}  // namespace biff_record_test
