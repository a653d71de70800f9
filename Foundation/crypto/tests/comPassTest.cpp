/*
 * Checks password hashing in the md5crypt form $1$salt$digest, with openssl passwd as the judge.
 * crypt takes the salt from the front of the text it is given, so a stored hash can be passed back
 * as its own salt, and check rests on that property. Malformed salts must throw with a fixed text.
 * makeSalt and hash are checked for form and for differing results, since their output is random.
 */
#include "crypto/comPass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CryptoTestTools.h"
#include "core/comException.h"

namespace com_pass_test {

// The 64 characters that md5crypt uses for six bits each, and the ones allowed in a generated
// salt.
const char kAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Takes the salt with its $1$ prefix and closing $, or a whole stored hash. Lengths are passed
// explicitly, so neither text is cut at a NUL on the way in.
std::string md5crypt(const std::string& salt, const std::string& password)
{
    com::String out;
    com::Pass::crypt(out, com::String(salt.data(), int(salt.size())),
                     com::String(password.data(), int(password.size())));
    return out.cString();
}

// The text "no failure" lets an accepted salt show up as a plain mismatch in the caller's
// comparison.
std::string cryptFailure(const std::string& salt)
{
    try {
        md5crypt(salt, "secret");
    } catch (const e::Failure& failure) {
        return failure.traceText().cString();
    }
    return "no failure";
}

// Salts of 0 to 8 characters against passwords around the 16-byte block of step 6,
// one with Windows-1252 bytes, each judged by OpenSSL's md5crypt.
TEST(ComPass, AgreesWithOpensslPasswd)
{
    const char* salts[] = {"", "a", "./", "xyz", "Ab9.", "saltA", "123456", "q/W.e9Z", "abcdefgh", "zzzzzzzz"};
    const std::string passwords[] = {"",
                                     "a",
                                     "password",
                                     "0123456789abcdef",
                                     "0123456789abcdefg",
                                     "a long pass phrase of more than thirty-two bytes",
                                     "caf\xe9 \x80"};
    for (const char* salt : salts) {
        for (const std::string& password : passwords) {
            platform::CapturedRun tool =
                testing_support::runTool({"/usr/bin/openssl", "passwd", "-1", "-salt", salt, password});
            ASSERT_EQ(tool.exitCode, 0) << tool.output;
            // Drops the line end that openssl prints after the hash.
            std::string expected = tool.output.substr(0, tool.output.find('\n'));
            std::string actual = md5crypt(std::string("$1$") + salt + "$", password);
            EXPECT_EQ(actual, expected) << "salt '" << salt << "' password '" << password << "'";
            // $1$ is 3 characters and the closing $ is 1. The 16 digest bytes are 128 bits, which
            // take 22 characters of six bits.
            EXPECT_EQ(actual.size(), 3 + std::strlen(salt) + 1 + 22);
        }
    }
}

TEST(ComPass, StoredHashServesAsItsOwnSalt)
{
    std::string stored = md5crypt("$1$abcdefgh$", "password");
    EXPECT_EQ(stored, "$1$abcdefgh$G//4keteveJp0qb8z2DxG/");
    // Whatever follows the $ after the salt is ignored by crypt, so the old digest does not
    // influence the new one.
    EXPECT_EQ(md5crypt(stored, "password"), stored);
    EXPECT_TRUE(com::Pass::check(com::String(stored.c_str()), com::String("password")));
    EXPECT_FALSE(com::Pass::check(com::String(stored.c_str()), com::String("Password")));
    // One extra character at the end must fail: the digest part is ignored as salt but compared in
    // full.
    EXPECT_FALSE(com::Pass::check(com::String((stored + "x").c_str()), com::String("password")));
    std::string otherCase = stored;
    // The text has 34 characters, so this is index 32, the last letter before the final slash.
    otherCase[otherCase.size() - 2] = 'g';  // "G/" becomes "g/": only the case of one letter differs
    EXPECT_FALSE(com::Pass::check(com::String(otherCase.c_str()), com::String("password")));
}

TEST(ComPass, SaltErrorsGiveTheirTexts)
{
    // The general line comes first and the reason follows on a line of its own.
    const char* context = "Could not MD5 secret from salt and password\n";
    EXPECT_EQ(cryptFailure(""), std::string(context) + "Salt has unknown prefix");
    EXPECT_EQ(cryptFailure("$0$"), std::string(context) + "Salt has unknown prefix");
    EXPECT_EQ(cryptFailure("abcdefgh"), std::string(context) + "Salt has unknown prefix");
    EXPECT_EQ(cryptFailure("$2$ab$"), std::string(context) + "Salt has unknown prefix");
    EXPECT_EQ(cryptFailure("$1$"), std::string(context) + "Salt is missing terminator");
    EXPECT_EQ(cryptFailure("$1$abcd"), std::string(context) + "Salt is missing terminator");
    // Nine characters before the $, one more than the limit of eight.
    EXPECT_EQ(cryptFailure("$1$abcdefghi$"), std::string(context) + "Salt is too long");
    // 3 + 0 + 1 + 22 = 26 for an empty salt, and 3 + 8 + 1 + 22 = 34 for the longest one.
    EXPECT_EQ(md5crypt("$1$$", "").size(), 26u);
    EXPECT_EQ(md5crypt("$1$abcdefgh$", "x").size(), 34u);
    // check lets a malformed stored text fail rather than answer false
    EXPECT_THROW(com::Pass::check(com::String("$0$"), com::String("x")), e::Failure);
}

TEST(ComPass, NewHashesHaveFreshSalts)
{
    com::String salt;
    com::Pass::makeSalt(salt);
    // Prefix 3, salt 8, closing $ 1. The salt characters are thus at index 3 to 10.
    ASSERT_EQ(salt.length(), 12);
    EXPECT_TRUE(salt.hasPrefix("$1$"));
    EXPECT_EQ(salt.characterAtIndex(11), '$');
    for (int i = 3; i < 11; ++i)
        EXPECT_NE(std::strchr(kAlphabet, salt.characterAtIndex(i)), nullptr);

    com::String first, second;
    com::Pass::hash(first, com::String("secret"));
    com::Pass::hash(second, com::String("secret"));
    EXPECT_EQ(first.length(), 34);
    // Equal passwords give different hashes because each call makes a new salt. check still
    // accepts both, as it reads the salt from the stored text.
    EXPECT_FALSE(first.equals(second));
    EXPECT_TRUE(com::Pass::check(first, com::String("secret")));
    EXPECT_TRUE(com::Pass::check(second, com::String("secret")));
}

}  // namespace com_pass_test
