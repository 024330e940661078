// The staff message window (MensajePersonaje), the analysis window that shows the progress of a
// load and the results of the matches being played, and the reading of the master volume.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CGestorSonido;

// The message window: caption, word-wrapped text and up to six buttons over
// the staff background. Every command id ends it with that id.
class CVentanaMensaje : public CKlbGFXPopup {
public:
    static constexpr uint32_t kTimerCierre = 300;

    ~CVentanaMensaje() override;
    std::string NombrePaseo() const override { return "mensaje"; }
    // Builds the window over the main window; false when it could not.
    bool Crear(const char* titulo, const char* texto, uint32_t flags, int espera_ms, uint32_t valor);
    // The buttons made, rightmost first.
    int GetNumBotones() const { return m_nBotones; }
    CGFXButtonControl* GetBoton(int i) { return i >= 0 && i < m_nBotones ? &m_aBotones[i] : nullptr; }
    CGFXStaticControl& Texto() { return m_Texto; }

    void Terminar(CRORIridow* control);
    GFXW_MAPA_MENSAJES();
    void PaintWindow(CGFXDrawContext& dc) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

private:
    CGFXSurface m_Fondo, m_BotonOff, m_BotonOn, m_BotonOffAlfa, m_BotonOnAlfa;
    CGFXStaticControl m_Texto;
    CGFXButtonControl m_aBotones[6];
    int m_nBotones = 0;
};

// Shows the message window modally and gives the id of the button pressed, 1
// when the time-out ended it, 0 at once while messages are suppressed, or a
// flow code (915, 5001 to 5003), which also ends the window under it.
int MensajePersonaje(const char* titulo, const char* texto, uint32_t flags, int espera_ms, uint32_t valor);

// The analysis window: a progress text, or the results of the current
// competition's matches in pages of twelve rows.
class CVentanaAnalisis : public CRORIridow {
public:
    static constexpr int kMaxFilas = 12;
    static constexpr uint32_t kRefresco_ms = 250;

    struct CFila {
        uint32_t local, visitante, golesLocal, golesVisitante;
    };

    ~CVentanaAnalisis() override;
    // Loads both pictures and creates the (empty) window over `padre`; false
    // unless both pictures loaded.
    bool Crear(CRORIridow* padre);
    void TextoProgreso(const char* texto);
    // Takes the window out of sight (an empty rectangle, as it was made) until a text or a row
    // places it again.
    void Apartar();
    void ProgresoAnalisis(uint32_t local, uint32_t visitante, uint32_t golesLocal, uint32_t golesVisitante);

    int GetNumFilas() const { return m_nFilas; }
    const CFila& GetFila(int i) const { return m_aFilas[i]; }
    int GetCompeticion() const { return m_nCompeticion; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    void Centrar(const CGFXSurface& imagen);

    CGFXSurface m_Progreso, m_Resultados;
    uint32_t m_nRefresco = 0;
    int m_nCompeticion = -1;
    CFila m_aFilas[kMaxFilas] = {};
    int m_nFilas = 0;
};

// The sound library's master volume, read under the manager's lock.
int LeerVolumenMaestro(const CGestorSonido& gestor);
