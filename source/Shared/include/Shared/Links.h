// The links of a menu page as data: each section is a table of rows that name a caption, the
// right that decides between a live link and a greyed caption, the condition under which the row
// is written at all, and the page it opens by name through PageFactories (or, for a link that
// writes a file rather than opening a page, the action it runs). One writer writes every table,
// so the menus that use it (the home and management pages, the VET student loan menu) follow one
// rule: a denied right greys a caption and never hides it; only the Policy, the organisation's
// report-to states, the installation and the login leave a row out; and a link followed asks its
// right again, so that a page drawn before a right was withdrawn opens nothing.
//
// The tables are constant and live for the whole program. A live link carries its row (and the
// number it opens its page with) as its parameter object, retained by the link; following it
// starts the target as the single step of a new child process of the page. GUI thread only.
#pragma once

#include <span>

#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "core/comObject.h"
#include "entries/LinkRule.h"
#include "system/comClosure.h"

namespace fabrication {
class FormWriter;
class SectWriter;
}  // namespace fabrication
namespace qv {
class Link;
class Page;
}  // namespace qv

namespace links {

// Which of the signed-in user's rights a link follows; 0 allows, 1 denies.
struct Rights {
    enum Kind { None, Entry, Event, Feature };
    enum Value { Add, Drop, Edit, View };
    Kind kind = None;
    const char* item = nullptr;
    Value value = View;
    // A second entry item whose same right must be allowed too.
    const char* also = nullptr;
};
constexpr Rights always() { return {}; }
constexpr Rights view(const char* item) { return {Rights::Entry, item, Rights::View}; }
constexpr Rights add(const char* item) { return {Rights::Entry, item, Rights::Add}; }
constexpr Rights edit(const char* item) { return {Rights::Entry, item, Rights::Edit}; }
constexpr Rights eventView(const char* item) { return {Rights::Event, item, Rights::View}; }
constexpr Rights eventAdd(const char* item) { return {Rights::Event, item, Rights::Add}; }
constexpr Rights eventEdit(const char* item) { return {Rights::Event, item, Rights::Edit}; }
constexpr Rights feature(const char* item) { return {Rights::Feature, item}; }

// The installation's own switches (the machine's key store; off unless configured).
enum class InstallationSwitch { RecommencementSearches, EduPointExport, CustomerElearningImport };

// When a row is written at all.
struct Shown {
    enum Kind {
        Always,
        Switch,  // the Policy switch `value` is on
        DateSet,  // the Policy date `value` is set
        ReportsTo,  // the organisation reports to the state `value`
        NcverAlone,  // reports to NCVER (9) while `reportToNCVER` is off
        VictorianRegister,  // reports to Victoria, or to NCVER with `victorianStudentNumber` on
        Installation,  // the installation switch `value` is on
        CustomerImport,  // the customer e-learning import's switch and its login
        Intakes,  // either intake switch is on
    };
    Kind kind = Always;
    int value = 0;
};
constexpr Shown when(Policy::Switch value) { return {Shown::Switch, value}; }
constexpr Shown whenDate(Policy::Date value) { return {Shown::DateSet, value}; }
constexpr Shown reportsTo(int state) { return {Shown::ReportsTo, state}; }
constexpr Shown installed(InstallationSwitch value) { return {Shown::Installation, static_cast<int>(value)}; }

// Where a row's link stands: on a line of its own, after the link before it, or after a leading
// text that starts a new line.
enum class Place { Line, Same, TextLine };

// The number a target opens with: the row's own, this or last year's, or the kind of a per-month
// link (its number shifted right by 8; the low byte, the grouping, chose the target).
enum class Argument { Fixed, ThisYear, LastYear, PerMonth };

struct Link {
    const char* caption;
    Rights rights = always();
    Shown shown = {};
    // The registry name of the page (or process) the link opens.
    const char* target = nullptr;
    Place place = Place::Line;
    // A leading text on a new line (TextLine), then the connecting texts before and after.
    const char* lead = nullptr;
    const char* before = nullptr;
    const char* after = nullptr;
    int number = 0;
    Argument argument = Argument::Fixed;
    // A live link is enabled only while this Policy switch is on (-1: always enabled).
    int enabledBy = -1;
    // The files offered by the open-file dialog asked before the target opens with the file
    // chosen (none: no dialog), and the dialog's title.
    const char* fileFilter = nullptr;
    const char* fileTitle = nullptr;
    // A table whose title in the schema is the caption (the caption above when it has none).
    const char* titleOf = nullptr;
    // The title of the page the link opens, where the caption is only a part of its line ("no
    // {Module|s}", "by {Course}"): a page not built yet is titled with it, not with the part.
    const char* title = nullptr;
    // What a link that opens no page runs on the page it was followed on, in place of a target
    // (a file written and handed to the desktop).
    void (*run)(qv::Page* page) = nullptr;
};

struct Section {
    // Null for rows that go on under the heading before them.
    const char* heading;
    Shown shown;
    std::span<const Link> links;
};

// The signed-in user's right for the row: 0 allowed, 1 denied. An item the schema lacks takes
// the default rights of its kind.
int rightsValue(const Rights& rights);
int entryRight(const char* item, Rights::Value value);
int eventRight(const char* item, Rights::Value value);
// The right of the row as the link keeps it (none for a row that follows none), and the rule of
// its rights, the second entry's too.
fabrication::Right rightOf(const Rights& rights);
fabrication::LinkRule ruleOf(const Rights& rights);
// The rule the row's link is written by: its right, and greyed while the Policy switch that enables
// it is off; a page not built yet is said where something greys the link.
fabrication::LinkRule ruleOf(const Link& link);
fabrication::LinkRule ruleOf(const Rights& rights, const char* target);
// Why the row's link is greyed now, in a person's words: the right the signed-in user's roles do
// not give, the Policy switch that is off and where it is turned on, and a page not built yet;
// empty for a live link.
com::String whyGreyed(const Link& link);
// Whether the row's condition holds now.
bool holds(const Shown& shown);
bool installationSwitch(InstallationSwitch value);
// The login that, with its installation switch, shows the customer e-learning import.
constexpr const char* CustomerImportLogin = "pellam";

// What a live link carries: its row and the number its page opens with.
class LinkTarget : public com::Object {
public:
    static LinkTarget* create(const char* target, int number, const char* fileFilter = nullptr, bool perMonth = false)
    {
        return com::autorelease(new LinkTarget(target, number, fileFilter, perMonth));
    }
    LinkTarget(const char* givenTarget, int givenNumber, const char* givenFilter, bool givenPerMonth)
        : target(givenTarget), number(givenNumber), fileFilter(givenFilter), perMonth(givenPerMonth)
    {}
    const char* const target;
    // What the link carries; a per-month link's page opens with the kind alone.
    const int number;
    const char* const fileFilter;
    const bool perMonth;
    // The title of the file dialog (a general one when none).
    const char* fileTitle = nullptr;
    // The title of the page as the link promises it (its caption, or the row's own title where the
    // caption is a part of a line), which a page not built yet takes.
    com::String caption;
    // The row's right, which the link's guard asks again as it is followed: a page drawn before
    // the right went still shows the link live.
    Rights rights;
    // The row's action, run in place of opening the target.
    void (*run)(qv::Page* page) = nullptr;
};

// Writes the sections of a page. Live links run the page's follow action, which opens what the
// link carries (follow below).
class LinkWriter {
public:
    using Action = com::Closure<qv::Link*>;
    LinkWriter(fabrication::SectWriter& writer, const Action& action) : _writer(writer), _action(action) {}

