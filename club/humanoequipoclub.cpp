// CHumanoEquipoClub: construction, staff, notices, portfolio, TV and sponsor
// offers, match counts, hoardings management and the stream of the club office.
#include "club/humanoequipoclub.h"

#include <cstring>
#include <new>
#include <utility>

#include "club/cajaequipo.h"
#include "club/contratosponsor.h"
#include "club/contratotv.h"
#include "club/entrenamientoclub.h"
#include "club/vallas.h"
#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/nombres.h"
#include "platform/lienzo/flujo.h"

namespace {

// Holds the working state of one club office: its staff, notice queues, contracts, hoardings and
// loans. Notices enter through EnviarAvisoEquipo, which finds the office by dynamic_cast, and
// RecibirAviso then filters them and picks a queue according to which staff posts are filled.
// Staff therefore shape the rest: hiring resizes the portfolio, clears some notices, updates the
// training record and decides how hoarding offers are ranked. Contracts and staff are raw owned
// pointers, so each replacement deletes the old object. Loan writes go to the statement of the
// current week, found by SemanaActual.
bool OpcionHumano(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

}  // namespace

int TipoEmpleadoMensaje(int cola)
{
    // Must agree with TieneRemitente: queue 4 belongs to slot 7 in both. Queue 0 is shared by
    // slots 0 to 3, and queues 3 and 8 need nobody, so these give 11.
    switch (cola) {
    case 1: return 4;
    case 2: return 5;
    case 4: return 7;
    case 5: return 8;
    case 6: return 9;
    case 7: return 10;
    default: return 11;
    }
}

CHumanoEquipoClub* OficinaClub(const CEquipo& equipo)
{
    // Gives null both for a team with no office and for an office of another class, so callers
    // must test the result.
    return dynamic_cast<CHumanoEquipoClub*>(equipo.m_pOficina);
}

void EnviarAvisoEquipo(CEquipo& equipo, const CNXAviso& aviso)
{
    if (CHumanoEquipoClub* oficina = OficinaClub(equipo)) {
        oficina->RecibirAviso(aviso);
        return;
    }
    // A team that has an office of another class stops here, affiliate or not. The parent's office
    // is called directly below, so a notice climbs one level at most.
    if (equipo.m_pOficina || !equipo.m_bEsFilial || !OpcionHumano(OPCION_FILIAL) || !CContextoJuego::m_pListaEquipos)
        return;
    if (CEquipo* matriz = CContextoJuego::m_pListaEquipos->GetEquipo(equipo.m_nMatriz))
        if (CHumanoEquipoClub* oficina = OficinaClub(*matriz))
            oficina->RecibirAviso(aviso);
}

void EnviarAvisoEquipo(CEquipo& equipo, uint32_t tipo, uint32_t valor)
{
    CNXAviso aviso(tipo);
    aviso.m_nValor = valor;
    EnviarAvisoEquipo(equipo, aviso);
}

int CHumanoEquipoClub::SemanaActual()
{
    // The week counter keeps running across seasons; the remainder picks the statement, so week
    // 107 uses slot 3.
    return static_cast<int>(CContextoJuego::m_nSemana % kNumSemanas);
}

CHumanoEquipoClub::CHumanoEquipoClub(int nivel) : m_Merchandising(nivel)
{
    m_nIndiceManager = kSinManager;
}

CHumanoEquipoClub::~CHumanoEquipoClub()
{
    delete m_pContratoTV;
    VaciarOfertasTV();
    delete m_pSponsor;
    VaciarSponsors();
    delete m_pVallas;
    // Passing null makes each setter delete the search it holds.
    SetBusquedaSecretario(nullptr);
    SetBusquedaJuveniles(nullptr);
    VaciarEmpleados();
    // The training record goes with the base record.
}

CEntrenamientoClub* CHumanoEquipoClub::GetEntrenamiento() const
{
    return dynamic_cast<CEntrenamientoClub*>(m_pEntrenamiento);
}

void CHumanoEquipoClub::SetEntrenamiento(CEntrenamientoClub* entrenamiento)
{
    // Only the pointer changes hands. SetEmpleado writes staff into whichever training record is
    // in place when it runs.
    CambiarPropio(m_pEntrenamiento, entrenamiento);
}

void CHumanoEquipoClub::SetVallas(CListaVallas* vallas)
{
    CambiarPropio(m_pVallas, vallas);
}

void CHumanoEquipoClub::Iniciar(uint32_t indiceManager, int nivel, double saldoInicial, int pais)
{
    m_nIndiceManager = indiceManager;
    m_nRachaPartidos = 0;
    m_nSemanasNegativo = 0;
    m_nConfianzasAvisadas = 0;
    const int semana = SemanaActual();
    // Fills the weeks already gone, so earlier statements show the opening balance; in week 0
    // there are none. The current week gets just its date here.
    for (int i = 0; i < semana; ++i)
        m_aBalances[i].m_dSaldo = saldoInicial;
    if (CContextoJuego::m_pFechaActual)
        m_aBalances[semana].m_Fecha = *CContextoJuego::m_pFechaActual;
    // An office that already has any staff keeps it, so a repeated call hires nobody.
    if (!OpcionHumano(OPCION_EMPLEADOS_INICIALES) || GetNumEmpleados() != 0)
        return;
    // Staff level falls as the club's level rises: 0 gives 10, 7 gives 3, and from 8 upwards it
    // stays at 2.
    const int d = nivel + 1 >= 10 ? 2 : 10 - nivel;
    CTablaNombres* tabla = CContextoJuego::m_pListaPaises ? CContextoJuego::m_pListaPaises->GetTabla(pais) : nullptr;
    // No two members share a name, nor one of another club's staff or of the market's candidates.
    auto ocupado = [this](const char* nombre) {
        // Sees the members hired earlier in this same call, because contratar stores each one
        // before the next is named.
        for (const CEmpleado* e : m_apEmpleados)
            if (e && e->m_pszNombre && std::strcmp(e->m_pszNombre, nombre) == 0)
                return true;
        return NombreEmpleadoEnUso(nombre);
    };
    auto contratar = [&](int tipo, int nivelEmpleado) {
        char nombre[kTamTexto] = "";
        if (tabla)
            tabla->NombreLibre(nombre, kTamTexto, CTablaNombres::kCompleto, ocupado);
        CEmpleado* e = NuevoObjeto<CEmpleado>();
        e->m_nTipo = static_cast<uint8_t>(tipo);
        // Until SetEmpleado takes it, the new member has no owner, so a throw while naming must
        // delete it here.
        try {
            e->SetNombreNivel(nombre, nivelEmpleado);
        } catch (...) {
            delete e;
            throw;
        }
        SetEmpleado(tipo, e);
    };
    if (OpcionHumano(OPCION_AMISTOSO)) {
        contratar(EMPLEADO_OBSERVADOR, 10);
        return;
    }
    contratar(EMPLEADO_OBSERVADOR, d);
    // Gives 1 to 4 coaches for levels 2 to 10: level 2 gives 1, level 4 gives 2, level 10 gives 4.
    const int entrenadores = d * 3 / 10 + 1;
    const int g = static_cast<int>(Azar(4));
    // Starting at g and wrapping keeps the coaches in different slots: with g = 3 and two coaches,
    // slots 3 and 0 are filled.
    for (int i = 0; i < entrenadores; ++i)
        contratar((g + i) % 4, d);
    for (int tipo : {4, 5, 7, 8, 9, 10})
        contratar(tipo, d);
}

// Takes ownership in every case, even deleting the member when the kind is out of range, so the
// caller must not use the pointer after a bad kind. Null empties the post.
void CHumanoEquipoClub::SetEmpleado(int tipo, CEmpleado* empleado)
{
    if (tipo < 0 || tipo >= kNumEmpleados) {
        delete empleado;
        return;
    }
    // Setting the member already in the slot must not delete it.
    if (m_apEmpleados[tipo] != empleado)
        delete m_apEmpleados[tipo];
    m_apEmpleados[tipo] = empleado;
    // The training keeps its own pointers to the coaches and the doctor.
    if (tipo <= EMPLEADO_MEDICO)
        if (CEntrenamientoClub* entrenamiento = GetEntrenamiento())
            entrenamiento->m_apEmpleados[tipo] = empleado;
    // Comes after the training update so that a dismissal also clears the training's pointer. A
    // dismissed secretary leaves the portfolio at its size.
    if (!empleado)
        return;
    switch (tipo) {
    case EMPLEADO_SECRETARIO_TECNICO: {
        // Two entries per level up to kMaxCartera: level 7 gives 14, level 8 would give 16 and is
        // held at 15.
        const int n = 2 * empleado->m_nNivel;
        SetTamanoCartera(n < kMaxCartera ? n : kMaxCartera);
        break;
    }
    case EMPLEADO_PSICOLOGO: m_Colas.QuitarTipoColas(1052); break;
    case EMPLEADO_JARDINERO: m_Colas.QuitarTipoColas(1054); break;
    default: break;
    }
}

CEmpleado* CHumanoEquipoClub::GetEmpleado(int tipo) const
{
    return (tipo >= 0 && tipo < kNumEmpleados) ? m_apEmpleados[tipo] : nullptr;
}

int CHumanoEquipoClub::GetNumEmpleados() const
{
    int n = 0;
    for (const CEmpleado* e : m_apEmpleados)
        if (e)
            ++n;
    return n;
}

void CHumanoEquipoClub::VaciarEmpleados()
{
    for (CEmpleado*& e : m_apEmpleados) {
        delete e;
        e = nullptr;
    }
}

bool CHumanoEquipoClub::TieneRemitente(int cola) const
{
    // Slot 6 answers for no queue. An unknown queue yields false, which sends the notice to the
    // assistant's queue in RecibirAviso and keeps the queue index in range.
    switch (cola) {
    case 0: return m_apEmpleados[0] || m_apEmpleados[1] || m_apEmpleados[2] || m_apEmpleados[3];
    case 1: return m_apEmpleados[4] != nullptr;
    case 2: return m_apEmpleados[5] != nullptr;
    case 3:
    case 8: return true;
    case 4: return m_apEmpleados[7] != nullptr;
    case 5: return m_apEmpleados[8] != nullptr;
    case 6: return m_apEmpleados[9] != nullptr;
    case 7: return m_apEmpleados[10] != nullptr;
    default: return false;
    }
}

void CHumanoEquipoClub::RecibirAviso(const CNXAviso& aviso)
{
    const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos;
    // A notice type without a template is dropped, as is every notice while no templates are
    // loaded.
    const CPlantillaAviso* p = plantillas ? plantillas->Buscar(aviso.m_nTipo) : nullptr;
    if (!p)
        return;
    const uint32_t nivel = CContextoJuego::m_pOpciones ? CContextoJuego::m_pOpciones->m_nNivelAvisos : 4;
    // Lower template levels matter more: with the setting at 4, levels 0 to 3 pass and 4 is
    // dropped.
    if (p->m_nNivel >= nivel)
        return;
    if (p->m_nClase == 3 && (OpcionHumano(OPCION_MODO_ENTRENADOR) || OpcionHumano(OPCION_FINANZAS_AUTOMATICAS)))
        return;
    const int cola = TieneRemitente(p->m_nCola) ? p->m_nCola : CColasAvisos::kColaAsistente;
    m_Colas[cola].Anadir(aviso);
}

void CHumanoEquipoClub::QuitarAvisosTemporada()
{
    for (uint32_t tipo : {1026u, 1091u, 1092u, 1093u, 1094u, 1095u, 1149u, 1150u, 1096u, 1165u, 1180u})
        m_Colas.QuitarTipoColas(tipo);
}

void CHumanoEquipoClub::SetTamanoCartera(int n)
{
    if (n < 0)
        n = 0;
    const int antes = m_aCartera.GetNum();
    m_aCartera.SetSize(n);
    // Runs just when the list grows, so entries that were already there keep their state.
    for (int i = antes; i < n; ++i)
        m_aCartera[i].m_bContento = 1;  // a new entry's sixth state byte starts at 1
}

// More than a sum: it moves every entry on by one week through ActualizarSemana, so it must run
// once per week and not be used as a plain read.
float CHumanoEquipoClub::CosteCartera()
{
    float total = 0.0f;
    const CEmpleado* secretario = GetEmpleado(EMPLEADO_SECRETARIO_TECNICO);
    for (CEntradaCartera& entrada : m_aCartera) {
        const uint32_t antes = entrada.m_Aviso.m_nTipo;
        total += entrada.ActualizarSemana(secretario);
        const uint32_t tipo = entrada.m_Aviso.m_nTipo;
        // Compares the type before and after the update, so an entry that stays in the same state
        // is not announced again. Types 0, 1103 and 1104 are reached silently.
        if (tipo != antes && tipo != 0 && tipo != 1103 && tipo != 1104) {
            CNXAviso aviso;
            aviso.IniciarValores(6005, entrada.m_Aviso.m_nJugador, entrada.m_Aviso.m_nEquipo);
            RecibirAviso(aviso);
        }
    }
    return total;
}

void CHumanoEquipoClub::VaciarOfertasTV()
{
    for (CContratoTV* c : m_aOfertasTV)
        delete c;
    m_aOfertasTV.RemoveAll();
}

void CHumanoEquipoClub::VaciarSponsors()
{
    for (CContratoSponsor* c : m_aSponsors)
        delete c;
    m_aSponsors.RemoveAll();
}

void CHumanoEquipoClub::ContarPartidoCompeticion(uint32_t competicion)
{
    // Finds the first entry whose id is not lower, which is also where a new one belongs. With ids
    // 3 and 9, competition 5 gives position 1 and goes between them, keeping the order that
    // BuscarPartidosCompeticion relies on.
    const int bajo = PrimeroQueCumple(m_aPartidosCompeticion.GetNum(),
                                      [&](int i) { return m_aPartidosCompeticion[i].m_nCompeticion >= competicion; });
    if (bajo < m_aPartidosCompeticion.GetNum() && m_aPartidosCompeticion[bajo].m_nCompeticion == competicion) {
        ++m_aPartidosCompeticion[bajo].m_nPartidos;
        return;
    }
    CPartidosCompeticion nueva;
    nueva.m_nCompeticion = competicion;
    nueva.m_nPartidos = 1;
    m_aPartidosCompeticion.Insert(bajo, nueva);
}

int CHumanoEquipoClub::BuscarPartidosCompeticion(uint32_t competicion) const
{
    const int i = BuscarOrdenado(m_aPartidosCompeticion.GetNum(), competicion,
                                 [&](int k) { return m_aPartidosCompeticion[k].m_nCompeticion; });
    return i >= 0 ? i : -1;
}

int CHumanoEquipoClub::GetPartidosCompeticion(uint32_t competicion) const
{
    const int i = BuscarPartidosCompeticion(competicion);
    // A competition with no entry counts as zero matches.
    return i >= 0 ? m_aPartidosCompeticion[i].m_nPartidos : 0;
}

void CHumanoEquipoClub::ContratarVallas(CLista<CContratoValla*>& ofertas, int lado)
{
    if (!m_pVallas)
        return;
    int libres = m_pVallas->GetLibres(lado);
    for (CContratoValla* c : ofertas) {
        // The cast keeps the subtraction signed, so it can go below zero. An offer that is too big
        // is skipped, not the end of the loop: with 5 places free and offers of 3, 4 and 2, the
        // first and last are taken.
        if (libres - static_cast<int>(c->m_nPlazas) < 0)
            continue;
        c->Activar(true);
        libres -= static_cast<int>(c->m_nPlazas);
    }
}

CLista<CContratoValla*> CHumanoEquipoClub::OfertasVallas(int lado) const
{
    // The list borrows its pointers; the contracts still belong to m_pVallas.
    CLista<CContratoValla*> ofertas;
    if (!m_pVallas)
        return ofertas;
    const CEmpleado* jardinero = GetEmpleado(EMPLEADO_JARDINERO);
    const int u = jardinero ? jardinero->m_nNivel : 0;
    for (CContratoValla* c : m_pVallas->m_aContratos)
        if (!c->m_bActivo && c->m_nLado == static_cast<uint32_t>(lado))
            ofertas.Anadir(c);
    auto ratio = [](const CContratoValla* c) {
        // Whole-number division twice, guarded against zero: 1200 over a duration of 10 for 4
        // places gives 120, then 30. A total of 1230 also gives 30, so rounding creates ties that
        // the duration can settle.
        const uint32_t precio = c->m_nDuracion ? c->m_nPrecioTotal / c->m_nDuracion : 0;
        return c->m_nPlazas ? precio / c->m_nPlazas : 0;
    };
    if (u >= 5 && u <= 10) {
        // Stable exchange sort: better ratio first; from level 8 on, equal
        // ratios put the shorter contract first.
        const bool duracion = u >= 8;
        for (int i = 1; i < ofertas.GetNum(); ++i)
            for (int j = i; j > 0; --j) {
                const uint32_t a = ratio(ofertas[j - 1]), b = ratio(ofertas[j]);
                const bool antes = b > a || (duracion && b == a && ofertas[j]->m_nDuracion < ofertas[j - 1]->m_nDuracion);
                // The items before j are already in order, so the first pair that need not swap
                // ends the pass.
                if (!antes)
                    break;
                std::swap(ofertas[j - 1], ofertas[j]);
            }
    }
    return ofertas;
}

void CHumanoEquipoClub::GestionarVallas(const CEquipo& /*equipo*/)
{
    if (!m_pVallas)
        return;
    for (int lado = 0; lado < CListaVallas::kNumLados; ++lado) {
        // Lists inactive contracts alone, so running this again adds to what is signed without
        // activating a contract twice.
        CLista<CContratoValla*> ofertas = OfertasVallas(lado);
        ContratarVallas(ofertas, lado);
    }
}

void CHumanoEquipoClub::AceptarOfertaTV(CEquipo& equipo, uint32_t competicion)
{
    const int elegida = m_nOfertaTV;
    CContratoTV* aceptada = nullptr;
    // Keeps the chosen pointer and deletes the others, so the list can then be emptied without
    // losing the accepted contract. With -1 or an index past the end, all offers go and the
    // contract in force stays.
    for (int i = 0; i < m_aOfertasTV.GetNum(); ++i) {
        if (i == elegida && !aceptada)
            aceptada = m_aOfertasTV[i];
        else
            delete m_aOfertasTV[i];
    }
    m_aOfertasTV.RemoveAll();
    m_nOfertaTV = -1;
    if (!aceptada)
        return;
    delete m_pContratoTV;
    m_pContratoTV = aceptada;
    // The fee is held in millions: 3 is booked as 3000000. The accumulated TV money restarts at
    // this amount instead of adding to it.
    const float x = static_cast<float>(aceptada->m_nTodos) * 1000000.0f;
    CCajaEquipo(equipo).AnotarIngreso(competicion, x);
    m_fTVAcumulado = x;
}

void CHumanoEquipoClub::AceptarSponsor(CEquipo& equipo, uint32_t competicion)
{
    const int elegido = m_nSponsorElegido;
    // The choice is cleared even when it proves invalid; in that case the current sponsor stays.
    m_nSponsorElegido = -1;
    if (elegido < 0 || elegido >= m_aSponsors.GetNum() || !m_aSponsors[elegido])
        return;
    // Copied before the old contract is deleted, so a throw here leaves that one in force. The
    // offers remain in the list, still owned by it, until VaciarSponsors.
    auto* copia = NuevoObjeto<CContratoSponsor>(*m_aSponsors[elegido]);
    delete m_pSponsor;
    m_pSponsor = copia;
    CCajaEquipo(equipo).AnotarSponsor(competicion, copia->m_fLiga);
    m_fSponsorAcumulado = copia->m_fLiga;
}

float CHumanoEquipoClub::GetPrestamoSemana(int i, int ranura) const
{
    // Weeks wrap, so 53 reads statement 1; i must not be negative. A slot outside 0 to 3 reads as
    // zero.
    return (ranura >= 0 && ranura < kNumPrestamos) ? m_aBalances[i % kNumSemanas].m_afPrestamo[ranura] : 0.0f;
}

int CHumanoEquipoClub::GetSemanasPrestamo(int i, int ranura) const
{
    return (ranura >= 0 && ranura < kNumPrestamos) ? m_aBalances[i % kNumSemanas].m_anSemanasPrestamo[ranura] : 0;
}

void CHumanoEquipoClub::SetPrestamoSemana(int ranura, float x)
{
    // Changes the week's statement alone; m_afPrestamos keeps its amount.
    if (ranura >= 0 && ranura < kNumPrestamos)
        BalanceActual().m_afPrestamo[ranura] = x;
}

void CHumanoEquipoClub::SetSemanasPrestamo(int ranura, int n)
{
    if (ranura >= 0 && ranura < kNumPrestamos)
        BalanceActual().m_anSemanasPrestamo[ranura] = static_cast<uint8_t>(n);
}

void CHumanoEquipoClub::BorrarPrestamo(int ranura)
{
    if (ranura < 0 || ranura >= kNumPrestamos)
        return;
    // Clears the amount in both the statement and the office's running record; the term is left as
    // it was.
    BalanceActual().m_afPrestamo[ranura] = 0.0f;
    m_afPrestamos[ranura] = 0.0f;
}

void CHumanoEquipoClub::SetPlazoPrestamo(int ranura, uint32_t n)
{
    if (ranura < 0 || ranura >= kNumPrestamos)
        return;
    // The statement keeps the term in one byte, so it holds up to 255, while m_anPlazos keeps the
    // full value.
    BalanceActual().m_anSemanasPrestamo[ranura] = static_cast<uint8_t>(n);
    m_anPlazos[ranura] = n;
}
