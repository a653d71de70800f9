// The student loans area's pages registered by name (Application/PageFactories.h).
#pragma once

void registerStudentLoansPages();
