// The pages of the parchments module under their names in PageFactories: the rule list of a
// document kind, "ManageParchmentRulesPage" and "ManageParchmentRulesPageWithType" (number: the
// kind's number, text: its table name). Both names take the form of the kind, so that the
// management page's links, which name the plain page for every kind, open the letter's typed list;
// and the first step of printing an event's document, "ExecuteParchmentRulePage" (number: the
// event, text: the kind's table name, object: the ExecuteReports it fills); the register of a kind,
// "ManageParchmentRegisterPage" and "ManageParchmentRegisterPageWithType" (number: the kind's
// number; both open the form of the kind; none for a number that is no kind); the list of a kind's
// parchments not sent, "ManageParchmentNotSentPage" and "ManageParchmentNotSentPageWithType" (the
// same; none for a plain kind without its not-sent-since date); and the list of a deferrable kind's
// parchments not issued, "ManageParchmentDeferredPage" (the kind's number; none for another kind).
// It also gives the report run the rule of what may not be printed (reports::setPrintRefusal): an
// event's award of a kind the policy numbers, without its number (Parchment::refusalToPrintEvent).
#pragma once

void registerParchmentsPages();
