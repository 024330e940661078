// CEquipo: the pre-match step of a team (freshness, an illness before the
// match, the day's notices, the stadium requirements and the board's
// objective, the line-up and, for a human manager, his hub), the check of the
// board's objective and the manager's warnings about his line-up.
#include <cmath>

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/contextoenlinea.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/enlaceequipo.h"
#include "core/entrenamiento.h"
#include "core/equipo.h"
#include "core/estadioequipo.h"
#include "core/formato.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/puntodia.h"
#include "core/textodinero.h"
#include "platform/win/cadenas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_equipo.h"

namespace {

constexpr uint32_t kIdSinOficina = 10000;
constexpr uint32_t kSinEquipo = 65535;
constexpr int kNoticiaLesion = 6;
constexpr int kNoticiaPrevia = 14;
constexpr uint32_t kPremios = 7000;
constexpr uint32_t kAmistosos = 8000;
constexpr uint32_t kRecopa = 5002;
constexpr uint32_t kBitEliminatoria = 0x04;  // the match's flag word, bit 2
constexpr int kJornadaMaxima = 41;
constexpr float kMillonPartido = 1000000.0f;

// Each squad player's freshness before a match (`frescuraEquipo` less his minutes, in 540ths,
// 0..99) and his cached state of the competition `v`; answers how many are injured. Out of line:
// within the long pre-match step the walk's values went to the stack across its call.
[[gnu::noinline]] int PrepararJugadores(const CLista<CJugador*>& plantilla, int frescuraEquipo, uint32_t v)
{
    int lesionados = 0;
    for (CJugador* j : plantilla) {
        // A negative difference gives 0 whether divided first or not (the quotient rounds towards
        // zero); taken as 0 first, the division is one of a number known not to be negative.
        const int resto = frescuraEquipo - static_cast<int>(j->m_Estadisticas.m_anContador[1]);
        const unsigned frescura = static_cast<unsigned>(resto < 0 ? 0 : resto) / 540u;
        j->m_nForma2 = static_cast<uint8_t>(frescura > 99u ? 99u : frescura);
        if (j->EstaLesionado())
            ++lesionados;
        j->ActualizarEstadoCompeticion(v);
    }
    return lesionados;
}

// The player of slots desde..hasta who falls ill before a match: one draw over twice their
// quality, in slot order; none when the draw passes them all. Each slot's player is the squad's
// first in it, as BuscarJugadorPorDorsal finds him slot by slot, here found in one pass (no slot
// lies past 255). Out of line, with its table of the slots: most matches draw no illness.
[[gnu::noinline]] CJugador* ElegirEnfermo(const CLista<CJugador*>& plantilla, int desde, int hasta)
{
    const int ultimo = hasta < 255 ? hasta : 255;
    CJugador* enHueco[256];
    for (int s = desde; s <= ultimo; ++s)
        enHueco[s] = nullptr;
    for (CJugador* j : plantilla) {
        const int s = j->m_nHueco;
        if (s >= desde && s <= ultimo && !enHueco[s])
            enHueco[s] = j;
    }
    uint32_t total = 0;
    for (int s = desde; s <= ultimo; ++s)
        if (const CJugador* j = enHueco[s])
            total += 2u * j->m_nCalidad;
    int r = static_cast<int>(Azar(total));
    for (int s = desde; s <= ultimo; ++s)
        if (CJugador* j = enHueco[s]) {
            r -= 2 * j->m_nCalidad;
            if (r < 0)
                return j;
        }
    return nullptr;
}

bool EnLista(uint32_t v, std::initializer_list<uint32_t> lista)
{
    for (uint32_t x : lista)
        if (x == v)
            return true;
    return false;
}

enum class EGrupoRequisito { Liga, Copa, Continental, Otro };

EGrupoRequisito GrupoRequisito(uint32_t v)
{
    if (EnLista(v, {1000, 1003, 1007, 1010, 1012}))
        return EGrupoRequisito::Liga;
    if (EnLista(v, {3000, 3001, 3003, 3004, 3005, 3007, 3008, 3009, 3010}))
        return EGrupoRequisito::Copa;
    if (EnLista(v, {5000, 5002, 5003, 6001}))
        return EGrupoRequisito::Continental;
    return EGrupoRequisito::Otro;
}

void Requisito(int& nivel, float& multa, int n, float f)
{
    nivel = n;
    multa = f;
}

void AvisoCompleto(CHumanoEquipo* oficina, uint32_t tipo, uint32_t jugador, uint32_t valor, const char* texto1,
                   const char* texto2)
{
    if (!oficina)
        return;
    CNXAviso aviso;
    aviso.IniciarCompleto(tipo, jugador, 0, valor, texto1, texto2);
    oficina->RecibirAviso(aviso);
}

void Avisar(CHumanoEquipo* oficina, uint32_t tipo, uint32_t jugador = 0)
{
    AvisoCompleto(oficina, tipo, jugador, 0, nullptr, nullptr);
}

}  // namespace

