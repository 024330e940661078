// The caption of the competition screens: the current competition's name and what the date is in it.
#include <cstring>

#include "app/graficosglobales.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/partido.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"

namespace {
// Makes the caption window of a competition screen and fills its two texts: the current
// competition's name and its description of the current date for one group. The competition, date
// and match come from CContextoJuego. The group is the club's own where it has one, else it is
// worked out from the current match or falls back to 0.
constexpr int kTituloCompTam = 256;
}

bool CrearTituloCompeticion(CVentanaTexto& titulo, CRORIridow* padre, uint32_t equipo)
{
    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    if (!competicion)
        return false;
    if (!titulo.Create(padre, CRectangulo(7, 5, 322, 35), "", 0x820, 0, CColor(255, 255, 255)))
        return false;
    titulo.SetFont("Helcb11");
    titulo.SetData(equipo);

    char nombre[kTituloCompTam] = {};
    competicion->GetNombre(nombre, kTituloCompTam - 1);
    nombre[kTituloCompTam - 1] = '\0';
    MayusculasConOrdinales(nombre);

    static const CNXDate kSinFecha;
    // With no current date a default-built one stands in, so DescribirFecha always gets a date to
    // refer to.
    const CNXDate& fecha = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : kSinFecha;
    const int grupos = competicion->GetNumGrupos();
    int g = competicion->GetGrupoDeEquipo(equipo);
    char texto[kTituloCompTam] = {};
    CPartido* partido = CContextoJuego::m_pPartidoActual;
    // A group equal to the group count is past the last one, so the match decides instead: home 2
    // and away 2 give 2, while 2 and 3, or -1 twice, give 0.
    if (partido && g == grupos) {
        const int gLocal = competicion->GetGrupoDeEquipo(partido->m_nLocal);
        const int gVisitante = competicion->GetGrupoDeEquipo(partido->m_nVisitante);
        competicion->DescribirFecha(gLocal == gVisitante && gLocal >= 0 ? gLocal : 0, fecha, texto,
                                    kTituloCompTam - 1);
    } else {
        if (g == grupos || g < 0)
            g = 0;
        competicion->DescribirFecha(g, fecha, texto, kTituloCompTam - 1);
    }
    texto[kTituloCompTam - 1] = '\0';
    MayusculasConOrdinales(texto);
    titulo.PonerTextos(nombre, texto);
    return true;
}
