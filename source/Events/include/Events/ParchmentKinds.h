// The five plain document kinds (EventPrinting.h): each records a number per parchment and has a
// not-sent-since date of its own in the policy. One shared instance each, made on first use and
// kept for the program's life; Letter.h holds the typed kind.
#pragma once

#include "Events/EventPrinting.h"

class Certificate : public Parchment, public ParchmentShortcuts<Certificate> {
public:
    static const Certificate& instance();

    bool isDeferrable() const override { return true; }
    // Both follow the policy: printing straight to the printer is off unless asked, printing on
    // save on unless refused.
    bool printsDirect() const override;
    bool printsOnSave() const override;

private:
    Certificate();
};

class AcademicTranscript : public Parchment, public ParchmentShortcuts<AcademicTranscript> {
public:
    static const AcademicTranscript& instance();

private:
    AcademicTranscript();
};

class StatementOfAttainment : public Parchment, public ParchmentShortcuts<StatementOfAttainment> {
public:
    static const StatementOfAttainment& instance();

    bool isDeferrable() const override { return true; }

private:
    StatementOfAttainment();
};

class StatementOfAttendance : public Parchment, public ParchmentShortcuts<StatementOfAttendance> {
public:
    static const StatementOfAttendance& instance();

private:
    StatementOfAttendance();
};

class StatementOfParticipation : public Parchment, public ParchmentShortcuts<StatementOfParticipation> {
public:
    static const StatementOfParticipation& instance();

    bool isDeferrable() const override { return true; }

private:
    StatementOfParticipation();
};
