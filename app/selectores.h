// CControlPaisDiv, the country and division selector with its flag and two drop-downs, and
// CCampoTactico, the tactic mini-pitch whose numbered markers show and move a team's positions.
#pragma once
#include <cstdint>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/control.h"

class CEquipo;
class CJugador;
struct CEntradaTactica;

class CControlPaisDiv : public CRORIridow {
public:
    static constexpr uintptr_t kSoloPaises = 1111;  // data word of a countries-only selector
    static constexpr int kPrimeraOpcionPais = 4500;
    static constexpr int kUltimaOpcionPais = 4510;
    static constexpr int kPrimeraOpcionDivision = 4600;
    static constexpr int kUltimaOpcionDivision = 4623;
    static constexpr int kEspana = 22;

    ~CControlPaisDiv() override;
    int Crear(CRORIridow* padre, int x, int y, uint32_t id, CEquipo* equipo);
    void SeleccionarPais(int pais);
    void ElegirPais(CRORIridow* opcion);
    void ElegirDivision(CRORIridow* opcion);
    void PonerDivision(uint16_t competicion, int grupo, const char* nombre);
    void Vaciar();

    int GetPais() const { return m_nPais; }
    // The countries of the country list, in its order (the start country first).
    const std::vector<int>& GetPaises() const { return m_aPaises; }
    uint16_t GetCompeticion() const { return m_nCompeticion; }
    int GetGrupo() const { return m_nGrupo; }
    CBotonKlb& BotonPais() { return m_BotonPais; }
    CBotonKlb& BotonDivision() { return m_BotonDivision; }
    CGFXStaticControl& NombrePais() { return m_NombrePais; }
    CGFXStaticControl& NombreDivision() { return m_NombreDivision; }
    CGFXStaticControl& TituloDivision() { return m_TituloDivision; }
    CRORIridow& Bandera() { return m_Bandera; }
    // The value of a division choice: competition id and group.
    static uint32_t ValorDivision(uint16_t competicion, int grupo) { return static_cast<uint32_t>(competicion) * 65536u + static_cast<uint32_t>(grupo); }

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    void LlenarDivisiones();
    // Tells the parent screen that the selection changed (command 1).
    void Avisar();

    CGFXSurface m_Fondo, m_FondoAlfa;
    CGFXSurface m_aBanderas[10], m_BanderaAlfa;
    CGFXSurface m_BarraOff, m_BarraOn, m_BarraAlfa;
    CBotonKlb m_BotonPais, m_BotonDivision;
    CRORIridow m_Bandera;
    CGFXStaticControl m_NombrePais, m_NombreDivision, m_TituloPais, m_TituloDivision;
    std::vector<int32_t> m_aDivisiones;
    std::vector<int> m_aPaises;
    int m_nPais = kEspana;
    uint16_t m_nCompeticion = 0;
    int m_nGrupo = 0;
};

// A numbered marker of the mini-pitch (the player in its data word).
class CMarcadorTactico : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CCampoTactico : public CGFXControl {
public:
    static constexpr int kAncho = 271;
    static constexpr int kAlto = 171;
    static constexpr int kAnchoMarcador = 20;
    static constexpr int kAltoMarcador = 21;
    static constexpr uint32_t kPrimeraBola = 460;
    static constexpr uint32_t kPrimeraFlecha = 480;

    ~CCampoTactico() override;
    int Crear(CRORIridow* padre, const CPunto& pt, CEquipo* equipo, CEquipo* rival, int cuenta);
    void SeleccionarJugador(CJugador* jugador);
    void ColocarMarcadores(int hueco, const CEntradaTactica& entrada);
    // A dropped marker: its point (control coordinates) back to the tactic.
    void MoverJugador(uint32_t id, const CPunto& pt);
    void ActivarMarcadores(int hueco);

    // A tactic point to a marker's top-left corner, and back.
    CPunto APantalla(int x, int y) const;
    CPunto ATactica(const CPunto& pt) const;

    int GetSeleccionado() const { return m_nSeleccionado; }
    CJugador* GetRecordado() const { return m_pRecordado; }
    CMarcadorTactico& Bola(int i) { return m_aBolas[i]; }
    CMarcadorTactico& Flecha(int i) { return m_aFlechas[i]; }
    bool AtaqueAlSeleccionar() const { return m_bAtaqueAlSeleccionar; }
    CGFXStaticControl& BolaRival(int i) { return m_aBolasRival[i]; }
    CGFXStaticControl& FlechaRival(int i) { return m_aFlechasRival[i]; }

    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;

private:
    CGFXSurface m_FlechaOn, m_FlechaOff, m_FlechaAlfa, m_BolaOn, m_BolaOff, m_BolaAlfa;
    CGFXSurface m_BolaRival, m_FlechaRival, m_FlechaRivalAlfa;
    CMarcadorTactico m_aBolas[11], m_aFlechas[11];
    CGFXStaticControl m_aBolasRival[11], m_aFlechasRival[11];
    CJugador* m_pRecordado = nullptr;
    int m_nSeleccionado = -1;
    CEquipo* m_pEquipo = nullptr;
    // With a second team (the rival view): the attacking markers stand hidden, the second team's
    // always and the first team's but for the player selected, so that the pitch shows where each
    // side defends and where the player under the pointer goes forward, not 44 markers at once.
    bool m_bAtaqueAlSeleccionar = false;
};
