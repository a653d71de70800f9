/*
 * Checks how com::String validates Australian identity numbers, phone numbers and email addresses.
 * One test asks Python's stdnum for verdicts on generated numbers and runs the same texts through
 * ours(); the rest walk tables of texts with the exact message or stored form expected. The tests
 * share one contract: a check that refuses throws and leaves the text as it was, while one that
 * passes may rewrite the text and then reports through its bool whether it did. In the tables an
 * empty message stands for a pass, because failureText() is expected to give "" when nothing is
 * thrown.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FailureText.h"
#include "OutsideTool.h"
#include "core/comString.h"

using testing_support::failureText;

namespace {

// The phone table expects this whole text for each number it marks invalid, whatever the cause, so
// a change to one accepted form has to be made here as well as in the checked code.
const char* const PhoneMessage =
    "Phone number must be one of:\n    xxx\n    xxxx\n    13x xxx\n    130x xxx xxx\n    180x xxx xxx\n"
    "    190x xxx xxx\n    04xx xxx xxx\n    (02) xxxx xxxx\n    (03) xxxx xxxx\n    (07) xxxx xxxx\n"
    "    (08) xxxx xxxx\n    +xxxxxxxxxx";

// Generated valid numbers and single-character changes of them, each with python3-stdnum's
// verdict and, for the kinds stored in groups, its grouped form.
const char* const StdnumScript = R"PY(
import random
from stdnum import luhn
from stdnum.au import abn, acn, tfn
from stdnum.iso7064 import mod_11_10

USI = '23456789ABCDEFGHJKLMNPQRSTUVWXYZ'
rng = random.Random(20261216)

def digits(n):
    return ''.join(rng.choice('0123456789') for _ in range(n))

def mutations(number, alphabet):
    out = []
    for _ in range(3):
        i = rng.randrange(len(number))
        c = rng.choice([a for a in alphabet if a != number[i]])
        out.append(number[:i] + c + number[i + 1:])
    return out

def spaced(number):
    # Separators that the digit gathering must ignore.
    kind = rng.randrange(4)
    if kind == 0:
        return number
    if kind == 1:
        return '-'.join(number[i:i + 3] for i in range(0, len(number), 3))
    if kind == 2:
        return '  ' + number + ' '
    return '(' + number[:2] + ') ' + number[2:]

def emit(kind, text, valid, normal=''):
    print('%s|%s|%d|%s' % (kind, text, 1 if valid else 0, normal))

for _ in range(60):
    number = rng.choice('123456789') + digits(8)
    lui = number + luhn.calc_check_digit(number)
    for n in [lui] + mutations(lui, '0123456789'):
        emit('LUI', n, luhn.is_valid(n))

    body = ''.join(rng.choice(USI) for _ in range(9))
    usi = body + luhn.calc_check_digit(body, alphabet=USI)
    for n in [usi] + mutations(usi, USI):
        emit('USI', n, luhn.is_valid(n, alphabet=USI))

    suffix = digits(9)
    a = abn.calc_check_digits(suffix) + suffix
    for n in [a] + mutations(a, '0123456789'):
        valid = abn.is_valid(n)
        emit('ABN', spaced(n), valid, abn.format(n) if valid else '')

    c = digits(8)
    c = c + acn.calc_check_digit(c)
    for n in [c] + mutations(c, '0123456789'):
        valid = acn.is_valid(n)
        emit('ACN', spaced(n), valid, acn.format(n) if valid else '')

    t = [p + d for p in [digits(8)] for d in '0123456789' if tfn.is_valid(p + d)]
    for n in t[:1] + mutations(t[0] if t else digits(9), '0123456789'):
        valid = tfn.is_valid(n)
        emit('TFN', spaced(n), valid, tfn.format(n) if valid else '')

    h = digits(9)
    h = h + mod_11_10.calc_check_digit(h)
    for n in [h] + mutations(h, '0123456789'):
        valid = mod_11_10.is_valid(n)
        emit('CHESSN', spaced(n), valid, n if valid else '')
)PY";

// Runs our check on the text; true when it passed, with the stored text in `normal`.
bool ours(const std::string& kind, const std::string& input, std::string& normal)
{
    // Declared outside the try block so that the handler can still read the text after a throw and
    // compare it with the input.
    com::String text(input.c_str());
    try {
        // These names must match the kinds that the Python script emits. An unknown kind is
        // recorded as a test failure, so a kind added to the script alone can't go by unchecked.
        if (kind == "LUI")
            text.validateLUI();
        else if (kind == "USI")
            text.validateUSI();
        else if (kind == "ABN")
            text.validateABN();
        else if (kind == "ACN")
            text.validateACN();
        else if (kind == "TFN")
            text.validateTFN();
        else if (kind == "CHESSN")
            text.validateCHESSN();
        else
            ADD_FAILURE() << kind;
    } catch (const e::Failure&) {
        EXPECT_EQ(std::string(text.cString()), input) << "a failed check changed the text";
        return false;
    }
    // The LUI and USI checks are const, so for them this is the input again. The script prints no
    // grouped form for those two kinds, and the caller then skips the comparison.
    normal = text.cString();
    return true;
}

// Each output line reads kind|text|verdict|normal. The random generator has a fixed seed, so a
// failing number turns up again on the next run with the same Python.
TEST(Validate, AgreesWithStdnum)
{
    // Starts as a failing value, so the assertion below can't pass on a status that was never set.
    // The output is added to the message because it may hold Python's own error text.
    int status = -1;
    const std::string out = testing_support::runPython(StdnumScript, &status);
    ASSERT_EQ(status, 0) << out;
    std::istringstream lines(out);
    std::string line;
    int count = 0;
    int valid = 0;
    while (std::getline(lines, line)) {
        // Splitting with getline at '|' keeps the blanks around a number, which the script adds on
        // purpose; reading with >> would drop them. For a refused number the line ends in '|', so
        // the last getline finds nothing and leaves normal empty.
        std::istringstream fields(line);
        std::string kind, input, verdict, normal;
        std::getline(fields, kind, '|');
        std::getline(fields, input, '|');
        std::getline(fields, verdict, '|');
        std::getline(fields, normal, '|');
        std::string stored;
        const bool passed = ours(kind, input, stored);
        EXPECT_EQ(passed, verdict == "1") << kind << " " << input;
        // The grouped form is compared only when our check passed. If the verdicts differ, the
        // line above has already reported it.
        if (passed && !normal.empty()) {
            EXPECT_EQ(stored, normal) << kind << " " << input;
        }
        ++count;
        valid += passed;
    }
    // Guards against a short output that would agree trivially. Each of the 60 rounds prints four
    // lines for five kinds and three or four for TFN, so a full run gives between 1380 and 1440.
    EXPECT_GT(count, 1000);
    // Five kinds give 60 valid numbers each, 300 in all. TFN adds at most 60, since some
    // eight-digit starts have no valid last digit. The unchanged numbers thus reach 360 at best,
    // and passing the bound takes at least one changed number that is still valid.
    EXPECT_GT(valid, 360);  // every generated number and some lucky changes
}

TEST(Validate, PureChecksMessages)
{
    // The member pointer is to a const method, so only checks that can't rewrite their text fit in
    // this table. Those that normalise have their own test and their own Case.
    struct Case {
        void (com::String::*check)() const;
        const char* text;
        const char* message;  // "" when it passes
    };
    // The LUI rows show that length is judged on all characters, blanks included: " 123456789" has
    // ten and is refused for the blank. 1234567897 passes because its Luhn sum is 50, while a last
    // digit of 0 gives 43. For USI the characters are judged before the length, so the nine
    // letters "abcdefghi" are refused for their case. The byte rows split their literal in two
    // because a hex escape would otherwise take in the digits that follow.
    const Case cases[] = {
        {&com::String::validateLUI, "", ""},
        {&com::String::validateLUI, "123456789", "LUI must contain 10 digits"},
        {&com::String::validateLUI, "123A567890", "LUI can only contain digits"},
        {&com::String::validateLUI, "1234567890", "LUI can not be verified, please check it and try again"},
        {&com::String::validateLUI, "1234567897", ""},
        {&com::String::validateLUI, " 123456789", "LUI can only contain digits"},
        {&com::String::validateVSN, "", ""},
        {&com::String::validateVSN, "12345678", "VSN must contain 9 digits"},
        {&com::String::validateVSN, "12345678x", "VSN can only contain digits"},
        {&com::String::validateVSN, "123456782", ""},  // the weights are the TFN's
        {&com::String::validateVSN, "123456783", "VSN can not be verified, please check it and try again"},
        {&com::String::validateUSI, "", ""},
        {&com::String::validateUSI, "abcdefghi",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 1 is \"a\": the letters of a USI are capitals"},
        // The golden set's USI: the refusal names the character and why.
        {&com::String::validateUSI, "ABCDE12345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 6 is \"1\": a USI leaves out 0, 1, I and O, which read alike"},
        {&com::String::validateUSI, "ABCDE 2345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 6 is a blank"},
        {&com::String::validateUSI, "ABCDE-2345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 6 is \"-\""},
        {&com::String::validateUSI,
         "ABCDE\x01"
         "2345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 6 is the byte 0x01"},
        {&com::String::validateUSI,
         "ABCDE\xc9"
         "2345",
         "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ\n"
         " - Character 6 is the byte 0xC9"},
        {&com::String::validateUSI, "ABCDEFGHJ", "USI must contain 10 digits and letters\n - It holds 9"},
        {&com::String::validateUSI, "ABCDEFGHJK",
         "Invalid USI\n - Its last character is not the check character of the nine before it"},
    };
    for (const Case& c : cases) {
        const com::String text(c.text);
        EXPECT_EQ(failureText([&] { (text.*c.check)(); }), c.message) << c.text;
        EXPECT_STREQ(text.cString(), c.text);
    }
    // A string that was never set passes like an empty one. These calls need no expectation, since
    // an exception that escapes fails the test.
    com::String null;
    null.validateLUI();
    null.validateUSI();
    null.validateVSN();
}

TEST(Validate, NormalisingChecks)
{
    // Here the method is not const and returns whether it changed the text. A null stored marks a
    // refused row, whose text must stay as given.
    struct Case {
        bool (com::String::*check)();
        const char* text;
        const char* message;  // "" when it passes
        const char* stored;
        bool changed;
    };
    // Digits are gathered first, so separators and letters don't count: "ACN 4085616" is refused
    // for holding seven digits. 51824753556 is a valid ABN because, with 1 taken from its first
    // digit, the weighted sum is 534, or 6 times 89. All zeros are stored as an empty text for
    // ABN, ACN and TFN, but not for CHESSN. Blanks alone are refused as an ABN, though an empty
    // text passes; as an email address they are trimmed to nothing and pass.
    const Case cases[] = {
        {&com::String::validateABN, "51824753556", "", "51 824 753 556", true},
        {&com::String::validateABN, "51 824 753 556", "", "51 824 753 556", false},
        {&com::String::validateABN, "  51-824-753-556 ", "", "51 824 753 556", true},
        {&com::String::validateABN, "00000000000", "", "", true},
        {&com::String::validateABN, "00 000 000 000", "", "", true},
        {&com::String::validateABN, "01824753556", "ABN cannot start with a zero", nullptr, false},
        {&com::String::validateABN, "51824753557", "Invalid ABN", nullptr, false},
        {&com::String::validateABN, "5182475355", "ABN must contain 11 digits", nullptr, false},
        {&com::String::validateABN, "518247535561", "ABN must contain 11 digits", nullptr, false},
        {&com::String::validateABN, "   ", "ABN must contain 11 digits", nullptr, false},
        {&com::String::validateABN, "", "", "", false},
        {&com::String::validateACN, "004085616", "", "004 085 616", true},
        {&com::String::validateACN, "004 085 617", "Invalid ACN", nullptr, false},
        {&com::String::validateACN, "000-000-000", "", "", true},
        {&com::String::validateACN, "ACN 4085616", "ACN must contain 9 digits", nullptr, false},
        {&com::String::validateTFN, "123-456-782", "", "123 456 782", true},
        {&com::String::validateTFN, "123 456 782", "", "123 456 782", false},
        {&com::String::validateTFN, "12345678", "TFN must contain 9 digits", nullptr, false},
        {&com::String::validateTFN, "123456783", "Invalid TFN", nullptr, false},
        {&com::String::validateTFN, "000000000", "", "", true},
        {&com::String::validateCHESSN, "1234567891", "Invalid CHESSN", nullptr, false},
        {&com::String::validateCHESSN, "0000000000", "Invalid CHESSN", nullptr, false},  // no all-zeros rule
        {&com::String::validateCHESSN, "123", "CHESSN must contain 10 digits", nullptr, false},
        {&com::String::validateEmail, "  a.b@example.com", "", "a.b@example.com", true},
        {&com::String::validateEmail, "a.b@example.com", "", "a.b@example.com", false},
        {&com::String::validateEmail, "   ", "", "", true},
        {&com::String::validateEmail, "", "", "", false},
    };
    for (const Case& c : cases) {
        com::String text(c.text);
        // Starts as the opposite of the expected answer, so a passing row succeeds only if the
        // check really returned the right value.
        bool changed = !c.changed;
        EXPECT_EQ(failureText([&] { changed = (text.*c.check)(); }), c.message) << c.text;
        EXPECT_STREQ(text.cString(), c.stored ? c.stored : c.text) << c.text;
        // When the check throws, the assignment inside the lambda never happens and changed still
        // holds its starting value, so it is compared only for passing rows.
        if (!*c.message) {
            EXPECT_EQ(changed, c.changed) << c.text;
        }
    }
    // A null string passes the normalising checks too, and false says that nothing was rewritten.
    com::String null;
    EXPECT_FALSE(null.validateABN());
    EXPECT_FALSE(null.formatPhoneNumber(2));
    EXPECT_FALSE(null.validateEmail());
}

TEST(Validate, PhoneNumbers)
{
    // The area code is an argument beside the text and matters for numbers that come without one.
    // There is no message field because a null stored already implies PhoneMessage.
    struct Case {
        const char* text;
        int areaCode;
        const char* stored;  // null when invalid
        bool changed;
    };
    // An eight-digit number needs an area code of 2, 3, 7 or 8 from the caller; 0 and 4 are
    // refused. A code in the text wins over the argument: 0898765432 with 3 becomes (08) 9876
    // 5432. Six digits pass when they start with 13 but not 130, so 131234 is grouped and 130234
    // refused. A text that starts with + after any blanks loses its outer blanks and is otherwise
    // kept, even the letter in "+61 (3) x".
    const Case cases[] = {
        {"000", 0, "000", false},
        {"1234", 0, "1234", false},
        {"131 234", 0, "131 234", false},
        {"131234", 0, "131 234", true},
        {"130234", 0, nullptr, false},
        {"141234", 0, nullptr, false},
        {"9876 5432", 3, "(03) 9876 5432", true},
        {"98765432", 2, "(02) 9876 5432", true},
        {"98765432", 7, "(07) 9876 5432", true},
        {"98765432", 8, "(08) 9876 5432", true},
        {"98765432", 0, nullptr, false},
        {"98765432", 4, nullptr, false},
        {"1300123456", 0, "1300 123 456", true},
        {"1800-123-456", 0, "1800 123 456", true},
        {"1900 123 456", 0, "1900 123 456", false},
        {"1400123456", 0, nullptr, false},
        {"1310123456", 0, nullptr, false},
        {"0412345678", 0, "0412 345 678", true},
        {"(02) 9876 5432", 0, "(02) 9876 5432", false},
        {"0298765432", 0, "(02) 9876 5432", true},
        {"0898765432", 3, "(08) 9876 5432", true},
        {"0598765432", 0, nullptr, false},
        {"2198765432", 0, nullptr, false},
        {"04123456789", 0, nullptr, false},
        {"12", 0, nullptr, false},
        {"12345", 0, nullptr, false},
        {"+61 3 9876 5432 ", 0, "+61 3 9876 5432", true},
        {"  +61 (3) x", 0, "+61 (3) x", true},
        {"+61398765432", 0, "+61398765432", false},
        {"   ", 3, nullptr, false},
        {"", 3, "", false},
    };
    for (const Case& c : cases) {
        com::String text(c.text);
        bool changed = !c.changed;
        // The lambda stores the result in changed and lets a throw reach failureText(), so one
        // expression checks both outcomes.
        EXPECT_EQ(failureText([&] { changed = text.formatPhoneNumber(c.areaCode); }), c.stored ? "" : PhoneMessage)
            << c.text;
        EXPECT_STREQ(text.cString(), c.stored ? c.stored : c.text) << c.text;
        if (c.stored) {
            EXPECT_EQ(changed, c.changed) << c.text;
        }
    }
}

TEST(Validate, EmailAddresses)
{
    // These pin how lenient the check is: one-character labels, digits alone, doubled hyphens
    // inside a label and many signs before the @ are accepted. Tightening the rules would refuse
    // addresses that pass today.
    const char* const valid[] = {
        "a@b.co",
        "-x@example.com",
        "first.last@sub.example.com.au",
        "o'neil+tag@ex-ample.org",
        "a{b}|c~d`e@x.y",
        "x@a--b.c",
        "x@ab.c--d",
        "1@2.3",
        "_@a.b",
    };
    for (const char* text : valid) {
        com::String address(text);
        // The returned bool is ignored, as only a throw matters here; the trimming is covered by
        // the table of normalising checks.
        EXPECT_EQ(failureText([&] { address.validateEmail(); }), "") << text;
    }
    // Before the @, dots may not lead, trail or double. After it there must be a dot, and no label
    // may be empty, start or end with a hyphen, or hold an underscore. Quotes, brackets, commas,
    // inner blanks, tabs and bytes above 0x7F are refused.
    const char* const invalid[] = {
        "a..b@x.com", "a.@x.com",  ".a@x.com", "a@localhost", "a@x-.com",  "a@x.com-",  "a@b@c.com",
        "a b@x.com",  "a@x.com.",  "@x.com",   "a@",          "a@.x.com",  "a@-x.com",  "\"a\"@x.com",
        "a(b)@x.com", "a,b@x.com", "a@x..com", "a\xe9@x.com", "a@x.c\xe9", "a\t@x.com", "a@x_y.com",
    };
    for (const char* text : invalid) {
        com::String address(text);
        EXPECT_EQ(failureText([&] { address.validateEmail(); }), "Invalid email address!") << text;
        EXPECT_STREQ(address.cString(), text);
    }
}

}  // namespace
