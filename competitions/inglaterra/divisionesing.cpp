// The shared part of the First, Second and Third Divisions: places, settlement after the league,
// play-off lookups, saved record, update file and season change.
#include "competitions/inglaterra/divisionesing.h"

#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "competitions/registrocampos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"

#include <cstring>

// Makes room for 24 * 23 = 552 matches, each pair meeting twice. The label, prefix, club array and
// texts are kept as pointers or a reference and not copied, so they must outlive the object, and
// the array must hold 24 ids.
CDivisionIng::CDivisionIng(const int32_t& id, const CEntradaCalendario* tabla, const uint16_t* equipos,
                           const char* etiqueta, const char* prefijo, int directos, int descensos, int reservados,
                           bool fueraTrasProrroga, const CTextos& textos)
    : CPremierBase(id, tabla, kNumEquipos * (kNumEquipos - 1)), m_szEtiqueta(etiqueta), m_szPrefijo(prefijo),
      m_pEquiposIniciales(equipos), m_nDirectos(directos), m_nDescensos(descensos), m_nReservados(reservados),
      m_bFueraTrasProrroga(fueraTrasProrroga), m_Textos(textos)
{
}

bool CDivisionIng::Iniciar()
{
    LimpiarPlazas();
    if (!PonerEquipos(kNumEquipos, m_pEquiposIniciales))
        return false;
    return CopiarCalendarioFijo();
}

void CDivisionIng::LimpiarPlazas()
{
    // Clears all four slots of each array, including those the division does not use. The champion
    // and runner-up are not touched; CambioTemporada resets them itself.
    for (int i = 0; i < 4; ++i)
        m_anAscendidos[i] = m_anPlayOff[i] = m_anDescendidos[i] = 0;
    m_PlayOff.m_bPreparado = false;
    m_PlayOff.m_FechaIda.Clear();
    m_PlayOff.m_FechaFinal.Clear();
    m_PlayOff.m_FechaVuelta.Clear();
}

bool CDivisionIng::PrepararTemporada(bool liberar)
{
    // The play-offs are released before the league is prepared or freed, so a repeated call starts
    // them afresh.
    m_PlayOff.Preparar(false);
    if (!CPremierBase::PrepararTemporada(liberar)) {
        // A failed preparation calls itself with liberar true to undo what was already set up; the
        // test on liberar stops that second call from recursing again.
        if (!liberar)
            PrepararTemporada(true);
        return false;
    }
    if (liberar)
        return true;
    if (!m_PlayOff.Preparar(true)) {
        // The league is already prepared at this point, so it is released too and the caller is
        // not left with half a season.
        PrepararTemporada(true);
        return false;
    }
    return true;
}

bool CDivisionIng::TemporadaCerrada()
{
    // The loop includes index m_nDirectos, the slot of the play-off winner. The First Division is
    // closed once slots 0 to 2 and its three relegated slots are filled; the Third needs four
    // promoted and no relegated.
    for (int i = 0; i <= m_nDirectos; ++i)
        if (!m_anAscendidos[i])
            return false;
    for (int i = 0; i < m_nDescensos; ++i)
        if (!m_anDescendidos[i])
            return false;
    return true;
}

bool CDivisionIng::EsAscendido(uint32_t equipo) const
{
    // Open slots hold 0, so the test on equipo keeps club 0 from matching one of them.
    for (int i = 0; i <= m_nDirectos; ++i)
        if (equipo && m_anAscendidos[i] == equipo)
            return true;
    return false;
}

bool CDivisionIng::EsDescendido(uint32_t equipo) const
{
    for (int i = 0; i < m_nDescensos; ++i)
        if (equipo && m_anDescendidos[i] == equipo)
            return true;
    return false;
}

// ---- The date ----

bool CDivisionIng::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // Each step runs only if the one before handled nothing, so on a pass that handles a league or
    // play-off match relegation waits for a later pass.
    if (ProcesarLiga(fecha, bSoloPreparar))
        return true;
    if (DecidirAscensos(fecha, bSoloPreparar))
        return true;
    return DecidirDescensos(bSoloPreparar);
}

