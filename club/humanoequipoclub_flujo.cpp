// CHumanoEquipoClub: the office's stream (Save and Load).
#include "club/humanoequipoclub.h"

#include <new>

#include "club/busquedajugadores.h"
#include "club/busquedajuveniles.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/entrenamientoclub.h"
#include "club/vallas.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

namespace {

uint8_t Bandera(const void* p)
{
    // The byte goes ahead of each optional object, so the reader knows whether a body follows.
    return p ? 1 : 0;
}

// The contract a record may hold: its flag byte, then the contract, read into the office's own
// (made where it has none); without one the office's goes. False when the contract does not read.
template <class T>
bool LeerContratoOpcional(CNXInputStream& f, T*& contrato)
{
    uint8_t bandera = 0;
    f.ReadOrThrow(bandera);
    if (!bandera) {
        delete contrato;
        contrato = nullptr;
        return true;
    }
    // An office that already has a contract reads into that same object, so its address does not
    // change; only an office with none gets a new one.
    if (!contrato)
        contrato = NuevoObjeto<T>();
    return contrato->Leer(f);
}

// A player search the record may hold, made anew for the team `equipo` in the place of the
// office's (which goes in any case) and read; false when it does not read.
template <class T>
bool LeerBusqueda(CNXInputStream& f, uint32_t equipo, T*& busqueda)
{
    CambiarPropio(busqueda, static_cast<T*>(nullptr));
    uint8_t bandera = 0;
    f.ReadOrThrow(bandera);
    if (!bandera)
        return true;
    // The office holds the new search before it is read. If Leer fails, the half-read object still
    // has an owner and nothing needs deleting here.
    busqueda = NuevoObjeto<T>(equipo);
    return busqueda->Leer(f);
}

// One offer read onto the office's list of offers, which owns it; false when it does not read.
template <class T>
bool LeerOferta(CNXInputStream& f, CLista<T*>& ofertas)
{
    T* oferta = NuevoObjeto<T>();
    if (!oferta->Leer(f)) {
        delete oferta;
        return false;
    }
    // The offer joins the list only once it has read whole, so a false return adds nothing to the
    // list.
    AnadirPropio(ofertas, oferta);
    return true;
}

}  // namespace

