// Helpers of the courses module's tests: a fixture table of the program's schema with a proposed
// start, a proposed end and an attendance (the columns the module rows of the editors bind), a
// small edit page over it that places one entry of each kind and recomputes the dates from a base
// as the editors do, and readers that tell a test what each part of an entry shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Courses/AttendedEntry.h"
#include "Courses/DateOrderChecks.h"
#include "Courses/ProposedEntry.h"
#include "EntriesTestSupport.h"
#include "KindsTestSupport.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "entries/EditPage.h"
#include "entries/FormWriter.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "toolkit/qvField.h"
#include "toolkit/qvOptionValue.h"

namespace coursestest {

inline std::string text(const com::String& string) { return string.isNull() ? std::string() : string.cString(); }

inline odbc::Date dateOf(int day, int month, int year)
{
    odbc::Date date;
    com::Calendar calendar;
    calendar.year = std::uint16_t(year);
    calendar.month = std::uint16_t(month);
    calendar.day = std::uint16_t(day);
    date.setSystemTime(calendar);
    return date;
}

// The table "DatesSample", added to the current framework: a module row's proposed start (counts
// 0 to 99) and end (counts 1 to 99), its attendance with hours from 0 to 9999, and the three dates
// of a unit of study with the proposed commencement and completion of a training plan.
struct DatesTable {
    DatesTable() : table(kindstest::makeTable("DatesSample", false))
    {
        startType = choice("proposedStartType", "Proposed Start Type", schema::ProposedType_);
        startCount = number("proposedStartCount", "Proposed Start Count", 0, 99);
        startDate = date("proposedStartDate", "Start Date");
        endType = choice("proposedEndType", "Proposed End Type", schema::ProposedType_);
        endCount = number("proposedEndCount", "Proposed End Count", 1, 99);
        endDate = date("proposedEndDate", "End Date");
        attended = choice("attended", "Attended?", schema::AttendedType_);
        hours = number("attendedHours", "Attended Hours", 0, 9999);
        censusDate = date("censusDate", "Census Date");
        commencementDate = date("proposedCommencementDate", "Proposed Commencement Date");
        completionDate = date("proposedCompletionDate", "Proposed Completion Date");
    }

    framework::ModelOfTableChoice* choice(const char* name, const char* title, framework::ModelOfChoice* list)
    {
        framework::ModelOfTableChoice* field = kindstest::choiceField(table, name, list);
        field->setTitle(title);
        return field;
    }
    framework::ModelOfTableNumber* number(const char* name, const char* title, int minimum, int maximum)
    {
        auto* field = kindstest::nullableField<framework::ModelOfTableNumber>(table, name);
        const int width = maximum > 99 ? 4 : 2;
        field->setRange(minimum, maximum, width, com::String(width == 4 ? "9999" : "99"));
        field->setTitle(title);
        return field;
    }
    framework::ModelOfTableDate* date(const char* name, const char* title)
    {
        auto* field = kindstest::nullableField<framework::ModelOfTableDate>(table, name);
        field->setTitle(title);
        return field;
    }

    framework::ModelOfTable* table;
    framework::ModelOfTableChoice* startType;
    framework::ModelOfTableNumber* startCount;
    framework::ModelOfTableDate* startDate;
    framework::ModelOfTableChoice* endType;
    framework::ModelOfTableNumber* endCount;
    framework::ModelOfTableDate* endDate;
    framework::ModelOfTableChoice* attended;
    framework::ModelOfTableNumber* hours;
    framework::ModelOfTableDate* censusDate;
    framework::ModelOfTableDate* commencementDate;
    framework::ModelOfTableDate* completionDate;
};

struct DatesSample : fabrication::Record {
    explicit DatesSample(const DatesTable& t)
        : Record(t.table), startType(*this, t.startType), startCount(*this, t.startCount),
          startDate(*this, t.startDate), endType(*this, t.endType), endCount(*this, t.endCount),
          endDate(*this, t.endDate), attended(*this, t.attended), hours(*this, t.hours),
          censusDate(*this, t.censusDate), commencementDate(*this, t.commencementDate),
          completionDate(*this, t.completionDate)
    {}
    fabrication::ChoiceValue startType;
    fabrication::NumberValue startCount;
    fabrication::DateValue startDate;
    fabrication::ChoiceValue endType;
    fabrication::NumberValue endCount;
    fabrication::DateValue endDate;
    fabrication::ChoiceValue attended;
    fabrication::NumberValue hours;
    fabrication::DateValue censusDate;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
};

// The page of a module row as the editors build it: a proposed start, a proposed end and an
// attendance. A change of the start's duration gives the start from the base date and then the
// end from the start; a change of the end's duration gives the end from the start. The start's
// date is checked against the event date, the end's against the start.
class DatesPage : public fabrication::EditPage {
public:
    explicit DatesPage(const DatesTable& table)
        : EditPage(sample, com::String("{Add} Dates")), sample(table),
          start(*this, sample.startType, sample.startCount, sample.startDate),
          end(*this, sample.endType, sample.endCount, sample.endDate), attended(*this, sample.attended, sample.hours)
    {}

