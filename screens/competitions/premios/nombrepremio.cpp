// The award rows' names fitted to their boxes.
#include "screens/competitions/premios/nombrepremio.h"

#include <string>

#include "core/componertexto.h"
#include "core/formato.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "core/fecha.h"
#include "screens/pasoscomunes.h"

// Fits a row's text to its box, choosing the face by the box's width and then shortening the text
// by that same face's measures, without which nothing is drawn; it also composes the month titles.
void DibujarNombrePremio(CGFXDrawContext& dc, const CRectangulo& rc, const char* texto)
{
    const int ancho = rc.Width();
    const char* fuente = FuenteQueCabeOMicro({"helcb11", "helncb10", "euro8"}, texto, ancho);
    dc.SetFont(fuente);
    if (const CGFXFontInfo* info = GFXGetFontInfo(fuente))
        dc.Text(rc, TextoQueCabe(texto, *info, ancho).c_str());
    dc.SetFont("helcb11");
}

// Needs a month from 1 to 12: both award pages take their year's title for month 0 before coming
// here.
std::string TituloMesPremio(const char* plantilla, int mes, int ano)
{
    const std::string nombre = CopiaMayusculasConOrdinales(CNXDate(1, mes, ano).NombreMes());
    char titulo[256];
    const CArgTexto args[] = {nombre.c_str()};
    ComponerTexto(titulo, sizeof titulo, plantilla, args);
    return titulo;
}
