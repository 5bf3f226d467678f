/*
 * Makes a memo: a custom label of type otMemo showing placeholder text.
 */
#include "mc_memo.h"

TMCMemo::TMCMemo(TMCGraphicHost& designer) : TMCCustomLabel(designer)
{
    setObjectType(otMemo);
    setDisplayName(QStringLiteral("메모"));
    SetCaption(labelPlaceholderText);
}
