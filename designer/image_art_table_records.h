#pragma once

#include "object_records.h"

#include <memory>
#include <optional>

class TMCGraphic;
class TmcObjectFactory;

// The records of pictures and clip art, word art and tables, and back.

// The body an image, word art or table is stored as; none for other kinds.
std::optional<ObjectBody> ImageArtTableBody(const TMCGraphic& object);

// The object a picture, word-art or table body describes, made by the
// factory; none for other bodies. The header is the caller's.
std::unique_ptr<TMCGraphic> ImageArtTableFromRecord(TmcObjectFactory& designer, const ObjectBody& body);