    void writeForm(fabrication::SectWriter&, fabrication::FormWriter& form) override
    {
        form.writeContainer(start);
        form.writeContainer(end);
        form.writeContainer(attended);
        start.setEnabled(true);
        end.setEnabled(true);
        attended.setEnabled(true);
    }
    bool accepts(fabrication::Entry* entry) override
    {
        if (entry == &start.datePart())
            return checkProposedStartDate(*this, eventDate, nullptr, start);
        if (entry == &end.datePart())
            return checkProposedEndDate(*this, start, end);
        return true;
    }
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override
    {
        const char* name = entry == &start ? "start"
            : entry == &end                ? "end"
            : entry == &attended           ? "attended"
                                           : nullptr;
        if (name != nullptr)
            reports.push_back(std::string(name) + (empty ? " empty" : "") + (valid ? "" : " invalid"));
        ProposedDuration duration;
        if (start.durationOf(entry, duration)) {
            if (start.endFromDate(base, duration) && end.duration(duration))
                end.endFromStart(start, duration);
        } else if (end.durationOf(entry, duration)) {
            end.endFromStart(start, duration);
        }
    }
    // Both dates again from the base, as an editor does after it set the rows' modes (a mode
    // that fixes the state does not report it).
    void recompute()
    {
        ProposedDuration duration;
        if (start.duration(duration))
            start.endFromDate(base, duration);
        if (end.duration(duration))
            end.endFromStart(start, duration);
    }
    bool showAttention(const com::String& text) override
    {
        attention.push_back(coursestest::text(text));
        return false;
    }

    DatesSample sample;
    ProposedEntry start;
    ProposedEntry end;
    AttendedEntry attended;
    OptionalDate base;
    odbc::Date eventDate;
    std::vector<std::string> attention;
    // The changes the three entries reported as their own: "start", "end empty", "attended invalid".
    std::vector<std::string> reports;
};

// What a part shows and whether it may be edited: "text" while enabled, "(text)" while not, "-"
// for an empty text.
inline std::string shown(fabrication::EntryWithFocus& part, const std::string& text)
{
    const std::string written = text.empty() ? "-" : text;
    qv::Field* field = part.field();
    return field == nullptr || field->isEnabled() ? written : "(" + written + ")";
}

inline std::string shown(fabrication::ChoiceEntry& part)
{
    qv::OptionValue& options = part.options();
    qv::OptionItem* item = options.selectedItem();
    return shown(part, item == nullptr || item->value() == 0 ? std::string() : text(item->text()));
}

inline std::string shown(fabrication::TypedEntry& part) { return shown(part, text(part.buffer().text())); }

// The three parts of a proposed entry, or the date alone with simple dates.
inline std::string shown(ProposedEntry& entry)
{
    if (entry.simpleDates())
        return shown(entry.datePart());
    return shown(entry.statePart()) + " " + shown(entry.countPart()) + " " + shown(entry.datePart());
}

inline std::string shown(AttendedEntry& entry)
{
    return shown(entry.attendancePart()) + " " + shown(entry.hoursPart());
}

// The user's choice of an item (none for the empty one): the option menu of the written part
// tells the entry.
inline void choose(fabrication::ChoiceEntry& part, const framework::ModelOfChoiceItem* item)
{
    ASSERT_NE(part.field(), nullptr);
    part.options().selectByValue(item != nullptr ? item->identity() : 0);
}

// Typing a text: the edit of the written part tells the entry.
inline void type(fabrication::TypedEntry& part, const char* typed)
{
    ASSERT_NE(part.field(), nullptr);
    part.buffer().setString(com::String(typed));
}

// The application over the program's schema with the fixture table, and the dates page shown on
// the home page.
class DatesDesk : public viewtest::ViewDesk {
protected:
    void SetUp() override
    {
        viewtest::ViewDesk::SetUp();
        if (HasFatalFailure())
            return;
        // Without a database the lists' items have no identities yet: they take their places.
        schema::ProposedType_->numberItems();
        schema::AttendedType_->numberItems();
        table = std::make_unique<DatesTable>();
    }
    void TearDown() override
    {
        page.clear();
        viewtest::ViewDesk::TearDown();
    }

    // A new page that saves nothing, its row filled first, shown.
    DatesPage& showPage(const std::function<void(DatesSample&)>& fill = {})
    {
        // The page before goes as Discard Changes takes it, without asking.
        if (page) {
            page->discard();
            pump();
        }
        page.adopt(new DatesPage(*table));
        page->setInMemory(true);
        if (fill)
            fill(page->sample);
        show(page);
        return *page;
    }
    // The page written again, as the editors' rows are.
    void rewrite()
    {
        page->refresh();
        pump();
    }

    std::unique_ptr<DatesTable> table;
    com::Retained<DatesPage> page;
};

}  // namespace coursestest
