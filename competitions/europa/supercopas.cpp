// The members of the one-match cups: the French and Italian super cups and the Intercontinental
// cup, with their constants and how each finds its two finalists at the season change.
#include "competitions/entorno.h"
#include "competitions/europa/partidounico.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/seriea.h"
#include "competitions/listacompeticiones.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_mundo.h"

// Supplies the fixed data of three one-match cups and picks the two clubs that meet in each. The
// national cups share a helper that reads a league and a cup from the competition list and reports
// failure when either is missing; the Italian cup then refines that answer. The intercontinental
// cup instead reads two continental champions, draws a replacement for an absent one and reports
// success whatever it finds. Finalists travel back through the reference parameters, where 0
// stands for no club.
const CDatosPartidoUnico CSupercopaFrancia::kDatos = {
    4003, "TFRAN", "TFRAN", CDescriptorCompeticion(8, 16, 24, 0, 0, 0), 22, 7, 2000, 505, 501,
    false, 502, 100, 5000, true, false, &tx_comp_fr::TFRANCE_NAME, &tx_comp_fr::TFRANCE_SHORTNAME, &tx_comp::TX_OBJ1,
    false, false, false, false, false, 0,
    {"Graficos\\copas\\med\\supercopa_francia med.bmp", "Graficos\\copas\\mini\\supercopa_francia mini.bmp",
     "Graficos\\copas\\big\\supercopa_francia big.bmp", "",
     "Graficos\\copas\\calendario\\mini\\supercopa_francia calendario.bmp",
     "Graficos\\copas\\calendario\\big\\supercopa_francia calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_supercopa_francia.bmp", "graficos\\campeon\\supercopfra_es_fon.jpg"},
    {0xC0C0C0, 0, 0x505050, 0xFFFFFF, 0xC0C0C0, 0, 0x505050, 0, 0x505050, 0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050},
};

// Values are matched to fields by position, so one added or dropped shifts those after it. The id
// 4002 and the tag SCITA also stand in the factory's entry for this class; change them together.
const CDatosPartidoUnico CSupercopaItalia::kDatos = {
    4002, "SCITA", "SCITA", CDescriptorCompeticion(8, 16, 36, 0, 0, 0), 8, 9, 2000, 204, 213,
    true, 0, 95, 0, false, true, &tx_comp_it::SCITA_NAME, &tx_comp_it::SCITA_SHORTNAME, &tx_comp::TX_OBJSUBCAMP,
    true, true, true, false, false, 0,
    {"Graficos\\copas\\med\\supercopa_italia med.bmp", "Graficos\\copas\\mini\\supercopa_italia mini.bmp",
     "Graficos\\copas\\big\\supercopa_italia big.bmp", "",
     "Graficos\\copas\\calendario\\mini\\supercopa_italia calendario.bmp",
     "Graficos\\copas\\calendario\\big\\supercopa_italia calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_supercopa_italia.bmp", "graficos\\campeon\\supercopita_es_fon.jpg"},
    {0xC0C0C0, 0, 0x505050, 0xFFFFFF, 0xC0C0C0, 0, 0x505050, 0, 0x505050, 0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050},
};

const CDatosPartidoUnico CCopaIntercontinental::kDatos = {
    6001, "INTER", "INTER", CDescriptorCompeticion(10, 0xFFFF, 0xFFFF, 0, 0, 0), 29, 11, 2000, 4, 9013,
    false, 9900, 100, 5000, true, true, &tx_comp_mundo::CINTERCONT_NAME, &tx_comp_mundo::CINTERCONT_SHORTNAME,
    &tx_comp::TX_OBJSUBCAMP, false, false, false, true, true, CCopaIntercontinental::kAvisoSubcampeon,
    {"Graficos\\copas\\med\\intercontinental med.bmp", "Graficos\\copas\\mini\\intercontinental mini.bmp",
     "Graficos\\copas\\big\\intercontinental big.bmp", "",
     "Graficos\\copas\\calendario\\mini\\intercontinental calendario.bmp",
     "Graficos\\copas\\calendario\\big\\intercontinental calendario big.bmp",
     "Graficos\\copas\\resultado_competiciones\\r_intercontinental.bmp", "graficos\\campeon\\intercon_es_fon.jpg"},
    {0xA0A0A4, 0, 0x2C2C2C, 0xFFFFFF, 0xA0A0A4, 0, 0x505050, 0x161616, 0x646464, 0x2C2C2C, 0xFFFFFF, 0xFFFFFF,
     0x808080, 0x2C2C2C},
};

