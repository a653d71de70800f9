// The application's part in database creation and upgrade, apart from the writer, so that the
// application shell sees only this much of it.
#pragma once

namespace com {
class Progress;
}

namespace framework {

class CreateDatabaseWorker;
class ModelOfTableField;

// The application's part in creation and upgrade (FrameworkApplication answers it); nothing
// here. The declare hooks add the application's own pending steps to the job's progress, the
// upgrade hooks begin them and change the structure through the worker's upgrade operations.
class CreateDatabaseHooks {
public:
    virtual void declareChoiceUpgradeSteps(com::Progress* progress);
    virtual void declareDataUpgradeSteps(com::Progress* progress);
    virtual void declareTableUpgradeSteps(com::Progress* progress);
    // Fills the column just added, still nullable, of the existing rows before it becomes not
    // null. The field is null for a column of a choice table.
    virtual void fillNewColumn(CreateDatabaseWorker* worker, ModelOfTableField* field);
    virtual void upgradeChoices(CreateDatabaseWorker* worker, com::Progress* progress);
    virtual void upgradeData(CreateDatabaseWorker* worker, com::Progress* progress);
    virtual void upgradeTables(CreateDatabaseWorker* worker, com::Progress* progress);

protected:
    ~CreateDatabaseHooks() = default;
};

}  // namespace framework
