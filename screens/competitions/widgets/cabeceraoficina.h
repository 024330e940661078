// The head of a club page: the club's badge and name, the date line and the caption of the competition
// being played.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "platform/lienzo/gfx/control.h"

class CEquipo;
class CKlbGFXDialog;

// The date line and the competition caption alone, for the pages whose team header is their own (the
// match's, a rival's) or that have none.
struct CCabeceraFechaTitulo {
    CGFXStaticControl m_Fecha;
    CVentanaTexto m_TituloCompeticion;

    // Creates the date, then the caption for club `club` (none: 0); a caption that cannot be made (no
    // competition being played) is closed.
    void Crear(CRORIridow* pantalla, uint32_t club);
    // The same with the caption before the date.
    void CrearTituloAntes(CRORIridow* pantalla, uint32_t club);
    void Close();

protected:
    void CrearFecha(CRORIridow* pantalla);
    void CrearTitulo(CRORIridow* pantalla, uint32_t club);
};

struct CCabeceraOficina : CCabeceraFechaTitulo {
    CCabeceraJugador m_Escudo;

    // Creates the badge, the date and the caption on the screen in that order (the badge and caption
    // only with a club; the badge not with `conEscudo` false, where the match's header stands instead).
    void Crear(CRORIridow* pantalla, const CEquipo* equipo, bool conEscudo = true);
    // The same for club `club` given by its id (none: 0), the caption made even without a club.
    void CrearDeClub(CRORIridow* pantalla, uint32_t club);
    // The same for club `club` (none: 0) with the caption before the date.
    void CrearTituloAntes(CRORIridow* pantalla, uint32_t club);
    // Closes the three, as a screen's destructor does.
    void Close();
};

// A club screen built on its standard layout with its help page and title
// (CKlbGFXDialog::CrearDialogoConTitulo), then `cabecera` over it for the screen's club (none without
// one) with the caption before the date. Gives the layout's result (0: not built, and no head).
int CrearDialogoConCabecera(CKlbGFXDialog& pantalla, CCabeceraOficina& cabecera, CRORIridow* padre, int idPantalla,
                            CEquipo* equipo, const char* ayuda, const char* titulo);
