#pragma once

#include "conversion_source.h"

// A Jet or ACE database (".mdb" told by its header, never by its name)
// through mdbtools, read only: its user tables in catalogue order. Jet 3
// files keep their text in the system code page, which here is 949.
std::unique_ptr<ConversionSource> OpenJetSource(const QString& fileName);