void RequisitoEstadio1(uint32_t v, int& nivel, float& multa)
{
    switch (GrupoRequisito(v)) {
    case EGrupoRequisito::Liga: Requisito(nivel, multa, 2, 5 * kMillonPartido); break;
    case EGrupoRequisito::Copa: Requisito(nivel, multa, 1, 3 * kMillonPartido); break;
    case EGrupoRequisito::Continental: Requisito(nivel, multa, 2, 10 * kMillonPartido); break;
    default: Requisito(nivel, multa, 0, 0.0f); break;
    }
}

void RequisitoEstadio2(uint32_t v, int& nivel, float& multa)
{
    switch (GrupoRequisito(v)) {
    case EGrupoRequisito::Liga: Requisito(nivel, multa, 1, 5 * kMillonPartido); break;
    case EGrupoRequisito::Continental: Requisito(nivel, multa, 1, 10 * kMillonPartido); break;
    default: Requisito(nivel, multa, 0, 0.0f); break;
    }
}

void RequisitoEstadio3(uint32_t v, int& nivel, float& multa)
{
    switch (GrupoRequisito(v)) {
    case EGrupoRequisito::Liga: Requisito(nivel, multa, 1, 10 * kMillonPartido); break;
    case EGrupoRequisito::Continental: Requisito(nivel, multa, 1, 15 * kMillonPartido); break;
    default: Requisito(nivel, multa, 0, 0.0f); break;
    }
}

void RequisitoEstadio4(uint32_t v, int& nivel, float& multa)
{
    RequisitoEstadio3(v, nivel, multa);
}

// The hub of a manager's club before its match (not in an online game: the server's day runs
// without one), its mark open around the hook, then the club's form change where it is left to the
// end.
static void HubPrevia(CEquipo& e, bool formaHecha)
{
    if (e.m_pOficina && !CContextoJuego::m_bPartidaOnline) {
        if (EnlaceClub().m_pBucleNavegacion) {
            AbrirHub(static_cast<uint16_t>(e.m_nId), EPuntoDia::kPrevia, 0);
            try {
                EnlaceClub().m_pBucleNavegacion(&e, 911);
            } catch (...) {
                CerrarHub();
                throw;
            }
            CerrarHub();
        }
        if (e.m_pOficina)
            e.m_pOficina->VaciarColasAvisos();
    }
    if (!formaHecha)
        for (CJugador* j : e.m_aPlantilla)
            j->ActualizarForma();
}