bool CDivisionIng::DecidirAscensos(const CNXDate& fecha, bool preparar)
{
    if (!LigaJugada())
        return false;
    bool abiertos = false;
    for (int i = 0; i < m_nDirectos; ++i)
        abiertos = abiertos || !m_anAscendidos[i];
    for (int i = 0; i < 4; ++i)
        abiertos = abiertos || !m_anPlayOff[i];
    // While places are open the champion and runner-up are taken from the final table in either
    // pass, but the places themselves are assigned only when preparing.
    if (abiertos) {
        CLista<uint16_t> t;
        if (!TablaFinal(t))
            return false;
        m_nCampeon = t[0];
        m_nSubcampeon = t[1];
        if (preparar) {
            bool primeros = true;
            for (int i = 0; i < m_nDirectos; ++i)
                primeros = primeros && m_anAscendidos[i];
            primeros = primeros && m_anPlayOff[0];
            // The direct places and the first play-off place are written as one block: if any is
            // missing, all are taken again from the table. In the First Division t[0] and t[1] go
            // up, t[2] is the first play-off club and t[3] to t[5] are the others.
            if (!primeros) {
                for (int i = 0; i < m_nDirectos; ++i)
                    m_anAscendidos[i] = t[i];
                m_anPlayOff[0] = t[m_nDirectos];
            }
            if (!(m_anPlayOff[1] && m_anPlayOff[2] && m_anPlayOff[3]))
                for (int i = 1; i < 4; ++i)
                    m_anPlayOff[i] = t[m_nDirectos + i];
        }
    }
    // Nothing to play once the winner's slot is filled or while a play-off place is still empty. A
    // preparation pass that has just filled the four places goes straight on to the play-offs.
    if (m_anAscendidos[m_nDirectos] || !(m_anPlayOff[0] && m_anPlayOff[1] && m_anPlayOff[2] && m_anPlayOff[3]))
        return false;
    uint16_t ganador = 0;
    const bool jugado = m_PlayOff.Jugar(fecha, preparar, m_anPlayOff, m_bFueraTrasProrroga, &ganador);
    // ganador stays 0 until the play-offs give a winner. Storing it fills the last promotion slot,
    // which closes the promotion side and makes later calls return above.
    if (ganador)
        m_anAscendidos[m_nDirectos] = ganador;
    return jugado;
}

bool CDivisionIng::DecidirDescensos(bool preparar)
{
    if (m_nDescensos == 0 || !LigaJugada())
        return false;
    // One filled slot is enough to stop, as the relegated clubs are written together in a single
    // pass.
    for (int i = 0; i < m_nDescensos; ++i)
        if (m_anDescendidos[i])
            return false;
    CLista<uint16_t> t;
    if (!TablaFinal(t))
        return false;
    if (preparar)
        for (int i = 0; i < m_nDescensos; ++i)
            m_anDescendidos[i] = t[t.GetNum() - m_nDescensos + i];
    return false;
}

// ---- Lookups with the play-offs ----

char* CDivisionIng::DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam)
{
    if (char* texto = CPremierBase::DescribirFecha(nIgnorado, fecha, buffer, tam))
        return texto;
    if (!m_PlayOff.EsFecha(fecha))
        return nullptr;
    return CopiarNombre(tx_comp::TX_ASCENSO, buffer, tam);
}

bool CDivisionIng::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // The league is searched first, so a league match on that date takes precedence over a
    // play-off one.
    if (CPremierBase::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    CPartido* p = nullptr;
    if (!m_PlayOff.BuscarPartido(p, fecha, equipo))
        return false;
    // If the name cannot be copied the whole search fails and pPartido is cleared, so the caller
    // does not get a match without its text.
    if (texto && tam > 0 && !CopiarNombre(tx_comp::TX_ASCENSO, texto, tam)) {
        pPartido = nullptr;
        return false;
    }
    pPartido = p;
    return true;
}

bool CDivisionIng::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (CPremierBase::AlgunoTienePartido(fecha, equipos))
        return true;
    return equipos.Alguno([&](uint16_t t) {
        CPartido* p = nullptr;
        return m_PlayOff.BuscarPartido(p, fecha, t);
    });
}

CNXDate& CDivisionIng::GetPrimeraFecha(CNXDate& fecha)
{
    CPremierBase::GetPrimeraFecha(fecha);
    // AmpliarFechas works on both ends of the season at once, so the last date is fetched only as
    // a working value and then dropped.
    CNXDate ultima;
    CPremierBase::GetUltimaFecha(ultima);
    m_PlayOff.AmpliarFechas(fecha, ultima);
    return fecha;
}

