// The NAT lines of every NAT record kind, their links to their parents and the look-ups of their
// codes.
#include <cstring>
#include <type_traits>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "Avetmiss/AvetmissLayout.h"
#include "Avetmiss/NatField.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfClassification.h"

namespace {

// The measuring, reading, writing and column look-up walks of this file take their format from
// here. Each walk hands a visitor to the record's visitFields, which calls it once per field of
// the layout, so one description of a line serves them all. A visitor must therefore offer the
// same set of methods as the others: text, number, state, birthDate, date, key, link and
// optionalLink.
AvetmissLineFormat formatOf(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system)
{
    AvetmissLineFormat format;
    format.release = release;
    format.system = system;
    return format;
}

// Appends each field as the files hold it; a field a writer refuses is named with its columns.
class LineWriter : public avetmisslayout::KeysAsText<LineWriter> {
public:
    // The writer appends to the caller's line and does not clear it. The columns named in a
    // failure are counted from the start of that line, so they match the layout only when the line
    // was empty before the walk.
    LineWriter(com::String& line, int file) : _line(line), _file(file) {}

    void text(int title, const com::String& value, int width)
    {
        guarded(title, width, [&] { NatField::writeText(_line, value, width); });
    }
    void number(int title, int32_t value, bool isNull, int width)
    {
        guarded(title, width, [&] { NatField::writeNumber(_line, value, isNull, width); });
    }
    // The width of 2 serves the failure text alone; writeState is not told it. It has to agree
    // with the 2 that LineMeasure and FieldColumns count for a state, or the columns of the later
    // fields would differ between the walks.
    void state(int title, const com::State& value)
    {
        guarded(title, 2, [&] { NatField::writeState(_line, value); });
    }
    void birthDate(int title, const com::Clock& value)
    {
        // A date of birth is never left blank: an unknown one has its own form.
        if (value.isNull())
            _line.appendCharacters("@@@@@@@@", 8);
        else
            date(title, value);
    }
    void date(int title, const com::Clock& value)
    {
        guarded(title, 8, [&] { NatField::writeDate(_line, value); });
    }

private:
    // Runs one write and, when it fails with a com::Exception, adds the field's name and columns
    // before passing the failure on. With 10 characters already in the line and a width of 50, the
    // text says columns 11-60. Exceptions of other types go through without the field.
    template <class Write>
    void guarded(int title, int width, Write write)
    {
        // Taken before the write, because the write moves the end of the line and the field's
        // first column could not be told afterwards.
        const int start = _line.length();
        try {
            write();
        } catch (com::Exception& failure) {
            failure.beginContext();
            failure.add(" - Field: %s (columns %d-%d)", AvetmissCollection::field(_file, title), start + 1,
                        start + width);
            // A bare throw passes on the same exception object, so its real type and the context
            // just added both reach the caller.
            throw;
        }
    }

    com::String& _line;
    int _file;
};

// Takes each field off the front of the line.
class LineReader {
public:
    // The reader shortens the given line as it goes, so the fields must be read in layout order.
    // The context may be null, in which case the fields are read without one.
    LineReader(NatLine& line, NatReadContext* context) : _line(line), _context(context) {}

