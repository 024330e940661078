// The shared part of the UEFA and Intertoto cups.
#include "competitions/europa/coparondaseuropa.h"

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/esquemacolores.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "platform/lienzo/lectorbinario.h"

// Answers the questions about entrants, match dates and progress, and handles the records, for
// cups played in two-leg rounds. Almost all of it works on the view that Rondas() returns, whose
// pointers lead to the derived cup's own lists, matches and dates, so writing through it changes
// the cup. The derived class also says which round is waiting for the first draw and which rounds
// are complete. Membership is read from m_indice instead, which has to be kept in step with the
// lists.
int CCopaRondasEuropa::GetNumEquipos()
{
    CListaIds l;
    ListaEntrantes(l);
    return l.GetNum();
}

uint16_t CCopaRondasEuropa::GetEquipo(int indice)
{
    CListaIds l;
    ListaEntrantes(l);
    // An index outside the list gives 0, the same value as an empty place. The list is built again
    // on each call.
    return indice >= 0 && indice < l.GetNum() ? l[indice] : 0;
}

bool CCopaRondasEuropa::EsParticipante(uint32_t equipo)
{
    return m_indice.TieneValor(equipo);
}

namespace {
// A round's first leg, or its second where it has one (a one-match final has none).
bool EsFechaDeRonda(const CNXDate& fecha, const CNXDate& ida, const CNXDate& vuelta)
{
    // A round without a valid second date is matched on its first date alone.
    return fecha == ida || (vuelta.EsValida() && fecha == vuelta);
}
}  // namespace

bool CCopaRondasEuropa::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    const uint16_t t = static_cast<uint16_t>(equipo);
    // Zero marks an empty place, so without this test it would be found in any round with a gap.
    if (!t)
        return false;
    const CRondas rondas = Rondas();
    const int espera = RondaEnEspera();
    // Before the first draw only the waiting round counts, and its clubs are reported on both of
    // its dates although they have no opponents yet.
    if (espera >= 0)
        return EsFechaDeRonda(fecha, rondas.ida[espera], rondas.vuelta[espera]) && rondas.equipos[espera].Contiene(t);
    for (int r = 0; r < rondas.n; ++r)
        if (RondaCompleta(r) && rondas.equipos[r].Contiene(t) && EsFechaDeRonda(fecha, rondas.ida[r], rondas.vuelta[r]))
            return true;
    return false;
}

bool CCopaRondasEuropa::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    const CRondas rondas = Rondas();
    auto enFecha = [&](int r) { return EsFechaDeRonda(fecha, rondas.ida[r], rondas.vuelta[r]); };
    auto alguno = [&](int r) { return equipos.ContieneAlguno(rondas.equipos[r]); };
    const int espera = RondaEnEspera();
    // Follows the same order as TienePartido, so that both give matching answers for the same club
    // and date.
    if (espera >= 0)
        return enFecha(espera) && alguno(espera);
    for (int r = 0; r < rondas.n; ++r)
        if (enFecha(r) && RondaCompleta(r) && alguno(r))
            return true;
    return false;
}

uint32_t CCopaRondasEuropa::IdActual() const
{
    return EliminatoriasEuropa::IdActual(*this);
}

void CCopaRondasEuropa::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CCopaRondasEuropa::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CCopaRondasEuropa::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, IdActual()); }

void CCopaRondasEuropa::AlAmonestacionesPartido(CJugador* j, int tipo, int32_t)
{
    // A second booking in the cup brings a one-match ban.
    MiembrosComunes::AmonestacionEnCiclo(j, tipo, IdActual(), 1);
}

// ---- Update file ----

bool CCopaRondasEuropa::EscribirActualizacion()
{
    // The leading :: picks the free function; without it the name would mean this method.
    if (!::EscribirActualizacion(*this, kPrefijoCopasContinentales, m_nNumeroFichero))
        return false;
    // Once the record is written the rounds are freed, so the cup has to be prepared again before
    // use. If writing fails they are kept.
    return CrearRondas(true);
}

