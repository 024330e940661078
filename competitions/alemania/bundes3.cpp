// The German third-division groups: reset, champion and promoted pair, objectives, identity, saved
// record and the exchange of clubs with the second division at the change of season.
#include "competitions/alemania/bundes3.h"

#include <memory>
#include <new>

#include "competitions/alemania/bundes2.h"
#include "competitions/alemania/calendariosbundes23.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Lies before every last matchday: a title decider is played on the day after it is set up.
const CNXDate CBundes3::kFechaReserva(21, 6, 2000);

const uint16_t CBundes3A::kEquiposDefecto[CBundes3A::kNumEquiposDefecto] = {
    414, 425, 431, 432, 433, 443, 446, 455, 458, 467, 468, 469, 470, 471, 472, 473, 474, 475, 476};
const uint16_t CBundes3B::kEquiposDefecto[CBundes3B::kNumEquiposDefecto] = {
    407, 439, 441, 448, 449, 460, 462, 464, 477, 478, 479, 480, 481, 482, 483, 484, 485, 486};

// The north group takes the second division's 17th and 18th, the south group its 15th and 16th.
const CBundes3::CDatosGrupo CBundes3A::kDatos = {
    CBundes3A::kId, CBundes3A::kEtiqueta, &tx_comp::TX_BUNDES3A_NAME, &tx_comp::TX_BUNDES3A_SHORTNAME, CBundes3A::kNumEquiposDefecto,
    CBundes3A::kEquiposDefecto, kCalendarioBundes3A, kNumCalendarioBundes3A, {1, 0}};
const CBundes3::CDatosGrupo CBundes3B::kDatos = {
    CBundes3B::kId, CBundes3B::kEtiqueta, &tx_comp::TX_BUNDES3B_NAME, &tx_comp::TX_BUNDES3B_SHORTNAME, CBundes3B::kNumEquiposDefecto,
    CBundes3B::kEquiposDefecto, kCalendarioBundes3B, kNumCalendarioBundes3B, {3, 2}};

namespace {
constexpr int kBundes3Titulo = 0;
constexpr int kBundes3Segundo = 1;
constexpr int kBundes3MinimoTabla = 3;  // the clubs a final table needs
constexpr int kBundes3LetrasEtiqueta = 8;
}  // namespace

CBundes3::CBundes3(const CDatosGrupo& datos) : CBundesInferior(datos.m_nId), m_Datos(datos)
{
    m_nNumDesempates = 2;
}

CBundes3A::CBundes3A() : CBundes3(kDatos)
{
    Iniciar(0);
}

CBundes3B::CBundes3B() : CBundes3(kDatos)
{
    Iniciar(0);
}

CBundesBase* CBundes3A::CrearVacia() const
{
    return NuevaVacia<CBundes3A>();
}

CBundesBase* CBundes3B::CrearVacia() const
{
    return NuevaVacia<CBundes3B>();
}

void CBundes3::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    m_anAscendidos[0] = m_anAscendidos[1] = 0;
    BorrarDesempates();
    PonerEquipos(m_Datos.m_nEquipos, m_Datos.m_pEquipos);
    PonerPartidosFijos(m_Datos.m_pCalendario, m_Datos.m_nCalendario);
    m_FechaReserva = kFechaReserva;
}

bool CBundes3::TemporadaTerminada()
{
    return m_anAscendidos[0] && m_anAscendidos[1];
}

bool CBundes3::TablaFinal(CListaIdsEquipo& t)
{
    return TablaFinalCompleta(t, kBundes3MinimoTabla);
}

bool CBundes3::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    return DecidirTituloTablaFinal(kBundes3Titulo, kAforoDesempate, kBundes3MinimoTabla, fecha, preparar);
}

bool CBundes3::FijarAscendidos()
{
    if (m_anAscendidos[0] && m_anAscendidos[1])
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    m_anAscendidos[0] = t[0];
    m_anAscendidos[1] = t[1];
    return true;
}

bool CBundes3::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    const bool titulo = DecidirCampeon(fecha, bSoloPreparar);
    // A second decider only comes from a saved record; it is played on its date all the same.
    bool segundo = false;
    uint16_t perdedor = 0;
    JugarDesempateSiToca(kBundes3Segundo, fecha, bSoloPreparar, segundo, perdedor);
    const bool ascensos = FijarAscendidos();
    return base || titulo || segundo || ascensos;
}

// ---- Objectives ----

bool CBundes3::EsAscendido(uint32_t equipo) const
{
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anAscendidos, 2);
}