    void text(int title, com::String& value, int width) { NatField::readText(_line, value, width, at(title)); }
    void number(int title, int32_t& value, bool& isNull, int width)
    {
        NatField::readNumber(_line, value, isNull, width, at(title));
    }
    void state(int title, com::State& value) { NatField::readState(_line, value, at(title)); }
    // Mirrors LineWriter::birthDate, which writes a null date as eight @ characters: here they
    // become a null date again. A line with fewer than eight characters left cannot hold that form
    // and goes to readDate, which has the context.
    void birthDate(int title, com::Clock& value)
    {
        // The unknown date's own form is no problem.
        if (_line.length() >= 8 && std::memcmp(_line.data(), "@@@@@@@@", 8) == 0) {
            // The form has to be taken off here since readDate is skipped; otherwise the next
            // field would start on the @ characters.
            _line.dropFront(8);
            value = com::Clock();
            return;
        }
        NatField::readDate(_line, value, at(title));
    }
    void date(int title, com::Clock& value) { NatField::readDate(_line, value, at(title)); }
    // The identifier is set even when the key could not be read properly; unreadableKey then marks
    // the record. The flag is set here but not cleared, so it stays if another key is read into
    // the same record.
    template <class Kind>
    void key(int title, Kind& record, int width)
    {
        com::String key;
        if (NatField::readKey(_line, key, width, at(title)))
            record.unreadableKey = true;
        record.setIdentifier(key);
    }
    // Ties the record to the parent whose key is the next field. It first tries knownParent, which
    // finds a parent straight from the bytes of the line. Otherwise it reads the key as text and
    // asks the collection through parentForKey. The record must already belong to a collection, as
    // that is where parents are sought.
    template <class Parent, class Self>
    void link(int title, Self& record, int width)
    {
        AvetmissCollection* owner = record.collection();
        COM_ASSERT(owner);
        if (Parent* parent = knownParent<Parent>(owner, width)) {
            // knownParent looks at the field without taking it, so the whole width is dropped here
            // to put the next field at the front.
            _line.dropFront(width);
            record.template link<Parent>(parent);
            return;
        }
        // The column is worked out from where the line stands now, so this must come before
        // readKey takes the field off. Without a context it is 0.
        const int column = _context ? _context->columnOf(_line) : 0;
        com::String key;
        // The mark goes on the child whose line holds the key, not on the parent found for it.
        if (NatField::readKey(_line, key, width, at(title)))
            record.unreadableKey = true;
        record.template link<Parent>(owner->template parentForKey<Parent>(key, at(title), column, width));
    }
    // For a parent that may be missing. A blank field removes the link, where link would go on to
    // ask parentForKey for a parent. Any other content is handled exactly as by link.
    template <class Parent, class Self>
    void optionalLink(int title, Self& record, int width)
    {
        if (isBlank(width)) {
            com::String key;
            // The text read is not used; the call takes the blank field off the line so that the
            // following fields keep their places.
            NatField::readText(_line, key, width, at(title));
            record.template unlink<Parent>();
            return;
        }
        link<Parent>(title, record, width);
    }

private:
    // A null context stays null, so the methods above need no test of their own before they pass
    // it to NatField.
    NatReadContext* at(int title) { return _context ? _context->at(title) : nullptr; }
    // The next `width` characters are blanks, or the line ends among them.
    bool isBlank(int width) const
    {
        // A line with nothing left counts as blank, and so does one with three blanks left of a
        // width of 10. Only the space character passes: a tab makes the field non-blank and sends
        // it to link.
        for (int at = 0; at < width && at < _line.length(); ++at)
            if (_line.data()[at] != ' ')
                return false;
        return true;
    }
    // The parent read before whose key is the next field, when that field is plain ASCII on a line
    // without letters (so that reading it as text would report nothing): five keys a line of the
    // activity file are found without being made texts. Null sends the field the long way.
    template <class Parent>
    Parent* knownParent(const AvetmissCollection* owner, int width) const
    {
        // Each test that fails here merely gives up the short way. Returning null is no error:
        // link then reads the field in full and handles what it finds.
        if (width < 0 || width > NatField::MaximumWidth || (_context && _context->hasLetters()))
            return nullptr;
        const int end = NatField::plainTextLength(_line, width, _context);
        if (end <= 0)
            return nullptr;
        // The view points into the line itself and is used for this one look-up, before the field
        // is dropped.
        Parent* parent = owner->template findKeyBytes<Parent>(std::string_view(_line.data(), size_t(end)));
        // A parent marked as placeholder is refused, so its key goes through parentForKey, which
        // is also given the title, column and width of the field.
        return parent && !parent->placeholder ? parent : nullptr;
    }

    NatLine& _line;
    NatReadContext* _context;
};

// The length of a layout, and the first field that starts at or past a given number of characters
// (the last field when the line ends inside it).
class LineMeasure {
public:
    // `within` is the true length of the line. The visitor methods add up widths and leave the
    // record's values alone, so a record can be measured before it is parsed.
    explicit LineMeasure(int within) : _within(within) {}