void CEquipo::PrepararPartido()
{
    SPuntoDia& reanudar = PuntoReanudar();
    if (reanudar.m_eTipo == EPuntoDia::kPrevia && reanudar.m_nEquipo == m_nId && m_pOficina) {
        // A loaded game entering its day at this club's hub: the steps before it were done before
        // the save, and the day's bits and current manager are put back as they stood there. (A
        // manager's club leaves the form change to the end.)
        CContextoJuego::m_nCambiosDia = reanudar.m_nCambiosDia;
        if (CContextoJuego::m_pOpciones)
            CContextoJuego::m_pOpciones->m_nManagerActual = reanudar.m_nManagerActual;
        reanudar = SPuntoDia{};
        HubPrevia(*this, false);
        return;
    }
    uint32_t v = 0;
    CCompeticion* competicion = CompeticionActual(v);
    CHumanoEquipo* oficina = m_pOficina;
    const uint32_t idEquipo = m_nId;

    for (uint8_t& m : m_aMarcaje)
        m = 0;
    m_nSustituciones = kSustitucionesPartido;
    const int lesionados = PrepararJugadores(m_aPlantilla, 53460 - 90 * static_cast<int>(m_nPartidos), v);

    if (OpcionEnLinea(OPCION_AMISTOSO) || OpcionEnLinea(OPCION_PARTIDO_SUELTO)) {
        if (oficina && CContextoJuego::m_pOpciones)
            CContextoJuego::m_pOpciones->m_nManagerActual = oficina->m_nIndiceManager;
    } else {
        const int n = GetNumJugadores();
        if (2 * lesionados < n && lesionados + 16 < n && Azar(6) == 0) {
            const bool reservas = Azar(100) > 69;
            const int desde = reservas ? 12 : 1;
            const int hasta = reservas ? n - 1 : 11;
            CJugador* enfermo = ElegirEnfermo(m_aPlantilla, desde, hasta);
            if (enfermo && !enfermo->EstaLesionado()) {
                enfermo->PonerLesion(true);
                const CLesion& l = enfermo->m_Lesion;
                if (m_bLiga)
                    AnadirNoticia(m_nCompeticion, kNoticiaLesion, idEquipo, kSinEquipo, enfermo->m_nId, 0, l.m_nTipo,
                                  l.m_nTotal);
                if (oficina) {
                    char palabra[kTamTexto];
                    lstrcpynA(palabra, l.m_nTotal == 1 ? tx_MIXED::TX_SEMANA : tx_MIXED::TX_SEMANAS, kTamTexto);
                    CharLowerA(palabra);
                    const uint32_t tipo = l.m_nTotal >= 9 ? 3002 : (l.EsGrave() ? 3004 : 1036);
                    AvisoCompleto(oficina, tipo, enfermo->m_nId, l.m_nTotal, palabra, l.GetNombre());
                    if (idEquipo < kIdSinOficina && enfermo->m_nSemanasLesionado > 5 && enfermo->m_nNivelSeguro == 0)
                        Avisar(oficina, 1056, enfermo->m_nId);
                }
            }
        }
        if (oficina) {
            // Only a manager's club reads the league's matchday (its income and the board's
            // objective).
            const int jornada = GetJornada();
            CManager* manager = GetManager();
            if (FechaHoy().GetYear() == 2000 && m_nPartidos == 0)
                AlineacionAutomatica();
            if (CContextoJuego::m_pOpciones)
                CContextoJuego::m_pOpciones->m_nManagerActual = oficina->m_nIndiceManager;
            if (EnlaceEquipo().m_pBorrarNoticiasGrupo)
                EnlaceEquipo().m_pBorrarNoticiasGrupo(v, GrupoDeEquipo(competicion, idEquipo), kNoticiaPrevia);
            if (manager) {
                manager->m_bFlag = static_cast<uint8_t>(manager->m_bFlag & 0x03);
                // A new match allows a new press statement; the style said last stays.
                manager->m_nPostura = static_cast<uint8_t>(manager->m_nPostura & 0x03);
            }

            const CPartido* partido = PartidoActual();
            if (v != kPremios && v != kAmistosos && oficina->GetPartidosCompeticion(v) == 0 &&
                !OpcionActiva(OPCION_MODO_ENTRENADOR)) {
                if (idEquipo < kIdSinOficina) {
                    const char* nombre = NombreDeCompeticion(competicion);
                    CNXDate primera, ultima;
                    const bool hoyEmpieza =
                        v == m_nCompeticion && FechasDeCompeticion(competicion, primera, ultima) && primera == FechaHoy();
                    const uint32_t tipo = hoyEmpieza ? 1137 : (v >= 8001 && v <= 8012 ? 1495 : 1061);
                    AvisoCompleto(oficina, tipo, 0, 0, nombre, nullptr);
                }
            } else if (idEquipo < kIdSinOficina) {
                if (partido && (partido->m_nCambiosDia & kBitEliminatoria))
                    Avisar(oficina, 1138);
                CCompeticion* recopa = BuscarCompeticionPorId(kRecopa);
                CNXDate primera, ultima;
                if (recopa && FechasDeCompeticion(recopa, primera, ultima)) {
                    const int hoy = FechaHoy().NumeroDia();
                    const int d = ultima.NumeroDia();
                    if (hoy > d - 14 && hoy <= d - 7 && !TienePartidoEnFecha(recopa, ultima, idEquipo))
                        Avisar(oficina, 1063);
                }
            }

            if (oficina->m_pEntrenamiento)
                for (CJugador* j : m_aPlantilla)
                    oficina->m_pEntrenamiento->AplicarProgreso(*j);

            const bool enCasa = partido && partido->JuegaEnCasa(idEquipo);
            oficina->IngresosTelevisionSponsor(*this, v, m_nCompeticion, jornada, enCasa);
            if (!OpcionActiva(OPCION_FINANZAS_AUTOMATICAS) && enCasa && m_pEstadioEquipo) {
                using FRequisito = void (*)(uint32_t, int&, float&);
                static const FRequisito kReglas[CEstadioEquipo::kNumRequisitos] = {
                    RequisitoEstadio1, RequisitoEstadio2, RequisitoEstadio3, RequisitoEstadio3, RequisitoEstadio4};
                static const uint32_t kMarcas[CEstadioEquipo::kNumRequisitos] = {1, 2, 8, 4, 16};
                for (int i = 0; i < CEstadioEquipo::kNumRequisitos; ++i) {
                    int nivel = 0;
                    float multa = 0.0f;
                    kReglas[i](v, nivel, multa);
                    if (m_pEstadioEquipo->GetNivelRequisito(i) >= nivel)
                        continue;
                    oficina->PagarMulta(multa);
                    oficina->MarcarRequisito(kMarcas[i]);
                    if (idEquipo < kIdSinOficina) {
                        char texto[kTamTexto];
                        CifraAviso(texto, ECifraAviso::Pesetas, std::llround(multa));
                        AvisoCompleto(oficina, 1068 + static_cast<uint32_t>(i), 0, 0, texto,
                                      NombreDeCompeticion(competicion));
                    }
                }
            }

            if (v == m_nCompeticion && jornada >= 9 && jornada <= kJornadaMaxima) {
                if (ComprobarObjetivo(jornada)) {
                    ++oficina->m_nObjetivosFallados;
                    if (OpcionActiva(OPCION_CARRERA) &&
                        (oficina->m_nObjetivosFallados == 2 || oficina->m_nObjetivosFallados == 4))
                        Avisar(oficina, 1013);
                } else {
                    oficina->m_nObjetivosFallados = 0;
                }
            }
        }
    }

    // A computer club's stored line-up gives each player his form change in its last walk (nothing
    // runs between the two for such a club); every other line-up leaves it to the walk at the end.
    bool formaHecha = false;
    {
        const CPartido* partido = CContextoJuego::m_pPartidoActual;
        const CEquipo* local = partido ? EquipoEnLinea(partido->m_nLocal) : nullptr;
        const CEquipo* visitante = partido ? EquipoEnLinea(partido->m_nVisitante) : nullptr;
        const bool hayHumano = (local && local->m_pOficina) || (visitante && visitante->m_pOficina) ||
                               (m_bEsFilial && OpcionEnLinea(OPCION_FILIAL));
        if (hayHumano) {
            if (!m_pOficina || OpcionManagerActiva(*this, OPCION_ALINEACION_AUTOMATICA))
                AlineacionAutomatica();
            else if (!EsLigaPrincipal(BuscarCompeticionPorId(m_nCompeticion)))
                GuardarPosiciones();
        } else {
            formaHecha = !m_pOficina;
            AlineacionGuardada(formaHecha);
        }
    }

    // The manager's first match since he took the club: he runs it from today.
    if (m_pOficina)
        m_pOficina->AnotarDiaAlMando(FechaHoy().NumeroDia());
    HubPrevia(*this, formaHecha);
}


