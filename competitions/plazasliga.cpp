// A first division's European places handed to the continental cups at the season change.
#include "competitions/plazasliga.h"

#include "competitions/clasificadosporpais.h"
#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listaids.h"

namespace PlazasLiga {

// Feeds the given club ids to whichever of the three cups are found in the running game, then
// files one merged list for the country with the champions' cup. A cup that fails its
// dynamic_cast, null included, is skipped and the others still get their clubs.
void Entregar(int pais, std::initializer_list<uint16_t> campeones, std::initializer_list<uint16_t> uefa,
              std::initializer_list<uint16_t> intertoto, std::initializer_list<uint16_t> listados)
{
    CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa);
    if (auto* cl = dynamic_cast<CConEntrantesEuropa*>(europa)) {
        int i = 0;
        // The counter picks the entry list by position: clubs A, B and C go in with 0, 0 and 1.
        for (uint16_t t : campeones)
            cl->AnadirEntrante(i++ < 2 ? 0 : 1, t);
    }
    if (auto* copa = dynamic_cast<CConEntrantesEuropa*>(Entorno::Competicion(IdComp::kCopaUEFA)))
        for (uint16_t t : uefa)
            copa->AnadirEntrante(0, t);
    if (auto* copa = dynamic_cast<CConEntrantesEuropa*>(Entorno::Competicion(IdComp::kCopaIntertoto))) {
        int i = 0;
        for (uint16_t t : intertoto)
            copa->AnadirEntrante(i++ == 0 ? 0 : 1, t);
    }
    if (auto* receptor = dynamic_cast<CConClasificados*>(europa))
        if (CClasificadosPorPais* listas = receptor->GetClasificadosPorPais()) {
            CListaIds clasificados;
            // Zero ids are dropped here: {5, 0}, {9}, {} and {7} leave 5, 9, 7.
            for (auto lista : {campeones, uefa, listados, intertoto})
                for (uint16_t t : lista)
                    if (t)
                        clasificados.Anadir(t);
            listas->PonerClasificados(pais, clasificados);
        }
}

}  // namespace PlazasLiga
