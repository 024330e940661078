// The Spanish cup's saved record, its update file and its season change.
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/registrocampos.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"

namespace {
constexpr char kPrefijoRey[] = "CREY_";
constexpr int kMinParticipantesRey = 16;  // room for a team in every round
}  // namespace

// Reading and writing share this one sequence of fields, so its order is the record's layout.
// Throwing 1 abandons the record.
template <class Paso>
void CCopaRey::CamposRondas(Paso r)
{
    for (CRondaCopaRey& ronda : m_aRondas) {
        // Read, a count beyond the round's room refuses the record before the round takes it.
        uint16_t n = ronda.m_nNumEquipos;
        // The count goes through a local copy, so a refused one never reaches the round. When
        // writing, the copy simply holds the round's own count.
        r.Campo(n);
        if (n > ronda.m_aEquipos.GetNum())
            throw 1;
        ronda.m_nNumEquipos = n;
        for (int i = 0; i < n; ++i)
            r.Campo(ronda.m_aEquipos[i]);
        // A round stores as many match records as clubs, whatever its format: with 64 clubs a
        // single-match round uses 32 of them, but all 64 are in the record.
        for (int i = 0; i < n; ++i)
            r.Partido(ronda.m_aPartidos[i]);
        r.Fecha(ronda.m_Fecha1);
        r.Fecha(ronda.m_Fecha2);
        r.BanderaUno(ronda.m_bJugada1);
        r.BanderaUno(ronda.m_bJugada2);
    }
    r.Campo(m_anFinalistas);
    r.Partido(m_Final);
    r.Fecha(m_FechaFinal);
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
    r.Campo(m_nReservadoCola);
    // A stream that has already failed stops here, before the flag that decides whether one more
    // match follows.
    if (!r.Flujo().IsOK())
        throw 1;
    r.BanderaUno(m_bHayExtra);
    // Reading empties the extra match first, so a record without one does not keep the match of an
    // earlier load.
    if constexpr (Paso::kLee)
        m_PartidoExtra = CPartido();
    if (m_bHayExtra)
        r.Partido(m_PartidoExtra);
    r.Fecha(m_FechaExtra);
}

template <class Paso>
void CCopaRey::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    r.Etiqueta(kEtiqueta, 4);
    // Read, the stage, the humans' entry and the reserved values are taken in only once the whole
    // record is; the ready byte is read past (a loaded cup's participants are ready).
    uint8_t fase = static_cast<uint8_t>(m_nFase & 0xFF);
    uint8_t listos = m_bParticipantesListos ? 1 : 0;
    uint8_t inscripcion = m_bInscripcionHumanosHecha ? 1 : 0;
    r.Campo(fase);
    r.Campo(listos);
    r.Campo(inscripcion);
    if constexpr (kLee)
        if (fase > kFaseNueva)
            throw 1;
    // Read into a local, so a refused count leaves the member as it was.
    uint16_t n = m_nNumParticipantes;
    r.Campo(n);
    // A count the rounds cannot hold, or more ids than the record has bytes, sizes nothing.
    if constexpr (kLee)
        if (n < kMinParticipantesRey || n > kMaxParticipantes || (n & 1) ||
            r.Flujo().GetSize() - r.Flujo().GetPosition() < 8 + 2 * static_cast<int32_t>(n))
            throw 1;
    // These four values are the fixed 8 bytes in the size check above: with 64 entrants, 8 + 128 =
    // 136 bytes must still be left.
    uint16_t reservado[4];
    for (int i = 0; i < 4; ++i)
        reservado[i] = m_anReservado[i];
    r.Campo(reservado);
    // The data is sized between the count and the ids because the loop below runs over the
    // participant list's own length. The checks on the count come before it, as this call gives up
    // the previous season data.
    if constexpr (kLee) {
        m_nNumParticipantes = n;
        if (!PrepararDatos(false))
            throw 1;
    }
    for (uint16_t& v : m_aParticipantes)
        r.Campo(v);
    if constexpr (kLee)
        m_bParticipantesListos = 1;
    CamposRondas(r);
    if constexpr (kLee) {
        m_nFase = fase;
        // Any byte other than 1 is read as not done.
        m_bInscripcionHumanosHecha = inscripcion == 1 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            m_anReservado[i] = reservado[i];
    }
}

bool CCopaRey::Guardar(CNXOutputStream& f)
{
    if (!m_bDatos || !m_bParticipantesListos)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

// Loading also needs allocated data and ready participants, although the record replaces both;
// LeerActualizacion sets them up in its callback for this reason.
bool CCopaRey::Cargar(CNXInputStream& f)
{
    if (!m_bDatos || !m_bParticipantesListos)
        return false;
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

bool CCopaRey::LeerActualizacion()
{
    // The callback captures nothing and reaches this flag through its static storage. It is reset
    // on each call, so an earlier read cannot count as this one.
    static thread_local bool abierto = false;
    abierto = false;
    const bool leido = ::LeerActualizacion(*this, kPrefijoRey, m_nNumeroFichero, [](CCompeticion& c) {
        abierto = true;
        static_cast<CCopaRey&>(c).PrepararDatos(false);
        static_cast<CCopaRey&>(c).m_bParticipantesListos = 1;
    });
    // Once the callback has run, the outcome of the read is the answer. Otherwise the cup goes
    // back to its unstarted phase with its current entrants, provided it has any.
    if (abierto)
        return leido;
    if (!m_bParticipantesListos || !m_bDatos)
        return false;
    for (CRondaCopaRey& r : m_aRondas)
        for (uint16_t& t : r.m_aEquipos)
            t = 0;
    m_anFinalistas[0] = m_anFinalistas[1] = 0;
    m_nReservadoCola = 0;
    m_nFase = kFaseNueva;
    return true;
}

bool CCopaRey::EscribirActualizacion()
{
    // The season data is released only after a successful write; a failed one leaves the cup in
    // memory.
    if (!::EscribirActualizacion(*this, kPrefijoRey, m_nNumeroFichero))
        return false;
    PrepararDatos(true);
    return true;
}

bool CCopaRey::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The marker is released whatever the answer: the second pass runs once.
    return CambioConMarca(bPrimeraPasada, ppTraspaso, 1, [this] { return PasarACopaNueva(); });
}

bool CCopaRey::PasarACopaNueva()
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (!lista)
        return false;
    for (int32_t id : {IdComp::kLiga1, IdComp::kLiga2, IdComp::kLiga2B})
        if (!lista->Existe(id) || !lista->EstaCargada(id))
            return false;
    if (!lista->CopasEuropeasCargadas())
        return false;
    // The old cup is given up from here on, so every condition that can refuse the change is
    // tested above.
    PrepararDatos(true);
    m_nFase = kFaseNueva;
    m_nCampeon = m_nSubcampeon = 0;
    m_anReservado[3] = 0;
    m_nReservadoCola = 0;
    m_bParticipantesListos = 0;
    m_bInscripcionHumanosHecha = 0;
    // The fixed dates are set even when choosing the entrants fails; the answer is still that of
    // the choice.
    const bool hecho = ElegirParticipantes(true);
    PonerFechasFijas();
    return hecho;
}
