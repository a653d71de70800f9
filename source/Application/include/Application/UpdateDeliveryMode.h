// The data migration that turns the old delivery mode codes of course templates, enrolments and
// module enrolments (a two-character code of the state-dependent "DeliveryMode" list) into
// references to DeliveryMethod rows: for every distinct pair of old code and reporting state it
// finds, or makes, one method named after the code and its description, and points the rows of
// that code and state at it.
//
// It works on the command of the database creation worker that is upgrading the database, each
// method and each update in a transaction of its own, so that what a failure interrupts keeps
// the references made before it, and a second run finds every method by its name. An object
// lives for one entry point; its entries hold one collection, as many pairs as the table has.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/comObject.h"
#include "core/comString.h"

namespace odbc {
class Command;
}
namespace framework {
class CreateDatabaseWorker;
}

// Each makes an UpdateDeliveryMode for the upgrade job's worker and runs one move. The two of the
// new columns run when the job fills Enrolment.defaultDeliveryMethod and
// ModuleEnrolment.deliveryMethod; the third, after them in the data moves, moves the course
// templates and drops the four old columns.
void updateDeliveryModeOfEnrolments(framework::CreateDatabaseWorker* worker);
void updateDeliveryModeOfModuleEnrolments(framework::CreateDatabaseWorker* worker);
void updateDeliveryModeOfCourseTemplates(framework::CreateDatabaseWorker* worker);

class UpdateDeliveryMode : public com::DisableCopying {
public:
    // One distinct pair of old code and reporting state.
    struct Mode {
        // The code is not in the list of its state.
        bool invalid = false;
        // The code as read; empty and marked null when the old column was NULL.
        com::String code;
        bool codeIsNull = false;
        com::String name;
        bool westernAustralia = false;
        // The ReportTo's state; a NULL state reads as 0.
        std::int32_t state = 0;
    };

    explicit UpdateDeliveryMode(framework::CreateDatabaseWorker* worker);
    virtual ~UpdateDeliveryMode();

    // Each collects the table's pairs into the entries, starting again from none.
    void readCourseTemplateModes();
    void readEnrolmentModes();
    void readModuleEnrolmentModes();
    // The method's name and the two flags: "Not specified" for an empty or NULL code, "%s %s" from
    // the code and its description in the state's list, else "%s Invalid". A state outside 1 to 9
    // raises "Invalid <AvetmissState> #%d".
    void describe(Mode& mode);
    // The identity of the method of that name, made when there is none.
    std::int32_t findOrAddMethod(const Mode& mode);
    // The rows of the code and state (those of a NULL code, for a NULL code) point at the method.
    void updateCourseTemplate(const Mode& mode, std::int32_t method);
    void updateEnrolment(const Mode& mode, std::int32_t method);
    void updateModuleEnrolment(const Mode& mode, std::int32_t method);

    // Each adds its context line to a failure: "Could not move Course Template's Delivery Mode"
    // and so on. The course templates' move does nothing without the table or its old column;
    // the other two assert the tables and columns they read.
    void moveCourseTemplate();
    void moveEnrolment();
    void moveModuleEnrolment();
    // The course templates' move, then the old columns dropped where they are; a failure carries
    // "Could not move Delivery Mode to Delivery Method".
    void moveAndDropModes();

    const std::vector<Mode>& modes() const { return _modes; }

private:
    void read(const char* select);
    // The update of one table: the text before the code's condition, the code's column and the
    // state's condition.
    void update(const Mode& mode, std::int32_t method, const char* head, const char* column, const char* tail);
    // A table (made current) or a column of the current table that must exist: an e::Failure
    // naming it otherwise.
    struct Probe {
        bool table;
        const char* name;
    };
    void require(std::initializer_list<Probe> probes);
    // Collects, then for each pair describes, finds or adds its method and points the rows at it.
    void moveModes(void (UpdateDeliveryMode::*collect)(), void (UpdateDeliveryMode::*point)(const Mode&, std::int32_t));

    framework::CreateDatabaseWorker& _worker;
    odbc::Command* _command;
    std::vector<Mode> _modes;
};
