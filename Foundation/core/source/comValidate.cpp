// Checks of the identifiers and numbers that training organisations record.

#include <cstring>

#include "core/comException.h"
#include "core/comString.h"
#include "core/comText.h"

namespace com {

namespace {

constexpr char PhoneMessage[] =
    "Phone number must be one of:\n    xxx\n    xxxx\n    13x xxx\n    130x xxx xxx\n    180x xxx xxx\n"
    "    190x xxx xxx\n    04xx xxx xxx\n    (02) xxxx xxxx\n    (03) xxxx xxxx\n    (07) xxxx xxxx\n"
    "    (08) xxxx xxxx\n    +xxxxxxxxxx";

constexpr char UsiAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

[[noreturn]] void fail(const char* message) { throw e::Failure(message); }

int digitValue(char c) { return c - '0'; }

// The digits of a number typed with any separators. Leading blanks are skipped; blanks only,
// or more than `maximum` digits, are invalid with the kind's length message. Gathering stops
// early enough that no text can overrun the buffer.
struct Digits {
    static constexpr int Capacity = 20;
    char digit[Capacity + 1] = {};
    int count = 0;

    bool gather(const String& text, int maximum)
    {
        const char* p = text.cString();
        while (*p == ' ')
            ++p;
        if (!*p)
            return false;
        for (; *p; ++p) {
            if (!isDigit(static_cast<unsigned char>(*p)))
                continue;
            if (count == maximum || count == Capacity)
                return false;
            digit[count++] = *p;
        }
        return true;
    }
    bool allZero() const
    {
        for (int i = 0; i < count; ++i)
            if (digit[i] != '0')
                return false;
        return true;
    }
    int weighted(const int* weights) const
    {
        int sum = 0;
        for (int i = 0; i < count; ++i)
            sum += digitValue(digit[i]) * weights[i];
        return sum;
    }
    // Lays the digits out: each '#' of the layout takes the next digit, anything else is kept.
    String laidOut(const char* layout) const
    {
        String out;
        int next = 0;
        for (const char* p = layout; *p; ++p)
            out.appendCharacter(*p == '#' ? digit[next++] : *p);
        return out;
    }
};

// Stores `normal` unless the text already equals it.
bool store(String& text, const String& normal)
{
    if (text.equals(normal))
        return false;
    text = normal;
    return true;
}

bool clearText(String& text)
{
    const bool changed = !text.isEmpty();
    text.clear();
    return changed;
}

// Nine digits grouped in threes, emptied when all zero, checked by weights modulo a divisor.
bool validateNine(String& text, const char* lengthMessage, const int* weights, int divisor, const char* invalid)
{
    if (text.isEmpty())
        return false;
    Digits digits;
    if (!digits.gather(text, 9) || digits.count != 9)
        fail(lengthMessage);
    if (digits.allZero())
        return clearText(text);
    if (digits.weighted(weights) % divisor != 0)
        fail(invalid);
    return store(text, digits.laidOut("### ### ###"));
}

// The text of each pure check must be exactly `length` digits.
void requireDigits(const String& text, int length, const char* lengthMessage, const char* digitMessage)
{
    if (text.length() != length)
        fail(lengthMessage);
    for (int i = 0; i < length; ++i)
        if (!isDigit(static_cast<unsigned char>(text.characterAtIndex(i))))
            fail(digitMessage);
}

enum class Email { Letter, At, Dot, Hyphen, Symbol, Invalid };

Email classify(char c)
{
    if (isAlphaNumeric(static_cast<unsigned char>(c)))
        return Email::Letter;
    switch (c) {
    case '@': return Email::At;
    case '.': return Email::Dot;
    case '-': return Email::Hyphen;
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '/':
    case '=':
    case '?':
    case '^':
    case '_':
    case '`':
    case '{':
    case '}':
    case '|':
    case '~': return Email::Symbol;
    default: return Email::Invalid;
    }
}

bool isEmailAddress(const char* p, int n)
{
    enum State { AtStart, InLocal, AfterAt, InLabel, AfterLabelHyphen, AfterDot, InHost, AfterHostHyphen, Failed };
    State state = AtStart;
    for (int i = 0; i < n && state != Failed; ++i) {
        const Email c = classify(p[i]);
        const bool alnum = c == Email::Letter;
        switch (state) {
        case AtStart: state = (alnum || c == Email::Hyphen || c == Email::Symbol) ? InLocal : Failed; break;
        case InLocal:
            if (alnum || c == Email::Hyphen || c == Email::Symbol)
                state = InLocal;
            else
                state = c == Email::At ? AfterAt : c == Email::Dot ? AtStart : Failed;
            break;
        case AfterAt: state = alnum ? InLabel : Failed; break;
        case InLabel:
            state = alnum ? InLabel : c == Email::Dot ? AfterDot : c == Email::Hyphen ? AfterLabelHyphen : Failed;
            break;
        case AfterLabelHyphen: state = alnum ? InLabel : c == Email::Hyphen ? AfterLabelHyphen : Failed; break;
        case AfterDot: state = alnum ? InHost : Failed; break;
        case InHost:
            state = alnum ? InHost : c == Email::Dot ? AfterDot : c == Email::Hyphen ? AfterHostHyphen : Failed;
            break;
        case AfterHostHyphen: state = alnum ? InHost : c == Email::Hyphen ? AfterHostHyphen : Failed; break;
        case Failed: break;
        }
    }
    return state == InHost;
}

// The text without leading and trailing blanks: its start and length.
void trimmedSpan(const String& text, int& start, int& length)
{
    const char* p = text.cString();
    int end = text.length();
    start = 0;
    while (start < end && p[start] == ' ')
        ++start;
    while (end > start && p[end - 1] == ' ')
        --end;
    length = end - start;
}

}  // namespace

void String::validateLUI() const
{
    if (isEmpty())
        return;
    requireDigits(*this, 10, "LUI must contain 10 digits", "LUI can only contain digits");
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        int v = digitValue(characterAtIndex(i));
        if (i % 2 == 0) {
            v *= 2;
            if (v >= 10)
                v -= 9;
        }
        sum += v;
    }
    if (sum % 10 != 0)
        fail("LUI can not be verified, please check it and try again");
}

