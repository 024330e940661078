// cesionvendida: prepares a saved game for the walks in which a computer club has lent one of its
// players to the manager's club and has agreed to sell him to another computer club, the sale to go
// ahead at once: the game's next weekly pass of the lending club carries it out, and the manager's
// club, where the player plays, hears that he leaves for the buyer (its director of football's
// notice). The loan itself is made by the game's own step, with its notice to the manager's club.
//
//     cesionvendida <game folder> <slot read> <slot written>
//
// The slots are 1 to 8; the slot read is never changed, and the game it holds is written into the
// other slot as it was, the loan and the agreed sale added, at the same point of its day. It prints
// the player, the lending club and the buyer.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/enlacejuego.h"
#include "app/managerapp.h"
#include "club/cesiones.h"
#include "club/partidaguardada.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fechasconvocatoria.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/comun/argumentos.h"

namespace {

constexpr const char* kUso = "usage: cesionvendida <game folder> <slot read> <slot written>\n";

// A slot of the user's, 1 to 8; 0 for anything else.
int Ranura(const char* texto)
{
    char* fin = nullptr;
    const long n = std::strtol(texto, &fin, 10);
    return fin && *fin == '\0' && n >= 1 && n < kNumRanurasPartida ? static_cast<int>(n) : 0;
}

// A computer club of a league, unrelated to the manager's club `club` and to `otro`, with a squad
// to spare a player from.
bool Candidato(const CEquipo& e, const CEquipo& club, const CEquipo* otro)
{
    auto ligado = [](const CEquipo& a, const CEquipo& b) {
        return &a == &b || a.m_nMatriz == b.m_nId || b.m_nMatriz == a.m_nId;
    };
    return !e.EsHumano() && e.m_bLiga && e.m_nMatriz == 0 && e.GetNumJugadores() >= 18 && !ligado(e, club) &&
           !(otro && ligado(e, *otro));
}

// The game as the program prepares one before it loads a saved game into it (CGFXKlbMainWnd's
// PrepararJuego and JugarPartidaGuardada, without the pictures), then the slot loaded.
bool CargarJuego(int ranura)
{
    klb_srand(1);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 1, 2000);
    CContextoJuego::m_nSemana = 0;
    if (!CargarBaseDatos()) {
        std::fprintf(stderr, "cesionvendida: the database could not be read\n");
        return false;
    }
    CContextoJuego::m_pListaJugadores->EliminarSinEquipo();
    CContextoJuego::m_pListaCompeticiones->CrearCompeticionesPartida();
    CContextoJuego::m_pListaEquipos->IniciarTemporada();
    if (EnlaceJuego().m_pCrearNoticias)
        EnlaceJuego().m_pCrearNoticias();
    CContextoJuego::m_pFechasConvocatoria->Cargar();
    const EResultadoPartida r = CargarPartida(ranura);
    if (r != kPartidaBien) {
        std::fprintf(stderr, "cesionvendida: slot %d does not load (%d)\n", ranura, static_cast<int>(r));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int estado = argumentos::Revisar(argc, argv, "cesionvendida", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc != 4 || !Ranura(argv[2]) || !Ranura(argv[3]) || Ranura(argv[2]) == Ranura(argv[3])) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const int leida = Ranura(argv[2]), escrita = Ranura(argv[3]);
    SetCarpetaJuego(argv[1]);
    CrearContextoJuego();
    InstalarEnlacesAplicacion();
    try {
        if (!CargarJuego(leida))
            return 1;
        CEquipo* club = GetEquipoUsuario();
        if (!club) {
            std::fprintf(stderr, "cesionvendida: slot %d has no manager's club\n", leida);
            return 1;
        }
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        CEquipo* cedente = nullptr;
        CEquipo* comprador = nullptr;
        for (CEquipo& e : equipos.m_aEquipos)
            if (!cedente && Candidato(e, *club, nullptr))
                cedente = &e;
            else if (cedente && !comprador && Candidato(e, *club, cedente))
                comprador = &e;
        if (!cedente || !comprador) {
            std::fprintf(stderr, "cesionvendida: no two computer clubs of a league to lend and buy\n");
            return 1;
        }
        // An outfield player of the lender's who has no move agreed and is nobody's on loan.
        CJugador* jugador = nullptr;
        for (CJugador* j : cedente->m_aPlantilla)
            if (j && !j->m_pCesion && j->m_aPosiciones[0] != 0 && j->m_nEquipo == cedente->m_nId &&
                !EstaCedido(*cedente, j->m_nId)) {
                jugador = j;
                break;
            }
        if (!jugador) {
            std::fprintf(stderr, "cesionvendida: %s has no player to lend\n", cedente->GetNombreCorto());
            return 1;
        }
        const uint32_t id = jugador->m_nId;
        Ceder(*cedente, id, club->m_nId);
        if (!EstaCedido(*cedente, id) || jugador->m_nEquipo != club->m_nId) {
            std::fprintf(stderr, "cesionvendida: the loan did not take\n");
            return 1;
        }
        // The sale agreed with the buyer on the player's present terms, to go ahead at once.
        CContratoFirmado* firmado = NuevoObjeto<CContratoFirmado>();
        firmado->IniciarDesdeContrato(&jugador->m_Contrato, nullptr);
        firmado->m_nEquipo = static_cast<uint16_t>(comprador->m_nId);
        firmado->m_fTraspaso = 100000000.0f;
        firmado->m_bFlag1 = 1;
        jugador->SetCesion(firmado);

        // The game is written at the point of its day it was read at: the hub it was saved at.
        SMarcaDia& marca = MarcaDia();
        if (Reanudando()) {
            marca.m_bHub = true;
            marca.m_bHubNombrable = true;
            marca.m_Hub = PuntoReanudar();
            marca.m_aTiempos = TiemposReanudar();
        }
        const EResultadoPartida r = GuardarPartida(escrita);
        if (r != kPartidaBien) {
            std::fprintf(stderr, "cesionvendida: slot %d could not be written (%d)\n", escrita, static_cast<int>(r));
            return 1;
        }
        std::printf("cesionvendida: %s (%u) lent by %s to %s, sold to %s; slot %d\n", jugador->GetNombre(), id,
                    cedente->GetNombreCorto(), club->GetNombreCorto(), comprador->GetNombreCorto(), escrita);
    } catch (const CGFXException& e) {
        std::fprintf(stderr, "cesionvendida: the game failed (%d)\n", e.GetCode());
        return 1;
    }
    return 0;
}