bool CEquipo::ComprobarObjetivo(int jornada)
{
    if (jornada <= 0 || jornada > kJornadaMaxima)
        return false;
    CCompeticion* c = CompeticionActual();
    const int b = PosicionEnJornada(c, m_nId, jornada);
    const int grupo = GrupoDeEquipo(c, m_nId);
    bool fallado = false;
    if (jornada >= 9) {
        switch (m_nNivel) {
        case 0:
            if (b != 0) {
                CCompeticion* liga = BuscarCompeticionPorId(m_nCompeticion);
                const uint32_t lider = LiderEnJornada(c, grupo, jornada - 1);
                fallado = lider != 0 &&
                          PuntosEnJornada(liga, grupo, lider, jornada - 1) >=
                              PuntosEnJornada(liga, grupo, m_nId, jornada - 1) + 7;
            }
            break;
        case 1:
            fallado = b > 5;
            break;
        case 2: case 5: case 8: case 11:
            fallado = b > 13;
            break;
        case 3: case 6: case 9: case 12:
            fallado = b > 15;
            break;
        default:
            fallado = b > 3;
            break;
        }
    }
    if (jornada >= 3) {
        uint32_t tipo = 0;
        if (b == 0) {
            tipo = 1135;
        } else {
            const int g = NumEquiposGrupo(c, grupo);
            if (g == b + 1)
                tipo = 1146;
            else if (g == b + 2)
                tipo = 1147;
            else if (g == b + 3 && m_nId <= 9999)
                tipo = 1148;
        }
        if (tipo != 0)
            EnviarAvisoA(this, tipo, 0, 0);
    }
    return fallado;
}

