// CListaEquipos: loading the team archive, lookups, the affiliates and the country lists.
#include "core/listaequipos.h"

#include "core/archivofdi.h"
#include "core/contexto.h"
#include "core/entrenador.h"
#include "core/ficheroseditor.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/lectorregistro.h"
#include "core/listatransferibles.h"
#include "core/listaultimosfichajes.h"
#include "platform/win/ficheros.h"

namespace {

bool EsEspecial(uint32_t id)
{
    return id == CEquipo::kIdEspecial1 || id == CEquipo::kIdEspecial2;
}

void PrepararCarpetaTrabajo()
{
    if (!EsCarpeta(CListaEquipos::kCarpetaTrabajo)) {
        if (!EsCarpeta("save"))
            CreateDirectoryA("save");
        CreateDirectoryA(CListaEquipos::kCarpetaTrabajo);
    } else {
        VaciarCarpeta(CListaEquipos::kCarpetaTrabajo);
    }
}

}  // namespace

void CListaEquipos::Cargar()
{
    // The working folder is emptied at the end (PrepararCarpetaTrabajo) instead of being removed
    // here and made again: the same empty folder, without a directory's removal and creation at
    // every load.
    LiberarDatos(false);
    CLista<uint32_t> paises[kNumPaises];
    CArchivoFDI* archivo = AbrirArchivoFDI(kArchivo);
    if (archivo) {
        const bool especiales = CContextoJuego::m_pOpciones &&
                                CContextoJuego::m_pOpciones->GetOpcion(OPCION_EQUIPOS_ESPECIALES);
        const int num = archivo->GetNumEntradas();
        // The table is searched by halving: an entry out of order, or an id
        // beyond 16 bits, cannot be filed and is passed over. The table is
        // sized once for the entries that will be filed if every record reads
        // (a refused record may let a later entry in: the table then grows to
        // one slot per entry), and cut to what was read at the end.
        auto admitida = [especiales](const CEntradaFDI& entrada, bool hayAnterior, uint32_t anterior) {
            if (EsEspecial(entrada.m_nId) && !especiales)
                return false;
            return entrada.m_nId <= 0xFFFF && (!hayAnterior || entrada.m_nId > anterior);
        };
        int previstos = 0;
        uint32_t ultimo = 0;
        for (int i = 0; i < num; ++i)
            if (admitida(archivo->GetEntrada(i), previstos > 0, ultimo)) {
                ultimo = archivo->GetEntrada(i).m_nId;
                ++previstos;
            }
        m_aEquipos.SetSize(previstos);
        int leidos = 0;
        for (int i = 0; i < num; ++i) {
            const CEntradaFDI& entrada = archivo->GetEntrada(i);
            if (!admitida(entrada, leidos > 0, leidos > 0 ? m_aEquipos[leidos - 1].m_nId : 0))
                continue;
            if (leidos == m_aEquipos.GetNum())
                m_aEquipos.SetSize(num);
            // The slot holds a record as the table made it: a refused record changes nothing of
            // the one it is read into (CEquipo::Leer), so the slot needs only the next id.
            CEquipo& equipo = m_aEquipos[leidos];
            equipo.m_nId = entrada.m_nId;
            CLectorRegistro lector(entrada.m_pDatos, entrada.m_nTamano);
            if (!equipo.Leer(lector))
                continue;
            if (entrada.m_nId < CEquipo::kIdFinReales && !EsEspecial(entrada.m_nId))
                paises[equipo.m_nPais].Anadir(entrada.m_nId);
            ++leidos;
        }
        m_aEquipos.SetSize(leidos);
        for (CEquipo& equipo : m_aEquipos)
            if (equipo.m_nFilial != 0 && !ExisteEquipo(equipo.m_nFilial))
                equipo.m_nFilial = 0;
    }
    if (CContextoJuego::m_pListaPaises)
        for (int pais = kNumPaises - 1; pais >= 0; --pais)
            CContextoJuego::m_pListaPaises->SetEquipos(pais, paises[pais]);
    PrepararCarpetaTrabajo();
    AplicarEditor();
}

void CListaEquipos::AplicarEditor()
{
    RecorrerFicherosEditor("dbdat\\editor\\eq*.dbc", "eq", 4, [this](uint32_t id) {
        if (CEquipo* equipo = GetEquipo(id))
            equipo->LeerEditor(false);
    });
}

void CListaEquipos::Liberar()
{
    LiberarDatos(true);
}

