// The Western Australian RAPT records: their tab-separated lines, the link of an enrolment to its
// student, the setters with their ranges and the sort orders of the browse pages.
#include <cstring>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "Avetmiss/NatField.h"
#include "core/comException.h"

namespace {

// Both parse and writeLine build their format here, so a record is walked with the same release
// and system whichever way it goes.
AvetmissLineFormat tabFormatOf(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system)
{
    AvetmissLineFormat format;
    format.release = release;
    format.system = system;
    return format;
}

// "5" as "05", "" as "00"; by bytes, so that a NUL the reader reported stays in the text (a
// formatted copy would end at it) and the writer refuses it rather than write another strategy.
com::String paddedToTwo(const com::String& read)
{
    // A text of two or more bytes gets no zeros, which also keeps a negative count from becoming a
    // huge size_t in memset.
    const int zeros = read.length() < 2 ? 2 - read.length() : 0;
    com::String::Ref* ref = com::String::Ref::create(zeros + read.length());
    std::memset(ref->characters(), '0', size_t(zeros));
    std::memcpy(ref->characters() + zeros, read.text(), size_t(read.length()));
    ref->setLength(zeros + read.length());
    return com::String(ref);
}

// Fields stand in title order, so a field's number in the line is its title index plus one.
com::String fieldLine(int file, int title)
{
    return com::String::formatted(" - Field: %s (field %d)", AvetmissCollection::field(file, title), title + 1);
}

// Appends each field followed by its tab (none after a glued one); a field a writer refuses is
// named with its number.
class TabLineWriter : public avetmisslayout::KeysAsText<TabLineWriter> {
public:
    TabLineWriter(com::String& line, int file) : _line(line), _file(file) {}

    void text(int title, const com::String& value, int width)
    {
        guarded(title, [&] { NatField::writeTabText(_line, value, width); });
    }
    void number(int title, int32_t value, bool isNull, int width)
    {
        // The length includes the sign: at width 3, 999 and -99 pass while 1000 and -100 throw. A
        // null number skips the check and leaves just its tab.
        guarded(title, [&] {
            // Read back, a wider number would be cut to its first digits.
            if (!isNull && com::String::formatted("%d", value).length() > width)
                throw e::Failure(com::String::formatted("Number %d wider than %d digits", value, width));
            NatField::writeTabNumber(_line, value, isNull);
        });
    }
    void state(int title, const com::State& value)
    {
        guarded(title, [&] { NatField::writeTabState(_line, value); });
    }
    void date(int title, const com::Clock& value)
    {
        guarded(title, [&] { NatField::writeTabDate(_line, value); });
    }
    void strategy(int title, const com::String& value)
    {
        // Undoes paddedToTwo: "05" is written as "5" and "00" as an empty field, and reading those
        // gives "05" and "00" again. The width is checked after the zeros are gone.
        int zeros = 0;
        while (zeros < value.length() && value.text()[zeros] == '0')
            ++zeros;
        const com::String rest(value.text() + zeros, value.length() - zeros);
        text(title, rest, 2);
    }
    void glued(int title, const com::String& value)
    {
        guarded(title, [&] { NatField::writeGluedCharacter(_line, value); });
    }

private:
    template <class Write>
    void guarded(int title, Write write)
    {
        // The failure is caught by reference and rethrown with a bare throw, so it keeps its own
        // type while gaining the field's name. Fields written before it remain in the line.
        try {
            write();
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.addText(fieldLine(_file, title));
            throw;
        }
    }

    com::String& _line;
    int _file;
};

// Takes each field off the front of the line.
class TabLineReader {
public:
    // The reader uses up the caller's line, so each call must come in field order. The context may
    // be null: the fields are then read without any problem being reported.
    TabLineReader(com::String& line, NatReadContext* context) : _line(line), _context(context) {}

