// KLBWinEditorJug, the player appearance editor (screen 1004) that the team editor opens for its
// team: the squad stepped through with two arrows, each player's hair type, facial hair, hair colour
// and skin stepped with a pair of arrows each and seen at once on the turning 3D preview. Changes go
// straight into the player records and mark the team editor's entries, which its save writes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "editor/dialogovistaorbita.h"
#include "editor/klbwineditorequipacion.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;
class CJugador;

class KLBWinEditorJug : public CDialogoVistaOrbita {
public:
    static constexpr int kIdPantalla = 1004;
    static constexpr uint32_t kIdSiguiente = 503;
    static constexpr uint32_t kIdAnterior = 504;
    static constexpr uint32_t kIdSubir = 505;  // 505 to 508: hair type, facial hair, hair colour, skin
    static constexpr uint32_t kIdBajar = 509;  // 509 to 512, in the same order
    static constexpr uint32_t kIdVolver = 900;
    static constexpr int kXVista = 0, kYVista = 105, kAnchoVista = 348, kAltoVista = 407;

    // The four values in the order of the arrow rows.
    enum Valor { kPelo, kBarba, kColorPelo, kPiel, kNumValores };
    // The largest value of each (values count from 1).
    static constexpr uint8_t kMaximos[kNumValores] = {7, 4, 6, 4};

    KLBWinEditorJug();
    ~KLBWinEditorJug() override;

    using CKlbGFXDialog::Init;
    // Builds the screen for a team and one of its players; the base screen's creation result
    // (0: nothing built).
    int Init(CRORIridow* padre, CEquipo* equipo, CJugador* jugador);

    // What the team editor hands over after a successful Init.
    void PonerSegunda(bool segunda) { m_bSegunda = segunda; }
    void PonerEntradas(std::vector<CEntradaEditorJugador>* entradas) { m_pEntradas = entradas; }
    // The squad position to show; one the squad does not hold is refused (false, nothing changed).
    bool PonerPosicion(int posicion);
    int Posicion() const { return m_nPosicion; }

    // The name label: the entry's name when the entry is marked, else the player's short name.
    void PonerNombre();
    // Makes the player at the current position current and shows him on the preview.
    void ActualizarJugador();

    // A value stepped by one: past the largest gives 1, below 1 gives the largest.
    static uint8_t Ciclar(uint8_t valor, uint8_t maximo, int paso);
    // The current player's value (record byte) and its text.
    static uint8_t& CampoValor(CJugador& j, int valor);
    static const char* TextoValor(int valor, uint8_t v);
    // Steps value `valor` of the current player up (+1) or down (-1) and marks his entry when his
    // look differs from the one he had when the screen opened. False without a current player.
    bool CambiarAspecto(int valor, int paso);
    // Next or previous squad player (wrapping), his backup written once.
    void Siguiente();
    void Anterior();

    void OnVolver(CRORIridow* control);
    void OnSiguiente(CRORIridow* control);
    void OnAnterior(CRORIridow* control);
    void OnCambiarAspecto(CRORIridow* control);
    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

    CEquipo* Equipo() const { return m_pEquipo; }
    bool Portero() const { return m_bPortero; }
    bool Segunda() const { return m_bSegunda; }
    CGFXStaticControl& Etiqueta(int valor) { return m_aEtiquetas[valor]; }
    // The heading over a value's row: what the row changes.
    CGFXStaticControl& TituloValor(int valor) { return m_aTitulos[valor]; }
    CGFXStaticControl& NombreJugador() { return m_NombreJugador; }
    CGFXStaticControl& NombreClub() { return m_NombreClub; }
    CGFXStaticControl& Caption() { return m_Caption; }
    CBotonImagen& Flecha(uint32_t id);

private:
    void MostrarValores();
    void CrearFlecha(CBotonImagen& b, int x, int y, uint32_t id, bool derecha);
    CEntradaEditorJugador* Entrada();

    CEquipo* m_pEquipo = nullptr;
    uint32_t m_nIdEquipo = 0;
    int m_nPosicion = 0;
    bool m_bPortero = false;
    bool m_bSegunda = false;
    std::vector<CEntradaEditorJugador>* m_pEntradas = nullptr;
    // The look of every squad position when the screen opened: hair type, hair colour, facial
    // hair, skin.
    std::vector<uint8_t> m_aIniciales;

    // Right arrow (on, off and their masks), then the left one.
    CGFXSurface m_aFlechas[8];
    CGFXStaticControl m_Escudo, m_NombreClub, m_NombreJugador, m_Caption;
    CGFXStaticControl m_aEtiquetas[kNumValores];
    CGFXStaticControl m_aTitulos[kNumValores];
    CBotonImagen m_FlechaAnterior, m_FlechaSiguiente;
    CBotonImagen m_aSubir[kNumValores], m_aBajar[kNumValores];
};

// The appearance editor's constructor (out of memory: CGFXException -65534).
KLBWinEditorJug* CrearEditorJug();
