/*
 * Builds the plain parchment kinds, each a Parchment configured wholly by its constructor's
 * arguments and reached through one shared const object. PLAIN_KIND pastes the table, item and
 * kind names into the policies, choices, tables and columns handed to Parchment, so another kind
 * needs schema and policy names of exactly that pattern. Certificate alone adds behaviour, two
 * print settings read from the global policy.
 */
#include "Events/ParchmentKinds.h"

#include "Application/Policy.h"
#include "definition/schemaHandles.h"

namespace c = schema::column;
namespace t = schema::table;

// The eight fields of a rule table, which every kind's rule table declares alike.
#define RULE_FIELDS(Rule)                                                                                              \
    Parchment::RuleFields                                                                                              \
    {                                                                                                                  \
        &c::Rule##_brand, &c::Rule##_course, &c::Rule##_isApprenticeship, &c::Rule##_isDisclosed, &c::Rule##_report,   \
            &c::Rule##_report2, &c::Rule##_report3, &c::Rule##_reportTo                                                \
    }

// A plain kind whose parchment table is Table, its rule table TableRule and its rights item and
// event type item named item.
#define PLAIN_KIND(Table, item, Kind)                                                                                  \
    Parchment(#Table, Kind, Policy::item##Numbers, Policy::item##NotSentSince, &CHOICE(Entry, item##Rule),             \
              &CHOICE(EventType, item), &t::Table, &c::Table##_event, &c::Table##_number, &t::Table##Rule,             \
              RULE_FIELDS(Table##Rule))

// With Certificate and certificate as arguments the macro yields Policy::certificateNumbers,
// c::Certificate_event, t::CertificateRule and, through RULE_FIELDS, c::CertificateRule_brand. A
// name the schema or policy lacks stops the build here.
Certificate::Certificate() : PLAIN_KIND(Certificate, certificate, CertificateKind) {}

const Certificate& Certificate::instance()
{
    // Built at the first call and kept until the program ends; the language runs this
    // initialisation once even if several threads arrive together.
    static const Certificate kind;
    return kind;
}

// Asked of the global policy at each call, so the shared const object holds no copy of the setting
// that could go stale.
bool Certificate::printsDirect() const { return Policy::global().get(Policy::certificatePrintDirect); }

bool Certificate::printsOnSave() const { return Policy::global().get(Policy::certificatePrintOnSave); }

AcademicTranscript::AcademicTranscript() : PLAIN_KIND(AcademicTranscript, academicTranscript, AcademicTranscriptKind) {}

const AcademicTranscript& AcademicTranscript::instance()
{
    static const AcademicTranscript kind;
    return kind;
}

StatementOfAttainment::StatementOfAttainment()
    : PLAIN_KIND(StatementOfAttainment, statementOfAttainment, StatementOfAttainmentKind)
{}

const StatementOfAttainment& StatementOfAttainment::instance()
{
    static const StatementOfAttainment kind;
    return kind;
}

StatementOfAttendance::StatementOfAttendance()
    : PLAIN_KIND(StatementOfAttendance, statementOfAttendance, StatementOfAttendanceKind)
{}

const StatementOfAttendance& StatementOfAttendance::instance()
{
    static const StatementOfAttendance kind;
    return kind;
}

StatementOfParticipation::StatementOfParticipation()
    : PLAIN_KIND(StatementOfParticipation, statementOfParticipation, StatementOfParticipationKind)
{}

const StatementOfParticipation& StatementOfParticipation::instance()
{
    static const StatementOfParticipation kind;
    return kind;
}