void CListaEquipos::LiberarDatos(bool carpeta)
{
    if (CContextoJuego::m_pUltimosFichajes)
        CContextoJuego::m_pUltimosFichajes->RemoveAll();
    if (CContextoJuego::m_pListaTransferibles)
        CContextoJuego::m_pListaTransferibles->Vaciar();
    if (CContextoJuego::m_pListaCedibles)
        CContextoJuego::m_pListaCedibles->Vaciar();
    m_bTemporadaEnCurso = 0;
    m_aCache.RemoveAll();
    if (carpeta && EsCarpeta(kCarpetaTrabajo))
        BorrarCarpeta(kCarpetaTrabajo);
    // The records are destroyed from the last down, then the array is freed.
    m_aEquipos.RemoveAll();
}

int CListaEquipos::BuscarIndice(uint32_t id) const
{
    // The place where the id was last found, when it still holds it (the table may have been
    // loaded again or changed since); the search otherwise.
    if (const int visto = IndiceVisto(id); visto >= 0)
        return visto;
    int bajo = 0;
    int alto = m_aEquipos.GetNum() - 1;
    while (bajo <= alto) {
        const int medio = (bajo + alto + 1) / 2;
        const uint32_t otro = m_aEquipos[medio].m_nId;
        if (otro == id) {
            m_Vistos.Anotar(id, medio);
            return medio;
        }
        if (otro < id)
            bajo = medio + 1;
        else
            alto = medio - 1;
    }
    return -1;
}

CEquipo* CListaEquipos::GetEquipoBuscado(uint32_t id)
{
    const int i = BuscarIndice(id);
    return i >= 0 ? &m_aEquipos[i] : nullptr;
}

const CEquipo* CListaEquipos::GetEquipoBuscado(uint32_t id) const
{
    const int i = BuscarIndice(id);
    return i >= 0 ? &m_aEquipos[i] : nullptr;
}

bool CListaEquipos::ExisteEquipo(uint32_t id) const
{
    const CEquipo* equipo = GetEquipo(id);
    return equipo && equipo->m_pNombre;
}

bool CListaEquipos::SonAfiliados(uint32_t a, uint32_t b) const
{
    if (a == 0 || b == 0)
        return false;
    const CEquipo* ea = GetEquipo(a);
    const CEquipo* eb = GetEquipo(b);
    if (!ea || !eb)
        return false;
    return ea->m_nFilial == b || eb->m_nFilial == a;
}

int CListaEquipos::GetEquiposPais(int pais)
{
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    if (pais < 0 || pais >= kNumPaises)
        return 0;
    if (paises && paises->GetNumEquipos(pais) > 0)
        return paises->GetNumEquipos(pais);
    CLista<uint32_t> lista;
    for (const CEquipo& equipo : m_aEquipos) {
        if (equipo.m_nId >= CEquipo::kIdFinReales)
            break;
        if (equipo.m_nPais == pais && !EsEspecial(equipo.m_nId))
            lista.Anadir(equipo.m_nId);
    }
    if (paises)
        paises->SetEquipos(pais, lista);
    return lista.GetNum();
}

uint32_t CListaEquipos::GetEquipoPais(int pais, int indice)
{
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    return paises ? paises->GetEquipo(pais, indice) : 0;
}

int CListaEquipos::GetNumEquiposReales() const
{
    return BuscarIndice(CEquipo::kIdFinReales);
}

CEquipo* CListaEquipos::GetEquipoPosicion(int posicion)
{
    if (posicion < 0 || posicion >= GetNumEquiposReales())
        return nullptr;
    return &m_aEquipos[posicion];
}

int CListaEquipos::GetNumManagersActivos() const
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return 0;
    if (CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_MODO_ENTRENADOR))
        return managers->GetNum();
    int n = 0;
    for (const CManager& manager : *managers) {
        if (manager.m_nEquipo == 0 || manager.m_nEquipo >= CEquipo::kIdFinReales)
            continue;
        const CEquipo* equipo = GetEquipo(manager.m_nEquipo);
        if (equipo && equipo->m_pOficina)
            ++n;
    }
    return n;
}

uint32_t CListaEquipos::GetIdEquipoManager(int n) const
{
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return 0;
    for (const CManager& manager : *managers) {
        if (manager.m_nEquipo == 0 || manager.m_nEquipo >= 0xFFFF)
            continue;
        const CEquipo* equipo = GetEquipo(manager.m_nEquipo);
        if (equipo && equipo->m_pOficina && n-- == 0)
            return manager.m_nEquipo;
    }
    return 0;
}

bool CListaEquipos::Grabar(CNXOutputStream& /*f*/) const
{
    return true;
}
