// The fees' part of the program's start: the fee owners join the event editor's table of
// delegates, their adapters built before the first page opens, and the invoice and payment
// openers by name.
#pragma once

void registerFeesPages();