    void text(int title, com::String& value, int width) { NatField::readTabText(_line, value, width, at(title)); }
    void number(int title, int32_t& value, bool& isNull, int width)
    {
        NatField::readTabNumber(_line, value, isNull, width, at(title));
    }
    void state(int title, com::State& value) { NatField::readTabState(_line, value, at(title)); }
    void date(int title, com::Clock& value) { NatField::readTabDate(_line, value, at(title)); }
    void strategy(int title, com::String& value)
    {
        com::String read;
        NatField::readTabText(_line, read, 2, at(title));
        value = paddedToTwo(read);
    }
    void glued(int title, com::String& value) { NatField::readGluedCharacter(_line, value, at(title)); }
    template <class Kind>
    void key(int title, Kind& record, int width)
    {
        // The identifier is set even when the key is unreadable; it then holds the bytes as the
        // file had them, and the flag marks the record.
        com::String key;
        if (NatField::readTabKey(_line, key, width, at(title)))
            record.unreadableKey = true;
        record.setIdentifier(key);
    }
    // The title and width go unused because readStudentKey has its own. It must take exactly one
    // field, or every later field would shift.
    template <class Parent, class Self>
    void link(int, Self& record, int)
    {
        record.readStudentKey(_line, _context);
    }

private:
    NatReadContext* at(int title) { return _context ? _context->at(title) : nullptr; }

    com::String& _line;
    NatReadContext* _context;
};

int compareTabTexts(const com::String& a, const com::String& b)
{
    // Brings strcmp's result down to -1, 0 or 1. Bytes compare as unsigned, and whatever follows a
    // NUL is not compared.
    const int order = std::strcmp(a.text(), b.text());
    return (order > 0) - (order < 0);
}

// The number of fields a line holds: one more than its tabs, and one more again when the glued
// field stands in it (Release 8.0 enrolments: the 24th field has no tab after it).
int fieldsOf(const com::String& line, bool glued)
{
    int tabs = 0;
    // memchr is given the remaining length, so a NUL does not end the count. After a tab in the
    // last byte that length is 0, and the loop stops.
    for (const char *at = line.text(), *end = at + line.length();
         (at = static_cast<const char*>(std::memchr(at, '\t', size_t(end - at)))); ++at)
        ++tabs;
    // A full Release 8.0 line has 27 tabs: 27 + 1 + 1 = 29 fields. With fewer than 23 tabs the
    // line ends before the glued field, so nothing is added for it.
    return tabs + 1 + (glued && tabs >= 23 ? 1 : 0);
}

// The text is the condition as the assertion shows it, so it must be kept in step with the limit
// passed beside it.
void checkRange(int32_t as, uint32_t most, const char* text)
{
    // Taken unsigned, a negative value is above the limit too.
    if (uint32_t(as) > most)
        throw e::Assertion(text, __FILE__, __LINE__);
}

}  // namespace

void AvetmissRAPTStudent::parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line,
                                NatReadContext* context)
{
    // Reading takes the fields off the caller's own string; readTabLine passes a copy for that
    // reason.
    TabLineReader reader(line, context);
    visitFields(tabFormatOf(release, system), reader);
}

void AvetmissRAPTStudent::writeLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                                    com::String& line) const
{
    TabLineWriter writer(line, File);
    // One visitFields serves reading and writing, so it cannot be const. The cast lets a const
    // record be written, which holds only while the writer leaves the fields alone.
    const_cast<AvetmissRAPTStudent*>(this)->visitFields(tabFormatOf(release, system), writer);
    // The last field's tab.
    line.setLeft(line, line.length() - 1);
}

// The same for every release. As it differs from 29, readTabLine never applies the glued field's
// count to a student line.
int AvetmissRAPTStudent::fieldsInLine(avetmiss::AvetmissRelease) { return 31; }

com::String AvetmissRAPTStudent::keyFieldLine(avetmiss::AvetmissRelease, avetmiss::AvetmissSystem) const
{
    return fieldLine(File, 0);
}

void AvetmissRAPTEnrolment::parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line,
                                  NatReadContext* context)
{
    TabLineReader reader(line, context);
    // The visit reaches readStudentKey through the reader's link, so the enrolment must be in a
    // collection before it is parsed.
    visitFields(tabFormatOf(release, system), reader);
}

void AvetmissRAPTEnrolment::writeLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                                      com::String& line) const
{
    TabLineWriter writer(line, File);
    const_cast<AvetmissRAPTEnrolment*>(this)->visitFields(tabFormatOf(release, system), writer);
    // Each field but the glued one ends with a tab, the last one too. Left in place, that tab
    // would count as one more field when the line is read: 23 instead of 22.
    line.setLeft(line, line.length() - 1);
}