// Writes the fields back to back with no tags or sizes, so the order here is the format: a field
// added, dropped or moved must change at the same place in Leer. Returns false for a closed stream
// or a failed write; write failures travel as int exceptions to the catch at the end.
bool CHumanoEquipoClub::Escribir(CNXOutputStream& f) const
{
    if (!f.IsOpen())
        return false;
    const int32_t inicio = f.GetPosition();
    try {
        f.WriteOrThrow(m_nIndiceManager);
        for (int w = 0; w < kNumSemanas; ++w) {
            m_aBalances[w].Escribir(f);
            f.WriteOrThrow(m_anPosiciones[w]);
        }
        for (float x : m_afPrestamos)
            f.WriteOrThrow(x);
        for (uint32_t x : m_anPlazos)
            f.WriteOrThrow(x);
        m_Merchandising.Escribir(f);
        f.WriteOrThrow(Bandera(m_pContratoTV));
        if (m_pContratoTV)
            m_pContratoTV->Escribir(f);
        // No count is written for the TV offers. A 1 precedes each and a 0 ends the run, so two
        // offers give 1, offer, 1, offer, 0, and an empty list gives just the 0. Leer loops until
        // it meets that 0.
        for (const CContratoTV* oferta : m_aOfertasTV) {
            f.WriteOrThrow(uint8_t{1});
            oferta->Escribir(f);
        }
        f.WriteOrThrow(uint8_t{0});
        f.WriteOrThrow(m_nOfertaTV);
        f.WriteOrThrow(m_fTVPartido);
        f.WriteOrThrow(m_fTVAcumulado);
        f.WriteOrThrow(Bandera(m_pSponsor));
        if (m_pSponsor)
            m_pSponsor->Escribir(f);
        // The count and the loop share the capped number, so offers past kMaxSponsors stay out of
        // the stream and the count matches the bodies that follow.
        const int ofertas = m_aSponsors.GetNum() > kMaxSponsors ? kMaxSponsors : m_aSponsors.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(ofertas));
        for (int i = 0; i < ofertas; ++i)
            m_aSponsors[i]->Escribir(f);
        f.WriteOrThrow(m_nSponsorElegido);
        f.WriteOrThrow(m_fSponsorPartido);
        f.WriteOrThrow(m_fSponsorAcumulado);
        f.WriteOrThrow(Bandera(m_pBusqueda));
        // The searches report failure by return value. Throwing here sends it down the same path
        // as a failed write, so the stream is rewound.
        if (m_pBusqueda && !m_pBusqueda->Escribir(f))
            throw CNXStream::kErrorCorto;
        f.WriteOrThrow(Bandera(m_pJuveniles));
        if (m_pJuveniles && !m_pJuveniles->Escribir(f))
            throw CNXStream::kErrorCorto;
        // The count has to fit its byte. With 300 entries, 255 is written and the first 255
        // entries follow; a bare cast would write 44 and put every later field out of step for the
        // reader.
        const int cartera = m_aCartera.GetNum() > 255 ? 255 : m_aCartera.GetNum();
        f.WriteOrThrow(static_cast<uint8_t>(cartera));
        for (int i = 0; i < cartera; ++i)
            m_aCartera[i].Escribir(f);
        f.WriteOrThrow(static_cast<uint8_t>(m_nRachaPartidos));
        f.WriteOrThrow(static_cast<uint8_t>(m_nSemanasNegativo));
        f.WriteOrThrow(m_nSemanasTras3);
        // This count takes four bytes, unlike the one-byte counts above, and Leer reads it back as
        // uint32_t.
        f.WriteOrThrow(static_cast<uint32_t>(m_aPartidosCompeticion.GetNum()));
        for (const CPartidosCompeticion& p : m_aPartidosCompeticion) {
            f.WriteOrThrow(p.m_nCompeticion);
            f.WriteOrThrow(p.m_nPartidos);
        }
        f.WriteOrThrow(m_bTacticasVistas);
        f.WriteOrThrow(m_bSegundaPantalla);
        if (m_pVallas) {
            m_pVallas->Escribir(f);
        } else {
            // Leer makes a hoardings list and reads it in every case, so an office without one
            // must still put something here.
            f.WriteOrThrow(uint32_t{0});  // an empty hoardings list
        }
        m_Catering.Escribir(f);
        if (const CEntrenamientoClub* entrenamiento = GetEntrenamiento()) {
            entrenamiento->Escribir(f);
        } else {
            // Zeros stand in for a missing training plan, one for each session of each group,
            // because Leer reads a plan at this point without any flag.
            for (int i = 0; i < CEntrenamientoClub::kNumGrupos * CEntrenamientoClub::kNumSesiones; ++i)
                f.WriteOrThrow(uint32_t{0});
        }
        f.WriteOrThrow(m_nPartidosCasa);
        // Three switches share one byte. Catering and hoardings on with the shop off gives 1 | 4 =
        // 5, which Leer splits again with the same masks.
        f.WriteOrThrow(static_cast<uint8_t>((m_bCateringAutomatico ? 1 : 0) | (m_bTiendaAutomatica ? 2 : 0) |
                                            (m_bVallasAutomaticas ? 4 : 0)));
        m_Colas.EscribirColasAvisos(f);
        // A slot's place in the array is its only identity in the stream, so empty slots write
        // their 0 flag too; skipping one would shift the staff after it.
        for (const CEmpleado* e : m_apEmpleados) {
            f.WriteOrThrow(Bandera(e));
            if (e && !e->Escribir(f))
                throw CNXStream::kErrorCorto;
        }
    } catch (int) {
        // Puts the stream position back where the office began, so the caller is not left in the
        // middle of a record.
        f.Seek(inicio);
        return false;
    }
    return true;
}