    int length() const { return _length; }
    // Titles start at 0, so -1 stands for none found. For widths 10, 50 and 4, a line of 30
    // characters gives the third field, which starts at 60; a line of 62 ends inside the third, so
    // no field starts past it and the last one is given.
    int firstMissing() const { return _firstMissing >= 0 ? _firstMissing : _last; }

    void text(int title, com::String&, int width) { add(title, width); }
    void number(int title, int32_t&, bool&, int width) { add(title, width); }
    void state(int title, com::State&) { add(title, 2); }
    void birthDate(int title, com::Clock&) { add(title, 8); }
    void date(int title, com::Clock&) { add(title, 8); }
    template <class Kind>
    void key(int title, Kind&, int width)
    {
        add(title, width);
    }
    template <class Parent, class Self>
    void link(int title, Self&, int width)
    {
        add(title, width);
    }
    template <class Parent, class Self>
    void optionalLink(int title, Self&, int width)
    {
        add(title, width);
    }

private:
    void add(int title, int width)
    {
        // Compared before the width is added, so _length is still the start of this field. With
        // >=, a line that ends exactly where a field starts counts that field as missing; an empty
        // line gives the first field.
        if (_firstMissing < 0 && _length >= _within)
            _firstMissing = title;
        _last = title;
        _length += width;
    }

    int _within;
    int _length = 0;
    int _firstMissing = -1;
    int _last = 0;
};

// Takes the fields of the layout off the front of `line` and leaves there whatever stands behind
// them. The caller decides what to do with that rest.
template <class Kind>
void parseRecord(Kind& record, avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, NatLine& line,
                 NatReadContext* context)
{
    LineReader reader(line, context);
    record.visitFields(formatOf(release, system), reader);
}

template <class Kind>
void writeRecord(const Kind& record, avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                 com::String& line)
{
    LineWriter writer(line, Kind::File);
    // The walk is shared with the readers; the writer only reads the fields.
    const_cast<Kind&>(record).visitFields(formatOf(release, system), writer);
}

// Lets 0 to 9999 through and throws otherwise; -1 taken unsigned is 4294967295 and fails the same
// test. The setters call it before they assign, so a refused value leaves the record as it was.
void checkHours(int32_t as)
{
    // Taken unsigned, a negative value is above the limit too.
    if (uint32_t(as) > 9999u)
        throw e::Assertion("as>=0 && as<=9999", __FILE__, __LINE__);
}

// Brings the result of strcmp down to -1, 0 or 1. The order is that of the bytes and knows no
// language or letter case: "SMITH" comes before "Smith".
int compareBytes(const com::String& a, const com::String& b)
{
    const int order = std::strcmp(a.text(), b.text());
    return (order > 0) - (order < 0);
}

// Finds the handle by exact, case-sensitive name and gives null for a name not in the table, which
// avetmissClassificationTitle turns into an empty title. A new classification needs its row here
// before its titles can be looked up.
framework::ModelOfClassification* classificationNamed(const char* name)
{
    // The row holds the address of the handle, not its value. The table is built once, at the
    // first call, while the handle is read at each look-up, so a handle set later is still seen.
    struct Named {
        const char* name;
        framework::ModelOfClassification* const* handle;
    };
    // The classification Gender is the handle GenderCode_: the choice list has the plain name.
    static const Named named[] = {
        {"TrainingOrganisationType", &schema::TrainingOrganisationType_},
        {"Country", &schema::Country_},
        {"Recognition", &schema::Recognition_},
        {"LevelOfEducation", &schema::LevelOfEducation_},
        {"FieldOfEducation4", &schema::FieldOfEducation4_},
        {"FieldOfEducation6", &schema::FieldOfEducation6_},
        {"Anzsco", &schema::Anzsco_},
        {"HighestSchoolLevelCompleted", &schema::HighestSchoolLevelCompleted_},
        {"Gender", &schema::GenderCode_},
        {"IndigenousStatus", &schema::IndigenousStatus_},
        {"Language", &schema::Language_},
        {"EmploymentStatus", &schema::EmploymentStatus_},
        {"ProficiencyInSpokenEnglish", &schema::ProficiencyInSpokenEnglish_},
        {"SurveyContactStatus", &schema::SurveyContactStatus_},
        {"VicIndustryOfEmployment", &schema::VicIndustryOfEmployment_},
        {"VicOccupation", &schema::VicOccupation_},
        {"Disability", &schema::Disability_},
        {"PriorEducation", &schema::PriorEducation_},
        {"PriorEducationRecognition", &schema::PriorEducationRecognition_},
        {"DeliveryMode7", &schema::DeliveryMode7_},
        {"DeliveryModeCombination", &schema::DeliveryModeCombination_},
        {"OutcomeNational", &schema::OutcomeNational_},
        {"FundingSourceNational", &schema::FundingSourceNational_},
        {"CommencingCourse", &schema::CommencingCourse_},
        {"StudyReason", &schema::StudyReason_},
        {"SchoolType", &schema::SchoolType_},
        {"FundingSource", &schema::FundingSource_},
        {"ConcessionType", &schema::ConcessionType_},
        {"DeliveryModePredominant", &schema::DeliveryModePredominant_},
        {"Anzsic2", &schema::Anzsic2_},
        {"TrainingType", &schema::TrainingType_},
        {"DeliveryMode", &schema::DeliveryMode_},
        {"EnrolmentCategory", &schema::EnrolmentCategory_},
        {"VicEnrolmentStatus", &schema::VicEnrolmentStatus_},
        {"RAPTDeliveryStrategy", &schema::RAPTDeliveryStrategy_},
        {"WaOutcome", &schema::WaOutcome_},
        {"RAPTDeliveryMode", &schema::RAPTDeliveryMode_},
    };
    for (const Named& entry : named)
        if (std::strcmp(entry.name, name) == 0)
            return *entry.handle;
    return nullptr;
}

}  // namespace

