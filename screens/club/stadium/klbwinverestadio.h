// KLBWinVerEstadio, the stadium viewer: a picture of the club's modular stadium composed from layers
// (pitch, the three tiers piece by piece in their seat grades, the third tier's roof, the floodlight
// towers and their light), with toggles for the stand piece under construction, the roof and the
// lighting, and the stadium's name, capacity, car-park spaces and pitch beside it. It works on its
// own copy of the club stadium and changes nothing of the club.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "club/estadioequipoclub.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/mapamensajes.h"

class CEquipo;

class KLBWinVerEstadio : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 6019;
    static constexpr uint32_t kIdConstruccion = 501, kIdTecho = 502, kIdIluminacion = 503;
    static constexpr int kAnchoLienzo = 576, kAltoLienzo = 384;
    static constexpr int kXLienzo = 76, kYLienzo = 134;

    ~KLBWinVerEstadio() override;
    // Creates the screen for the club's stadium (its copy), the toggles and the side texts, and
    // composes the picture. False when the screen cannot be made.
    bool Crear(CRORIridow* padre, CEquipo* equipo);

    void OnConstruccion(CRORIridow* control);
    void OnTecho(CRORIridow* control);
    void OnIluminacion(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The picture from the copy and the toggles; the names of the pictures drawn are kept in order.
    void Componer();
    const std::vector<std::string>& CapasDibujadas() const { return m_aCapas; }
    const CEstadioEquipoClub& Copia() const { return m_Copia; }
    CBotonCasilla& Boton(uint32_t id) { return m_aBotones[id - kIdConstruccion]; }
    CGFXButtonControl& Icono(uint32_t id) { return m_aIconos[id - kIdConstruccion]; }

    // The grade class (1..4) of a piece kind 1..12: 10 to 12 give 1, 1 to 3 give 4.
    static int ClaseGrado(uint32_t tipo);
    // The view side (1..4) of a slot 0..3 (West, East, South, North): West 1, North 2, East 3, South 4.
    static int LadoVista(int posicion);

    GFXW_MAPA_MENSAJES();

private:
    int NivelFocos() const;
    // The pending stand piece, when a stand work is in progress: tier 0..2, slot 0..4, piece kind.
    bool PiezaEnObras(int& grada, int& hueco, uint32_t& tipo) const;
    // A picture (or mask) by its path, loaded the first time it is drawn.
    const CGFXSurface& Imagen(const std::string& ruta, bool mascara);
    void DibujarCapa(CGFXDrawContext& dc, const std::string& imagen, const std::string& mascara, int x, int y);
    void DibujarPieza(CGFXDrawContext& dc, int grada, int hueco, int ladoVista);

    CEquipo* m_pEquipoVisto = nullptr;
    CEstadioEquipoClub m_Copia;
    bool m_bConstruccion = false, m_bTecho = true, m_bIluminacion = true;
    // The slot the construction toggle changed and the kind it held.
    int m_nGradaCambiada = -1, m_nHuecoCambiado = -1;
    uint32_t m_nTipoAnterior = 0;
    std::vector<std::string> m_aCapas;
    std::map<std::string, std::unique_ptr<CGFXSurface>> m_Imagenes;
    CGFXSurface m_Recorte, m_Lienzo, m_BotSelec, m_BotSelecAlfa, m_IconoAlfa, m_aIconoImg[3];
    CBotonCasilla m_aBotones[3];
    CGFXButtonControl m_aIconos[3];
};

// Runs the viewer over a window for a club: made, run by the popup protocol and deleted. Gives the
// viewer's result (0 when it could not be made).
int EjecutarVerEstadio(CKlbGFXPopup* dueno, CRORIridow* padre, CEquipo* equipo);