CNXDate& CDivisionIng::GetUltimaFecha(CNXDate& fecha)
{
    CNXDate primera;
    CPremierBase::GetPrimeraFecha(primera);
    CPremierBase::GetUltimaFecha(fecha);
    m_PlayOff.AmpliarFechas(primera, fecha);
    return fecha;
}

void CDivisionIng::GetAscendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    // Open slots are skipped, so before the play-offs end the list holds just the direct clubs;
    // afterwards their winner comes last.
    for (int i = 0; i <= m_nDirectos; ++i)
        if (m_anAscendidos[i])
            lista.Anadir(m_anAscendidos[i]);
}

void CDivisionIng::GetDescendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    for (int i = 0; i < m_nDescensos; ++i)
        if (m_anDescendidos[i])
            lista.Anadir(m_anDescendidos[i]);
}

bool CDivisionIng::ObjetivoFallado(uint32_t equipo)
{
    // ObjetivoAceptable also answers false for a club outside the division, so without the first
    // test outsiders would count as having failed.
    return EsParticipante(equipo) && !ObjetivoAceptable(equipo);
}

const char* CDivisionIng::GetTextoNivel(int nivel)
{
    return TextoPosicion(nivel, kNumEquipos);
}

// ---- Saved record ----

template <class Paso>
void CDivisionIng::CamposPropios(Paso r)
{
    // Reading and writing share this order, which makes it the save format. The number of fields
    // follows m_nDirectos and m_nDescensos: the First Division stores three promoted, four
    // play-off and three relegated ids. Changing those counts changes the layout of the saved
    // record.
    for (int i = 0; i <= m_nDirectos; ++i)
        r.Campo(m_anAscendidos[i]);
    r.Campo(m_anPlayOff);
    for (int i = 0; i < m_nDescensos; ++i)
        r.Campo(m_anDescendidos[i]);
    CamposReservados(r, m_nReservados);
    m_PlayOff.Campos(r);
}

bool CDivisionIng::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        EscribirEtiqueta(fichero, m_szEtiqueta, static_cast<int>(std::strlen(m_szEtiqueta)));
        EscribirBase(fichero);
        CamposPropios(CEscrituraCompeticion(fichero));
    });
}

bool CDivisionIng::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        // Must follow the same sequence as Guardar: the label with its exact length and no
        // terminator, the base fields, then the division's own.
        LeerEtiqueta(fichero, m_szEtiqueta, static_cast<int>(std::strlen(m_szEtiqueta)));
        LeerBase(fichero);
        CamposPropios(CLecturaCompeticion(fichero));
    });
}

bool CDivisionIng::LeerActualizacion()
{
    return LeerActualizacionIng(m_szPrefijo);
}

bool CDivisionIng::EscribirActualizacion()
{
    return EscribirActualizacionIng(m_szPrefijo);
}

// ---- Season change ----

void CDivisionIng::ListaDe(int32_t id, bool ascendidos, uint16_t* ids, int n)
{
    // Zeroed first, so an absent division or a list shorter than n leaves 0 in the remaining ids
    // and not stray values.
    for (int i = 0; i < n; ++i)
        ids[i] = 0;
    CListaCompeticiones* lista = Entorno::Competiciones();
    CCompeticion* c = lista ? lista->Buscar(id) : nullptr;
    if (!c)
        return;
    CListaIdsEquipo l;
    if (ascendidos)
        c->GetAscendidos(l);
    else
        c->GetDescendidos(l);
    for (int i = 0; i < n && i < l.GetNum(); ++i)
        ids[i] = l[i];
}

bool CDivisionIng::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    // The first pass reads the neighbours' lists while they are still filled. Every division must
    // finish it before any runs the second, which clears its places through LimpiarPlazas.
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        CCambioDivision* r = NuevoCambio();
        if (!RellenarCambio(*r)) {
            // The record has not been handed over yet, so it is freed here and the caller keeps
            // the null set above.
            delete r;
            return false;
        }
        *ppTraspaso = r;
        return true;
    }
    auto* r = static_cast<CCambioDivision*>(*ppTraspaso);
    if (!r)
        return false;
    // Works only from the ids in the record, so clearing the places afterwards loses nothing the
    // new season needs.
    AplicarCambio(*r);
    LimpiarPlazas();
    m_nCampeon = m_nSubcampeon = 0;
    const bool hecho = InstalarTemporada(r->m_aOrden);
    // Nothing else frees the record: it goes whether or not the new season could be installed.
    delete r;
    *ppTraspaso = nullptr;
    return hecho;
}