// Gives the empty text when the record is in no collection, the name is unknown, the code is empty
// or the classification has no title for it. Titles are sought for the state of the collection's
// system, so one code can depend on which system the collection is for. The record itself must not
// be null.
com::String avetmissClassificationTitle(const AvetmissRecord* record, const char* name, const com::String& code)
{
    com::String title("");
    const AvetmissCollection* owner = record->collection();
    framework::ModelOfClassification* classification = classificationNamed(name);
    if (!owner || !classification || code.isEmpty())
        return title;
    // Kept apart from `title` so that a look-up that fails cannot leave anything in the answer.
    com::String found;
    if (classification->findTitle(code, found, owner->system.state()))
        title = found;
    return title;
}

// Where one field stands in its record's line: the field of the title wanted, or with none the
// record's own key, the first key field of the walk.
class FieldColumns {
public:
    // A negative `wanted` asks for the key field, any other value for the field of that title.
    explicit FieldColumns(int wanted) : _wanted(wanted) {}

    // A title still at -1 after the walk means that the layout has no such field; column and width
    // mean something only when it was found. Columns count from 1.
    int title = -1, column = 0, width = 0;

    template <class T>
    void text(int at, const T&, int fieldWidth)
    {
        take(at, fieldWidth, false);
    }
    template <class T, class N>
    void number(int at, const T&, const N&, int fieldWidth)
    {
        take(at, fieldWidth, false);
    }
    template <class T>
    void state(int at, const T&)
    {
        take(at, 2, false);
    }
    template <class T>
    void birthDate(int at, const T&)
    {
        take(at, 8, false);
    }
    template <class T>
    void date(int at, const T&)
    {
        take(at, 8, false);
    }
    template <class Kind>
    void key(int at, const Kind&, int fieldWidth)
    {
        take(at, fieldWidth, true);
    }
    template <class Parent, class Self>
    void link(int at, const Self&, int fieldWidth)
    {
        take(at, fieldWidth, false);
    }
    template <class Parent, class Self>
    void optionalLink(int at, const Self&, int fieldWidth)
    {
        take(at, fieldWidth, false);
    }

private:
    // The first match is kept, as title is then no longer negative. The offset moves on for each
    // field, matched or not: with two fields of width 10 and the second wanted, _at is 10 when it
    // is reached, so column becomes 11 and width 10.
    void take(int at, int fieldWidth, bool isKey)
    {
        if (title < 0 && (_wanted < 0 ? isKey : at == _wanted)) {
            title = at;
            column = _at + 1;
            width = fieldWidth;
        }
        _at += fieldWidth;
    }

