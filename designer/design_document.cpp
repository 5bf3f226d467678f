#include "design_document.h"

#include <algorithm>

void TmcDesign::Remove(const TMCGraphic& object)
{
    Groups.ForgetObject(object);
    std::erase_if(Objects, [&](const auto& owned) { return owned.get() == &object; });
}

void TmcDesign::Replace(DesignContent&& content)
{
    // Swapped rather than assigned: the old objects are freed with
    // `content`, after the design already holds the new ones.
    std::swap(static_cast<DesignContent&>(*this), content);
    emit Replaced();
    emit Changed();
}

void TmcDesign::SetModified(bool value)
{
    modified_ = value;
    emit ModifiedChanged(value);
}
