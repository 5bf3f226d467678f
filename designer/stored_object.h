#pragma once

#include "object_records.h"

#include "drawing/mc_graphic.h"

// An object of a kind this program cannot draw yet, as a design file holds
// it. It keeps its whole record, so a design read and saved again loses
// nothing, and it can be selected, moved and deleted like any object.
class TMCStoredObject : public TMCGraphic {
public:
    TMCStoredObject(TMCGraphicHost& designer, const ObjectBody& body);

    const ObjectBody& Body() const { return body_; }

    void Paint(QPainter& painter) const override;

private:
    ObjectBody body_;
};

// The name users know a kind by ("선", "바코드" ...).
QString KindDisplayName(TObjectType kind, const ObjectBody* body = nullptr);
