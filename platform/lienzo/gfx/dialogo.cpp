// CGFXDialog: message-map dispatch, control groups, controls by id and accelerators.
#include "platform/lienzo/gfx/dialogo.h"

#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/cadenas.h"

namespace {

// Holds just the terminator, so Notify finds nothing here and moves on to pBase, which is null in
// gfxwMsgMap and ends the chain.
const GFXW_MSGMAP_ENTRY kEntradasDialogo[] = {{0, 0, 0, nullptr}};

bool EsFin(const GFXW_MSGMAP_ENTRY& e) { return e.nEvento == 0 && e.nDesde == 0 && e.nHasta == 0 && e.pfn == nullptr; }

// Maps deeper than this are taken to be a cycle of base pointers.
constexpr int kMapasMaximos = 64;

}  // namespace

const GFXW_MSGMAP CGFXDialog::gfxwMsgMap = {nullptr, kEntradasDialogo};

CGFXDialog::~CGFXDialog()
{
    // After an earlier Close the group map is already empty, so its loop has nothing left to
    // delete.
    CGFXDialog::Close();
}

void CGFXDialog::Close()
{
    // The owned controls go whether the dialog was created or not.
    while (!m_mGrupos.empty()) {
        CRORIridow* c = m_mGrupos.begin()->first;
        // The entry goes before its control is deleted, so the map holds no dead pointer
        // meanwhile; begin() is read afresh each round in case a deletion changes the map.
        m_mGrupos.erase(m_mGrupos.begin());
        CGFXSistema::Eliminar(c);
    }
    CRORIridow::Close();
}

bool CGFXDialog::Notify(int evento, CRORIridow* control)
{
    // A null control counts as id 0, so only an entry whose range starts at 0 can match it.
    const uint32_t id = control ? control->GetId() : 0;
    int profundidad = 0;
    for (const GFXW_MSGMAP* mapa = GetGFXWMsgMap(); mapa && profundidad < kMapasMaximos; mapa = mapa->pBase, ++profundidad) {
        for (const GFXW_MSGMAP_ENTRY* e = mapa->pEntradas; e && !EsFin(*e); ++e)
            if (e->nEvento == evento && id >= e->nDesde && id <= e->nHasta && e->pfn) {
                (this->*(e->pfn))(control);
                // The handler may have closed the control's group and so deleted it: control must
                // not be used after the call.
                return true;
            }
    }
    return CRORIridow::Notify(evento, control);
}

void CGFXDialog::AddCtrlToGroup(CRORIridow* control, int grupo)
{
    if (control && control != this)
        m_mGrupos[control] = grupo;
}

void CGFXDialog::CloseCtrlGroup(int grupo)
{
    // Gathered first, since erasing an entry while the range loop stands on it would invalidate
    // the loop's iterator.
    std::vector<CRORIridow*> borrar;
    for (const auto& [c, g] : m_mGrupos)
        if (g == grupo)
            borrar.push_back(c);
    for (CRORIridow* c : borrar) {
        m_mGrupos.erase(c);
        CGFXSistema::Eliminar(c);
    }
}

int CGFXDialog::GetGroupCount(int grupo) const
{
    int n = 0;
    for (const auto& [c, g] : m_mGrupos)
        n += g == grupo ? 1 : 0;
    return n;
}

CRORIridow* CGFXDialog::ControlById(uint32_t id) const
{
    struct Busqueda {
        uint32_t id;
        CRORIridow* En(const CRORIridow* v) const
        {
            for (int i = 0; i < v->GetChildCount(); ++i) {
                CRORIridow* h = v->GetChild(i);
                if (h->GetId() == id)
                    return h;
                if (CRORIridow* r = En(h))
                    return r;
            }
            return nullptr;
        }
    };
    return Busqueda{id}.En(this);
}

void CGFXDialog::AddAccelerator(unsigned char c, uint32_t id)
{
    // Kept in upper case because GFXEvChar raises the typed character too: 'a' and 'A' both find
    // 'A'.
    if (c != 0)
        m_aAceleradores.push_back(Acelerador{MayusculaAnsi(c), id});
}

bool CGFXDialog::GFXEvChar(unsigned char c, int repeticion)
{
    const unsigned char m = MayusculaAnsi(c);
    for (const Acelerador& a : m_aAceleradores)
        if (a.c == m) {
            CRORIridow* control = ControlById(a.id);
            // A missing, disabled or hidden control does not end the search: a later accelerator
            // with the same character may still take the key.
            if (control && control->IsEnabled() && control->IsShown()) {
                Notify(GFX_EV_CLICK, control);
                return true;
            }
        }
    return CRORIridow::GFXEvChar(c, repeticion);
}
