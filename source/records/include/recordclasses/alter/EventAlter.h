// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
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

// A row of Event.
class EventAlter : public fabrication::Record {
public:
    // The row of AcademicTranscript that extends this one.
    class Transcript : public fabrication::RecordExtend<EventAlter> {
    public:
        // The event is passed by reference because the row extends it and has no meaning alone.
        // With no default constructor, the owning event has to hand itself over when it builds
        // this member.
        explicit Transcript(EventAlter& parent);
        ~Transcript() override;

        // The number sits in the extending row itself, whereas an invoice or a received payment
        // keeps its number in a further row of its own.
        fabrication::IdentifierValue number;
    };

    // The row of AdministrationPayment that extends this one.
    class AdministrationPayment : public fabrication::RecordExtend<EventAlter> {
    public:
        // Adds no field to those of its base, so what the row tells beyond the event is that it
        // exists.
        explicit AdministrationPayment(EventAlter& parent);
        ~AdministrationPayment() override;
    };

    // The row of Certificate that extends this one.
    class Certificate : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Certificate(EventAlter& parent);
        ~Certificate() override;

        fabrication::IdentifierValue number;
    };

    // A row of EmployerEvent that belongs to this one.
    class Employer : public fabrication::RecordChild<EventAlter> {
    public:
        // Maps the same EmployerEvent table as EmployerEventAlter, but has no event field: here
        // the event is the parent given to the constructor.
        explicit Employer(EventAlter& parent);
        ~Employer() override;

        // The event has a comment, a date and a subject of its own. These are the employer row's
        // separate ones, and setting one does not set the other by anything declared here.
        fabrication::MemoValue comment;
        fabrication::DateValue date;
        EmployerRefer employer;
        fabrication::StringValue subject;
    };

    // A row of EventReference that belongs to this one.
    class Reference : public fabrication::RecordChild<EventAlter> {
    public:
        explicit Reference(EventAlter& parent);
        ~Reference() override;

        // Number and type are kept per row, so an event known by two outside numbers has two rows,
        // told apart by the type.
        fabrication::StringValue number;
        EventReferenceTypeRefer type;
    };

    // The row of EventTask that extends this one.
    class Task : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Task(EventAlter& parent);
        ~Task() override;

        TaskRefer task;
    };

    // The row of Invoice that extends this one.
    class Invoice : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of InvoiceDue that belongs to this one.
        class Due : public fabrication::RecordChild<Invoice> {
        public:
            // The parent is the invoice, not the event, so the path to a due runs from the event
            // through its invoice extension and then through dues.
            explicit Due(Invoice& parent);
            ~Due() override;

            // An amount and a rate are both held, and the date comes with a count and a type. The
            // row can thus state a rule for a due, not just a fixed sum on a fixed day.
            fabrication::MoneyValue amount;
            fabrication::DateValue date;
            fabrication::NumberValue dateCount;
            fabrication::ChoiceValue dateType;
            fabrication::ChoiceValue every;
            fabrication::NumberValue everyCount;
            fabrication::MoneyValue rate;
            // The repeat fields let one row stand for several payments. Code that counts payments
            // by counting these rows would come out too low for a due that repeats.
            fabrication::ChoiceValue repeat;
            fabrication::NumberValue repeatCount;
            // A flag beside its date, so the date being filled in and the flag being set are two
            // separate facts; read the flag together with repeatUntilDate and repeatCount.
            fabrication::BooleanValue repeatUntil;
            fabrication::DateValue repeatUntilDate;
            // Gives the dues an order of their own, which their dates could not, as a date may be
            // held as a count and a type.
            fabrication::SequenceValue sequence;
        };

        // A row of InvoiceDueAt that belongs to this one.
        class DueAt : public fabrication::RecordChild<Invoice> {
        public:
            explicit DueAt(Invoice& parent);
            ~DueAt() override;

            // One sum on one date, with no repeat: three payments of 100 need three of these rows,
            // where a repeating row of Due could state them once.
            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of InvoiceInstallment that belongs to this one.
        class Installment : public fabrication::RecordChild<Invoice> {
        public:
            explicit Installment(Invoice& parent);
            ~Installment() override;

            // The part of this invoice that goes to one statement of fees. An invoice of 500 made
            // up of 300 from one statement and 200 from another has two rows.
            fabrication::MoneyValue amount;
            StatementOfFeesRefer statementOfFees;
        };

        // The row of InvoiceNumber that extends this one.
        class Number : public fabrication::RecordExtend<Invoice> {
        public:
            // An extension of an extension: the number is its own row below the invoice, so an
            // invoice can exist without a number, and the value is reached as
            // invoice.number.number.
            explicit Number(Invoice& parent);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of InvoiceOtherFee that belongs to this one.
        class OtherFee : public fabrication::RecordChild<Invoice> {
        public:
            explicit OtherFee(Invoice& parent);
            ~OtherFee() override;

            // One row per other fee. The invoice also stores otherFeeTotal, so a change to these
            // rows has to be matched there.
            fabrication::MoneyValue amount;
            OtherFeeRefer type;
        };

        // Number extends the invoice and has no default constructor, so this constructor has to
        // pass the invoice on to it, just as the event passes itself to the invoice.
        explicit Invoice(EventAlter& parent);
        ~Invoice() override;

        fabrication::RecordChildren<Invoice, Due> dues;
        fabrication::RecordChildren<Invoice, DueAt> duesAt;
        fabrication::RecordChildren<Invoice, Installment> installments;
        Number number;
        fabrication::RecordChildren<Invoice, OtherFee> otherFees;
        // The credit transfer, resource, RPL, SVTS compliance and tuition fees each repeat the
        // same six fields: hours, method, modules, rate, rounding and total. A change to how one
        // kind is worked out usually has to be made for all five, and in StatementOfFees as well.
        fabrication::NumberValue creditTransferFeeHours;
        fabrication::ChoiceValue creditTransferFeeMethod;
        fabrication::NumberValue creditTransferFeeModules;
        fabrication::MoneyValue creditTransferFeeRate;
        fabrication::MoneyValue creditTransferFeeRounding;
        fabrication::MoneyValue creditTransferFeeTotal;
        // Not found in StatementOfFees, and neither are installmentTotal, reference, the
        // installments and the number. Code shared by the two documents cannot rely on these.
        fabrication::BooleanValue employerInvoiced;
        fabrication::MoneyValue installmentTotal;
        // Other fees have just a rounding and a total at this level, as their amounts and types
        // come from the otherFees rows and not from a rate.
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
        // Stored beside the totals of the single fees, and no declaration here ties them together.
        // Whoever changes one fee's total has to see that this one still agrees.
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
    class Letter : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Letter(EventAlter& parent);
        ~Letter() override;

        // Refers to a row of letter types, while the event's own type is a choice. The two are
        // independent fields with the same name.
        LetterTypeRefer type;
    };

    // A row of ModuleEvent that belongs to this one.
    class Module : public fabrication::RecordChild<EventAlter> {
    public:
        // The row of InvoiceModule that extends this one.
        class Invoice : public fabrication::RecordExtend<Module> {
        public:
            // Within Module the plain name Invoice means this class and hides the event's Invoice.
            // Write EventAlter::Invoice to reach the other.
            explicit Invoice(Module& parent);
            ~Invoice() override;

            // This module's share of each fee, as bare amounts: methods, rates and roundings are
            // kept on the event's invoice. Hours and type belong to the module, so modules of one
            // invoice can differ in both.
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
        class StatementOfFees : public fabrication::RecordExtend<Module> {
        public:
            // Hides the event's StatementOfFees inside Module, in the same way as Invoice above.
            explicit StatementOfFees(Module& parent);
            ~StatementOfFees() override;

            // The same fields as the module's Invoice row, but in an unrelated type. Amounts have
            // to be carried over field by field, and a fee added to one needs adding to the other.
            fabrication::MoneyValue creditTransferFee;
            fabrication::NumberValue hours;
            fabrication::MoneyValue otherFee;
            fabrication::MoneyValue resourceFee;
            fabrication::MoneyValue rplFee;
            fabrication::MoneyValue svtsComplianceFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::ChoiceValue type;
        };

        // Brings the row of ModuleEnrolment that moduleEnrolment refers to up to date when this row is saved.
        class ModuleEnrolmentAffect : public fabrication::RecordAffect<Module> {
        public:
            // Takes the reference as well as the owner, as the row to change is not the owner's
            // but the one the reference leads to. Both must stay alive as long as this object uses
            // them.
            ModuleEnrolmentAffect(Module& owner, fabrication::ReferValue& refer);
            ~ModuleEnrolmentAffect() override;

            // Gets the transaction of the save, so the enrolment's new values and the event's row
            // can be committed or rolled back together. The values are held in the fields that
            // follow.
            bool recompute(odbc::Transaction& transaction) override;

            // Some of these fields, such as mark and attendedHours, share a name with a field of
            // the event's module. Others, such as status and the actual dates, do not, so they
            // cannot be copied from one by name.
            fabrication::DateValue actualEndDate;
            fabrication::DateValue actualStartDate;
            TrainerRefer assessor;
            fabrication::NumberValue attendedHours;
            MarkRefer mark;
            fabrication::DateValue moduleDate;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ChoiceValue status;
            TrainerRefer trainer;
            UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
        };

        explicit Module(EventAlter& parent);
        ~Module() override;

        // Held by value, as is statementOfFees, so both objects are there for every module of
        // every event. That the member exists does not show that a row does.
        Invoice invoice;
        StatementOfFees statementOfFees;
        TrainerRefer assignTrainer;
        fabrication::ChoiceValue attended;
        fabrication::NumberValue attendedHours;
        // A second reference to a module enrolment. The affect below works on the one in
        // moduleEnrolment, so setting this one does not by that means bring the other enrolment up
        // to date.
        ModuleEnrolmentRefer internalTransfer;
        MarkRefer mark;
        ModuleEnrolmentRefer moduleEnrolment;
        // Has to stay below moduleEnrolment: members are constructed in the order of declaration,
        // so the reference already exists when it is given to the affect, and is destroyed after
        // it.
        ModuleEnrolmentAffect moduleEnrolmentAffect;
        // The same six fields for start and end as a course template's module, which lets a
        // template's values be taken over without converting them.
        fabrication::NumberValue proposedEndCount;
        fabrication::DateValue proposedEndDate;
        fabrication::ChoiceValue proposedEndType;
        fabrication::NumberValue proposedStartCount;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue proposedStartType;
        fabrication::MoneyValue studentContributionFee;
        fabrication::ChoiceValue type;
        UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
    };

    // The row of PlacementHours that extends this one.
    class PlacementHours : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit PlacementHours(EventAlter& parent);
        ~PlacementHours() override;

        fabrication::NumberValue hours;
        PlacementRefer placement;
    };

    // The row of QueenslandEmploymentSurvey that extends this one.
    class EmploymentSurvey : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit EmploymentSurvey(EventAlter& parent);
        ~EmploymentSurvey() override;

        // The answers are choices in fixed fields and not child rows, so a further question means
        // a new field and a new column.
        fabrication::ChoiceValue question1;
        fabrication::ChoiceValue question2;
        fabrication::ChoiceValue question3;
        fabrication::ChoiceValue question4;
    };

    // The row of ReceivePayment that extends this one.
    class ReceivePayment : public fabrication::RecordExtend<EventAlter> {
    public:
        // The row of ReceiptNumber that extends this one.
        class Number : public fabrication::RecordExtend<ReceivePayment> {
        public:
            // As with an invoice, the number is a row of its own, so a payment can be held without
            // one.
            explicit Number(ReceivePayment& parent);
            ~Number() override;

            fabrication::IdentifierValue number;
        };

        // A row of ReceivePaymentInstallment that belongs to this one.
        class Installment : public fabrication::RecordChild<ReceivePayment> {
        public:
            explicit Installment(ReceivePayment& parent);
            ~Installment() override;

            // The part of the payment set against one invoice: a payment of 500 that covers 300 of
            // one invoice and 200 of another has two rows and a total of 500.
            fabrication::MoneyValue amount;
            InvoiceRefer invoice;
        };

        explicit ReceivePayment(EventAlter& parent);
        ~ReceivePayment() override;

        Number number;
        fabrication::RecordChildren<ReceivePayment, Installment> installments;
        PaymentMethodRefer method;
        // Stored apart from the installments, with nothing declared that keeps it equal to their
        // sum. Code that adds or removes an installment has to look after it.
        fabrication::MoneyValue total;
    };

    // The row of RefresherLetter that extends this one.
    class RefresherLetter : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of RefresherLetterSuggestion that belongs to this one.
        class Suggestion : public fabrication::RecordChild<RefresherLetter> {
        public:
            explicit Suggestion(RefresherLetter& parent);
            ~Suggestion() override;

            // A flag per row, which by itself does not limit the letter to one primary suggestion;
            // that has to be kept by the code that fills the rows.
            fabrication::BooleanValue isPrimary;
            ModuleRefresherRefer module;
            fabrication::DateValue moduleExpiry;
            fabrication::DateValue suggestedExpiry;
        };

        explicit RefresherLetter(EventAlter& parent);
        ~RefresherLetter() override;

        fabrication::RecordChildren<RefresherLetter, Suggestion> suggestions;
        // The letter names a primary here while its suggestions also have an isPrimary flag. Keep
        // the two in step when the choice changes.
        fabrication::ReferValue primary;
    };

    // The row of Sent that extends this one.
    class Sent : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Sent(EventAlter& parent);
        ~Sent() override;

        // Refers to another event, so this row links two events: the one it extends and the one
        // named here.
        EventRefer sent;
    };

    // The row of StatementOfAttainment that extends this one.
    class Statement : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Statement(EventAlter& parent);
        ~Statement() override;

        // A flag that the other numbered documents, such as the certificate and the academic
        // transcript, do not have.
        fabrication::BooleanValue isInterim;
        fabrication::IdentifierValue number;
    };

    // The row of StatementOfAttendance that extends this one.
    class Attendance : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Attendance(EventAlter& parent);
        ~Attendance() override;

        fabrication::IdentifierValue number;
    };

    // The row of StatementOfFees that extends this one.
    class StatementOfFees : public fabrication::RecordExtend<EventAlter> {
    public:
        // A row of StatementOfFeesDue that belongs to this one.
        class Due : public fabrication::RecordChild<StatementOfFees> {
        public:
            // Has the same fields as the invoice's Due but another parent type, so neither can be
            // put in the other's list and code for both has to be a template or be written twice.
            explicit Due(StatementOfFees& parent);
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

        // A row of StatementOfFeesDueAt that belongs to this one.
        class DueAt : public fabrication::RecordChild<StatementOfFees> {
        public:
            // Belongs to the statement of fees and maps its own table. Dates held for an invoice
            // are separate rows, even where day and amount are equal.
            explicit DueAt(StatementOfFees& parent);
            ~DueAt() override;

            fabrication::MoneyValue amount;
            fabrication::DateValue date;
        };

        // A row of StatementOfFeesOtherFee that belongs to this one.
        class OtherFee : public fabrication::RecordChild<StatementOfFees> {
        public:
            explicit OtherFee(StatementOfFees& parent);
            ~OtherFee() override;

            fabrication::MoneyValue amount;
            OtherFeeRefer type;
        };

        explicit StatementOfFees(EventAlter& parent);
        ~StatementOfFees() override;

        fabrication::RecordChildren<StatementOfFees, Due> dues;
        fabrication::RecordChildren<StatementOfFees, DueAt> duesAt;
        fabrication::RecordChildren<StatementOfFees, OtherFee> otherFees;
        // Follows the six-field pattern of the invoice for the same five kinds of fee. The names
        // match one for one, so the values of a statement can be carried to an invoice by name.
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
        // Counterpart of the invoice's total. Because an invoice takes up a statement through an
        // installment amount, the two totals need not be equal: a statement of 900 may be invoiced
        // as three parts of 300.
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
    class Participation : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit Participation(EventAlter& parent);
        ~Participation() override;

        fabrication::IdentifierValue number;
    };

    // A row of UnitOfStudyEvent that belongs to this one.
    class UnitOfStudy : public fabrication::RecordChild<EventAlter> {
    public:
        // The row of VetFeeHelpInUnitOfStudy that extends this one.
        class VetFeeHelpIn : public fabrication::RecordExtend<UnitOfStudy> {
        public:
            // Extends the unit of study, and inside that class hides the event's own VetFeeHelpIn.
            // The two map different tables.
            explicit VetFeeHelpIn(UnitOfStudy& parent);
            ~VetFeeHelpIn() override;

            // Kept for each unit and absent from the event's VetFeeHelpIn, where the amounts that
            // follow here have their totals.
            fabrication::BooleanValue creditTransfer;
            fabrication::MoneyValue debt;
            fabrication::MoneyValue loan;
            fabrication::MoneyValue loanFee;
            fabrication::MoneyValue tuitionFee;
            fabrication::MoneyValue upfrontPayment;
        };

        // Brings the row of UnitOfStudyEnrolment that unitOfStudyEnrolment refers to up to date when this row is saved.
        class UnitOfStudyEnrolmentAffect : public fabrication::RecordAffect<UnitOfStudy> {
        public:
            // Follows the same pattern as the module's affect: the owner is the row being saved,
            // and the reference leads to the enrolment that is changed.
            UnitOfStudyEnrolmentAffect(UnitOfStudy& owner, fabrication::ReferValue& refer);
            ~UnitOfStudyEnrolmentAffect() override;

            bool recompute(odbc::Transaction& transaction) override;

            // The actual end, the status and unitOfStudyDate have no field of the same name on the
            // event's unit of study, so recompute has to get them in some other way than by
            // copying a namesake.
            fabrication::DateValue actualEndDate;
            fabrication::DateValue censusDate;
            // A choice, whereas a module's mark refers to a row of Mark. The two cannot be
            // assigned to each other or compared directly.
            fabrication::ChoiceValue mark;
            fabrication::DateValue proposedEndDate;
            fabrication::DateValue proposedStartDate;
            fabrication::ChoiceValue status;
            fabrication::DateValue unitOfStudyDate;
        };

        explicit UnitOfStudy(EventAlter& parent);
        ~UnitOfStudy() override;

        VetFeeHelpIn vetFeeHelpIn;
        fabrication::DateValue censusDate;
        fabrication::ChoiceValue mark;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
        // Declared after unitOfStudyEnrolment so that the reference is constructed before the
        // affect receives it; swapping the two lines would hand over an object whose lifetime has
        // not begun.
        UnitOfStudyEnrolmentAffect unitOfStudyEnrolmentAffect;
    };

    // The row of VetFeeHelpCan that extends this one.
    class VetFeeHelpCan : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit VetFeeHelpCan(EventAlter& parent);
        ~VetFeeHelpCan() override;

        // A plain reference, so a summary shows its own display text and not that of a typed
        // reference.
        fabrication::ReferValue in;
    };

    // The row of VetFeeHelpIn that extends this one.
    class VetFeeHelpIn : public fabrication::RecordExtend<EventAlter> {
    public:
        explicit VetFeeHelpIn(EventAlter& parent);
        ~VetFeeHelpIn() override;

        fabrication::DateValue censusDate;
        // The debt, loan, loan fee, tuition fee and upfront payment each have a total here and an
        // amount in the row of each unit of study. With two units of 400 and 600 in debt, the
        // matching total is 1000.
        fabrication::MoneyValue debtTotal;
        fabrication::BooleanValue loanFeeAdded;
        // The percentage is kept next to the resulting loanFeeTotal, so the rate that applied can
        // still be read from the event later.
        fabrication::PercentValue loanFeePercent;
        fabrication::MoneyValue loanFeeTotal;
        fabrication::MoneyValue loanTotal;
        fabrication::MoneyValue tuitionFeeTotal;
        fabrication::MoneyValue upfrontPaymentTotal;
    };

    // Brings the row of Enrolment that enrolment refers to up to date when this row is saved.
    class EnrolmentAffect : public fabrication::RecordAffect<EventAlter> {
    public:
        // The affect belongs to the event as a whole, next to those of its modules and units, so
        // one save can touch an enrolment and several of its parts.
        EnrolmentAffect(EventAlter& owner, fabrication::ReferValue& refer);
        ~EnrolmentAffect() override;

        // Works in the transaction it is given and should not be replaced by work in another one,
        // as the enrolment could then keep a status from an event that was rolled back.
        bool recompute(odbc::Transaction& transaction) override;

        // These fields are also fields of EnrolmentAlter under the same names. The class covers
        // part of the row, so a new derived column has to be added here before an event can bring
        // it up to date.
        ArchiveBoxRefer archiveBox;
        CancellationReasonRefer cancellationReason;
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        fabrication::ChoiceValue completionType;
        fabrication::DateValue proposedCommencementDate;
        fabrication::DateValue proposedCompletionDate;
        fabrication::DateValue proposedResumeDate;
        fabrication::DateValue recentDate;
        fabrication::ChoiceValue status;
        fabrication::DateValue suspendedDate;
        TrainerRefer trainer;
    };

    // Brings the row of Placement that placement refers to up to date when this row is saved.
    class PlacementAffect : public fabrication::RecordAffect<EventAlter> {
    public:
        // An event can refer to an enrolment and to a placement; each reference has its own
        // affect, and neither depends on the other's type.
        PlacementAffect(EventAlter& owner, fabrication::ReferValue& refer);
        ~PlacementAffect() override;

        bool recompute(odbc::Transaction& transaction) override;

        // The event has proposed dates but none with these two names, so they are values to be
        // worked out and not fields to be copied.
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
    };

    // Extensions and affects have no default constructor, so each needs its entry in this
    // constructor's initialiser list. One that is added to the class and forgotten there does not
    // compile.
    EventAlter();
    ~EventAlter() override;

    // Every extension is a member of every event object, whatever the event's type, so a letter's
    // object carries an invoice and a certificate too. Their presence in the object says nothing
    // about rows in the database.
    Transcript transcript;
    AdministrationPayment administrationPayment;
    Certificate certificate;
    fabrication::RecordChildren<EventAlter, Employer> employers;
    fabrication::RecordChildren<EventAlter, Reference> references;
    Task task;
    Invoice invoice;
    Letter letter;
    // Each module brings its own invoice, statement of fees and affect along, so work done for one
    // module of an event is repeated for every module in the list.
    fabrication::RecordChildren<EventAlter, Module> modules;
    PlacementHours placementHours;
    EmploymentSurvey employmentSurvey;
    ReceivePayment receivePayment;
    RefresherLetter refresherLetter;
    Sent sent;
    Statement statement;
    Attendance attendance;
    StatementOfFees statementOfFees;
    Participation participation;
    fabrication::RecordChildren<EventAlter, UnitOfStudy> unitsOfStudy;
    VetFeeHelpCan vetFeeHelpCan;
    VetFeeHelpIn vetFeeHelpIn;
    ArchiveBoxRefer archiveBox;
    TrainerRefer assignTrainer;
    // An untyped reference, unlike the event's enrolment and placement, so code that needs the
    // fields of the row behind it gets no help from the type.
    fabrication::ReferValue bulk;
    CancellationReasonRefer cancellationReason;
    fabrication::MemoValue comment;
    fabrication::ChoiceValue completionType;
    UserRefer createdBy;
    fabrication::DateValue date;
    EnrolmentRefer enrolment;
    // Placed after enrolment, which it receives by reference, and so constructed later and
    // destroyed earlier than it. Keep that order if the fields are ever rearranged.
    EnrolmentAffect enrolmentAffect;
    UserRefer modifiedBy;
    PlacementRefer placement;
    // Needs placement to be declared before it for the same reason.
    PlacementAffect placementAffect;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    // This fee has a method, a rate and a total but no hours, modules or rounding, and it lies on
    // the event and not in an extension. The amount for a single module is the module's
    // studentContributionFee.
    fabrication::ChoiceValue studentContributionFeeMethod;
    fabrication::MoneyValue studentContributionFeeRate;
    fabrication::MoneyValue studentContributionFeeTotal;
    fabrication::StringValue subject;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;
};
