// The short forms of the dialogs' message maps.
#pragma once
#include "platform/lienzo/gfx/dialogo.h"

// The entry for the clicks of one control: its command id and the handler; GFXW_CLICKS for the
// controls `desde` to `hasta`, all to one handler.
#define GFXW_CLICKS(desde, hasta, funcion) {GFX_EV_CLICK, desde, hasta, GFXW_HANDLER(funcion)}
#define GFXW_CLICK(id, funcion) GFXW_CLICKS(id, id, funcion)

// The entries for the five notifications of a scroll bar (a line or a page up or down, the thumb
// moved) from the controls `desde` to `hasta`, all to one handler; GFXW_SCROLL for one scroll bar.
#define GFXW_SCROLLS(desde, hasta, funcion)                                   \
    {GFX_EV_SCROLL_LINEA_ARRIBA, desde, hasta, GFXW_HANDLER(funcion)},        \
        {GFX_EV_SCROLL_LINEA_ABAJO, desde, hasta, GFXW_HANDLER(funcion)},     \
        {GFX_EV_SCROLL_PAGINA_ARRIBA, desde, hasta, GFXW_HANDLER(funcion)},   \
        {GFX_EV_SCROLL_PAGINA_ABAJO, desde, hasta, GFXW_HANDLER(funcion)},    \
        {GFX_EV_SCROLL_POSICION, desde, hasta, GFXW_HANDLER(funcion)}
#define GFXW_SCROLL(id, funcion) GFXW_SCROLLS(id, id, funcion)

// The entries for the drag of a slider `id`, its start and its end, both to one handler.
#define GFXW_ARRASTRE(id, funcion)                                   \
    {GFX_EV_ARRASTRE_INICIO, id, id, GFXW_HANDLER(funcion)},         \
        {GFX_EV_ARRASTRE_FIN, id, id, GFXW_HANDLER(funcion)}

// Declares that a class has a message map of its own (gfxwMsgMap, which its source defines with
// the base class's map as its base) and answers it from GetGFXWMsgMap.
#define GFXW_MAPA_MENSAJES()                                                   \
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; } \
    static const GFXW_MSGMAP gfxwMsgMap
