#include "People/UsiReports.h"

#include "Application/Application.h"
#include "ViewPage/ReportContext.h"

qv::Elect* usiReportsElect(const qv::Elect::Action& action)
{
    qv::Elect* elect = qv::Elect::create();
    int listed = 0;
    for (const ReportRow& report : reportsAsking(com::String("UniqueStudentIdentifier"), nullptr)) {
        if (report.bulkOnly || Application::singleton()->permissions().reportPermission(report.identity) != 0)
            continue;
        if (!elect->addItem(report.name))
            break;
        elect->setItemValue(report.version);
        elect->setItemClosure(action);
        ++listed;
    }
    if (listed == 0) {
        elect->addItem("No reports found!");
        elect->setItemEnabled(false);
    }
    return elect;
}
