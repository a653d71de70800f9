// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/IdentifierValue.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/SequenceValue.h"
#include "records/StringValue.h"

// A row of Event with its values as plain as they are stored.
class RawEvent : public fabrication::Record {
public:
    // The row of AcademicTranscript that extends this one.
    class Transcript : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Transcript(RawEvent* owner);
        ~Transcript() override;

        fabrication::IdentifierValue number;
    };

    // The row of AdministrationPayment that extends this one.
    class AdministrationPayment : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit AdministrationPayment(RawEvent* owner);
        ~AdministrationPayment() override;
    };

    // The row of Certificate that extends this one.
    class Certificate : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Certificate(RawEvent* owner);
        ~Certificate() override;

        fabrication::IdentifierValue number;
    };

    // A row of EmployerEvent that belongs to this one; the list holds them.
    class Employer : public fabrication::RecordChild<RawEvent> {
    public:
        explicit Employer(RawEvent* owner);
        ~Employer() override;

        fabrication::MemoValue comment;
        fabrication::DateValue date;
        fabrication::ReferValue employer;
        fabrication::StringValue subject;
    };

    // A row of EventReference that belongs to this one; the list holds them.
    class Reference : public fabrication::RecordChild<RawEvent> {
    public:
        explicit Reference(RawEvent* owner);
        ~Reference() override;

        fabrication::StringValue number;
        fabrication::ReferValue type;
    };

    // The row of EventTask that extends this one.
    class Task : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Task(RawEvent* owner);
        ~Task() override;

        fabrication::ReferValue task;
    };

    // The row of Invoice that extends this one.
    class Invoice : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of InvoiceDue that belongs to this one; the list holds them.
        class Due : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit Due(RawEvent::Invoice* owner);
            ~Due() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            fabrication::SequenceValue sequence;
        };

        // A row of InvoiceDueAt that belongs to this one; the list holds them.
        class DueAt : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit DueAt(RawEvent::Invoice* owner);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of InvoiceInstallment that belongs to this one; the list holds them.
        class Installment : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit Installment(RawEvent::Invoice* owner);
            ~Installment() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue statementOfFees;
        };

        // The row of InvoiceNumber that extends this one.
        class Number : public fabrication::RecordExtend<RawEvent::Invoice> {
        public:
            explicit Number(RawEvent::Invoice* owner);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of InvoiceOtherFee that belongs to this one; the list holds them.
        class OtherFee : public fabrication::RecordChild<RawEvent::Invoice> {
        public:
            explicit OtherFee(RawEvent::Invoice* owner);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue type;
        };

        explicit Invoice(RawEvent* owner);
        ~Invoice() override;

        fabrication::RecordChildren<RawEvent::Invoice, Due> due;
        fabrication::RecordChildren<RawEvent::Invoice, DueAt> dueAt;
        fabrication::RecordChildren<RawEvent::Invoice, Installment> installment;
        Number number;
        fabrication::RecordChildren<RawEvent::Invoice, OtherFee> otherFee;
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        fabrication::MoneyValue creditTransferFeeRounding;
        fabrication::MoneyValue creditTransferFeeTotal;
        fabrication::BooleanValue employerInvoiced;
        fabrication::MoneyValue installmentTotal;
        fabrication::MoneyValue otherFeeRounding;
        fabrication::MoneyValue otherFeeTotal;
        fabrication::StringValue reference;
        fabrication::NumberValue resourceFeeHours;
        fabrication::ChoiceValue resourceFeeMethod;
        fabrication::NumberValue resourceFeeModules;
        fabrication::MoneyValue resourceFeeRate;
        fabrication::MoneyValue resourceFeeRounding;
        fabrication::MoneyValue resourceFeeTotal;
        fabrication::NumberValue rplFeeHours;
        fabrication::ChoiceValue rplFeeMethod;
        fabrication::NumberValue rplFeeModules;
        fabrication::MoneyValue rplFeeRate;
        fabrication::MoneyValue rplFeeRounding;
        fabrication::MoneyValue rplFeeTotal;
        fabrication::BooleanValue svtsCompliance;
        fabrication::NumberValue svtsComplianceFeeHours;
        fabrication::ChoiceValue svtsComplianceFeeMethod;
        fabrication::NumberValue svtsComplianceFeeModules;
        fabrication::MoneyValue svtsComplianceFeeRate;
        fabrication::MoneyValue svtsComplianceFeeRounding;
        fabrication::MoneyValue svtsComplianceFeeTotal;
        fabrication::MoneyValue total;
        fabrication::NumberValue totalHours;
        fabrication::NumberValue totalModules;
        fabrication::NumberValue tuitionFeeHours;
        fabrication::ChoiceValue tuitionFeeMethod;
        fabrication::NumberValue tuitionFeeModules;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::MoneyValue tuitionFeeRounding;
        fabrication::MoneyValue tuitionFeeTotal;
    };

    // The row of Letter that extends this one.
    class Letter : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Letter(RawEvent* owner);
        ~Letter() override;

        fabrication::ReferValue type;
    };

    // A row of ModuleEvent that belongs to this one; the list holds them.
    class Module : public fabrication::RecordChild<RawEvent> {
    public:
        // The row of InvoiceModule that extends this one.
        class Invoice : public fabrication::RecordExtend<RawEvent::Module> {
        public:
            explicit Invoice(RawEvent::Module* owner);
            ~Invoice() override;

            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        // The row of StatementOfFeesModule that extends this one.
        class StatementOfFees : public fabrication::RecordExtend<RawEvent::Module> {
        public:
            explicit StatementOfFees(RawEvent::Module* owner);
            ~StatementOfFees() override;

            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        explicit Module(RawEvent* owner);
        ~Module() override;

        Invoice invoice;
        StatementOfFees statementOfFees;
        fabrication::ReferValue assignTrainer;
        fabrication::ChoiceValue attended;
        fabrication::NumberValue attendedHours;
        fabrication::ReferValue internalTransfer;
        fabrication::ReferValue mark;
        fabrication::ReferValue moduleEnrolment;
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::MoneyValue studentContributionFee;
        fabrication::ChoiceValue type;
        fabrication::ReferValue unitOfStudyEnrolment;
    };

    // The row of PlacementHours that extends this one.
    class PlacementHours : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit PlacementHours(RawEvent* owner);
        ~PlacementHours() override;

        fabrication::NumberValue hours;
        fabrication::ReferValue placement;
    };

    // The row of QueenslandEmploymentSurvey that extends this one.
    class EmploymentSurvey : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit EmploymentSurvey(RawEvent* owner);
        ~EmploymentSurvey() override;

        fabrication::ChoiceValue question1;
        fabrication::ChoiceValue question2;
        fabrication::ChoiceValue question3;
        fabrication::ChoiceValue question4;
    };

    // The row of ReceivePayment that extends this one.
    class ReceivePayment : public fabrication::RecordExtend<RawEvent> {
    public:
        // The row of ReceiptNumber that extends this one.
        class Number : public fabrication::RecordExtend<RawEvent::ReceivePayment> {
        public:
            explicit Number(RawEvent::ReceivePayment* owner);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of ReceivePaymentInstallment that belongs to this one; the list holds them.
        class Installment : public fabrication::RecordChild<RawEvent::ReceivePayment> {
        public:
            explicit Installment(RawEvent::ReceivePayment* owner);
            ~Installment() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue invoice;
        };

        explicit ReceivePayment(RawEvent* owner);
        ~ReceivePayment() override;

        Number number;
        fabrication::RecordChildren<RawEvent::ReceivePayment, Installment> installment;
        fabrication::ReferValue method;
        fabrication::MoneyValue total;
    };

    // The row of RefresherLetter that extends this one.
    class RefresherLetter : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of RefresherLetterSuggestion that belongs to this one; the list holds them.
        class Suggestion : public fabrication::RecordChild<RawEvent::RefresherLetter> {
        public:
            explicit Suggestion(RawEvent::RefresherLetter* owner);
            ~Suggestion() override;

            fabrication::BooleanValue isPrimary;
            fabrication::ReferValue module;
            fabrication::DateValue moduleExpiry;
            fabrication::DateValue suggestedExpiry;
        };

        explicit RefresherLetter(RawEvent* owner);
        ~RefresherLetter() override;

        fabrication::RecordChildren<RawEvent::RefresherLetter, Suggestion> suggestion;
        fabrication::ReferValue primary;
    };

    // The row of Sent that extends this one.
    class Sent : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Sent(RawEvent* owner);
        ~Sent() override;

        fabrication::ReferValue sent;
    };

    // The row of StatementOfAttainment that extends this one.
    class Statement : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Statement(RawEvent* owner);
        ~Statement() override;

        fabrication::BooleanValue isInterim;
        fabrication::IdentifierValue number;
    };

    // The row of StatementOfAttendance that extends this one.
    class Attendance : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Attendance(RawEvent* owner);
        ~Attendance() override;

        fabrication::IdentifierValue number;
    };

    // The row of StatementOfFees that extends this one.
    class StatementOfFees : public fabrication::RecordExtend<RawEvent> {
    public:
        // A row of StatementOfFeesDue that belongs to this one; the list holds them.
        class Due : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit Due(RawEvent::StatementOfFees* owner);
            ~Due() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            fabrication::SequenceValue sequence;
        };

        // A row of StatementOfFeesDueAt that belongs to this one; the list holds them.
        class DueAt : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit DueAt(RawEvent::StatementOfFees* owner);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of StatementOfFeesOtherFee that belongs to this one; the list holds them.
        class OtherFee : public fabrication::RecordChild<RawEvent::StatementOfFees> {
        public:
            explicit OtherFee(RawEvent::StatementOfFees* owner);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            fabrication::ReferValue type;
        };

        explicit StatementOfFees(RawEvent* owner);
        ~StatementOfFees() override;

        fabrication::RecordChildren<RawEvent::StatementOfFees, Due> due;
        fabrication::RecordChildren<RawEvent::StatementOfFees, DueAt> dueAt;
        fabrication::RecordChildren<RawEvent::StatementOfFees, OtherFee> otherFee;
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        fabrication::MoneyValue creditTransferFeeRounding;
        fabrication::MoneyValue creditTransferFeeTotal;
        fabrication::MoneyValue otherFeeRounding;
        fabrication::MoneyValue otherFeeTotal;
        fabrication::NumberValue resourceFeeHours;
        fabrication::ChoiceValue resourceFeeMethod;
        fabrication::NumberValue resourceFeeModules;
        fabrication::MoneyValue resourceFeeRate;
        fabrication::MoneyValue resourceFeeRounding;
        fabrication::MoneyValue resourceFeeTotal;
        fabrication::NumberValue rplFeeHours;
        fabrication::ChoiceValue rplFeeMethod;
        fabrication::NumberValue rplFeeModules;
        fabrication::MoneyValue rplFeeRate;
        fabrication::MoneyValue rplFeeRounding;
        fabrication::MoneyValue rplFeeTotal;
        fabrication::BooleanValue svtsCompliance;
        fabrication::NumberValue svtsComplianceFeeHours;
        fabrication::ChoiceValue svtsComplianceFeeMethod;
        fabrication::NumberValue svtsComplianceFeeModules;
        fabrication::MoneyValue svtsComplianceFeeRate;
        fabrication::MoneyValue svtsComplianceFeeRounding;
        fabrication::MoneyValue svtsComplianceFeeTotal;
        fabrication::MoneyValue total;
        fabrication::NumberValue totalHours;
        fabrication::NumberValue totalModules;
        fabrication::NumberValue tuitionFeeHours;
        fabrication::ChoiceValue tuitionFeeMethod;
        fabrication::NumberValue tuitionFeeModules;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::MoneyValue tuitionFeeRounding;
        fabrication::MoneyValue tuitionFeeTotal;
    };

    // The row of StatementOfParticipation that extends this one.
    class Participation : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit Participation(RawEvent* owner);
        ~Participation() override;

        fabrication::IdentifierValue number;
    };

    // A row of UnitOfStudyEvent that belongs to this one; the list holds them.
    class UnitOfStudy : public fabrication::RecordChild<RawEvent> {
    public:
        // The row of VetFeeHelpInUnitOfStudy that extends this one.
        class VetFeeHelpIn : public fabrication::RecordExtend<RawEvent::UnitOfStudy> {
        public:
            explicit VetFeeHelpIn(RawEvent::UnitOfStudy* owner);
            ~VetFeeHelpIn() override;

            fabrication::BooleanValue creditTransfer;
            fabrication::MoneyValue debt;
            fabrication::MoneyValue loan;
            fabrication::MoneyValue loanFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::MoneyValue upfrontPayment;
        };

        explicit UnitOfStudy(RawEvent* owner);
        ~UnitOfStudy() override;

        VetFeeHelpIn vetFeeHelpIn;
        fabrication::DateValue censusDate;
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ReferValue unitOfStudyEnrolment;
    };

    // The row of VetFeeHelpCan that extends this one.
    class VetFeeHelpCan : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit VetFeeHelpCan(RawEvent* owner);
        ~VetFeeHelpCan() override;

        fabrication::ReferValue in;
    };

    // The row of VetFeeHelpIn that extends this one.
    class VetFeeHelpIn : public fabrication::RecordExtend<RawEvent> {
    public:
        explicit VetFeeHelpIn(RawEvent* owner);
        ~VetFeeHelpIn() override;

        fabrication::DateValue censusDate;
        fabrication::MoneyValue debtTotal;
        fabrication::BooleanValue loanFeeAdded;
        fabrication::PercentValue loanFeePercent;
        fabrication::MoneyValue loanFeeTotal;
        fabrication::MoneyValue loanTotal;
        fabrication::MoneyValue tuitionFeeTotal;
        fabrication::MoneyValue upfrontPaymentTotal;
    };

    RawEvent();
    ~RawEvent() override;

    Transcript transcript;
    AdministrationPayment administrationPayment;
    Certificate certificate;
    fabrication::RecordChildren<RawEvent, Employer> employer;
    fabrication::RecordChildren<RawEvent, Reference> reference;
    Task task;
    Invoice invoice;
    Letter letter;
    fabrication::RecordChildren<RawEvent, Module> module;
    PlacementHours placementHours;
    EmploymentSurvey employmentSurvey;
    ReceivePayment receivePayment;
    RefresherLetter refresherLetter;
    Sent sent;
    Statement statement;
    Attendance attendance;
    StatementOfFees statementOfFees;
    Participation participation;
    fabrication::RecordChildren<RawEvent, UnitOfStudy> unitOfStudy;
    VetFeeHelpCan vetFeeHelpCan;
    VetFeeHelpIn vetFeeHelpIn;
    fabrication::ReferValue archiveBox;
    fabrication::ReferValue assignTrainer;
    fabrication::ReferValue bulk;
    fabrication::ReferValue cancellationReason;
    fabrication::MemoValue comment;
    fabrication::ChoiceValue completionType;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue placement;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::ChoiceValue studentContributionFeeMethod;
    fabrication::MoneyValue studentContributionFeeRate;
    fabrication::MoneyValue studentContributionFeeTotal;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue type;
};
