// The Spanish cup's draw: the pairing of a round by division pots and its presentation on the draw
// screen or to the online game.
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/coparey.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp_es.h"

namespace {

// Results of the draw screen that leave the date's processing: the start menu and quitting.
constexpr int kFlujoReyMenuInicio = 20030;
constexpr int kFlujoReySalir = 20027;

// The division a club plays in: its team record's competition; a club without a record is
// placed by the league lists.
int32_t DivisionSorteoRey(uint16_t equipo)
{
    // A zero id or a missing team list goes straight to the league lists.
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (const CEquipo* e = equipos && equipo ? equipos->GetEquipo(equipo) : nullptr)
        return static_cast<int32_t>(e->m_nCompeticion);
    CListaCompeticiones* lista = Entorno::Competiciones();
    for (int32_t id : {IdComp::kLiga1, IdComp::kLiga2}) {
        CCompeticion* liga = lista ? lista->Buscar(id) : nullptr;
        if (liga && liga->EsParticipante(equipo))
            return id;
    }
    // Zero equals neither league id, so EmparejarRonda puts such a club in the lowest pot.
    return 0;
}

// Takes the club at (generator value mod size) out of the pot, keeping the others' order.
uint16_t SacarDelBomboRey(CLista<uint16_t>& bombo)
{
    // The pot must not be empty, as its size is the divisor. EmparejarRonda ensures this by
    // accepting only even counts: a club drawn first always has another one left.
    const int i = Entorno::Rand() % bombo.GetNum();
    const uint16_t equipo = bombo[i];
    bombo.RemoveAt(i);
    return equipo;
}

const char* SubtituloSorteoRey(int ronda)
{
    switch (ronda) {
    case 0: return tx_comp_es::TEXTO_SORTEOPRIMERA;
    case 1: return tx_comp_es::TEXTO_SORTEOSEGUNDA;
    case 2: return tx_comp_es::TEXTO_SORTEORONDA_1_8;
    case 3: return tx_comp_es::TEXTO_SORTEORONDA_1_4;
    default: return tx_comp_es::TEXTO_SORTEORONDA_1_2;
    }
}

}  // namespace

// First-division clubs are drawn first and meet the lowest pot, then the second division, then
// each other; the remaining clubs follow the same idea. With 20, 22 and 22 clubs in pots a, b and
// c, 20 ties are a against c, 2 are b against c and 10 are b against b, 32 in all.
void CCopaRey::EmparejarRonda(uint16_t numEquipos, const uint16_t* ids, CPartido* partidos, bool soloIda)
{
    // An empty or odd round leaves the records untouched.
    if (numEquipos == 0 || (numEquipos & 1) || !ids || !partidos)
        return;
    CLista<uint16_t> a, b, c;
    for (int i = 0; i < numEquipos; ++i) {
        const int32_t division = DivisionSorteoRey(ids[i]);
        (division == IdComp::kLiga1 ? a : (division == IdComp::kLiga2 ? b : c)).Anadir(ids[i]);
    }
    const int mitad = numEquipos / 2;
    for (int i = 0; i < mitad; ++i)
        partidos[i].m_nLocal = partidos[i].m_nVisitante = 0;
    int k = 0;
    // Each call fills the next record; an even count makes exactly half as many calls as there are
    // clubs.
    auto escribir = [&](uint16_t primero, uint16_t rival) {
        CPartido& p = partidos[k++];
        p.m_bJugado = 0;
        p.m_nLocal = rival;  // the lower club plays at home
        p.m_nVisitante = primero;
    };
    while (a.GetNum() > 0) {
        // The first club leaves its pot before its rival is drawn, so a club cannot meet itself
        // when both come from the same pot.
        const uint16_t primero = SacarDelBomboRey(a);
        CLista<uint16_t>& rivales = c.GetNum() > 0 ? c : (b.GetNum() > 0 ? b : a);
        escribir(primero, SacarDelBomboRey(rivales));
    }
    while (b.GetNum() > 0) {
        const uint16_t primero = SacarDelBomboRey(b);
        escribir(primero, SacarDelBomboRey(c.GetNum() > 0 ? c : b));
    }
    while (c.GetNum() > 0) {
        const uint16_t primero = SacarDelBomboRey(c);
        escribir(primero, SacarDelBomboRey(c));
    }
    for (int i = 0; i < mitad; ++i) {
        CPartido& ida = partidos[i];
        ida.m_nEstadio = Entorno::EstadioDeEquipo(ida.m_nLocal);
        if (soloIda)
            continue;
        // The second leg lies half the clubs further on, so a two-legged round needs one record
        // per club. With 16 clubs, the tie in record 3 has its return in record 11.
        CPartido& vuelta = partidos[i + mitad];
        vuelta.m_nLocal = ida.m_nVisitante;
        vuelta.m_nVisitante = ida.m_nLocal;
        vuelta.m_bJugado = 0;
        vuelta.m_nEstadio = Entorno::EstadioDeEquipo(vuelta.m_nLocal);
    }
}

void CCopaRey::PresentarSorteo(int ronda, bool soloIda)
{
    // The draw data only points to these two buffers, so they must outlive the calls that receive
    // it. A text that cannot be copied becomes an empty one.
    char titulo[256];
    char subtitulo[256];
    if (!CopiarNombre(tx_comp_es::TEXTO_SORTEOCREY, titulo, sizeof titulo))
        titulo[0] = '\0';
    if (!CopiarNombre(SubtituloSorteoRey(ronda), subtitulo, sizeof subtitulo))
        subtitulo[0] = '\0';
    CRondaCopaRey& r = m_aRondas[ronda];
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    datos.m_szTitulo = titulo;
    datos.m_szSubtitulo = subtitulo;
    datos.m_nEquipos = r.m_nNumEquipos;
    datos.m_pIda = r.m_aPartidos.GetDatos();
    datos.m_pVuelta = r.m_aPartidos.GetDatos() + r.m_nNumEquipos / 2;
    datos.m_bSoloIda = soloIda;
    // An online game gets the draw sent and shows no screen here, so no flow code can come from
    // it. Without a current date the round's first date is used.
    if (CContextoJuego::m_bPartidaOnline) {
        const CNXDate* hoy = Entorno::FechaActual();
        PantallasComp::EnviarSorteoOnline(hoy ? *hoy : r.m_Fecha1, datos);
        return;
    }
    // The first round's draw is always shown, later ones only when matches are being shown; a draw
    // not shown keeps this neutral result and the date goes on.
    int resultado = PantallasComp::kResultadoSinPantalla;
    if (ronda == 0 || CContextoJuego::m_bMostrarPartidos)
        resultado = PantallasComp::MostrarSorteo(datos);
    if (resultado == kFlujoReyMenuInicio || resultado == kFlujoReySalir)
        throw CGFXException(resultado, "");
}
