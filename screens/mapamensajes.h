// The short forms of the screens' message maps.
#pragma once
#include "platform/lienzo/gfx/dialogo.h"

// The entry for the clicks of one control: its command id and the handler.
#define GFXW_CLICK(id, funcion) {GFX_EV_CLICK, id, id, GFXW_HANDLER(funcion)}

// Declares that a class has a message map of its own (gfxwMsgMap, which its source defines with
// the base class's map as its base) and answers it from GetGFXWMsgMap.
#define GFXW_MAPA_MENSAJES()                                                   \
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; } \
    static const GFXW_MSGMAP gfxwMsgMap
