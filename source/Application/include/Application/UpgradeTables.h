// The upgrade of old tables and columns to the present names and shape, run by the application's
// table hook after the creation job has added the choice entries and before it creates the
// tables, so that "Create tables" finds the existing data under the present names and only adds
// what is new; and the UUIDs of existing rows when the job adds a uuid column.
//
// Both work through the job's worker (not owned), each change in a transaction of its own, and
// are guarded by what the database holds, so that they can run again over a database they have
// already changed, wholly or in part: each statement by the state it leaves (a column renamed is
// looked for by its old name in the table of its present name), never by a change earlier in its
// block, which a run cut between the two has made already.
#pragma once

namespace framework {
class CreateDatabaseWorker;
class ModelOfTable;
}  // namespace framework

// Renames tables and columns, copies old columns into present ones, converts two column types and
// drops obsolete tables, columns, keys and unique indexes, in a fixed order. A failure carries the
// worker operation's own context lines; what was committed before it stays.
void adjustOldTables(framework::CreateDatabaseWorker& worker);

// Gives every row of the table (Enrolment or ModuleEnrolment) without a UUID a new one, in
// committed batches of 64, counting each row as an item of a step "Generate UUID" on the worker's
// progress node. A failure carries "Could not create UUIDs for Enrolment" (or "... for Module
// Enrolment"); the rows of the batches committed before it keep theirs.
void generateUuids(framework::CreateDatabaseWorker* worker, framework::ModelOfTable* table);