void CEquipo::ComprobarAlineacion(int nivelRival)
{
    CHumanoEquipo* oficina = m_pOficina;
    if (!oficina)
        return;
    for (uint32_t tipo : {1026u, 1091u, 1092u, 1093u, 1094u, 1095u, 1149u, 1150u, 1096u, 1165u, 1180u})
        oficina->QuitarAvisosTipo(tipo);
    int lesionados = 0, ausentes = 0, convocados = 0;
    CJugador* lesionado = nullptr;
    CJugador* ausente = nullptr;
    CJugador* convocado = nullptr;
    for (CJugador* j : m_aPlantilla) {
        const int s = j->GetEstado();
        if (j->m_nHueco > 11) {
            if (s >= 2 && s <= 10)
                oficina->QuitarAvisosTipoJugador(2002, j->m_nId);
            continue;
        }
        if (j->m_nHueco < 1)
            continue;
        if (s == 1) {
            ++lesionados;
            lesionado = j;
        } else if (s == 11) {
            ++convocados;
            convocado = j;
        } else if (!CJugador::EstadoPermiteJugar(s)) {
            // A booked player still plays: only suspensions count as absences.
            ++ausentes;
            ausente = j;
        }
    }
    const int clases = (lesionados > 0) + (ausentes > 0) + (convocados > 0);
    if (clases >= 2) {
        Avisar(oficina, 1026);
    } else {
        if (lesionados == 1)
            AvisoCompleto(oficina, 1094, lesionado->m_nId, 0, lesionado->m_Lesion.GetNombre(), nullptr);
        else if (lesionados > 1)
            Avisar(oficina, 1091);
        if (ausentes == 1) {
            const int s = ausente->GetEstado();
            const int m = ausente->GetValorEstado2();
            const uint32_t tipo = s == 2 ? 1149 : (s == 4 ? 1150 : 1095);
            AvisoCompleto(oficina, tipo, ausente->m_nId, static_cast<uint32_t>(m),
                          tx_equipo::TEXTO_PLURAL[m > 1 ? 0 : 1], nullptr);
        } else if (ausentes > 1 && m_nId < kIdSinOficina) {
            Avisar(oficina, 1092);
        }
        if (m_nId < kIdSinOficina) {
            if (convocados == 1)
                Avisar(oficina, 1096, convocado->m_nId);
            else if (convocados > 1)
                Avisar(oficina, 1093);
        }
    }
    if (m_aTacticas.IsEmpty())
        return;
    const int bloque = m_nTactica < static_cast<uint32_t>(m_aTacticas.GetNum()) ? static_cast<int>(m_nTactica) : 0;
    int defensas = 0, delanteros = 0;
    for (int i = 1; i < CTactica::kNumEntradas; ++i) {
        const CEntradaTactica& e = m_aTacticas[bloque].m_aEntradas[i];
        if (e.m_nDefensaX < 128)
            ++defensas;
        else if (e.m_nAtaqueX > 289)
            ++delanteros;
    }
    const int t = static_cast<int>(m_nNivel);
    const int a = nivelRival;
    if (a < t + 3 && t >= a + 3 && defensas <= 3)
        Avisar(oficina, 1165);
    if (a >= t + 3 && !(delanteros > 2 || (delanteros == 2 && m_aEstilo[2] == 0)))
        Avisar(oficina, 1180);
}