// BuscarFinalistas passes the sizes 10 and 23 as literals. If an array grows and its literal does
// not, the new clubs are never drawn; a literal above the array's size would read past its end.
const uint16_t CCopaIntercontinental::kEuropeos[10] = {401, 406, 1, 4, 502, 801, 804, 303, 201, 202};
const uint16_t CCopaIntercontinental::kSudamericanos[23] = {9001, 9002, 9003, 9011, 9012, 9013, 2800, 2801,
                                                            2802, 2803, 2804, 2805, 2806, 2807, 2809, 3000,
                                                            3001, 3002, 3100, 3101, 3200, 2900, 2901};

namespace {
// The league and the cup a super cup takes its finalists from; false when either is missing.
bool FinalistasSupercopa(int32_t idLiga, int32_t idCopa, uint16_t& campeonLiga, uint16_t& equipoCopa)
{
    CListaCompeticiones* lista = Entorno::Competiciones();
    // On failure the two output parameters are left untouched, so callers must test the result
    // before using them.
    if (!lista || !lista->Existe(idLiga) || !lista->Existe(idCopa))
        return false;
    CCompeticion* liga = lista->Buscar(idLiga);
    CCompeticion* copa = lista->Buscar(idCopa);
    if (!liga || !copa)
        return false;
    campeonLiga = liga->GetCampeon();
    // Needs campeonLiga already set: the cup's side is chosen from the league champion together
    // with both cup finalists.
    equipoCopa = EquipoCopaSupercopa(campeonLiga, copa->GetCampeon(), copa->GetSubcampeon());
    return true;
}
}  // namespace

bool CSupercopaFrancia::BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa)
{
    return FinalistasSupercopa(IdComp::kFrance1, IdComp::kCopaFrancia, campeonLiga, equipoCopa);
}

bool CSupercopaItalia::BuscarFinalistas(uint16_t& campeonLiga, uint16_t& equipoCopa)
{
    if (!FinalistasSupercopa(IdComp::kSerieA, IdComp::kCoppaItalia, campeonLiga, equipoCopa))
        return false;
    // Serie A names its champion as its first Champions League place.
    CListaCompeticiones* lista = Entorno::Competiciones();
    // A null result or a competition of another class fails the cast, and the finalists found
    // above stand.
    if (auto* serieA = dynamic_cast<CSerieA*>(lista->Buscar(IdComp::kSerieA)))
        if (serieA->GetPlazaChampions(0)) {
            CCompeticion* copa = lista->Buscar(IdComp::kCoppaItalia);
            campeonLiga = serieA->GetPlazaChampions(0);
            // The cup's side depends on the league champion, so it is worked out again once that
            // club changes; keeping the first answer could pair the wrong clubs.
            equipoCopa = EquipoCopaSupercopa(campeonLiga, copa->GetCampeon(), copa->GetSubcampeon());
        }
    return true;
}

uint16_t CCopaIntercontinental::SortearExistente(const uint16_t* lista, int n)
{
    // Only the clubs that exist can come out; a list with none of them gives none (the draw would
    // never end).
    int existentes = 0;
    // The count serves only to tell none from some; the draw below still runs over the whole list.
    for (int i = 0; i < n; ++i)
        existentes += Entorno::ExisteEquipo(lista[i]) ? 1 : 0;
    if (existentes == 0)
        return 0;
    for (;;) {
        // Scales a random number from 0 to 32767 to an index from 0 to n - 1. With n = 10, a draw
        // of 16384 gives 163840 / 32768 = 5, so kEuropeos yields 801; with n = 23, the top draw
        // 32767 gives 22, the last index.
        const int i = static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
        // Redrawing on a missing club, rather than moving to the next one, keeps the chances of
        // the existing clubs even.
        if (Entorno::ExisteEquipo(lista[i]))
            return lista[i];
    }
}

bool CCopaIntercontinental::BuscarFinalistas(uint16_t& europeo, uint16_t& sudamericano)
{
    // Cleared first because 0 is what triggers the draw below, whether the competition is absent
    // or has no champion.
    europeo = sudamericano = 0;
    CListaCompeticiones* lista = Entorno::Competiciones();
    if (lista && lista->Existe(IdComp::kCopaEuropa))
        if (CCompeticion* c = lista->Buscar(IdComp::kCopaEuropa))
            europeo = c->GetCampeon();
    if (lista && lista->Existe(IdComp::kCopaLibertadores))
        if (CCompeticion* c = lista->Buscar(IdComp::kCopaLibertadores))
            sudamericano = c->GetCampeon();
    // Each side is filled on its own, so a real champion can meet a drawn club. Random numbers are
    // used only for a side that is missing.
    if (!europeo)
        europeo = SortearExistente(kEuropeos, 10);
    if (!sudamericano)
        sudamericano = SortearExistente(kSudamericanos, 23);
    // A side that stays empty (no listed club exists) loses by walkover; the new edition still
    // takes the place of the old one, so that its date moves on with the season.
    return true;
}
