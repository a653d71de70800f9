// The pages of the enrolments module under their class names in PageFactories.
#pragma once

void registerEnrolmentsPages();
