// The read-only player panels of the player cards: personal data with the positions drop-down
// (CPanelJugadores, CBarrasJugador), the skills (CPanelDatosJugador) and the contract
// (CPanelContratoJugador).
// (CPanelContratoJugador).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CEquipo;
class CJugador;

// The skills panel: the average of the four basic skills and seventeen rows of
// skills, form, morale and set pieces.
class CPanelDatosJugador : public CRORIridow {
public:
    static constexpr int kNumFilas = 17;

    CPanelDatosJugador() = default;
    ~CPanelDatosJugador() override;
    // Creates the window in the rectangle (colours (24, 52, 99) and white,
    // font "helcb11") and stores the player; 0 (nothing stored) on failure.
    int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador);
    CJugador* GetJugador() const { return m_pJugador; }

    // The value of row i (0..16) for a player, in the order the rows are drawn.
    static int ValorFila(const CJugador& jugador, int fila);
    // The caption of row i.
    static const char* TituloFila(int fila);
    // The average shown beside "MEDIA": the four basic skills' sum / 4.
    static int Media(const CJugador& jugador);

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CJugador* m_pJugador = nullptr;
};

// One row of the open positions list: a filled box with the position's icon
// and name.
class CFilaBarrasJugador : public CRORIridow {
public:
    ~CFilaBarrasJugador() override;
    void PaintWindow(CGFXDrawContext& dc) override;
    int m_nPosicion = 0;
};

// The positions drop-down: pressed, it opens one row per position of the
// player below itself in its parent; released or left, it closes them.
class CBarrasJugador : public CGFXButtonControl {
public:
    static constexpr int kMaxFilas = 6;
    static constexpr int kSonidoAbrir = 25;
    static constexpr int kSonidoCerrar = 26;

    ~CBarrasJugador() override;
    // The list's rectangle: left, top of the first row, right, bottom of the
    // first row (the row height is its height).
    void PonerAreaLista(const CRectangulo& rc) { m_rcLista = rc; }
    const CRectangulo& GetAreaLista() const { return m_rcLista; }
    void AnadirPosicion(int codigo) { m_aPosiciones.push_back(codigo); }
    void VaciarPosiciones() { m_aPosiciones.clear(); }
    int GetNumPosiciones() const { return static_cast<int>(m_aPosiciones.size()); }
    int GetPosicion(int i) const { return m_aPosiciones[static_cast<size_t>(i)]; }
    bool EstaAbierta() const { return m_bAbierta != 0; }
    // The row windows now open (0 while closed).
    int GetNumFilasAbiertas() const;
    CFilaBarrasJugador& Fila(int i) { return m_aFilas[i]; }

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void Close() override;

private:
    void CerrarFilas();
    // An open list closed again, with the closing sound; nothing while it is closed.
    void Plegar();

    CRORIridow* m_pPadreLista = nullptr;
    uint8_t m_bAbierta = 0;
    CRectangulo m_rcLista;
    std::vector<int> m_aPosiciones;
    CFilaBarrasJugador m_aFilas[kMaxFilas];
};

// The player's positions button is one and the same control in every card.
using CBotonPosiciones = CBarrasJugador;

// The player-data panel: age, weight, height, nationality, role, place,
// state, insurance, club, foot, training and nationalisation, with the
// positions drop-down.
class CPanelJugadores : public CRORIridow {
public:
    static constexpr int kCodigoJuvenil = 9955;
    static constexpr int kCodigoSinEquipo = 9950;
    static constexpr uint32_t kCosteNacionalizacion = 10000000;

    CPanelJugadores() = default;
    ~CPanelJugadores() override;
    // Creates the window (font "helcb11"), stores the player, loads the
    // button art and creates the positions drop-down at (168, 74) with the
    // player's positions below 18; 0 on failure.
    int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador);
    CJugador* GetJugador() const { return m_pJugador; }
    CBarrasJugador& Barras() { return m_Barras; }

    // The texts of the values, as the panel draws them (256-byte buffers).
    // The club line: the club's name, "JUVENIL", "SIN EQUIPO", with "- CEDIDO"
    // when the contract belongs to another club that is not its parent.
    static const char* TextoClub(const CJugador& jugador, char* buffer);
    // "ENTRENANDO" or "NO ENTRENANDO".
    static const char* TextoEntrenamiento(const CJugador& jugador);
    // "EXTRANJERO", "NACIONAL", or "" outside a competition being processed.
    static const char* TextoPlaza(const CJugador& jugador);
    static const char* TextoPie(const CJugador& jugador);
    // Whether his nationality counts as foreign in his club's competition
    // (the nationalisation lines are shown).
    static bool MuestraNacionalizacion(const CJugador& jugador);
    // Where a row's value starts after a caption so many pixels wide: the value column, or past a
    // longer caption.
    static int XValorTrasTitulo(int anchoTitulo);

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CJugador* m_pJugador = nullptr;
    CBarrasJugador m_Barras;
    CGFXSurface m_BarOn, m_BarOff, m_BarAlfa;
};

// The contract panel of the player card (a player under contract with the viewing club): his photo,
// price or release fee, yearly wage, years, the clauses ticked and the bonuses with their values.
class CPanelContratoJugador : public CRORIridow {
public:
    static constexpr int kNumClausulas = 5;   // clause bits 0..4, one line each
    static constexpr int kNumBonus = 6;       // matches to renewal, goal, cup, European, league, objective
    static constexpr int kMaxAnosMostrados = 14;

    CPanelContratoJugador() = default;
    ~CPanelContratoJugador() override;
    // Creates the window, loads the cross and the player's photo in his present club's shirt (for a
    // player without one the card's
    // grey figure; a photo control only when there is a picture) and keeps the player and whether the
    // values are shown; 0 on failure.
    int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, bool verValores);
    void Close() override;
    bool TieneFoto() const { return m_Foto.IsCreated(); }
    // The photo shown (his present club's shirt on a generated one); null without one.
    const CGFXSurface* Foto() const { return m_pFoto; }

    // "CLUB FEE" when the release fee is set, else "PRICE".
    static const char* TituloPrecio(const CJugador& jugador);
    // The years (or, `restantes`, the years left): "-" above 14, else "%u", or "%u + %u" with the
    // years of a renewal agreed with his contract's club.
    static const char* TextoAnos(const CJugador& jugador, bool restantes, char* buffer, int tam);
    // The value of bonus k beside its line, "" when the contract has none.
    static const char* TextoBonus(const CJugador& jugador, int k, char* buffer, int tam);
    static bool ClausulaMarcada(const CJugador& jugador, int k);

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CJugador* m_pJugador = nullptr;
    uint32_t m_bVerValores = 0;
    CGFXSurface m_Cruz, m_CruzAlfa;
    CGFXSurface* m_pFoto = nullptr;  // owned
    CGFXStaticControl m_Foto;
};
