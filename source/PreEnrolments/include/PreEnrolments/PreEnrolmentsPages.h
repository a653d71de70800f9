// The pages of the pre-enrolments module under their names in PageFactories: the task templates'
// pages, the add sequence of a pre-enrolment, its editor and delete page, and the pre-events'
// pages. The two template pickers have no name: their callers make them directly.
#pragma once

void registerPreEnrolmentsPages();
