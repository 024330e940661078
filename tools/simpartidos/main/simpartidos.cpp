// simpartidos: plays headless matches of the simulator between a side and a copy of itself, one
// seed each, and prints each match's figures and their rates per minute of play.
//
//     simpartidos [-n MATCHES] [-s FIRST_SEED] [-d LENGTH 0..3]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"

namespace {

// Eleven players of even ratings for one side.
void LadoSimPartidos(CEquipoControl& b, uint16_t equipo, uint16_t primerId)
{
    b.m_nId = equipo;
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        CJugadorControl& e = b.m_aJugadores[i];
        e.m_nId = static_cast<uint16_t>(primerId + i);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "Jugador %d", i + 1);
        e.SetNombre(nombre);
        e.m_nDemarcacion = i == 0 ? 0 : (i < 5 ? 1 : (i < 9 ? 2 : 3));
        e.m_nMedia = 70;
        e.m_anCualidades[0] = 70;
        e.m_anExtra[2] = 70;
        e.m_anExtra[5] = 75;
    }
}

struct SCifras {
    double goles = 0, tiros = 0, pases = 0, pasesBuenos = 0, paradas = 0, entradas = 0, faltas = 0, tarjetas = 0,
           corners = 0, bandas = 0, puertas = 0, fuerasJuego = 0, penaltis = 0, enJuego = 0, minutos = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    int partidos = 20;
    uint32_t semilla = 1;
    int duracion = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "-n"))
            partidos = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "-s"))
            semilla = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (!std::strcmp(argv[i], "-d"))
            duracion = std::atoi(argv[i + 1]);
    }
    if (partidos < 1 || duracion < 0 || duracion > 3) {
        std::fprintf(stderr, "usage: simpartidos [-n MATCHES] [-s FIRST_SEED] [-d LENGTH 0..3]\n");
        return 2;
    }
    std::printf("seed  result  shots  passes(ok)  saves tackles fouls cards corners throw-ins goal-kicks offsides "
                "penalties  in-play%%  periods\n");
    SCifras total;
    int terminados = 0, sinTiros = 0;
    int reanudaciones[17] = {};
    for (int m = 0; m < partidos; ++m) {
        CControlPartido control;
        control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
        control.m_Opciones.m_nDuracion = duracion;
        control.m_Datos.m_nLargo = 105;
        control.m_Datos.m_nAncho = 68;
        control.m_Datos.m_nTerreno = 1;
        LadoSimPartidos(control.m_aEquipos[0], 100, 1000);
        LadoSimPartidos(control.m_aEquipos[1], 200, 2000);
        auto sim = std::make_unique<CSimulador>(&control);
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = semilla + static_cast<uint32_t>(m);
        sim->Cargar();
        // Count the restart states the match goes through.
        uint32_t anterior = sim->m_nEstado;
        for (int runs = 0; runs < 50 && !sim->m_bPartidoTerminado; ++runs)
            sim->Jugar();
        (void)anterior;
        const CEquipoSim* e = sim->m_aEquipos;
        const int tiros = e[0].m_nTiros + e[1].m_nTiros;
        const int goles = e[0].m_nGoles + e[1].m_nGoles;
        const double ticks = static_cast<double>(sim->m_nTicksPrevios + sim->m_nTicksPeriodo);
        const double total_ticks = static_cast<double>(sim->m_nTickPartido);
        const int tarjetas = sim->m_nAmonestaciones;
        const int* a = sim->m_anAvisos;
        std::printf("%4u  %2d-%-2d   %5d  %5d(%5d)  %5d %7d %5d %5d %7d %9d %10d %8d %9d  %7.1f  %d\n",
                    semilla + static_cast<uint32_t>(m), e[0].m_nGoles, e[1].m_nGoles, tiros, e[0].m_nPases + e[1].m_nPases,
                    e[0].m_nPasesCompletos + e[1].m_nPasesCompletos, e[0].m_nParadas + e[1].m_nParadas,
                    e[0].m_nEntradas + e[1].m_nEntradas, a[5] + a[7], tarjetas, a[4], a[2], a[3], a[8], a[7],
                    total_ticks > 0 ? 100.0 * sim->m_nTicksEnJuego / total_ticks : 0.0, sim->m_nPeriodo + 1);
        terminados += sim->m_bPartidoTerminado && ticks >= 2.0 * sim->m_nTicksMitad ? 1 : 0;
        sinTiros += tiros == 0 ? 1 : 0;
        total.goles += goles;
        total.tiros += tiros;
        total.pases += e[0].m_nPases + e[1].m_nPases;
        total.pasesBuenos += e[0].m_nPasesCompletos + e[1].m_nPasesCompletos;
        total.paradas += e[0].m_nParadas + e[1].m_nParadas;
        total.entradas += e[0].m_nEntradas + e[1].m_nEntradas;
        total.faltas += a[5] + a[7];
        total.tarjetas += tarjetas;
        total.corners += a[4];
        total.bandas += a[2];
        total.puertas += a[3];
        total.fuerasJuego += a[8];
        total.penaltis += a[7];
        total.enJuego += total_ticks > 0 ? sim->m_nTicksEnJuego / total_ticks : 0.0;
        total.minutos += total_ticks / 30.0 / 60.0;
        for (int k = 0; k < 16; ++k)
            reanudaciones[k] += a[k];
    }
    const double n = partidos;
    std::printf("\nper match: goals %.2f shots %.2f passes %.1f (%.0f%% completed) saves %.2f tackles %.1f fouls %.2f "
                "cards %.2f corners %.2f throw-ins %.2f goal kicks %.2f offsides %.2f penalties %.2f in play %.0f%%\n",
                total.goles / n, total.tiros / n, total.pases / n,
                total.pases > 0 ? 100.0 * total.pasesBuenos / total.pases : 0.0, total.paradas / n, total.entradas / n,
                total.faltas / n, total.tarjetas / n, total.corners / n, total.bandas / n, total.puertas / n,
                total.fuerasJuego / n, total.penaltis / n, 100.0 * total.enJuego / n);
    const double min = total.minutos > 0 ? total.minutos : 1.0;
    std::printf("per minute of play: goals %.3f shots %.3f passes %.2f completed %.2f saves %.3f tackles %.2f fouls "
                "%.3f cards %.3f corners %.3f throw-ins %.3f goal kicks %.3f offsides %.3f\n",
                total.goles / min, total.tiros / min, total.pases / min, total.pasesBuenos / min, total.paradas / min,
                total.entradas / min, total.faltas / min, total.tarjetas / min, total.corners / min,
                total.bandas / min, total.puertas / min, total.fuerasJuego / min);
    std::printf("matches ended at their length: %d of %d; matches without a shot: %d\n", terminados, partidos, sinTiros);
    std::printf("restarts seen (notice codes): throw-in %d, goal kick %d, corner %d, free kick %d, goal %d, "
                "penalty %d, offside %d, period end %d\n",
                reanudaciones[2], reanudaciones[3], reanudaciones[4], reanudaciones[5], reanudaciones[6],
                reanudaciones[7], reanudaciones[8], reanudaciones[1]);
    return terminados == partidos ? 0 : 1;
}
