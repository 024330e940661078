// CGFXDialog: a window with a message map for its controls' notifications, control groups and accelerators.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/lienzo/gfx/ventana.h"

class CGFXDialog;

// A handler of a message map: a member of the dialog class (or of a class
// derived from it, given through GFXW_HANDLER), called with the control that
// sent the notification; the control's id is the command id.
using GFXW_PFN = void (CGFXDialog::*)(CRORIridow* control);
#define GFXW_HANDLER(funcion) static_cast<GFXW_PFN>(&funcion)

// One entry: notification kind (GFX_EV_..., 1 a click), first and last
// control id of the range, handler. A table of entries ends with an all-zero
// entry ({0, 0, 0, nullptr}).
struct GFXW_MSGMAP_ENTRY {
    int nEvento;
    uint32_t nDesde;
    uint32_t nHasta;
    GFXW_PFN pfn;
};

// A message map: its entries and the map of the base class, searched after them.
struct GFXW_MSGMAP {
    const GFXW_MSGMAP* pBase;
    const GFXW_MSGMAP_ENTRY* pEntradas;
};

class CGFXDialog : public CRORIridow {
public:
    CGFXDialog() = default;
    ~CGFXDialog() override;

    // Closes the dialog; the controls of its groups are closed and deleted.
    void Close() override;
    int GetWindowKind() const override { return GFX_WK_DIALOGO; }

    // The dialog's message map. A class with a map of its own overrides this
    // and gives a map whose base is its base class's map, down to
    // CGFXDialog::gfxwMsgMap (the engine dialog's map, which has no entries).
    virtual const GFXW_MSGMAP* GetGFXWMsgMap() const { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

    // Looks the notification up in the map chain, the class's own entries
    // first; a matching entry's handler runs and the search ends. Without a
    // match the notification goes on to the parent window.
    bool Notify(int evento, CRORIridow* control) override;

    // ---- control groups ---------------------------------------------------
    // Puts a control made with new into group `grupo`; the dialog owns it
    // from then on and deletes it with the group (CloseCtrlGroup) or with
    // the dialog. A control already in a group moves to the new one.
    void AddCtrlToGroup(CRORIridow* control, int grupo);
    // Closes and deletes every control of the group.
    void CloseCtrlGroup(int grupo);
    int GetGroupCount(int grupo) const;

    // The first window below the dialog (depth first, bottom to top) whose id
    // is `id`, or null.
    CRORIridow* ControlById(uint32_t id) const;

    // ---- accelerators -------------------------------------------------------
    // Typing `c` (either case) acts as a click on the enabled control with
    // that id.
    void AddAccelerator(unsigned char c, uint32_t id);
    void ClearAccelerators() { m_aAceleradores.clear(); }
    bool GFXEvChar(unsigned char c, int repeticion) override;

private:
    struct Acelerador {
        unsigned char c;
        uint32_t id;
    };
    std::map<CRORIridow*, int> m_mGrupos;  // owned controls and their group
    std::vector<Acelerador> m_aAceleradores;
};