bool CCopaRondasEuropa::LeerActualizacion()
{
    char ruta[260];
    CNXReadBinaryFile prueba;
    // Having no update file is not an error: the cup stays as it is, and the result says whether
    // it was already prepared.
    if (!RutaActualizacion(kPrefijoCopasContinentales, m_nNumeroFichero, ruta, sizeof ruta) || !prueba.OpenEx(ruta))
        return m_bPreparada != 0;
    // This opening only tests that the file is there; it is closed before the real reading begins.
    prueba.Close();
    // The scratch cup is passed on as a plain pointer, so it must live until the reading has
    // ended.
    const std::unique_ptr<CCompeticion> copia = CopaDePrueba();
    const bool leido = LeerActualizacionEtiquetada(*this, EtiquetaActualizacion(), kPrefijoCopasContinentales, m_nNumeroFichero,
                                                   nullptr, copia.get());
    return leido && m_bPreparada != 0;
}

// ---- Pages and pictures ----

CEsquemaColores& CCopaRondasEuropa::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Continentales();
    return esquema;
}

const CDescriptorCompeticion& CCopaRondasEuropa::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorRondasEuropa(8, 0xFFFF, 0xFFFF, 0, 1, 3);
    return kDescriptorRondasEuropa;
}

char* CCopaRondasEuropa::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    // The cup has a single group, number 0; any other gives null and leaves the buffer untouched.
    if (grupo != 0)
        return nullptr;
    const CRondas r = Rondas();
    const char* texto = EliminatoriasEuropa::TextoFechaRondas(fecha, r.ida, r.vuelta, r.textosFecha, r.n);
    return MiembrosComunes::CopiarTexto(texto, buffer, tam);
}

int CCopaRondasEuropa::GetRondasSuperadas(uint32_t equipo)
{
    const CRondas r = Rondas();
    return EliminatoriasEuropa::RondasSuperadas(r.equipos, r.n, equipo);
}

template <class Paso>
void CCopaRondasEuropa::CamposRondas(Paso p)
{
    // The order of these loops is the saved format, shared by writing and reading, so a change
    // here makes existing records unreadable. Sizes come from tam and are not stored, which means
    // the rounds must already have been made when a record is loaded.
    const CRondas c = Rondas();
    for (int r = 0; r < c.n; ++r)
        for (int i = 0; i < c.tam[r]; ++i)
            p.Campo(c.equipos[r][i]);
    // A round has as many matches as places: 32 clubs play 16 ties of two legs, 32 matches.
    for (int r = 0; r < c.n; ++r)
        for (int i = 0; i < c.tam[r]; ++i)
            p.Partido(c.partidos[r][i]);
    for (int r = 0; r < c.n; ++r) {
        p.Fecha(c.ida[r]);
        p.Fecha(c.vuelta[r]);
    }
    p.Campo(m_nCampeon);
    p.Campo(m_nSubcampeon);
}

void CCopaRondasEuropa::EscribirRondas(CNXOutputStream& f) { CamposRondas(CEscrituraCompeticion(f)); }
void CCopaRondasEuropa::LeerRondas(CNXInputStream& f) { CamposRondas(CLecturaCompeticion(f)); }

int CCopaRondasEuropa::RondaDelSorteo(int fase, int faseEspera, int primera)
{
    // The waiting phase is tested first, so it wins whatever its number is.
    if (fase == faseEspera)
        return primera;
    // Phase 2 gives round 3 and phase 3 gives round 4; from phase 4 on there is nothing left to
    // draw.
    return fase >= 0 && fase <= 3 ? fase + 1 : -1;
}

void CCopaRondasEuropa::FormarRonda(int r, const std::function<bool(uint16_t)>& fuera,
                                    const std::function<void(CPartido&, bool)>& anotar)
{
    const CRondas rondas = Rondas();
    CListaIds& equipos = rondas.equipos[r];
    // Repeated and excluded clubs are removed before the pairing, since afterwards they would
    // already be in matches. The list is the cup's own, so the change stays.
    EliminatoriasEuropa::DejarPlazaUnica(equipos, fuera);
    EliminatoriasEuropa::EmparejarIdaVuelta(equipos, rondas.partidos[r], anotar);
}
