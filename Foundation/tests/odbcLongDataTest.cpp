#include <gtest/gtest.h>

#include <random>
#include <string>

#include "OdbcServerFixture.h"
#include "comException.h"
#include "comMemoryStream.h"
#include "odbcLongData.h"

namespace {

TEST(OdbcMemo, GrowsInSteps)
{
    odbc::Memo memo;
    EXPECT_TRUE(memo.isNull());
    memo.reserve(0, false);
    EXPECT_EQ(255, memo.capacity());
    memo.reserve(300, false);
    EXPECT_EQ(511, memo.capacity());
    EXPECT_TRUE(memo.isNull());
    EXPECT_THROW(memo.reserve(-1, false), e::Assertion);
}

TEST(OdbcMemo, TextAppendAndTrim)
{
    odbc::Memo memo;
    memo.append("abc", 3);
    EXPECT_STREQ("abc", memo.text());
    memo.append("de\0fg", 5);
    EXPECT_STREQ("abcde", memo.text());
    EXPECT_EQ(5, memo.length());
    std::string big(1000, 'x');
    memo.append(big.c_str(), 1000);
    EXPECT_EQ(1005, memo.length());
    EXPECT_EQ("abcde" + big, std::string(memo.text()));

    odbc::Memo empty;
    empty.setEmpty();
    EXPECT_FALSE(empty.isNull());
    empty.appendChar('z');
    EXPECT_STREQ("z", empty.text());

    odbc::Memo lines;
    lines.set("text  \n \n  ");
    lines.trimTrailingLines();
    EXPECT_STREQ("text", lines.text());
    odbc::Memo null;
    null.trimTrailingBlanks();
    EXPECT_FALSE(null.isNull());
    EXPECT_EQ(0, null.length());
}

TEST(OdbcBlob, StreamsSetTheirIndicator)
{
    com::AutoreleaseScope scope;
    odbc::Binary blob;
    EXPECT_TRUE(blob.isNull());
    com::MemoryStream* stream = com::MemoryStream::create(0);
    std::string data(5000, 'q');
    stream->writeAll(data.data(), int32_t(data.size()));
    blob.setStream(stream);
    EXPECT_EQ(-5100, blob.indicator());
    EXPECT_EQ(0, stream->position());
    blob.setStream(nullptr);
    EXPECT_TRUE(blob.isNull());
    EXPECT_THROW(blob.setLengthAtExecution(-1), e::Assertion);
}

using OdbcLongDataServer = OdbcServerTest;

std::string randomBytes(size_t n, bool text)
{
    std::mt19937 random(42);
    std::string bytes(n, '\0');
    for (char& c : bytes)
        c = text ? char(' ' + random() % 95) : char(random() % 256);
    return bytes;
}

TEST_P(OdbcLongDataServer, BlobsOfSeveralMegabytesComeBackByteIdentical)
{
    run(isMariaDB() ? "create table [L] ([Id] int primary key, [Memo] longtext, [Data] longblob)"
                    : "create table [L] ([Id] int primary key, [Memo] text, [Data] bytea)");
    std::string text = randomBytes(3 * 1024 * 1024 + 17, true);
    std::string bytes = randomBytes(5 * 1024 * 1024 + 3, false);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    {
        odbc::Text memo;
        odbc::Binary data;
        com::MemoryStream* textStream = com::MemoryStream::create(0);
        textStream->writeAll(text.data(), int32_t(text.size()));
        memo.setStream(textStream);
        com::MemoryStream* dataStream = com::MemoryStream::create(0);
        dataStream->writeAll(bytes.data(), int32_t(bytes.size()));
        data.setStream(dataStream);
        odbc::Integer id(1);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, memo);
        command->bindBlobParameter(3, data);
        command->execute("insert into [L] ([Id], [Memo], [Data]) values (?, ?, ?)");
        command->reset();
        // An empty stream is an empty value, no stream a NULL.
        odbc::Text empty;
        empty.setStream(com::MemoryStream::create(0));
        odbc::Binary none;
        id.set(2);
        command->bindIntegerParameter(1, 1, id);
        command->bindBlobParameter(2, empty);
        command->bindBlobParameter(3, none);
        command->execute("insert into [L] ([Id], [Memo], [Data]) values (?, ?, ?)");
        command->reset();
    }
    command->execute("select [Memo], [Data] from [L] order by [Id]");
    ASSERT_TRUE(command->fetch());
    odbc::Text memo;
    odbc::Binary data;
    command->getBlob(1, memo);
    command->getBlob(2, data);
    auto* memoStream = static_cast<com::MemoryStream*>(memo.stream());
    auto* dataStream = static_cast<com::MemoryStream*>(data.stream());
    ASSERT_NE(nullptr, memoStream);
    ASSERT_NE(nullptr, dataStream);
    EXPECT_TRUE(text == std::string(memoStream->bytes(), size_t(memoStream->size())));
    EXPECT_TRUE(bytes == std::string(dataStream->bytes(), size_t(dataStream->size())));
    EXPECT_EQ(odbc::lengthAtExecution(odbc::Length(bytes.size())), data.indicator());
    ASSERT_TRUE(command->fetch());
    command->getBlob(1, memo);
    command->getBlob(2, data);
    EXPECT_FALSE(memo.isNull());
    EXPECT_EQ(0, memo.stream()->getSize());
    EXPECT_TRUE(data.isNull());
    command->reset();
}

TEST_P(OdbcLongDataServer, MemosAndImagesReadInPieces)
{
    run(isMariaDB() ? "create table [M] ([Id] int primary key, [Memo] longtext, [Data] longblob)"
                    : "create table [M] ([Id] int primary key, [Memo] text, [Data] bytea)");
    std::string text = randomBytes(10000, true);
    std::string bytes = randomBytes(9000, false);
    com::AutoreleaseScope scope;
    odbc::Command* command = database->queryCommand();
    odbc::Memo memo;
    memo.set(text.c_str());
    odbc::Image image;
    image.set(bytes.data(), int(bytes.size()));
    odbc::Integer id(1);
    command->bindIntegerParameter(1, 1, id);
    command->bindMemoParameter(2, 1, memo);
    command->bindImageParameter(3, 1, image);
    command->execute("insert into [M] values (?, ?, ?)");
    command->reset();
    command->execute("insert into [M] values (2, '', null)");
    command->execute("select [Memo], [Data] from [M] order by [Id]");
    odbc::Memo readMemo;
    odbc::Image readImage;
    ASSERT_TRUE(command->fetch());
    command->getMemo(1, readMemo);
    command->getImage(2, readImage);
    EXPECT_EQ(text, std::string(readMemo.text()));
    EXPECT_TRUE(bytes == std::string(reinterpret_cast<const char*>(readImage.bytes()), size_t(readImage.length())));
    ASSERT_TRUE(command->fetch());
    command->getMemo(1, readMemo);
    command->getImage(2, readImage);
    EXPECT_FALSE(readMemo.isNull());
    EXPECT_EQ(0, readMemo.length());
    EXPECT_TRUE(readImage.isNull());
    command->reset();
}

ODBC_ON_BOTH_SERVERS(OdbcLongDataServer);

}  // namespace
