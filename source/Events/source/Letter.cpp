/*
 * Describes the letter kind of parchment by giving the base class its tables, columns and rule
 * columns, so that shared code can work on letters without naming them.
 */
#include "Events/Letter.h"

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "definition/schemaHandles.h"

namespace c = schema::column;

Letter::Letter()
    : Parchment("Letter", LetterKind, &CHOICE(Entry, letterRule), &CHOICE(EventType, letter), &schema::table::Letter,
                &c::Letter_event, &c::Letter_type, &schema::table::LetterRule, &c::LetterRule_letter,
                {&c::LetterRule_brand, &c::LetterRule_course, &c::LetterRule_isApprenticeship,
                 &c::LetterRule_isDisclosed, &c::LetterRule_report, &c::LetterRule_report2, &c::LetterRule_report3,
                 &c::LetterRule_reportTo},
                &c::Search_letterType, &schema::table::LetterType, &c::LetterType_name, &c::LetterType_notSentSince)
{}

const Letter& Letter::instance()
{
    // Made on first use and kept until the program ends, so references to it can be held freely.
    static const Letter letter;
    return letter;
}

qv::Page* Letter::createSelectTypePage(const PageArguments& request) const
{
    // Asks whether the name is registered first, so an absent picker gives null.
    return PageFactories::has("SelectLetterTypePage") ? PageFactories::makePage("SelectLetterTypePage", request)
                                                      : nullptr;
}

bool Letter::listsNotSent() const { return Policy::global().get(Policy::letterNotSent); }

bool Letter::notSentSince(std::int32_t& day) const
{
    // Letters give no day: the answer is false and day is set to 0.
    day = 0;
    return false;
}
