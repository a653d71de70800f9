#include "Courses/CoursesPages.h"

void registerCoursesPages() {}
