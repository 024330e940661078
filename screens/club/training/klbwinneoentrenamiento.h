// KLBWinNeoEntrenamiento, the training screen (932): the week's 21 sessions (three a day, Monday
// first) of the managed team's training plan, the squad as rows to select, and for the selection
// the exercise of a session chosen in the exercise dialog; the automatic plan by the staff the club
// has, the staff dialog. Every change goes at once into the club's training object.
#pragma once
#include <cstdint>

#include "app/barraemergente.h"
#include "app/botones.h"
#include "app/dialogolistas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEntrenamientoClub;
class CEquipo;
class CJugador;
class KLBWinNeoEntrenamiento;

// A squad row: shirt number, short name, position icon and line. A click toggles its check state
// (checked: the player is selected) before the screen hears of it.
class CFilaJugadorEntrenamiento : public CBarraEmergente {
public:
    void Clicked() override;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A session cell (session number in the data word): the exercise icon of the last selected player
// and the number of players assigned to the session.
class CBotonSesion : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    KLBWinNeoEntrenamiento* m_pPantalla = nullptr;
};

// A day caption: its first letter in white, the rest in black.
class CEtiquetaDia : public CGFXControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinNeoEntrenamiento : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 932;
    static constexpr int kMaxFilas = 25;
    static constexpr int kNumSesiones = 21;
    static constexpr int kNumDias = 7;
    static constexpr int kNumIconos = 29;
    static constexpr uint32_t kIdFila = 101;
    static constexpr uint32_t kIdDia = 191;
    static constexpr uint32_t kIdSesion = 281;
    static constexpr uint32_t kIdAutomatico = 801;
    static constexpr uint32_t kIdEntrenadores = 802;
    static constexpr uint32_t kIdInvertir = 803;
    static constexpr uint32_t kIdScroll = 1550;
    // Where the exercise and staff dialogs open.
    static constexpr int kXDialogo = 238;
    static constexpr int kYDialogo = 50;

    ~KLBWinNeoEntrenamiento() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void PulsarJugador(CRORIridow* control);
    void EntrarJugador(CRORIridow* control);
    void SalirJugador(CRORIridow* control);
    void PulsarSesion(CRORIridow* control);
    void EntrenamientoAutomatico(CRORIridow* control);
    void VerEntrenadores(CRORIridow* control);
    void InvertirSeleccion(CRORIridow* control);
    void OrdenarColumna(CRORIridow* control);
    void DesplazarLista(CRORIridow* control);

    CEntrenamientoClub* GetEntrenamiento() const;
    const CLista<CJugador*>& Seleccion() const { return m_aSeleccion; }
    bool Previsualizando() const { return m_bPrevia; }
    // The icon index a cell shows now (0: the empty session): the exercise of the last player chosen,
    // or with none chosen the session's own (EjercicioDeSesion).
    int IconoSesion(int sesion) const;
    // The exercise most of the squad does in the session (0 when nobody trains in it).
    uint32_t EjercicioDeSesion(int sesion) const;
    const CGFXSurface& Icono(int i) const { return m_aIconos[i]; }
    const CGFXSurface& MascaraIconos() const { return m_MascaraIconos; }

    int GetNumFilas() const { return m_nFilas; }
    CFilaJugadorEntrenamiento& Fila(int j) { return m_aFilas[j]; }
    CBotonSesion& Sesion(int s) { return m_aSesiones[s]; }
    CEtiquetaDia& Dia(int d) { return m_aDias[d]; }
    CGFXStaticControl& NotaPartido(int d) { return m_aNotas[d]; }
    CBotonImagen& Automatico() { return m_Automatico; }
    CBotonImagen& Entrenadores() { return m_Entrenadores; }
    CBotonImagen& Invertir() { return m_Invertir; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    // The line that says nobody trains this week, shown while no session holds anybody.
    CGFXStaticControl& AvisoSinSesiones() { return m_AvisoSinSesiones; }

    GFXW_MAPA_MENSAJES();

private:
    void RepintarSesiones();
    void ActualizarAvisoSinSesiones();
    void Seleccionar(CJugador* jugador);
    void QuitarDeSeleccion(const CJugador* jugador);

    enum { kUpOn, kCentroOn, kDownOn, kUpOff, kCentroOff, kDownOff, kNumLineas };

    CLista<CJugador*> m_aSeleccion;
    bool m_bPrevia = false;
    int m_nFilas = 0;
    CGFXSurface m_aLineas[kNumLineas];
    CGFXSurface m_UpAlfa, m_DownAlfa, m_UpAlfaDebil, m_DownAlfaDebil;
    CGFXSurface m_aIconos[kNumIconos];
    CGFXSurface m_MascaraIconos;
    CImagenesBoton m_Bot, m_Bot2;
    CFilaJugadorEntrenamiento m_aFilas[kMaxFilas];
    CBotonSesion m_aSesiones[kNumSesiones];
    CEtiquetaDia m_aDias[kNumDias];
    CGFXStaticControl m_aNotas[kNumDias];
    CBotonImagen m_Invertir, m_Automatico, m_Entrenadores;
    CScrollBarKlb m_Scroll;
    CCabeceraOficina m_Cabeceras;
    CGFXStaticControl m_AvisoSinSesiones;
};

