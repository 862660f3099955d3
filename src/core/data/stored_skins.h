#pragma once

#include "core/data/skins_data_db.h"
#include "engine/base/json.h"

class StoredRecord;

namespace engine {
class Store;
}

/// The skins tree as the save file holds it. `authored` is the first tree, which names every skin there is.
namespace stored_skins {

engine::Json Write(const SkinsDataDB& tree);
/// An id that no authored skin has loads as no identity. What cannot be used is warned of through `store`.
SkinsDataDB Read(const StoredRecord& stored, const SkinsDataDB& authored, engine::Store& store);

/// When the first flag has lost its identity, gives each flag without one that of the authored flag at the
/// same place. Answers whether it did.
bool RepairByPosition(SkinsDataDB& tree, SkinsDataDB& authored);
/// Gives every authored skin a record, and leaves exactly one known skin of each type selected. A skin that
/// any record says is owned stays owned. Then drops the records that name no skin, and every list of a type
/// but the first, which no lookup would reach. Answers whether it dropped any.
bool RestoreInvariants(SkinsDataDB& tree, const SkinsDataDB& authored);

}  // namespace stored_skins
