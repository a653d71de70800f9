// The pages of the courses module under their class names in PageFactories. The entries and
// checks the module holds so far serve editors (course templates, training events, bulk entry)
// and have no page of their own.
#pragma once

void registerCoursesPages();
