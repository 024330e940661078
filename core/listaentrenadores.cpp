// CListaEntrenadores: loading the coach archive, lookups and the coach market.
#include "core/listaentrenadores.h"

#include "core/archivofdi.h"
#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/lectorbinario.h"

// Loads one coach record per archive entry and answers id lookups over two stores: the archive
// array, searched by halving, and a list of coaches created in play, walked one by one. The market
// is a third list that owns nothing: it points into the archive array, so it is emptied with it
// and rebuilt before each random hiring. Club changes go through the coach's own methods, while
// the team's coach pointer is set here. The season change runs contracts first, then the coaches'
// yearly step.
bool CListaEntrenadores::Cargar()
{
    Liberar();
    CArchivoFDI* archivo = AbrirArchivoFDI(kArchivo);
    if (!archivo)
        return false;
    const int num = archivo->GetNumEntradas();
    m_aEntrenadores.SetSize(num);
    bool ok = true;
    CNXReadBinaryFile lector;
    for (int i = 0; i < num; ++i) {
        const CEntradaFDI& entrada = archivo->GetEntrada(i);
        lector.OpenMemory(entrada.m_pDatos, static_cast<int32_t>(entrada.m_nTamano));
        // Records are filled in archive order and never sorted here, so the lookups by halving
        // rely on the entries coming with ascending ids.
        if (!m_aEntrenadores[i].Leer(lector)) {
            ok = false;
            break;
        }
    }
    // One bad entry discards the whole table, including the names already read, so callers never
    // see a half-loaded list.
    if (!ok)
        Liberar();
    CerrarArchivoFDI(kArchivo);
    lector.Close();
    return ok;
}

void CListaEntrenadores::Liberar()
{
    // The names are freed by hand before RemoveAll, while the records holding the pointers still
    // exist.
    for (CEntrenador& entrenador : m_aEntrenadores) {
        delete[] entrenador.m_pszNombre;
        entrenador.m_pszNombre = nullptr;
    }
    m_aEntrenadores.RemoveAll();
    m_aMercado.RemoveAll();
    for (CEntrenador* creado : m_aCreados) {
        if (creado)
            delete[] creado->m_pszNombre;
        delete creado;
    }
    m_aCreados.RemoveAll();
}

namespace {

// Binary search of the archive coaches (ascending ids).
int BuscarIndice(const CLista<CEntrenador>& lista, uint32_t id)
{
    // A miss comes back as -(insertion point) - 1, so an id that belongs at index 2 gives -3;
    // every miss is reduced to -1 here.
    const int i = BuscarOrdenado(lista.GetNum(), id, [&lista](int k) { return lista[k].m_nId; });
    return i >= 0 ? i : -1;
}

}  // namespace

const char* CListaEntrenadores::GetNombre(uint32_t id) const
{
    const int i = BuscarIndice(m_aEntrenadores, id);
    return i >= 0 ? m_aEntrenadores[i].GetNombre() : "X";
}

// The pointer for an archive coach leads into the array itself, so it must not be kept across
// Cargar or Liberar.
CEntrenador* CListaEntrenadores::Buscar(uint32_t id)
{
    const int i = BuscarIndice(m_aEntrenadores, id);
    if (i >= 0)
        return &m_aEntrenadores[i];
    for (CEntrenador* creado : m_aCreados)
        if (creado && creado->m_nId == id)
            return creado;
    return nullptr;
}

void CListaEntrenadores::AnadirCreado(CEntrenador* entrenador)
{
    if (!entrenador)
        return;
    // From here on Liberar deletes the coach and his name, so both must come from new.
    m_aCreados.Anadir(entrenador);
    if (entrenador->m_nId == 0)
        entrenador->m_nId = static_cast<uint32_t>(m_aCreados.GetNum());
}

void CListaEntrenadores::QuitarCreado(uint32_t id)
{
    for (int i = 0; i < m_aCreados.GetNum(); ++i)
        if (m_aCreados[i] && m_aCreados[i]->m_nId == id) {
            // Only the pointer leaves the list; Liberar no longer reaches the coach, so the caller
            // must hold him already.
            m_aCreados.RemoveAt(i);
            return;
        }
}

void CListaEntrenadores::ActualizarMercado()
{
    // Counting first lets the list be sized once. Both loops use the same test, so with coaches 1
    // and 3 free out of three, two slots are made and both are filled.
    int libres = 0;
    for (const CEntrenador& entrenador : m_aEntrenadores)
        if (!entrenador.TieneEquipo())
            ++libres;
    m_aMercado.SetSize(libres);
    int n = 0;
    for (CEntrenador& entrenador : m_aEntrenadores)
        if (!entrenador.TieneEquipo())
            m_aMercado[n++] = &entrenador;
}

