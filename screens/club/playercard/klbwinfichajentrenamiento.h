// The player card's training page: the seven days of the week as lines, the three sessions of the
// chosen day with the exercise the player has in each, and the TRAINERS button. The card handles the
// page's commands: 111 to 117 choose the day, 101 to 103 open the exercise choice for a session, 110
// shows the club's training staff.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/imagenesboton.h"

class CEntrenamientoClub;
class CJugador;
class CPaginaEntrenamiento;

// A day's line: lit while checked; the day's first letter in white, the rest in black.
class CBotonDiaEntrenamiento : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    void PonerPagina(const CPaginaEntrenamiento* pagina) { m_pPagina = pagina; }

private:
    const CPaginaEntrenamiento* m_pPagina = nullptr;
};

// One session of the chosen day (its session of the week in the data word): the player's exercise
// picture, picture 0 when he has none there.
class CBotonPlanEntrenamiento : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    void PonerPagina(const CPaginaEntrenamiento* pagina) { m_pPagina = pagina; }

private:
    const CPaginaEntrenamiento* m_pPagina = nullptr;
};

class CPaginaEntrenamiento : public CRORIridow {
public:
    static constexpr uint32_t kIdPrimeraSesion = 101;  // 101..103
    static constexpr uint32_t kIdEntrenadores = 110;
    static constexpr uint32_t kIdPrimerDia = 111;  // 111..117, Monday first
    static constexpr int kNumDias = 7;
    static constexpr int kSesionesDia = 3;
    static constexpr int kNumImagenes = 29;  // exercise codes 0..28

    ~CPaginaEntrenamiento() override;
    // Creates the page for the player with his club's training plan (null: none, every session
    // shows picture 0); the title goes into the card's title label. Monday is chosen.
    int Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo, const CJugador* jugador,
              CEntrenamientoClub* plan);
    // Chooses a day 0..6: the session buttons show its three sessions.
    void ElegirDia(int dia);
    int Dia() const { return m_nDia; }
    // The session of the week (0..20) the i-th session button shows.
    int SesionBoton(int i) const { return static_cast<int>(m_aSesiones[i].GetData()); }
    // The picture number a session of the week shows for the player: his exercise there, else 0.
    int ImagenSesion(int sesion) const;
    CEntrenamientoClub* Plan() const { return m_pPlan; }
    const CJugador* Jugador() const { return m_pJugador; }
    CBotonDiaEntrenamiento& BotonDia(int dia) { return m_aDias[dia]; }
    CBotonPlanEntrenamiento& BotonSesion(int i) { return m_aSesiones[i]; }
    CBotonImagenRepeticion& BotonEntrenadores() { return m_Entrenadores; }

    const CGFXSurface& Imagen(int n) const { return m_aImagenes[n]; }
    const CGFXSurface& MascaraImagenes() const { return m_MascaraImagenes; }
    const CGFXSurface& LineaEncendida() const { return m_LineaOn; }
    const CGFXSurface& LineaApagada() const { return m_LineaOff; }
    const CGFXSurface& MascaraLinea() const { return m_LineaAlfa; }

    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    void CargarImagenes();

    const CJugador* m_pJugador = nullptr;
    CEntrenamientoClub* m_pPlan = nullptr;
    int m_nDia = 0;
    CBotonImagenRepeticion m_Entrenadores;
    CImagenesBoton m_Bot;
    CGFXSurface m_LineaOn, m_LineaAlfa, m_LineaOff, m_Semicirculo, m_Circulos, m_CirculosAlfa;
    CGFXSurface m_aImagenes[kNumImagenes], m_MascaraImagenes;
    CBotonDiaEntrenamiento m_aDias[kNumDias];
    CBotonPlanEntrenamiento m_aSesiones[kSesionesDia];
};