    int _wanted;
    int _at = 0;
};

// " - Field: %s (columns %d-%d)" of the field of the title (the key with none); the empty text when
// the layout of the release and system has no such field.
template <class Kind>
com::String fieldLineOf(const Kind& record, avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system,
                        int title)
{
    FieldColumns columns(title);
    // The cast is needed because the walk takes a record that is not const. FieldColumns receives
    // the values by const reference and does not read them, so the record stays unchanged.
    const_cast<Kind&>(record).visitFields(formatOf(release, system), columns);
    if (columns.title < 0)
        return com::String("");
    // The last column is inclusive: column 11 with width 10 gives 11-20, in the same wording that
    // LineWriter adds to a failure.
    return com::String::formatted(" - Field: %s (columns %d-%d)", AvetmissCollection::field(Kind::File, columns.title),
                                  columns.column, columns.column + columns.width - 1);
}

// Gives a record kind its parsing, writing and field look-up methods. The parse for a com::String
// works on a NatLine and shortens the string itself once, at the end, so an exception on the way
// leaves the string uncut. A negative `at` given to fieldLine acts like keyFieldLine.
#define AVETMISS_LINE_DEFINITIONS(Kind)                                                                                \
    void Kind::parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, NatLine& line,                \
                     NatReadContext* context)                                                                          \
    {                                                                                                                  \
        parseRecord(*this, release, system, line, context);                                                            \
    }                                                                                                                  \
    void Kind::parse(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line,            \
                     NatReadContext* context)                                                                          \
    {                                                                                                                  \
        NatLine rest(line);                                                                                            \
        parseRecord(*this, release, system, rest, context);                                                            \
        rest.dropTakenFrom(line);                                                                                      \
    }                                                                                                                  \
    void Kind::writeLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, com::String& line) const  \
    {                                                                                                                  \
        writeRecord(*this, release, system, line);                                                                     \
    }                                                                                                                  \
    com::String Kind::keyFieldLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system) const           \
    {                                                                                                                  \
        return fieldLineOf(*this, release, system, -1);                                                                \
    }                                                                                                                  \
    com::String Kind::fieldLine(avetmiss::AvetmissRelease release, avetmiss::AvetmissSystem system, int at) const      \
    {                                                                                                                  \
        return fieldLineOf(*this, release, system, at);                                                                \
    }

AVETMISS_LINE_DEFINITIONS(AvetmissOrganisation)
AVETMISS_LINE_DEFINITIONS(AvetmissLocation)
AVETMISS_LINE_DEFINITIONS(AvetmissCourse)
AVETMISS_LINE_DEFINITIONS(AvetmissModule)
AVETMISS_LINE_DEFINITIONS(AvetmissStudent)
AVETMISS_LINE_DEFINITIONS(AvetmissPostal)
AVETMISS_LINE_DEFINITIONS(AvetmissDisability)
AVETMISS_LINE_DEFINITIONS(AvetmissPriorEducation)
AVETMISS_LINE_DEFINITIONS(AvetmissActivity)
AVETMISS_LINE_DEFINITIONS(AvetmissQualification)
#undef AVETMISS_LINE_DEFINITIONS

// Files

com::String AvetmissCollection::fileName(int file) const
{
    // Made once and shared: every line read names its file. Never destroyed, so that no reader
    // finds them gone at exit.
    static const com::String* const names = new com::String[FileCount + 2]{
        "NAT00010.txt",     "NAT00020.txt",       "NAT00030.txt",  "NAT00060.txt",  "NAT00080.txt",
        "NAT00085.txt",     "NAT00090.txt",       "NAT00100.txt",  "NAT00120.txt",  "NAT00130.txt",
        "RAPT Student.txt", "RAPT Enrolment.txt", "NAT00010A.txt", "NAT00030A.txt",
    };
    // The names stand in the order of the file numbers, with the two A names behind them. The
    // check keeps a caller from reaching those two by number; they are chosen only by the flags
    // below.
    COM_ASSERT(file >= 0 && file < FileCount);
    if (file == AvetmissOrganisation::File && organisationFileA)
        return names[FileCount];
    if (file == AvetmissCourse::File && courseFileA)
        return names[FileCount + 1];
    return names[file];
}