void CListaEntrenadores::EquiposEnPeligro(CLista<uint32_t>& lista)
{
    lista.RemoveAll();
    for (const CEntrenador& entrenador : m_aEntrenadores) {
        if (!entrenador.TieneEquipo() || !entrenador.m_bAviso)
            continue;
        const CEquipo* equipo =
            CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(entrenador.GetIdEquipo()) : nullptr;
        if (!equipo)
            continue;
        CCompeticion* competicion = BuscarCompeticionPorId(equipo->m_nCompeticion);
        const uint16_t pais = PaisDeCompeticion(competicion);
        if (EsLigaCompeticion(competicion) && pais != 0 && pais != 0xFFFF)
            lista.Anadir(entrenador.GetIdEquipo());
    }
}

bool CListaEntrenadores::ContratarAleatorio(CEquipo* equipo)
{
    // Rebuilt before the draw, so a coach who still has a club, the team's present one included,
    // cannot be picked.
    ActualizarMercado();
    if (m_aMercado.IsEmpty() || !equipo)
        return false;
    CEntrenador* nuevo = m_aMercado[static_cast<int>(Azar(static_cast<uint32_t>(m_aMercado.GetNum())))];
    CEntrenador* viejo = equipo->m_pEntrenador;
    if (equipo->m_pOficina) {
        if (viejo)
            viejo->DespedirManager(equipo);
    } else {
        // The news gets both ids before the old coach leaves; 0 stands for no previous coach.
        if (EnlaceClub().m_pNoticiaCambioEntrenador)
            EnlaceClub().m_pNoticiaCambioEntrenador(equipo->m_nCompeticion, equipo->m_nId, nuevo->m_nId,
                                                    viejo ? viejo->m_nId : 0);
        if (viejo)
            viejo->Dejar();
    }
    equipo->m_pEntrenador = nuevo;
    nuevo->Incorporar(equipo);
    return true;
}

void CListaEntrenadores::CorrerContratos()
{
    // CumplirTemporada runs only for coaches with a club. When it reports the end of a three-year
    // contract, the remaining years go back to 3.
    for (CEntrenador& entrenador : m_aEntrenadores)
        if (entrenador.TieneEquipo() && entrenador.m_Contrato.CumplirTemporada())
            entrenador.m_Contrato.m_nAnosRestantes = entrenador.m_Contrato.m_nAnos;
    for (CEntrenador* creado : m_aCreados)
        if (creado && creado->TieneEquipo())
            creado->m_Contrato.CumplirTemporada();
}

void CListaEntrenadores::FinTemporada()
{
    // The first season's start comes before any season has been played.
    if (CContextoJuego::m_pFechaActual && CContextoJuego::m_pFechaActual->GetYear() > 2000)
        CorrerContratos();
    // The contracts above run whatever this option says; only the yearly step depends on it.
    if (!CContextoJuego::m_pOpciones || !CContextoJuego::m_pOpciones->GetOpcion(OPCION_MODO_ENTRENADOR))
        return;
    for (CEntrenador& entrenador : m_aEntrenadores)
        entrenador.NuevaTemporada();
    for (CEntrenador* creado : m_aCreados)
        if (creado)
            creado->NuevaTemporada();
}

int CListaEntrenadores::NumManagersLibres() const
{
    int n = 0;
    for (const CEntrenador* creado : m_aCreados)
        if (creado && !creado->TieneEquipo())
            ++n;
    return n;
}

void CListaEntrenadores::OfrecerEquiposManagersLibres()
{
    if (NumManagersLibres() == 0 || !CContextoJuego::m_pFechaActual || !CContextoJuego::m_pFechaActual->EsLunes())
        return;
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers || !EnlaceClub().m_pPantallaMercadoEntrenadores)
        return;
    for (int i = 0; i < managers->GetNum(); ++i) {
        if ((*managers)[i].m_nEquipo != CManager::kSinEquipo)
            continue;
        if (CContextoJuego::m_pOpciones)
            CContextoJuego::m_pOpciones->m_nManagerActual = static_cast<uint32_t>(i);
        // The screen runs once per clubless manager, with him set as current beforehand. Results
        // 20030 and 20027 leave the loop as an exception carrying that code; any other goes on to
        // the next manager.
        const int resultado = EnlaceClub().m_pPantallaMercadoEntrenadores(static_cast<uint32_t>(i));
        if (resultado == 20030 || resultado == 20027)
            throw CGFXException(resultado, "");
    }
}
