// CVentanaMensajesEmpleado, the dialog through which a staff member of the hub's strip speaks: his
// notices one at a time with up to three answers each, or, when he has none, a line that says so
// over his standing answers;
// and CBotonRespuesta, the button of one answer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "club/listaavisos.h"
#include "platform/lienzo/gfx/animacion2d.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/management/clipempleado.h"
#include "screens/mapamensajes.h"

class CEquipo;

// An answer: its label 3 pixels in from the left, in its highlight colour
// while the pointer is over it; it keeps the answer code and a player.
class CBotonRespuesta : public CGFXButtonControl {
public:
    uint32_t m_nCodigo = 0;
    uint32_t m_nJugador = 0;
    CColor m_Resalte = CColor(255, 223, 0);

    void PaintWindow(CGFXDrawContext& dc) override;
};

class CVentanaMensajesEmpleado : public CGFXDialog {
public:
    static constexpr int kMaxRespuestas = 3;
    static constexpr int kAncho = 268, kAlto = 302;
    static constexpr int kX = 185, kY = 52;
    static constexpr int kAnchoNombre = 168;  // the name plate under the sender's figure
    static constexpr int kYRespuestas = 157;
    // The column of the notice's text and of the answers under it.
    static constexpr int kXTexto = 5, kAnchoTexto = 258;
    static constexpr uint32_t kTimerFundido = 100;
    // The sender's figure (the menu set of the animated staff) in the dialog's lower right corner,
    // beside his name: still, or playing a clip of his, moved on by this timer.
    static constexpr uint32_t kTimerFigura = 101;
    static constexpr int kPeriodoFigura_ms = 100;
    static constexpr int kXFigura = 214, kYFigura = 244;
    static constexpr int kCodigoDespedir = 1240;

    ~CVentanaMensajesEmpleado() override;

    // The dialog over the hub for a club and a sender (0..8): false when the
    // window or its background cannot be made. Shows the first notice.
    bool Crear(CRORIridow* padre, CEquipo* club, int remitente);
    // Shows notice `indice`, or the no-notices line and the standing answers when there is none;
    // `mantener` keeps the answer buttons as they are.
    void MostrarMensaje(int indice, bool mantener);
    // Closes the current notice (removed from the club office) and goes on:
    // with `quitar` the dialog finishes with `resultado`; otherwise the reply
    // (if any) is posted and shown next, else the same index is shown again.
    void CerrarMensaje(bool quitar, int resultado, bool mantener, const CNXAviso* respuesta);

    // ---- what the strip reads ----
    bool Terminado() const { return m_bTerminado; }
    int GetResultado() const { return m_nResultado; }
    bool Despedido() const { return m_bDespedido; }
    bool Contestado() const { return m_bContestado; }
    void LimpiarContestado() { m_bContestado = false; }
    int GetIndice() const { return m_nIndice; }
    void LimpiarTexto();

    // ---- what the tests read ----
    int GetNumMensajes() const { return m_aMensajes.GetNum(); }
    const CNXAviso* GetMensaje(int i) const;
    const CNXAviso* GetActual() const { return GetMensaje(m_nIndice); }
    // The answer button of command id 1..3, or null.
    CBotonRespuesta* Respuesta(uint32_t id);
    int GetNumRespuestas() const { return static_cast<int>(m_aRespuestas.size()); }
    const char* GetTexto() const { return m_Texto.GetText(); }
    const CGFXStaticControl& EtiquetaTexto() const { return m_Texto; }
    const char* GetNombre() const { return m_Nombre.GetText(); }
    const CGFXStaticControl& EtiquetaNombre() const { return m_Nombre; }
    int GetFundido() const { return m_nFundido; }
    // The clip the sender's figure plays (null while he stands still) and how far into it.
    const CGFX2DAnimation* ClipFigura() const { return m_Clip.Clip(); }
    int TiempoClipFigura() const { return m_Clip.Tiempo(); }
    // The background picture's file (under Graficos\MenuManager2\Copas\).
    static std::string ImagenFondo();

    void OnRespuesta(CRORIridow* control);
    void OnCerrar(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

private:
    void Rellenar();
    void BorrarRespuestas();
    void AnadirRespuesta(uint32_t codigo, uint32_t jugador, const CNXAviso& aviso, int& y);
    void RespuestasFijas();
    void Terminar(int resultado);
    void Hablar();
    // Starts clip `clip` of the sender's (0 talks, 1 smiles) when the animated staff is on.
    void AnimarFigura(int clip);
    void AvanzarFigura(int ms);

    CEquipo* m_pClub = nullptr;
    int m_nRemitente = 0;
    CListaRefAvisos m_aMensajes;  // the sender's notices of categories 0..2 (not owned)
    int m_nIndice = 0;
    std::vector<std::unique_ptr<CBotonRespuesta>> m_aRespuestas;
    CGFXStaticControl m_Texto, m_Nombre;
    CGFXSurface m_Fondo;
    int m_nFundido = 0;
    CClipEmpleado m_Clip;
    int m_nEsperaFigura_ms = 0;  // until his next smile while he stands still
    uint32_t m_nAzar = 1;
    bool m_bTerminado = false;
    int m_nResultado = 0;
    bool m_bDespedido = false;
    bool m_bContestado = false;
};