namespace {
// How much of what stands past a line's layout its problem quotes.
constexpr int QuotedPast = 40;
}  // namespace

// Reads one line into a new record: adds the record, compares the line's length with the layout,
// parses it and looks for a repeated key. Wrong lengths and repeats are reported as problems and
// do not stop the reading, so the record is returned and stays in the collection.
template <class Kind>
Kind* AvetmissCollection::readLine(const com::String& given, int lineNumber)
{
    // One copy of the release and system serves both the measuring and the parsing, so the two
    // walks cannot use different layouts.
    const avetmiss::AvetmissRelease lineRelease = release;
    const avetmiss::AvetmissSystem lineSystem = system;
    // Added before the parse because LineReader::link asserts that the record has a collection.
    Kind* record = addToList<Kind>();
    // A line number of 0 or less means that the caller has none; the record's sequence takes its
    // place in the problems.
    record->lineRead = lineNumber > 0 ? lineNumber : record->sequence;
    NatReadContext context(_problems, fileName(Kind::File), Kind::File, record->lineRead, given);
    // From here on the context's line is used and not `given`, so lengths, quotes and columns all
    // refer to the same text.
    const com::String& line = context.line();

    LineMeasure measure(line.length());
    record->visitFields(formatOf(lineRelease, lineSystem), measure);
    if (line.length() < measure.length()) {
        context.lineProblem(
            com::String::formatted("%d characters where the layout has %d; the fields from %s on are empty",
                                   line.length(), measure.length(), field(Kind::File, measure.firstMissing())),
            AvetmissReadReason::ShortLine);
    } else if (line.length() > measure.length()) {
        // A damaged file may hold lines of megabytes, each kept as a problem: quote the start only.
        const int extra = line.length() - measure.length();
        // With 1000 characters too many, the first 40 are quoted and "..." follows; with exactly
        // 40 all are quoted and no dots are added.
        com::String past =
            avetmissVisibleBytes(line.text() + measure.length(), extra < QuotedPast ? extra : QuotedPast);
        if (extra > QuotedPast)
            past.append(com::String("..."));
        context.lineProblem(
            com::String::formatted("%d characters where the layout has %d; \"%s\" past the layout is ignored",
                                   line.length(), measure.length(), past.text()),
            AvetmissReadReason::LongLine);
    }

    NatLine rest(line);
    record->parse(lineRelease, lineSystem, rest, &context);
    // Compiled for the kinds with a key of their own. It has to follow the parse, which is what
    // sets the identifier.
    if constexpr (Kind::Keyed) {
        Kind* first = nullptr;
        // Programs completed carry their key only in the Victorian 8.0 line: a blank one is no repeat.
        const bool keyless = std::is_same_v<Kind, AvetmissQualification> && record->identifier().isEmpty();
        if (!keyless && find(record->identifier(), first) && first != record && first->lineRead > 0) {
            const com::String quoted = avetmissVisibleBytes(record->identifier());
            context.lineProblem(
                com::String::formatted("key \"%s\" already on line %d", quoted.text(), first->lineRead));
        }
    }
    return record;
}

#define AVETMISS_LINE_READER(Kind)                                                                                     \
    Avetmiss##Kind* AvetmissCollection::read##Kind##Line(const com::String& line, int lineNumber)                      \
    {                                                                                                                  \
        return readLine<Avetmiss##Kind>(line, lineNumber);                                                             \
    }

AVETMISS_LINE_READER(Organisation)
AVETMISS_LINE_READER(Location)
AVETMISS_LINE_READER(Course)
AVETMISS_LINE_READER(Module)
AVETMISS_LINE_READER(Student)
AVETMISS_LINE_READER(Postal)
AVETMISS_LINE_READER(Disability)
AVETMISS_LINE_READER(PriorEducation)
AVETMISS_LINE_READER(Activity)
AVETMISS_LINE_READER(Qualification)
#undef AVETMISS_LINE_READER

