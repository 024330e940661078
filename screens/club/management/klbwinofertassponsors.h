// KLBWinOfertasSponsors, the sponsor offers window (1003): the club's offers as up to eight brand
// logos in a ring; pointing at one shows its terms, clicking one moves it to the centre as the chosen
// offer (the club signs it after its next match), clicking it again withdraws the choice. A club that
// has a contract sees only that contract's logo, in the centre, with its terms.
#pragma once
#include <cstdint>
#include <string>

#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CContratoSponsor;
class CEquipo;
class CHumanoEquipoClub;

// A brand's logo button: the logo through its mask, lit while the pointer is over it.
class CBotonSponsor : public CGFXButtonControl {
public:
    // Loads the brand's logo, its mask and the highlight; false when the logo or its mask is missing
    // (the button is then not made).
    bool CargarImagenes(const CContratoSponsor& contrato);
    // The logo through its mask as the button's picture (once created).
    void PonerLogo();
    const CContratoSponsor* Contrato() const { return m_pContrato; }
    bool Resaltado() const { return m_bResaltado; }
    void SetResaltado(bool resaltado);

    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    // The highlight added into the button's area when lit, then the button.
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CContratoSponsor* m_pContrato = nullptr;
    bool m_bResaltado = false;
    CGFXSurface m_Logo, m_Mascara, m_Resalte;
};

class KLBWinOfertasSponsors : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 1003;
    static constexpr int kNumBotones = 8;
    static constexpr uint32_t kIdPrimerBoton = 100;
    // The ring's places, button i at place i, and the centre, where the chosen logo stands.
    static const CRectangulo kSitios[kNumBotones];
    static const CRectangulo kCentro;

    // Writes the choice back to the club and, with an offer chosen, rebuilds its shirts with the
    // offer's logo.
    ~KLBWinOfertasSponsors() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The chosen button (-1 none).
    int Elegido() const { return m_nElegido; }
    CBotonSponsor& Boton(int i) { return m_aBotones[i]; }
    // The terms the description window shows (before they are wrapped).
    const std::string& Descripcion() const { return m_sMostrada; }
    // What the empty centre says while no contract stands there: that no offer has come, or how
    // to read and choose one; empty once a logo stands in the centre.
    const char* Aviso() const { return m_pAviso; }
    CGFXStaticControl& VentanaAviso() { return m_Aviso; }
    // The club's badge and name, the date and the competition's caption, as the other office screens.
    CCabeceraOficina& Cabecera() { return m_Cabecera; }

    void OnEntrar(CRORIridow* control);
    void OnSalir(CRORIridow* control);
    void OnElegir(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    std::string TextoContrato(const CContratoSponsor& contrato) const;
    void CrearBoton(int i, const CContratoSponsor& contrato);
    void MostrarDescripcion(const std::string& texto);
    void Elegir(int i);
    void MostrarAviso();

    CHumanoEquipoClub* m_pOficina = nullptr;
    int m_nElegido = -1;
    std::string m_sElegido;  // the chosen offer's terms
    std::string m_sMostrada;
    CGFXStaticControl m_Descripcion;
    CGFXStaticControl m_Aviso;
    const char* m_pAviso = "";
    CBotonSponsor m_aBotones[kNumBotones];
    CCabeceraOficina m_Cabecera;
};