void String::validateVSN() const
{
    static const int Weights[9] = {1, 4, 3, 7, 5, 8, 6, 9, 10};
    if (isEmpty())
        return;
    requireDigits(*this, 9, "VSN must contain 9 digits", "VSN can only contain digits");
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += digitValue(characterAtIndex(i)) * Weights[i];
    if (sum % 11 != 0)
        fail("VSN can not be verified, please check it and try again");
}

void String::validateUSI() const
{
    if (isEmpty())
        return;
    constexpr int N = sizeof UsiAlphabet - 1;
    int sum = 0;
    for (int i = 0; i < length(); ++i) {
        const char c = characterAtIndex(i);
        const char* found = c ? std::strchr(UsiAlphabet, c) : nullptr;
        if (!found) {
            // Which character, and why it is not one, so that a stored USI can be mended.
            e::Failure failure(
                "USI can only contain the following digits and letters: 23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
            const auto byte = static_cast<unsigned char>(c);
            if (c == '0' || c == '1' || c == 'I' || c == 'O')
                failure.add(" - Character %d is \"%c\": a USI leaves out 0, 1, I and O, which read alike", i + 1, c);
            else if (c >= 'a' && c <= 'z')
                failure.add(" - Character %d is \"%c\": the letters of a USI are capitals", i + 1, c);
            else if (c == ' ')
                failure.add(" - Character %d is a blank", i + 1);
            else if (byte > 32 && byte < 127)
                failure.add(" - Character %d is \"%c\"", i + 1, c);
            else
                failure.add(" - Character %d is the byte 0x%02X", i + 1, unsigned(byte));
            throw failure;
        }
        const int p = int(found - UsiAlphabet) * (i % 2 == 0 ? 2 : 1);
        sum += p / N + p % N;
    }
    if (length() != 10) {
        e::Failure failure("USI must contain 10 digits and letters");
        failure.add(" - It holds %d", length());
        throw failure;
    }
    if (sum % N != 0) {
        e::Failure failure("Invalid USI");
        failure.add(" - Its last character is not the check character of the nine before it");
        throw failure;
    }
}

bool String::validateABN()
{
    static const int Weights[11] = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    if (isEmpty())
        return false;
    Digits digits;
    if (!digits.gather(*this, 11) || digits.count != 11)
        fail("ABN must contain 11 digits");
    if (digits.allZero())
        return clearText(*this);
    if (digits.digit[0] == '0')
        fail("ABN cannot start with a zero");
    const int sum = digits.weighted(Weights) - Weights[0];  // the first digit less one
    if (sum % 89 != 0)
        fail("Invalid ABN");
    return store(*this, digits.laidOut("## ### ### ###"));
}

bool String::validateACN()
{
    static const int Weights[9] = {8, 7, 6, 5, 4, 3, 2, 1, 1};
    return validateNine(*this, "ACN must contain 9 digits", Weights, 10, "Invalid ACN");
}

bool String::validateTFN()
{
    static const int Weights[9] = {1, 4, 3, 7, 5, 8, 6, 9, 10};
    return validateNine(*this, "TFN must contain 9 digits", Weights, 11, "Invalid TFN");
}

bool String::validateCHESSN()
{
    if (isEmpty())
        return false;
    Digits digits;
    if (!digits.gather(*this, 10) || digits.count != 10)
        fail("CHESSN must contain 10 digits");
    // ISO/IEC 7064 MOD 11,10 over all ten digits.
    int p = 10;
    int s = 0;
    for (int i = 0; i < 10; ++i) {
        s = (p % 11 + digitValue(digits.digit[i])) % 10;
        if (s == 0)
            s = 10;
        p = 2 * s;
    }
    if (s != 1)
        fail("Invalid CHESSN");
    return store(*this, digits.laidOut("##########"));
}

bool String::formatPhoneNumber(int areaCode)
{
    if (isEmpty())
        return false;
    int start = 0;
    int count = 0;
    trimmedSpan(*this, start, count);
    if (count == 0)
        fail(PhoneMessage);
    if (characterAtIndex(start) == '+')
        return store(*this, String(cString() + start, count));

    Digits digits;
    if (!digits.gather(*this, 10))
        fail(PhoneMessage);
    const char* d = digits.digit;
    const char* layout = nullptr;
    switch (digits.count) {
    case 3: layout = "###"; break;
    case 4: layout = "####"; break;
    case 6:
        if (d[0] == '1' && d[1] == '3' && d[2] != '0')
            layout = "### ###";
        break;
    case 8:
        switch (areaCode) {
        case 2: layout = "(02) #### ####"; break;
        case 3: layout = "(03) #### ####"; break;
        case 7: layout = "(07) #### ####"; break;
        case 8: layout = "(08) #### ####"; break;
        default: break;
        }
        break;
    case 10:
        if (d[0] == '1') {
            if ((d[1] == '3' || d[1] == '8' || d[1] == '9') && d[2] == '0')
                layout = "#### ### ###";
        } else if (d[0] == '0') {
            if (d[1] == '4')
                layout = "#### ### ###";
            else if (d[1] == '2' || d[1] == '3' || d[1] == '7' || d[1] == '8')
                layout = "(##) #### ####";
        }
        break;
    default: break;
    }
    if (!layout)
        fail(PhoneMessage);
    return store(*this, digits.laidOut(layout));
}

bool String::validateEmail()
{
    if (isEmpty())
        return false;
    int start = 0;
    int count = 0;
    trimmedSpan(*this, start, count);
    if (count == 0)
        return clearText(*this);
    if (!isEmailAddress(cString() + start, count))
        fail("Invalid email address!");
    if (count == length())
        return false;
    *this = String(cString() + start, count);
    return true;
}

}  // namespace com
