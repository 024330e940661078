// diezcampeones: writes the full sample world into a fresh folder, makes every competition of a new
// game (the foreign leagues played, option 8, and the monthly awards), and plays ten seasons (or the
// asked number) day by day with the quick simulation, each ended by the season change. Just before
// each change it prints one line a competition: its id and name, its champion and the clubs it
// promotes and relegates (club ids, 0 where none is known). Two builds that must play alike print
// the same text for the same seed.
//
//     diezcampeones [seasons] [seed]
//
// Ten seasons and the seed 2000 by default. The line "unfinished" names a season whose competitions
// were not all over after 450 days (the run stops there).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "club/instalarclub.h"
#include "competitions/competicion.h"
#include "core/paises.h"
#include "tools/comun/argumentos.h"
#include "tools/paginaclasif/temporadarapida.h"

namespace {

std::string Ids(const CListaIdsEquipo& lista)
{
    std::string s;
    for (int i = 0; i < lista.GetNum(); ++i)
        s += " " + std::to_string(lista[i]);
    return s.empty() ? " -" : s;
}

void Imprimir(int temporada, CListaCompeticiones& lista)
{
    for (CCompeticion* c : lista.m_aCompeticiones) {
        CListaIdsEquipo arriba, abajo;
        c->GetAscendidos(arriba);
        c->GetDescendidos(abajo);
        std::printf("season %d competition %d %s: champion %u, promoted%s, relegated%s\n", temporada,
                    static_cast<int>(c->GetId()), c->GetTextoNombreCorto(), static_cast<unsigned>(c->GetCampeon()),
                    Ids(arriba).c_str(), Ids(abajo).c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: diezcampeones [seasons] [seed]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "diezcampeones", kUso); estado != argumentos::kSeguir)
        return estado;
    const int temporadas = argc > 1 ? std::atoi(argv[1]) : 10;
    const unsigned long semilla = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 2000;
    if (temporadas < 1 || semilla > UINT32_MAX) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const std::string carpeta = PrepararMundoCompleto("diezcampeones", static_cast<uint32_t>(semilla));
    if (carpeta.empty())
        return 1;
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    lista.CrearCompeticionesPartida();

    int rc = 0;
    for (int t = 1; t <= temporadas; ++t) {
        JugarTemporadaRapida(450, [&](const CNXDate& f) { return lista.TodasTerminadas(f); }, t == 1);
        const CNXDate fecha = *CContextoJuego::m_pFechaActual;
        if (!lista.TodasTerminadas(fecha)) {
            std::printf("season %d unfinished on %d/%d/%d\n", t, fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());
            rc = 1;
            break;
        }
        Imprimir(t, lista);
        if (!lista.CambioTemporada(fecha)) {
            std::printf("season %d: no season change on %d/%d/%d\n", t, fecha.GetDay(), fecha.GetMonth(), fecha.GetYear());
            rc = 1;
            break;
        }
    }
    lista.BorrarTodas();
    DestruirContextoJuego();
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
    return rc;
}
