// The league base of the French and German divisions: the final table, the division's record, the
// pages and a second division's objectives.
#include "competitions/ligadesempates.h"

#include "competitions/cuentasliga.h"
#include "competitions/enlacepantallascomp.h"
#include "core/registroflujo.h"

CLigaDesempates::CLigaDesempates(const int32_t& id) : CConDesempates<CLigaBase>(id) {}

CLigaDesempates::~CLigaDesempates() = default;

template <class Paso>
void CLigaDesempates::CamposRegistro(Paso r)
{
    // One walk serves both directions: the kind of step passed in picks writing or reading, and
    // with it the matching CamposPropios. The order here is the layout of the record.
    CamposCabeceraLiga(r, Etiqueta(), LetrasEtiqueta(), EtiquetaBase());
    CamposPropios(r);
}

bool CLigaDesempates::Guardar(CNXOutputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CLigaDesempates::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}

CPaginaBase* CLigaDesempates::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CLigaDesempates::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(TemporadaTerminada(), grupo);
}

// ---- Objectives of a second division ----

bool CLigaDesempates::ObjetivoCumplidoSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3])
{
    const int nivel = NivelDeEquipo(equipo);
    // Levels outside 4 to 6 stop here, so the default case below stands for level 6 alone.
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    const bool fin = TemporadaTerminada();
    // Id 0 is ruled out before the search so that it cannot match a zero place in the list.
    const bool ascendido = equipo && EnLista(static_cast<uint16_t>(equipo), ascendidos, 3);
    switch (nivel) {
    case 4: return fin ? ascendido : p < 3;
    // The bar is one place stricter at the end: a club with p = 14 passes while the season runs
    // (14 < 15) but at the end needs promotion.
    case 5: return fin ? (p < 14 || ascendido) : p < 15;
    default: return true;
    }
}

bool CLigaDesempates::ObjetivoAceptableSegunda(uint32_t equipo, const uint16_t (&ascendidos)[3])
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    switch (nivel) {
    // The promoted list counts only once the season is over, the first seven places at any time.
    case 4: return (TemporadaTerminada() && equipo && EnLista(static_cast<uint16_t>(equipo), ascendidos, 3)) || p < 7;
    case 5: return p < 18;
    default: return true;
    }
}