int AvetmissRAPTEnrolment::fieldsInLine(avetmiss::AvetmissRelease release)
{
    // readTabLine takes the value 29 as the sign that the line has a glued field, so a change here
    // has to be matched there.
    return release.identity() == avetmisslayout::Release80 ? 29 : 22;
}

void AvetmissRAPTEnrolment::readStudentKey(com::String& line, NatReadContext* context)
{
    // The student is looked up in the enrolment's own collection; without one there is nowhere to
    // search.
    AvetmissCollection* owner = collection();
    if (!owner)
        throw e::Assertion("collection()", __FILE__, __LINE__);
    // A title index counted from zero: the key is the 14th field of the line, and StudentTitle + 1
    // passes that number on.
    constexpr int StudentTitle = 13;
    com::String key;
    // An unreadable key marks the enrolment but does not stop the lookup, which goes on with the
    // bytes as the file held them.
    if (NatField::readTabKey(line, key, 20, context ? context->at(StudentTitle) : nullptr))
        unreadableKey = true;
    setStudent(owner->parentForKey<AvetmissRAPTStudent>(key, context ? context->at(StudentTitle) : nullptr,
                                                        StudentTitle + 1, 0, true));
}

void AvetmissRAPTEnrolment::setStudent(AvetmissRAPTStudent* as)
{
    // Null is refused, so this setter cannot be used to detach an enrolment from its student.
    if (!as)
        throw e::Assertion("as", __FILE__, __LINE__);
    moveToParent<AvetmissRAPTStudent>(this, as);
}

void AvetmissRAPTEnrolment::setUnitHours(int32_t as)
{
    // The check comes first, so a refused value leaves both the number and its null flag as they
    // were. Once set, 0 is a value, written as "0", where a null number gives an empty field.
    checkRange(as, 999, "as>=0 && as<=999");
    unitHours = as;
    unitHoursNull = false;
}

void AvetmissRAPTEnrolment::setCourseFee(int32_t as)
{
    // 99999 is the highest fee accepted; 100000 and -1 both throw.
    checkRange(as, 99999, "as>=0 && as<=99999");
    courseFee = as;
    courseFeeNull = false;
}

void AvetmissRAPTEnrolment::setResourceFee(int32_t as)
{
    checkRange(as, 99999, "as>=0 && as<=99999");
    resourceFee = as;
    resourceFeeNull = false;
}

void AvetmissRAPTEnrolment::setIncomeContingentLoanLiability(int32_t as)
{
    checkRange(as, 99999, "as>=0 && as<=99999");
    incomeContingentLoanLiability = as;
    incomeContingentLoanLiabilityNull = false;
}

int AvetmissRAPTStudent::compareByIdentifier(const AvetmissRAPTStudent* a, const AvetmissRAPTStudent* b)
{
    if (!a)
        throw e::Assertion("a", __FILE__, __LINE__);
    if (!b)
        throw e::Assertion("b", __FILE__, __LINE__);
    if (int order = compareTabTexts(a->identifier(), b->identifier()))
        return order;
    // Students with equal keys, such as a duplicate line's, are ordered by sequence, so the sort
    // gives them a definite place.
    return a->sequence - b->sequence;
}

int AvetmissRAPTStudent::compareByName(const AvetmissRAPTStudent* a, const AvetmissRAPTStudent* b)
{
    if (!a)
        throw e::Assertion("a", __FILE__, __LINE__);
    if (!b)
        throw e::Assertion("b", __FILE__, __LINE__);
    // Names compare by byte, so capitals come first: "Young" sorts before "adams".
    if (int order = compareTabTexts(a->surname, b->surname))
        return order;
    if (int order = compareTabTexts(a->givenNames, b->givenNames))
        return order;
    return a->sequence - b->sequence;
}

namespace {

int compareProgramAndIntake(const AvetmissRAPTEnrolment* a, const AvetmissRAPTEnrolment* b)
{
    if (!a)
        throw e::Assertion("a", __FILE__, __LINE__);
    if (!b)
        throw e::Assertion("b", __FILE__, __LINE__);
    // These are the two fields that AvetmissRAPTFunding::matches compares, so both enrolment
    // orders group by them before looking at the student.
    if (int order = compareTabTexts(a->contractedProgramOfStudy, b->contractedProgramOfStudy))
        return order;
    return compareTabTexts(a->intake, b->intake);
}

}  // namespace

