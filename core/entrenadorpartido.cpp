// CEntrenador: the judgement of a coach after each match of his team.
#include "core/entrenador.h"

#include "core/aviso.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listaentrenadores.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "texts/tx_entrenad.h"

#include <cstdio>
#include <string>

namespace {

// Rows of the match table: the first whose threshold d exceeds.
constexpr int kUmbralesDelta[7] = {36, 21, 11, -10, -20, -35, -1000};
constexpr float kDelta[7][6] = {
    // home win, draw, loss; away win, draw, loss
    {4.0f, 1.5f, 0.0f, 5.0f, 2.0f, 0.0f},   {3.0f, 1.0f, -0.5f, 4.0f, 1.5f, 0.0f},
    {2.0f, 0.5f, -1.0f, 3.0f, 1.0f, -0.5f}, {1.0f, 0.0f, -2.0f, 2.0f, 0.5f, -1.0f},
    {0.5f, -0.5f, -3.0f, 1.0f, 0.0f, -2.0f}, {0.0f, -1.0f, -4.0f, 0.5f, 0.0f, -3.0f},
    {0.0f, -1.5f, -5.0f, 0.0f, -0.5f, -4.0f},
};
// Rows of the goal-difference table: the first whose threshold d reaches;
// below the last threshold the final row.
constexpr int kUmbralesGoleada[6] = {36, 21, 11, -10, -20, -35};
constexpr int kGoleada[7][4] = {
    // win by 3-4, by 5+, loss by 3-4, by 5+
    {4, 6, 0, 0}, {3, 5, 0, -1}, {2, 4, 0, -2}, {1, 3, -1, -3}, {0, 2, -2, -4}, {0, 1, -3, -5}, {0, -4, -6, 0},
};
// The board's notice that the manager's post is in danger.
constexpr uint32_t kAvisoPuestoEnPeligro = 1522;
constexpr int kUmbralesCaida[20] = {6, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 20, 21, 23, 24, 25, 27, 28, 29, 30};

// Without coach mode a computer club's coach is judged only after a league match his team did not
// win: after some matches without climbing he is warned, and once warned he is replaced now and
// then unless the team climbed well. True when the team changed coach.
[[gnu::noinline]] bool JuzgarSinModoEntrenador(CEntrenador& entrenador, CEquipo* t,
                                               CListaEntrenadores* entrenadores)
{
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    if (!c || !EsLigaCompeticion(c) || !TieneParticipante(c, t->m_nId))
        return false;
    const int v = PuestoActual(c, t->m_nId);
    if (!entrenador.m_bAviso) {
        if (entrenador.m_nPartidos > 6 + Azar(10) && static_cast<int>(entrenador.m_nPuestoInicial) - v < 2 &&
            !ObjetivoFalladoEnCompeticion(c, t->m_nId) && !ObjetivoCumplidoEnCompeticion(c, t->m_nId) &&
            Azar(4) == 3)
            entrenador.m_bAviso = 1;
        return false;
    }
    if (static_cast<int>(entrenador.m_nPuestoInicial) - v > 5) {
        entrenador.m_bAviso = 0;
        return false;
    }
    return Azar(20) > 17 && entrenadores && entrenadores->ContratarAleatorio(t);
}

// A coach in coach mode who falls: dismissed from a human-managed club, replaced now and then at a
// computer club, or else warned, and his post offered, when the team is not near the top. True
// when the team changed coach.
[[gnu::noinline]] bool Caer(CEntrenador& entrenador, CEquipo* t, CListaEntrenadores* entrenadores)
{
    if (t->m_pOficina) {
        entrenador.m_bDespedido = 1;
        const float antes = entrenador.m_fValoracion;
        const bool cambio = entrenadores && entrenadores->ContratarAleatorio(t);
        if (EnlaceClub().m_pMensaje) {
            // Dismissed, he is told what it costs him: his rating left the club with him.
            std::string texto = tx_entrenad::TX_MODO_ENTRENADOR_DESPIDO;
            if (cambio) {
                char coste[kTamTexto * 2];
                const float despues = entrenador.m_fValoracion;
                std::snprintf(coste, sizeof coste, tx_entrenad::TX_DESPIDO_COSTE, static_cast<int>(antes),
                              CEntrenador::NombreNivel(antes).c_str(), static_cast<int>(despues),
                              CEntrenador::NombreNivel(despues).c_str());
                texto += std::string("\n\n") + coste;
            }
            EnlaceClub().m_pMensaje(texto.c_str());
        }
        return cambio;
    }
    if (Azar(20) > 17)
        return entrenadores && entrenadores->ContratarAleatorio(t);
    if (PuestoActualEnCompeticion(t->m_nCompeticion, t->m_nId) >= 5 && !entrenador.m_bAviso) {
        entrenador.m_bAviso = 1;
        if (EnlaceClub().m_pOfrecerPuesto)
            EnlaceClub().m_pOfrecerPuesto(t);
    }
    return false;
}

// The board warns a human manager's coach once his score has fallen to where a defeat costs him
// the club: the notice goes to his office and is shown to him at once, in his language.
void AvisarDirectiva(CEquipo* t)
{
    CNXAviso aviso(kAvisoPuestoEnPeligro);
    t->EnviarAviso(aviso);
    const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos;
    if (!EnlaceClub().m_pMensaje || !plantillas)
        return;
    char texto[kTamTexto * 2];
    plantillas->GetTexto(texto, sizeof texto, aviso);
    if (texto[0])
        EnlaceClub().m_pMensaje(texto);
}

// A human manager's coach in coach mode. Once his score has fallen to the line (the reference less
// the score at the threshold less 2) the board warns him; after that, with more than six matches
// behind him, a defeat at or past the line dismisses him. A single heavy defeat that takes him from
// well above the line to past it warns him and no more: the board never dismisses a manager it did
// not warn on an earlier match. Back two points clear of the line, the warning lapses, and a later
// fall is warned of again. True when the club changed coach.
[[gnu::noinline]] bool JuzgarManager(CEntrenador& entrenador, CEquipo* t, CListaEntrenadores* entrenadores,
                                     float caida, float umbral, bool derrota)
{
    const bool enLinea = caida >= umbral - 2.0f;
    if (!enLinea) {
        if (caida < umbral - 4.0f)
            entrenador.m_bAviso = 0;
        return false;
    }
    if (!entrenador.m_bAviso) {
        entrenador.m_bAviso = 1;
        AvisarDirectiva(t);
        return false;
    }
    return entrenador.m_nPartidos > 6 && derrota && Caer(entrenador, t, entrenadores);
}

}  // namespace