// Reads what Escribir wrote, in the same order, straight into the members. After a false return
// the office is therefore part old and part new. The team number is needed to make the searches
// and the training, which are built for a team.
bool CHumanoEquipoClub::Leer(uint32_t equipo, CNXInputStream& f)
{
    try {
        f.ReadOrThrow(m_nIndiceManager);
        for (int w = 0; w < kNumSemanas; ++w) {
            m_aBalances[w].Leer(f);
            f.ReadOrThrow(m_anPosiciones[w]);
        }
        for (float& x : m_afPrestamos)
            f.ReadOrThrow(x);
        for (uint32_t& x : m_anPlazos)
            f.ReadOrThrow(x);
        if (!m_Merchandising.Leer(f))
            return false;
        if (!LeerContratoOpcional(f, m_pContratoTV))
            return false;
        // LeerOferta appends, so the offers held before must go first or they would mix with those
        // of the record.
        VaciarOfertasTV();
        uint8_t bandera = 0;
        for (;;) {
            f.ReadOrThrow(bandera);
            if (!bandera)
                break;
            if (!LeerOferta(f, m_aOfertasTV))
                return false;
        }
        f.ReadOrThrow(m_nOfertaTV);
        f.ReadOrThrow(m_fTVPartido);
        f.ReadOrThrow(m_fTVAcumulado);
        if (!LeerContratoOpcional(f, m_pSponsor))
            return false;
        VaciarSponsors();
        uint8_t n = 0;
        f.ReadOrThrow(n);
        for (int i = 0; i < n; ++i)
            if (!LeerOferta(f, m_aSponsors))
                return false;
        f.ReadOrThrow(m_nSponsorElegido);
        f.ReadOrThrow(m_fSponsorPartido);
        f.ReadOrThrow(m_fSponsorAcumulado);
        // Both searches are made anew for this team when flagged.
        if (!LeerBusqueda(f, equipo, m_pBusqueda) || !LeerBusqueda(f, equipo, m_pJuveniles))
            return false;
        f.ReadOrThrow(n);
        // Passing through size 0 drops the current entries, so the ones read next do not build on
        // old contents.
        SetTamanoCartera(0);
        SetTamanoCartera(n);
        for (CEntradaCartera& entrada : m_aCartera)
            entrada.Leer(f);
        // Escribir narrowed both counters to a byte, so they must be read as one byte each, not at
        // the members' own width.
        LeerComo<uint8_t>(f, m_nRachaPartidos);
        LeerComo<uint8_t>(f, m_nSemanasNegativo);
        f.ReadOrThrow(m_nSemanasTras3);
        uint32_t partidos = 0;
        f.ReadOrThrow(partidos);
        m_aPartidosCompeticion.RemoveAll();
        for (uint32_t i = 0; i < partidos; ++i) {
            CPartidosCompeticion p;
            f.ReadOrThrow(p.m_nCompeticion);
            f.ReadOrThrow(p.m_nPartidos);
            m_aPartidosCompeticion.Anadir(p);
        }
        uint8_t byte = 0;
        f.ReadOrThrow(byte);
        m_bTacticasVistas = byte ? 1 : 0;
        f.ReadOrThrow(byte);
        m_bSegundaPantalla = byte ? 1 : 0;
        // The list belongs to the office before it is read, so a failed read leaves nothing to
        // free here. The training below is handed over in the same way.
        SetVallas(NuevoObjeto<CListaVallas>());
        if (!m_pVallas->Leer(f))
            return false;
        if (!m_Catering.Leer(f))
            return false;
        CEquipo* club = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(equipo) : nullptr;
        auto* entrenamiento = NuevoObjeto<CEntrenamientoClub>(club);
        SetEntrenamiento(entrenamiento);
        if (!entrenamiento->Leer(f))
            return false;
        f.ReadOrThrow(m_nPartidosCasa);
        f.ReadOrThrow(byte);
        m_bCateringAutomatico = (byte & 1) ? 1 : 0;
        m_bTiendaAutomatica = (byte & 2) ? 1 : 0;
        m_bVallasAutomaticas = (byte & 4) ? 1 : 0;
        m_Colas.LeerColasAvisos(f);
        // Slots flagged 0 are skipped by the loop, so staff from before the load would stay in
        // them unless emptied here.
        VaciarEmpleados();
        for (int k = 0; k < kNumEmpleados; ++k) {
            f.ReadOrThrow(bandera);
            if (!bandera)
                continue;
            CEmpleado* e = NuevoObjeto<CEmpleado>();
            // Set before the read so that Leer already finds the kind in place, and again after it
            // in case the read changes it.
            e->m_nTipo = static_cast<uint8_t>(k);
            if (!e->Leer(f)) {
                delete e;
                return false;
            }
            e->m_nTipo = static_cast<uint8_t>(k);  // the slot decides the kind
            SetEmpleado(k, e);
        }
    } catch (int) {
        return false;
    }
    // Also catches an error the stream has noted without throwing.
    return !f.HasError();
}

// Adds to the saved form the values it lacks, after its end, so Escribir and its format stay as
// they are. Failure is thrown to the caller, not returned.
void CHumanoEquipoClub::EscribirOnline(CNXOutputStream& f) const
{
    if (!Escribir(f))
        throw CNXStream::kErrorCorto;
    f.WriteOrThrow(m_nObjetivosFallados);
    // The weeks' opening and lowest balances, which the form above leaves
    // out and the weekly evaluation and the board read.
    for (int w = 0; w < kNumSemanas; ++w) {
        f.WriteOrThrow(m_adApertura[w]);
        f.WriteOrThrow(m_adMinimo[w]);
    }
}

// Mirrors EscribirOnline: the saved form first, then the failed objectives and each week's opening
// and lowest balance. A short read in this tail leaves as an exception, since only Leer catches
// its own.
void CHumanoEquipoClub::LeerOnline(uint32_t equipo, CNXInputStream& f)
{
    if (!Leer(equipo, f))
        throw CNXStream::kErrorCorto;
    m_nDiaAlMando = kAlMandoDesconocido;  // the form does not hold it
    f.ReadOrThrow(m_nObjetivosFallados);
    for (int w = 0; w < kNumSemanas; ++w) {
        f.ReadOrThrow(m_adApertura[w]);
        f.ReadOrThrow(m_adMinimo[w]);
    }
}