    // The heading and the rows whose condition holds; nothing when the section's does not.
    void writeSection(const Section& section);
    void writeSections(std::span<const Section> sections);
    void writeLink(const Link& link);
    // A link with a caption of its own, on the writer's current line, written by the rights (a
    // greyed caption that says why while they are denied); the live one carries the target and
    // number and is answered, and is refused in its title (the caption when none) when followed
    // while the rights are denied.
    qv::Link* writeTargetLink(const com::String& caption, const Rights& rights, const char* target, int number,
                              const char* fileFilter = nullptr, const char* title = nullptr);

private:
    fabrication::SectWriter& _writer;
    Action _action;
};

// The row's link as a link of a form's field (its caption, its rule), carrying its target and
// answered by the action when live; the link written.
qv::Link* writeFormLink(fabrication::FormWriter& form, const Link& row, const LinkWriter::Action& action);

// Opens what the link carries as a new child process of the page, or runs its action; nothing
// for a link without, nor when the user cancels the file dialog of an import. The link has asked
// its right before (its guard, in the caption the link carries).
void follow(qv::Page* page, qv::Link* link);
// e::AccessDenied in the caption (fabrication::refuseClick: "Access denied to: Add an
// Enrolment") with the right the user's roles do not give, when the rights deny it now; nothing
// otherwise: for an action reached past a link.
void refuseDenied(const Rights& rights, const com::String& caption);
// The target as the single step (or the steps) of a new child process of the page.
void open(qv::Page* page, const char* target, const PageArguments& arguments = PageArguments());

}  // namespace links