// Links

void AvetmissLocation::setOrganisation(AvetmissOrganisation* as) { moveToParent<AvetmissOrganisation>(this, as); }

// Takes the organisation key alone off the front of the line, which must therefore start at that
// field. The string is shortened by what was read.
void AvetmissLocation::readOrganisation(com::String& line, NatReadContext* context)
{
    NatLine rest(line);
    LineReader reader(rest, context);
    reader.link<AvetmissOrganisation>(0, *this, 10);
    rest.dropTakenFrom(line);
}

template <class Self, int FileIndex>
void AvetmissClientPart<Self, FileIndex>::readStudent(com::String& line, NatReadContext* context)
{
    NatLine rest(line);
    LineReader reader(rest, context);
    // The cast gives link the real record kind, which it needs to link that kind to its student.
    // It holds as long as Self is the class derived from this base.
    reader.template link<AvetmissStudent>(0, *static_cast<Self*>(this), 10);
    rest.dropTakenFrom(line);
}

// readStudent is defined in this source file, so each kind built on the base is instantiated here.
// The numbers are the kinds' file numbers, in the order fileName uses.
template class AvetmissClientPart<AvetmissPostal, 5>;
template class AvetmissClientPart<AvetmissDisability, 6>;
template class AvetmissClientPart<AvetmissPriorEducation, 7>;

void AvetmissCourse::setNominalHours(int32_t as)
{
    // Checked first, so that neither the value nor the null flag changes when the hours are
    // refused.
    checkHours(as);
    nominalHours = as;
    // 0 is a valid number of hours, so the value alone cannot say whether hours are known. The
    // flag has to be cleared along with it.
    nominalHoursNull = false;
}

void AvetmissModule::setNominalHours(int32_t as)
{
    checkHours(as);
    nominalHours = as;
    nominalHoursNull = false;
}

void AvetmissStudent::collectPostals(adt::SortedSet<AvetmissPostal>* answer) const
{
    com::Object::assertValid(answer, "answer", __FILE__, __LINE__);
    // The answer holds this student's postals alone; whatever the caller had in the set is
    // removed.
    answer->clear();
    com::Contains<AvetmissStudent, AvetmissPostal>::Iterate walk(this);
    while (AvetmissPostal* postal = walk.next())
        answer->insert(postal);
}

int AvetmissPostal::compareByName(const AvetmissPostal* a, const AvetmissPostal* b)
{
    COM_ASSERT(a);
    COM_ASSERT(b);
    if (int order = compareBytes(a->surname, b->surname))
        return order;
    if (int order = compareBytes(a->givenNames, b->givenNames))
        return order;
    // Postals with equal names are ordered by sequence, so two of them compare as equal only when
    // their sequence is the same too.
    return a->sequence - b->sequence;
}

// The key readers of the activity and program completed lines, each the walk's own step.

#define AVETMISS_KEY_READER(Kind, Parent, Name, Title, Width, Step)                                                    \
    void Kind::read##Name(com::String& line, NatReadContext* context)                                                  \
    {                                                                                                                  \
        NatLine rest(line);                                                                                            \
        LineReader reader(rest, context);                                                                              \
        reader.template Step<Parent>(Title, *this, Width);                                                             \
        rest.dropTakenFrom(line);                                                                                      \
    }

// The numbers are the field's title and width. The course of an activity may be blank and then
// leaves the activity without one; the course of a qualification goes through link, blank or not.
// As with the other single-key readers, the line must start at the field that is read.
AVETMISS_KEY_READER(AvetmissActivity, AvetmissOrganisation, Organisation, 0, 10, link)
AVETMISS_KEY_READER(AvetmissActivity, AvetmissLocation, Location, 1, 10, link)
AVETMISS_KEY_READER(AvetmissActivity, AvetmissStudent, Student, 2, 10, link)
AVETMISS_KEY_READER(AvetmissActivity, AvetmissModule, Module, 3, 12, link)
AVETMISS_KEY_READER(AvetmissActivity, AvetmissCourse, Course, 4, 10, optionalLink)
AVETMISS_KEY_READER(AvetmissActivity, AvetmissQualification, Qualification, 42, 50, link)
AVETMISS_KEY_READER(AvetmissQualification, AvetmissOrganisation, Organisation, 0, 10, link)
AVETMISS_KEY_READER(AvetmissQualification, AvetmissCourse, Course, 1, 10, link)
AVETMISS_KEY_READER(AvetmissQualification, AvetmissStudent, Student, 2, 10, link)
#undef AVETMISS_KEY_READER

