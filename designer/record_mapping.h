#pragma once

#include "object_records.h"

#include <memory>

class TMCGraphic;
class TmcObjectFactory;

// The record an object is stored as.
ObjectRecord RecordOf(const TMCGraphic& object);

// The object a record describes, made by the factory (or kept as
// a stored object when its kind cannot be drawn yet). Group ids and layers
// are left to the caller.
std::unique_ptr<TMCGraphic> ObjectFromRecord(TmcObjectFactory& designer, const ObjectRecord& record);
