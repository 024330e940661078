// CPantallaCampeon: the champion screen (966) of a competition or of one of its groups or halves,
// and the launcher that the competitions call when a champion is decided. The launcher runs a small
// loop of its own: from the champion screen the reduced follow-up menu opens the competition's
// results and standings and comes back, until the user continues.
#pragma once
#include <cstdint>
#include <string>

#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/competitions/widgets/filaclasificacion.h"

class CCompeticion;

class CPantallaCampeon : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 966;
    // Bytes of the competition's name caption (shown when the champion picture or the trophy is
    // missing).
    static constexpr int kTamNombre = 500;
    // The middle of the competition's trophy, its large trophy picture, over the background.
    static constexpr int kTrofeoX = 400, kTrofeoY = 330;

    // The screen of the champion (the team record) of the current competition; the handed-on value
    // is not read. The result value is the competition id << 16 | the champion's group (0 when it is
    // in none). Non-zero on success; 0 when the base screen or the badge window cannot be made.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The group of the competition the champion belongs to: the first that holds it, else 0.
    static int GrupoDelCampeon(CCompeticion* competicion, uint32_t equipo);

    CGFXStaticControl& NombreCompeticion() { return m_NombreCompeticion; }
    CGFXStaticControl& NombreCampeon() { return m_NombreCampeon; }
    CRORIridow& Escudo() { return m_Escudo; }
    CRORIridow& Trofeo() { return m_Trofeo; }
    // The path of the trophy picture shown; empty when the competition has none.
    const std::string& RutaTrofeoMostrado() const { return m_sTrofeo; }
    CVentanaTexto& TituloCompeticion() { return m_FechaTitulo.m_TituloCompeticion; }
    CRORIridow& Fecha() { return m_FechaTitulo.m_Fecha; }

private:
    CGFXStaticControl m_NombreCompeticion;
    CGFXStaticControl m_NombreCampeon;
    CRORIridow m_Escudo;
    CRORIridow m_Trofeo;
    CGFXSurface m_ImagenTrofeo;
    std::string m_sTrofeo;
    CCabeceraFechaTitulo m_FechaTitulo;
};

namespace PantallaCampeon {
// The launcher: whether the champion screen is shown at all, and its loop. Answers 0 when message
// windows are suppressed, 966 when the screen is skipped (no matches shown, champion screens and
// the friendly mode off, a competition not in the list, a foreign one without the foreign leagues),
// otherwise the loop's last result (915, 5002 or 5003). The current competition is the champion's
// for the time of the loop and is restored after it; 20030 and 20027 leave as CGFXException
// without restoring it. While it makes and runs each screen of its loop,
// CKlbGFXDialog::s_bPantallaCompeticion is set (the base screen then reduces its navigation and
// follow-up menu).
int Mostrar(int32_t competicion, uint32_t equipo);

// How the loop runs a screen it made: shown and run modally (a test replaces it with a script);
// null puts that back. Answers the previous one.
using FnEjecutar = int (*)(CKlbGFXDialog& pantalla);
FnEjecutar SetEjecutar(FnEjecutar fn);

// The factory entry of 966 and the competitions' hook.
void Instalar();
}  // namespace PantallaCampeon