int AvetmissRAPTEnrolment::compareByStudent(const AvetmissRAPTEnrolment* a, const AvetmissRAPTEnrolment* b)
{
    // This call also refuses null enrolments, so it must stay ahead of the member accesses below.
    if (int order = compareProgramAndIntake(a, b))
        return order;
    // An enrolment without a student comes before those with one, so that such a list still sorts.
    const AvetmissRAPTStudent* first = a->student();
    const AvetmissRAPTStudent* second = b->student();
    if (first == nullptr || second == nullptr) {
        // With both students missing the pointers are equal, and the order falls through to the
        // sequence.
        if (first != second)
            return first == nullptr ? -1 : 1;
    } else if (int order = AvetmissRAPTStudent::compareByIdentifier(first, second)) {
        return order;
    }
    return a->sequence - b->sequence;
}

int AvetmissRAPTEnrolment::compareByName(const AvetmissRAPTEnrolment* a, const AvetmissRAPTEnrolment* b)
{
    if (int order = compareProgramAndIntake(a, b))
        return order;
    // The names are the enrolment's own, not its student's, so this order works without a linked
    // student.
    if (int order = compareTabTexts(a->surname, b->surname))
        return order;
    if (int order = compareTabTexts(a->givenNames, b->givenNames))
        return order;
    return a->sequence - b->sequence;
}

bool AvetmissRAPTFunding::matches(const AvetmissRAPTEnrolment* enrolment) const
{
    // Must cover the same fields as setKey, so that a funding matches the enrolment its key was
    // taken from.
    return contractedProgramOfStudy == enrolment->contractedProgramOfStudy && intake == enrolment->intake;
}

void AvetmissRAPTFunding::setKey(const AvetmissRAPTEnrolment* enrolment)
{
    contractedProgramOfStudy = enrolment->contractedProgramOfStudy;
    intake = enrolment->intake;
}

// Lines

namespace {

template <class Kind>
Kind* readTabLine(AvetmissCollection* collection, const com::String& given, int lineNumber)
{
    // The record joins the collection before it is parsed, since an enrolment needs the collection
    // to find its student. It stays there whatever problems the line has.
    Kind* record = collection->add<Kind>();
    // A line number of zero or less means none was given, and the sequence stands in. This must be
    // settled before the context is built, which copies it for its reports.
    record->lineRead = lineNumber > 0 ? lineNumber : record->sequence;
    NatReadContext context(collection->problems(), collection->fileName(Kind::File), Kind::File, record->lineRead,
                           given);
    // The context's line has one byte per character, with UTF-8 sequences already turned into
    // Windows-1252, so widths count characters. Counting tabs and parsing both use it rather than
    // the given text.
    const com::String& line = context.line();
    const int fields = fieldsOf(line, Kind::fieldsInLine(collection->release) == 29);
    const int expected = Kind::fieldsInLine(collection->release);
    // A wrong count is reported but does not stop the reading; the fields a short line lacks are
    // read from an empty rest.
    if (fields != expected)
        context.lineProblem(com::String::formatted("%d fields where the layout has %d", fields, expected));
    com::String rest = line;
    record->parse(collection->release, collection->system, rest, &context);
    if constexpr (Kind::Keyed) {
        Kind* first = nullptr;
        // The record is itself in the collection by now, so the search may find it. Records with
        // no line number, which were not read from a line, do not count as duplicates.
        if (collection->find(record->identifier(), first) && first != record && first->lineRead > 0) {
            const com::String quoted = avetmissVisibleBytes(record->identifier());
            context.lineProblem(
                com::String::formatted("key \"%s\" already on line %d", quoted.text(), first->lineRead));
        }
    }
    return record;
}

}  // namespace

AvetmissRAPTStudent* AvetmissCollection::readRAPTStudentLine(const com::String& line, int lineNumber)
{
    return readTabLine<AvetmissRAPTStudent>(this, line, lineNumber);
}

AvetmissRAPTEnrolment* AvetmissCollection::readRAPTEnrolmentLine(const com::String& line, int lineNumber)
{
    return readTabLine<AvetmissRAPTEnrolment>(this, line, lineNumber);
}
