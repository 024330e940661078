// The pieces the new-game screens share: the manager-name field, the club-badge button, the
// row layout of club buttons, the club name shown in lists, and what those screens ask of the
// screens and the online game above the application (show-team and coach contract dialogs,
// the online session's team choice).
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/edicion.h"

class CEntrenador;
class CEquipo;
class CKlbGFXPopup;
class CRORIridow;

// The club's name as lists show it (its short name); "" for an id the team
// table does not hold.
const char* NombreEquipo(uint32_t equipo);

// The name field of the new-game screens: an edit field with one extra byte
// (0 when made) that its loss of the keyboard focus answers.
class CCampoNombreManager : public CGFXEditControl {
public:
    static constexpr int kMaxNombre = 14;  // characters of a manager's name
    bool GFXEvLooseKeyboardFocus() override;
    uint8_t GetExtra() const { return m_bExtra; }
    void SetExtra(uint8_t extra) { m_bExtra = extra; }

private:
    uint8_t m_bExtra = 0;
};

// A club's badge as a button; its own value (the data word) is the club id.
// Enabled it draws the smallest badge moved by (1,2), pressed by (2,4), and
// the hover picture first while the pointer is over it; disabled the badge at
// half level.
class CBotonEscudoEquipo : public CBotonSonidoJuego {
public:
    uint32_t GetEquipo() const { return static_cast<uint32_t>(GetData()); }
    void PaintWindow(CGFXDrawContext& dc) override;
};

// Where club button i of n stands in a layout of one row (n at most
// `maxUnaFila`) or two rows of ceil(n / 2): the spare width of `ancho` less
// 26 per button is spread around them; `x0` is the row's left edge, `y1` and
// `y2` the two rows' tops. Every button is 26 by 36.
CRectangulo RectBotonEquipo(int i, int n, int maxUnaFila, int x0, int ancho, int y1, int y2);

// ---- what the new-game screens ask of the parts above them ---------------------------

// Why the server refused a club: another manager runs it, another manager has that name, it is
// not one of the game's (no club of its leagues), or none said (no answer, or another reason).
enum class ERechazoEleccion { kSinMotivo, kOcupado, kNombreUsado, kFueraDePartida, kNombreNoValido };

// The online session's side of choosing a club (the server's team-selection
// information and the club requests). The online game installs one while a
// session runs; tests install a fake.
class CSesionSeleccion {
public:
    virtual ~CSesionSeleccion() = default;
    // One pass of every session's processing step (under each session's lock).
    virtual void Procesar() = 0;
    virtual void PedirInfoSeleccionEquipo() = 0;
    virtual bool TieneInfoSeleccionEquipo() = 0;
    // The competitions of a country in the server's information.
    virtual int NumEntradasSeleccion(int pais) = 0;
    virtual uint32_t EntradaSeleccion(int pais, int i) = 0;
    // The clubs of a competition's group.
    virtual int NumValoresSeleccion(uint32_t competicion, int grupo) = 0;
    virtual uint32_t ValorSeleccion(uint32_t competicion, int grupo, int i) = 0;
    // Non-zero when the server marks the club as taken.
    virtual int EstadoEquipoSeleccion(uint32_t equipo) = 0;
    // Whether a user already holds the club.
    virtual bool BuscarUsuario(uint32_t equipo) = 0;
    // Asks the server for the club for a manager of that name, waiting up
    // to `segundos`; false when it does not confirm in time.
    virtual bool ElegirEquipo(uint32_t equipo, const char* nombre, int segundos) = 0;
    // The three answer flags of the last choice (0..2).
    virtual bool FlagEleccion(int i) = 0;
    // Why the server refused the last choice, as far as it said.
    virtual ERechazoEleccion RechazoEleccion() { return ERechazoEleccion::kSinMotivo; }
    virtual void BorrarJugador(uint32_t equipo, int segundos) = 0;
    virtual void PedirEntrarEnTemporada() = 0;
};

struct CEnlaceSeleccion {
    // The show-team dialog for a club, run modally over `padre` (not
    // clickable); its result, which may be a flow code. Not installed: 0.
    int (*m_pMuestraEquipo)(CKlbGFXPopup* padre, CEquipo* equipo) = nullptr;
    // The coach contract dialog in a mode (4 take an offer, 6 show the
    // contract), run modally; non-zero when signed. Not installed: 0.
    int (*m_pContratoEntrenador)(CKlbGFXPopup* padre, CEquipo* equipo, CEntrenador* entrenador, int modo) = nullptr;
    // The session the screens talk to in an online game; null offline.
    CSesionSeleccion* m_pSesion = nullptr;
};
CEnlaceSeleccion& EnlaceSeleccion();

// The session to ask in an online game, or null (offline, or none installed).
CSesionSeleccion* SesionSeleccionOnline();
// The staff message that the server refused a club, saying why where it said so.
void MensajeErrorSeleccionOnline(ERechazoEleccion motivo = ERechazoEleccion::kSinMotivo);
const char* TextoRechazoEleccion(ERechazoEleccion motivo);
// Pumps the sessions until the team-selection information has arrived or the
// game is no longer online.
void EsperarInfoSeleccion();

// Puts the new-game screens (975, 971) into the screen factory.
void InstalarPantallasNuevaPartida();
