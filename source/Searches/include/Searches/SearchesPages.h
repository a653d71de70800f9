// The enrolment searches the program opens by name.
#pragma once

void registerSearchesPages();
