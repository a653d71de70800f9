// The schema's handles with the complete field models, so that a typed column converts to the
// field and reference kinds the values and conditions take.
#pragma once

#include "definition/schemaHandles.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
