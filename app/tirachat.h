// CTiraChat: the strip at the foot of an online game's screens with the game's users, their state and
// countdown, and the chat; folded to one line, it unfolds upwards when clicked.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/pantallasonline.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/edicion.h"

class CGFXFontInfo;

// The strip's input: Enter sends the typed line through the current session.
class CEditChat : public CGFXEditControl {
public:
    void SetEquipo(uint16_t equipo) { m_nEquipo = equipo; }
    uint16_t GetEquipo() const { return m_nEquipo; }
    // Without a current session keys are ignored. Enter with text sends it to the server
    // (`EnviarChat`), appends "> " and the text to the session's lines with the team and
    // empties the field; Enter without text does nothing. Other keys edit.
    bool GFXEvChar(unsigned char c, int repeticion) override;

private:
    uint16_t m_nEquipo = 0;
};

class CTiraChat : public CGFXButtonControl {
public:
    static constexpr int kAltoPlegada = 20;
    static constexpr int kAltoFila = 10;
    // The chat lines and the input: a 10-pixel sans face, a line every 12 pixels; a line wider than
    // the strip is broken at its spaces (a word wider than the strip at its letters).
    static constexpr const char* kFuenteChat = "helner10";
    static constexpr int kAltoLineaChat = 12;
    static constexpr int kAltoEdicion = 14;
    static constexpr int kMaxTextoEdicion = 100;
    static constexpr uint32_t kTimerTira = 1000;
    static constexpr uint32_t kPeriodoTira_ms = 1000;
    static constexpr uint32_t kSinCuenta = 0xFFFFFFFFu;
    // Colours of the chat lines of a sender who is not among the rows (a violet light enough to
    // read on the strip's dark ground), of a countdown about to run out and of the local user's name.
    static constexpr uint32_t kColorSinUsuario = 0xC0A0FF;
    // The darkest grey of a sender's lines: 7:1 against the strip's ground (0x202040), since the
    // face's thin strokes show darker than their colour (a lone user's lines
    // take it).
    static constexpr uint32_t kGrisMinimo = 176;
    static constexpr uint32_t kColorCuentaFinal = 0xFF2020;
    static constexpr uint32_t kColorCuenta = 0x808080;
    static constexpr uint32_t kColorPropio = 0x2020FF;
    // The local user's name on a waiting row, whose box shows half the strip's dark ground through
    // it: a deeper blue, that reads there as the other names' black does.
    static constexpr uint32_t kColorPropioEnEspera = 0x000090;
    // The folded strip's count of the rows it does not show ("+3"), left of the row it shows.
    static constexpr uint32_t kColorOtros = 0xC0C0C0;

    CTiraChat() = default;
    ~CTiraChat() override;

    // Before Create: the local user's team (the input sends with it) and the first rows.
    void SetEquipo(uint16_t equipo);
    uint16_t GetEquipo() const { return m_nEquipo; }

    // At the rectangle's top-left corner with its width and a height of 20 (style bits 0x80020
    // added), the input below the rows, limited to 100 characters; folded; timer 1000 every
    // second; the hand pointer. 1, or 0 when the strip or its input cannot be created.
    int Create(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
               CColor frente = CColor::Ninguno(), CColor fondo = CColor::Ninguno()) override;

    // Replaces the rows (the update time taken from the online clock) and repaints; an unfolded
    // strip takes the height of its new number of rows.
    void SetUsuarios(const std::vector<CFilaTiraChat>& filas);
    const std::vector<CFilaTiraChat>& GetUsuarios() const { return m_aFilas; }
    int GetAltoUsuarios() const { return kAltoFila * static_cast<int>(m_aFilas.size()); }
    // Replaces the chat lines (oldest first) and repaints once.
    void SetLineas(const std::vector<CMensajeChat>& lineas);
    int GetNumLineas() const { return static_cast<int>(m_aLineas.size()); }
    const CMensajeChat& GetLinea(int i) const { return m_aLineas[static_cast<size_t>(i)]; }

    // Raises the strip; its bottom edge stays. Unfolded with u rows: the rows (10 u + 5), then room
    // for max(3, 2 u / 3) whole chat lines, then the input and its margin (17): 10 u + 22 + 12 lines
    // (68 with one row; 22 without rows, the input alone), the input at its foot and enabled; folded:
    // 20 high, the input disabled and hidden, one row shown, the local user's own (the first when
    // none is his), with the count of the others ("+3") left of it.
    void Desplegar(bool desplegar);
    static int AltoDesplegada(int filas);
    // A chat line as the strip writes it: its pieces, top to bottom, each at most `ancho` pixels
    // wide (a pixel kept for the ink) in `fuente`; control characters read as spaces.
    static std::vector<std::string> PartirLinea(const char* texto, const CGFXFontInfo& fuente, int ancho);
    bool Desplegada() const { return Height() != kAltoPlegada; }
    CEditChat& Edicion() { return m_Edicion; }

    // The grey of the lines of the sender at position `i` of `u` rows, from nearly white for the
    // first down to kGrisMinimo: (u - i - 1) * (255 - kGrisMinimo) / u + kGrisMinimo on the three
    // components (the last user's lines at 64, as they once were, did not read on the strip's
    // ground); a sender not among the rows (i < 0) gets kColorSinUsuario.
    static CColor ColorRemitente(int i, int u);
    // The colour of a countdown: red under 30 seconds with no hours and minutes, else grey.
    static CColor ColorCuenta(uint32_t segundos);

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int PosicionRemitente(uint16_t equipo) const;
    void PintarFilas(CGFXDrawContext& dc);
    // Row k's team badge (null: none, or no such row).
    CGFXSurface* EscudoFila(size_t k) const;

    CEditChat m_Edicion;
    std::vector<CMensajeChat> m_aLineas;   // oldest first, with their senders
    bool m_bRepintarPendiente = false;
    uint32_t m_nMarcaRepintado = 0;
    std::vector<CFilaTiraChat> m_aFilas;
    uint32_t m_nActualizacion = 0;         // when the rows were last replaced
    uint16_t m_nEquipo = 0;
};
