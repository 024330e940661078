// Puts the makers of the league standings pages into the table of page makers, so that the English,
// Italian, French and German leagues hand out their standings pages (and the German and Argentine
// divisions their end-of-season windows), and the results (920) and standings (921) screens into the
// screen factory.
#pragma once

class CCompeticion;
class CPaginaBase;

// Installs the makers of the English, league-base and Spanish standings pages (once at start-up).
void InstalarPaginasCompeticion();

namespace PaginasClasificacion {
// A new standings page for the competition, not yet created on screen; null for a competition without
// one of these pages; a division in groups shows the group the index names. Throws CGFXException
// -65534 when the page cannot be allocated.
CPaginaBase* Crear(CCompeticion& competicion, int grupo = 0);
}  // namespace PaginasClasificacion
