// What the English and template standings pages share of their layout: the column header bars, the
// zone icons and the markers' look.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/filaclasificacion.h"

// Zone icons of the standings pages.
enum EIconoZona : int { kIconoCEuropa, kIconoUEFA, kIconoDesciende, kIconoAscenso, kNumIconosZona };

// Text colours of the zone markers: promotion and European places, play-off and relegation places.
constexpr uint32_t kColorMarcadorAscenso = 0xFFE6E0;
constexpr uint32_t kColorMarcadorOtros = 0xFFC479;

class CClasificacion;

class CCompeticion;

namespace CabecerasClasificacion {
// The standings pictures' folder.
constexpr const char* kCarpeta = "Graficos\\comps\\clasificacion primera division\\";

// Loads "<nombre>_off.bmp" of the folder, and "<nombre>_alpha.bmp" into the mask when one is given;
// a missing file leaves the picture empty.
void Cargar(CGFXSurface& imagen, CGFXSurface* mascara, const char* nombre);
// The nine header bars of a table, in their columns' order: the position's (with its mask), the
// team's, the played matches', five of the figures' and the last column's (with its mask).
void CargarBarras(CGFXSurface (&barras)[9], CGFXSurface& mascaraPosicion, CGFXSurface& mascaraFinal);
// A column header at (x, 0) in the page window, as large as its picture (17 pixels high and 22 wide
// while the picture is missing), white text, the picture with its mask; text margin 0 when asked.
bool Crear(CGFXStaticControl& cabecera, CRORIridow* ventana, int x, const char* texto, CGFXSurface& imagen,
           CGFXSurface* mascara, bool margenCero);
// The row of a club standing at place r (from 0) of a table, with its figures from `tabla` and its trend
// against its place p in the order before (p < 0: unchanged, as on a first matchday).
CDatosFilaClasificacion FilaDeTabla(const CClasificacion& tabla, uint16_t equipo, int r, int p);
// The rows of the first `filas` places of `orden` from `tabla`, each with its trend against `previo`
// (the order after the matchday before; none after the first matchday, `jornada` 1), each handed to
// `poner(r, equipo, datos)`. False at a club that `previo` lacks, the rows from it on left as they were.
template <class Orden, class Previo, class Poner>
bool PonerFilasDeTabla(const CClasificacion& tabla, const Orden& orden, const Previo& previo, int filas, int jornada,
                       Poner&& poner)
{
    for (int r = 0; r < filas; ++r) {
        const uint16_t t = orden[r];
        const int p = jornada == 1 ? -1 : previo.Buscar(t);
        if (jornada != 1 && p < 0)
            return false;
        poner(r, t, FilaDeTabla(tabla, t, r, p));
    }
    return true;
}
// The rows of a table before its first complete matchday: club `orden`[r] in row `en`[r] for the
// first `filas` rows, its trend level and no figures yet.
template <class Orden, class Filas>
void PonerFilasIniciales(const Orden& orden, int filas, Filas& en)
{
    for (int r = 0; r < filas; ++r) {
        CDatosFilaClasificacion d;
        d.m_nEquipo = orden[r];
        d.m_nTendencia = 1;
        en[r].PonerFila(d);
    }
}
// The rows of a table after a matchday, each put into `en`[r].
template <class Orden, class Previo, class Filas>
bool PonerFilasEn(const CClasificacion& tabla, const Orden& orden, const Previo& previo, int filas, int jornada,
                  Filas& en)
{
    return PonerFilasDeTabla(tabla, orden, previo, filas, jornada,
                             [&en](int r, uint16_t, const CDatosFilaClasificacion& d) { en[r].PonerFila(d); });
}
// The competition's name in capitals but for its ordinals' marks ("3e DIVISION"), copied into
// `buffer` (at most tam - 1 characters); the buffer.
const char* NombreEnMayusculas(CCompeticion& competicion, char* buffer, int tam);
// The four zone icons with their masks (the Champions League, UEFA, relegation and promotion ones).
void CargarIconos(CGFXSurface iconos[kNumIconosZona], CGFXSurface mascaras[kNumIconosZona]);
// The marker of a table place (counted from 1) beside its row: 81 by 18 pixels at (5, 17 x place), the
// icon with its mask (the marker's ground, its symbol in the last 16 pixels), font "helcb11", text
// margin 0 when asked. A text that would run under the symbol takes a condensed face that leaves it
// clear ("PROMOZIONE", "RETROCESSA").
template <class Control>
bool CrearMarcador(Control& m, CRORIridow* ventana, int puesto, const char* texto, CGFXSurface& icono,
                   CGFXSurface& mascara, uint32_t color, bool margenCero)
{
    constexpr int kAnchoMarcador = 81, kAnchoSimbolo = 16;
    if (!m.Create(ventana, CRectangulo(5, 17 * puesto, 5 + kAnchoMarcador, 17 * puesto + 18), texto, 0x920, 0,
                  CColor(color), CColor::Ninguno()))
        return false;
    m.SetImage(&icono, mascara.IsEmpty() ? nullptr : &mascara, 0, 0, 50, 0);
    if (margenCero)
        m.SetMargin(0);
    const int libre = kAnchoMarcador - (icono.IsEmpty() ? 0 : kAnchoSimbolo) - 2 * m.GetMargin();
    m.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncb9"}, texto ? texto : "", libre), false);
    return true;
}
}  // namespace CabecerasClasificacion

// The nine column headers of the pages that step through matchdays with the points after the name
// (position, team, points, played, won, drawn, lost, goals for, goals against), with their pictures.
class CCabecerasNueve {
public:
    static constexpr int kNum = 9;
    // Loads the header pictures and creates the nine headers in the page window; false when one cannot
    // be created.
    bool Crear(CRORIridow* ventana);
    // Makes the page window over (8, 147) to (derecha, abajo) of `padre` in the rows' face, then the nine
    // headers in it; false when either cannot be created.
    bool CrearConVentana(CRORIridow& ventana, CRORIridow* padre, int derecha, int abajo);
    CGFXStaticControl& Cabecera(int i) { return m_Cabeceras[i]; }

private:
    CGFXSurface m_Barras[kNum];
    CGFXSurface m_BarraPosicionMascara, m_BarraFinalMascara;
    CGFXStaticControl m_Cabeceras[kNum];
};