bool CBundes3::CumpleNivel(int nivel, int p, bool cerrada, uint32_t equipo) const
{
    switch (nivel) {
    case 9: return (cerrada ? p < 13 : p < 18) || CumpleNivel(8, p, cerrada, equipo);
    case 8: return (cerrada ? p < 14 : p < 15) || CumpleNivel(7, p, cerrada, equipo);
    case 7: return cerrada ? EsAscendido(equipo) : p < 3;
    default: return false;
    }
}

int CBundes3::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(GetPosicion(equipo), 7, {2, 14});
}

bool CBundes3::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    return CumpleNivel(NivelDeEquipo(equipo), GetPosicion(equipo), TemporadaTerminada(), equipo);
}

bool CBundes3::ObjetivoAceptable(uint32_t equipo)
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 7 || nivel > 9)
        return false;
    const int p = GetPosicion(equipo);
    const bool cerrada = TemporadaTerminada();
    switch (nivel) {
    case 7: return (cerrada && EsAscendido(equipo)) || p < 8;
    case 8: return p < 18;
    default: return cerrada ? p < 17 : p < 20;
    }
}

int CBundes3::GetNivelPorPorcentaje(int p)
{
    return p >= 54 ? 7 : (p >= 52 ? 8 : 9);
}

const char* CBundes3::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 7);
}

const char* CBundes3::GetTextoNivel(int nivel)
{
    return TextosFrancia::Posicion(nivel, 19);
}

// ---- Identity ----

const CDescriptorCompeticion& CBundes3::GetDescriptor() const
{
    return DescriptorDeLiga(m_Datos.m_nId, CCompeticion::GetDescriptor());
}

const char* CBundes3::GetTextoNombre()
{
    return *m_Datos.m_ppNombre;
}

const char* CBundes3::GetTextoNombreCorto()
{
    return *m_Datos.m_ppNombreCorto;
}

// ---- Saved record ----

int CBundes3::LetrasEtiqueta() const
{
    return kBundes3LetrasEtiqueta;
}

template <class Paso, class Division>
void CBundes3::CamposDivision(Paso r, Division& d)
{
    r.Campo(d.m_anAscendidos);
    r.Fecha(d.m_FechaReserva);
    r.Desempates(d.m_aDesempates, 2);  // the title's, then second place's
}

void CBundes3::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CBundes3::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CBundes3::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        CListaCompeticiones* competiciones = Entorno::Competiciones();
        auto* segunda = dynamic_cast<CBundes2*>(competiciones ? competiciones->Buscar(IdComp::kBundes2) : nullptr);
        if (!segunda)
            return false;
        // The second division only exchanges clubs with a first division in the game; without one
        // the group keeps its clubs too, or the clubs it took would play in two divisions.
        if (!dynamic_cast<CLigaBase*>(competiciones->Buscar(IdComp::kBundes1)))
            return false;
        auto r = std::make_unique<CIntercambioGrupo>();
        GetOrdenJornada(r->m_aEquipos, m_nNumJornadas - 1);
        segunda->GetDescendidosDivision(r->m_anDeArriba[0], r->m_anDeArriba[1], r->m_anDeArriba[2], r->m_anDeArriba[3]);
        r->m_anAscendidos[0] = m_anAscendidos[0];
        r->m_anAscendidos[1] = m_anAscendidos[1];
        *ppTraspaso = r.release();
        return true;
    }
    // The record is used up here whatever happens.
    std::unique_ptr<CIntercambioGrupo> r(static_cast<CIntercambioGrupo*>(*ppTraspaso));
    *ppTraspaso = nullptr;
    if (!r)
        return false;
    // The promoted pair leaves; the two clubs relegated from the second division take the first two
    // places, the others keep the finished order.
    CListaIdsEquipo lista = r->m_aEquipos;
    Vaciar(lista, r->m_anAscendidos, 2);
    FinTemporada::VaciosAlPrincipio(lista, 3);
    for (int k = 0; k < 2 && k < lista.GetNum(); ++k)
        lista[k] = r->m_anAscendidos[k];
    for (int k = 0; k < 2; ++k)
        Sustituir(lista, r->m_anAscendidos[k], r->m_anDeArriba[m_Datos.m_anEntrantes[k]]);
    CLista<CNXDate> fechas(m_Datos.m_nCalendario);
    for (int k = 0; k < m_Datos.m_nCalendario; ++k)
        fechas[k] = m_Datos.m_pCalendario[k].m_Fecha;
    // The reserve date stays: it lies before every last matchday of any season.
    return Instalar(lista, fechas, m_Datos.m_nEquipos, [this] { m_anAscendidos[0] = m_anAscendidos[1] = 0; });
}
