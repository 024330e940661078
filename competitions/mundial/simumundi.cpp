// What the world simulator's league and cup share: names, pictures, colours, the file number, the
// play of a match and the per-club figures.
#include "competitions/mundial/simumundi.h"

#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "texts/tx_comp.h"

const char* CSimuMundiBase::GetTextoIntervalo(int32_t) { return tx_comp::TX_INTERVALO; }
const char* CSimuMundiBase::GetTextoIntervaloPlural(int32_t) { return tx_comp::TX_INTERVALO_PLURAL; }

CEsquemaColores& CSimuMundiBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    static constexpr uint32_t kColoresSimu[CEsquemaColores::kNumColores] = {
        0xA0A0A4, 0, 0x2C2C2C, 0xFFFFFF, 0xA0A0A4, 0, 0x505050, 0x161616, 0x646464, 0x2C2C2C, 0xFFFFFF, 0xFFFFFF,
        0x808080, 0x2C2C2C};
    return esquema.Asignar(kColoresSimu);
}

int32_t CSimuMundiBase::IdActual() const
{
    return IdEnJuego();
}

void CSimuMundiBase::JugarPartidoSimu(CPartido& p, bool preparar)
{
    JugarConAmbosClubes(p, preparar, true);
}

namespace SimuMundi {
bool AceptarConfiguracion(int tipo, int nEquipos, const uint16_t* ids)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    // The four kinds are consecutive numbers, 61 to 64, so a range test is enough. It comes before
    // the list is emptied: another kind leaves the game's competitions as they were.
    if (!lista || tipo < kLigaUnaVuelta || tipo > kCopaIdaVuelta)
        return false;
    const bool liga = tipo == kLigaUnaVuelta || tipo == kLigaIdaVuelta;
    const int32_t id = liga ? CSimuMundiLiga::kId : CSimuMundiRondas::kId;
    // From here on the earlier competitions are gone, also when one of the later steps answers
    // false.
    lista->BorrarTodas();
    if (!lista->AnadirPorId(id))
        return false;
    lista->Inicializar();
    CCompeticion* c = lista->GetCompeticion(id);
    if (liga) {
        // The cast gives null both for a missing competition and for one of another class, and the
        // && then skips Configurar. The last argument is true for kind 61 and false for 62; the
        // cup below does the same with 63 and 64.
        auto* l = dynamic_cast<CSimuMundiLiga*>(c);
        return l && l->Configurar(nEquipos, ids, tipo == kLigaUnaVuelta);
    }
    auto* copa = dynamic_cast<CSimuMundiRondas*>(c);
    return copa && copa->Configurar(nEquipos, ids, tipo == kCopaUnPartido);
}
}  // namespace SimuMundi
