// KLBWinTiradores, the set-piece takers screen (979): for each of the five kinds of set piece
// (penalties, left and right free kicks, left and right corners) an ordered list of up to five takers
// chosen from the squad, written into the team record as the user acts; CFilaTirador, a taker place.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CCompeticion;
class CEquipo;
class CJugador;

// A taker place: shirt number, flag when the competition counts him as foreign, short name.
class CFilaTirador : public CGFXButtonControl {
public:
    CJugador* GetJugador() const { return GetDataPtr<CJugador>(); }
    void PonerJugador(CJugador* jugador) { SetDataPtr(jugador); }
    void PaintWindow(CGFXDrawContext& dc) override;

    CCompeticion* m_pCompeticion = nullptr;
};

class KLBWinTiradores : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 979;
    static constexpr int kNumTipos = 5;
    static constexpr int kNumPuestos = 5;
    static constexpr int kMaxFilas = 25;
    static constexpr uint32_t kIdFila = 300, kIdPuesto = 340, kIdTipo = 350;
    static constexpr uint32_t kIdParametros = 360, kIdCalificacion = 361, kIdAutomatico = 362;
    static constexpr uint32_t kIdAnadir = 410, kIdSubir = 411, kIdBajar = 412, kIdQuitar = 413;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinTiradores() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void OnTipo(CRORIridow* control);
    void OnFila(CRORIridow* control);
    void OnPuesto(CRORIridow* control);
    void OnAnadir(CRORIridow* control);
    void OnQuitar(CRORIridow* control);
    void OnSubir(CRORIridow* control);
    void OnBajar(CRORIridow* control);
    void OnAutomatico(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    // The squad in the order a kind's automatic choice takes them: the best at that kind first,
    // players of equal skill in squad order.
    static void OrdenarPorTipo(CJugador** jugadores, int n, int tipo);

    int GetTipo() const { return m_nTipo; }
    int GetNumFilas() const { return m_nFilas; }
    int GetFilaSeleccionada() const { return m_nFila; }
    int GetPuestoSeleccionado() const { return m_nPuesto; }
    CGFXButtonJugador& Fila(int j) { return m_aFilas[j]; }
    CFilaTirador& Puesto(int i) { return m_aPuestos[i]; }
    CBotonImagen& Anadir() { return m_Anadir; }
    CBotonImagen& Quitar() { return m_Quitar; }
    CBotonImagen& Subir() { return m_Subir; }
    CBotonImagen& Bajar() { return m_Bajar; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CParVistaFilas& Vista() { return m_Vista; }

    GFXW_MAPA_MENSAJES();

private:
    void PonerTipo(int tipo);
    // The places show the kind's takers; no selection remains.
    void RecargarPuestos();
    // Rows of the kind's takers disabled, the others enabled; the checked row is the selection.
    void RefrescarFilas();
    void ActualizarAnadir();
    void ActualizarFlechas();
    bool HayPuestoLibre() const;
    // The team's list of the current kind takes the places' order.
    void GuardarPuestos();

    enum { kArribaOn, kArribaOff, kArribaAlfa, kArribaGris, kCentroOn, kCentroOff, kCentroGris, kAbajoOn, kAbajoOff,
           kAbajoAlfa, kAbajoGris, kPuestoArribaOff, kPuestoArribaOn, kPuestoArribaAlfa, kPuestoCentroOff,
           kPuestoCentroOn, kPuestoAbajoOff, kPuestoAbajoOn, kPuestoAbajoAlfa, kNumMarcos };

    CCompeticion* m_pCompeticion = nullptr;
    int m_nTipo = 0;
    int m_nFila = -1;    // the selected candidate row, or -1
    int m_nPuesto = -1;  // the selected taker place, or -1
    int m_nFilas = 0;
    CGFXButtonJugador m_aFilas[kMaxFilas];
    CFilaTirador m_aPuestos[kNumPuestos];
    CGFXSurface m_aMarcos[kNumMarcos];
    CImagenesBoton m_Bot;
    CGFXSurface m_AnadirOn, m_AnadirOff, m_QuitarOn, m_QuitarOff, m_SubirOn, m_SubirOff, m_BajarOn, m_BajarOff;
    CBotonCasilla m_aTipos[kNumTipos];
    CBotonOpcion m_Automatico;
    CParVistaFilas m_Vista;
    CBotonImagen m_Anadir, m_Quitar, m_Subir, m_Bajar;
    CGFXStaticControl m_TituloTipo;
    CScrollBarKlb m_Scroll;
    CCabeceraOficina m_Cabeceras;
};

