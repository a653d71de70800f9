/*
 * Checks percent-escaping and its reverse against fixed pairs, against Python's urllib for the
 * byte values 1 to 255, and with malformed input. Two helpers copy a std::string into a
 * com::String, which http::escape and http::unescape change in place, and return the result for
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "OutsideTool.h"
#include "http/httpClient.h"

namespace http_client_test {

std::string escaped(const std::string& text, bool strict)
{
    com::String s(text.data(), int(text.size()));
    http::escape(s, strict);
    return s.text();
}

std::string unescaped(const std::string& text)
{
    com::String s(text.data(), int(text.size()));
    http::unescape(s);
    // The length is passed because decoded text can hold a zero byte: "%00" has to come back as
    // one byte, not as an empty string.
    return std::string(s.text(), size_t(s.length()));
}

TEST(HttpEscape, FormAndStrictStyles)
{
    struct Case {
        const char* text;
        const char* form;
        const char* strict;
    } cases[] = {
        {"a b&c", "a+b%26c", "a%20b%26c"},
        {"-._~AZaz09", "-._~AZaz09", "-._~AZaz09"},
        {"\xE9", "%E9", "%E9"},
        {"\r\n/+=%", "%0D%0A%2F%2B%3D%25", "%0D%0A%2F%2B%3D%25"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escaped(c.text, false), c.form) << c.text;
        EXPECT_EQ(escaped(c.text, true), c.strict) << c.text;
    }
}

TEST(HttpEscape, AgreesWithPythonOverEveryByte)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(char(b));
    std::string python = testing_support::runPythonWithInput(
        "import sys, urllib.parse\n"
        "data = sys.stdin.buffer.read()\n"
        "sys.stdout.write(urllib.parse.quote(data, safe='~') + '\\n' + urllib.parse.quote_plus(data, safe='~'))\n",
        all);
    ASSERT_FALSE(python.empty());
    // The first newline separates the two results, as quoting turns a newline in the data into
    // %0A.
    size_t line = python.find('\n');
    EXPECT_EQ(escaped(all, true), python.substr(0, line));
    EXPECT_EQ(escaped(all, false), python.substr(line + 1));
    // Only the strict style makes the round trip: the form style writes a space as "+", which
    // unescape leaves as it is.
    EXPECT_EQ(unescaped(escaped(all, true)), all);
}

TEST(HttpUnescape, DecodesAndRefusesMalformedEscapes)
{
    EXPECT_EQ(unescaped("a%2Fb"), "a/b");
    EXPECT_EQ(unescaped("a+b"), "a+b");
    // The expected literal is split because "\xE9A" would read the A as another hex digit.
    EXPECT_EQ(unescaped("%e9%41x"),
              "\xE9"
              "Ax");
    EXPECT_EQ(unescaped("%00"), std::string(1, '\0'));
    // Outside input: an input error, not an internal assertion.
    for (const char* bad : {"abc%4", "%", "x%G1", "%1G"}) {
        std::string text = testing_support::failureText([&] { unescaped(bad); });
        EXPECT_NE(text.find("Malformed percent escape"), std::string::npos) << bad << ": " << text;
        // The expected e::Failure is swallowed inside, so this check concerns assertions alone.
        EXPECT_TRUE(testing_support::assertionText([&] {
                        try {
                            unescaped(bad);
                        } catch (const e::Failure&) {
                        }
                    }).empty());
    }
}

}  // namespace http_client_test
