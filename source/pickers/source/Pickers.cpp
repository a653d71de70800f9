#include "pickers/Pickers.h"

// Each picker hands its base the container, the reference and the members its row of the table
// names; the table lives in the header.

#define VANTO_PICKER_CONSTRUCTOR(Table, Base, ...)                                                                     \
    Table##Entry::Table##Entry(fabrication::EntryContainer& container, Table##Refer& refer)                            \
        : Base(container, refer, __VA_ARGS__)                                                                          \
    {}
VANTO_PICKERS(VANTO_PICKER_CONSTRUCTOR)
#undef VANTO_PICKER_CONSTRUCTOR
