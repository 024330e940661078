// Data groups on the wire: the request's items by class index, the group's flags and the items' bodies.
#include "online/bd/grupos.h"

#include <memory>
#include <string>

#include "online/canal.h"
#include "online/data/lectura.h"
#include "online/red/registrored.h"

namespace {

struct SDestruirGrupos {
    void operator()(CVTDABase* m) const
    {
        if (m)
            m->Destruir();
    }
};
using PtrVTDAGrupos = std::unique_ptr<CVTDABase, SDestruirGrupos>;

// The class of an item as the channel has it registered (found by name), or null.
PtrVTDAGrupos InstanciaItemGrupos(const CCanalMensajes* canal, FabricaVTDA clase)
{
    if (!canal || !clase)
        return nullptr;
    PtrVTDAGrupos t(clase(false));
    return PtrVTDAGrupos(canal->BuscarClase(0, t->GetNombre(), kVTDADatos));
}

}  // namespace

bool CGrupoDatosBase::EscribirPeticion(CNXOutputStream& f) const
{
    f.WriteDWord(static_cast<uint32_t>(m_aItems.size()));
    for (const CClaveGrupo& it : m_aItems) {
        const int i = m_pBD ? m_pBD->IndiceClase(it.m_pClase) : -1;
        f.WriteByte(i < 0 || i >= kIndiceClaseAusente ? kIndiceClaseAusente : static_cast<uint8_t>(i));
        f.WriteDWord(it.m_nClave);
        f.WriteByte(it.m_bEscritura ? 1 : 0);
    }
    f.WriteDWord(m_nPeticion);
    return true;
}

bool CGrupoDatosBase::LeerPeticion(CNXInputStream& f)
{
    if (!m_pCanal)
        return false;
    uint32_t n = 0;
    if (!LeerCuentaVTDA(f, n, 6))
        return false;
    m_aItems.clear();
    bool ok = true;
    for (uint32_t i = 0; i < n && ok; ++i) {
        CClaveGrupo it;
        const uint8_t indice = f.ReadByte();
        it.m_nClave = f.ReadDWord();
        it.m_bEscritura = f.ReadByte() != 0 ? 1 : 0;
        if (f.HasError())
            return false;
        if (m_pBD && indice < m_pBD->NumClases()) {
            PtrVTDAGrupos r = InstanciaItemGrupos(m_pCanal, m_pBD->Clase(indice).m_pClase);
            if (r)
                it.m_pClase = r->GetFabrica();
        }
        ok = it.m_pClase != nullptr;
        m_aItems.push_back(it);
        if (!ok) {
            // The rest of the items is passed over so that the request number is read in its place.
            const uint32_t resto = n - i - 1;
            if (static_cast<int64_t>(resto) * 6 > BytesRestantesVTDA(f)) {
                RechazarVTDA(f);
                return false;
            }
            f.Skip(static_cast<int>(resto * 6));
        }
    }
    f.Read(m_nPeticion);
    return ok && !f.HasError();
}

bool CVTDADataGroup::EscribirDatos(CNXOutputStream& f)
{
    if (!m_pCanal)
        return false;
    EscribirPeticion(f);
    f.WriteByte(m_bAviso ? 1 : 0);
    if (m_bAviso)
        return true;
    f.WriteByte(m_bRechazado ? 1 : 0);
    if (m_bRechazado)
        return true;
    bool ok = true;
    for (const CClaveGrupo& it : m_aItems)
        if (!InstanciaItemGrupos(m_pCanal, it.m_pClase))
            ok = false;
    for (const CClaveGrupo& it : m_aItems) {
        PtrVTDAGrupos m = InstanciaItemGrupos(m_pCanal, it.m_pClase);
        if (!m)
            continue;
        m->SetClave(it.m_nClave);
        m->m_pCanal = m_pCanal;
        m->m_pBD = m_pBD;
        m->m_nIdPeer = m_nIdPeer;
        if (!m->EscribirDatos(f))
            ok = false;
    }
    return ok;
}

bool CVTDADataGroup::LeerDatos(CNXInputStream& f)
{
    bool ok = LeerPeticion(f) && m_pCanal && m_pBD;
    if (f.HasError())
        return false;
    m_bAviso = f.ReadByte() != 0 ? 1 : 0;
    if (f.HasError())
        return false;
    if (!ok || m_bAviso)
        return ok;
    m_bRechazado = f.ReadByte();
    if (f.HasError())
        return false;
    if (m_bRechazado)
        return ok;
    // A client applies only the answer to a request it is waiting for.
    if (m_pBD->m_bCliente && !m_pBD->m_bServidor) {
        bool esperada = false;
        for (uint32_t p : m_pBD->m_aPeticionesPendientes)
            esperada = esperada || p == m_nPeticion;
        if (!esperada) {
            RegistrarRed("grupo de datos %u sin peticion pendiente: no se aplica", m_nPeticion);
            return false;
        }
    }
    // Every item is checked before any body is read.
    for (const CClaveGrupo& it : m_aItems) {
        if (!InstanciaItemGrupos(m_pCanal, it.m_pClase))
            return false;
        if (!m_pBD->m_bCliente && !m_pBD->BloqueadoPorUsuario(it.m_pClase, it.m_nClave, m_nIdPeer))
            return false;
    }
    for (const CClaveGrupo& it : m_aItems) {
        PtrVTDAGrupos m = InstanciaItemGrupos(m_pCanal, it.m_pClase);
        m->SetClave(it.m_nClave);
        m->m_pCanal = m_pCanal;
        m->m_pBD = m_pBD;
        m->m_nIdPeer = m_nIdPeer;
        const bool leido = m->LeerDatos(f);
        if (f.HasError())
            return false;
        if (leido && !m->m_bValido)
            m_bValido = false;
        if (!leido || m->GetClave() != it.m_nClave)
            ok = false;
    }
    if (!ok && !m_pBD->m_bCliente) {
        // Dropping it would leave the sender waiting for the end of its write, its locks held,
        // until it took the link as lost.
        m_bCuerposRechazados = 1;
        const std::string de = m_pCanal ? m_pCanal->TextoRemitente(m_nIdPeer) : std::to_string(m_nIdPeer);
        RegistrarRed("grupo de datos %u de %s: cuerpos rechazados", m_nPeticion, de.c_str());
        return true;
    }
    return ok;
}
