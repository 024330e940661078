// The player card's contract page. For a player whose contract belongs to the manager's club it is
// the renewal panel (new terms for his own player); for any other player the signing panel: the
// same player terms plus an offer to his club (an amount and up to two of the club's own players in
// exchange). The page only drafts the terms: the card's OFFER command (501) checks what the board
// allows and registers them with the club; the player and his club answer in the weekly offer pass.
// The card handles the page's commands (the years and incorporation arrows, the bonus boxes, 501).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/controlnumero.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/imagenesboton.h"

class CCompeticion;
class CEquipo;
class CJugador;

// A check box of the contract page: the box, the cross when checked, the caption from x 15 (grey
// when disabled). A click toggles it and then tells the card.
class CCasillaContrato : public CGFXButtonControl {
public:
    // The caption as the box draws it: its lines and its face.
    struct SRotulo {
        std::string sTexto;
        const char* szCara = nullptr;
    };
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id, CGFXSurface* cruz,
              CGFXSurface* cruzAlfa);
    void Clicked() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    // In the box's own face on one line; on two, broken at a space, where it is too long for one and
    // the box is tall enough for two (the bonus rows are); else in the first narrower face it fits.
    SRotulo Rotulo() const;

private:
    CRectangulo CajaRotulo() const;
};

class CPanelRenovacion : public CRORIridow {
public:
    enum : uint32_t {
        kIdOfertar = 501,
        kIdMasAnos = 1404,
        kIdMenosAnos = 1405,
        kIdAlFinal = 8015,
        kIdInmediata = 8016,
        kIdPartidos = 1413,
        kIdPrimaGol = 1414,
        kIdPrimaCopa = 8000,
        kIdPrimaEuropa = 8003,
        kIdPrimaTitulo = 8006,
        kIdPrimaObjetivo = 8009,
        kIdLibreDescenso = 1412,
        kIdCasaCoche = 1415,
        kIdLibreSinTitulo = 8012,
        kIdLibreSinEuropa = 8013,
        kIdLibreClubMayor = 8014,
    };
    // The bonuses, each a check box with its number control.
    enum : int { kPartidos, kPrimaGol, kPrimaCopa, kPrimaEuropa, kPrimaTitulo, kPrimaObjetivo, kNumPrimas };
    static constexpr int kNumLibres = 5;  // the release conditions, clause bits 0..4
    static constexpr int kMaxAnos = 7;
    static constexpr uint8_t kInmediata = 0x08;  // state bit: the player joins at once

    ~CPanelRenovacion() override;
    // Builds the panel for the player with the manager's club: the initial terms (a stored offer of
    // the club, else minimal terms with the flag, else his current contract), then the controls.
    virtual int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CEquipo* club, bool minimos);
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    virtual bool EsFichaje() const { return false; }

    // The card's commands.
    void MasAnos();
    void MenosAnos();
    void Incorporacion(bool inmediata);
    // A bonus box changed: its control takes 1 (20 matches) and is enabled, or 0 and disabled.
    void CambiarPrima(int prima);
    // Reads the terms from the controls.
    void LeerTerminos();

    COfertaJugador& Terminos() { return m_Terminos; }
    bool Inmediata() const { return (m_Terminos.m_nEstado & kInmediata) != 0; }
    bool ConClausula() const { return m_Clausula.IsCreated(); }
    CControlNumero& Clausula() { return m_Clausula; }
    CControlNumero& Sueldo() { return m_Sueldo; }
    CControlNumero& NumeroPrima(int prima) { return m_aNumeros[prima]; }
    CCasillaContrato& CasillaPrima(int prima) { return m_aPrimas[prima]; }
    CCasillaContrato& CasillaLibre(int bit) { return m_aLibres[bit]; }
    const char* TextoAnos() const { return m_Anos.GetText(); }
    const char* TextoIncorporacion() const { return m_Incorporacion.GetText(); }
    CBotonImagen& FlechaAlFinal() { return m_AlFinal; }
    CBotonImagen& FlechaInmediata() { return m_Inmediata; }
    CBotonImagen& BotonOfertar() { return m_Ofertar; }

protected:
    // Where the player terms start (the signing panel keeps them at the left edge): far enough left
    // that the bonus column ends before the OFFER button at the bottom right corner, under which its
    // last row (with every bonus shown) would run.
    virtual int XTerminos() const { return 20; }
    void CrearTerminos(bool redondear);
    // A money box joins the panel's group: its face and its money form are the group's.
    void AgruparDinero(CControlNumero& numero);
    void MostrarAnos();
    void MostrarIncorporacion();
    CCompeticion* Competicion() const;

    CJugador* m_pJugador = nullptr;
    CEquipo* m_pClub = nullptr;
    CGFXSurface m_Cruz, m_CruzAlfa;
    CImagenesBoton m_Bot;
    CGFXStaticControl m_EtClausula, m_EtSueldo, m_EtAnos, m_EtIncorporacion, m_Anos, m_Incorporacion;
    CControlNumero m_Clausula, m_Sueldo;
    CBotonImagen m_MasAnos, m_MenosAnos, m_AlFinal, m_Inmediata, m_Ofertar;
    CCasillaContrato m_aLibres[kNumLibres];
    CCasillaContrato m_aPrimas[kNumPrimas];
    CControlNumero m_aNumeros[kNumPrimas];
    bool m_bIncorporacionFija = false;  // only "Immediate", without arrows
    COfertaJugador m_Terminos;
    std::vector<const CControlTexto*> m_aGrupoDinero;  // the clause, the wage and the fee
};

// The signing panel: the player terms at the left, the offer to his club at the right.
class CPanelFichaje : public CPanelRenovacion {
public:
    static constexpr uint32_t kIdCambio1 = 152;  // the first exchange player's button
    static constexpr uint32_t kIdCambio2 = 151;

    ~CPanelFichaje() override;
    int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CEquipo* club, bool minimos) override;
    void Close() override;
    bool EsFichaje() const override { return true; }

    // Reads the amount into the club offer.
    void LeerOfertaClub();
    // The exchange players' names, "-" for an empty slot.
    void MostrarCambios();
    COfertaClub& OfertaClub() { return m_OfertaClub; }
    CControlNumero& Importe() { return m_Importe; }
    const char* TextoDinero() const { return m_Dinero.GetText(); }
    const char* TextoCambio(int i) const { return m_aCambio[i].GetText(); }
    CBotonImagen& BotonCambio(int i) { return m_aBotonCambio[i]; }
    // The money the club may spend now: the current week's transfer money with an office, else the
    // budget; never below 0.
    static double DineroDisponible(CEquipo& club);

protected:
    int XTerminos() const override { return 4; }

private:
    CGFXStaticControl m_EtOfertaClub, m_EtDinero, m_Dinero, m_EtImporte, m_EtJugadores, m_aCambio[2];
    CControlNumero m_Importe;
    CBotonImagen m_aBotonCambio[2];
    COfertaClub m_OfertaClub;
};