std::vector<int> avetmisslayout::uniqueKey(int file, const AvetmissLineFormat& format)
{
    // The numbers returned are field titles, as AvetmissCollection::field takes them, and not
    // columns. The Victorian 8.0 layout adds one title to the activity key, 42, under which
    // readQualification reads its link, and one to the key of programs completed.
    const bool victoria80 = format.on(Victoria) && format.is(Release80);
    switch (file) {
    case 0: return {0};  // training organisation identifier
    case 1: return {0, 1};  // and delivery location identifier
    case 2: return {0};  // program identifier
    case 3: return {1};  // subject identifier
    case 4:  // client identifier
    case 5: return {0};
    case 6:  // client and disability type identifiers
    case 7: return {0, 1};  // client and prior educational achievement identifiers
    case 8:
        // delivery location, client, subject and program identifiers and activity start date
        if (victoria80)
            return {1, 2, 3, 4, 5, 42};
        return {1, 2, 3, 4, 5};
    case 9:
        // training organisation, program and client identifiers and the year program completed,
        // from Release 8.0 the date program completed
        if (victoria80)
            return {0, 1, 2, 4, 14};
        return format.is(Release80) ? std::vector<int>{0, 1, 2, 4} : std::vector<int>{0, 1, 2, 3};
    // A file without a case here has no unique key, which callers see as an empty list.
    default: return {};
    }
}

std::vector<int> avetmisslayout::titlesNamed(int file, const com::String& name)
{
    std::vector<int> titles;
    // Tested before fieldCount is asked, so a file number out of range gives an empty list.
    if (file < 0 || file >= AvetmissCollection::FileCount)
        return titles;
    // Goes through all titles and does not stop at the first match, so a name that stands more
    // than once in a file gives each of its titles, in rising order.
    for (int title = 0; title < AvetmissCollection::fieldCount(file); ++title)
        if (name.equals(com::String(AvetmissCollection::field(file, title))))
            titles.push_back(title);
    return titles;
}

std::vector<int> avetmisslayout::uniqueKeyOf(const AvetmissQualification& record, const AvetmissLineFormat& format)
{
    std::vector<int> key = uniqueKey(AvetmissQualification::File, format);
    // Records whose year is "@@@@" would all agree in that part of the key, so the commencement
    // date is added to tell them apart: {0, 1, 2, 3} becomes {0, 1, 2, 3, 10}. With a real year
    // the key stays as it was.
    if (format.on(Victoria) && format.is(Release70) && record.year.equalsText("@@@@"))
        key.push_back(10);  // commencement date
    return key;
}

// Compares two qualifications field by field as texts and gives the titles that differ, in rising
// order. Both are walked with the same format, so a difference in a field outside that layout does
// not come to light here.
std::vector<int> avetmisslayout::differingFields(AvetmissQualification& one, AvetmissQualification& other,
                                                 const AvetmissLineFormat& format)
{
    // Asks KeyTexts for all titles of the file, 0 up to the field count less one, and not just
    // those of a key.
    std::vector<int> every(size_t(AvetmissCollection::fieldCount(AvetmissQualification::File)));
    for (size_t title = 0; title < every.size(); ++title)
        every[title] = int(title);
    KeyTexts first(every);
    one.visitFields(format, first);
    KeyTexts second(every);
    other.visitFields(format, second);
    std::vector<int> differing;
    for (size_t at = 0; at < every.size(); ++at)
        if (!first.texts[at].equals(second.texts[at]))
            differing.push_back(every[at]);
    return differing;
}