int DiferenciaRival(int valorRival, int valorPropio)
{
    return valorRival - valorPropio;
}

float DeltaPartido(int casa, int resultado, int d, int dificultad)
{
    int fila = 6;
    for (int i = 0; i < 7; ++i)
        if (d > kUmbralesDelta[i]) {
            fila = i;
            break;
        }
    static const float kFactor[4] = {0.75f, 1.0f, 1.25f, 1000.0f};
    const float valor = kDelta[fila][(casa ? 0 : 3) + (resultado < 0 ? 0 : (resultado > 2 ? 2 : resultado))];
    // The table already weighs each result against what the two squads promise (nothing for a
    // draw at home against an equal, a loss to a far weaker side costing most): a coach whose club
    // plays to its standing keeps his score. Nothing more comes off it match by match; a fixed
    // 0.75 a match had his score sink a dozen points in half a season of results as expected, and
    // the board dismissed nearly every new coach in his first season whatever his club did.
    return valor / kFactor[dificultad & 3];
}

int DeltaGoleada(bool ganado, int diferencia, int d)
{
    int fila = 6;
    for (int i = 0; i < 6; ++i)
        if (d >= kUmbralesGoleada[i]) {
            fila = i;
            break;
        }
    const int columna = (ganado ? 0 : 2) + (diferencia >= 5 ? 1 : 0);
    return kGoleada[fila][columna];
}

bool CEntrenador::EvaluarPartido(const CEquipo* valorado, int valorMedio)
{
    ++m_nPartidos;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* t = equipos ? equipos->GetEquipo(GetIdEquipo()) : nullptr;
    const CPartido* m = CContextoJuego::m_pPartidoActual;
    if (!t || !m || (m->m_nLocal != t->m_nId && m->m_nVisitante != t->m_nId))
        return false;
    const bool local = m->m_nLocal == t->m_nId;
    const int propios = local ? m->m_nGolesLocal : m->m_nGolesVisitante;
    const int ajenos = local ? m->m_nGolesVisitante : m->m_nGolesLocal;
    const int resultado = propios > ajenos ? 0 : (propios == ajenos ? 1 : 2);
    CListaEntrenadores* entrenadores = CContextoJuego::m_pListaEntrenadores;
    const bool modoEntrenador =
        CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_MODO_ENTRENADOR);

    if (!modoEntrenador)
        return resultado != 0 && !t->m_pOficina && JuzgarSinModoEntrenador(*this, t, entrenadores);

    // Coach mode: the score follows every result.
    const uint32_t idRival = local ? m->m_nVisitante : m->m_nLocal;
    const CEquipo* rival = equipos->GetEquipo(idRival);
    const int valorPropio = t == valorado && valorMedio >= 0 ? valorMedio : t->GetValorMedio();
    const int nivel = t->CalcularNivelConValorMedio(valorPropio);
    // The rival's squad as his own post-match step left it, when it noted its value then.
    int valorRival = 0;
    if (rival) {
        const int anotado = valorado && !valorado->m_pOficina ? CValoresMediosTrasPartido::Anotado(rival) : -1;
        valorRival = anotado >= 0 ? anotado : rival->GetValorMedio();
    }
    const int d = DiferenciaRival(valorRival, valorPropio);
    const int casa = (m->m_nEstadio == t->GetIdEstadio() || m->m_nEstadio == t->m_nId) ? 1 : 0;
    int dificultad = 1;
    if (EnlaceClub().m_pDificultadManager && CContextoJuego::m_pOpciones)
        dificultad = EnlaceClub().m_pDificultadManager(CContextoJuego::m_pOpciones->m_nManagerActual);
    m_fPuntuacion += DeltaPartido(casa, resultado, d, dificultad);
    const int diferencia = propios > ajenos ? propios - ajenos : ajenos - propios;
    if (diferencia > 2)
        m_fPuntuacion += static_cast<float>(DeltaGoleada(resultado == 0, diferencia, d));
    if (m_fPuntuacion > 100.0f)
        m_fPuntuacion = 100.0f;
    int k = static_cast<int>((m_fPuntuacion - static_cast<float>(nivel)) * 0.1f + 10.0f);
    k = k < 0 ? 0 : (k > 19 ? 19 : k);
    const float umbral = static_cast<float>(kUmbralesCaida[k]);
    const float caida = m_fReferencia - m_fPuntuacion;
    if (t->m_pOficina)
        return JuzgarManager(*this, t, entrenadores, caida, umbral, resultado == 2);
    const bool cae = m_bAviso || (m_nPartidos > 6 && caida >= umbral - 2.0f && resultado == 2);
    return cae && Caer(*this, t, entrenadores);
}
